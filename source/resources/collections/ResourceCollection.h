// The indexed list of resources that pickers, combo boxes and presets read, and the kinds of resource.
#pragma once

#include "frame/Api.h"
#include "framework/Geometry.h"
#include "framework/String.h"
#include "host/Resources.h"

#include <optional>

class CRowIterator;
class CWnd;

/// Capabilities of an entry (GetCapabilities).
enum EResourceCapabilities : int
{
    kCanCategorize = 1,
    kCanRename = 2,
    kCanDelete = 4,
    kCanMove = 8,
    kCanCopy = 16,
    kAllCapabilities = 31,
};

/// An indexed list of resources. Indexes run from 0 to the count that IsValidIndex accepts and mean something only
/// until the next UpdateList (in file collections also until the favoured category or the duplicates flag change).
///
/// The host creates and owns the collections; the pickers borrow them. A label is a new wchar_t[] that the caller
/// frees with delete[]. A thumbnail stays the collection's, valid until its next GetDib. The window handed to the file
/// operations and UpdateList only owns the progress and shell dialogs. Host subclasses rely on the order of the
/// operations.
class VELA_CONTROLS_API VResourceCollection
{
public:
    virtual bool IsValidIndex(int index) = 0;
    /// Null when the entry has no thumbnail. `size`, when given, receives the picture's size (the styled-line
    /// collection reads from it the size to draw at).
    virtual const CRowIterator* GetDib(int index, CSize* size) = 0;
    virtual wchar_t* GetLabel(int index) = 0;
    virtual bool GetTooltip(int index, CString* tip) = 0;
    /// The strings that name the entry to the editor's category manager.
    virtual void GetIDStrings(int index, CString& id1, CString& id2, CString& id3) = 0;
    /// The category that the entry has by nature; empty when none.
    virtual CString GetDefaultCategory(int index) = 0;
    /// Starts an enumeration; GetNextResource then writes the valid indexes in list order, and false at the end.
    virtual void GetFirstResource() = 0;
    virtual bool GetNextResource(int& index) = 0;
    /// The subset of `wanted` (EResourceCapabilities) that the entry allows.
    virtual int GetCapabilities(int index, int wanted) = 0;
    /// On success writes the entry's new second and third identity strings into those that are given, so that the
    /// caller can carry the entry's categories over.
    virtual bool Rename(int index, const CString& newName, CWnd* parent, CString* newId2, CString* newId3) = 0;
    virtual bool Delete(int* indexes, int count, CWnd* parent) = 0;
    /// `folderIncluded` tells whether the folder is one of the collection's own. The three strings are reserved:
    /// callers pass null, and collections neither read nor write them.
    virtual bool Move(int* indexes, int count, const CString& folder, bool& folderIncluded, CWnd* parent, CString*,
                      CString*, CString*) = 0;
    /// With `newName`, copies the one entry under that name.
    virtual bool Copy(int* indexes, int count, const CString& folder, bool& folderIncluded, CWnd* parent, CString*,
                      CString*, CString*, const CString* newName) = 0;
    virtual void UpdateList(CWnd* parent) = 0;
    /// Whether entries with equal labels are all listed. Returns the previous setting.
    virtual bool AllowDuplicates(bool allow) = 0;
    /// Among entries with equal labels, the one in this category is listed.
    virtual void FavorCategory(CString category) = 0;
    virtual void SetUsesImmediate(bool uses);
    /// True asks the picker to show one extra entry ahead of the list.
    virtual bool UsesImmediate();
    /// Empty when the entry has no file or the index is not valid.
    virtual CString GetFileName(int index) const = 0;

protected:
    VResourceCollection() = default;
    VResourceCollection(const VResourceCollection&) = default;
    VResourceCollection& operator=(const VResourceCollection&) = default;
    /// Deleted only through a concrete class, whose destructor is virtual.
    ~VResourceCollection() = default;
};

/// The cursor of an enumeration: -1 until the first GetFirstResource.
class CResourceCursor
{
public:
    void Restart() { m_next = 0; }
    /// Writes the next index below `count` and moves on; false at the end or before a restart.
    bool Next(int& index, int count);

private:
    int m_next = -1;
};

/// A label as GetLabel answers it: a copy that the caller frees with delete[].
wchar_t* NewLabel(const CString& text);

/// The name of a kind in profile and registry sections; "misc" outside 0 to 18.
const wchar_t* GetResourceKeyName(int kind);
/// The title of the picker's dialog for a kind; none outside 0 to 19.
const wchar_t* GetResourceTitle(int kind);
/// The editor's file-location type of a kind; none outside 0 to 18.
std::optional<EFileLocationsType> GetResourceFileLocationsType(int kind);

/// The category under which the editor's open images appear.
VELA_CONTROLS_API CString GetOpenImageCategory();
