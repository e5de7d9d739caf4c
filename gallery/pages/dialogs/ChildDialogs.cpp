/*
 * Shows one dialog class both embedded in a gallery page and as a modal dialog, beside a second
 * child that groups the rotate buttons. OnInitDialog lays each child over a marker from the page's
 * template. A check box switches the rotate child as a whole, and Describe reports the
 * notifications of its buttons.
 */
#include "frame/dialogs/DialogChild.h"
#include "gallery/Page.h"
#include "gallery/pages/dialogs/DialogsIds.h"

namespace
{
class CDropShadowDialog : public CDialogChild
{
public:
    explicit CDropShadowDialog(CWnd* parent = nullptr) : CDialogChild(IDD_DROP_SHADOW, parent) {}

private:
    // Fills the fields from the members when the dialog opens and reads them back on OK. The
    // embedded dialog and each modal one are separate objects, so a modal run starts again at 12
    // and 8.
    void DoDataExchange(CDataExchange* exchange) override
    {
        DDX_Text(exchange, IDC_SHADOW_OFFSET, m_offset);
        DDX_Text(exchange, IDC_SHADOW_BLUR, m_blur);
    }

    // The window's style tells the two uses apart: only the modal dialog keeps its OK and Cancel
    // buttons.
    BOOL OnInitDialog() override
    {
        // Embedded, it ends with its parent.
        if (GetStyle() & WS_CHILD)
        {
            GetDlgItem(IDOK)->DestroyWindow();
            GetDlgItem(IDCANCEL)->DestroyWindow();
        }
        return CDialogChild::OnInitDialog();
    }

    int m_offset = 12;
    int m_blur = 8;
};

class CChildDialogsPage : public CGalleryPage
{
public:
    CChildDialogsPage() : CGalleryPage(L"PAGE_CHILD_DIALOGS") {}

private:
    BOOL OnInitDialog() override
    {
        SetDlgItemText(IDC_CHILD_LAYER_NAME, L"Lighthouse");
        CheckDlgButton(IDC_CHILD_UNLOCKED, BST_CHECKED);

        // Each child follows a hidden marker, on the page and in the tab order.
        const CWnd& shadowPlace = *GetDlgItem(IDC_CHILD_PLACE);
        m_shadow.CreateAsChild(shadowPlace.GetRectInParent(), this, CDialogChild::kHidden);
        // Puts the child behind the marker in the tab order and shows it. The empty rectangle is
        // ignored, as the flags rule out moving and sizing.
        m_shadow.SetWindowPos(shadowPlace, CRect(), SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);

        const CWnd& rotatePlace = *GetDlgItem(IDC_CHILD_ROTATE_PLACE);
        m_rotate.Create(IDD_ROTATE_BUTTONS, this);
        m_rotate.SetWindowPos(rotatePlace, rotatePlace.GetRectInParent(), SWP_SHOWWINDOW);
        return CGalleryPage::OnInitDialog();
    }

    CString Describe(const SNotification& notification) const override
    {
        const int id = notification.SenderId();
        if (id != IDC_ROTATE_LEFT && id != IDC_ROTATE_RIGHT)
            return {};
        // The buttons belong to the child, so their text has to be asked of it and not of the
        // page.
        return CString::Formatted(L"The page heard \"%s\" through the child", m_rotate.GetDlgItemText(id));
    }

    afx_msg void OnModal()
    {
        Log(CDropShadowDialog(this).DoModal() == IDOK ? L"The dialog ended with OK" : L"The dialog was cancelled");
    }

    // Disabling the child's window is enough to keep mouse and keyboard from the buttons in it.
    afx_msg void OnUnlocked() { m_rotate.EnableWindow(IsDlgButtonChecked(IDC_CHILD_UNLOCKED)); }

    CDropShadowDialog m_shadow;
    CDialogControl m_rotate;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CChildDialogsPage, CGalleryPage)
    ON_BN_CLICKED(IDC_CHILD_MODAL, &CChildDialogsPage::OnModal)
    ON_BN_CLICKED(IDC_CHILD_UNLOCKED, &CChildDialogsPage::OnUnlocked)
END_MESSAGE_MAP()

const TPageEntry<CChildDialogsPage> kEntry(
    {EPageGroup::Dialogs, L"child-dialogs", L"Child dialogs",
     L"CDialogChild shows one template embedded or as a modal dialog; CDialogControl makes several controls act as "
     L"one. Tab through them, and press F1 in the shadow's fields."});
} // namespace
