/*
 * Puts push-like tool buttons, undo and redo, two flyouts and three template buttons with pictures
 * on one gallery page. The first three kinds are created at run time in place of labels, while the
 * last are subclassed where they stand. The tables at the top tie control ids to pictures, and the
 * creation loop, the message map and Describe all count on the tools' ids being consecutive. A
 * click on a tool clears the others, a check box enables or disables the whole range of ids, and
 * Describe turns a notification into a line of text.
 */
#include "controls/buttons/ButtonWithBitmap.h"
#include "controls/buttons/FlyoutBitmapButton.h"
#include "gallery/Page.h"
#include "gallery/pages/buttons/PictureButtonsIds.h"
#include "gallery/pictures/tools/ToolPictureIds.h"

namespace
{
/// Darker than the system's. On a face this light, the shadow alone shows a frame or an embossed picture.
constexpr COLORREF kShadow = RGB(118, 126, 138);

/// In the order of their controls' ids.
constexpr UINT kToolPictures[] = {IDB_TOOL_BRUSH,   IDB_TOOL_PENCIL, IDB_TOOL_ERASER, IDB_TOOL_FILL,
                                  IDB_TOOL_DROPPER, IDB_TOOL_CROP,   IDB_TOOL_TEXT};

/// The items' ids are their pictures' ids.
constexpr struct
{
    // The id of the flyout that offers the item. CreateFlyout skips the rows of other flyouts and
    // keeps the table's order.
    int flyout;
    // Must be unique within its flyout, because the selected item is found again by this value.
    UINT picture;
    const wchar_t* name;
} kFlyoutItems[] = {
    {IDC_BUTTONS_SELECTION, IDB_TOOL_SELECT_RECTANGLE, L"Rectangular selection"},
    {IDC_BUTTONS_SELECTION, IDB_TOOL_SELECT_ELLIPSE, L"Elliptical selection"},
    {IDC_BUTTONS_SELECTION, IDB_TOOL_SELECT_FREEHAND, L"Freehand selection"},
    {IDC_BUTTONS_SELECTION, IDB_TOOL_SELECT_WAND, L"Magic wand"},
    {IDC_BUTTONS_ZOOM, IDB_TOOL_ZOOM_IN, L"Zoom in"},
    {IDC_BUTTONS_ZOOM, IDB_TOOL_ZOOM_OUT, L"Zoom out"},
    {IDC_BUTTONS_ZOOM, IDB_TOOL_ZOOM_FIT, L"Fit to the window"},
};

class CPictureButtonsPage : public CGalleryPage
{
public:
    CPictureButtonsPage() : CGalleryPage(L"PAGE_PICTURE_BUTTONS") {}

    // Sends only the press, with no release after it.
    void PoseForScreenshot() override { m_zoom.SendMessage(WM_LBUTTONDOWN); }

private:
    BOOL OnInitDialog() override
    {
        // The tip control must exist before the loop, which registers each tool as soon as it is
        // created.
        m_tips.Create(this, TTS_ALWAYSTIP);
        for (size_t i = 0; i < m_tools.size(); ++i)
        {
            // The index links picture, button and id: for i = 2 the eraser's picture goes to the
            // control with the id IDC_BUTTONS_BRUSH + 2.
            CreateButton(m_tools[i], IDC_BUTTONS_BRUSH + static_cast<int>(i), BS_PUSHLIKE);
            m_tools[i].SetBitmap(kToolPictures[i]);
            m_tips.AddTool(&m_tools[i], m_tools[i].GetWindowText());
        }
        m_tools.front().SetCheck(BST_CHECKED);

        CreateButton(m_undo, IDC_BUTTONS_UNDO);
        m_undo.SetFlatStyle(FALSE);
        m_undo.SetBitmap(IDB_TOOL_UNDO);
        CreateButton(m_redo, IDC_BUTTONS_REDO);
        m_redo.SetFlatStyle(FALSE);
        m_redo.SetSmallStyle(TRUE);
        m_redo.SetBitmap(IDB_TOOL_REDO);

        CreateFlyout(m_selection, IDC_BUTTONS_SELECTION, IDB_TOOL_SELECT_ELLIPSE);
        // Has to follow CreateFlyout, which adds the items.
        m_selection.EnableItem(IDB_TOOL_SELECT_WAND, FALSE);
        CreateFlyout(m_zoom, IDC_BUTTONS_ZOOM, IDB_TOOL_ZOOM_IN);
        m_zoom.SetHorizontalFlyout(true);

        // These three stay the template's own windows. Their pictures were given to the members'
        // constructors.
        m_open.SubclassDlgItem(IDC_BUTTONS_OPEN, this);
        m_save.SubclassDlgItem(IDC_BUTTONS_SAVE, this);
        m_delete.SubclassDlgItem(IDC_BUTTONS_DELETE, this);
        CheckDlgButton(IDC_BUTTONS_ENABLED, BST_CHECKED);
        return CGalleryPage::OnInitDialog();
    }

    /// Creates a button in place of the template's label, whose text becomes its name.
    void CreateButton(CTeskBitmapButton& button, int id, DWORD style = 0)
    {
        // The template must hold a control with this id, since the pointer is used unchecked.
        CWnd& label = *GetDlgItem(id);
        button.Create(label.GetWindowText(), WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW | style, CRect(), this, id);
        // Inserting the button behind the label gives it the label's turn in the tab order as well
        // as its place, so the label may go only afterwards.
        button.SetWindowPos(label, label.GetRectInParent(), SWP_NOACTIVATE);
        // From here on the id belongs to the button alone, which lets GetDlgItem find it in
        // OnEnableButtons and Describe.
        label.DestroyWindow();
        button.SetColor(CLR_INVALID, CLR_INVALID, kShadow, CLR_INVALID, CLR_INVALID, CLR_INVALID);
    }

    void CreateFlyout(CFlyoutBitmapButton& flyout, int id, UINT currentItem)
    {
        CreateButton(flyout, id);
        for (const auto& item : kFlyoutItems)
        {
            if (item.flyout == id)
                flyout.AddItem(item.picture, /*itemId=*/item.picture, item.name);
        }
        flyout.SetSelectedItem(currentItem);
        flyout.AddToolTips(m_tips);
    }

    BOOL PreTranslateMessage(MSG* message) override
    {
        // Tips appear only if the tip control sees the mouse messages, so each message is shown to
        // it before normal handling.
        m_tips.RelayEvent(message);
        return CGalleryPage::PreTranslateMessage(message);
    }

    // Gives the tools the behaviour of a radio group by clearing all but the sender. The sender's
    // own check is left as the button has set it.
    afx_msg void OnTool(UINT id)
    {
        for (CTeskBitmapButton& tool : m_tools)
        {
            if (tool.GetDlgCtrlID() != static_cast<int>(id))
                tool.SetCheck(BST_UNCHECKED);
        }
    }

    afx_msg void OnEnableButtons()
    {
        // Every id from the first to the last needs a window, because the result of GetDlgItem is
        // not tested. A new id inside the range therefore needs a control too.
        for (int id = IDC_BUTTONS_BRUSH; id <= IDC_BUTTONS_DELETE; ++id)
            GetDlgItem(id)->EnableWindow(IsDlgButtonChecked(IDC_BUTTONS_ENABLED));
    }

    CString Describe(const SNotification& notification) const override
    {
        const int id = notification.SenderId();
        // Other senders get an empty text. The lower bound also keeps the index into m_tools below
        // from going negative.
        if (id < IDC_BUTTONS_BRUSH || id > IDC_BUTTONS_DELETE)
            return {};
        CString line = GetDlgItemText(id) + L": " + notification.Name();
        // Takes out the marks of access keys, so that "&Undo" would read "Undo".
        line.Replace(L"&", L"");
        if (id <= IDC_BUTTONS_TEXT)
            line += m_tools[id - IDC_BUTTONS_BRUSH].GetCheck() ? L", now on" : L", now off";
        for (const auto& item : kFlyoutItems)
        {
            // For a sender that is not a flyout no row matches, and the line stays as it is. The
            // comparison works because the items' ids are their pictures' ids.
            const CFlyoutBitmapButton& flyout = item.flyout == IDC_BUTTONS_ZOOM ? m_zoom : m_selection;
            if (item.flyout == id && item.picture == flyout.GetSelectedItem())
                line += CString::Formatted(L", now \"%s\"", item.name);
        }
        return line;
    }

    CToolTipCtrl m_tips;
    // The table sets the length, so every index into one is valid for the other.
    std::array<CTeskBitmapButton, std::size(kToolPictures)> m_tools;
    CTeskBitmapButton m_undo;
    CTeskBitmapButton m_redo;
    CFlyoutBitmapButton m_selection;
    CFlyoutBitmapButton m_zoom;
    CButtonWithBitmap m_open{IDB_TOOL_OPEN};
    CButtonWithBitmap m_save{IDB_TOOL_SAVE};
    CButtonWithBitmap m_delete{IDB_TOOL_DELETE};

    DECLARE_MESSAGE_MAP()
};

// The range includes both ends. A tool added to the table needs an id that continues the run, with
// IDC_BUTTONS_TEXT still the last, or OnTool and Describe miss it.
BEGIN_MESSAGE_MAP(CPictureButtonsPage, CGalleryPage)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_BUTTONS_BRUSH, IDC_BUTTONS_TEXT, &CPictureButtonsPage::OnTool)
    ON_BN_CLICKED(IDC_BUTTONS_ENABLED, &CPictureButtonsPage::OnEnableButtons)
END_MESSAGE_MAP()

const TPageEntry<CPictureButtonsPage> kEntry(
    {EPageGroup::Buttons, L"picture-buttons", L"Picture buttons",
     L"CTeskBitmapButton, CFlyoutBitmapButton and CButtonWithBitmap. Disable them to see their pictures embossed."});
} // namespace
