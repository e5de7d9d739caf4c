// Collections of the editor's cached gradients, patterns and textures, whose thumbnails are drawn on demand.
#pragma once

#include "host/Gradients.h"
#include "host/Rendering.h"
#include "resources/collections/CacheCollection.h"

#include <memory>

class VMaterialLibrary;

/// The values of the editor's material dialog, which the current-settings entry shows. The editor fills it.
struct SDIALOGCONTROLS
{
    /// Gradient: pass the start lengths.
    bool passStartLengths = false;
    int value = 0;
    /// Gradient.
    int gradientValue = 0;
    /// Gradient, in hundredths.
    int startX = 0;
    int startY = 0;
    int endX = 0;
    int endY = 0;
    /// 1 when index 0 is the current-settings entry; 0 when there is none.
    int currentSettings = 0;
    /// Pattern: the open images that follow the current-settings entry.
    int openImages = 0;
    /// Pattern and texture, in percent.
    int scale = 100;
    /// Gradient; its second flag leaves the end lengths out.
    SGRADIENTOPTIONS options;
    /// The editor's own; the library does not read it.
    DWORD reserved = 0;
};

/// Lists cached materials and draws each entry's picture when it is asked for: the entry becomes a new graphic
/// object of the editor's, set from the dialog's values, which the editor's renderer draws at the size wanted into
/// the collection's one image. That image stays the collection's, valid until the next rendering.
///
/// Ahead of the cache come immediate entries: the current-settings entry, when the dialog's values say so (and, for
/// patterns, the open images). The owner sets the cache source, then the execution context, which every rendering
/// needs, and hands over the dialog's values with UpdateControls whenever they change; nothing rendered is kept.
class VELA_CONTROLS_API VResourceCollectionGenerateThumbnail : public CResourceCollectionFromCache
{
public:
    VResourceCollectionGenerateThumbnail() = default;
    /// A copy makes its own render context when it first draws; an assignment keeps the target's.
    VResourceCollectionGenerateThumbnail(const VResourceCollectionGenerateThumbnail&) = default;
    VResourceCollectionGenerateThumbnail& operator=(const VResourceCollectionGenerateThumbnail&) = default;
    ~VResourceCollectionGenerateThumbnail() override = default;

    void SetExecutionContext(ICommandExecutionContext* context) { m_context = context; }
    /// Copies the values and sets the number of immediates to the current-settings entry and the open images.
    void UpdateControls(SDIALOGCONTROLS& controls);

    const CRowIterator* GetDib(int index, CSize* size) override;
    /// Draws entry `index` at `size`; `gradient` gives the current-settings entry of a gradient collection its stops.
    /// An entry that cannot be drawn gives an empty image. Without a size nothing is drawn and the image is the
    /// last rendering's.
    virtual const CRowIterator* GetDibEx(int index, CSize* size, _SGradient* gradient);

protected:
    /// The entry's object, with a reference for the caller, or `*object` left alone when there is none.
    virtual void CreateObject(IQGLObject** object, int index);
    /// A new object of the kind, set from the dialog's values; `*object` is left alone when none can be made.
    virtual void GetCurrSettings(IQGLObject** object) = 0;

    bool IsCurrentSettings(int index) const { return index == 0 && m_controls.currentSettings == 1; }
    /// Null when the context, its application, the material manager or its library is missing.
    VMaterialLibrary* MaterialLibrary() const;
    /// A new object of that factory type, or null.
    CComPtr<IQGLObject> MakeObject(int type) const;
    /// The label of cache item `cacheIndex`, as the entry's name (29, 49) of the object.
    CString NameAfterCacheItem(IQGLObject* object, int cacheIndex) const;
    /// Sets the image property (148, 13) to a copy of the image, which the property then owns.
    static void SetImage(IQGLObject* object, const CRowIteratorBands& image);

    CComPtr<ICommandExecutionContext> m_context;
    SDIALOGCONTROLS m_controls;
    /// Only while GetDibEx makes the entry's object.
    _SGradient* m_pendingGradient = nullptr;

private:
    /// Owned, and never shared by copies.
    class CRenderContext
    {
    public:
        CRenderContext() = default;
        CRenderContext(const CRenderContext&) {}
        CRenderContext& operator=(const CRenderContext&) { return *this; }

        std::unique_ptr<VQGLRenderContext> context;
    };

    void MakeRenderContext();
    /// The thumbnail becomes what the renderer draws at that size, or nothing.
    void Render(IQGLRenderer& renderer, CSize size);

    CRenderContext m_renderContext;
    CRowIterator m_thumbnail;
};

/// Cached gradients. The current-settings entry takes its stops from the gradient handed to GetDibEx, or else from
/// the stops that the owner set.
class VELA_CONTROLS_API CResourceCollectionGenerateThumbnailGrad : public VResourceCollectionGenerateThumbnail
{
public:
    /// Only kept.
    void SetNonCachedGradData(CComPtr<IQGLGradient> gradient) { m_nonCachedGradData = gradient; }
    void SetNonCachedGradStops(CComPtr<IQGLGradient> gradient) { m_nonCachedGradStops = gradient; }

    /// Also refreshes the material library.
    void UpdateList(CWnd* parent) override;
    CString GetImmediateLabel(int index) override;

protected:
    void CreateObject(IQGLObject** object, int index) override;
    void GetCurrSettings(IQGLObject** object) override;

private:
    CComPtr<IQGLGradient> m_nonCachedGradData;
    CComPtr<IQGLGradient> m_nonCachedGradStops;
};

/// Cached patterns, after the current-settings entry and the images that are open in the editor.
class VELA_CONTROLS_API CResourceCollectionGenerateThumbnailPattern : public VResourceCollectionGenerateThumbnail
{
public:
    CResourceCollectionGenerateThumbnailPattern();

    /// Only kept.
    void SetNonCachedPattern(CRowIterator& pattern) { m_nonCachedPattern = pattern; }
    /// The current-settings entry's image.
    void SetNonCachedThumbnail(CRowIterator& thumbnail) { m_nonCachedThumbnail = thumbnail; }

    CString GetImmediateLabel(int index) override;
    CString GetImmediateCategory(int index) override;

protected:
    void CreateObject(IQGLObject** object, int index) override;
    void GetCurrSettings(IQGLObject** object) override;

private:
    CRowIterator m_nonCachedPattern;
    CRowIterator m_nonCachedThumbnail;
    CString m_categoryName;
};

/// Cached textures. The current-settings entry is drawn only while the owner has set its image.
class VELA_CONTROLS_API CResourceCollectionGenerateThumbnailTex : public VResourceCollectionGenerateThumbnail
{
public:
    void SetNonCachedThumbnail(CRowIterator& thumbnail);
    void ClearNonCachedThumbnail();

    CString GetImmediateLabel(int index) override;

protected:
    void CreateObject(IQGLObject** object, int index) override;
    void GetCurrSettings(IQGLObject** object) override;

private:
    CRowIterator m_nonCachedThumbnail;
    CString m_categoryName;
};
