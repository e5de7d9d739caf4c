#include "framework/DeviceContext.h"
#include "framework/WinApp.h"
#include "gallery/Page.h"
#include "gallery/host/SamplePicture.h"
#include "gallery/pages/grids/SplittersIds.h"
#include "gridviews/splitters/QQuadSplitterWnd.h"
#include "gridviews/splitters/QSplitterWnd.h"
#include "xui/Metrics.h"

#include <algorithm>

namespace
{
constexpr const wchar_t* kSection = L"Splitters";
constexpr const wchar_t* kTwoPanePrefix = L"Layers";
constexpr const wchar_t* kFourPanePrefix = L"Channels";
constexpr const wchar_t* kStackedEntry = L"Stacked";
constexpr double kPictureShare = 0.7;
constexpr CSize kLeastChannel(90, 30);

constexpr const wchar_t* kLayers[] = {L"Title", L"Vignette", L"Warm light", L"Meadow", L"Lake", L"Mountains", L"Sky"};
constexpr COLORREF kAllChannels = RGB(255, 255, 255);
constexpr struct
{
    const wchar_t* name;
    COLORREF mask;
} kChannels[] = {
    {L"All channels", kAllChannels}, {L"Red", RGB(255, 0, 0)}, {L"Green", RGB(0, 255, 0)}, {L"Blue", RGB(0, 0, 255)}};

/// Fills itself with some channels of a picture, under its window text.
class CPicturePane : public CWnd
{
public:
    void Create(CWnd* parent, const wchar_t* title, const CRowIterator& picture, COLORREF mask)
    {
        m_picture = picture;
        m_mask = mask;
        const CString windowClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW));
        CWnd::Create(windowClass, title, WS_VISIBLE, CRect(), parent, 0);
    }

private:
    afx_msg void OnPaint()
    {
        CPaintDC screen(this);
        CMemDC buffer(screen, this);
        CDC& dc = buffer.GetDC();
        const CRect client = GetClientRect();
        const CSize size = m_picture.GetSize();
        const int width = std::max(client.Width(), ::MulDiv(client.Height(), size.cx, size.cy)) + 1;
        const int height = ::MulDiv(width, size.cy, size.cx) + 1;
        const CRect place(CPoint((client.Width() - width) / 2, (client.Height() - height) / 2), CSize(width, height));
        dc.FillSolidRect(client, m_mask);
        m_picture.DrawImage(dc, place, m_picture.GetRect(), SRCAND);

        const auto font = dc.SelectObject(GetParent()->GetFont());
        dc.SetBkColor(::GetSysColor(COLOR_WINDOW));
        dc.TextOut(XUIScale(4), XUIScale(4), L" " + GetWindowText() + L" ");
    }

    CRowIterator m_picture;
    COLORREF m_mask = kAllChannels;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPicturePane, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class CSplittersPage : public CGalleryPage
{
public:
    CSplittersPage() : CGalleryPage(L"PAGE_SPLITTERS") {}

private:
    BOOL OnInitDialog() override
    {
        const CRowIterator picture = MakeSamplePicture(XUIScale(900), XUIScale(300));
        CreateTwoPanes(picture);
        CreateFourPanes(picture);
        return CGalleryPage::OnInitDialog();
    }

    CRect RemovePlaceholder(int id)
    {
        const CRect rect = GetDlgItem(id)->GetRectInParent();
        GetDlgItem(id)->DestroyWindow();
        return rect;
    }

    void CreateTwoPanes(const CRowIterator& picture)
    {
        m_document.Create(this, L"Lake at dusk", picture, kAllChannels);
        m_layers.SubclassDlgItem(IDC_SPLITTERS_LAYERS, this);
        for (const wchar_t* layer : kLayers)
            m_layers.SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(layer));

        const bool stacked = AfxGetApp()->GetProfileInt(kSection, kStackedEntry, FALSE);
        m_two.Create(WS_VISIBLE, RemovePlaceholder(IDC_SPLITTERS_TWO), this, IDC_SPLITTERS_TWO, stacked);
        // So that Tab reaches the list inside.
        m_two.ModifyStyleEx(0, WS_EX_CONTROLPARENT);
        m_two.SetHalfBarSize(XUIScale(4));
        m_two.SetPanes(&m_document, &m_layers);
        m_two.SetMinMaxInfo(0, XUIScale(120), kNoPaneLimit, XUIScale(30), kNoPaneLimit);
        m_two.SetMinMaxInfo(1, XUIScale(40), kNoPaneLimit, XUIScale(24), kNoPaneLimit);
        m_two.EnableRightPane(TRUE);
        m_two.DisplayShortcut(true);
        CheckDlgButton(IDC_SPLITTERS_LAYERS_SHOWN, BST_CHECKED);
        CheckDlgButton(IDC_SPLITTERS_STACKED, stacked);
        GetDlgItem(IDC_SPLITTERS_LAYERS_SHOWN)->EnableWindow(!stacked);
    }

    void CreateFourPanes(const CRowIterator& picture)
    {
        m_four.Create(WS_VISIBLE, RemovePlaceholder(IDC_SPLITTERS_FOUR), this, IDC_SPLITTERS_FOUR);
        for (int i = 0; i < std::ssize(kChannels); ++i)
        {
            m_channels[i].Create(this, kChannels[i].name, picture, kChannels[i].mask);
            m_four.SetMinMaxInfo(static_cast<EQuadPane>(i), XUIScale(kLeastChannel.cx), kNoPaneLimit,
                                 XUIScale(kLeastChannel.cy), kNoPaneLimit);
        }
        m_four.SetPanes(&m_channels[0], &m_channels[1], &m_channels[2], &m_channels[3]);
    }

    CString Describe(const SNotification& n) const override
    {
        const int position = static_cast<int>(n.wParam);
        if (n.message == WM_SPLITTER_MOVED)
            return CString::Formatted(L"WM_SPLITTER_MOVED: %d%s", position, m_two.IsClosed() ? L", closed" : L"");
        if (n.message == WM_QUADSPLITTER_HMOVED)
            return CString::Formatted(L"WM_QUADSPLITTER_HMOVED: %d", position);
        if (n.message == WM_QUADSPLITTER_VMOVED)
            return CString::Formatted(L"WM_QUADSPLITTER_VMOVED: %d", position);
        return {};
    }

    /// Stored positions are in pixels, so they are loaded once the page has its size.
    afx_msg void OnShowWindow(BOOL show, UINT)
    {
        if (!show || std::exchange(m_loaded, true))
            return;
        m_two.LoadSettings(kSection, kTwoPanePrefix);
        m_four.LoadSettings(kSection, kFourPanePrefix);
        KeepFourPanesInView();
    }

    /// The four-pane splitter minds its limits only in a drag, so a smaller window could leave a bar out of reach.
    void KeepFourPanesInView()
    {
        const auto inView = [this](ESplitAxis axis, const CRect& bar, int leastPane) {
            const int size = FarEdge(axis, bar) - NearEdge(axis, bar);
            const int last = FarEdge(axis, m_four.GetClientRect()) - leastPane - size;
            const int edge = std::max(leastPane, std::min(NearEdge(axis, bar), last));
            return WithEdges(axis, bar, edge, edge + size);
        };
        m_four.SetSettings(inView(ESplitAxis::X, m_four.GetVertSettings(), XUIScale(kLeastChannel.cx)),
                           inView(ESplitAxis::Y, m_four.GetHorzSettings(), XUIScale(kLeastChannel.cy)));
    }

    afx_msg void OnDestroy()
    {
        if (m_loaded)
        {
            AfxGetApp()->WriteProfileInt(kSection, kStackedEntry, m_two.GetOrientation());
            m_two.SaveSettings(kSection, kTwoPanePrefix);
            m_four.SaveSettings(kSection, kFourPanePrefix);
        }
        CGalleryPage::OnDestroy();
    }

    afx_msg void OnSize(UINT, int width, int height)
    {
        m_two.MoveWindow(WithEdges(ESplitAxis::X, m_two.GetRectInParent(), 0, width));
        m_four.MoveWindow(CRect(m_four.GetRectInParent().TopLeft(), CPoint(width, height)));
        if (m_loaded)
            KeepFourPanesInView();
    }

    afx_msg void OnOptionClicked(UINT)
    {
        // Only a pane at the side can be hidden.
        const bool stacked = IsDlgButtonChecked(IDC_SPLITTERS_STACKED);
        GetDlgItem(IDC_SPLITTERS_LAYERS_SHOWN)->EnableWindow(!stacked);
        m_two.EnableRightPane(stacked || IsDlgButtonChecked(IDC_SPLITTERS_LAYERS_SHOWN));
        m_two.SetOrientation(stacked ? CQSplitterWnd::kStacked : CQSplitterWnd::kSideBySide, kPictureShare);
    }

    CPicturePane m_document;
    CWnd m_layers;
    CPicturePane m_channels[std::size(kChannels)];
    CQSplitterWnd m_two;
    CQQuadSplitterWnd m_four;
    bool m_loaded = false;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSplittersPage, CGalleryPage)
    ON_WM_SHOWWINDOW()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SPLITTERS_LAYERS_SHOWN, IDC_SPLITTERS_STACKED, &CSplittersPage::OnOptionClicked)
END_MESSAGE_MAP()

const TPageEntry<CSplittersPage> kEntry(
    {EPageGroup::Grids, L"splitters", L"Splitters",
     L"CQSplitterWnd and CQQuadSplitterWnd. Drag the bars, or click the arrow on the upper one to close and restore "
     L"the layers. The bars keep their places for the next start."});
} // namespace
