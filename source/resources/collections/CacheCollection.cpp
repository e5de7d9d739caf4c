#include "resources/collections/CacheCollection.h"

#include "frame/dialogs/StatusControlPopup.h"
#include "framework/WinApp.h"
#include "framework/Wnd.h"
#include "resources/lines/StyledLineDesc.h"

namespace
{
// The refresh's popup stays hidden for half a second, and after it while the progress runs fast enough.
constexpr double kRefreshPopupDelaySeconds = 0.5;
constexpr double kRefreshPopupThreshold = 80.0;
} // namespace

const CRowIterator* CResourceCollectionFromCache::GetImmediateDib(int, CSize*)
{
    return nullptr;
}

CString CResourceCollectionFromCache::GetImmediateLabel(int)
{
    return {};
}

bool CResourceCollectionFromCache::GetImmediateTooltip(int index, CString* tip)
{
    if (!tip)
        return false;
    *tip = GetImmediateLabel(index);
    return true;
}

CString CResourceCollectionFromCache::GetImmediateCategory(int)
{
    return {};
}

bool CResourceCollectionFromCache::IsValidIndex(int index)
{
    return index >= 0 && index < Count() + m_immediates;
}

const CRowIterator* CResourceCollectionFromCache::GetDib(int index, CSize* size)
{
    if (IsImmediate(index))
        return GetImmediateDib(index, size);
    const CComQIPtr<ICacheableThumbnail> thumbnail(QueryItem(index - m_immediates, kObject).object.p);
    if (!thumbnail)
        throw CQException(kTeskBadArgument);
    const CRowIterator* image = thumbnail->GetThumbnail();
    if (image && size)
        *size = CSize(image->GetWidth(), image->GetHeight());
    return image;
}

wchar_t* CResourceCollectionFromCache::GetLabel(int index)
{
    if (IsImmediate(index))
        return NewLabel(GetImmediateLabel(index));
    return NewLabel(QueryItem(index - m_immediates, kObject | kLabel).label);
}

void CResourceCollectionFromCache::GetIDStrings(int index, CString& id1, CString& id2, CString& id3)
{
    id1.Empty();
    id2.Empty();
    id3.Empty();
    if (IsImmediate(index))
        return;
    const SCachedItem item = QueryItem(index - m_immediates, kFile | kObject | kLabel);
    if (item.object)
        item.object->GetIDStrings(item.file, &id1, &id2, &id3);
}

CString CResourceCollectionFromCache::GetDefaultCategory(int index)
{
    if (IsImmediate(index))
        return GetImmediateCategory(index);
    try
    {
        const SCachedItem item = QueryItem(index - m_immediates, kFile);
        return item.file ? item.file->GetCategory(m_cacheSource->GetCategoryContext()) : CString();
    }
    catch (const CQException&)
    {
        return {};
    }
}

void CResourceCollectionFromCache::GetFirstResource()
{
    m_cursor.Restart();
    if (m_cacheSource)
        m_cacheSource->GetItem(0, nullptr, nullptr, m_favoredCategory, nullptr, m_queryFlag, m_allowDuplicates)
            .Ignore();
}

bool CResourceCollectionFromCache::GetNextResource(int& index)
{
    return m_cursor.Next(index, Count() + m_immediates);
}

void CResourceCollectionFromCache::UpdateList(CWnd* parent)
{
    if (!m_cacheSource)
        throw CQException(kTeskMissingObject);
    TeskErrorCode result;
    {
        CStatusControlPopup popup(parent);
        popup.SetDelay(kRefreshPopupDelaySeconds, kRefreshPopupThreshold);
        popup.HideCancel();
        result = m_cacheSource->Refresh(popup.GetStatusControl());
    }
    if (result != kTeskSuccess)
        throw CQException(result);
}

bool CResourceCollectionFromCache::AllowDuplicates(bool allow)
{
    return std::exchange(m_allowDuplicates, allow);
}

CString CResourceCollectionFromCache::GetFileName(int index) const
{
    if (IsImmediate(index))
        return {};
    const SCachedItem item = QueryItem(index - m_immediates, kFile);
    return item.file ? item.file->GetFileName() : CString();
}

IPM_PurchaseType CResourceCollectionFromCache::GetFilePurchaseType(int index)
{
    if (IsImmediate(index))
        return -1;
    const CString path = GetFileName(index);
    const SContentPurchaseRecord* record = path.IsEmpty() ? nullptr : PurchaseRecord(path);
    return record ? record->purchaseType : -1;
}

CString CResourceCollectionFromCache::GetItemSKUID(int index)
{
    if (IsImmediate(index))
        return {};
    const SContentPurchaseRecord* record = PurchaseRecord(GetFileName(index));
    return record ? record->skuId : CString();
}

bool CResourceCollectionFromCache::IsFolderIncluded(CString folder) const
{
    return m_cacheSource && m_cacheSource->IsFolderIncluded(folder);
}

CResourceCollectionFromCache::SCachedItem CResourceCollectionFromCache::QueryItem(int cacheIndex, int parts) const
{
    if (!m_cacheSource)
        throw CQException(kTeskMissingObject);
    SCachedItem item;
    m_cacheSource->GetItem(cacheIndex, parts & kFile ? &item.file : nullptr, parts & kObject ? &item.object : nullptr,
                           m_favoredCategory, parts & kLabel ? &item.label : nullptr, m_queryFlag, m_allowDuplicates);
    return item;
}

const SContentPurchaseRecord* CResourceCollectionFromCache::PurchaseRecord(const CString& path) const
{
    CWnd* mainWindow = AfxGetMainWnd();
    if (!mainWindow)
        return nullptr;
    return reinterpret_cast<const SContentPurchaseRecord*>(
        mainWindow->SendMessage(WM_CONTENT_PURCHASE_INFO, 0, reinterpret_cast<LPARAM>(&path)));
}

int CResourceCollectionFromCache::Count() const
{
    return m_cacheSource ? m_cacheSource->GetCount() : 0;
}

wchar_t* CSelfDrawnResourceCollectionFromCache::GetLabel(int index)
{
    return NewLabel(QueryItem(index, kObject | kLabel).label);
}

const CRowIterator* CPresetShapesResourceCollectionFromCache::GetDib(int index, CSize* size)
{
    const CComQIPtr<IPresetShapeResource> shape(QueryItem(index, kObject | kLabel).object.p);
    if (!shape)
        return nullptr;
    m_thumbnail.Detach();
    shape->RenderThumbnail(m_thumbnail);
    if (size)
        *size = CSize(m_thumbnail.GetWidth(), m_thumbnail.GetHeight());
    return &m_thumbnail;
}

void CPresetShapesResourceCollectionFromCache::GetIDStrings(int index, CString& id1, CString& id2, CString& id3)
{
    const SCachedItem item = QueryItem(index, kFile | kObject | kLabel);
    if (item.object)
        item.object->GetIDStrings(item.file, &id1, &id2, &id3);
    id3.Format(L"%d;%s", index, item.label);
}

const CRowIterator* CStyledLineResourceCollectionFromCache::GetDib(int index, CSize* size)
{
    if (!size)
        return nullptr;
    SStyledLineDesc line(m_context);
    SCachedItem item;
    try
    {
        item = QueryItem(index, kObject);
    }
    catch (const CQException&)
    {
        return nullptr;
    }
    const CComQIPtr<IStyledLineResource> styledLine(item.object.p);
    const CComQIPtr<IQGLAttributeHolder> lineStyle(styledLine.p);
    if (!lineStyle)
        return nullptr;
    m_thumbnail.Detach();
    const SQRECT rect(0, 0, size->cx, size->cy);
    line.RenderStyledLineThumbnail(&rect, lineStyle, &m_thumbnail);
    return &m_thumbnail;
}
