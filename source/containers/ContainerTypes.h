// What the scroll container, its hosted controls and the tree views share: control definitions, lines, the records
// of their notifications and the messages that they send their notify window.
#pragma once

#include "frame/Api.h"
#include "framework/Geometry.h"

#include <array>
#include <cstdint>

class CHostedControl;
class CLineTable;
class CScrollContainer;

/// The limits of the control sets that an owner defines.
constexpr int kControlSetCount = 10;
constexpr int kMaxControlsPerSet = 16;

/// The kind of a hosted control in a control definition. 3 has no class; 8 to 10 are made by the owner's factories.
enum EControlType : int
{
    kControlNone = 0,
    kControlStatic = 1,
    kControlSlider = 2,
    kControlUnused = 3,
    kControlOpacitySlider = 4,
    kControlDropList = 5,
    kControlBitmapButton = 6,
    kControlLayerGroupButton = 7,
    kControlCustom1 = 8,
    kControlCustom2 = 9,
    kControlCustom3 = 10,
};

/// How a line's own rectangle is drawn, and which background the window gets.
enum ELineStyle : int
{
    kLineFlat = 0,
    kLineRaised = 1,
    kLineShadowFrame = 2,
    kLineSideRules = 3,
};

enum EScrollBarOptions : int
{
    kScrollBarAutomatic = 0,
    kScrollBarAlways = 1,
    kScrollBarNever = 2,
};

/// A row of a control set: a control that every line of the set has.
struct SControlDef
{
    EControlType eType = kControlNone;
    int nID = -1;             ///< chosen by the owner; what notifications, look-ups and tips report
    int nTab = -1;            ///< 1 to the tab count
    CRect rcControl;          ///< in line coordinates: x from the content's left edge, y from the line's top
    bool bRightAlign = false; ///< for a static only
};

/// A line's memento: the owner's key, which it may also write into the line directly. The container that holds the
/// line hears of each write, so that it finds the line by its memento at once.
class VELA_CONTROLS_API CLineMemento
{
public:
    CLineMemento() = default;
    /// Copies the value only: a copy belongs to no container.
    CLineMemento(const CLineMemento& other) : m_value(other.m_value) {}
    CLineMemento& operator=(const CLineMemento& other) { return *this = other.m_value; }
    CLineMemento& operator=(std::uint64_t value);
    operator std::uint64_t() const { return m_value; }

private:
    friend class CLineTable;

    std::uint64_t m_value = 0;
    /// The table that holds the line; null while the line is in none.
    CLineTable* m_pTable = nullptr;
};

/// One line. The container allocates and frees it.
struct SLineInfo
{
    bool bShown = true; ///< the controls are drawn, hit and given tips; the height stays either way
    int nHeight = 0;    ///< 0 hides the line's space
    CLineMemento nMemento;
    int nControlSet = 0;
    bool bSelected = false;
    /// The control of definition i of the set at index i; null beyond the set's definitions.
    std::array<CHostedControl*, kMaxControlsPerSet> pControls{};
    /// The line's place in display order, kept by the line table.
    int nIndex = -1;
};

/// An entry of the line table: the line at an index, its top and height. The end entry has no line.
struct SCachedData
{
    SLineInfo* pLine = nullptr;
    int nTop = 0; ///< the heights of the lines before it added; in the end entry the total height
    int nHeight = 0;
};

/// The record whose address is wParam of the change, click and key notifications; valid during the call only.
struct SContainerNotify
{
    CScrollContainer* pContainer = nullptr;
    CHostedControl* pControl = nullptr; ///< null for a notification about a whole line
    int nLine = -1;
    int nID = -1;                               ///< -1 without a control
    EControlType eType = kControlNone;          ///< of the first definition with that id
    unsigned int nData = 0;                     ///< mouse flags, the virtual key or a control's value
    std::uint64_t nMemento = ~std::uint64_t{0}; ///< all bits set when the line does not exist
};

/// lParam of WM_CONTAINER_BLOCK_HEIGHT; valid during the call only.
struct SLineBlockNotify
{
    int nFirstLine = 0;
    int nCount = 0;
    int nHeight = 0;
};

/// The lParam of the messages that carry two numbers: the first in the low word, the second in the high word.
constexpr LPARAM MakeContainerParam(int low, int high)
{
    return static_cast<LPARAM>((static_cast<DWORD>(low) & 0xFFFF) | (static_cast<DWORD>(high) << 16));
}

// Messages to the notify window, always sent. wParam is the container unless said otherwise.

/// lParam: line & 0xFFFF, control id << 16. The answer is a CRowIterator* for the image tip, or null.
constexpr UINT WM_CONTAINER_IMAGE_QUERY = 0x9234;
/// wParam: SContainerNotify*; lParam: the control's value, or the line index for a line.
constexpr UINT WM_CONTAINER_CHANGE = 0x9235;
/// wParam: SContainerNotify*; lParam: a ContainerClick code.
constexpr UINT WM_CONTAINER_CLICK = 0x9236;
/// lParam: line & 0xFFFF, height << 16.
constexpr UINT WM_CONTAINER_LINE_HEIGHT = 0x9237;
/// lParam: old position & 0xFFFF, new position << 16, in scroll-bar units.
constexpr UINT WM_CONTAINER_VSCROLL = 0x9238;
constexpr UINT WM_CONTAINER_HSCROLL = 0x9239;
/// lParam: 1 for the vertical bar or 0 for the horizontal one, | 1 << 16 when it is now shown.
constexpr UINT WM_CONTAINER_SCROLLBARS = 0x9240;
/// lParam: SLineBlockNotify*.
constexpr UINT WM_CONTAINER_BLOCK_HEIGHT = 0x9242;
/// wParam: SContainerNotify* with a ContainerKey code in lParam; or the container with lParam 0, when the parent
/// handles the scroll bars and should update them now.
constexpr UINT WM_CONTAINER_KEY = 0x9243;

// The tree view's messages to its notify window (their records and meanings are the tree view's).
constexpr UINT WM_TREE_UPDATING = 0x9241;
constexpr UINT WM_TREE_REORDER = 0x9250;
constexpr UINT WM_TREE_DROP_QUERY = 0x9251;
constexpr UINT WM_TREE_DROP_TARGET_QUERY = 0x9252;
constexpr UINT WM_TREE_SELECT_QUERY = 0x9253;
constexpr UINT WM_TREE_DROP_ON_TARGET = 0x9254;
/// From a tree view with file drop; a history container sends the same value as WM_HISTORY_PAINT_LINE.
constexpr UINT WM_TREE_FILES_DROPPED = 0x9255;
constexpr UINT WM_HISTORY_PAINT_LINE = 0x9255;
constexpr UINT WM_TREE_DROP_OTHER = 0x9256;

/// The notify window's answers to WM_TREE_DROP_QUERY: the low word allows the drop, and the high word has the tree
/// move the lines itself before WM_TREE_REORDER. 0 refuses the drop.
namespace TreeDropAnswer
{
constexpr LRESULT kRefused = 0;
constexpr LRESULT kAllowedAndMoved = MAKELONG(1, 1);
} // namespace TreeDropAnswer

/// lParam of WM_CONTAINER_CLICK.
namespace ContainerClick
{
constexpr int kRightDown = 1;
constexpr int kRightUp = 2;
constexpr int kLeftDown = 4;
constexpr int kLeftDoubleClick = 5;
constexpr int kLeftUp = 6;
constexpr int kFocusLost = 7;
constexpr int kFocusGained = 8;
} // namespace ContainerClick

/// lParam of WM_CONTAINER_KEY with a record.
namespace ContainerKey
{
constexpr int kDown = 1;
constexpr int kUp = 2;
} // namespace ContainerKey

/// The menu commands that a hosted drop list numbers its items with; the container routes them to the control that
/// registered for them. The registered control hears kCommandReleased when another one takes its place.
namespace ContainerCommand
{
constexpr UINT kFirst = 31000;
constexpr UINT kLast = 31032;
constexpr UINT kReleased = 30999;
} // namespace ContainerCommand
