/*
 * Answers a module's font enumeration from a borrowed list, which a file-wide pointer carries from
 * the constructor to the replacement function.
 */
#include "gallery/host/MadeUpFonts.h"

#include "gallery/host/Diagnostics.h"

namespace
{
const std::vector<CMadeUpFonts::SFont>* g_fonts = nullptr;

int WINAPI Enumerate(HDC dc, LOGFONT* wanted, FONTENUMPROC report, LPARAM value, DWORD flags)
{
    if (!g_fonts)
        return ::EnumFontFamiliesEx(dc, wanted, report, value, flags);
    for (const CMadeUpFonts::SFont& font : *g_fonts)
    {
        // Copies stop one character short of the zeroed arrays, so a long name is cut but stays
        // terminated.
        ENUMLOGFONTEX names{};
        font.face.View().copy(names.elfLogFont.lfFaceName, LF_FACESIZE - 1);
        font.face.View().copy(names.elfFullName, LF_FULLFACESIZE - 1);
        font.script.View().copy(names.elfScript, LF_FACESIZE - 1);
        names.elfLogFont.lfCharSet = font.charSet;
        const TEXTMETRIC metrics{};
        if (!report(&names.elfLogFont, &metrics, font.type, value))
            return 0;
    }
    return 1;
}
} // namespace

CMadeUpFonts::CMadeUpFonts(const std::vector<SFont>& fonts)
{
    g_fonts = &fonts;
    RedirectImport(L"VelaControls.dll", "EnumFontFamiliesExW", reinterpret_cast<const void*>(Enumerate));
}

CMadeUpFonts::~CMadeUpFonts()
{
    // Nothing here undoes the redirect, so null must send later calls on to the system.
    g_fonts = nullptr;
}
