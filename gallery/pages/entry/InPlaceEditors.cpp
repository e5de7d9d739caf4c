/*
 * Shows a layer list with editable cells, a folder label that turns into a path editor, and two
 * lists that scroll together. OnEditFolder lays an editor over the label, hides the label and
 * gives the editor the label's id as its user value. When editing ends, OnFolderEdited finds the
 * label again by that id and shows it, with the new path if it was accepted. For the lists,
 * OnScrolled copies the first visible row of one to the other.
 */
#include "controls/editors/EditListCtrl.h"
#include "controls/editors/InPlaceEditBrowse.h"
#include "controls/editors/ListBoxScrolled.h"
#include "gallery/Page.h"
#include "gallery/pages/entry/EntryIds.h"
#include "xui/Metrics.h"

namespace
{
constexpr const wchar_t* kLayers[] = {L"Background", L"Sky",   L"Clouds", L"Lighthouse", L"Boats",
                                      L"Reflection", L"Gulls", L"Mist",   L"Vignette",   L"Title"};
// One flag for each layer, in the same order; Background alone has 0. A layer added without a flag
// gets 0 as well, while more flags than layers do not compile.
constexpr BYTE kEditableRows[std::size(kLayers)] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1};

class CInPlaceEditorsPage : public CGalleryPage
{
public:
    CInPlaceEditorsPage() : CGalleryPage(L"PAGE_IN_PLACE_EDITORS") {}

private:
    BOOL OnInitDialog() override
    {
        m_layers.SubclassDlgItem(IDC_EDITORS_LAYERS, this);
        m_layers.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        m_layers.InsertColumn(0, L"Layer", LVCFMT_LEFT, XUIScale(120));
        m_layers.InsertColumn(1, L"Export as", LVCFMT_LEFT, XUIScale(170));
        m_layers.InsertColumn(2, L"Width", LVCFMT_RIGHT, XUIScale(70));
        for (const wchar_t* layer : kLayers)
        {
            // Inserting at the present count appends the row. The index that InsertItem returns is
            // then used to fill the other columns.
            const int row = m_layers.InsertItem(m_layers.GetItemCount(), layer);
            // MakeLower changes the string it is called on, so it works on a copy of the name:
            // "Sky" gives "sky.png".
            m_layers.SetItemText(row, 1, CString(layer).MakeLower() + L".png");
            m_layers.SetItemText(row, 2, L"6000");
        }
        m_layers.SetEditableRows(kEditableRows);

        constexpr int kPhotographs = 24;
        m_oldNames.SubclassDlgItem(IDC_EDITORS_OLD_NAMES, this);
        m_newNames.SubclassDlgItem(IDC_EDITORS_NEW_NAMES, this);
        // Both lists get 24 entries, from IMG_4101.jpg and Harbour 01.jpg on, so the same row
        // means the same photograph in both. OnScrolled depends on that.
        for (int number = 1; number <= kPhotographs; ++number)
        {
            m_oldNames.AddString(CString::Formatted(L"IMG_41%02d.jpg", number));
            m_newNames.AddString(CString::Formatted(L"Harbour %02d.jpg", number));
        }
        return CGalleryPage::OnInitDialog();
    }

    void PoseForScreenshot() override { OnEditFolder(); }

    afx_msg void OnEditFolder()
    {
        // The button can still be clicked while the editor is open. The editor has the id
        // IDC_EDITORS_PATH, so finding a window with that id means one is already there.
        if (GetDlgItem(IDC_EDITORS_PATH))
            return;
        CWnd* label = GetDlgItem(IDC_EDITORS_FOLDER);
        auto* editor = new CInPlaceEditBrowse;
        // The label is hidden only once the editor exists; if it cannot be created, the label
        // stays in view and can be clicked again.
        if (editor->CreateEx(label->GetWindowText(), label->GetRectInParent(), /*autoDelete=*/true,
                             /*userValue=*/IDC_EDITORS_FOLDER, this, IDC_EDITORS_PATH))
            label->ShowWindow(SW_HIDE);
    }

    afx_msg LRESULT OnFolderEdited(WPARAM accepted, LPARAM record)
    {
        const auto& result = *reinterpret_cast<const SEditBrowseResult*>(record);
        CWnd* label = GetDlgItem(static_cast<int>(result.userValue));
        // An edit that was not accepted leaves the old text, but the label is shown again in
        // either case.
        if (accepted)
            label->SetWindowText(*result.path);
        label->ShowWindow(SW_SHOW);
        return 0;
    }

    // The id tells which list moved. Anything but the old names is taken for the new ones, which
    // holds as long as only these two ids reach this handler.
    afx_msg void OnScrolled(UINT id)
    {
        const int top = static_cast<int>(SendDlgItemMessage(static_cast<int>(id), LB_GETTOPINDEX));
        (id == IDC_EDITORS_OLD_NAMES ? m_newNames : m_oldNames).SetTopIndex(top);
    }

    CString Describe(const SNotification& heard) const override
    {
        if (heard.message == WM_INPLACE_EDIT_END)
            return (heard.wParam ? L"Path accepted: " : L"Path not accepted: ") +
                   *reinterpret_cast<const SEditBrowseResult*>(heard.lParam)->path;
        if (heard.message == WM_COMMAND && HIWORD(heard.wParam) == CListBoxScrolled::kScrolled)
            return L"A list was scrolled";
        // lParam points to an NMHDR only for WM_NOTIFY, so the message must be tested before the
        // pointer is used.
        if (heard.message != WM_NOTIFY || reinterpret_cast<const NMHDR*>(heard.lParam)->code != LVN_ENDLABELEDIT)
            return {};
        const LVITEM& cell = reinterpret_cast<const NMLVDISPINFO*>(heard.lParam)->item;
        // Row and column count from 0, so the Sky layer is row 1. Windows passes a null text when
        // the edit was cancelled.
        return CString::Formatted(L"Row %d, column %d: %s", cell.iItem, cell.iSubItem,
                                  cell.pszText ? cell.pszText : L"cancelled");
    }

    CEditListCtrl m_layers;
    CListBoxScrolled m_oldNames;
    CListBoxScrolled m_newNames;

    DECLARE_MESSAGE_MAP()
};

// The range macro takes in every id from the first to the second, so the two lists' ids should be
// neighbours, with the old names first.
BEGIN_MESSAGE_MAP(CInPlaceEditorsPage, CGalleryPage)
    ON_CONTROL(STN_CLICKED, IDC_EDITORS_FOLDER, &CInPlaceEditorsPage::OnEditFolder)
    ON_BN_CLICKED(IDC_EDITORS_CHANGE_FOLDER, &CInPlaceEditorsPage::OnEditFolder)
    ON_MESSAGE(WM_INPLACE_EDIT_END, &CInPlaceEditorsPage::OnFolderEdited)
    ON_CONTROL_RANGE(CListBoxScrolled::kScrolled, IDC_EDITORS_OLD_NAMES, IDC_EDITORS_NEW_NAMES,
                     &CInPlaceEditorsPage::OnScrolled)
END_MESSAGE_MAP()

const TPageEntry<CInPlaceEditorsPage> kEntry({EPageGroup::Entry, L"in-place-editors", L"In-place editors",
                                              L"CEditListCtrl edits its cells, CInPlaceEditBrowse a path, and "
                                              L"CListBoxScrolled says when it has scrolled."});
} // namespace
