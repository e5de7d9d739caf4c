#pragma once

#include "frame/Api.h"
#include "gdi/QGeometry.h"

/// The last mouse state that the host's eyedropper stored; its meaning is the host's.
struct SCOLORMOUSE
{
    POINT first;
    POINT second;
    SQPOINT firstPrecise;
    SQPOINT secondPrecise;
    UINT firstFlags;
    UINT secondFlags;
};

/// A window that takes the colours that the host's eyedropper picks derives from this and enables it while it is
/// ready. Enabled droppers form a process-wide stack, last in first out; the host calls the statics, which go to
/// the dropper on top. Everything happens on the user-interface thread.
class VELA_CONTROLS_API CColorDropper
{
public:
    CColorDropper() = default;
    CColorDropper(const CColorDropper&) = default;
    CColorDropper& operator=(const CColorDropper&) = default;
    /// Leaves the stack wherever it is in it, so that no dropper keeps a link to it.
    virtual ~CColorDropper();

    /// A colour picked with the left button.
    virtual void OnColorDropper(COLORREF colour, short value) = 0;
    /// A colour picked with the right button; by default as if with the left.
    virtual void OnColorDropperRight(COLORREF colour, short value) { OnColorDropper(colour, value); }
    virtual void OnColorDropperMouseMove(POINT, SQPOINT) {}
    virtual bool WantColorDropperMouseMove() { return false; }
    /// -1 for the eyedropper's own choice.
    virtual int SampleSize() { return -1; }

    /// Enabling puts the dropper on top: false when it is enabled already. Disabling takes it off the top: false
    /// when another one was enabled after it, true when it was not enabled.
    bool EnableColorDropper(bool enable);
    /// Takes the dropper off the stack wherever it is in it.
    void WithdrawColorDropper();
    bool IsColorDropperEnabled() const { return m_enabled; }
    /// Whether the last colour came with the left button.
    bool LeftButtonPressed() const { return m_leftButton; }
    void GetSColorMouse(SCOLORMOUSE& out) const { out = m_oMouse; }

    // The host's entry points.
    static bool IsActive() { return m_pCurrentColorDropper != nullptr; }
    static void SetActiveColor(COLORREF colour, short value, bool left);
    static void HookOnMouseMove(POINT point, SQPOINT precise);
    static bool HookWantMouseMove();
    static int GetSampleSize();
    static void SetSColorMouse(POINT first, POINT second, SQPOINT firstPrecise, SQPOINT secondPrecise, UINT firstFlags,
                               UINT secondFlags);
    static void SetMouseMove(bool on) { m_bMouseMove = on; }

    static CColorDropper* m_pCurrentColorDropper;
    static SCOLORMOUSE m_oMouse;
    /// Kept for the host; nothing here reads it.
    static bool m_bMouseMove;

private:
    CColorDropper* m_below = nullptr;
    bool m_leftButton = false;
    bool m_enabled = false;
};
