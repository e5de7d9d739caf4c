#pragma once

/// Under HKEY_CURRENT_USER, where each test starts empty. The record is the key's default value.
inline constexpr const wchar_t* kRecordKey = L"Software\\Keltra\\RecordedArguments";
