#pragma once

#include "colour/ramps/BlendCurve.h"
#include "colour/ramps/BlendLayout.h"
#include "frame/Api.h"
#include "framework/Scope.h"
#include "framework/Wnd.h"

#include <array>

/// The value tip of a blend-range control, which owns it: a small pop-up of two lines, the window text split at "\n".
class VELA_CONTROLS_API CTeskBlendCtrlToolTip : public CWnd
{
public:
    /// Shows the tip below the cursor, kept on the virtual screen. A tip that is shown already stays where it is,
    /// at its size.
    void Show();
    void Hide();
    bool IsShown() const { return m_hWnd && ::IsWindowVisible(m_hWnd); }

protected:
    afx_msg int OnCreate(CREATESTRUCT* creation);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    int LineHeight();

    CFont m_font;
};

/// Edits a blend range over the 256 levels of a channel: a shaded ramp with four markers whose values give an
/// opacity curve (see BlendCurve.h), the ramp shown only below the curve and the values as numbers beside it. The
/// user drags the markers, or Tabs to one and moves it with the arrows, Home and End; a tip tells the level and the
/// opacity under the mouse.
///
/// Dialog templates make it with the window class "TeskBlendCtrl", which RegisterControlClass registers for the
/// current resource handle: the dialog must come from that module. The object comes with the window and deletes
/// itself with it; the host then calls Initialize. Whenever a drag or a key leaves the moved marker elsewhere than
/// it began, the parent gets WM_COMMAND kChangedCommand with the control's handle, and reads GetValues.
class VELA_CONTROLS_API CTeskBlendCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTeskBlendCtrl)

public:
    /// The command id of the notification, whatever the control's own id.
    static constexpr UINT kChangedCommand = 0x7400;

    enum EColorBar : UINT
    {
        kRed = 1,
        kGreen = 2,
        kBlue = 3,
        kGrey = 4, ///< other values shade in black
    };

    /// Non-zero when the class is there to be used: registered now, or before by this control.
    static int RegisterControlClass();
    /// The class's window procedure: gives a new window its object.
    static LRESULT CALLBACK WndProcHook(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    /// The object of a window of the class, or null.
    static CTeskBlendCtrl* FromWindow(HWND window);

    CTeskBlendCtrl();
    ~CTeskBlendCtrl() override;

    /// Loads the markers, sizes the control around the ramp, keeping its centre across, and puts the markers at
    /// (0, 0, 255, 255) with none focused. Must run before the control is painted.
    void Initialize(UINT colorBar);
    /// Shown at the next paint.
    void SetColorBar(UINT colorBar);
    /// Not clamped and not notified.
    void SetValues(BYTE rise, BYTE full, BYTE fall, BYTE none);
    void GetValues(BYTE* rise, BYTE* full, BYTE* fall, BYTE* none) const;
    /// Keeps a marker in its range (ClampBlendMarker): 1 when it was left as it was, 0 otherwise.
    int CheckPositions(int marker);
    void CalcOpacities(BYTE rise, BYTE full, BYTE fall, BYTE none);
    const BlendOpacities& GetOpacities() const { return m_opacity; }
    /// 0 to 3, or -1 when none has the keyboard focus.
    int GetFocusedMarker() const { return m_focused; }
    /// The result of TextOut.
    int GreyText(CDC* dc, int x, int y, const CString& text);
    /// Follows the mouse: the tip waits for the timer, then shows the level and opacity under the mouse; it hides
    /// while a button is down or the mouse is off the ramp.
    void ShowToolTip();

    // Where things are, for painting and hit testing alike.

    CPoint GetRampOrigin() const { return m_layout.rampOrigin; }
    /// Where a marker's picture is drawn, in client coordinates.
    CRect MarkerRect(int marker) const;
    /// Where a marker's number is written.
    CPoint LabelPosition(int marker) const;

protected:
    void PostNcDestroy() override;

    afx_msg void OnPaint();
    afx_msg void OnKeyDown(UINT key, UINT repeats, UINT flags);
    afx_msg void OnKeyUp(UINT key, UINT repeats, UINT flags);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg int OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message);
    afx_msg void OnSetFocus(CWnd* previous);
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg void OnSysColorChange();
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    void LoadMarkers();
    void LayOut();
    void PaintBackground(CDC& dc);
    void PaintCurve(CDC& dc);
    void PaintNumbers(CDC& dc);
    void PaintMarkers(CDC& dc);
    void Redraw();

    /// Writes a marker's number straight on the window, while it moves.
    void ShowNumberNow(int marker);
    /// Starts, or moves, the drag image of the focused marker at its place.
    void ShowDragImage();
    void EndDragImage();
    /// Tells the parent when the marker left the place it was saved at.
    void NotifyIfMoved(int marker);
    /// Ends the move of a held Home, End or arrow key on the marker that it moved: kept in range, shown, and told.
    /// False when the parent ended the control meanwhile.
    bool FinishKeyMove();
    /// Moves a marker to a level and keeps it in range.
    void MoveMarkerTo(int marker, int value);
    void TabToNextMarker(bool backwards);
    /// Gives the focus to the next window that takes it, among the siblings and then among the parent's. False
    /// when there is none.
    bool FocusNextWindow(bool backwards);
    void StopTip();

    CTeskBlendCtrlToolTip m_tip;
    CFont m_font;
    CBitmap m_background;
    std::array<CBitmap, 6> m_markerBitmaps;
    std::array<CImageList, kBlendMarkers> m_normalImages;
    std::array<CImageList, kBlendMarkers> m_focusedImages;
    BlendValues m_values{0, 0, 255, 255};
    int m_savedValue = 0;
    CRect m_client;
    bool m_keyHeld = false;
    /// The marker that a held Home, End or arrow key moves, or -1: the focus may have gone on meanwhile.
    int m_keyMarker = -1;
    bool m_backgroundDirty = true;
    bool m_dragging = false;
    bool m_shiftHeld = false;
    bool m_tipShown = false;
    BlendOpacities m_opacity{};
    CSize m_markerSize;
    CSize m_textSize;
    SBlendLayout m_layout;
    int m_focused = -1;
    UINT m_colorBar = kGrey;
    UINT m_timerId;
    CWindowTimer m_tipTimer{m_timerId};
};
