#pragma once

#include "framework/Wnd.h"

#include <optional>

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
    /// Takes back an EndDialog that the message being handled made while a modal loop ran, as a dialog that holds
    /// this one does when it refuses an OK that this one has already taken its values for. The window shows again
    /// with the focus, the activation and the disabled owner that it had, and the loop goes on. Call it before the
    /// handler returns to the loop. False when there was no such end to take back.
    bool RevokeEndDialog();
    /// Makes this dialog a part of another, whose child it becomes: Tab then moves through the controls of both, and
    /// Enter and Escape press the other's buttons. A modal loop that runs for this dialog goes on.
    void BecomeControlOf(CWnd& dialog);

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

    /// What an EndDialog inside a modal loop changed, until the loop is over.
    struct SEnding
    {
        bool shown = false;
        bool active = false;
        HWND focus = nullptr;
        HWND disabledOwner = nullptr;
    };
    static SEnding RecordEnding(HWND dialog);
    /// After a modal run: the window that was active before takes the activation back from a disabled owner.
    static void GiveBackActivation(HWND previouslyActive);
    std::optional<SEnding> m_ending;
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
