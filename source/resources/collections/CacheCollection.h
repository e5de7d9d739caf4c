// Collections of the editor's resource cache, with immediate items ahead of the cached ones.
#pragma once

#include "gdi/RowIterator.h"
#include "host/Context.h"
#include "host/ResourceCache.h"
#include "resources/collections/FileCollection.h"

/// Lists the editor's resource cache. Indexes below the number of immediates name immediate items, which subclasses
/// supply; index i above them names cache item i - immediates. Every answer is asked of the cache afresh; the
/// favoured category and the duplicates flag go with each query. The owner keeps the cache source alive.
class VELA_CONTROLS_API CResourceCollectionFromCache : public VResourceCollectionFromFiles
{
public:
    CResourceCollectionFromCache() = default;
    CResourceCollectionFromCache(const CResourceCollectionFromCache&) = default;
    CResourceCollectionFromCache& operator=(const CResourceCollectionFromCache&) = default;
    virtual ~CResourceCollectionFromCache() = default;

    virtual const CRowIterator* GetImmediateDib(int index, CSize* size);
    virtual CString GetImmediateLabel(int index);
    /// The label.
    virtual bool GetImmediateTooltip(int index, CString* tip);
    virtual CString GetImmediateCategory(int index);

    bool IsValidIndex(int index) override;
    /// A cached object without a thumbnail raises CQException 101.
    const CRowIterator* GetDib(int index, CSize* size) override;
    wchar_t* GetLabel(int index) override;
    void GetIDStrings(int index, CString& id1, CString& id2, CString& id3) override;
    /// Empty also when the cache fails.
    CString GetDefaultCategory(int index) override;
    void GetFirstResource() override;
    bool GetNextResource(int& index) override;
    /// Refreshes the cache behind a progress popup that cannot cancel it.
    void UpdateList(CWnd* parent) override;
    bool AllowDuplicates(bool allow) override;
    void FavorCategory(CString category) override { m_favoredCategory = category; }
    void SetUsesImmediate(bool uses) override { m_usesImmediate = uses; }
    bool UsesImmediate() override { return m_usesImmediate; }
    CString GetFileName(int index) const override;

    void SetNumberOfImmediates(int count) { m_immediates = count; }
    int GetNumberOfImmediates() const { return m_immediates; }
    /// What the editor's main window says of the item's file; -1 for an immediate item or without an answer.
    IPM_PurchaseType GetFilePurchaseType(int index);
    CString GetItemSKUID(int index);

    /// Borrowed. The owner may hand the collection on before it sets the source: until then the collection lists
    /// only its immediate items, and a query for a cached item raises CQException (kTeskMissingObject), as a refresh
    /// does, rather than reading through a null source.
    VResourceCacheSource* m_cacheSource = nullptr;

protected:
    bool IsFolderIncluded(CString folder) const override;

    bool IsImmediate(int index) const { return index >= 0 && index < m_immediates; }
    /// What the cache gives for item `cacheIndex`, as far as it is asked for. A failure raises CQException.
    struct SCachedItem
    {
        CComPtr<ICacheableObjectSource> file;
        CComPtr<ICacheableObject> object;
        CString label;
    };
    enum EItemParts
    {
        kFile = 1,
        kObject = 2,
        kLabel = 4,
    };
    SCachedItem QueryItem(int cacheIndex, int parts) const;
    /// Handed to the cache with every query; always true.
    bool QueryFlag() const { return m_queryFlag; }
    const CString& FavoredCategory() const { return m_favoredCategory; }

private:
    /// The editor's purchase record of a file, or null.
    const SContentPurchaseRecord* PurchaseRecord(const CString& path) const;
    int Count() const;

    bool m_queryFlag = true;
    bool m_usesImmediate = false;
    bool m_allowDuplicates = false;
    CString m_favoredCategory;
    CResourceCursor m_cursor;
    int m_immediates = 0;
};

/// A cache whose items the collection draws itself, into one image of its own that stays valid until the next
/// GetDib. It has no immediate items: an index is a cache index.
class VELA_CONTROLS_API CSelfDrawnResourceCollectionFromCache : public CResourceCollectionFromCache
{
public:
    void SetExecutionContext(ICommandExecutionContext* context) { m_context = context; }

    wchar_t* GetLabel(int index) override;

protected:
    CComPtr<ICommandExecutionContext> m_context;
    CRowIterator m_thumbnail;
};

/// Cached preset shapes, which draw their own thumbnails. They can be given categories, and nothing more.
class VELA_CONTROLS_API CPresetShapesResourceCollectionFromCache : public CSelfDrawnResourceCollectionFromCache
{
public:
    /// Null for a shape that cannot draw itself. The image is the collection's, until the next call.
    const CRowIterator* GetDib(int index, CSize* size) override;
    /// The third string is the index and the label, "5;Star": stored assignments are keyed on it.
    void GetIDStrings(int index, CString& id1, CString& id2, CString& id3) override;
    int GetCapabilities(int, int wanted) override { return wanted & kCanCategorize; }
};

/// Cached styled lines, each drawn as a stroke of its line style.
class VELA_CONTROLS_API CStyledLineResourceCollectionFromCache : public CSelfDrawnResourceCollectionFromCache
{
public:
    /// Draws at the width and height in `size`, which must be given and is not written. Null when there is no size,
    /// the cache fails or the item is not a styled line; otherwise the collection's image, until the next call.
    const CRowIterator* GetDib(int index, CSize* size) override;
};
