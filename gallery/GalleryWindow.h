#pragma once

#include "framework/Controls.h"
#include "gallery/Page.h"

/// The gallery's main window: the list of pages, the chosen page, and the log.
class CGalleryWindow : public CDialog
{
public:
    /// With `keepSettings` the window opens as it was left and stores its place and page when it is closed.
    explicit CGalleryWindow(bool keepSettings) : m_keepSettings(keepSettings) {}

    /// An empty name opens the page that was open last. False when the page could not be made.
    bool Open(const CString& pageName);
    bool ShowPage(size_t index);
    void ClosePage();
    CGalleryPage* GetPage() const { return m_page.get(); }
    void AddToLog(const CString& line);

private:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    void LayOut();
    void RestorePlacement();
    void SaveSettings() const;

    afx_msg void OnPageChosen();
    afx_msg void OnSize(UINT type, int width, int height);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* limits);
    afx_msg void OnClose();
    afx_msg LRESULT OnEndSession(WPARAM ending, LPARAM);
    /// A page of the getting-started dialog asks for a help topic.
    afx_msg LRESULT OnShowHelpTopic(WPARAM, LPARAM topic);
    /// A control of a page sends the editor a command.
    afx_msg void OnHostCommand();
    DECLARE_MESSAGE_MAP()

private:
    /// A list box with room around its titles and a line between its groups.
    class CPageList : public CListBox
    {
        void DrawItem(DRAWITEMSTRUCT* item) override;
    };

    const bool m_keepSettings;
    CFont m_titleFont;
    CPageList m_list;
    CListBox m_log;
    std::unique_ptr<CGalleryPage> m_page;
    CSize m_smallestWindow;
    CSize m_laidOutClient;
};
