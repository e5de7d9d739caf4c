// Collections whose entries are files, and the collection of the files that the editor's file locations find.
#pragma once

#include "framework/ComPtr.h"
#include "framework/StringArray.h"
#include "resources/collections/ResourceCollection.h"

#include <map>
#include <set>
#include <vector>

/// The base of every collection whose entries are files: the tip, identity strings and capabilities of an entry come
/// from its path, and the file operations go through the shell, which asks the user for confirmations. A name given
/// to Rename or Copy must be a plain file name; one that would reach outside the target folder fails the operation
/// before the shell is called.
class VELA_CONTROLS_API VResourceCollectionFromFiles : public VResourceCollection
{
public:
    /// The label and, on a line of its own, the path.
    bool GetTooltip(int index, CString* tip) override;
    /// The folder (without its backslash), the file name and an empty string.
    void GetIDStrings(int index, CString& id1, CString& id2, CString& id3) override;
    /// Everything that is wanted for an entry with a file, nothing otherwise.
    int GetCapabilities(int index, int wanted) override;
    /// Keeps the old extension unless the new name ends with it. `newId2` receives the new file name.
    bool Rename(int index, const CString& newName, CWnd* parent, CString* newId2, CString* newId3) override;
    /// Into the recycle bin. True also when the user stopped it part way, so that the caller refreshes.
    bool Delete(int* indexes, int count, CWnd* parent) override;
    bool Move(int* indexes, int count, const CString& folder, bool& folderIncluded, CWnd* parent, CString*, CString*,
              CString*) override;
    bool Copy(int* indexes, int count, const CString& folder, bool& folderIncluded, CWnd* parent, CString*, CString*,
              CString*, const CString* newName) override;

protected:
    VResourceCollectionFromFiles() = default;
    VResourceCollectionFromFiles(const VResourceCollectionFromFiles&) {}
    VResourceCollectionFromFiles& operator=(const VResourceCollectionFromFiles&) { return *this; }
    ~VResourceCollectionFromFiles() = default;

    virtual bool CopyOrMove(bool copy, int* indexes, int count, const CString& folder, bool& folderIncluded,
                            CWnd* parent, CString*, CString*, CString*, const CString* newName);
    /// Whether the folder is one of the collection's own.
    virtual bool IsFolderIncluded(CString folder) const = 0;
};

/// A path split at its last backslash, which neither part keeps. A path without one is all file name.
struct SPathParts
{
    explicit SPathParts(const CString& path);

    CString folder;
    CString fileName;
};

/// Lists the files of some file-location types and extensions that the editor's file locations find, sorted by label,
/// one for each label unless duplicates are allowed. Of several files with one label, the first in the favoured
/// category is listed. The owner sets the types, extensions and the two services, then calls UpdateList.
///
/// Invariant: the visible entries are positions into the paths and labels; the folder index holds positions into
/// the folder records. Both are rebuilt whenever what they refer to changes.
class VELA_CONTROLS_API CResourceCollectionFromFiles : public VResourceCollectionFromFiles
{
public:
    CResourceCollectionFromFiles() = default;
    CResourceCollectionFromFiles(const CResourceCollectionFromFiles&) = delete;
    CResourceCollectionFromFiles& operator=(const CResourceCollectionFromFiles&) = delete;
    virtual ~CResourceCollectionFromFiles() = default;

    /// The path of the first entry with exactly that label (case counts); empty when none.
    virtual CString GetFileName(const wchar_t* label);
    /// The label of a file from its name without extension.
    virtual CString ResourceNameFromFile(const CString& baseName) const;
    /// Asked for each file found; true keeps it.
    virtual bool IsFileIncluded(CString folder, CString fileName) const;
    /// Rebuilds the visible entries.
    virtual void FillList();

    void AddFileType(EFileLocationsType type) { m_fileTypes.push_back(type); }
    /// Without a dot. One added twice is kept once.
    void AddExtension(const wchar_t* extension) { m_extensions.insert(CString(extension)); }
    void AddExtensions(const wchar_t** extensions, int count);
    void ClearExtensionList() { m_extensions.clear(); }

    bool IsValidIndex(int index) override;
    const CRowIterator* GetDib(int, CSize*) override { return nullptr; }
    wchar_t* GetLabel(int index) override;
    CString GetDefaultCategory(int index) override;
    void GetFirstResource() override;
    bool GetNextResource(int& index) override;
    /// Searches again. The visible list follows at its first reader.
    void UpdateList(CWnd* parent) override;
    bool AllowDuplicates(bool allow) override;
    void FavorCategory(CString category) override;
    CString GetFileName(int index) const override;

    /// Borrowed; may stay null.
    VCategoryMgr* m_categoryManager = nullptr;
    CComPtr<IFileLocations> m_fileLocations;

protected:
    bool IsFolderIncluded(CString folder) const override;

    void CheckList() const;
    /// Whether the file lies in the favoured category, by the category manager or its folder's default category.
    bool CategoryMatches(const CString& path) const;

    /// Empties the paths, labels and folders, and marks the list stale.
    void ClearFiles();
    void RebuildFolderIndex();
    /// Appends to the visible entries the positions from `first` on, sorted by label and merged as the duplicates
    /// flag and the favoured category say.
    void AppendSortedEntries(int first) const;
    void ClearVisible() const { m_visible.clear(); }
    void InsertVisibleAtFront(int position) const { m_visible.insert(m_visible.begin(), position); }
    void MarkFilled() const { m_stale = false; }
    int VisibleCount() const { return static_cast<int>(m_visible.size()); }
    const CString& VisibleLabel(int index) const { return m_labels[m_visible[index]]; }

    std::vector<SResourceFolder> m_folders;
    CStringArray m_paths;
    CStringArray m_labels;

private:
    struct SNoCaseLess
    {
        bool operator()(const CString& a, const CString& b) const { return a.CompareNoCase(b) < 0; }
    };
    /// Exported: the inline operations of the extension set that a host compiles call it.
    struct VELA_CONTROLS_API SSystemNoCaseLess
    {
        bool operator()(const CString& a, const CString& b) const;
    };

    CString SearchMask() const;
    void KeepFoundFile(const CString& path);
    /// Of the records for that folder, the first; null when none.
    const SResourceFolder* FindFolder(const CString& folder) const;

    mutable bool m_stale = true;
    bool m_allowDuplicates = false;
    CString m_favoredCategory;
    std::map<CString, size_t, SNoCaseLess> m_folderIndex;
    mutable std::vector<int> m_visible;
    std::vector<EFileLocationsType> m_fileTypes;
    CResourceCursor m_cursor;
    std::set<CString, SSystemNoCaseLess> m_extensions;
};
