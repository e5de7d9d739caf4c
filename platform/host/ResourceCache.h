// What the editor's cache knows of a stored brush, gradient, pattern or other resource.
#pragma once

#include "framework/ComPtr.h"
#include "services/Errors.h"

class CRowIterator;

/// The file that a cached resource came from.
struct ICacheableObjectSource : IUnknown
{
    virtual CString GetFileName() = 0;
    /// The default category. The context is the cache's own.
    virtual CString GetCategory(void* context) = 0;
    virtual ~ICacheableObjectSource() = default;
};
VELA_INTERFACE_ID(ICacheableObjectSource, 0x3C9E0B71, 0x52AF, 0x4D18, 0xA6, 0x4B, 0x90, 0x2D, 0x7F, 0xE1, 0x6C, 0x83)

/// Only the editor calls one; the library counts its references.
struct ICacheableObjectEnumerator : IUnknown
{
    virtual ~ICacheableObjectEnumerator() = default;
};
VELA_INTERFACE_ID(ICacheableObjectEnumerator, 0xD8427E5A, 0x1B63, 0x49C7, 0x85, 0xF0, 0x3E, 0xA9, 0x14, 0xB7, 0x28,
                  0x6D)

struct ICacheableObject : IUnknown
{
    /// The three strings that identify the resource.
    virtual CErrorAutoThrow GetIDStrings(ICacheableObjectSource* file, CString* id1, CString* id2, CString* id3) = 0;
};
VELA_INTERFACE_ID(ICacheableObject, 0x71F3A8C2, 0xE40D, 0x4A95, 0xBC, 0x17, 0x68, 0x5B, 0xD2, 0x09, 0x4E, 0xFA)

struct ICacheableThumbnail : ICacheableObject
{
    /// Borrowed from the cache.
    virtual CRowIterator* GetThumbnail() = 0;
    virtual ~ICacheableThumbnail() = default;
};
VELA_INTERFACE_ID(ICacheableThumbnail, 0x4E207AC0, 0xF804, 0x40A2, 0x8E, 0x88, 0x70, 0x73, 0x92, 0x62, 0x22, 0x83)

class CStatusControl;

/// The editor's cache of the resources of one kind. Not counted: the editor keeps it.
class VResourceCacheSource
{
public:
    virtual ~VResourceCacheSource() = default;
    virtual int GetCount() = 0;
    /// Fills the outputs that are not null for cache item `index`. `category` is the favoured category; among items
    /// with equal labels, the cache answers for the one in it unless duplicates are allowed.
    virtual CErrorAutoThrow GetItem(int index, ICacheableObjectSource** file, ICacheableObject** object,
                                    const CString& category, CString* label, bool query, bool allowDuplicates) = 0;
    /// Rebuilds the cache, reporting progress through the status control.
    virtual CErrorAutoThrow Refresh(CStatusControl* status) = 0;
    virtual bool IsFolderIncluded(const CString& folder) = 0;
    /// What ICacheableObjectSource::GetCategory takes.
    virtual void* GetCategoryContext() = 0;
};

/// A cached preset shape.
struct IPresetShapeResource : IUnknown
{
    /// Draws the shape into the target, which the caller emptied.
    virtual CErrorAutoThrow RenderThumbnail(CRowIterator& target) = 0;
};
VELA_INTERFACE_ID(IPresetShapeResource, 0x24B0777D, 0xAD05, 0x4374, 0xB7, 0x6B, 0x73, 0xAB, 0xD1, 0x67, 0xCF, 0x78)

/// A cached styled line. The object behind it is also the line-style object.
struct IStyledLineResource : IUnknown
{
};
VELA_INTERFACE_ID(IStyledLineResource, 0xAFE08E45, 0x50B5, 0x4E4B, 0xA1, 0x72, 0xE1, 0x22, 0x43, 0xE3, 0x48, 0x57)

/// The editor's purchase state of a resource file; -1 for none.
using IPM_PurchaseType = int;

/// Messages that the editor's main window answers about downloadable content.
constexpr UINT WM_CONTENT_DOWNLOAD_STATE = 0x9C3B;
constexpr UINT WM_CONTENT_DOWNLOAD_START = 0x9C3C;
/// lParam: the address of a file's path (a CString). The result is the address of the editor's
/// SContentPurchaseRecord for that file, or 0. The record stays the editor's and is read at once.
constexpr UINT WM_CONTENT_PURCHASE_INFO = 0x9C3D;

struct SContentPurchaseRecord
{
    ULONGLONG reserved = 0;
    CString skuId;
    IPM_PurchaseType purchaseType = -1;
};
