// Renaming, deleting, moving and copying files through the shell, which shows its own confirmations and errors.
#pragma once

#include "framework/String.h"

#include <span>

class CWnd;

enum class EShellFileOperation : UINT
{
    Move = 1,
    Copy = 2,
    Delete = 3,
    Rename = 4,
};

enum class EShellResult
{
    Done,
    Failed,
    /// The user stopped it in one of the shell's dialogs; some files may have been handled.
    Aborted,
};

/// Runs one shell operation on the files, owned by the parent's window. An empty list of files runs nothing and fails.
/// The only flag passed is `allowUndo`.
EShellResult RunShellFileOperation(EShellFileOperation operation, std::span<const CString> files, const CString& target,
                                   CWnd* parent, bool allowUndo = false);

/// Whether a name that came from the user or the editor names a file inside a folder, and nothing else: not empty,
/// none of \ / : * ? " < > | and no control character, not only dots and spaces, which the system would strip to the
/// folder itself, not a device's name (`IsDeviceName`), which would send the file's bytes to the device, and no longer
/// than a folder's entry can be. The shell is not to be handed any other name: it crashes on some that are too long.
bool IsPlainFileName(const CString& name);

/// Whether the file name in the folder makes a path that the shell can take, which is shorter than MAX_PATH.
bool FitsInPath(const CString& folder, const CString& fileName);
