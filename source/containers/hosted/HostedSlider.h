#pragma once

#include "containers/hosted/HostedParts.h"

/// The hosted horizontal slider of control type 2: a sunken track with a bitmap thumb and the value written beside
/// it, set by clicking or dragging, by the arrows, page keys, Home and End and by the wheel. Every change of the
/// value, by the user or asked of the setters, is sent as WM_CONTAINER_CHANGE; the eight keys are sent as
/// WM_CONTAINER_KEY when they go down and up, also when the value cannot move. A left press sends
/// ContainerClick::kLeftDown (flags 0) and every left release kLeftUp. The thumb and its mask are shared by every
/// slider and loaded once by the host.
class VELA_CONTROLS_API CHostedSlider : public CHostedControl
{
public:
    static constexpr int kDefaultLower = 0;
    static constexpr int kDefaultUpper = 100;
    static constexpr int kDefaultValue = 50;

    CHostedSlider(CScrollContainer* container, CRect& rect);

    /// Any pair is accepted; a value outside is limited to them and sent.
    void SetRange(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    /// An equal value changes and sends nothing.
    void SetValue(int value, bool notify);
    int GetValue() const { return m_nValue; }

    /// Loads the shared thumb and its mask through the resource search (black where the thumb is opaque), or frees
    /// both when either id is -1.
    static void SetThumbBmpIDs(int thumbId, int maskId);

    void Draw(CDC* dc, bool highlighted) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void CaptureLost() override;
    bool OnMouseWheel(UINT flags, short delta, CPoint point) override;
    UINT OnGetDlgCode() override { return DLGC_WANTARROWS; }
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;

protected:
    virtual void FillControlBackground(CDC* dc, CRect rect);
    virtual void DrawSliderThumb(CDC* dc, CRect rect, int position);
    virtual void DrawTextPosition(CDC* dc, CRect rect, int value);

    /// The value for a horizontal offset from the slider's left edge.
    int MapPointToRange(int x) const;

    int m_nLower = kDefaultLower;
    int m_nUpper = kDefaultUpper;
    int m_nValue = kDefaultValue;
    bool m_bDragging = false;
    bool m_bCaptured = false;

private:
    int LimitToRange(int value) const;
    int KeyTarget(UINT key) const;
    void FollowPointer(CPoint point);
};

/// The slider of control type 4, over a checkerboard that fades out towards the right to show transparency, with
/// the value at the right end. The checkerboard is shared by all opacity sliders and made at the size of the one
/// drawn last.
class VELA_CONTROLS_API CHostedOpacitySlider : public CHostedSlider
{
public:
    CHostedOpacitySlider(CScrollContainer* container, CRect& rect);

    /// False, changing nothing, while the shared background exists, or when it cannot be made.
    static bool BuildBackgroundGradient(CSize size);
    static void FreeBackgroundGradient();

protected:
    void FillControlBackground(CDC* dc, CRect rect) override;
    void DrawTextPosition(CDC* dc, CRect rect, int value) override;
};
