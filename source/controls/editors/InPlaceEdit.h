#pragma once

#include "framework/Controls.h"

/// The editor over a list's cell, a child of that list. When it loses the focus it sends the list's parent one
/// LVN_ENDLABELEDIT in the list's name, without a text after Escape, and ends. Make it with `new`: it deletes itself.
class CInPlaceEdit : public CEdit
{
public:
    static constexpr UINT kId = 11273;

    CInPlaceEdit(int row, int column, CString text) : m_row(row), m_column(column), m_initialText(std::move(text)) {}

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    void PostNcDestroy() override { delete this; }

    afx_msg int OnCreate(CREATESTRUCT* creation);
    afx_msg void OnChar(UINT character, UINT repeats, UINT flags);
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg LRESULT OnWheel(WPARAM turn, LPARAM point);

    DECLARE_MESSAGE_MAP()

private:
    void WidenToFitText();
    void ScrollBackToStart();
    void ReportEnd();

    bool m_cancelled = false;
    bool m_ended = false;
    int m_row;
    int m_column;
    CString m_initialText;
};
