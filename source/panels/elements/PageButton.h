#pragma once

#include "framework/ComBSTR.h"
#include "panels/elements/PageElement.h"

#include <memory>

class CWnd;
#include "xui/Pictures.h"
class VVelaBranding;

/// A command button of a page: a title between a picture on the left and one on the right. Pressing a command
/// button (type 0) loads the page that its command name names; such a button shows an arrow on its right. A disabled
/// button cannot be hit. It owns its pictures.
class VELA_CONTROLS_API CPageButton : public CPageElement
{
public:
    CPageButton();
    ~CPageButton() override;

    void Draw(CXCachedImage* image, bool measure) override;
    void Delete() override { delete this; }
    void Enable(bool enable) override { m_enabled = enable; }
    /// The button when it is enabled and the point lies within 2 pixels of it.
    CPageElement* HitTest(CPoint point) override;
    CPageElement* GetHighlighted() override { return m_highlighted ? this : nullptr; }
    void SetCommandName(CString name, int type) override;
    virtual bool IsEnabled() { return m_enabled; }

    void SetTitle(CComBSTR title) { m_title = std::move(title); }
    CComBSTR GetTitle() const { return m_title; }
    /// Kept for the host; not drawn.
    void SetDescription(CComBSTR description) { m_description = std::move(description); }
    CComBSTR GetDescription() const { return m_description; }

    /// Loads a PNG resource of the language library as the left or the right picture.
    void LoadIconW(UINT id, bool rightSide);
    /// A copy of the image becomes the picture; null removes it.
    void SetIcon(CXToolbarImage* image, bool rightSide);
    CXToolbarImage* GetIcon() const { return m_icon.get(); }
    CXToolbarImage* GetRightSideIcon() const { return m_rightIcon.get(); }
    CXToolbarImage* GetDotIcon(bool on) const { return on ? m_dotOn.get() : m_dotOff.get(); }
    /// Loads the two dots that the host shows beside new commands. The branding is not used.
    void LoadDotIcons(VVelaBranding* branding);
    /// Kept for the host; not drawn.
    void SetShowedNew(bool showed) { m_showedNew = showed; }
    bool GetShowedNew() const { return m_showedNew; }

protected:
    /// Whether the element lies wholly above the visible area, or below the image, where it is not drawn.
    bool IsOutOfView(const CXCachedImage* image);

    CComBSTR m_title;
    CComBSTR m_description;
    bool m_enabled = true;
    std::unique_ptr<CXToolbarImage> m_icon;
    std::unique_ptr<CXToolbarImage> m_rightIcon;
    std::unique_ptr<CXToolbarImage> m_dotOn;
    std::unique_ptr<CXToolbarImage> m_dotOff;
    bool m_showedNew = false;
};

/// The header of a section: pressing it opens or closes the elements after it, up to the next header. It starts
/// closed, unless its id holds "_Open". It never reports a highlight.
class VELA_CONTROLS_API CSeparator : public CPageButton
{
public:
    CSeparator();

    void Draw(CXCachedImage* image, bool measure) override;
    void Delete() override { delete this; }
    CPageElement* GetHighlighted() override { return nullptr; }
    virtual bool IsOpen() { return m_open; }
    virtual void SetOpen(bool open) { m_open = open; }

    void SetID(const CString& id);
    CString GetID() const { return m_id; }

private:
    bool m_open = false;
    CString m_id;
};

/// A window of the host that lives in a page: it follows the element's place, and the element takes the window's
/// height. It is shown while its section is open and its page is drawn. The element owns the window object and
/// deletes it with itself; the window takes its own mouse input.
class VELA_CONTROLS_API CEmbeddedUIWindow : public CPageButton
{
public:
    CEmbeddedUIWindow();
    ~CEmbeddedUIWindow() override;

    void Draw(CXCachedImage* image, bool measure) override;
    void SetLocation(CPoint location) override;
    void Delete() override { delete this; }
    CPageElement* HitTest(CPoint) override { return nullptr; }
    CPageElement* GetHighlighted() override { return nullptr; }

    /// Takes the window object, and its height.
    void SetWindow(CWnd* window);
    CWnd* GetWindow() const { return m_window; }
    /// A height other than -1 becomes the element's; the window is then put on the element's rectangle, and the
    /// element takes the window's height. Without a window only the height is kept.
    void AdjustSizeAndPosition(int height);
    void SetVisible(bool visible);

private:
    CWnd* m_window = nullptr;
};
