#pragma once

#include "framework/Dialog.h"

#include <vector>

/// A page of a CMFCPropertySheet. Its template's caption names its tab.
class VELA_PLATFORM_API CPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CPropertyPage)

public:
    explicit CPropertyPage(UINT templateId) : CDialog(templateId) {}
    explicit CPropertyPage(const wchar_t* templateName) : CDialog(templateName) {}
    /// The string names the page's tab in place of the template's caption.
    CPropertyPage(UINT templateId, UINT captionId);

private:
    friend class CMFCPropertySheet;

    /// Creates the page, hidden, and returns its title. Raises CResourceException.
    CString CreateIn(CWnd& sheet);

    CString m_caption;
};

/// A modal dialog with a tab for each of its pages, OK and Cancel, or, made with Create, a child window of tabs and
/// pages alone. It takes the size of its largest page. The pages are borrowed; their windows are the sheet's children,
/// made as it opens and gone with it. It sends its owner nothing.
class VELA_PLATFORM_API CMFCPropertySheet : public CDialog
{
    DECLARE_DYNAMIC(CMFCPropertySheet)

public:
    explicit CMFCPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT firstPage = 0);
    /// A caption of its own; the string class keeps a literal 0 for the caption id.
    explicit CMFCPropertySheet(const CString& caption, CWnd* parent = nullptr, UINT firstPage = 0);

    /// Makes the sheet a child window of the parent, with no buttons of its own. The style needs WS_CHILD. Raises
    /// CResourceException when a page cannot be made.
    BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE, DWORD exStyle = 0);

    /// Before DoModal or Create. The page is borrowed.
    void AddPage(CPropertyPage* page) { m_pages.push_back(page); }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    int GetActiveIndex() const { return m_active; }
    BOOL SetActivePage(int index);
    CPropertyPage* GetPage(int index) const;
    CPropertyPage* GetActivePage() const { return GetPage(m_active); }
    /// The tabs, which a child sheet may hide; null before the sheet has its window.
    CWnd* GetTabControl() const;
    /// PSBTN_OK has every page take its values, as OK does; a child sheet stays open, and on the first page that
    /// refuses a value, which answers FALSE. PSBTN_CANCEL cancels a modal sheet and leaves a child sheet as it is.
    BOOL PressButton(int button);

    BOOL OnInitDialog() override;

protected:
    /// Reads every page's controls, and stays open on the first page that refuses a value.
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    void GrowAround(CSize page);
    void FitAround(CSize page);
    /// Activates and answers the first page that refuses a value, or null.
    CPropertyPage* FirstRefusingPage();
    afx_msg void OnTabChosen(NMHDR*, LRESULT*);

    CString m_caption;
    std::vector<CPropertyPage*> m_pages;
    int m_active;
};
