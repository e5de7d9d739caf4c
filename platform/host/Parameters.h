// The editor's parameter repositories: typed values by id, which hold a command's settings or the user's preferences.
// An interface that is handed out carries a reference for the caller.
#pragma once

#include "framework/ComPtr.h"
#include "gdi/QGeometry.h"
#include "services/Errors.h"

/// One entry of a repository. An entry that is a sub-repository also answers IParameterRepository.
struct IParameterValue : IUnknown
{
    virtual bool IsEmpty() = 0;
    /// Back to the default.
    virtual CErrorAutoThrow Reset() = 0;
};
VELA_INTERFACE_ID(IParameterValue, 0x6E1C52D4, 0x93A7, 0x4B0E, 0x8F, 0x21, 0x5D, 0x7A, 0xC4, 0x38, 0xE9, 0x10)

/// The values are read and written through the typed accessors below, which a repository is queried for.
struct IParameterRepository : IUnknown
{
    /// A copy that shares nothing with this repository.
    virtual CErrorAutoThrow Clone(IParameterRepository** copy) = 0;
    /// Every value back to its default, in sub-repositories too.
    virtual CErrorAutoThrow Reset() = 0;
    /// Null, and no failure, when there is no value with that id.
    virtual CErrorAutoThrow GetValue(int id, IParameterValue** value) = 0;
    /// These two walk the values by rising id, which they leave in `id`. The value is null after the last one.
    virtual CErrorAutoThrow GetFirst(int* id, IParameterValue** value) = 0;
    virtual CErrorAutoThrow GetNext(int* id, IParameterValue** value) = 0;
    virtual bool IsEqual(IParameterRepository* other) = 0;
};
VELA_INTERFACE_ID(IParameterRepository, 0x803750AB, 0x78B3, 0x4217, 0x9E, 0x4A, 0x2E, 0xF6, 0xC8, 0x1F, 0x72, 0x62)

struct IRepositoryAccess : IUnknown
{
    /// Null, and no failure, when there is no sub-repository with that id.
    virtual CErrorAutoThrow GetSubRepository(int id, IParameterRepository** repository) = 0;
};
VELA_INTERFACE_ID(IRepositoryAccess, 0x13917B51, 0xA387, 0x4640, 0x96, 0xC5, 0xCA, 0x32, 0xA0, 0x0E, 0x2B, 0xB4)

// The typed accessors fail for an id that is not defined with their type. The last argument of a setter is the
// editor's to give a meaning; the library always passes false.

struct IBoolParameterAccess : IUnknown
{
    virtual CErrorAutoThrow GetBOOL(int id, BOOL* value) = 0;
    virtual CErrorAutoThrow GetBool(int id, bool* value) = 0;
    virtual CErrorAutoThrow SetBool(int id, bool value, bool option) = 0;
};
VELA_INTERFACE_ID(IBoolParameterAccess, 0x27094073, 0xDDA0, 0x4F17, 0xA0, 0xEE, 0x0A, 0x63, 0xC9, 0x27, 0x9C, 0xA8)

struct ILongParameterAccess : IUnknown
{
    virtual CErrorAutoThrow GetLong(int id, long* value) = 0;
    virtual CErrorAutoThrow SetLong(int id, long value, bool option) = 0;
    /// The same as SetLong, for a caller that has an int.
    virtual CErrorAutoThrow SetInt(int id, int value, bool option) = 0;
};
VELA_INTERFACE_ID(ILongParameterAccess, 0x41D2A29F, 0xA2AB, 0x4491, 0x92, 0x46, 0x03, 0xBC, 0x09, 0x88, 0x8A, 0xF4)

struct IIntParameterAccess : IUnknown
{
    virtual CErrorAutoThrow GetInt(int id, int* value) = 0;
    virtual CErrorAutoThrow SetInt(int id, int value, bool option) = 0;
};
VELA_INTERFACE_ID(IIntParameterAccess, 0xC93879F9, 0x19B5, 0x4465, 0x93, 0xCA, 0x8D, 0xA0, 0x1C, 0x90, 0x5C, 0xEA)

struct IColorParameterAccess : IUnknown
{
    virtual CErrorAutoThrow GetColor(int id, COLORREF* value) = 0;
};
VELA_INTERFACE_ID(IColorParameterAccess, 0x3DB82B9C, 0x43AE, 0x4547, 0xA2, 0xFA, 0x79, 0xBF, 0x50, 0x23, 0x04, 0xE2)

struct IRectParameterAccess : IUnknown
{
    virtual CErrorAutoThrow GetRect(int id, SQRECT* value) = 0;
    virtual CErrorAutoThrow SetRect(int id, const SQRECT& value, bool option) = 0;
};
VELA_INTERFACE_ID(IRectParameterAccess, 0xB71CE54C, 0x257D, 0x4879, 0xBB, 0xF7, 0xA2, 0x4F, 0xF1, 0x52, 0x3A, 0x97)

struct IStringParameterAccess : IUnknown
{
    virtual CErrorAutoThrow GetString(int id, CString* value) = 0;
};
VELA_INTERFACE_ID(IStringParameterAccess, 0xA758F827, 0x12C5, 0x4436, 0x81, 0x5F, 0x39, 0x0C, 0xCA, 0x91, 0x1D, 0xB0)
