#pragma once

#include "framework/Wnd.h"

/// The resource type of the strings that fill a dialog's list and combo boxes. It has the name of its template.
#ifndef RT_DLGINIT
#define RT_DLGINIT MAKEINTRESOURCE(240)
#endif

/// A dialog, modal or not. Templates are searched for in the resource chain. An exception out of a handler while
/// the dialog is being created destroys the window and is raised again from DoModal or Create.
class VELA_PLATFORM_API CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)

public:
    CDialog() = default;
    /// The name and the parent are borrowed.
    explicit CDialog(const wchar_t* templateName, CWnd* parent = nullptr);
    explicit CDialog(UINT templateId, CWnd* parent = nullptr) : CDialog(MAKEINTRESOURCE(templateId), parent) {}

    BOOL Create(const wchar_t* templateName, CWnd* parent = nullptr);
    BOOL Create(UINT templateId, CWnd* parent = nullptr) { return Create(MAKEINTRESOURCE(templateId), parent); }
    BOOL CreateIndirect(const DLGTEMPLATE* dialogTemplate, CWnd* parent = nullptr, const void* dialogInit = nullptr);

    /// Has DoModal use a template in memory, and its DLGINIT data. Both are borrowed.
    void InitModalIndirect(const DLGTEMPLATE* dialogTemplate, CWnd* parent = nullptr, const void* dialogInit = nullptr);
    /// Returns what EndDialog was given; -1 when the dialog could not be created or was ended by other means.
    virtual INT_PTR DoModal();
    /// Hides the dialog and ends its modal loop, if it has one.
    void EndDialog(int result);

    void SetDefID(UINT id) { SendMessage(DM_SETDEFID, id); }
    void GotoDlgCtrl(CWnd* control) { SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(HandleOf(control)), TRUE); }
    void SetHelpID(UINT id) { m_nIDHelp = id; }

    BOOL PreTranslateMessage(MSG* message) override;

    /// Fills the lists from the DLGINIT data and the controls through UpdateData. TRUE has the first control focused.
    virtual BOOL OnInitDialog();

protected:
    virtual void OnOK();
    virtual void OnCancel();

    /// The template that DoModal would use: the one in memory, else the named resource; null when there is none.
    const DLGTEMPLATE* FindTemplate() const;
    /// The DLGINIT data that goes with it, or null.
    const void* FindDialogInit() const;

    const wchar_t* m_lpszTemplateName = nullptr;
    const DLGTEMPLATE* m_lpDialogTemplate = nullptr;
    const void* m_lpDialogInit = nullptr;
    CWnd* m_pParentWnd = nullptr;
    /// The template's id unless set.
    UINT m_nIDHelp = 0;

    DECLARE_MESSAGE_MAP()

private:
    void SetTemplateName(const wchar_t* name);
    bool CreateFromTemplate(const DLGTEMPLATE* dialogTemplate, HWND parent);
    afx_msg LRESULT HandleInitDialog(WPARAM, LPARAM);

    bool m_centreWhenUnmoved = false;
};

/// A dialog that can have a background colour of its own.
class VELA_PLATFORM_API CDialogEx : public CDialog
{
    DECLARE_DYNAMIC(CDialogEx)

public:
    using CDialog::CDialog;

    /// Also for the labels, check boxes and sliders on it. CLR_INVALID brings the system's colour back.
    void SetBackgroundColor(COLORREF colour, BOOL repaint = TRUE);

protected:
    afx_msg HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);

    DECLARE_MESSAGE_MAP()

private:
    CBrush m_background;
    COLORREF m_backgroundColour = CLR_INVALID;
};
