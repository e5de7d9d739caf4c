/*
 * Demonstrates dialogs that remember their place and dialogs that are too tall for the screen. The
 * notes dialog is a template over two bases, one keeping its place in the registry and the other
 * in a repository, and the page reads both stores through objects of its own to show what they
 * hold. Handlers that open a dialog go through Run, which shows it modally, logs the result and
 * refreshes those texts. The tall dialog and the sheet's tall page repeat a check box before their
 * base's set-up runs.
 */
#include "frame/dialogs/ScrollDialog.h"
#include "framework/Controls.h"
#include "gallery/Page.h"
#include "gallery/host/SampleHost.h"
#include "gallery/pages/dialogs/DialogsIds.h"

namespace
{
constexpr const wchar_t* kSection = L"Dialogs\\Notes";
constexpr int kLongestNote = 1000;

/// A resizable dialog. Its base, which is either of the positioned dialogs, does all the remembering.
template <class Base>
class TNotesDialog : public Base
{
public:
    using Base::Base;

private:
    BOOL OnInitDialog() override
    {
        // Both sizes are taken before the base runs, while the dialog is still as its template
        // made it. If the base then resizes it, OnSize sees the difference as growth.
        m_laidOut = this->GetClientRect().Size();
        m_smallest = this->GetWindowRect().Size();
        this->SendDlgItemMessage(IDC_NOTES_TEXT, EM_LIMITTEXT, kLongestNote);
        this->SetDlgItemText(IDC_NOTES_TEXT,
                             L"Lift the shadows on the quay.\r\nRemove the crane behind the lighthouse.");
        return Base::OnInitDialog();
    }

    afx_msg void OnSize(UINT, int width, int height)
    {
        // The size message also comes while the window is being created, before OnInitDialog has
        // noted a size to compare with.
        if (m_laidOut == CSize())
            return;
        // Stores the new size and yields the old one in a single step. Going from 300 by 200 to
        // 340 by 250 gives a growth of (40, 50): the text field becomes that much larger, and the
        // buttons move 40 right and 50 down.
        const CSize growth = CSize(width, height) - std::exchange(m_laidOut, CSize(width, height));
        const CRect text = this->GetDlgItem(IDC_NOTES_TEXT)->GetRectInParent();
        this->GetDlgItem(IDC_NOTES_TEXT)->MoveWindow(CRect(text.TopLeft(), text.Size() + growth));
        for (const int id : {IDOK, IDCANCEL})
            this->GetDlgItem(id)->MoveWindow(this->GetDlgItem(id)->GetRectInParent() + growth);
        this->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }

    // The limit counts the whole window with its frame, hence the window's size and not the client
    // area's. Before OnInitDialog it is zero and holds nothing back.
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* limits) { limits->ptMinTrackSize = CPoint(m_smallest); }

    CSize m_laidOut;
    CSize m_smallest;

    DECLARE_MESSAGE_MAP()
};

// The second T names the base, so messages not handled here go on to whichever positioned dialog
// the template was made with.
BEGIN_TEMPLATE_MESSAGE_MAP(TNotesDialog, T, T)
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

/// Repeats a dialog's one check box, a layer each, until the dialog is a quarter taller than the screen.
void AddLayers(CWnd& dialog)
{
    const wchar_t* const names[] = {L"Sky", L"Lighthouse", L"Boats", L"Reflections", L"Quay", L"Gulls", L"Haze"};
    const CRect window = dialog.GetWindowRect();
    const CRect first = dialog.GetDlgItem(IDC_FIRST_LAYER)->GetRectInParent();
    const int rowHeight = first.Height() * 3 / 2;
    // With a box 20 pixels high a row takes 30. A work area of 1040 then gives 1300 / 30, or 43
    // rows, and the dialog grows by 1290 pixels.
    const int rows = GetWorkAreaNear(window).Height() * 5 / 4 / rowHeight;
    for (int row = 1; row <= rows; ++row)
    {
        CButton box;
        // Row 1 is "Layer 1: Lighthouse", and row 7 wraps round to "Sky". The ids count up from
        // the first box's, so the ones after it must be free.
        box.Create(CString::Formatted(L"Layer %d: %s", row, names[row % std::size(names)]),
                   WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, first + CSize(0, row * rowHeight), &dialog,
                   IDC_FIRST_LAYER + row);
        box.SetFont(dialog.GetFont());
        // The wrapper ends with each pass of the loop, and would destroy a window still attached
        // to it.
        box.UnsubclassWindow(); // the window stays, and ends with the dialog
    }
    const CSize growth(0, rows * rowHeight);
    dialog.MoveWindow(CRect(window.TopLeft(), window.Size() + growth));
    for (const int id : {IDOK, IDCANCEL})
    {
        // A dialog without these buttons is left alone. Sending OK and then Cancel to the bottom
        // keeps them last in the tab order, behind the new boxes.
        if (CWnd* button = dialog.GetDlgItem(id))
            button->SetWindowPos(HWND_BOTTOM, button->GetRectInParent() + growth, SWP_NOACTIVATE);
    }
}

class CExportLayersDialog : public CScrollDialog<CPositionedDialogRepository>
{
public:
    explicit CExportLayersDialog(CWnd* parent) : CScrollDialog(IDD_EXPORT_LAYERS, parent, /*scrolling=*/TRUE) {}

private:
    BOOL OnInitDialog() override
    {
        // First, because the base takes the size that it finds for that of the content.
        AddLayers(*this);
        return CScrollDialog::OnInitDialog();
    }
};

class CExportLayersPage : public CPropertyPage
{
public:
    CExportLayersPage() : CPropertyPage(IDD_EXPORT_LAYERS_PAGE) {}

private:
    BOOL OnInitDialog() override
    {
        AddLayers(*this);
        return CPropertyPage::OnInitDialog();
    }
};

CString DescribePlace(const CRect& rect, bool maximised)
{
    // An empty rectangle stands for no stored place, which is also what a zeroed placement gives.
    if (rect.IsRectEmpty())
        return L"Nothing is stored.";
    return CString::Formatted(L"Stored: %d by %d pixels at (%d, %d)%s.", rect.Width(), rect.Height(), rect.left,
                              rect.top, maximised ? L", maximised" : L"");
}

class CPlacementPage : public CGalleryPage
{
public:
    CPlacementPage() : CGalleryPage(L"PAGE_DIALOG_PLACEMENT") {}

private:
    BOOL OnInitDialog() override
    {
        ShowStoredPlaces();
        return CGalleryPage::OnInitDialog();
    }

    CString Describe(const SNotification&) const override { return {}; }

    void ShowStoredPlaces()
    {
        const auto show = [this](int id, VPositionedDlg& store) {
            // Zeroed first, so that a load which fills nothing in is reported as nothing stored.
            WINDOWPLACEMENT placement{};
            store.LoadWinPlacement(placement);
            SetDlgItemText(id, DescribePlace(placement.rcNormalPosition, placement.showCmd == SW_SHOWMAXIMIZED));
        };
        show(IDC_PLACE_STORED_REGISTRY, m_inRegistry);
        show(IDC_PLACE_STORED_REPOSITORY, m_inRepository);
    }

    // Takes an rvalue so that a handler can pass a temporary, which lives until the call returns
    // and thus through the whole modal run.
    void Run(CDialog&& dialog)
    {
        // DoModal handles messages in a loop of its own, during which the page's window may go.
        // The watch tells afterwards whether the page still has fields to refresh.
        const CWindowWatch watch(*this);
        Log(dialog.DoModal() == IDOK ? L"The dialog ended with OK" : L"The dialog was cancelled");
        if (!watch.IsGone())
            ShowStoredPlaces();
    }

    afx_msg void OnInRegistry()
    {
        // Uses the same registry and section as m_inRegistry, so the page shows what this dialog
        // has stored.
        Run(TNotesDialog<CPositionedDialogRegistry>(IDD_CANVAS_NOTES, CSampleHost::Current().Registry(), kSection,
                                                    this));
    }

    afx_msg void OnInRepository() { Run(TNotesDialog<CPositionedDialogRepository>(IDD_CANVAS_NOTES, m_command, this)); }

    afx_msg void OnLoseMonitor()
    {
        // Overwrites both stores with a place far to the left of any usual monitor, shown as "600
        // by 400 pixels at (-20000, 300)". The next notes dialog opened has to cope with it.
        WINDOWPLACEMENT farAway{};
        farAway.showCmd = SW_SHOWNORMAL;
        farAway.rcNormalPosition = CRect(CPoint(-20000, 300), CSize(600, 400));
        m_inRegistry.SaveWinPlacement(farAway);
        m_inRepository.SaveWinPlacement(farAway);
        ShowStoredPlaces();
    }

    afx_msg void OnTallDialog() { Run(CExportLayersDialog(this)); }

    afx_msg void OnTallSheet()
    {
        // The sheet keeps pointers to its pages, so they are declared before it and outlive it.
        CExportLayersPage layers;
        CPropertyPage format(IDD_EXPORT_FORMAT_PAGE);
        CAutoResizeDialog<CMFCPropertySheet> sheet(IDS_EXPORT_OPTIONS, this);
        sheet.AddPage(&layers);
        sheet.AddPage(&format);
        // The move is only a cast to fit Run's parameter; the sheet stays in this function,
        // together with its pages.
        Run(std::move(sheet));
    }

    // Must stay declared before m_inRepository, which is initialised from it. The notes dialogs
    // use this same repository, so a place stored there carries over from one run to the next.
    const CComPtr<CSampleRepository> m_command = CSampleHost::MakeCommandRepository();
    // Only for looking at what the dialogs have stored.
    CPositionedDlgRegistry m_inRegistry{CSampleHost::Current().Registry(), kSection};
    CPositionedDlgRepository m_inRepository{m_command};

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPlacementPage, CGalleryPage)
    ON_BN_CLICKED(IDC_PLACE_IN_REGISTRY, &CPlacementPage::OnInRegistry)
    ON_BN_CLICKED(IDC_PLACE_IN_REPOSITORY, &CPlacementPage::OnInRepository)
    ON_BN_CLICKED(IDC_PLACE_LOSE_MONITOR, &CPlacementPage::OnLoseMonitor)
    ON_BN_CLICKED(IDC_PLACE_TALL_DIALOG, &CPlacementPage::OnTallDialog)
    ON_BN_CLICKED(IDC_PLACE_TALL_SHEET, &CPlacementPage::OnTallSheet)
END_MESSAGE_MAP()

const TPageEntry<CPlacementPage> kEntry({EPageGroup::Dialogs, L"dialog-placement", L"Dialog placement",
                                         L"CPositionedDialogRegistry and CPositionedDialogRepository reopen where they "
                                         L"were left; CScrollDialog and CAutoResizeDialog fit the screen."});
} // namespace
