#pragma once

#include "frame/Api.h"
#include "xui/SkinnedWindows.h"

/// A skinned dialog that reads and writes its controls as numbers. A derived dialog hears of the user's typing in
/// EditChange, and never of the dialog's own writing, so that fields can update each other without an echo.
///
/// A format is printf's, for one number; an integer whose format has an x or X is hexadecimal. A control is only
/// written when that changes it.
class VELA_CONTROLS_API CBasicDialog : public CXUICtrlContainer
{
public:
    explicit CBasicDialog(UINT templateId, CWnd* parent = nullptr) : CXUICtrlContainer(templateId, parent, 0) {}

    /// 0 when the text is no number.
    int GetInteger(int id, const wchar_t* format = nullptr) const;
    int GetBoundedInteger(int id, int min, int max, const wchar_t* format = nullptr) const;
    /// Writes the nearer bound into a control that is out of range, and says whether it did.
    BOOL LimitInteger(int id, int min, int max, const wchar_t* format = nullptr);
    /// Without a format it compares numbers, not texts: 0 leaves a field that the user has just cleared empty.
    void SetInteger(int id, int value, const wchar_t* format = nullptr);
    double GetDouble(int id) const;
    /// Three decimals unless there is a format.
    void SetDouble(int id, double value, const wchar_t* format = nullptr);
    void GetText(int id, wchar_t* buffer, int maxChars) const { ::GetDlgItemText(m_hWnd, id, buffer, maxChars); }
    void SetText(int id, const wchar_t* text);
    /// Also selects an edit control's text.
    void FocusControl(int id);

    /// The user typed in an edit control, or left it. A result other than 0 keeps that from the message map.
    virtual int EditChange(int id, int lostFocus);

protected:
    BOOL IsEditControl(int id) const;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr int kNoControl = -1;

    int m_controlBeingWritten = kNoControl;
};
