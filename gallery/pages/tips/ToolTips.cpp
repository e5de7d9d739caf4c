/*
 * Fills one gallery page with areas that each bring up a different tip while the mouse is over
 * them. OnMouseMove finds the area under the mouse, hides whatever was showing, notes the new area
 * in m_area and passes it to ShowTip; OnMouseLeave ends in HideTips. The control ids tie
 * everything together: ShowTip picks the tip by id and OnDrawItem picks the picture by the same
 * id, both from the same colours. The check boxes take a separate path, through OnPreference and
 * StorePreferences, into the preferences of the sample host.
 */
#include "controls/tips/DibToolTip.h"
#include "controls/tips/FlexibleToolTipContainer.h"
#include "controls/tips/MultilineToolTip.h"
#include "controls/tips/QToolTip.h"
#include "controls/tips/ToolTipWnd.h"
#include "gallery/Page.h"
#include "gallery/host/SampleHost.h"
#include "gallery/host/SampleLayer.h"
#include "gallery/host/SampleMaterial.h"
#include "gallery/host/SamplePicture.h"
#include "gallery/pages/tips/ToolTipsIds.h"
#include "gdi/Pixels.h"
#include "host/ParameterIds.h"
#include "xui/Metrics.h"

#include <algorithm>
#include <cmath>

namespace
{
// These colours paint the areas in OnDrawItem and are also handed to the tips in ShowTip, so that
// a tip speaks of the colour the user sees.
constexpr COLORREF kLake = RGB(47, 111, 208);
constexpr COLORREF kSunset = RGB(240, 138, 60);
constexpr COLORREF kMoss = RGB(88, 140, 72);
constexpr CSize kThumbnailSize(96, 64);

// Each edge is worked out from the full width instead of by adding up a stripe width, so rounding
// leaves no gaps and the last stripe ends at the full width: 100 pixels in 3 stripes have edges at
// 0, 33, 66 and 100. Edges count from 0, so the rect is expected to start there. Colours repeat
// when there are fewer than count, and the list must not be empty unless count is 0.
void FillStripes(CDC& dc, const CRect& rect, const std::vector<COLORREF>& colours, int count)
{
    for (int i = 0; i < count; ++i)
    {
        dc.FillSolidRect(CRect(rect.Width() * i / count, rect.top, rect.Width() * (i + 1) / count, rect.bottom),
                         colours[i % colours.size()]);
    }
}

// The first colour is exactly from, while to is approached but not reached: a channel going from 0
// to 100 in 4 steps gives 0, 25, 50 and 75. Falling channels work too, because the difference is a
// signed int. With 0 steps the result is empty.
std::vector<COLORREF> Blend(COLORREF from, COLORREF to, int steps)
{
    std::vector<COLORREF> colours;
    for (int i = 0; i < steps; ++i)
    {
        const auto mix = [&](int a, int b) { return a + (b - a) * i / steps; };
        colours.push_back(RGB(mix(GetRValue(from), GetRValue(to)), mix(GetGValue(from), GetGValue(to)),
                              mix(GetBValue(from), GetBValue(to))));
    }
    return colours;
}

/// Tips never show by themselves. This page shows one as soon as the mouse is over its area; an editor would wait.
class CToolTipsPage : public CGalleryPage
{
public:
    CToolTipsPage() : CGalleryPage(L"PAGE_TOOL_TIPS") {}

    void PoseForScreenshot() override
    {
        const CPoint middle = GetDlgItem(IDC_TIP_PHOTO)->GetWindowRect().CenterPoint();
        ::SetCursorPos(middle.x, middle.y - XUIScale(40));
        // Calling the handler directly puts the tip up before this returns, without waiting for a
        // mouse message to be delivered.
        OnMouseMove(0, GetCursorPosition());
    }

private:
    BOOL OnInitDialog() override
    {
        const CSize photo = GetDlgItem(IDC_TIP_PHOTO)->GetClientRect().Size();
        // The picture is made in the client size of its area, so it is drawn one to one and a
        // mouse position inside the area is also the position of the pixel that ShowPixelColour
        // reads.
        m_photo = MakeSamplePicture(photo.cx, photo.cy);

        m_plain.Create(this);
        m_plain.UpdateTipText(L"Crop (R)\nDrag to choose the area to keep");
        m_block.Create(this);
        m_multiline.Create(this);
        m_multiline.SetWidth(IDC_TIP_MULTILINE, XUIScale(220));
        m_multiline.SetText(IDC_TIP_MULTILINE,
                            L"Feathering softens the edge of a selection, so that an adjustment fades into the rest "
                            L"of the image.\n\nLarger images need a larger radius.",
                            /*measure=*/false);
        m_thumbnail.SetDIB(MakeSamplePicture(kThumbnailSize.cx, kThumbnailSize.cy));
        m_thumbnail.SetString(L"Mountain lake in the evening sun");
        // Created with an empty rectangle and without WS_VISIBLE; ShowThumbnail gives it its size
        // and place each time it appears.
        m_thumbnail.CreateEx(WS_EX_TOOLWINDOW, nullptr, nullptr, WS_POPUP | WS_BORDER, CRect(), this, 0);

        // The boxes must be set before StorePreferences, which reads their state back from the
        // controls.
        CheckDlgButton(IDC_TIP_COLOUR_TIPS, BST_CHECKED);
        CheckDlgButton(IDC_TIP_RGB, BST_CHECKED);
        StorePreferences();
        return CGalleryPage::OnInitDialog();
    }

    // Writes the whole set each time, whichever control was clicked. The RGB button is not read: a
    // notation of 0 just means that HSL is not checked. Only the colour tips choice is stored as a
    // bool; the others go in as ints.
    void StorePreferences()
    {
        using namespace preference;
        const auto checked = [this](int id) { return static_cast<int>(IsDlgButtonChecked(id)); };
        CSampleRepository& preferences = CSampleHost::Current().Preferences();
        preferences.Sub(kTips).Define(kShowColourTips, checked(IDC_TIP_COLOUR_TIPS) != 0);
        preferences.Sub(kColourDisplay)
            .Define(kColourNotation, checked(IDC_TIP_HSL))
            .Define(kColourFormatVariant, checked(IDC_TIP_HEXADECIMAL))
            .Define(kShowSixteenBitValues, checked(IDC_TIP_SIXTEEN_BIT));
    }

    afx_msg void OnPreference(UINT) { StorePreferences(); }
    CString Describe(const SNotification&) const override { return {}; }

    afx_msg void OnMouseMove(UINT, CPoint point)
    {
        int area = 0;
        // Relies on the ids from IDC_TIP_PLAIN to IDC_TIP_PATTERN being consecutive and all
        // present on the page, since each pointer is used unchecked. Should areas overlap, the one
        // with the highest id wins.
        for (int id = IDC_TIP_PLAIN; id <= IDC_TIP_PATTERN; ++id)
        {
            if (GetDlgItem(id)->GetRectInParent().PtInRect(point))
                area = id;
        }
        // HideTips sets m_area to 0, so after a change the exchange below returns 0, which differs
        // from the new area, and the tip is shown. Without a change it returns the same id, and
        // only the photograph goes on to ShowTip. Outside all areas the exchange is skipped and
        // m_area stays 0.
        if (area != m_area)
            HideTips();
        // Only the photograph's tip follows the mouse.
        if (area != 0 && (std::exchange(m_area, area) != area || area == IDC_TIP_PHOTO))
            ShowTip(*GetDlgItem(area));
        // Windows stops tracking once it has sent WM_MOUSELEAVE, so tracking is asked for again on
        // every move.
        TrackMouseLeave();
    }

    afx_msg void OnMouseLeave() { HideTips(); }

    // Hides every kind of tip, so it need not know which one is up. Clearing m_area makes the next
    // move over the same area count as entering it again.
    void HideTips()
    {
        m_area = 0;
        m_plain.Hide();
        m_block.HideTip();
        m_multiline.HideTip();
        m_thumbnail.ShowWindow(SW_HIDE);
        m_tips.HideToolTip();
    }

    void ShowTip(CWnd& area)
    {
        const CRect rect = area.GetWindowRect();
        switch (area.GetDlgCtrlID())
        {
        case IDC_TIP_PLAIN:
            return m_plain.Show(/*always=*/false);
        case IDC_TIP_BLOCK:
            m_block.Init(CPoint(rect.left, rect.bottom), L"Level: 128\nPixels: 48,210\nBlack & white point: 12, 243");
            return m_block.ShowTip();
        case IDC_TIP_MULTILINE:
            return m_multiline.ShowTip(IDC_TIP_MULTILINE);
        case IDC_TIP_IMAGE_INFO:
            // Several areas share m_tips, so title and text are both set before showing; otherwise
            // the words of the area visited earlier could remain.
            m_tips.UpdateTipTitleText(L"Mountain lake.tif");
            // The blanks are the right margin.
            m_tips.UpdateTipText(L"6000 x 4000 pixels \nRGB, 16 bits a channel \n1/125 s at f/8, ISO 100 ");
            return m_tips.ShowImgInfoToolTip(&area);
        case IDC_TIP_LAYER:
            m_tips.UpdateTipTitleText(L"Vignette");
            m_tips.UpdateTipText(L"Raster layer\nBlend: Normal\nOpacity: 100%");
            return m_tips.ShowToolTip(&area, &m_layer);
        case IDC_TIP_THUMBNAIL:
            return ShowThumbnail(CPoint(rect.left, rect.bottom));
        case IDC_TIP_PHOTO:
            return ShowPixelColour(area);
        case IDC_TIP_ALPHA:
            return ShowDeepColour(area);
        case IDC_TIP_TWO_COLOURS:
            return m_tips.ShowToolTipColors(kLake, kSunset, /*bitDepth=*/8, L"Current", L"New");
        case IDC_TIP_SOLID:
            return ShowMaterial(area, CSampleMaterial::Solid(kMoss));
        case IDC_TIP_MIXED:
            // These are kLake, kMoss and kSunset with red in the highest byte: 0x2F6FD0 is 47,
            // 111, 208. A COLORREF has red in the lowest byte, so kLake as a number is 0xD06F2F.
            return ShowMaterial(area, CSampleMaterial::MixedPaint({0x2F6FD0, 0x588C48, 0xF08A3C}, L"Canvas"));
        case IDC_TIP_GRADIENT:
            return ShowMaterial(area, CSampleMaterial::Gradient(L"Dusk"));
        case IDC_TIP_PATTERN:
            return ShowMaterial(area, CSampleMaterial::Pattern(L"Awning", L"Linen"));
        }
    }

    void ShowThumbnail(CPoint at)
    {
        CClientDC dc(&m_thumbnail);
        // The tip is measured anew at each showing, moved to the given screen position and shown
        // without taking the activation from the page.
        m_thumbnail.SetWindowPos(HWND_TOP, m_thumbnail.GetTipSize(&dc) + at, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }

    void ShowPixelColour(CWnd& photo)
    {
        const CPoint at = photo.GetCursorPosition();
        // The position is asked for afresh, so the mouse may have left the picture since the
        // message; then nothing is read and the tip stays as it is.
        if (!m_photo.GetRect().PtInRect(at))
            return;
        SRgba8 pixel{};
        ReadPixels(m_photo, at.x, at.y, std::span(&pixel, 1));
        CString title = CString::Formatted(L"Pixel %d, %d", at.x, at.y);
        m_tips.ShowToolTipColor(RGB(pixel.red, pixel.green, pixel.blue), /*details=*/false, /*swatch=*/true, &photo,
                                &title, /*count=*/1, /*alwaysCount=*/false, /*topMost=*/false);
    }

    void ShowDeepColour(CWnd& area)
    {
        CColorRef colour;
        // Divided by 257, the step between 8-bit levels in 16 bits, these come to about 240, 138
        // and 60, the kSunset that fills this area. None is an exact multiple, so 8 bits could not
        // hold the colour exactly.
        colour.SetRGB16(61702, 35431, 15388);
        colour.SetAlpha(192);
        CString title = L"Foreground";
        m_tips.ShowToolTipColor(colour, /*bitDepth=*/16, /*details=*/true, /*swatch=*/true, &area, &title,
                                /*count=*/5, /*alwaysCount=*/false, /*topMost=*/false);
    }

    void ShowMaterial(CWnd& area, IQGLMaterial* material)
    {
        CString text;
        // The container itself words the description, which is then given back to it as the tip's
        // text, so this call has to come first.
        m_tips.GetMaterialToolTipString(material, text);
        m_tips.UpdateTipTitleText(L"Fill material");
        m_tips.UpdateTipText(text);
        m_tips.ShowToolTip(&area, nullptr);
    }

    afx_msg void OnDrawItem(int id, DRAWITEMSTRUCT* item)
    {
        CDC dc(item->hDC);
        const CRect rect = item->rcItem;
        switch (id)
        {
        case IDC_TIP_PHOTO:
            return m_photo.DrawImage(dc, rect, m_photo.GetRect()).Ignore();
        case IDC_TIP_ALPHA:
            return dc.FillSolidRect(rect, kSunset);
        case IDC_TIP_TWO_COLOURS:
            return FillStripes(dc, rect, {kLake, kSunset}, 2);
        case IDC_TIP_SOLID:
            return dc.FillSolidRect(rect, kMoss);
        case IDC_TIP_MIXED:
            return FillStripes(dc, rect, {kLake, kMoss, kSunset}, 3);
        case IDC_TIP_GRADIENT:
            // One colour and one stripe for each pixel column, which makes the blend look
            // continuous.
            return FillStripes(dc, rect, Blend(kSunset, kLake, rect.Width()), rect.Width());
        case IDC_TIP_PATTERN:
            // An odd number of stripes in two colours begins and ends with kLake.
            return FillStripes(dc, rect, {kLake, RGB(255, 255, 255)}, 15);
        }
    }

    CRowIterator m_photo;
    CRowIterator m_layer = MakeSampleLayer(kThumbnailSize);
    int m_area = 0; ///< the one under the mouse

    CQToolTip m_plain;
    CToolTipWnd m_block;
    CMultilineToolTip m_multiline;
    CDibToolTip m_thumbnail;
    CFlexibleToolTipContainer m_tips;

    DECLARE_MESSAGE_MAP()
};

// The range includes both ends, so any control whose id lies between these two calls
// StorePreferences when clicked.
BEGIN_MESSAGE_MAP(CToolTipsPage, CGalleryPage)
    ON_WM_DRAWITEM()
    ON_WM_MOUSELEAVE()
    ON_WM_MOUSEMOVE()
    ON_COMMAND_RANGE(IDC_TIP_RGB, IDC_TIP_COLOUR_TIPS, &CToolTipsPage::OnPreference)
END_MESSAGE_MAP()

const TPageEntry<CToolTipsPage> kEntry(
    {EPageGroup::Tips, L"tool-tips", L"Tool tips",
     L"CQToolTip, CToolTipWnd, CMultilineToolTip, CDibToolTip and CFlexibleToolTipContainer. Move the mouse "
     L"over each area. The choices on the right are the editor's preferences, which the tips follow."});
} // namespace
