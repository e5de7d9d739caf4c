// What the sample editor drags out with OLE: file names or text.
#pragma once

#include "framework/ComPtr.h"
#include "framework/String.h"

#include <ole2.h>

#include <span>

/// A data object with one global block for each format that it offers. Made with a count of 1.
CComPtr<IDataObject> MakeSampleData(CLIPFORMAT format, std::span<const BYTE> block);
/// File names as the shell drags them: a wide DROPFILES list (format CF_HDROP).
CComPtr<IDataObject> MakeFileDropData(std::span<const CString> paths);
/// Text, as CF_UNICODETEXT.
CComPtr<IDataObject> MakeTextData(const CString& text);

/// Drags the data from the mouse's position with OLE until the button is released or Escape is pressed. Returns the
/// effect that the target chose, DROPEFFECT_NONE when nothing took it.
DWORD DragSampleData(IDataObject* data, DWORD allowed = DROPEFFECT_COPY);
