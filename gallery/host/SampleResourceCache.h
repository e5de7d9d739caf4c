// The sample editor's resource cache: the files of some folders, each with a thumbnail of its own colour.
#pragma once

#include "gallery/host/HostObject.h"
#include "gdi/RowIterator.h"
#include "host/ResourceCache.h"

#include <vector>

/// What the files of a cached folder are.
enum class ECachedKind
{
    Plain,
    /// Draw a square of their colour themselves.
    PresetShapes,
    /// Line-style files (see ReadSampleLineStyle); one that cannot be read is cached as a plain file.
    StyledLines,
};

/// Caches the files of its folders at each refresh, in folder order, then as the system lists them. A cached file is
/// its own cached object: its identity strings are its folder, its file name and an empty string, its thumbnail a
/// square in a colour that its name chooses.
class CSampleResourceCache final : public VResourceCacheSource
{
public:
    /// `folder` ends with a backslash.
    void AddFolder(const CString& folder, const CString& defaultCategory, ECachedKind kind = ECachedKind::Plain);

    int GetCount() override { return static_cast<int>(m_items.size()); }
    /// kTeskBadArgument for an index outside the cache. The category and the flags do not change the answer.
    CErrorAutoThrow GetItem(int index, ICacheableObjectSource** file, ICacheableObject** object,
                            const CString& category, CString* label, bool query, bool allowDuplicates) override;
    /// Reports a step for each folder. A missing folder fails with kTeskFileNotFound, after the others are cached.
    CErrorAutoThrow Refresh(CStatusControl* status) override;
    bool IsFolderIncluded(const CString& folder) override;
    void* GetCategoryContext() override { return this; }

private:
    struct SFolder
    {
        CString folder;
        CString category;
        ECachedKind kind;
    };
    struct SItem
    {
        CComPtr<ICacheableObjectSource> file;
        CComPtr<ICacheableObject> object;
        CString label;
    };
    std::vector<SFolder> m_folders;
    std::vector<SItem> m_items;
};
