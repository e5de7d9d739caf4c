/*
 * Gives the panel tests a look with fixed heights and a record of what was drawn. Measuring and
 * drawing return the same heights, while drawing also adds to the record, which Take hands over
 * and empties. The skin is in place from before the panel's creation until after its window is
 * gone.
 */
#include "tests/panels/PanelFixture.h"

#include "framework/DeviceContext.h"
#include "framework/Gdi.h"
#include "xui/VisualManager.h"

namespace
{
std::string Narrow(const wchar_t* text)
{
    return CString(text ? text : L"").ToUtf8();
}

CRect WithHeight(CRect rect, int height)
{
    rect.bottom = rect.top + height;
    return rect;
}
} // namespace

void CRecordingPanelSkin::Note(const std::string& what)
{
    m_drawn += (m_drawn.empty() ? "" : " ") + what;
}

std::string CRecordingPanelSkin::Take()
{
    return std::exchange(m_drawn, {});
}

void CRecordingPanelSkin::DrawMessageCenterFrame(CXCachedImage*, CRect window, CRect, bool)
{
    Note("frame(" + std::to_string(window.Width()) + "x" + std::to_string(window.Height()) + ")");
}

CRect CRecordingPanelSkin::DrawMessageCenterTab(CXCachedImage*, CRect rect, const wchar_t*, bool open, bool measure)
{
    if (!measure)
        Note(open ? "centre(open)" : "centre(closed)");
    return WithHeight(rect, kMsgCenterTabHeight);
}

CRect CRecordingPanelSkin::DrawOutlookTab(CXCachedImage* image, CXToolbarImage*, CXToolbarImage*, CRect rect,
                                          const wchar_t* title, const wchar_t*, bool hot, bool measure,
                                          bool withHelpButton)
{
    const CRect taken = WithHeight(rect, kTabHeight);
    // An empty picture has no bitmap to paint on, so such a call leaves no note, though the height
    // is still returned.
    if (measure || !image || image->IsEmpty())
        return taken;
    Note("tab(" + Narrow(title) + (hot ? ",hot" : "") + (withHelpButton ? ",help" : "") + ")");
    CBitmapDC dc(image->GetBitmap());
    // The body starts at row 18, so a picture 50 high keeps rows 18 to 49 and is clear above them.
    const CRect body(0, kOverlap, image->GetSize().cx, image->GetSize().cy);
    dc.FillSolidRect(body, RGB(200, 210, 230));
    CRgn shape;
    shape.Attach(::CreateRectRgnIndirect(&body));
    image->KeepOnly(shape);
    return taken;
}

CRect CRecordingPanelSkin::DrawPageButton(CXCachedImage* image, CRect rect, CXToolbarImage*, CXToolbarImage*,
                                          const wchar_t* title, bool highlighted, bool, bool measure)
{
    // Drawing leaves a note; a measuring pass is counted only when it comes without an image.
    if (!measure)
        Note("button(" + Narrow(title) + (highlighted ? ",hot" : "") + ")");
    else if (!image)
        ++measuredWithoutImage;
    return WithHeight(rect, kButtonHeight);
}

CRect CRecordingPanelSkin::DrawIconButton(CXCachedImage*, CRect rect, CXToolbarImage*, bool, bool, bool measure)
{
    if (!measure)
        Note("icon");
    return WithHeight(rect, kIconHeight);
}

CRect CRecordingPanelSkin::DrawSeparator(CXCachedImage* image, CRect rect, const wchar_t* title, bool, bool measure)
{
    if (!measure)
        Note("section(" + Narrow(title) + ")");
    else if (!image)
        ++measuredWithoutImage;
    return WithHeight(rect, kSeparatorHeight);
}

CPanelTest::CPanelTest()
{
    m_previousSkin = CXUIVisualManager::GetInstance()->SetCommandPanelSkin(&skin);
    panel.Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(10, 10, 230, 400), &parent, 0x500);
    panel.Initialize();
}

CPanelTest::~CPanelTest()
{
    // The window goes while the recording skin is still in place. The members follow after this
    // body, panel before skin, because skin is declared first.
    panel.DestroyWindow();
    CXUIVisualManager::GetInstance()->SetCommandPanelSkin(m_previousSkin);
}

COutlookTab& CPanelTest::AddTab(const wchar_t* id)
{
    COutlookTab* tab = panel.CreateNewTab(CComBSTR(id));
    tab->SetCommandName(id, kPanelTab);
    return *tab;
}

// The tab number counts the added tabs from 0, one less than their index in GetTabList.
CPage& CPanelTest::AddPage(const wchar_t* id, int tab)
{
    CPage* page = panel.CreateNewPage(CComBSTR(id));
    page->SetPageId(id);
    page->SetParentTab(tab);
    return *page;
}

CPageButton& CPanelTest::AddButton(CPage& page, const wchar_t* title, const wchar_t* loads)
{
    // Equal positions keep the order of creation, so buttons appear as added. One that loads
    // nothing gets no command, and the panel's update disables it.
    CPageButton* button = page.CreateNewPageButton(CComBSTR(title), 0);
    if (loads)
        button->SetCommandName(loads, kPanelCommandButton);
    return *button;
}
