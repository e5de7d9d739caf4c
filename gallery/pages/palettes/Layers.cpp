/*
 * Builds a layers palette from a tree whose lines carry hosted controls, with a bin and a list of
 * files to drag from. OnInitDialog sets up bitmaps and control sets first, then Fill inserts the
 * sample layers through AddLayer, which also serves dropped files. The tree asks its questions and
 * reports its events by message, and WindowProc answers through return values or passes the work
 * to the page's methods. Lines are numbered by position and shift when layers move, while a
 * memento stays with its layer, so whatever must outlast a move is kept as a memento.
 */
#include "containers/hosted/HostedButton.h"
#include "containers/hosted/HostedDropList.h"
#include "containers/hosted/HostedLayerGroupButton.h"
#include "containers/hosted/HostedSlider.h"
#include "containers/tree/TreeViewContainerEx.h"
#include "framework/Controls.h"
#include "framework/Menu.h"
#include "framework/MessageMap.h"
#include "framework/StringArray.h"
#include "gallery/Page.h"
#include "gallery/host/SampleDataObject.h"
#include "gallery/host/SamplePicture.h"
#include "gallery/pages/palettes/LayersIds.h"
#include "gallery/pictures/hosted/HostedPictures.h"
#include "gallery/pictures/tree/TreePictureIds.h"
#include "host/LayerToolBar.h"
#include "xui/Metrics.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
// The set chosen at insertion decides which controls a line gets: eye, blend mode and opacity for
// a layer, eye and group button for a group.
constexpr int kLayerSet = 0;
constexpr int kGroupSet = 1;
constexpr int kLineHeight = 24;
constexpr int kTipThumbnail = 96;
/// The tree's update mask that sets a node's level.
constexpr unsigned short kUpdateLevel = 8;
/// The memento of the drop position below every line.
constexpr std::uint64_t kBelowEveryLine = ~std::uint64_t{0};

/// The controls of the lines, by id.
enum ELayerControl
{
    // The eye has the same id in both sets, so code that looks it up need not know whether the
    // line is a layer or a group.
    kEye = 1,
    kBlend = 2,
    kOpacity = 3,
    kGroup = 4,
};

/// The host's menu on a node.
enum ENodeCommand
{
    // The ids start at 1 because TrackPopupMenu returns 0 when the menu is closed without a
    // choice.
    kRename = 1,
    kDelete = 2,
};

/// The layers that show a disabled node and a node whose selection the host refuses.
const wchar_t* const kDisabledLayer = L"Mountains";
// Compared by name only while Fill runs; after that the page knows the layer by its memento, so
// renaming it does not lift the refusal.
const wchar_t* const kVetoedLayer = L"Sky";

/// Expansion states as the tree hands them over: the caller frees both parts.
struct SExpansionDeleter
{
    void operator()(SNodeExpansionState* states) const
    {
        // The array is reached through the structure, so it has to go first.
        delete[] states->pStates;
        delete states;
    }
};
using CSavedExpansion = std::unique_ptr<SNodeExpansionState, SExpansionDeleter>;

const wchar_t* const kBlendModes[] = {L"Normal", L"Multiply", L"Screen", L"Overlay", L"Darken", L"Lighten"};
const wchar_t* const kPictureFiles[] = {L"C:\\Pictures\\Harbour.png", L"C:\\Pictures\\Meadow.jpg",
                                        L"C:\\Pictures\\Glacier.jpg", L"C:\\Pictures\\Lighthouse.png",
                                        L"C:\\Pictures\\Orchard.jpg"};
/// The last line of the list is a caption, which drags as text rather than as a file.
const wchar_t* const kCaptionItem = L"Caption: Evening by the lake";

CRect Scaled(int left, int top, int width, int height)
{
    // The far edges are scaled as sums rather than adding a scaled width, so edges that meet
    // before scaling still meet after it. At a scale of 1, Scaled(170, 3, 76, 18) spans 170 to 246
    // across and 3 to 21 down.
    return {XUIScale(left), XUIScale(top), XUIScale(left + width), XUIScale(top + height)};
}

const wchar_t* ControlName(int id)
{
    switch (id)
    {
    case kEye:
        return L"eye";
    case kBlend:
        return L"blend mode";
    case kOpacity:
        return L"opacity";
    case kGroup:
        return L"group";
    }
    // Any other id is taken to mean the node itself and not one of its controls.
    return L"node";
}

/// A node's icon, in the size that suits the screen.
int NodeIcon(bool group)
{
    if (UseLargePictures())
        return group ? IDB_TREE_GROUP_144 : IDB_TREE_LAYER_144;
    return group ? IDB_TREE_GROUP : IDB_TREE_LAYER;
}

CString FileTitle(const CString& path)
{
    // Without a backslash ReverseFind gives -1, so Mid starts at 0 and keeps the whole string.
    const CString name = path.Mid(path.ReverseFind(L'\\') + 1);
    const int dot = name.ReverseFind(L'.');
    // Only the last extension is cut: "C:\Pictures\Harbour.png" gives "Harbour", and "a.b.png"
    // would give "a.b". A name that starts with its only dot is kept whole.
    return dot > 0 ? name.Left(dot) : name;
}

/// A list of picture files that the user drags out with OLE, as a file browser would.
class CFileList : public CListBox
{
protected:
    afx_msg void OnLButtonDown(UINT, CPoint point)
    {
        // The list box handles the press first, so that GetCurSel already reports the item under
        // the mouse.
        Default();
        m_pressedAt = point;
        m_pressedItem = GetCurSel();
    }

    afx_msg void OnMouseMove(UINT flags, CPoint point)
    {
        Default();
        // Movement on either axis is enough, but it must exceed the system's drag distance; a
        // smaller one still counts as a click.
        const bool beyond = std::abs(point.x - m_pressedAt.x) > ::GetSystemMetrics(SM_CXDRAG) ||
                            std::abs(point.y - m_pressedAt.y) > ::GetSystemMetrics(SM_CYDRAG);
        // The list box selects what the mouse passes over; the drag takes the item that was pressed.
        const int item = m_pressedItem;
        // A negative x means that no press is waiting to become a drag, and a negative item that
        // the press selected nothing.
        if (!(flags & MK_LBUTTON) || m_pressedAt.x < 0 || !beyond || item < 0)
            return;
        // Cleared before the drag begins, so that further moves of the same press cannot start a
        // second one.
        m_pressedAt = {-1, -1};
        if (IsCaption(item))
        {
            DragSampleData(MakeTextData(GetText(item)));
            return;
        }
        // The item and the next file are dragged together, to show a drop of several files.
        std::vector<CString> paths{GetText(item)};
        // Pressing Harbour.png drags Meadow.jpg along with it; Orchard.jpg goes alone, because the
        // caption follows it and is not a file.
        if (item + 1 < GetCount() && !IsCaption(item + 1))
            paths.push_back(GetText(item + 1));
        CComPtr<IDataObject> data = MakeFileDropData(paths);
        DragSampleData(data);
    }

    afx_msg void OnLButtonUp(UINT, CPoint)
    {
        // The press is over, so a later move cannot turn it into a drag.
        m_pressedAt = {-1, -1};
        Default();
    }

private:
    bool IsCaption(int item) const { return GetText(item) == kCaptionItem; }

    // Client coordinates of a press inside the list are not negative, which leaves -1 free to mean
    // "no press".
    CPoint m_pressedAt{-1, -1};
    int m_pressedItem = -1;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFileList, CListBox)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

class CLayersPage : public CGalleryPage
{
public:
    CLayersPage() : CGalleryPage(L"PAGE_LAYERS") {}
    ~CLayersPage() override
    {
        // These ids belong to the control classes and not to this page's controls, so they would
        // outlast the page if they were not reset to -1.
        CHostedSlider::SetThumbBmpIDs(-1, -1);
        CHostedDropList::SetDropListBmpID(-1);
    }

private:
    BOOL OnInitDialog() override
    {
        CGalleryPage::OnInitDialog();
        // The shared bitmap ids and the group limits are set before any line, and so any slider,
        // drop list or group button of this page, exists.
        CHostedSlider::SetThumbBmpIDs(HostedPictures().thumb, HostedPictures().thumbMask);
        CHostedDropList::SetDropListBmpID(HostedPictures().dropList);
        CHostedLayerGroupButton::DefineGroupLimits(IDS_LAYERS_NO_GROUP, 1, 9);

        m_tree.Create(IDC_LAYERS_TREE, this, /*imageTips=*/true);
        m_tree.SetUseVisualManagerColors(true);
        m_tree.SetDefaultLineHeight(XUIScale(kLineHeight));
        m_tree.SetIconSpace(XUIScale(18));
        m_tree.SetDropCursorResID(MAKEINTRESOURCE(IDC_TREE_DROP_INSIDE));
        m_tree.SetExternalDropCursorResID(MAKEINTRESOURCE(IDC_TREE_DROP_OUTSIDE));
        DefineControls();

        CWnd* bin = GetDlgItem(IDC_LAYERS_BIN);
        // The place is read before the placeholder goes; the toolbar that replaces it keeps its
        // id. The tree is given the same object that WindowProc later compares with the drop
        // target.
        const CRect place = bin->GetRectInParent();
        bin->DestroyWindow();
        m_bin.Create(WC_BUTTON, L"&Bin", WS_CHILD | WS_VISIBLE | WS_TABSTOP, place, this, IDC_LAYERS_BIN);
        m_bin.SetFont(GetFont());
        m_tree.SetToolbarPtr(&m_bin);

        m_files.SubclassDlgItem(IDC_LAYERS_FILES, this);
        for (const wchar_t* path : kPictureFiles)
            m_files.AddString(path);
        m_files.AddString(kCaptionItem);
        m_files.SetCurSel(0);

        // One picture serves the tips of all nodes. It is a member because the tree receives a
        // pointer to it.
        m_picture = MakeSamplePicture(XUIScale(kTipThumbnail * 3 / 2), XUIScale(kTipThumbnail));
        Fill();
        return TRUE;
    }

    void DefineControls()
    {
        m_tree.AddTab(1);
        // Unscaled, the eye takes 2 to 20, the blend list 170 to 246 and the slider 250 to 360,
        // which leaves the space from 20 to 170 for the name. AddLayer casts the controls to the
        // types that match this table, so the two must change together.
        const struct
        {
            int set;
            ELayerControl id;
            CRect rect;
            EControlType type;
        } controls[] = {
            {kLayerSet, kEye, Scaled(2, 3, 18, 18), kControlBitmapButton},
            {kLayerSet, kBlend, Scaled(170, 3, 76, 18), kControlDropList},
            {kLayerSet, kOpacity, Scaled(250, 3, 110, 18), kControlSlider},
            {kGroupSet, kEye, Scaled(2, 3, 18, 18), kControlBitmapButton},
            {kGroupSet, kGroup, Scaled(170, 3, 60, 18), kControlLayerGroupButton},
        };
        for (const auto& c : controls)
            m_tree.AddControl(1, c.id, c.rect, c.type, c.set, /*rightAlign=*/false);
        m_tree.ShowTab(1);
        // The eye stands before the text.
        m_tree.SetNodePlacement(1, kLayerSet);
        // Placement is kept per control set, so groups need their own call.
        m_tree.SetNodePlacement(1, kGroupSet);
    }

    void Fill()
    {
        m_tree.EnableUpdating(false);
        // The order is that of the lines on screen: a group comes directly before its children,
        // which are one level deeper. Details at level 1, for example, holds Bird and Boat at
        // level 2.
        const struct
        {
            const wchar_t* name;
            int level;
            bool group;
        } layers[] = {
            {L"Title", 0, false},      {L"Foreground", 0, true},   {L"Flowers", 1, false},   {L"Grass", 1, false},
            {L"Details", 1, true},     {L"Bird", 2, false},        {L"Boat", 2, false},      {L"Lake", 0, true},
            {L"Reflection", 1, false}, {L"Water", 1, false},       {L"Mountains", 0, false}, {L"Sky", 0, false},
            {L"Background", 0, false}, {L"Clouds", 0, true},       {L"Cirrus", 1, false},    {L"Cumulus", 1, false},
            {L"Haze", 0, false},       {L"Paper grain", 0, false}, {L"Vignette", 0, false},
        };
        for (const auto& layer : layers)
        {
            const int node = AddLayer(-1, layer.name, layer.level, layer.group);
            // The names are compared as CString, by their characters; comparing the raw pointers
            // would not do that.
            if (CString(layer.name) == kDisabledLayer)
                m_tree.EnableNode(node, false);
            else if (CString(layer.name) == kVetoedLayer)
                m_vetoedMemento = m_tree.MementoFromLine(node);
        }
        m_tree.EnableUpdating(true);
        m_tree.UpdateScrollBars();
        m_tree.SetCurrentNode(2, /*notify=*/false);
    }

    int AddLayer(int position, const CString& name, int level, bool group)
    {
        // Each call uses up a memento, even if the insertion fails, so no two layers of this page
        // share one. A negative result goes back to the caller before any control is touched.
        const int node = m_tree.InsertNode(m_nextMemento++, name, level, NodeIcon(group), position,
                                           SNodeInfo::kDefaultColour, group ? kGroupSet : kLayerSet);
        if (node < 0)
            return node;
        // A cast to a reference throws std::bad_cast on a control of another type, so a mismatch
        // with DefineControls shows at once.
        auto& eye = dynamic_cast<CHostedBitmapButton&>(*m_tree.GetControl(node, kEye));
        eye.SetBitmaps(HostedPictures().eyeShut, HostedPictures().eyeOpen);
        eye.SetValue(kButtonOn);
        eye.SetToolTip(CString(L"Show or hide the layer"), false);
        if (group)
        {
            auto& button = dynamic_cast<CHostedLayerGroupButton&>(*m_tree.GetControl(node, kGroup));
            button.LoadToolbarImage(::GetModuleHandleW(nullptr), HostedPictures().noGroup, HostedPictures().group);
            button.SetGroup(node % 9 + 1);
            button.SetToolTip(CString(L"Left click for the next group, right click for the one before"), false);
        }
        else
        {
            auto& blend = dynamic_cast<CHostedDropList&>(*m_tree.GetControl(node, kBlend));
            for (const wchar_t* mode : kBlendModes)
                blend.AddString(mode, -1);
            // Starting values are set without notification, so that filling the palette does not
            // look like changes made by the user.
            blend.SetCurSel(0, /*notify=*/false);
            auto& opacity = dynamic_cast<CHostedSlider&>(*m_tree.GetControl(node, kOpacity));
            opacity.SetValue(100, /*notify=*/false);
            opacity.SetToolTip(CString(L"Opacity"), false);
        }
        // Asking for an image makes the tree send WM_CONTAINER_IMAGE_QUERY, which WindowProc
        // answers with the shared picture.
        m_tree.SetNodeToolTip(node, name, /*image=*/true);
        return node;
    }

    CString Describe(const SNotification& n) const override
    {
        if (n.message == WM_CONTAINER_CHANGE || n.message == WM_CONTAINER_CLICK)
        {
            const auto& record = *reinterpret_cast<const SContainerNotify*>(n.wParam);
            // The line may have no node, in which case the text shows a question mark for its
            // name. The number at the end is lParam: the new value for a change, the kind of click
            // for a click.
            const SNodeInfo* node = m_tree.GetNode(record.nLine);
            return CString::Formatted(L"%s (memento %d), %s: %s %d", node ? node->strText.GetString() : L"?",
                                      static_cast<int>(record.nMemento), ControlName(record.nID),
                                      n.message == WM_CONTAINER_CHANGE ? L"changed to" : L"click",
                                      static_cast<int>(n.lParam));
        }
        if (n.message == WM_TREE_REORDER)
        {
            const auto& reorder = *reinterpret_cast<const STreeReorderNotify*>(n.wParam);
            return CString::Formatted(L"Moved %d nodes from %d to %s %d", reorder.nCount, reorder.nFromNode,
                                      reorder.eArea == EDropArea::After ? L"after" : L"before", reorder.nToNode);
        }
        return {};
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message)
        {
        case WM_TREE_DROP_QUERY:
        {
            // Not into the dragged group itself; the tree moves the lines.
            const auto& drop = *reinterpret_cast<const SDropInfo*>(lParam);
            const int count = m_tree.GetNodeCount(CTreeViewContainer::kNodeAndDescendants, drop.nSourceNode);
            const bool inside = drop.nNode > drop.nSourceNode && drop.nNode < drop.nSourceNode + count;
            return inside ? TreeDropAnswer::kRefused : TreeDropAnswer::kAllowedAndMoved;
        }
        case WM_TREE_REORDER:
        {
            // The base class is called first to log the move; the levels are then fitted to the
            // new place.
            const LRESULT result = CGalleryPage::WindowProc(message, wParam, lParam);
            FitLevelsToDrop(*reinterpret_cast<const STreeReorderNotify*>(wParam));
            return result;
        }
        case WM_TREE_SELECT_QUERY:
            // Here 0 lets the selection happen and 1 refuses it. The memento is compared because
            // the layer's line changes when layers are moved, added or deleted.
            if (m_tree.MementoFromLine(static_cast<int>(wParam)) != m_vetoedMemento)
                return 0;
            Log(CString(kVetoedLayer) + L" refuses to be selected");
            return 1;
        case WM_TREE_DROP_TARGET_QUERY:
        {
            const auto& query = *reinterpret_cast<const STreeDropTargetQuery*>(wParam);
            return query.pTargetWnd == &m_bin ? 1 : 0;
        }
        case WM_TREE_DROP_ON_TARGET:
            // A press does not make its node current, so the bin takes the node that was pressed.
            if (const int node = m_pressedNode; m_tree.GetNode(node))
            {
                // The name is logged before the line is deleted, since it is read from the node.
                Log(L"Deleted " + m_tree.GetNode(node)->strText + L" in the bin");
                m_tree.DeleteLine(node);
                m_tree.UpdateScrollBars();
            }
            return 0;
        case WM_TREE_FILES_DROPPED:
            AddDroppedFiles(*reinterpret_cast<const CStringArray*>(wParam),
                            *reinterpret_cast<const SDropInfo*>(lParam));
            return 0;
        case WM_TREE_DROP_OTHER:
            Log(L"Something other than files was dropped");
            return 0;
        case WM_CONTAINER_IMAGE_QUERY:
            // The high word of lParam tells what the tip belongs to; only tips of nodes get the
            // picture.
            return HIWORD(lParam) == CTreeViewContainer::kNodeTipPosition ? reinterpret_cast<LRESULT>(&m_picture) : 0;
        case WM_CONTAINER_CLICK:
        {
            // The base class comes first because the log looks up the node by its line, and the
            // menu below may delete that line.
            const LRESULT result = CGalleryPage::WindowProc(message, wParam, lParam);
            const auto& record = *reinterpret_cast<const SContainerNotify*>(wParam);
            // Presses on a control are left out, so m_pressedNode names only a node that was
            // pressed itself.
            if (!record.pControl && lParam == ContainerClick::kLeftDown)
                m_pressedNode = record.nLine;
            if (OpensNodeMenu(record, static_cast<int>(lParam)))
                ShowNodeMenu(record.nLine);
            else if (!record.pControl && lParam == ContainerClick::kLeftDoubleClick)
                Rename(record.nLine);
            return result;
        }
        default:
            return CGalleryPage::WindowProc(message, wParam, lParam);
        }
    }

    /// A right click on the node or its eye, or a right press on its other controls, opens the node's menu. The
    /// eye tells only a completed right click; the group button takes that for the group before.
    static bool OpensNodeMenu(const SContainerNotify& record, int click)
    {
        if (!record.pControl || record.nID == kEye)
            return click == ContainerClick::kRightUp;
        // Over the blend list, for instance, the press opens the menu and the release that follows
        // does nothing more.
        return click == ContainerClick::kRightDown;
    }

    /// The level of lines dropped before or after the node, where its drop bar shows them: the node's own, or the
    /// top level below every line. Lines dropped after a group whose children follow join those children, who
    /// would otherwise hang under the last of them.
    int DropLevel(int node, EDropArea area, int follower) const
    {
        // A line without a node, such as -1 for the place below every line, gives the top level.
        const SNodeInfo* target = m_tree.GetNode(node);
        if (!target)
            return 0;
        const SNodeInfo* next = m_tree.GetNode(follower);
        // Dropped after Foreground at level 0, with Flowers at level 1 following, lines get level
        // 1; dropped after Title, with Foreground at level 0 following, they stay at 0.
        const bool joinsChildren = area == EDropArea::After && next && next->nLevel > target->nLevel;
        return target->nLevel + (joinsChildren ? 1 : 0);
    }

    /// The tree moves the lines as they are; they take the level of the place where they were dropped, and a shut
    /// group that they joined opens to show them.
    void FitLevelsToDrop(const STreeReorderNotify& reorder)
    {
        // The tree has already moved the lines, so both ends are looked up again by memento rather
        // than by the line numbers from before the move.
        const int first = m_tree.LineFromMemento(reorder.nFromMemento);
        const SNodeInfo* moved = m_tree.GetNode(first);
        if (!moved)
            return;
        const int target = reorder.nToMemento == kBelowEveryLine ? -1 : m_tree.LineFromMemento(reorder.nToMemento);
        const int level = DropLevel(target, reorder.eArea, first + reorder.nCount);
        // The whole block shifts by the difference of its first line, so it keeps its inner shape:
        // Details, Bird and Boat at 1, 2, 2 become 0, 1, 1 at the top level.
        ShiftLevels(first, reorder.nCount, level - moved->nLevel);
        if (const SNodeInfo* group = m_tree.GetNode(target); group && level > group->nLevel && !group->bExpanded)
            m_tree.ExpandNode(target, /*notify=*/false);
    }

    /// Moves the nodes, and the controls of their lines with them, by so many levels.
    void ShiftLevels(int first, int count, int by)
    {
        if (by == 0)
            return;
        // The width of one level is taken from the first two levels and used for all of them. A
        // negative shift moves the controls to the left.
        const int indent = by * (m_tree.IndentationFromLevel(1) - m_tree.IndentationFromLevel(0));
        for (int node = first; node < first + count; ++node)
        {
            const SNodeInfo* info = m_tree.GetNode(node);
            const SLineInfo* line = m_tree.GetLine(node);
            if (!info || !line)
                continue;
            for (CHostedControl* control : line->pControls)
            {
                // Controls aligned to the right do not follow the indentation and stay where they
                // are; empty slots are passed over.
                if (control && !control->IsRightAlign())
                    control->SetControlRect(control->GetControlRect() + CPoint(indent, 0));
            }
            // The mask names the level alone, so the zeros and the empty string are fillers, not
            // new values.
            m_tree.UpdateNode(node, kUpdateLevel, 0, CString(), info->nLevel + by, 0, 0, line->nControlSet);
        }
        // Done once after the loop, from the first changed line on.
        m_tree.UpdateCachedData(first);
        m_tree.Invalidate();
    }

    void AddDroppedFiles(const CStringArray& files, const SDropInfo& drop)
    {
        const bool after = drop.eArea == EDropArea::After;
        // The level is worked out before anything is inserted, while nNode + 1 is still the line
        // that follows the target.
        const int level = drop.nNode < 0 ? 0 : DropLevel(drop.nNode, drop.eArea, drop.nNode + 1);
        int position = drop.nNode < 0 ? -1 : drop.nNode + (after ? 1 : 0);
        if (position >= m_tree.GetLineCount())
            position = -1;
        for (const CString& file : files)
        {
            const int node = AddLayer(position, FileTitle(file), level, false);
            // Each file goes below the one before, which keeps their order. When appending, the
            // position stays -1, and a failed insertion leaves it for the next file.
            if (position >= 0 && node >= 0)
                position = node + 1;
        }
        Log(CString::Formatted(L"%d files dropped", files.GetSize()));
        m_tree.UpdateScrollBars();
    }

    void ShowNodeMenu(int node)
    {
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, kRename, L"&Rename");
        menu.AppendMenu(MF_STRING, kDelete, L"&Delete");
        CPoint cursor;
        ::GetCursorPos(&cursor);
        // With TPM_RETURNCMD the choice comes back as the result instead of a WM_COMMAND message.
        const BOOL picked = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
        // Messages are still handled while the menu is open, so the node is looked up again before
        // it is deleted.
        if (picked == kDelete && m_tree.GetNode(node))
        {
            // A text edit that is still open is ended before the lines change under it.
            m_tree.AbortTextEdit();
            m_tree.DeleteLine(node);
            m_tree.UpdateScrollBars();
        }
        else if (picked == kRename)
            Rename(node);
    }

    void Rename(int node)
    {
        CString text;
        // Nothing is logged when the edit reports failure.
        if (m_tree.EditNodeText(node, text))
            Log(L"Renamed to " + text);
    }

    afx_msg void OnConnectors()
    {
        m_tree.m_bShowConnectors = IsDlgButtonChecked(IDC_LAYERS_CONNECTORS);
        // The flag is a plain member of the tree, so the page has to ask for the repaint itself.
        m_tree.Invalidate();
    }

    afx_msg void OnSaveExpansion()
    {
        SNodeExpansionState* states = nullptr;
        if (!m_tree.GetNodeExpansionStates(states))
            return;
        // Takes over the new states and frees those saved earlier; the pointer stays valid for the
        // log line below. If the tree returns nothing, the earlier save is kept.
        m_savedExpansion.reset(states);
        Log(CString::Formatted(L"Saved the expansion of %d nodes", states->nCount));
    }

    afx_msg void OnRestoreExpansion()
    {
        if (!m_savedExpansion)
            return;
        // The states fit only a tree with as many nodes as when they were saved, so adding or
        // deleting a layer in between makes this fail. They are kept either way and can be tried
        // again.
        if (!m_tree.SetNodeExpansionStates(m_savedExpansion.get()))
        {
            Log(L"The saved expansion was for another number of layers");
            return;
        }
        m_tree.UpdateScrollBars();
        Log(L"Restored the saved expansion");
    }

    CTreeViewContainerEx m_tree{/*multiSelect=*/true};
    CSavedExpansion m_savedExpansion;
    // Mementos start at 1, so 0 matches no layer until Fill has met the one that refuses.
    std::uint64_t m_vetoedMemento = 0;
    CLayerToolBar m_bin;
    CFileList m_files;
    CRowIterator m_picture;
    // Only ever counts up, so the memento of a deleted layer is not given to a new one.
    std::uint64_t m_nextMemento = 1;
    /// The node of the last left press, which a drag takes along.
    int m_pressedNode = -1;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLayersPage, CGalleryPage)
    ON_BN_CLICKED(IDC_LAYERS_CONNECTORS, &CLayersPage::OnConnectors)
    ON_BN_CLICKED(IDC_LAYERS_SAVE_EXPANSION, &CLayersPage::OnSaveExpansion)
    ON_BN_CLICKED(IDC_LAYERS_RESTORE_EXPANSION, &CLayersPage::OnRestoreExpansion)
END_MESSAGE_MAP()

const TPageEntry<CLayersPage> kEntry(
    {EPageGroup::Palettes, L"layers", L"Layers",
     L"A layers palette made of CTreeViewContainerEx: eyes, blend modes, opacity, groups, renaming, dragging and "
     L"file drops."});
} // namespace
