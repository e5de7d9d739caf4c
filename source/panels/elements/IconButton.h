#pragma once

#include "controls/tips/FlexibleToolTipContainer.h"
#include "panels/elements/PageElement.h"

#include <memory>

#include "xui/Pictures.h"

/// A small picture button inside a tab: the toggle and archive buttons of the message centre and the help button of
/// a tab. While highlighted it shows its tool-tip text, or its command name when it has none, at the mouse. It owns
/// its picture. It is hit while disabled too.
class CIconButton : public CPageElement
{
public:
    CIconButton();
    ~CIconButton() override;

    void Draw(CXCachedImage* image, bool measure) override;
    void Delete() override { delete this; }
    void Enable(bool enable) override { m_enabled = enable; }
    CPageElement* HitTest(CPoint point) override;
    void SetHighlighted(bool highlighted) override;
    CPageElement* GetHighlighted() override { return m_highlighted ? this : nullptr; }

    /// Loads a PNG resource of the language library as the picture.
    void LoadIcon(UINT id);
    /// The picture; null before one is loaded.
    const CXToolbarImage* GetIcon() const { return m_icon.get(); }
    /// False draws the button the same whether highlighted or not.
    void SetHighlightable(bool highlightable) { m_highlightable = highlightable; }
    void SetToolTipText(CString text) { m_toolTipText = std::move(text); }
    bool HasToolTipText() const { return !m_toolTipText.IsEmpty(); }
    const CString& GetToolTipText() const { return m_toolTipText; }

private:
    std::unique_ptr<CXToolbarImage> m_icon;
    bool m_enabled = true;
    CString m_toolTipText;
    bool m_highlightable = true;
    CFlexibleToolTipContainer m_toolTip;
};
