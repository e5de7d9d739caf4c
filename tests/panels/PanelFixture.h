#pragma once

#include "panels/elements/Page.h"
#include "panels/elements/PageButton.h"
#include "panels/panel/CommandPanel.h"
#include "tests/support/ControlTest.h"
#include "xui/CachedImage.h"
#include "xui/PanelSkin.h"

#include <string>

/// A look of fixed heights that writes down what it was asked to draw. A tab's picture is clear in its top 18 rows,
/// where it reaches over the tab before it, and opaque below.
class CRecordingPanelSkin : public VCommandPanelSkin
{
public:
    static constexpr int kTabHeight = 50;
    static constexpr int kButtonHeight = 20;
    static constexpr int kSeparatorHeight = 16;
    static constexpr int kIconHeight = 14;
    static constexpr int kMsgCenterTabHeight = 40;
    static constexpr int kOverlap = 18;

    int GetCommandPanelWidth() override { return 200; }
    void DrawCommandPanelBackground(CPoint, CXCachedImage*, CRect, CRect, bool) override {}
    void DrawMessageCenterFrame(CXCachedImage*, CRect window, CRect, bool) override;
    CRect DrawMessageCenterTab(CXCachedImage*, CRect rect, const wchar_t*, bool, bool) override;
    CRect DrawOutlookTab(CXCachedImage* image, CXToolbarImage*, CXToolbarImage*, CRect rect, const wchar_t* title,
                         const wchar_t*, bool hot, bool measure, bool withHelpButton) override;
    CRect DrawPageButton(CXCachedImage*, CRect rect, CXToolbarImage*, CXToolbarImage*, const wchar_t* title,
                         bool highlighted, bool, bool measure) override;
    CRect DrawIconButton(CXCachedImage*, CRect rect, CXToolbarImage*, bool, bool, bool measure) override;
    CRect DrawSeparator(CXCachedImage*, CRect rect, const wchar_t* title, bool, bool measure) override;

    /// What was drawn (not measured) since the last call, with spaces between: "button(Open) tab(Files,hot)".
    std::string Take();

    /// Measuring passes that were given no image to measure on.
    int measuredWithoutImage = 0;

private:
    void Note(const std::string& what);
    std::string m_drawn;
};

/// A command panel in the test's parent, with the recording look.
class CPanelTest : public CControlTest
{
protected:
    CPanelTest();
    ~CPanelTest() override;

    /// A tab whose own page has the id, and that page, with buttons of those titles loading the pages they name.
    COutlookTab& AddTab(const wchar_t* id);
    CPage& AddPage(const wchar_t* id, int tab);
    CPageButton& AddButton(CPage& page, const wchar_t* title, const wchar_t* loads = nullptr);

    CRecordingPanelSkin skin;
    CCommandPanel panel;

private:
    VCommandPanelSkin* m_previousSkin = nullptr;
};
