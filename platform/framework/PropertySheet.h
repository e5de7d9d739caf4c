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

private:
    friend class CMFCPropertySheet;

    /// Creates the page, hidden, and returns its title. Raises CResourceException.
    CString CreateIn(CWnd& sheet);
};

/// A modal dialog with a tab for each of its pages, OK and Cancel. It takes the size of its largest page. The pages
/// are borrowed; their windows are the sheet's children, made as it opens and gone with it. It sends its owner
/// nothing.
class VELA_PLATFORM_API CMFCPropertySheet : public CDialog
{
    DECLARE_DYNAMIC(CMFCPropertySheet)

public:
    explicit CMFCPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT firstPage = 0);

    /// Before DoModal. The page is borrowed.
    void AddPage(CPropertyPage* page) { m_pages.push_back(page); }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    int GetActiveIndex() const { return m_active; }
    BOOL SetActivePage(int index);

    BOOL OnInitDialog() override;

protected:
    /// Reads every page's controls, and stays open on the first page that refuses a value.
    void OnOK() override;

    DECLARE_MESSAGE_MAP()

private:
    void GrowAround(CSize page);
    afx_msg void OnTabChosen(NMHDR*, LRESULT*);

    CString m_caption;
    std::vector<CPropertyPage*> m_pages;
    int m_active;
};
