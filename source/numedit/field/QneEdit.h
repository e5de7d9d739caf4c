#pragma once

#include "framework/Controls.h"
#include "framework/Scope.h"
#include "numedit/field/QneValueModel.h"
#include "uia/SimpleServer.h"
#include "xui/ControlStyle.h"

class CQNumEdit;

/// The edit box of a numeric field. It filters what is typed, colours a text that is not valid, and tells the
/// field's parent of changes and commits. Its client area is one line high, so that the text is centred.
class CQneEdit : public CEdit, public CUiaBaseWinSimpleServer
{
public:
    CQneEdit() : CQneEdit(/*alwaysRestyled=*/false) {}

    virtual void SetInvalidBkColor(COLORREF colour) { m_invalidBackground = colour; }
    virtual void SetInvalidTextColor(COLORREF colour) { m_invalidText = colour; }
    BOOL PreTranslateMessage(MSG* message) override;

    HWND UiaGetHwnd() override { return m_hWnd; }
    BOOL UiaEnableValue() override { return TRUE; }
    BOOL UiaRunInternalCommandW(const wchar_t* command) override;

protected:
    explicit CQneEdit(bool alwaysRestyled) : m_alwaysRestyled(alwaysRestyled) {}

    void PreSubclassWindow() override;

    afx_msg void OnChange();
    afx_msg void OnChar(UINT character, UINT repeats, UINT flags);
    afx_msg void OnKeyDown(UINT key, UINT repeats, UINT flags);
    afx_msg BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    afx_msg void OnSetFocus(CWnd* previous);
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg void OnTimer(UINT_PTR id);
    afx_msg LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);

    afx_msg HBRUSH CtlColor(CDC* dc, UINT kind);
    afx_msg void OnNcCalcSize(BOOL validRects, NCCALCSIZE_PARAMS* sizes);
    afx_msg void OnNcPaint();
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnPaint();
    afx_msg void OnSetFont(CFont* font, BOOL redraw);

    DECLARE_MESSAGE_MAP()

private:
    friend class CQNumEdit;

    static constexpr UINT_PTR kCommitTimer = 25;

    // For the field
    void SetUIStyle(XUIControlStyle style) { m_style = style; }
    /// Until then changes are ignored.
    void StartNotifying();
    void ShowText(const CString& text, bool notify);
    void SetInvalid(bool invalid);

    bool MayType(wchar_t character, const CQNumEdit& field) const;
    void Commit(CQNumEdit& field);
    void CommitOnLeaving(CQNumEdit& field);

    bool IsRestyled() const { return m_alwaysRestyled || m_style == XUIControlStyle::Restyled; }
    void CentreText();

    const SQneSymbols m_symbols = SQneSymbols::OfUser();
    CWindowTimer m_commitTimer{kCommitTimer};
    bool m_starting = true;
    bool m_notifyNextChange = true;
    bool m_invalid = false;
    /// The focus is going, so a valid change commits at once.
    bool m_leaving = false;
    /// No EN_UPDATE has followed the last EN_CHANGE.
    bool m_uncommitted = false;

    const bool m_alwaysRestyled;
    XUIControlStyle m_style = XUIControlStyle::Classic;
    COLORREF m_invalidBackground = RGB(255, 160, 160);
    COLORREF m_invalidText = RGB(0, 0, 0);
    CBrush m_background;
    CFont m_font;
    bool m_centred = false;
};

/// Has the restyled look whatever the style.
class CQneEditEx : public CQneEdit
{
public:
    CQneEditEx() : CQneEdit(/*alwaysRestyled=*/true) {}
};
