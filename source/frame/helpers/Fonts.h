// The stock font, and fonts made from a face or from another font.
#pragma once

#include "framework/Gdi.h"

/// The way in which a line of text runs, as a LOGFONT's escapement.
enum class ETextDirection : LONG
{
    Across = 0,
    Upward = 900,
    Downward = 2700,
};

/// The system's font for controls that are given none.
inline HFONT GetStockGuiFont()
{
    return static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

/// All zero for a handle that is no font's.
LOGFONT DescribeFont(HGDIOBJ font);

/// A face in the default character set. A negative height leaves out the room for accents, as in any LOGFONT.
LOGFONT DescribeFace(const CString& face, int height);

CFont FontFrom(const LOGFONT& description);
CFont TurnedFontFrom(LOGFONT description, ETextDirection direction);
