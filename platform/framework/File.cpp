/*
 * Wraps a Win32 file handle and, separately, tells device names from file names. Open translates
 * its flag bits into CreateFileW arguments after closing whatever was open, and Close returns the
 * object to its unopened state, ready for another Open. IsDeviceName works on the text alone and
 * touches no file.
 */
#include "framework/File.h"

#include <cwctype>
#include <string_view>

namespace
{
constexpr std::wstring_view kDevices[] = {L"NUL", L"CON", L"PRN", L"AUX"};
/// Followed by one digit or superscript digit.
constexpr std::wstring_view kNumberedDevices[] = {L"COM", L"LPT"};
constexpr std::wstring_view kDeviceDigits = L"0123456789\u00B9\u00B2\u00B3";
constexpr std::wstring_view kStrippedAtEnd = L". ";
} // namespace

bool IsDeviceName(const wchar_t* fileName)
{
    std::wstring_view name(fileName ? fileName : L"");
    // The system reads what comes before the first dot, without the spaces that end it.
    name = name.substr(0, name.find(L'.'));
    // When nothing remains, npos + 1 wraps to 0 and the name becomes empty, which matches no
    // device. "nul .txt" has become "nul " and now becomes "nul".
    name = name.substr(0, name.find_last_not_of(kStrippedAtEnd) + 1);
    std::wstring upper(name);
    for (wchar_t& c : upper)
        c = static_cast<wchar_t>(std::towupper(c));
    const std::wstring_view base(upper);
    for (const std::wstring_view device : kDevices)
        if (base == device)
            return true;
    // The exact length admits "COM1" but neither "COM" nor "COM10".
    for (const std::wstring_view device : kNumberedDevices)
        if (base.size() == device.size() + 1 && base.starts_with(device) &&
            kDeviceDigits.find(base.back()) != std::wstring_view::npos)
            return true;
    return false;
}

BOOL CFile::Open(const wchar_t* path, UINT flags)
{
    Close();
    // modeRead is 0 and cannot be tested as a bit, so the two low bits are compared as a number.
    const UINT mode = flags & 0x3;
    const DWORD access = mode == modeRead    ? GENERIC_READ
                         : mode == modeWrite ? GENERIC_WRITE
                                             : GENERIC_READ | GENERIC_WRITE;
    const DWORD share = (flags & shareExclusive)   ? 0
                        : (flags & shareDenyWrite) ? FILE_SHARE_READ
                                                   : FILE_SHARE_READ | FILE_SHARE_WRITE;
    const DWORD disposition = (flags & modeCreate) ? CREATE_ALWAYS : OPEN_EXISTING;
    m_file = ::CreateFileW(path, access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    return IsOpen();
}

bool CFile::Write(const void* data, UINT count)
{
    DWORD written = 0;
    return IsOpen() && ::WriteFile(m_file, data, count, &written, nullptr) && written == count;
}

UINT CFile::Read(void* data, UINT count)
{
    DWORD read = 0;
    // A result of 0 stands for a failure as well as for the end of the file.
    if (!IsOpen() || !::ReadFile(m_file, data, count, &read, nullptr))
        return 0;
    return read;
}

void CFile::Close()
{
    if (IsOpen())
        ::CloseHandle(m_file);
    m_file = INVALID_HANDLE_VALUE;
}
