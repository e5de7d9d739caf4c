// Asking for a file's name, and checking one. Texts and the template come from the resource chain.
#pragma once

#include "frame/Api.h"
#include "framework/Dialog.h"

/// Asks for a name in a modal dialog, proposing `name`. False, leaving it as it is, when the user cancels.
/// A null prompt or caption leaves the dialog's own.
VELA_CONTROLS_API bool GetNewFilename(CString& name, CWnd* parent, const wchar_t* prompt, const wchar_t* caption);

/// Whether a name is not empty and has none of \ / : * ? " < > |. Blanks count as characters.
VELA_CONTROLS_API bool CheckNewFilename(const CString& name, bool showMessage);

/// Checks a name that the user gave a new file before it is used. It keeps nothing, and tells the user of a fault
/// in a message box.
class VELA_CONTROLS_API CFilenameChecker
{
public:
    /// Refuses a blank name, one with any of \ / : * ? " < > |, and a path of more than 260 characters, and tells the
    /// user why. The path, which may be null, is that of the file that the name will make.
    static bool NameIsValid(const wchar_t* name, const wchar_t* path);
};

/// The dialog of GetNewFilename. OK closes it only for a name that passes CheckNewFilename.
class VELA_CONTROLS_API CGetNewFilenameDlg : public CDialog
{
public:
    CGetNewFilenameDlg(CWnd* parent, int templateId) : CDialog(templateId, parent) {}

    CString m_name;
    /// These two are borrowed until the dialog ends.
    const wchar_t* m_caption = nullptr;
    const wchar_t* m_prompt = nullptr;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    void ShowCaptionAndPrompt();
};
