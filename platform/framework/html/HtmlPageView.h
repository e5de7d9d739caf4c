#pragma once

#include "framework/Gdi.h"
#include "framework/Wnd.h"
#include "framework/html/HtmlDocument.h"

#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Gdiplus
{
class Bitmap;
}

/// Shows local pages of simple HTML, as a browser control would where none can be had: headings, paragraphs, lists,
/// links and pictures, scrolled by the wheel and its bar. Every navigation, a click on a link included, is first put
/// to the owner, who may cancel it; a page that cannot be read leaves the shown one as it is.
class VELA_PLATFORM_API CHtmlPageView : public CWnd
{
public:
    /// A link or picture as laid out, in content coordinates (client coordinates at the top of the page).
    struct SArea
    {
        CRect rect;
        CString link;
    };

    CHtmlPageView();
    ~CHtmlPageView() override;

    BOOL Create(const RECT& rect, CWnd* parent, UINT id);

    /// Answers true to cancel the navigation to the URL.
    std::function<bool(const CString& url)> onBeforeNavigate;
    std::function<void(const CString& url)> onNavigateComplete;

    /// A file's path or a file:/// URL; a relative one is taken from the shown page's folder. False when it was
    /// cancelled or cannot be read. A page that cannot be read leaves the shown one; with none shown yet, the view
    /// says which page it could not show.
    bool Navigate(const CString& url);
    /// The URL of the shown page; empty before the first.
    CString GetLocationURL() const { return m_location; }
    const SHtmlDocument& GetDocument() const { return m_document; }
    /// The links of the page, where they are drawn.
    const std::vector<SArea>& GetLinks() const { return m_links; }
    /// Where the pictures that were read are drawn, in the page's order. A picture is read only from the page's own
    /// folder or below it; any other is laid out as a picture that cannot be read, by its alternative text.
    std::vector<CRect> GetPictureRects() const;
    int GetScrollPosition() const { return m_scroll; }

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnVScroll(UINT code, UINT position, CWnd* bar);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnKeyDown(UINT key, UINT repeats, UINT flags);
    afx_msg UINT OnGetDlgCode() { return DLGC_WANTARROWS; }

    DECLARE_MESSAGE_MAP()

private:
    struct SPiece;
    struct SPicture;
    struct SFlow;

    struct SFont;

    /// The absolute URL of a link of the shown page.
    CString Resolve(const CString& link) const;
    void Layout();
    void ShowUnreadable(const CString& url);
    /// Each lays out a block from `y` on in the width, and moves `y` past it.
    void LayOutText(CDC& dc, const SHtmlDocument::SBlock& block, std::span<const SHtmlDocument::SRun> runs, int& y,
                    int width);
    /// A picture that was not read (`shown` null, or without its bitmap) gives its alternative text instead.
    void LayOutPicture(CDC& dc, const SHtmlDocument::SBlock& block, SPicture* shown, int& y, int width);
    /// The bullet or number left of a list item's text.
    void AddListMark(CDC& dc, const SHtmlDocument::SBlock& item, CPoint textStart);
    /// Places a run's words on the block's lines, breaking a line between words, or inside a word that is wider
    /// than a line.
    void FlowRun(CDC& dc, SHtmlDocument::EBlock kind, const SHtmlDocument::SRun& run, SFlow& flow);
    /// Places a piece at the flow's position and moves the flow past it.
    void Place(std::wstring_view text, int width, SFont& font, const CString& link, SFlow& flow);
    SFont& FontFor(CDC& dc, SHtmlDocument::EBlock kind, bool bold, bool italic, bool link);
    /// A size at 96 dpi at the screen's scale, which the last layout read.
    int Scaled(int size) const;
    void UpdateScrollBar();
    void ScrollTo(int position);
    const SArea* LinkAt(CPoint client) const;

    CString m_location;
    SHtmlDocument m_document;
    std::vector<SPiece> m_pieces;
    /// The texts that the layout adds to the page's: list marks and the alternatives of pictures not shown.
    std::deque<SHtmlDocument::SRun> m_ownRuns;
    std::vector<SPicture> m_pictures;
    std::vector<SArea> m_links;
    std::vector<SFont> m_fonts;
    /// The tallest piece and picture, which bound how far above a band a piece that reaches into it can start.
    int m_tallestPiece = 0;
    int m_tallestPicture = 0;
    /// The client width that the page was laid out for; a change of height alone needs no new layout.
    int m_laidOutWidth = -1;
    int m_dpi = USER_DEFAULT_SCREEN_DPI;
    int m_contentHeight = 0;
    int m_scroll = 0;
    /// The link that the mouse went down on; a release follows it only there.
    CString m_pressedLink;
};
