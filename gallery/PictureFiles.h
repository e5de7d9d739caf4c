#pragma once

#include "framework/Wnd.h"

#include <vector>

enum class EFileCount
{
    One,
    Several
};

/// Shows the system's open dialog. Returns the full paths of the chosen pictures, and none when it was cancelled.
/// MakeFileUtility (gallery/host/SampleFileUtility.h) reads them.
std::vector<CString> AskForPictureFiles(const CWnd& owner, EFileCount count);
