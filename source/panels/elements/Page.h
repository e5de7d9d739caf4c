#pragma once

#include "framework/ComBSTR.h"
#include "panels/elements/PageElement.h"

#include <vector>

class CPageButton;
class CSeparator;

/// A page of the command panel: a column of elements laid out from the top, one pixel apart, that the panel draws
/// into its client image, hit-tests and scrolls. A closed section header hides the elements after it, up to the next
/// header, and stands 7 pixels closer to what follows. The page owns its elements and ends each with Delete.
class VELA_CONTROLS_API CPage
{
public:
    explicit CPage(CComBSTR name);
    CPage(const CPage&) = delete;
    CPage& operator=(const CPage&) = delete;
    virtual ~CPage();

    /// A new element with that title, before the first one whose order position is greater.
    CPageButton* CreateNewPageButton(CComBSTR title, int order);
    CSeparator* CreateSeparator(CComBSTR title, int order);

    /// Lays the elements out at the scroll position and draws them, or with `measure` only measures them.
    void Draw(CXCachedImage* image, bool measure);
    /// The content's height after a measuring layout.
    int CalcHeight(CXCachedImage* image);
    CPageElement* HitTest(CPoint point);
    CPageElement* GetHighlighted();
    /// The sum of the heights of the shown elements before it (of all when it is not on the page), without gaps.
    int GetElemTop_Absolute(CPageElement* element);
    /// From the header's top to the bottom of its section's last element, as last laid out; -1 for no header.
    int GetSectionHeight(CSeparator* header);
    /// Moves the scroll position for a scroll bar's code, kept within the bar's range.
    void OnVScroll(UINT code, UINT position, SCROLLINFO* info);
    /// Opens the closed section that holds the element; false when there was none to open.
    bool OpenContainingSection(CPageElement* element);

    CPageButton* FindPageButton(CComBSTR title);
    CPageButton* FindPageButtonByCommand(CComBSTR command);
    /// The element at that place, null past the end or when it is not a button (a host's own element).
    CPageButton* GetPageButton(int index);
    int GetElementCount() const { return static_cast<int>(m_elements.size()); }
    void HideEmbeddedUIWindows();
    /// The replacement takes the old one's place. The old one is not deleted: it is the caller's again. A null
    /// replacement changes nothing.
    void ReplacePageElement(CPageElement* old, CPageElement* replacement);
    bool Contains(const CPageElement* element) const;
    void SetMaxWidth(int width);

    CString GetPageId() const { return m_pageId; }
    void SetPageId(CString id) { m_pageId = std::move(id); }
    CComBSTR GetPageName() const { return m_name; }
    int GetParentTab() const { return m_parentTab; }
    void SetParentTab(int tab) { m_parentTab = tab; }
    int GetVScrollPos() const { return m_scrollPosition; }
    void SetVScrollPos(int position) { m_scrollPosition = position; }

private:
    template <class Element>
    Element* Insert(CComBSTR title, int order);
    /// Calls `visit` with each element that is laid out, in order, while it returns true.
    template <class Visit>
    void ForEachShown(Visit visit);

    int m_parentTab = 0;
    CComBSTR m_name;
    std::vector<CPageElement*> m_elements;
    CString m_pageId;
    int m_height = 0;
    int m_scrollPosition = 0;
};
