// The editor's parameter repositories: typed values by id, which hold a command's settings or the user's preferences.
// An interface that is handed out carries a reference for the caller.
#pragma once

#include "framework/ComPtr.h"
#include "framework/String.h"
#include "gdi/QGeometry.h"
#include "services/Errors.h"

#include <oleauto.h>

struct ICommandExecutionContext;

/// The editor's flags of a value, which IParameterValue::HasFlag and SetFlag read and write.
namespace parameter_flag
{
constexpr DWORD kShownRepository = 0x08; ///< a sub-repository that the user sees, with its values
constexpr DWORD kShownList = 0x10;       ///< a list that the user sees, with its items
constexpr DWORD kShownGroup = kShownRepository | kShownList;
constexpr DWORD kInPreset = 0x20; ///< the value goes into a preset that is saved
} // namespace parameter_flag

/// One entry of a repository. An entry that is a sub-repository also answers IParameterRepository, one that is a
/// list IListParameterValue, and one that holds an object (a picture, a path) IObjectValue.
struct IParameterValue : IUnknown
{
    virtual bool IsEmpty() = 0;
    /// Back to the default.
    virtual CErrorAutoThrow Reset() = 0;
    /// Whether any bit of the mask is among the value's flags (parameter_flag).
    virtual bool HasFlag(DWORD mask) = 0;
    /// Sets or clears the bits of the mask.
    virtual CErrorAutoThrow SetFlag(DWORD mask, bool set) = 0;
    /// The name that the user reads; a sub-repository's may be a path of names with backslashes.
    virtual CErrorAutoThrow GetName(CString* name) = 0;
    /// The name by which scripts know the value, a path with backslashes like the name.
    virtual CErrorAutoThrow GetScriptName(CString* name) = 0;
    /// The value as the user reads it, in a new string of the system's string allocator (SysAllocString), which the
    /// caller frees with SysFreeString, most simply by attaching it to a CComBSTR. Null for a value without text.
    virtual CErrorAutoThrow GetValueText(BSTR* text) = 0;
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
    /// Gives the values that have a range a value chosen at random within it.
    virtual CErrorAutoThrow Randomize() = 0;
    /// Makes the present values of the sub-repository those that the editor keeps for the command's next run.
    virtual CErrorAutoThrow CommitSubRepository(ICommandExecutionContext* context, int id) = 0;
};
VELA_INTERFACE_ID(IParameterRepository, 0x803750AB, 0x78B3, 0x4217, 0x9E, 0x4A, 0x2E, 0xF6, 0xC8, 0x1F, 0x72, 0x62)

/// A value that is a list of values, which are items of it rather than entries with ids.
struct IListParameterValue : IUnknown
{
    virtual int GetCount() = 0;
    /// Null, and no failure, for an index outside 0 to the count - 1.
    virtual CErrorAutoThrow GetItem(int index, IParameterValue** item) = 0;
};
VELA_INTERFACE_ID(IListParameterValue, 0x2B9D64E1, 0x7C30, 0x4F85, 0xA1, 0x6B, 0xD8, 0x43, 0x0E, 0x97, 0x5C, 0x21)

/// Answered by a value that holds an object, such as a picture, whose text says nothing to the user.
struct IObjectValue : IUnknown
{
};
VELA_INTERFACE_ID(IObjectValue, 0xEC796313, 0x0DB0, 0x4CE2, 0xAD, 0x40, 0x55, 0x7F, 0xB5, 0xA3, 0x84, 0x98)

/// How the editor's user interface treats a value. Every plain value answers it.
namespace ui_attribute
{
constexpr int kShownInPresets = 16; ///< offered in the tree of the save-preset dialog
} // namespace ui_attribute

struct IParameterUIAttributes : IUnknown
{
    virtual bool HasAttribute(int attribute) = 0;
};
VELA_INTERFACE_ID(IParameterUIAttributes, 0x4E52A8FD, 0x855B, 0x4C88, 0xB2, 0x0E, 0x05, 0xBE, 0x37, 0xC0, 0xEF, 0xA0)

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
