#pragma once

#include "frame/Api.h"
#include "framework/Wnd.h"
#include "gridviews/splitters/SplitterBar.h"

/// The stage of a drag. The splitters treat all alike.
enum class EDragFlag
{
    Start,
    Move,
    End
};

/// What the two splitters share: their window, the dragging of a bar, and its place in the application's profile.
class VELA_CONTROLS_API CSplitterBase : public CWnd
{
protected:
    /// A splitter's integers in the application's profile. Without an application object nothing is kept.
    struct SProfile
    {
        int Read(const wchar_t* name, int fallback) const;
        void Write(const wchar_t* name, int value) const;
        CRect ReadEdges(const CRect& fallback) const;
        void WriteEdges(const CRect& edges) const;

        CString section;
        CString prefix;
    };

    CSplitterBase() = default;

    BOOL CreateSplitter(DWORD style, const RECT& rect, CWnd* parent, UINT id, int halfBarSize);
    /// Becomes the pane's parent, and leaves it its former parent as its owner.
    void Adopt(CWnd* pane);
    void ReportBar(UINT message, int position) const;
    /// A parent's greatest track size: a pane's maximum and the rest, or the system's when there is no maximum.
    static int MaximumTrackSize(ESplitAxis axis, int paneMaximum, int rest);

    int BarSize() const { return 2 * m_halfBarSize; }
    /// The bar with its near edge there.
    CRect BarAt(ESplitAxis axis, const CRect& bar, int edge) const
    {
        return WithEdges(axis, bar, edge, edge + BarSize());
    }
    CRect CentredBar(ESplitAxis axis) const;
    /// The bar under the mouse, or as near as the track allows. The track's length and bar size are filled in here.
    CRect BarAtCursor(ESplitAxis axis, const CRect& bar, SBarTrack track) const;
    CPoint InClient(CPoint screenPoint) const;
    static void ShowBarCursor(ESplitAxis axis);

    /// Has a pane before a bar redraw the end that has just moved from `oldEdge`.
    static void RedrawMovedEnd(CWnd& pane, ESplitAxis axis, int oldEdge);
    static void RedrawWhole(CWnd& pane);

    afx_msg int OnCreate(CREATESTRUCT* creation) { return CWnd::OnCreate(creation) == -1 ? -1 : 0; }
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg LRESULT OnNcHitTest(CPoint) { return HTCLIENT; }
    afx_msg LRESULT OnGetFont(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

protected:
    int m_halfBarSize = 0;
};
