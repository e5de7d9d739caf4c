#include "controls/buttons/Superclass.h"

#include "framework/Module.h"
#include "framework/Wnd.h"

bool RegisterSingleClickClass(const wchar_t* name, const wchar_t* systemClass)
{
    WNDCLASS windowClass;
    if (!::GetClassInfo(nullptr, systemClass, &windowClass))
        return false;
    windowClass.lpszClassName = name;
    windowClass.style &= ~CS_DBLCLKS;
    windowClass.hInstance = AfxGetInstanceHandle();
    return AfxRegisterClass(&windowClass);
}
