#include "benchmarks/Benchmark.h"
#include "panels/elements/Page.h"
#include "panels/elements/PageButton.h"
#include "panels/panel/CommandPanel.h"

#include <stdexcept>

namespace
{
constexpr int kManyElements = 2000;
constexpr int kFewElements = 100;
constexpr CSize kWindow(240, 600);

void Require(bool condition, const char* complaint)
{
    if (!condition)
        throw std::runtime_error(complaint);
}

/// A panel whose host turns every command off or on, as a change of the document's state would.
class CHostPanel : public CCommandPanel
{
public:
    bool IsButtonEnabled(CPageElement*) override { return enabledNow; }
    bool enabledNow = true;
};

/// A visible panel with one tab and a page of that many command buttons.
class CStage
{
public:
    CStage(int place, int elements)
    {
        Require(m_frame.CreateEx(0, nullptr, L"", WS_POPUP | WS_VISIBLE, CRect(CPoint(place * kWindow.cx, 0), kWindow),
                                 nullptr, 0),
                "no frame");
        Require(panel.Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(CPoint(), kWindow), &m_frame, 1),
                "no panel");
        panel.Initialize();
        panel.CreateNewTab(CComBSTR(L"Tab"))->SetCommandName(L"page", kPanelTab);
        page = panel.CreateNewPage(CComBSTR(L"page"));
        page->SetPageId(L"page");
        for (int i = 0; i < elements; ++i)
            page->CreateNewPageButton(CComBSTR(CString::Formatted(L"Command %d", i)), i);
        panel.SetWindowPos(nullptr, 0, 0, kWindow.cx, kWindow.cy - 1, SWP_NOMOVE | SWP_NOZORDER);
        panel.SetActiveTab(0);
        PumpMessages();
    }
    ~CStage() { m_frame.DestroyWindow(); }

    /// The host's idle update, once with every button turned off and once on again.
    void IdleUpdate()
    {
        for (const bool enabled : {false, true})
        {
            panel.enabledNow = enabled;
            panel.OnUpdateCmdUI(nullptr, TRUE);
        }
        Require(page->GetPageButton(0)->IsEnabled(), "not enabled again");
    }

    /// Moves the mouse from one button in view to the next, painted.
    void HoverStep()
    {
        m_hovered = 1 - m_hovered;
        const CRect target = page->GetPageButton(m_hovered)->GetRect();
        panel.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(target.CenterPoint().x, target.CenterPoint().y));
        panel.UpdateWindow();
        Require(page->GetHighlighted() == page->GetPageButton(m_hovered), "no highlight");
    }

    CHostPanel panel;
    CPage* page = nullptr;

private:
    CWnd m_frame;
    int m_hovered = 0;
};

SComparison IdleUpdateManyAgainstFew()
{
    CStage many(0, kManyElements), few(1, kFewElements);
    return Compare([&] { many.IdleUpdate(); }, [&] { few.IdleUpdate(); });
}

SComparison HoverManyAgainstFew()
{
    CStage many(0, kManyElements), few(1, kFewElements);
    return Compare([&] { many.HoverStep(); }, [&] { few.HoverStep(); });
}

const SBenchmark kIdle("panels/idle-update-of-2000-elements", 25, IdleUpdateManyAgainstFew);
const SBenchmark kHover("panels/hover-on-a-page-of-2000-elements", 1.5, HoverManyAgainstFew);
} // namespace
