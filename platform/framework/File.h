#pragma once

#include "framework/String.h"

/// A file on disk, opened for reading or writing, and closed at the end of its life.
class VELA_PLATFORM_API CFile
{
public:
    enum EOpenFlags : UINT
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        modeCreate = 0x1000,
    };

    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    ~CFile() { Close(); }

    /// With modeCreate the file is made, or emptied when it exists.
    BOOL Open(const wchar_t* path, UINT flags);
    /// False when not every byte reached the file.
    bool Write(const void* data, UINT count);
    UINT Read(void* data, UINT count);
    void Close();
    bool IsOpen() const { return m_file != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_file = INVALID_HANDLE_VALUE;
};

/// Whether the system takes a file name for a device in whatever folder it stands: NUL, CON, PRN, AUX, COM0 to COM9
/// and LPT0 to LPT9 (with ¹, ² and ³ too), in any case, alone or before an extension, and with trailing dots or
/// spaces, which the system strips. Opening such a name reaches the device, not a file.
VELA_PLATFORM_API bool IsDeviceName(const wchar_t* fileName);
