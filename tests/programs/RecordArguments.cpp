// Stands in for a browser: leaves its arguments, each in brackets, in the registry for a test to read.
#include "tests/programs/RecordArguments.h"

#include "framework/RegKey.h"

#include <shellapi.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, char*, int)
{
    int count = 0;
    const TUniqueHandle<wchar_t**, ::LocalFree> arguments(::CommandLineToArgvW(::GetCommandLine(), &count));
    CString record;
    for (int i = 1; i < count; ++i)
        record += CString(L"[") + arguments.get()[i] + L"]";
    return CRegKey::Create(HKEY_CURRENT_USER, kRecordKey).WriteString(nullptr, record) ? 0 : 1;
}
