#include "framework/GdiPlus.h"

void AfxStartGdiPlus()
{
    // Never shut down: that may not be done while a library unloads, and GDI+ objects may live until then.
    [[maybe_unused]] static const Gdiplus::Status started = [] {
        ULONG_PTR token = 0;
        const Gdiplus::GdiplusStartupInput input;
        return Gdiplus::GdiplusStartup(&token, &input, nullptr);
    }();
}
