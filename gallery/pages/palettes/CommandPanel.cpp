#include "panels/panel/CommandPanel.h"
#include "framework/Controls.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "gallery/Page.h"
#include "gallery/host/SampleContext.h"
#include "gallery/pages/palettes/CommandPanelIds.h"
#include "panels/elements/Page.h"
#include "panels/elements/PageButton.h"
#include "xui/Metrics.h"

#include <array>

namespace
{
/// The editor's events that the panel follows.
constexpr int kEventShowTabPage = 76;
constexpr int kEventForgetLastCommand = 77;

/// A tab of the sample editor's panel and the commands on its own page.
struct STabContent
{
    const wchar_t* id;
    const wchar_t* title;
    const wchar_t* subtitle;
    std::array<const wchar_t*, 4> commands;
};
constexpr std::array kTabs = {
    STabContent{L"adjust", L"Adjust", L"Tones and colours", {L"Levels", L"Curves", L"Hue and saturation", L"Sharpen"}},
    STabContent{L"create", L"Create", L"Shapes and text", {L"Rectangle", L"Ellipse", L"Text", L"Gradient"}},
    STabContent{L"share", L"Share", L"Print and export", {L"Print", L"Export for the web", L"Slide show", L"E-mail"}},
};

/// The editor's side panel: commands log what they would run, and a command button opens its detail page.
class CSamplePanel : public CCommandPanel
{
public:
    void ButtonPressed(CPageElement* element, bool byUser) override
    {
        if (element && element->GetCommandType() == kPanelNoCommand)
            if (auto* button = dynamic_cast<CPageButton*>(element))
                Log(L"Run \"" + button->GetTitle().ToString() + L"\"");
        CCommandPanel::ButtonPressed(element, byUser);
    }
    /// Each tab's own page says what the tab holds, and how to use the panel.
    void LoadPage(const CString& pageId, bool force) override
    {
        CCommandPanel::LoadPage(pageId, force);
        COutlookTab* active = GetActiveTab();
        if (!active)
            return;
        for (const STabContent& content : kTabs)
            if (pageId == content.id && active->GetCommandName() == pageId)
            {
                active->SetSubTitle(CComBSTR(content.subtitle));
                SetPageHelpText(L"Press a command to run it. More commands opens a longer page; its sections open "
                                L"and close, and the panel brings that page back when you return to this tab.");
                InvalidateNCArea();
            }
    }

    // The sample has no document that would refuse a command.
    bool IsButtonEnabled(CPageElement*) override { return true; }
};

/// A picture of the document that the panel's commands act on.
class CDocumentView : public CWnd
{
protected:
    afx_msg void OnPaint()
    {
        CPaintDC paint(this);
        const CRect client = GetClientRect();
        paint.FillSolidRect(client, RGB(0xFF, 0xFF, 0xFF));
        CRect sky = client;
        sky.bottom = client.top + client.Height() * 2 / 3;
        paint.FillSolidRect(sky, RGB(0xDC, 0xE9, 0xFB));
        CRect hill(client.left, sky.bottom - XUIScale(20), client.right, client.bottom);
        paint.FillSolidRect(hill, RGB(0x4A, 0x9B, 0x5E));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDocumentView, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class CCommandPanelPage : public CGalleryPage
{
public:
    CCommandPanelPage() : CGalleryPage(L"PAGE_COMMAND_PANEL") {}

    /// The longer page of the first tab, with its sections and the editor's note.
    void PoseForScreenshot() override
    {
        CPage* page = m_panel.FindPageByID(L"adjust");
        m_panel.ButtonPressed(page->FindPageButtonByCommand(CComBSTR(L"adjust-more")), /*byUser=*/true);
        m_panel.ButtonPressed(m_panel.FindPageByID(L"adjust-more")->FindPageButton(CComBSTR(L"Note")), true);
    }

private:
    BOOL OnInitDialog() override
    {
        CGalleryPage::OnInitDialog();
        m_view.Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_BORDER, TakePlace(IDC_COMMAND_PANEL_CANVAS), this,
                      IDC_COMMAND_PANEL_CANVAS);
        m_panel.Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL, TakePlace(IDC_COMMAND_PANEL), this,
                       IDC_COMMAND_PANEL);
        Build();
        // The editor's events bring back the active tab's own page, or make the tab forget its last command.
        m_panel.SetExecutionContext(m_context);
        // Sized once built, as an editor's frame does, so that every tab knows its width.
        const CRect place = m_panel.GetRectInParent();
        m_panel.SetWindowPos(nullptr, 0, 0, place.Width(), place.Height() + 1, SWP_NOMOVE | SWP_NOZORDER);
        m_panel.SetWindowPos(nullptr, 0, 0, place.Width(), place.Height(), SWP_NOMOVE | SWP_NOZORDER);
        m_panel.SetActiveTab(0);
        return TRUE;
    }

    CRect TakePlace(UINT id)
    {
        CWnd* placeholder = GetDlgItem(id);
        const CRect place = placeholder->GetRectInParent();
        placeholder->DestroyWindow();
        return place;
    }

    void Build()
    {
        m_panel.Initialize();
        for (size_t t = 0; t < kTabs.size(); ++t)
        {
            const STabContent& content = kTabs[t];
            COutlookTab* tab = m_panel.CreateNewTab(CComBSTR(content.title));
            tab->SetCommandName(content.id, kPanelTab);
            CPage* page = m_panel.CreateNewPage(CComBSTR(content.title));
            page->SetPageId(content.id);
            page->SetParentTab(static_cast<int>(t));
            int order = 0;
            for (const wchar_t* command : content.commands)
                page->CreateNewPageButton(CComBSTR(command), order++);
            CPageButton* more = page->CreateNewPageButton(CComBSTR(L"More commands"), order++);
            const CString detail = CString(content.id) + L"-more";
            more->SetCommandName(detail, kPanelCommandButton);
            BuildDetailPage(detail, static_cast<int>(t), content.title);
        }
    }

    /// A long page with sections, one of which holds a note that the editor owns.
    void BuildDetailPage(const CString& id, int tab, const wchar_t* title)
    {
        CPage* page = m_panel.CreateNewPage(CComBSTR(title));
        page->SetPageId(id);
        page->SetParentTab(tab);
        int order = 0;
        CSeparator* recent = page->CreateSeparator(CComBSTR(L"Recently used"), order++);
        recent->SetID(L"Recent_Open");
        for (const wchar_t* name : {L"Auto fix", L"Crop", L"Straighten", L"Red eye"})
            page->CreateNewPageButton(CComBSTR(name), order++);
        page->CreateSeparator(CComBSTR(L"Note"), order++);
        CPageButton* slot = page->CreateNewPageButton(CComBSTR(L""), order++);
        page->CreateSeparator(CComBSTR(L"Everything else"), order++);
        for (int i = 1; i <= 16; ++i)
            page->CreateNewPageButton(CComBSTR(CString::Formatted(L"Command %d", i)), order++);
        // The editor puts a window of its own in a page by replacing a placeholder element.
        auto* note = new CEdit;
        note->Create(WS_CHILD | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL, CRect(0, 0, 100, XUIScale(60)), &m_panel,
                     IDC_COMMAND_PANEL_EMBEDDED);
        note->SetFont(GetFont());
        note->SetWindowText(L"Type a note for this picture.");
        auto* embedded = new CEmbeddedUIWindow;
        embedded->SetWindow(note);
        page->ReplacePageElement(slot, embedded);
        slot->Delete();
    }

    afx_msg void OnShowExternal()
    {
        if (!m_external.GetSafeHwnd())
        {
            m_external.Create(WC_LISTBOX, L"", WS_CHILD | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT,
                              CRect(0, 0, 80, 80), this, IDC_COMMAND_PANEL_BROWSER);
            m_external.SetFont(GetFont());
            for (const wchar_t* line : {L"An external page", L"is the editor's window,", L"shown in place of a page.",
                                        L"Pick a tab to go back."})
                m_external.SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
        }
        m_panel.SetExternalPage(&m_external);
        Log(L"External page shown");
    }

    /// The editor swaps the first tab's More commands button for a new one and deletes the old one, which may be
    /// that tab's last command: returning to the tab then shows its own page.
    afx_msg void OnReplaceCommand()
    {
        CPage* page = m_panel.FindPageByID(L"adjust");
        CPageButton* old = page->FindPageButtonByCommand(CComBSTR(L"adjust-more"));
        if (!old)
            return;
        auto* replacement = new CPageButton;
        replacement->SetTitle(CComBSTR(L"More commands (new)"));
        replacement->SetPosition(old->GetOrderPosition());
        replacement->SetMaxWidth(old->GetRect().Width());
        page->ReplacePageElement(old, replacement);
        old->Delete();
        replacement->SetCommandName(L"adjust-more", kPanelCommandButton);
        if (m_panel.GetCurrentPage() == page)
            m_panel.LoadPage(L"adjust", /*force=*/true);
        Log(L"More commands replaced and deleted");
    }

    /// Raises one of the editor's events, as the editor does when its document changes.
    void RaiseEditorEvent(int event)
    {
        m_context->events->Raise(event, m_context);
        Log(CString::Formatted(L"The editor raised event %d", event));
    }
    afx_msg void OnBackToTabPage() { RaiseEditorEvent(kEventShowTabPage); }
    afx_msg void OnForgetLastCommand() { RaiseEditorEvent(kEventForgetLastCommand); }

    CComPtr<CSampleContext> m_context{new CSampleContext};
    CSamplePanel m_panel;
    CDocumentView m_view;
    CWnd m_external;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCommandPanelPage, CGalleryPage)
    ON_BN_CLICKED(IDC_COMMAND_PANEL_EXTERNAL, &CCommandPanelPage::OnShowExternal)
    ON_BN_CLICKED(IDC_COMMAND_PANEL_REPLACE, &CCommandPanelPage::OnReplaceCommand)
    ON_BN_CLICKED(IDC_COMMAND_PANEL_EVENT_PAGE, &CCommandPanelPage::OnBackToTabPage)
    ON_BN_CLICKED(IDC_COMMAND_PANEL_EVENT_FORGET, &CCommandPanelPage::OnForgetLastCommand)
END_MESSAGE_MAP()

const TPageEntry<CCommandPanelPage> kEntry(
    {EPageGroup::Palettes, L"command-panel", L"Command panel",
     L"CCommandPanel as an editor's side panel: tabs, pages of commands, sections, a note of the editor's own in a "
     L"page, an external page and the editor's events."});
} // namespace
