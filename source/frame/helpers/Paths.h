// Splitting and joining file paths. Only the backslash separates folders.
#pragma once

#include "framework/String.h"

/// The searches return an index, or -1.
int FindLastCharIndex(const wchar_t* text, char character);
int FindLastBackslash(const wchar_t* path);
/// Just after the last dot, even when that dot is in a folder's name.
int FindExtensionStart(const wchar_t* path);
/// -1 for a path that ends with a backslash.
int FindFileNameStart(const wchar_t* path);

BOOL HasTrailingBackslash(const wchar_t* path);
/// These two say whether they changed the path. An empty path gets no backslash; any other needs room for one.
BOOL AddTrailingBackslash(wchar_t* path);
BOOL RemoveTrailingBackslash(wchar_t* path);
void AddBackslash(CString& path);
void RemoveBackslash(CString& path);

CString CombinePath(const wchar_t* folder, const wchar_t* name);
/// The file name's extension, without its dot.
CString GetExtensionPart(const wchar_t* path);
/// The folder that holds a file or a folder, with its backslash; empty for a drive's root.
CString GetParentFolder(const CString& path);
/// What comes before the file name; empty for a path without one, such as a path that ends with a backslash.
CString GetFolderPart(const CString& path);
