#include "xui/Metrics.h"

#include "framework/DeviceContext.h"

namespace
{
bool IsFaceInstalled(const wchar_t* face)
{
    LOGFONT wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    ::lstrcpyn(wanted.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    const auto note = [](const LOGFONT*, const TEXTMETRIC*, DWORD, LPARAM flag) {
        *reinterpret_cast<bool*>(flag) = true;
        return 0;
    };
    ::EnumFontFamiliesEx(CClientDC(nullptr), &wanted, note, reinterpret_cast<LPARAM>(&found), 0);
    return found;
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
    return dpi > 0 ? ::MulDiv(size, dpi, USER_DEFAULT_SCREEN_DPI) : size;
}

const wchar_t* GetFontNameXUI()
{
    static const wchar_t* const face = ChooseFace();
    return face;
}
