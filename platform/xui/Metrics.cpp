/*
 * Reads the screen's dpi and picks an installed font, each once on first use and then kept for the
 * whole process, so a later change of either is not noticed.
 */
#include "xui/Metrics.h"

#include "framework/DeviceContext.h"

#include <string>

namespace
{
/// A face that the system only substitutes another for is listed too, but under the other's full name.
bool IsFaceInstalled(const wchar_t* face)
{
    LOGFONT wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    ::lstrcpyn(wanted.lfFaceName, face, LF_FACESIZE);
    std::wstring fullName;
    const auto takeFirst = [](const LOGFONT* font, const TEXTMETRIC*, DWORD, LPARAM name) {
        *reinterpret_cast<std::wstring*>(name) = reinterpret_cast<const ENUMLOGFONTEX*>(font)->elfFullName;
        // Zero ends the enumeration after its first font.
        return 0;
    };
    ::EnumFontFamiliesEx(CClientDC(nullptr), &wanted, takeFirst, reinterpret_cast<LPARAM>(&fullName), 0);
    // An absent face leaves the name empty, which fails here.
    return fullName.starts_with(face);
}

const wchar_t* ChooseFace()
{
    for (const wchar_t* face : {L"Segoe UI", L"Liberation Sans", L"Arial"})
    {
        if (IsFaceInstalled(face))
            return face;
    }
    return L"MS Shell Dlg 2";
}
} // namespace

int XUIScale(int size)
{
    static const int dpi = CClientDC(nullptr).GetDeviceCaps(LOGPIXELSX);
    // At 144 dpi a size of 12 becomes 18.
    return dpi > 0 ? ::MulDiv(size, dpi, USER_DEFAULT_SCREEN_DPI) : size;
}

bool IsXP()
{
    return false;
}

const wchar_t* GetFontNameXUI()
{
    static const wchar_t* const face = ChooseFace();
    return face;
}
