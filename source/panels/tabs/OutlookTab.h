#pragma once

#include "framework/ComBSTR.h"
#include "panels/elements/IconButton.h"
#include "xui/CachedImage.h"

/// The kinds of tab; the values are the host's.
enum TABENUM : int
{
};

/// A tab of the command panel's tab stack: a title, a subtitle, an icon and, while the page has a help text, a help
/// button whose tool tip shows it. The skin renders the tab once into one of two cached pictures, hot (highlighted or
/// current) or normal, that are copied from then on; a measuring pass and a change of the texts empty them. A point
/// hits the tab only where its picture is opaque. Its command name is the id of the tab's own page.
///
/// The current tab of the panel is shared in m_pCurrentTab; a tab that ends while current clears it. The tab remembers
/// the command button pressed last while it was active, which it does not own.
class VELA_CONTROLS_API COutlookTab : public CPageElement
{
public:
    COutlookTab();
    explicit COutlookTab(TABENUM kind);
    ~COutlookTab() override;

    void Draw(CXCachedImage* image, bool measure) override;
    void Delete() override { delete this; }
    void Enable(bool enable) override { m_enabled = enable; }
    CPageElement* HitTest(CPoint point) override;
    CPageElement* GetHighlighted() override;

    void SetTitle(CComBSTR title) { m_title = std::move(title); }
    CComBSTR GetTitle() const { return m_title; }
    void SetSubTitle(CComBSTR subtitle);
    CComBSTR GetSubTitle() const { return m_subtitle; }
    /// Wraps the text at its first blank from every 41st character of a line on, and shows it in the help button's
    /// tool tip. An empty text hides the button.
    void SetPageHelpText(CString text);
    /// Loads a PNG resource as the icon. Only the hot picture is rendered again; the normal one keeps its look until
    /// it is emptied.
    void LoadIconW(HINSTANCE module, UINT id);
    /// A copy of the image becomes the icon, null removes it. The cached pictures keep their look.
    void SetIcon(CXToolbarImage* image);
    bool HasIcon() const { return m_icon != nullptr; }
    TABENUM GetTabEnum() const { return m_kind; }
    void SetLastCommand(CPageElement* command) { m_lastCommand = command; }
    CPageElement* GetLastCommand() const { return m_lastCommand; }
    void SetCurrentTab() { m_pCurrentTab = this; }
    bool IsCurrentTab() const { return m_pCurrentTab == this; }

    CIconButton& GetHelpButton() { return m_helpButton; }

    static COutlookTab* m_pCurrentTab;

protected:
    /// The picture that the tab's state shows: hot when highlighted or current.
    CXCachedImage& ImageInUse() { return m_highlighted || IsCurrentTab() ? m_hotImage : m_normalImage; }
    /// Renders the picture in use at the tab's size on a screen-compatible context, for hit testing before a paint.
    void RenderForHitTest();

    TABENUM m_kind{};
    CComBSTR m_title;
    CComBSTR m_subtitle;
    bool m_enabled = true;
    std::unique_ptr<CXToolbarImage> m_icon;
    CXCachedImage m_normalImage;
    CXCachedImage m_hotImage;
    CXToolbarImage m_background;
    CPageElement* m_lastCommand = nullptr;
    CIconButton m_helpButton;
};

/// The head of the tab stack. It draws nothing and has no height, so the first tab stands 18 pixels above the
/// window's top, where its clear top lies.
class VELA_CONTROLS_API CNavigationBar : public CPageElement
{
public:
    void Draw(CXCachedImage*, bool) override {}
    void Delete() override { delete this; }
    CPageElement* HitTest(CPoint) override { return nullptr; }
    CPageElement* GetHighlighted() override { return m_highlighted ? this : nullptr; }
    void SetTitle(CComBSTR title) { m_title = std::move(title); }

private:
    CXCachedImage m_image;
    CComBSTR m_title;
};

/// Wraps a help text as a tab shows it: no line is broken before 40 characters, and each longer line at its first
/// blank from its 41st character on.
CString WrapPageHelpText(CString text);
