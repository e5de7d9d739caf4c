#include "uia/System.h"

namespace
{
template <class Result, class... Args>
void Bind(Result(WINAPI*& function)(Args...), HMODULE library, const char* name)
{
    if (const FARPROC address = library ? ::GetProcAddress(library, name) : nullptr)
        function = reinterpret_cast<Result(WINAPI*)(Args...)>(reinterpret_cast<void*>(address));
    else
        function = [](Args...) { return Result{}; };
}

SUiaSystem Load()
{
    // Never freed: clients may call providers for as long as the process lives.
    const HMODULE library = ::LoadLibraryEx(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    SUiaSystem system{};
    Bind(system.clientsAreListening, library, "UiaClientsAreListening");
    Bind(system.returnRawElementProvider, library, "UiaReturnRawElementProvider");
    Bind(system.hostProviderFromHwnd, library, "UiaHostProviderFromHwnd");
    Bind(system.raiseEvent, library, "UiaRaiseAutomationEvent");
    Bind(system.raisePropertyChanged, library, "UiaRaiseAutomationPropertyChangedEvent");
    Bind(system.raiseStructureChanged, library, "UiaRaiseStructureChangedEvent");
    return system;
}
} // namespace

SUiaSystem& UiaSystem()
{
    static SUiaSystem system = Load();
    return system;
}
