#include "frame/helpers/Fonts.h"

LOGFONT DescribeFont(HGDIOBJ font)
{
    LOGFONT description{};
    ::GetObject(font, sizeof description, &description);
    return description;
}

LOGFONT DescribeFace(const CString& face, int height)
{
    LOGFONT description{};
    description.lfHeight = height;
    description.lfCharSet = DEFAULT_CHARSET;
    face.View().copy(description.lfFaceName, LF_FACESIZE - 1);
    return description;
}

CFont FontFrom(const LOGFONT& description)
{
    CFont font;
    font.CreateFontIndirect(&description);
    return font;
}

CFont TurnedFontFrom(LOGFONT description, ETextDirection direction)
{
    description.lfEscapement = description.lfOrientation = static_cast<LONG>(direction);
    return FontFrom(description);
}
