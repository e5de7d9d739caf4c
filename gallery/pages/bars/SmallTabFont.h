#pragma once

#include "framework/Wnd.h"

/// A page's font in a size for small tabs. Their strip is 16 pixels thick at every scale, so it is given in pixels too.
inline CFont MakeSmallTabFont(const CWnd& page)
{
    constexpr LONG kHeight = -11;
    LOGFONT description{};
    page.GetFont()->GetLogFont(&description);
    description.lfHeight = kHeight;
    CFont font;
    font.CreateFontIndirect(&description);
    return font;
}
