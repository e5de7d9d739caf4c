#pragma once

#include "frame/Api.h"
#include "framework/CommonControls.h"
#include "framework/Scope.h"

/// Turns a static text into a link: subclass the static with it. A click opens the URL, which may as well name a
/// document or a program, and a failure is explained in a message box. The parent is told nothing.
///
/// At subclassing, a link without a URL takes its text for one, and a link without a text shows its URL.
class VELA_CONTROLS_API CHyperlink2 : public CStatic
{
public:
    /// Also fits the window to its text, and shows the URL in the tool tip if there is one.
    void SetURL(CString url);
    CString GetURL() const { return m_url; }

    /// CLR_INVALID for `hover` means the system's highlight colour.
    void SetColours(COLORREF link, COLORREF visited, COLORREF hover = CLR_INVALID);
    COLORREF GetLinkColour() const { return m_linkColour; }
    COLORREF GetVisitedColour() const { return m_visitedColour; }
    COLORREF GetHoverColour() const { return m_hoverColour; }

    void SetVisited(BOOL visited = TRUE);
    BOOL GetVisited() const { return m_visited; }
    void SetUnderline(BOOL underline = TRUE);
    BOOL GetUnderline() const { return m_underline; }
    /// Whether the window is fitted to its text, so that only the text is the link.
    void SetAutoSize(BOOL autoSize = TRUE) { m_autoSize = autoSize; }
    BOOL GetAutoSize() const { return m_autoSize; }
    BOOL OverLink() const { return m_overLink; }
    /// Whether following the link closes the program's main window.
    void CloseApp(BOOL close = TRUE) { m_closeApp = close; }

    /// The cursor is borrowed. Null asks for the help viewer's hand, which not every system has.
    void SetLinkCursor(HCURSOR cursor);
    HCURSOR GetLinkCursor() const { return m_cursor; }

    /// Uses a copy of the font as it is; without one, of the window's font with the underline as set.
    BOOL SetupFont(CFont* font = nullptr);
    /// An empty text means the URL.
    void SetupTooltip(CString text = {});

    /// Opens a URL through the shell or, failing that, with the program for web pages. Above 32 means success.
    HINSTANCE GotoURL(const wchar_t* url, int showCommand);

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    void PreSubclassWindow() override;

    void PositionWindow();
    void SetDefaultCursor();
    void ReportError(int launchResult);
    /// Reads a key's default value into MAX_PATH characters, which are always terminated. Returns an error code.
    LONG GetRegKey(HKEY key, const wchar_t* subKey, wchar_t* result);

    afx_msg HBRUSH CtlColor(CDC* dc, UINT kind);
    afx_msg void OnClicked();
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnCaptureChanged(CWnd* newHolder);
    afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);

    DECLARE_MESSAGE_MAP()

private:
    void SetOverLink(bool over);
    void LeaveLink();

    /// The colours that readers know links by: blue before the first visit, purple after it.
    static constexpr COLORREF kUnvisitedColour = RGB(0, 0, 238);
    static constexpr COLORREF kVisitedColour = RGB(85, 26, 139);

    COLORREF m_linkColour = kUnvisitedColour;
    COLORREF m_visitedColour = kVisitedColour;
    COLORREF m_hoverColour = ::GetSysColor(COLOR_HIGHLIGHT);
    BOOL m_overLink = FALSE;
    BOOL m_visited = FALSE;
    BOOL m_underline = TRUE;
    BOOL m_autoSize = TRUE;
    BOOL m_closeApp = FALSE;
    CString m_url;
    CFont m_font;
    HCURSOR m_cursor = nullptr;
    CUniqueIcon m_defaultCursor;
    CToolTipCtrl m_toolTip; ///< without a window until SetupTooltip
};
