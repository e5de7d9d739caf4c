// The inline templates of the public headers, which no translation unit emits until it uses them.
#include "frame/Trace.h"

// The system's commctrl.h has an inline DSA_Sort that calls one which MinGW's import library lacks. Keeping every
// inline function keeps that one too, so its import's slot is given here.
extern "C"
{
    void* __imp_DSA_Sort = nullptr;
}

int main()
{
    RTRACE(kTraceInfo, L"main").Trace(L"%d %s\n", 1, L"two");
    RTRACE().Trace(L"no level\n");
    return 0;
}
