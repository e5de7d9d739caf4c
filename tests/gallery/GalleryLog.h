// Reading the gallery's log of notifications.
#pragma once

#include "framework/Wnd.h"

#include <vector>

/// The lines that the log gained since the line `read`, which then moves past them.
inline std::vector<CString> TakeLogLines(const CWnd& log, int& read)
{
    const auto count = static_cast<int>(log.SendMessage(LB_GETCOUNT));
    std::vector<CString> lines;
    for (; read < count; ++read)
    {
        CString line;
        const auto length = static_cast<int>(log.SendMessage(LB_GETTEXTLEN, read));
        log.SendMessage(LB_GETTEXT, read, reinterpret_cast<LPARAM>(line.GetBuffer(length)));
        line.ReleaseBuffer();
        lines.push_back(line);
    }
    return lines;
}
