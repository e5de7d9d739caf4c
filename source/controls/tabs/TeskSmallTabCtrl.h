#pragma once

#include "controls/tabs/SmallTabGeometry.h"
#include "frame/Api.h"
#include "framework/Wnd.h"

#include <vector>

struct SmallTabItem
{
    UINT bitmapId = 0; ///< 0 for a tab with a caption
    CBitmap bitmap;
    CRect rect;
    CString text; ///< the caption, and for both kinds the tool tip
    CWnd* page = nullptr;
};

/// A strip of tabs, 16 pixels thick, along one edge of a frame. Choosing a tab shows its page and hides the last one.
/// The parent is told nothing.
///
/// The pages are borrowed. Make them hidden and put them on GetDisplayRect; the control never moves them.
class VELA_CONTROLS_API CTeskSmallTabCtrl : public CWnd
{
public:
    /// The captions are in the parent's font.
    BOOL Create(CWnd* parent, const RECT& rect, UINT id, ETeskSmallTabEdge edge, ETeskSmallTabShape shape);

    /// Both enable the page, and refuse a null one. The bitmap is a resource of at most 256 colours.
    BOOL AddItem(CWnd* page, UINT bitmapId, CString toolTip);
    BOOL AddItem(CWnd* page, CString caption);
    /// Makes each tab a tool, with its index plus 1 as id. Call it after the last AddItem.
    void AddToolTips(CToolTipCtrl& tips);

    /// FALSE for a bad index.
    BOOL SelectTab(int index);
    /// -1 until a tab is selected.
    int GetCurrTabIdx() const { return m_selected; }
    /// The room for the pages, in client coordinates.
    void GetDisplayRect(RECT* rect) const { *rect = m_displayRect; }

protected:
    void CalcTabRects();

    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnPaint();
    afx_msg void OnSysColorChange();
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnEnable(BOOL enabled);

    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kNoTab = -1;

    int TabCount() const { return static_cast<int>(m_tabs.size()); }
    SmallTabOutline OutlineOf(int index) const { return m_geometry.Outline(m_tabs[index].rect, index == m_selected); }
    int TabAt(CPoint point) const;
    void HidePage(CWnd& page);
    void CreateTabFont(const CWnd& parent);
    void DrawTab(CDC& dc, int index) const;
    void DrawPageFrame(CDC& dc) const;

    std::vector<SmallTabItem> m_tabs;
    int m_selected = kNoTab;
    SSmallTabGeometry m_geometry;
    CRect m_displayRect;
    CFont m_font;
};
