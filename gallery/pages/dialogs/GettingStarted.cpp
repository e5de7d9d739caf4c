/*
 * Registers a gallery page that opens CGettingStartedDlg on a page picked from a combo box.
 * OnInitDialog fills the box from kPages; OnOpen turns the selection back into a file name, runs
 * the dialog modally and then reads the registry to log whether that page will be shown again. For
 * screenshots a modeless dialog is opened instead, and m_posed keeps it alive after the call.
 */
#include "framework/Controls.h"
#include "framework/RegKey.h"
#include "gallery/Page.h"
#include "gallery/pages/dialogs/DialogsIds.h"
#include "panels/dialogs/AppDialogIds.h"
#include "panels/dialogs/GettingStartedDlg.h"

#include <memory>

namespace
{
const wchar_t* const kPages[] = {L"Brightstack.html", L"Mergewell.html",  L"Glidecut.html",   L"Facetrawl.html",
                                 L"Locorium.html",    L"Quickmoods.html", L"Journeylet.html", L"RawsoloPhoto.html"};
// An index into kPages, so 3 selects Facetrawl.html. It must stay below the array's length, as
// OnOpen also falls back on it.
constexpr int kFirstShown = 3;

class CGettingStartedPage : public CGalleryPage
{
public:
    CGettingStartedPage() : CGalleryPage(L"PAGE_GETTING_STARTED") {}

private:
    BOOL OnInitDialog() override
    {
        CGalleryPage::OnInitDialog();
        auto* pages = static_cast<CComboBox*>(GetDlgItem(IDC_STARTED_PAGE));
        // OnOpen uses the selection as an index into kPages, so the box has to keep the array's
        // order.
        for (const wchar_t* page : kPages)
            pages->AddString(page);
        pages->SetCurSel(kFirstShown);
        return TRUE;
    }

    CString Describe(const SNotification&) const override { return {}; }

    /// The dialog open on its first page.
    void PoseForScreenshot() override
    {
        m_posed = std::make_unique<CGettingStartedDlg>(this);
        if (m_posed->Create(IDD_GETTING_STARTED, this))
            m_posed->ShowWindow(SW_SHOW);
    }

    afx_msg void OnOpen()
    {
        const auto* pages = static_cast<CComboBox*>(GetDlgItem(IDC_STARTED_PAGE));
        const int chosen = pages->GetCurSel();
        // GetCurSel returns CB_ERR, which is -1, when nothing is selected.
        const CString page = chosen >= 0 ? kPages[chosen] : kPages[kFirstShown];
        CGettingStartedDlg dialog(this);
        dialog.SetInitialPageName(page);
        dialog.DoModal();
        const CString value = CGettingStartedBase::GetRegistryName(page);
        // Read after DoModal has returned, so that a choice stored while the dialog was open
        // counts. Anything but 1 is logged as shown again.
        const auto stored = CRegKey::Open(HKEY_CURRENT_USER, CGettingStartedDlg::RunOnceKeyPath()).ReadNumber(value);
        Log(page + (stored == 1u ? L" is not shown again" : L" is shown again next time"));
    }

    std::unique_ptr<CGettingStartedDlg> m_posed;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CGettingStartedPage, CGalleryPage)
    ON_BN_CLICKED(IDC_STARTED_OPEN, &CGettingStartedPage::OnOpen)
END_MESSAGE_MAP()

const TPageEntry<CGettingStartedPage> kEntry(
    {EPageGroup::Dialogs, L"getting-started", L"Getting started",
     L"CGettingStartedDlg shows the feature pages; help links reach the editor and the page stays."});
} // namespace
