#include "framework/File.h"

BOOL CFile::Open(const wchar_t* path, UINT flags)
{
    Close();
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
