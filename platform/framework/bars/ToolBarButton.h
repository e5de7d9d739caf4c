#pragma once

#include "framework/Archive.h"
#include "framework/Geometry.h"

class CDC;
class CMFCToolBarImages;
class CWnd;

/// A tool-bar button: a picture that sends a command, with its text as the tool tip. A subclass can hold a control
/// instead; the tool bar then tells it when to create, move and show that control's window.
class VELA_PLATFORM_API CMFCToolBarButton : public CObject
{
    DECLARE_SERIAL(CMFCToolBarButton)

public:
    CMFCToolBarButton() = default;
    CMFCToolBarButton(UINT id, int image, const wchar_t* text = nullptr) : m_nID(id), m_strText(text), m_image(image) {}

    /// The id, the image and the text.
    void Serialize(CArchive& archive) override;
    virtual void CopyFrom(const CMFCToolBarButton& source);
    virtual void OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages* images, BOOL horizontal = TRUE,
                        BOOL customiseMode = FALSE, BOOL highlight = FALSE, BOOL drawBorder = TRUE,
                        BOOL greyDisabled = TRUE);
    /// An empty size takes the button out of the layout.
    virtual SIZE OnCalculateSize(CDC* dc, const CSize& defaultSize, BOOL horizontal);
    virtual void OnChangeParentWnd(CWnd* /*parent*/) {}
    /// The button has a new rectangle.
    virtual void OnMove() {}
    /// The button is stretched to a width.
    virtual void OnSize(int /*size*/) {}
    /// The window of the button's control, if it has one.
    virtual HWND GetHwnd() { return nullptr; }
    virtual BOOL CanBeStretched() const { return FALSE; }
    /// Whether the tool bar highlights the button under the mouse.
    virtual BOOL HaveHotBorder() const { return TRUE; }
    virtual void OnShow(BOOL /*show*/) {}

    /// In the tool bar's client coordinates.
    const CRect& Rect() const { return m_rect; }
    void SetRect(const CRect& rect);
    /// An invisible button takes no room. Follow a change with the tool bar's AdjustLayout.
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    /// A hidden button is one that the tool bar has no room for.
    bool IsHidden() const { return m_hidden; }
    void Show(bool show);

    UINT m_nID = 0;
    CString m_strText;

protected:
    CRect m_rect;

private:
    int m_image = -1;
    bool m_visible = true;
    bool m_hidden = false;
};
