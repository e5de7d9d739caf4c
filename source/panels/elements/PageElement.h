#pragma once

#include "frame/Api.h"
#include "framework/Geometry.h"
#include "framework/String.h"

class CXCachedImage;

/// What pressing an element of the command panel does: the value of CPageElement::GetCommandType.
enum EPanelCommandType : int
{
    kPanelNoCommand = -1,
    kPanelCommandButton = 0,
    kPanelTab = 1,
    kPanelMsgCenterToggle = 2,
    kPanelMsgCenterTab = 3,
    kPanelArchiveButton = 4,
    kPanelSectionHeader = 5,
    kPanelEmbeddedWindow = 6,
};

/// The base of everything that the command panel lays out, draws and hit-tests without a window of its own: the
/// buttons, section headers and embedded windows of its pages, and the tabs of its tab stack. An element has a
/// command (a name and a type), a rectangle in the coordinates of the image it is drawn into, a highlight, a sort key
/// within its page and the number of the tab it belongs to.
///
/// Elements belong to their page or to the panel's tab list, which end them with Delete. They cannot be copied.
/// The virtual operations keep this order; hosts derive their own elements from it.
class VELA_CONTROLS_API CPageElement
{
public:
    CPageElement() = default;
    CPageElement(const CPageElement&) = delete;
    CPageElement& operator=(const CPageElement&) = delete;

    virtual ~CPageElement() = default;
    /// Renders into the image, or with `measure` only takes the element's height.
    virtual void Draw(CXCachedImage* /*image*/, bool /*measure*/) {}
    virtual void SetMaxWidth(int width) { m_width = width; }
    virtual int GetHeight() { return m_height; }
    virtual void SetLocation(CPoint location) { m_location = location; }
    /// Deletes the element.
    virtual void Delete() = 0;
    virtual void Enable(bool /*enable*/) {}
    /// The element, or one of its parts, under the point; null when none.
    virtual CPageElement* HitTest(CPoint point) = 0;
    virtual void SetHighlighted(bool highlighted) { m_highlighted = highlighted; }
    /// The element, or one of its parts, that is highlighted; null when none.
    virtual CPageElement* GetHighlighted() = 0;
    virtual CRect GetRect() { return {m_location, CSize(m_width, m_height)}; }
    virtual void SetCommandName(CString name, int type);
    virtual CString GetCommandName() { return m_commandName; }
    virtual int GetCommandType() { return m_commandType; }
    virtual void SetPosition(int position) { m_orderPosition = position; }
    virtual int GetOrderPosition() { return m_orderPosition; }
    virtual int GetParentTab() { return m_parentTab; }
    virtual void SetParentTab(int tab) { m_parentTab = tab; }

protected:
    int m_commandType = kPanelNoCommand;
    int m_width = 0;
    int m_height = 0;
    CPoint m_location;
    bool m_highlighted = false;
    CString m_commandName;
    int m_orderPosition = -1;
    int m_parentTab = -1;
};

/// Names of pages, buttons and tabs are equal when the first is not empty and both hold the same characters.
bool PanelNamesEqual(const wchar_t* name, const wchar_t* other);
