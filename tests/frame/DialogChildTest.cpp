/*
 * Checks dialogs that are created as children of another window: the styles and place they get,
 * the template they are made from, and how keys, help and commands pass between them and the
 * parent. CDialogChild covers the templates, tabbing and help. CCountingControl, based on
 * CDialogControl, counts its own clicks while the parent records or answers the same
 * notifications.
 */
#include "frame/dialogs/DialogChild.h"

#include "frame/dialogs/ChildTemplate.h"
#include "framework/MessageMap.h"
#include "framework/Module.h"
#include "tests/frame/DialogTestIds.h"
#include "tests/support/ControlTest.h"
#include "xui/VisualManager.h"

namespace
{
constexpr CRect kPlace(100, 60, 400, 300);

using DialogChildTest = CControlTest;

TEST_F(DialogChildTest, EitherKindOfTemplateBecomesAFramelessChildOnTheRectangle)
{
    const struct
    {
        UINT id;
        CDialogChild::WINDOW_STYLE style;
        bool visible, skinned;
    } cases[] = {
        {IDD_TEST_CLASSIC, CDialogChild::kAsDesigned, true, false},
        {IDD_TEST_CLASSIC, CDialogChild::kWithoutCaption, true, false},
        {IDD_TEST_CLASSIC, CDialogChild::kHidden, false, false},
        {IDD_TEST_CLASSIC, CDialogChild::kHiddenAndSkinned, false, true},
        {IDD_TEST_FIXED, CDialogChild::kAsDesigned, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        CDialogChild child(c.id);
        ASSERT_TRUE(child.CreateAsChild(kPlace, &parent, c.style));
        // The mask covers both the styles that must be there and those that must be gone, so a
        // popup or modal frame left over from the template fails too.
        EXPECT_EQ(child.GetStyle() & (WS_CHILD | DS_CONTROL | WS_POPUP | DS_MODALFRAME), DWORD{WS_CHILD | DS_CONTROL});
        EXPECT_EQ(child.GetRectInParent(), kPlace);
        // Equal client and window sizes mean that no border or caption takes any room.
        EXPECT_EQ(child.GetClientRect().Size(), kPlace.Size());
        EXPECT_EQ(child.IsWindowVisible(), c.visible);
        EXPECT_EQ(CXUIVisualManager::GetInstance()->IsWindowSkinned(child), c.skinned);
        EXPECT_EQ((child.GetExStyle() & WS_EX_ACCEPTFILES) != 0, c.id == IDD_TEST_FIXED);
    }
}

TEST_F(DialogChildTest, TheTemplateIsPlacedInDialogUnits)
{
    // The low word is the width of an average character and the high word its height. A dialog
    // unit is a quarter of that width or an eighth of that height, so 10 widths make 40 units and
    // 3 heights make 24, whatever the system font is.
    const LONG character = ::GetDialogBaseUnits();
    const auto source = AfxLoadResource(MAKEINTRESOURCE(IDD_TEST_FIXED), RT_DIALOG);
    const CDialogTemplate child = MakeChildTemplate(reinterpret_cast<const DLGTEMPLATE*>(source.data()),
                                                    CPoint(10 * LOWORD(character), 3 * HIWORD(character)));
    EXPECT_EQ(child.GetRect(), CRect(40, 24, 200, 94));
}

TEST_F(DialogChildTest, ALoadedTemplateKeepsItsTitleAndListsAndAMissingOneChangesNothing)
{
    // Both variables live outside the loop, and the loaded dialog comes first. The pass for the
    // missing template therefore finds the values of the first pass, which it must leave alone.
    CString title;
    CRect rect;
    CDialogChild child(IDD_TEST_CLASSIC), missing(IDD_TEST_MISSING);
    EXPECT_EQ(child.LoadTemplate(), 0);
    EXPECT_EQ(missing.LoadTemplate(), -1);
    for (const CDialogChild* dialog : {&child, &missing})
    {
        dialog->GetDialogTitle(title);
        dialog->GetDialogRect(&rect);
        EXPECT_EQ(title, L"Classic");
        EXPECT_EQ(rect, CRect(10, 20, 170, 90));
    }
    EXPECT_FALSE(missing.CreateAsChild(kPlace, &parent));
    EXPECT_TRUE(child.CreateAsChild(kPlace, &parent));
    // The entry comes with the template; the test itself adds nothing to the list.
    EXPECT_EQ(child.SendDlgItemMessage(IDC_TEST_LIST, LB_GETCOUNT), 1);
}

TEST_F(DialogChildTest, TabPassesThroughAndF1ReachesTheHelpHook)
{
    CWnd before, after;
    // Tab follows the order in which siblings were created, so the dialog has to be made between
    // the two edit fields.
    before.SubclassWindow(parent.AddControl(WC_EDIT, 1001, CRect(10, 10, 90, 30), WS_TABSTOP));
    CDialogChild child(IDD_TEST_CLASSIC);
    child.CreateAsChild(kPlace, &parent);
    after.SubclassWindow(parent.AddControl(WC_EDIT, 1002, CRect(10, 400, 90, 420), WS_TABSTOP));
    before.SetFocus();
    // The round goes into the child, through its two controls, out to 1002, back to 1001 and into
    // the child again, where the focus stays for F1.
    for (const int id : {IDC_TEST_FIRST, IDC_TEST_LIST, 1002, 1001, IDC_TEST_FIRST})
    {
        user.Type(L"{Tab}");
        EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), id);
    }

    user.Type(L"{F1}");
    child.SetHelpID(11104);
    child.SendMessage(WM_COMMAND, ID_HELP);
    // The first request, from the key, precedes SetHelpID and carries 702; the second, from the
    // command, carries the id that was set. Both are offset by 0x20000.
    EXPECT_EQ(app.helpRequests,
              (decltype(app.helpRequests){{0x20000 + 702, HELP_CONTEXT}, {0x20000 + 11104, HELP_CONTEXT}}));
}

class CCountingControl : public CDialogControl
{
public:
    int clicks = 0;

private:
    afx_msg void OnFirst() { ++clicks; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountingControl, CDialogControl)
    ON_BN_CLICKED(IDC_TEST_FIRST, &CCountingControl::OnFirst)
END_MESSAGE_MAP()

TEST_F(DialogChildTest, AControlDialogSharesItsCommandsWithAParentThatMayDeleteIt)
{
    auto control = std::make_unique<CCountingControl>();
    control->Create(IDD_TEST_CONTROL, &parent);
    user.Click(*control->GetDlgItem(IDC_TEST_FIRST));
    // The click is reported to the parent although the control handles it as well; neither takes
    // it from the other.
    EXPECT_EQ(parent.TakeNotifications(IDC_TEST_FIRST), "BN_CLICKED");
    EXPECT_EQ(control->clicks, 1);

    // The child controls must really be disabled themselves, because disabling a parent window
    // does not change what IsWindowEnabled says of its children.
    for (const bool enable : {false, true})
    {
        control->EnableWindow(enable);
        EXPECT_EQ(control->GetDlgItem(IDC_TEST_FIRST)->IsWindowEnabled(), enable);
        EXPECT_EQ(control->GetDlgItem(IDC_TEST_SECOND)->IsWindowEnabled(), enable);
    }

    // The control is destroyed while it is still handling its own click, so after telling the
    // parent it must not touch its members.
    parent.onNotification = [&](const SNotification&) {
        control.reset();
        return 0;
    };
    user.Click(*control->GetDlgItem(IDC_TEST_FIRST));
    EXPECT_FALSE(control);
}
} // namespace
