/*
 * Shows tool bars that dock or float and a rebar with two dialogs as bands, and keeps a saved
 * state of one bar in memory. OnInitDialog loads the images first, since each bar is given their
 * address, then builds the bars, the rebar and the bands. Placeholder controls in the template say
 * where things go. The zoom slider is in two bars under one command id, and the handlers reach it
 * through that id.
 */
#include "controls/bars/TeskReBarCtrl.h"
#include "controls/bars/TeskToolBar.h"
#include "framework/MFCToolBarImages.h"
#include "framework/PngImage.h"
#include "gallery/Page.h"
#include "gallery/pages/bars/BarsIds.h"
#include "numedit/sliders/ToolBarSliderButton.h"
#include "xui/Metrics.h"
#include "xui/VisualManager.h"

#include <algorithm>
#include <sstream>

namespace
{
constexpr const wchar_t* kCommandNames[] = {L"Move", L"Crop", L"Brush", L"Eraser", L"Zoom in", L"Zoom out", L"Zoom"};
constexpr int kLeastZoom = 10;
constexpr int kMostZoom = 400;
constexpr int kZoomStep = 25;

CMFCToolBarButton PictureButton(int id)
{
    // The distance from ID_TOOL_MOVE picks both the picture and the name, so the ids must be
    // consecutive and in the order of kCommandNames and of the image strip.
    return CMFCToolBarButton(id, /*image=*/id - ID_TOOL_MOVE, kCommandNames[id - ID_TOOL_MOVE]);
}

/// The dialog in a band, which Enter and Escape must not close.
class CBandDialog : public CDialog
{
    void OnOK() override {}
    void OnCancel() override {}
};

class CBarsPage : public CGalleryPage
{
public:
    CBarsPage() : CGalleryPage(L"PAGE_BARS") {}

private:
    BOOL OnInitDialog() override
    {
        CXUIVisualManager::GetInstance()->SkinWindow(m_hWnd);
        CPngImage strip;
        strip.Load(XUIScale(16) < 24 ? IDB_TOOLS_16 : IDB_TOOLS_24);
        // The strip's height serves as width and height of one image, so the pictures must be
        // square and side by side: a strip 16 pixels high is cut every 16 pixels.
        m_images.SetImageSize(CSize(strip.GetSize().cy, strip.GetSize().cy));
        m_images.AddImage(strip);

        // Only a model for the two bars, which insert copies of it; this local is gone when the
        // method returns.
        CToolBarSliderButton zoom(ID_ZOOM, /*image=*/-1, L"Zoom", /*style=*/0, XUIScale(120));
        zoom.SetRange(kLeastZoom, kMostZoom);
        zoom.SetValue(100);
        CreateBar(m_view, ID_BARS_VIEW, {ID_ZOOM_OUT, ID_ZOOM_IN});
        m_view.InsertButton(zoom);
        m_view.DockPane(this, CBRS_ALIGN_TOP, TakePlace(IDC_BARS_VIEW_PLACE).TopLeft());
        CreateBar(m_side, ID_BARS_SIDE, {ID_TOOL_MOVE});
        m_side.InsertButton(zoom);
        m_side.DockPane(this, CBRS_ALIGN_LEFT, TakePlace(IDC_BARS_SIDE_PLACE).TopLeft());

        CreateBar(m_tools, ID_BARS_TOOLS, {ID_TOOL_MOVE, ID_TOOL_CROP, ID_TOOL_BRUSH, ID_TOOL_ERASER});
        m_tools.SetWindowText(L"Tools");
        // Takes the first position from the check box, by the same path as a later click.
        OnFloat();

        m_rebar.Create(WS_VISIBLE | WS_CLIPCHILDREN | RBS_VARHEIGHT | CCS_NODIVIDER | CCS_NOPARENTALIGN,
                       TakePlace(IDC_BARS_REBAR_PLACE), this, ID_BARS_REBAR);
        // With this style, Tab reaches the fields of the dialogs inside the rebar.
        m_rebar.ModifyStyleEx(0, WS_EX_CONTROLPARENT);
        AddBand(m_brushOptions, L"BAND_BRUSH", /*value=*/32);
        AddBand(m_selectionOptions, L"BAND_SELECTION", /*value=*/4);
        return CGalleryPage::OnInitDialog();
    }

    /// Floats the tools, so that the picture shows bars of both kinds.
    void PoseForScreenshot() override
    {
        CheckDlgButton(IDC_BARS_FLOAT, BST_CHECKED);
        // CheckDlgButton sends no click notification, so the handler is called directly.
        OnFloat();
    }

    CRect TakePlace(int id)
    {
        // A hidden window keeps its rectangle, so OnFloat can ask for the same place again and
        // again.
        GetDlgItem(id)->ShowWindow(SW_HIDE);
        return GetDlgItem(id)->GetRectInParent();
    }

    void CreateBar(CTeskToolBar& bar, UINT id, std::initializer_list<int> commands)
    {
        bar.Create(this, CBRS_TOOLTIPS, id);
        bar.SetImages(&m_images);
        for (const int command : commands)
            bar.InsertButton(PictureButton(command));
    }

    void AddBand(CDialog& dialog, const wchar_t* templateName, int value)
    {
        // The rebar is the dialog's parent and must already have its window. The band below in
        // turn needs the dialog's handle and size.
        dialog.Create(templateName, &m_rebar);
        dialog.SetDlgItemInt(IDC_BAND_FIRST, value);
        REBARBANDINFO band{};
        band.fMask = RBBIM_STYLE | RBBIM_CHILD | RBBIM_CHILDSIZE;
        band.fStyle = RBBS_BREAK | RBBS_CHILDEDGE | RBBS_GRIPPERALWAYS;
        band.hwndChild = dialog;
        // Half the dialog's width is the least, so a band can be made narrower than its content,
        // while the height is kept in full.
        band.cxMinChild = dialog.GetClientRect().Width() / 2;
        band.cyMinChild = dialog.GetClientRect().Height();
        m_rebar.InsertBand(-1, &band);
    }

    afx_msg void OnFloat()
    {
        CRect place = TakePlace(IDC_BARS_TOOLS_PLACE);
        if (!IsDlgButtonChecked(IDC_BARS_FLOAT))
            return m_tools.DockPane(this, CBRS_ALIGN_LEFT, place.TopLeft());
        // The place is in the page's coordinates, which suit docking; a floating bar is positioned
        // on the screen.
        ClientToScreen(place);
        // As wide as four columns, one for each of the four tools.
        m_tools.FloatPane(place.TopLeft(), 4 * m_tools.GetColumnWidth());
    }

    // The message map sends the whole range from ID_ZOOM_IN to ID_ZOOM_OUT here, and an id other
    // than ID_ZOOM_IN counts as a step out.
    afx_msg void OnZoomStep(UINT id)
    {
        // OnInitDialog puts sliders under ID_ZOOM, which is what makes front() and the cast valid.
        auto& zoom = static_cast<CToolBarSliderButton&>(*CMFCToolBar::GetCommandButtons(ID_ZOOM).front());
        // The clamp shortens a step at the limits: 390 goes up to 400, not 415, and 30 goes down
        // to 10, not 5.
        zoom.SetValue(std::clamp(zoom.GetValue() + (id == ID_ZOOM_IN ? kZoomStep : -kZoomStep), kLeastZoom, kMostZoom));
    }

    afx_msg void OnSave()
    {
        std::stringbuf stream;
        CArchive archive(stream, CArchive::store);
        m_view.Serialize(archive);
        m_saved = stream.str();
        GetDlgItem(IDC_BARS_LOAD)->EnableWindow();
        Log(CString::Formatted(L"Saved at %d%%", CToolBarSliderButton::GetPos(ID_ZOOM)));
    }

    afx_msg void OnLoad()
    {
        std::stringbuf stream(m_saved);
        CArchive archive(stream, CArchive::load);
        m_view.Serialize(archive);
        Log(CString::Formatted(L"Loaded at %d%%", CToolBarSliderButton::GetPos(ID_ZOOM)));
    }

    CString Describe(const SNotification& notification) const override
    {
        const int id = notification.SenderId();
        if (id == ID_ZOOM)
            return CString::Formatted(L"Zoom: %d%%", CToolBarSliderButton::GetPos(ID_ZOOM));
        if (id == ID_BARS_TOOLS)
            return L"The caption button: an editor would show the bar's options";
        // Ids from ID_TOOL_MOVE up to, but not including, ID_ZOOM have a name to show; others give
        // an empty text.
        return id >= ID_TOOL_MOVE && id < ID_ZOOM ? kCommandNames[id - ID_TOOL_MOVE] : L"";
    }

    // Declared before the bars that point to it, so it is destroyed after them.
    CMFCToolBarImages m_images;
    CTeskToolBar m_view, m_side, m_tools;
    CTeskReBarCtrl m_rebar;
    CBandDialog m_brushOptions, m_selectionOptions;
    // Holds the state of m_view alone and lasts no longer than the page.
    std::string m_saved;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBarsPage, CGalleryPage)
    ON_BN_CLICKED(IDC_BARS_FLOAT, &CBarsPage::OnFloat)
    ON_BN_CLICKED(IDC_BARS_SAVE, &CBarsPage::OnSave)
    ON_BN_CLICKED(IDC_BARS_LOAD, &CBarsPage::OnLoad)
    ON_COMMAND_RANGE(ID_ZOOM_IN, ID_ZOOM_OUT, &CBarsPage::OnZoomStep)
END_MESSAGE_MAP()

const TPageEntry<CBarsPage> kEntry({EPageGroup::Bars, L"bars", L"Tool bars and rebar",
                                    L"CTeskToolBar, CToolBarSliderButton and CTeskReBarCtrl, in the skin."});
} // namespace
