#pragma once

#include "colour/angles/HueRingPicture.h"
#include "frame/Api.h"
#include "framework/Controls.h"

/// Where a ring lies in its control: centred in the client area, with an outer and an inner radius.
struct SRingGeometry
{
    CPoint centre;
    int outer = 0;
    int inner = 0;

    /// Where the ring's picture, of 2R by 2R, is drawn.
    CRect Picture() const { return {centre.x - outer, centre.y - outer, centre.x + outer, centre.y + outer}; }
    /// The ellipses whose difference is what reaches the screen: the ring, both edges included.
    CRect OuterClip() const;
    CRect InnerClip() const;
    CSize OffsetOf(CPoint point) const { return point - centre; }
};

/// A hue wheel: a ring in which the hue follows the angle, counter-clockwise from the top (90 is the left). The
/// ring's picture is made again only when something that it shows changes; painting copies it.
///
/// Only the angles of the visible wedge are coloured. The hue origin turns the wheel; the adjustment tables, once
/// given, preview a change for each angle. It sends nothing: CArcCtrl adds range handles through the mouse hooks.
class VELA_CONTROLS_API CHueRing : public CStatic
{
    DECLARE_DYNAMIC(CHueRing)

public:
    CHueRing() = default;

    /// Takes the place of the parent's child with that id; the parent becomes the notify window. False for no
    /// parent, no such child, or no window or picture (then the window stays blank).
    bool Create(CWnd* parent, int id);

    /// 0 to 360. False for others, and nothing changes.
    bool SetOrigin(int degrees);
    /// 0 to 255.
    bool SetSaturation(int saturation);
    bool SetLuminance(int luminance);
    /// Both 0 to 360, and different; a start above the end wraps through 0.
    bool SetVisibleWedge(int start, int end);
    /// The thickness of the ring. Once the control has a window, 2 to R - 2; before that anything is kept.
    bool SetRingHeight(int height);
    /// Shown at the next change: with the tables, the whole ring takes the colour of entry 0.
    void SetColorizeMode(int colorize);
    /// Previews the tables, 360 entries each, from now on. They are copied.
    void RingFromAdjustmentTable(const int* hue, const int* saturation, const int* lightness);

    /// Draws the whole of the ring's picture on a buffer in client coordinates. The clip rectangle, the part being
    /// painted, is for a derived control; this one does not use it.
    virtual void Draw(CDC* dc, CRect* clip);
    // Hooks for a derived control, called before the default handling of each message.
    virtual void ProcessMouseMove(UINT flags, CPoint point);
    virtual void ProcessLButtonDown(UINT flags, CPoint point);
    virtual void ProcessLButtonUp(UINT flags, CPoint point);

protected:
    /// Makes the picture again and repaints what changed of it.
    void RenderRingDIB();
    /// The one geometry of painting and hit testing.
    SRingGeometry Geometry() const;

    SWedge& Wedge() { return m_wedge; }
    const SWedge& Wedge() const { return m_wedge; }
    int OuterRadius() const { return m_outer; }
    int InnerRadius() const { return m_inner; }
    CWnd* NotifyWindow() const { return m_notify; }

    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg UINT OnGetDlgCode();

    DECLARE_MESSAGE_MAP()

private:
    /// A thickness of a third of the outer radius.
    static constexpr int kDefaultRingHeight = -1;

    template <class Value>
    bool Change(Value& field, Value value);
    void PaintPart(CDC& paint, CRect& part);

    SHueRingLook m_look;
    SWedge m_wedge;
    COLORREF m_background = 0;
    CRowIteratorBands m_ring;
    CHueRingPicture m_picture;
    int m_inner = -1;
    int m_outer = -1;
    int m_ringHeight = kDefaultRingHeight;
    CWnd* m_notify = nullptr;
};
