#pragma once

#include "framework/Wnd.h"

#include <memory>

class CPaneFrameWnd;

// Pane styles. The alignment is the edge of its parent that a pane lies along.
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ORIENT_HORZ = CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM;
constexpr DWORD CBRS_ORIENT_VERT = CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT;
constexpr DWORD CBRS_ALIGN_ANY = CBRS_ORIENT_HORZ | CBRS_ORIENT_VERT;

/// A bar that is docked along an edge of a window, or floats in a mini frame of its own. The program says where:
/// there is no docking by drag. A docked pane has a rule along the edge that faces the rest of the window. The pane
/// itself sends nothing; what a kind of pane sends, its class says.
class VELA_PLATFORM_API CBasePane : public CWnd
{
    DECLARE_DYNAMIC(CBasePane)

public:
    CBasePane();
    ~CBasePane() override;

    /// The parent also becomes the owner, which gets the pane's commands wherever the pane is.
    BOOL Create(CWnd* parent, DWORD paneStyle, UINT id);
    BOOL DestroyWindow() override;

    /// Puts the pane into the parent, at the size that it asks for.
    void DockPane(CWnd* parent, DWORD alignment, CPoint topLeft);
    /// Floats the pane at a screen position, as near to the width as its layout allows.
    void FloatPane(CPoint topLeft, int width);
    bool IsFloating() const { return GetParentMiniFrame() != nullptr; }
    CPaneFrameWnd* GetParentMiniFrame() const;
    bool IsHorizontal() const { return GetCurrentAlignment() & CBRS_ORIENT_HORZ; }

    virtual DWORD GetCurrentAlignment() const { return m_paneStyle & CBRS_ALIGN_ANY; }
    virtual DWORD GetPaneStyle() const { return m_paneStyle; }
    virtual void GetMinSize(CSize& size) const { size = CSize(); }
    /// The client size that the pane needs.
    virtual CSize CalcSize(BOOL verticalDock) = 0;
    /// The client size that the floating pane takes when it is offered a width.
    virtual CSize StretchPane(int width) = 0;
    /// Arranges the pane's contents in its client area.
    virtual void AdjustLayout() = 0;

protected:
    afx_msg void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* sizes);
    afx_msg void OnNcPaint();

    DECLARE_MESSAGE_MAP()

private:
    void SetAlignment(DWORD alignment) { m_paneStyle = (m_paneStyle & ~CBRS_ALIGN_ANY) | alignment; }

    DWORD m_paneStyle = CBRS_ALIGN_TOP;
    std::unique_ptr<CPaneFrameWnd> m_miniFrame;
};
