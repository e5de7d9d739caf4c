#pragma once

#include "framework/String.h"

#include <vector>

/// While this lives, the library's font enumeration finds these fonts in place of the installed ones. For tests and
/// benchmarks, which must not depend on one machine's fonts.
class CMadeUpFonts
{
public:
    struct SFont
    {
        CString face;
        BYTE charSet = ANSI_CHARSET;
        DWORD type = TRUETYPE_FONTTYPE;
        CString script = L"Western";
    };

    /// The fonts are borrowed.
    explicit CMadeUpFonts(const std::vector<SFont>& fonts);
    CMadeUpFonts(const CMadeUpFonts&) = delete;
    CMadeUpFonts& operator=(const CMadeUpFonts&) = delete;
    ~CMadeUpFonts();
};
