#pragma once

#include "frame/Api.h"
#include "framework/CommonControls.h"
#include "xui/ControlStyle.h"

#include <array>
#include <memory>

class CGdiPlusBitmap;

/// A track bar that draws its own channel and thumb over its parent's background. Attach it to a track bar of a
/// dialog template; it tells its parent what any track bar does.
class VELA_CONTROLS_API CCustomSlider : public CSliderCtrl
{
    DECLARE_DYNAMIC(CCustomSlider)

public:
    enum class EDrawStyle
    {
        Vector = 0,
        /// Pictures, which are made for horizontal sliders.
        Images = 1,
    };

    void SetDrawStyle(EDrawStyle style);
    /// The restyled look is pictures and the skin's colours; any other is vectors and the system's.
    void SetUIStyle(XUIControlStyle style);
    void SetUseVisualManagerColors(bool use) { m_skinColours = use; }
    /// Copies what lies under the slider from a picture of the parent's client area, and from then on paints that
    /// instead of asking the parent.
    void SetBk(CDC* dc);

protected:
    /// A system colour, or the skin's counterpart.
    COLORREF GetColor(int index) const;
    void PaintBk(CDC* dc);

    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnNMCustomdraw(NMHDR* header, LRESULT* result);

    DECLARE_MESSAGE_MAP()

private:
    /// In the order of their resource ids.
    enum EImage
    {
        PressedThumb,
        Thumb,
        HotThumb,
        DisabledThumb,
        ChannelLeft,
        ChannelMiddle,
        ChannelRight,
        ImageCount
    };

    bool IsVertical() const { return GetStyle() & TBS_VERT; }
    void SetThumbHot(bool hot);
    void CopyBackground(CDC& parentPicture);
    void PaintBackgroundOnce(CDC& dc);
    LRESULT DrawItem(const NMCUSTOMDRAW& item);
    void DrawChannel(CDC& dc, CRect rect) const;
    void DrawThumb(CDC& dc, CRect rect, bool active) const;
    void DrawChannelImages(CDC& dc, CRect rect) const;
    void DrawThumbImage(CDC& dc, CRect rect) const;
    EImage ThumbImage(const CRect& thumb) const;
    CSize ImageSize(EImage image) const;
    void DrawImage(CDC& dc, EImage image, const CRect& rect) const;

    CBitmap m_background;
    bool m_backgroundSet = false;
    bool m_backgroundPainted = false;
    bool m_thumbHot = false;
    bool m_skinColours = false;
    std::array<std::shared_ptr<CGdiPlusBitmap>, ImageCount> m_images;
    EDrawStyle m_drawStyle = EDrawStyle::Vector;
};
