/*
 * Shows a sample picture after a chosen conversion, a magnified detail of it, the values of the
 * pixel under the mouse, and a chart of hues. OnConversionChosen converts a fresh copy of the
 * original and ends in LookAt, which cuts out the detail and reads the pixel; mouse moves over the
 * picture call LookAt directly. OnDrawItem then draws the image that belongs to the control.
 */
#include "framework/Controls.h"
#include "framework/DeviceContext.h"
#include "gallery/Page.h"
#include "gallery/host/SamplePicture.h"
#include "gallery/pages/drawing/ImagesIds.h"
#include "gdi/Convert.h"
#include "gdi/Pixels.h"
#include "gdi/QDeviceContext.h"

namespace
{
constexpr int kMagnification = 6;

CErrorAutoThrow ShrinkAndEnlarge(CRowIterator& image)
{
    constexpr int kFactor = 8;
    // Kept from before the first step, after which the image itself has only the small size: 400
    // by 240 goes to 50 by 30 and back. Sides under 8 pixels would shrink to 0.
    const CSize size = image.GetSize();
    LinearResample(nullptr, image, image, size.cx / kFactor, size.cy / kFactor);
    return LinearResample(nullptr, image, image, size.cx, size.cy);
}

/// A conversion gives the image new pixels, so the original that shared the old ones is not touched.
const struct SConversion
{
    const wchar_t* name;
    CErrorAutoThrow (*apply)(CRowIterator& image);
} kConversions[] = {
    {L"None", [](CRowIterator&) { return CErrorAutoThrow(); }},
    {L"Grey", [](CRowIterator& image) { return GreyScaleDIB(nullptr, image, image); }},
    {L"Dithered to a palette", [](CRowIterator& image) { return DitherDIBQuick8(nullptr, image, image); }},
    {L"16 bits a channel",
     [](CRowIterator& image) { return ConvertPixelFormat(nullptr, image, image, EQPixelFormat::Rgb48); }},
    {L"Shrunk to an eighth and enlarged again", ShrinkAndEnlarge},
};

CRowIterator MakeHueChart(CSize size)
{
    CRowIterator chart;
    chart.CreateRGB(size.cx, size.cy);
    for (int y = 0; y < size.cy; ++y)
    {
        // Held while the row is written, since the pixel references below point into its memory.
        const CRowLock row(chart, y);
        for (int x = 0; x < size.cx; ++x)
        {
            auto& pixel = *reinterpret_cast<RGBTRIPLE*>(row.BytePtr(x * sizeof(RGBTRIPLE)));
            // Hue grows to the right and lightness falls from 255 in the top row, at full
            // saturation. In a chart 300 wide, x = 150 gives hue 150 * 255 / 300 = 127.
            // Multiplying first matters, as x / size.cx alone would be 0 in integers.
            HSL_to_RGB(x * UCHAR_MAX / size.cx, UCHAR_MAX, UCHAR_MAX - y * UCHAR_MAX / size.cy, &pixel.rgbtRed,
                       &pixel.rgbtGreen, &pixel.rgbtBlue);
        }
    }
    return chart;
}

class CImagesPage : public CGalleryPage
{
public:
    CImagesPage() : CGalleryPage(L"PAGE_IMAGES") {}

private:
    void DoDataExchange(CDataExchange* exchange) override
    {
        DDX_Control(exchange, IDC_IMAGES_CONVERSION, m_conversion);
    }

    BOOL OnInitDialog() override
    {
        // The base call comes first, as the combo box is bound through DoDataExchange and can be
        // filled only after that.
        const BOOL result = CGalleryPage::OnInitDialog();
        const CSize size = AreaOf(IDC_IMAGES_PICTURE).Size();
        m_original = MakeSamplePicture(size.cx, size.cy);
        m_hues = MakeHueChart(AreaOf(IDC_IMAGES_HUES).Size());
        // Set before OnConversionChosen, which looks at this point. A picture of 300 by 200 starts
        // at 100, 120.
        m_lookedAt = CPoint(size.cx / 3, size.cy * 3 / 5);
        // The names go in by table order, because Chosen uses the list position as table index. A
        // sorting combo box would break the match.
        for (const auto& conversion : kConversions)
            m_conversion.AddString(conversion.name);
        m_conversion.SetCurSel(0);
        // SetCurSel sends no CBN_SELCHANGE, so the first conversion has to be started by hand.
        OnConversionChosen();
        return result;
    }

    CString Describe(const SNotification& notification) const override
    {
        return notification.Name() == L"CBN_SELCHANGE" ? L"Conversion: " + CString(Chosen().name) : CString();
    }

    // Without a selection GetCurSel gives -1, which becomes 0, the entry that converts nothing.
    const SConversion& Chosen() const { return kConversions[std::max(m_conversion.GetCurSel(), 0)]; }
    CRect AreaOf(int id) const { return GetDlgItem(id)->GetRectInParent(); }

    afx_msg void OnConversionChosen()
    {
        // Starting from the original keeps conversions from adding up: dithering after grey still
        // dithers the coloured picture.
        m_shown = m_original;
        Chosen().apply(m_shown);
        SetDlgItemText(IDC_IMAGES_FORMAT, CString::Formatted(L"%d \u00D7 %d pixels, %d bits each", m_shown.GetWidth(),
                                                             m_shown.GetHeight(), m_shown.GetBPP()));
        GetDlgItem(IDC_IMAGES_PICTURE)->Invalidate(FALSE);
        // The detail still views the pixels from before the conversion, so it must be attached
        // again even though the point is the same.
        LookAt(m_lookedAt);
    }

    afx_msg void OnMouseMove(UINT, CPoint point)
    {
        const CRect picture = AreaOf(IDC_IMAGES_PICTURE);
        // PtInRect leaves out the right and bottom edges, so the point passed on is at most width
        // - 1, height - 1.
        if (picture.PtInRect(point))
            LookAt(CPoint(point - picture.TopLeft()));
    }

    void LookAt(CPoint point)
    {
        m_lookedAt = point;
        const CSize room = AreaOf(IDC_IMAGES_DETAIL).Size();
        const CSize size(room.cx / kMagnification, room.cy / kMagnification);
        // Centres the detail on the point, but keeps it inside the picture. A control of 120 by
        // 120 has room for 20 by 20 pixels; in a picture 300 wide, x = 295 asks for 285 and gets
        // 280. The picture must be at least as large as the detail, or the upper limit falls below
        // 0.
        const CPoint corner(std::clamp(point.x - size.cx / 2, 0L, m_shown.GetWidth() - size.cx),
                            std::clamp(point.y - size.cy / 2, 0L, m_shown.GetHeight() - size.cy));
        m_detail.Attach(m_shown, CRect(corner, size));
        GetDlgItem(IDC_IMAGES_DETAIL)->Invalidate(FALSE);

        SRgba8 pixel;
        ReadPixels(m_shown, point.x, point.y, {&pixel, 1});
        BYTE hue, saturation, lightness;
        RGB_to_HSL(pixel.red, pixel.green, pixel.blue, &hue, &saturation, &lightness);
        SetDlgItemText(IDC_IMAGES_PIXEL,
                       CString::Formatted(L"At %d, %d\nRGB %d, %d, %d\nHSL %d, %d, %d", point.x, point.y, pixel.red,
                                          pixel.green, pixel.blue, hue, saturation, lightness));
    }

    afx_msg void OnDrawItem(int id, DRAWITEMSTRUCT* item)
    {
        const CRowIterator& image = id == IDC_IMAGES_PICTURE ? m_shown : id == IDC_IMAGES_DETAIL ? m_detail : m_hues;
        // Stretching to the control is what magnifies the detail, which holds a sixth of the
        // control's width and height.
        CQDeviceContext(item->hDC).DrawImage(image, &item->rcItem);
    }

    CComboBox m_conversion;
    CRowIterator m_original;
    CRowIterator m_shown;
    CRowIterator m_detail; ///< a view of m_shown
    CRowIterator m_hues;
    CPoint m_lookedAt;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CImagesPage, CGalleryPage)
    ON_CBN_SELCHANGE(IDC_IMAGES_CONVERSION, &CImagesPage::OnConversionChosen)
    ON_WM_MOUSEMOVE()
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

const TPageEntry<CImagesPage> kEntry({EPageGroup::Drawing, L"images", L"Images",
                                      L"CRowIterator, its conversions and CQDeviceContext. Choose a conversion, and "
                                      L"point at the picture to magnify a view that shares its pixels."});
} // namespace
