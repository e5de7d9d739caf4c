/*
 * Puts three property pages on a small tab control and turns them from the keyboard. OnInitDialog
 * creates the tabs inside a label, but the pages as children of this window, placed over the tabs'
 * display area. A page sends its paging key here as WM_PROPERTYPAGE_CTRLKEY, and OnPageKey selects
 * the next or previous tab, going round at the ends.
 */
#include "controls/tabs/TeskPropertyPage.h"
#include "controls/tabs/TeskSmallTabCtrl.h"
#include "gallery/Page.h"
#include "gallery/pages/bars/SmallTabFont.h"
#include "gallery/pages/entry/EntryIds.h"

namespace
{
constexpr const wchar_t* kTitles[] = {L"General", L"Blending", L"Shadow"};
constexpr int kPageCount = std::size(kTitles);

class CPropertyPagesPage : public CGalleryPage
{
public:
    CPropertyPagesPage() : CGalleryPage(L"PAGE_PROPERTY_PAGES") {}

private:
    BOOL OnInitDialog() override
    {
        // The tabs take their font from the label that holds them.
        CWnd* holder = GetDlgItem(IDC_PROPERTIES_TABS);
        m_tabFont = MakeSmallTabFont(*this);
        // The font must be set before the tabs are created, and it is a member because the label
        // does not own it.
        holder->SetFont(&m_tabFont);
        m_tabs.Create(holder, holder->GetClientRect(), IDC_PROPERTIES_TABS, ETeskSmallTabEdge::Top,
                      ETeskSmallTabShape::Straight);
        CRect display;
        m_tabs.GetDisplayRect(&display);
        // The rectangle is in the tabs' coordinates, but the pages are placed in this window's.
        // With the tabs at (10, 20), a corner at (0, 25) becomes (10, 45).
        m_tabs.MapWindowPoints(this, &display);
        // The pages lie over the tabs as children of this window, which so gets their keys.
        for (int i = 0; i < kPageCount; ++i)
        {
            m_pages[i].CreateAsChild(display, this);
            m_tabs.AddItem(&m_pages[i], kTitles[i]);
        }
        // The pages are siblings of the label, so it goes to the bottom of the order to keep them
        // in front. The flags make the empty rectangle count for nothing.
        holder->SetWindowPos(HWND_BOTTOM, CRect(), SWP_NOMOVE | SWP_NOSIZE);
        m_tabs.SelectTab(0);

        m_pages[0].SetDlgItemText(IDC_PROPERTIES_FIRST, L"Lighthouse");
        m_pages[1].CheckDlgButton(IDC_PROPERTIES_FIRST, BST_CHECKED);
        m_pages[2].SetDlgItemText(IDC_PROPERTIES_SECOND, L"12");
        return CGalleryPage::OnInitDialog();
    }

    afx_msg LRESULT OnPageKey(WPARAM key, LPARAM modifiers)
    {
        // Page Up and Shift+Tab go back; any other key that is reported goes forward.
        const bool back = key == VK_PRIOR || (key == VK_TAB && (modifiers & MK_SHIFT));
        // Going back adds kPageCount - 1, since subtracting 1 from tab 0 would leave a negative
        // remainder. From 0 back is (0 + 2) % 3 = 2, and from 2 forward is (2 + 1) % 3 = 0.
        const int next = (m_tabs.GetCurrTabIdx() + (back ? kPageCount - 1 : 1)) % kPageCount;
        // The tab is changed before the focus moves, so that the first control of the new page is
        // ready to take it.
        m_tabs.SelectTab(next);
        ::SetFocus(::GetNextDlgTabItem(m_pages[next], nullptr, /*previous=*/FALSE));
        Log(CString(L"WM_PROPERTYPAGE_CTRLKEY: on to ") + kTitles[next]);
        return TRUE;
    }

    CString Describe(const SNotification& heard) const override
    {
        return heard.message == WM_COMMAND && heard.wParam == IDCANCEL ? L"IDCANCEL" : L"";
    }

    CFont m_tabFont;
    CTeskSmallTabCtrl m_tabs;
    // Page i is added under kTitles[i], so these dialogs must stay in the order of the titles.
    CTeskPropertyPage m_pages[kPageCount] = {CTeskPropertyPage(IDD_PROPERTIES_GENERAL),
                                             CTeskPropertyPage(IDD_PROPERTIES_BLENDING),
                                             CTeskPropertyPage(IDD_PROPERTIES_SHADOW)};

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPropertyPagesPage, CGalleryPage)
    ON_MESSAGE(WM_PROPERTYPAGE_CTRLKEY, &CPropertyPagesPage::OnPageKey)
END_MESSAGE_MAP()

const TPageEntry<CPropertyPagesPage> kEntry({EPageGroup::Bars, L"property-pages", L"Property pages",
                                             L"Three CTeskPropertyPage dialogs on a CTeskSmallTabCtrl. They leave the "
                                             L"turning of pages to their parent."});
} // namespace
