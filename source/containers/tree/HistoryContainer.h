#pragma once

#include "containers/tree/TreeViewContainer.h"

/// The tree view as a history list: by default a flat list in skin colours, without indentation, connectors,
/// expanders or icons, whose lines can be dragged out onto other windows but not reordered inside it. Before it
/// paints a line it sends its notify window WM_HISTORY_PAINT_LINE (wParam the line, lParam its memento), so that
/// the owner can bring the line up to date; the line is then painted as the message leaves it.
class VELA_CONTROLS_API CHistoryContainer : public CTreeViewContainer
{
    DECLARE_DYNCREATE(CHistoryContainer)

public:
    explicit CHistoryContainer(bool multiSelect = false);
    ~CHistoryContainer() override;

    void SendPaintNotify(bool send) { m_bSendPaintNotify = send; }
    /// Set before nodes are inserted: the indentation is applied at insertion.
    void DisableTreeDisplay(bool disable) { m_bTreeDisplayDisabled = disable; }

    int IndentationFromLevel(int level) const override;
    bool IsHScrollNeeded(bool vertShown, int* contentWidth) const override;
    void UpdateColors() override;
    void Draw(CDC* dc, CRect& clip) override;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnSysColorChange();

private:
    /// Paints a line; false when its node or the container went while the notify window heard of it.
    bool DrawHistoryLine(CDC* dc, int i, const CRect& row, const SPaintWalk& walk);
    /// The connectors, expander and icon of the line's node.
    void DrawTreeColumn(CDC& dc, const SNodeInfo& node, const CRect& row, const SPaintWalk& walk, COLORREF lineColour);
    /// Where the line's text goes, by the line style.
    CRect TextRectOf(int i, const SNodeInfo& node, const CRect& row) const;

    bool m_bSendPaintNotify = true;
    bool m_bTreeDisplayDisabled = true;

    DECLARE_MESSAGE_MAP()
};
