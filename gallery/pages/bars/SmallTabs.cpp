/*
 * Puts a small tab control into each of four template labels, one for each edge, with a line of
 * text as the page of each tab. OnInitDialog makes the small font before the first call of
 * AddTabs, which sets it on the label ahead of creating the control there. The tabs on the right
 * show pictures, and a tool tip control is attached to them and fed from PreTranslateMessage.
 */
#include "controls/tabs/TeskSmallTabCtrl.h"
#include "framework/CommonControls.h"
#include "gallery/Page.h"
#include "gallery/pages/bars/SmallTabFont.h"
#include "gallery/pages/bars/SmallTabsIds.h"
#include "gallery/pictures/tools/ToolPictureIds.h"

#include <deque>

namespace
{
struct STab
{
    const wchar_t* name;
    const wchar_t* content;
    // Zero stands for a tab without a picture, which AddTabs adds by its name alone.
    UINT picture = 0;
};

class CSmallTabsPage : public CGalleryPage
{
public:
    CSmallTabsPage() : CGalleryPage(L"PAGE_SMALL_TABS") {}

private:
    BOOL OnInitDialog() override
    {
        m_tabFont = MakeSmallTabFont(*this);

        using enum ETeskSmallTabEdge;
        using enum ETeskSmallTabShape;
        AddTabs(IDC_SMALL_TABS_TOP, Top, Straight,
                {{L"Layers", L"Sky, Harbour and Background"},
                 {L"Channels", L"Red, green, blue and alpha"},
                 {L"Paths", L"The outline of the lighthouse"}});
        AddTabs(IDC_SMALL_TABS_BOTTOM, Bottom, Slanted,
                {{L"Image", L"6000 by 4000 pixels, 16 bits a channel"},
                 {L"Camera", L"1/250 s at f/8, ISO 200"},
                 {L"Keywords", L"harbour, dusk, boats"}});
        AddTabs(IDC_SMALL_TABS_LEFT, Left, Slanted,
                {{L"Tip", L"Round, 40 pixels, soft"},
                 {L"Flow", L"80 %, following the pen's pressure"},
                 {L"Grain", L"Cold-pressed paper"}});
        CTeskSmallTabCtrl& pictures = AddTabs(IDC_SMALL_TABS_RIGHT, Right, Straight,
                                              {{L"Colours", L"Red 47, green 111, blue 208", IDB_TOOL_TAB_COLOURS},
                                               {L"Swatches", L"24 swatches of the evening sky", IDB_TOOL_TAB_SWATCHES},
                                               {L"Histogram", L"Mean 112, median 104", IDB_TOOL_TAB_HISTOGRAM}});
        // Must be created before the tabs can be attached to it. TTS_ALWAYSTIP shows tips even
        // while the window is inactive.
        m_tips.Create(this, TTS_ALWAYSTIP);
        pictures.AddToolTips(m_tips);
        return CGalleryPage::OnInitDialog();
    }

    /// Fills one of the template's empty labels with a tab control, which takes its font from there.
    CTeskSmallTabCtrl& AddTabs(int id, ETeskSmallTabEdge edge, ETeskSmallTabShape shape,
                               std::initializer_list<STab> tabs)
    {
        CWnd* holder = GetDlgItem(id);
        holder->SetFont(&m_tabFont);
        CTeskSmallTabCtrl& control = m_controls.emplace_back();
        control.Create(holder, holder->GetClientRect(), id, edge, shape);
        CRect display;
        // Asked once for all tabs, since the pages of a control lie in the same place and take
        // turns.
        control.GetDisplayRect(&display);
        for (const STab& tab : tabs)
        {
            CStatic& page = m_pages.emplace_back();
            // SS_CENTERIMAGE centres the text vertically but also keeps it to a single line, so a
            // long text does not wrap.
            page.Create(tab.content, SS_CENTER | SS_CENTERIMAGE, display, &control);
            // The pages use the dialog's normal font; the small one is for the tabs.
            page.SetFont(GetFont());
            if (tab.picture)
                control.AddItem(&page, tab.picture, tab.name);
            else
                control.AddItem(&page, tab.name);
        }
        control.SelectTab(0);
        return control;
    }

    BOOL PreTranslateMessage(MSG* message) override
    {
        // Mouse messages go to the tab control's window, so the tip control sees them only through
        // this relay. It comes first because the base class may use up the message.
        m_tips.RelayEvent(message);
        return CGalleryPage::PreTranslateMessage(message);
    }

    CFont m_tabFont;
    // A deque leaves its elements in place as it grows, so the reference that AddTabs returns, and
    // the window objects themselves, stay valid after later additions.
    std::deque<CTeskSmallTabCtrl> m_controls;
    std::deque<CStatic> m_pages;
    CToolTipCtrl m_tips;
};

const TPageEntry<CSmallTabsPage> kEntry({EPageGroup::Bars, L"small-tabs", L"Small tabs",
                                         L"CTeskSmallTabCtrl on each of the four edges. It shows and hides its pages "
                                         L"itself, and tells its parent nothing."});
} // namespace
