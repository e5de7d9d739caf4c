#pragma once

#include "frame/Api.h"
#include "framework/Wnd.h"

#include <vector>

class CClearConstrainedPoints;
class CClearContainer;

/// Sent to the container's owner after each change of one of its controls: wParam is an SClearControlChange*, valid
/// only during the call; lParam is 0.
constexpr UINT WM_CLEARCONTROL_CHANGED = 0x8AC8;
/// Sent to the container's owner before a press (wParam 1) or a release or double click (0) is routed, and with 0
/// whenever the container loses the mouse capture. lParam is 0.
constexpr UINT WM_CLEARCONTROL_BUTTON = 0x8AC9;

/// One change of an on-canvas control. Points are in image coordinates. The record lives on the sender's stack.
struct SClearControlChange
{
    CClearContainer* pContainer;
    CClearConstrainedPoints* pControl;
    CPoint ptStart;
    /// Radians, counter-clockwise from the x axis, with y pointing down the image.
    double dAngle;
    /// The distance from the start to the end knob, rounded half away from zero.
    int nExtent;
    CPoint ptEnd;
    /// True while the control handles a routed mouse message (then only its own area is repainted); false for a change
    /// from the program, before which the whole overlay and its place in the parent were invalidated.
    bool bDeferred;
};

/// A window without a background laid exactly over another one, normally the pane that shows an image, which
/// carries on-canvas controls: knobs and lines that the user drags on the image. The container owns the controls it
/// is given, maps between its client pixels and the image's coordinates (the background's) with a zoom and an
/// origin, paints the controls in XOR over whatever lies underneath, hands each mouse message to the control that
/// holds the capture or to the first one under the pointer, and passes the rest to the background window.
///
/// Its owner (the owner set on the window, else its parent) hears WM_CLEARCONTROL_BUTTON and
/// WM_CLEARCONTROL_CHANGED. The window must exist before any control is made on it: their constructors notify.
/// The window underneath must repaint before the container does, or figures drawn twice cancel out: neither may
/// clip its siblings, and the parent may not clip its children.
class VELA_CONTROLS_API CClearContainer : public CWnd
{
    DECLARE_DYNCREATE(CClearContainer)

public:
    CClearContainer() = default;
    CClearContainer(const CClearContainer&) = delete;
    CClearContainer& operator=(const CClearContainer&) = delete;
    ~CClearContainer() override;

    /// Takes the place and z-order of the parent's child window with the id, which is destroyed. Sets no background
    /// window: call SetBackgroundWindow next.
    bool Init(int id, CWnd* parent);
    /// Lies over the buddy's client area, just below the buddy in the z-order, which becomes the background window.
    bool Buddy(HWND buddy, int id, CWnd* parent);
    bool Buddy(int buddyId, int id, CWnd* parent);
    /// Takes the window's client size as the window size, its top-left as the origin, and zoom 1.
    void SetBackgroundWindow(CWnd* background);
    CWnd* GetBackgroundWindow() const { return m_background; }
    /// Moves over another window: the former background window, or null when nothing was to do.
    CWnd* UpdateBuddy(CWnd* window);
    /// Follows the background window's place in the parent. False without a background window.
    bool UpdatePosition();
    /// The parent that Init or Buddy was given.
    CWnd* GetParent() const { return m_parent; }

    /// Client pixels per image pixel. A new zoom repaints and lets every control place itself again; a zoom that
    /// is not above 0 is ignored.
    void SetWindowZoom(double zoom);
    double GetWindowZoom() const { return m_zoom; }
    /// The image point under client point 0,0. Nothing is repainted.
    void SetWindowOrigin(CPoint origin) { m_origin = origin; }
    CPoint GetWindowOrigin() const { return m_origin; }
    /// The size in client pixels of the area that shows the image. Nothing is repainted.
    void SetWindowSize(CSize size) { m_windowSize = size; }
    CSize GetWindowSize() const { return m_windowSize; }

    /// Whether the controls are drawn; they take the mouse either way. Nothing is repainted.
    void SetPaintControls(bool paint) { m_paintControls = paint; }
    bool CanDisplayPoints() const { return m_paintControls; }
    /// For good: painting keeps the device's own mapping, one logical unit per client pixel.
    void DoNotApplyZoom() { m_applyZoom = false; }
    /// The divisor that the last paint applied to image coordinates to keep them in GDI's 16-bit range.
    int GetDrawScale() const { return m_drawScale; }

    /// The container owns the control from now on.
    bool Add(CClearConstrainedPoints* control);
    /// Destroys the control at the index; the later ones move down.
    bool Delete(int index);
    CClearConstrainedPoints* Get(int index) const;
    int Count() const { return static_cast<int>(m_controls.size()); }

    /// Multiplies by the zoom, or divides with `inverse`, rounding halves to even. Null is ignored.
    void ApplyZoom(long* value, int inverse) const;
    void ApplyZoom(double* value, int inverse) const;
    CPoint BackgroundToClient(CPoint point) const;
    CPoint ClientToBackground(CPoint point) const;
    CRect BackgroundToClient(const CRect& rect) const;
    CRect ClientToBackground(const CRect& rect) const;
    /// The window size in image pixels, at 0,0.
    CRect ClientPositionToBackGround() const;

    // For the controls.
    void SetCaptureControl(CClearConstrainedPoints* control);
    void EndCaptureControl();
    /// Invalidates a control's area (`whole`: the whole background instead), or without one the whole overlay;
    /// `parentToo` invalidates the same place in the parent, so that the image under it is drawn again.
    void ForceUpdate(CClearConstrainedPoints* control, bool parentToo, bool whole);

protected:
    afx_msg void OnPaint();
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnRButtonUp(UINT flags, CPoint point);
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnCaptureChanged(CWnd* window);
    afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);

    DECLARE_MESSAGE_MAP()

private:
    bool CreateOver(const CRect& rect, int id);
    /// Tells the owner of a press (1) or a release (0).
    void SendButton(WPARAM pressed);
    /// Hands the message to the capture control or the first control under the point, else to the background.
    void OnMouseMessage(UINT message, UINT flags, CPoint point);
    CClearConstrainedPoints* ControlAt(CPoint imagePoint, HCURSOR* cursor) const;
    void PaintControls(CDC& dc);
    /// Invalidates client pixels, limited to the background, without erasing.
    void InvalidateClientArea(CRect area, bool parentToo);

    bool m_applyZoom = true;
    CWnd* m_parent = nullptr;
    CWnd* m_background = nullptr;
    double m_zoom = 1.0;
    CPoint m_origin;
    CSize m_windowSize;
    /// In the parent's client coordinates, one pixel larger on every side than the window.
    CRect m_positionRect;
    bool m_paintControls = true;
    std::vector<CClearConstrainedPoints*> m_controls;
    CClearConstrainedPoints* m_captureControl = nullptr;
    bool m_mouseGiven = false;
    int m_drawScale = 1;
};
