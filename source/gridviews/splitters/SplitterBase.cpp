/*
 * Supplies the window, the profile access and the bar arithmetic that a splitter builds on. A drag
 * goes through BarAtCursor, which completes the track, has Confine limit the mouse position and
 * returns a rectangle for the derived class to keep. The only state here is m_halfBarSize, which
 * has to be set before a bar is computed.
 */
#include "gridviews/splitters/SplitterBase.h"

#include "frame/TeskResourceManager.h"
#include "framework/MessageMap.h"
#include "framework/WinApp.h"
#include "gridviews/GridViewsIds.h"

namespace
{
/// How much of a pane's old content beside the bar is taken to depend on where the pane ends.
constexpr int kRedrawnEnd = 10;

// Reading and writing share this table, so they cannot disagree about an entry's name.
constexpr struct
{
    const wchar_t* name;
    LONG RECT::*edge;
} kEdgeEntries[] = {{L"Left", &RECT::left}, {L"Top", &RECT::top}, {L"Right", &RECT::right}, {L"Bottom", &RECT::bottom}};
} // namespace

BEGIN_MESSAGE_MAP(CSplitterBase, CWnd)
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_NCHITTEST()
    ON_MESSAGE(WM_GETFONT, &CSplitterBase::OnGetFont)
END_MESSAGE_MAP()

int CSplitterBase::SProfile::Read(const wchar_t* name, int fallback) const
{
    const CWinApp* app = AfxGetApp();
    return app ? static_cast<int>(app->GetProfileInt(section, prefix + name, fallback)) : fallback;
}

void CSplitterBase::SProfile::Write(const wchar_t* name, int value) const
{
    if (CWinApp* app = AfxGetApp())
        app->WriteProfileInt(section, prefix + name, value);
}

CRect CSplitterBase::SProfile::ReadEdges(const CRect& fallback) const
{
    CRect edges;
    // Each edge falls back by itself, so a partly stored bar is completed from the fallback.
    for (const auto& [name, edge] : kEdgeEntries)
        edges.*edge = Read(name, fallback.*edge);
    return edges;
}

void CSplitterBase::SProfile::WriteEdges(const CRect& edges) const
{
    for (const auto& [name, edge] : kEdgeEntries)
        Write(name, edges.*edge);
}

BOOL CSplitterBase::CreateSplitter(DWORD style, const RECT& rect, CWnd* parent, UINT id, int halfBarSize)
{
    m_halfBarSize = halfBarSize;
    // WS_CLIPCHILDREN keeps the splitter's own painting off the panes.
    return CWnd::Create(nullptr, L"", style | WS_CLIPCHILDREN, rect, parent, id);
}

void CSplitterBase::Adopt(CWnd* pane)
{
    // A second adoption would find the splitter as the parent and make it the owner too.
    if (!pane || pane->GetParent() == this)
        return;
    // Must come before SetParent, after which GetParent no longer gives the former parent.
    pane->SetOwner(pane->GetParent());
    pane->SetParent(this);
}

void CSplitterBase::ReportBar(UINT message, int position) const
{
    // Sent, not posted, so the parent has dealt with the new position when this returns.
    if (const CWnd* parent = GetParent())
        parent->SendMessage(message, position, reinterpret_cast<LPARAM>(m_hWnd));
}

LRESULT CSplitterBase::OnGetFont(WPARAM, LPARAM)
{
    const CWnd* parent = GetParent();
    return parent ? parent->SendMessage(WM_GETFONT) : 0;
}

int CSplitterBase::MaximumTrackSize(ESplitAxis axis, int paneMaximum, int rest)
{
    if (paneMaximum == kNoPaneLimit)
        return ::GetSystemMetrics(axis == ESplitAxis::X ? SM_CXMAXTRACK : SM_CYMAXTRACK);
    return paneMaximum + rest;
}

CRect CSplitterBase::CentredBar(ESplitAxis axis) const
{
    const CRect client = GetClientRect();
    return BarAt(axis, client, FarEdge(axis, client) / 2 - m_halfBarSize);
}

CRect CSplitterBase::BarAtCursor(ESplitAxis axis, const CRect& bar, SBarTrack track) const
{
    track.length = FarEdge(axis, GetClientRect());
    track.barSize = BarSize();
    // Half the bar is taken off so that its middle follows the mouse: at 150, a bar of 2 starts at
    // 149.
    return BarAt(axis, bar, track.Confine(Along(axis, GetCursorPosition()) - m_halfBarSize));
}

CPoint CSplitterBase::InClient(CPoint screenPoint) const
{
    ScreenToClient(&screenPoint);
    return screenPoint;
}

void CSplitterBase::ShowBarCursor(ESplitAxis axis)
{
    const CTeskResourceManager resources(kControlsModule);
    ::SetCursor(CWinApp::LoadCursor(axis == ESplitAxis::X ? IDC_SPLIT_COLUMNS : IDC_SPLIT_ROWS));
}

void CSplitterBase::RedrawMovedEnd(CWnd& pane, ESplitAxis axis, int oldEdge)
{
    const CRect client = pane.GetClientRect();
    const int edge = FarEdge(axis, client);
    const bool grew = edge > oldEdge;
    // A pane grown from 200 to 230 redraws 190 to 230, and one shrunk to 170 redraws 160 to 170.
    // Only growth uncovers ground that needs erasing.
    const CRect end = WithEdges(axis, client, (grew ? oldEdge : edge) - kRedrawnEnd, edge);
    pane.RedrawWindow(end, RDW_INVALIDATE | RDW_FRAME | (grew ? RDW_ERASE : 0));
}

void CSplitterBase::RedrawWhole(CWnd& pane)
{
    pane.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}
