/*
 * Draws the thumbnails of cache entries: GetDibEx has CreateObject build an object from the
 * current settings and load the cache item into it, then Render draws it into m_thumbnail. That
 * one image serves all entries, so each drawing replaces the last. The execution context must be
 * set beforehand, as the material library, factories and render context are all reached through
 * it. The render context is made at the first drawing and reused.
 */
#include "resources/collections/GeneratedThumbnailCollection.h"

#include "framework/Scope.h"
#include "gdi/canvas/QDC.h"
#include "host/MaterialLibrary.h"
#include "resources/collections/GraphicObjectProperties.h"

#include <cstdlib>

void VResourceCollectionGenerateThumbnail::UpdateControls(SDIALOGCONTROLS& controls)
{
    // The two belong together: CreateObject reads the controls, while the base class tells
    // immediate items from cached ones by the count.
    m_controls = controls;
    SetNumberOfImmediates(controls.currentSettings + controls.openImages);
}

const CRowIterator* VResourceCollectionGenerateThumbnail::GetDib(int index, CSize* size)
{
    return GetDibEx(index, size, nullptr);
}

const CRowIterator* VResourceCollectionGenerateThumbnail::GetDibEx(int index, CSize* size, _SGradient* gradient)
{
    bool rendered = false;
    try
    {
        // Also proves that m_context is set, which MakeRenderContext relies on without a test of
        // its own.
        if (MaterialLibrary())
        {
            CComPtr<IQGLObject> object;
            {
                // CreateObject takes no gradient, so it travels in this member, for the length of
                // this block only.
                const TScopedValue pending(m_pendingGradient, gradient);
                CreateObject(&object, index);
            }
            MakeRenderContext();
            const CComQIPtr<IQGLRenderer> renderer(object.p);
            if (renderer && size)
            {
                Render(*renderer, *size);
                // Set only after Render returns, so an exception half way still ends in an empty
                // picture.
                rendered = true;
            }
        }
    }
    catch (const CQException&)
    {
        // The entry cannot be drawn, which leaves its cell blank.
    }
    // Another entry's picture must not stand for this one.
    if (!rendered && size)
        m_thumbnail.Detach();
    // Never null: an entry that cannot be drawn gives an empty image. Without a size nothing is
    // drawn and the previous picture stays.
    return &m_thumbnail;
}

void VResourceCollectionGenerateThumbnail::CreateObject(IQGLObject** object, int index)
{
    // The result is handed over only at the end. Without settings, or when the load raises,
    // `*object` is not written, so the caller must pass in a null pointer.
    CComPtr<IQGLObject> made;
    GetCurrSettings(&made);
    if (!made)
        return;
    // The current-settings entry is the dialog's values alone. The cache items follow it, whatever category is
    // favoured; the name and the load are of the same item.
    if (!IsCurrentSettings(index))
    {
        // With one current-settings entry, index 3 is cache item 2.
        const int cacheIndex = index - m_controls.currentSettings;
        NameAfterCacheItem(made, cacheIndex);
        if (VMaterialLibrary* library = MaterialLibrary())
            library->LoadResource(cacheIndex, made);
    }
    *object = made.Detach();
}

VMaterialLibrary* VResourceCollectionGenerateThumbnail::MaterialLibrary() const
{
    if (!m_context)
        return nullptr;
    CComPtr<IApplication> application;
    m_context->GetApplication(&application);
    if (!application)
        return nullptr;
    CComPtr<IMaterialManager> manager;
    application->GetMaterialManager(&manager);
    if (!manager)
        return nullptr;
    // A plain pointer that is not released here, unlike the interfaces on the way to it.
    VMaterialLibrary* library = nullptr;
    manager->GetMaterialLibrary(&library);
    return library;
}

CComPtr<IQGLObject> VResourceCollectionGenerateThumbnail::MakeObject(int type) const
{
    CComPtr<IApplicationServices> services;
    if (m_context)
        m_context->GetServices(&services);
    if (!services)
        return nullptr;
    CComPtr<IObjectFactory> factory;
    services->GetFactories(&factory);
    if (!factory)
        return nullptr;
    CComPtr<IUnknown> made;
    factory->CreateObject(type, &made);
    // An object of another kind yields null here. The returned pointer takes its own reference
    // before this local one is released.
    const CComQIPtr<IQGLObject> object(made);
    return object.p;
}

CString VResourceCollectionGenerateThumbnail::NameAfterCacheItem(IQGLObject* object, int cacheIndex) const
{
    // Only the label is asked for, not the file or the object. A failed query raises before the
    // name is set.
    const CString label = QueryItem(cacheIndex, kLabel).label;
    SetObjectProperty(object, kNameProperty, &label, &IQGLStringValue::SetValue);
    return label;
}

void VResourceCollectionGenerateThumbnail::SetImage(IQGLObject* object, const CRowIteratorBands& image)
{
    // The caller keeps its image, since the property gets a copy. An unattached image is handed
    // over as an empty one, not as null.
    auto copy = std::make_unique<CRowIteratorBands>();
    if (image.IsAttached())
        copy->Copy(image);
    CRowIteratorBands* handed = copy.get();
    bool taken = false;
    const CErrorAutoThrow status =
        SetObjectProperty(object, kImageProperty, &handed, &IQGLImageValue::SetValue, &taken);
    // The property owns the copy once it was handed over; otherwise it is freed here.
    if (taken)
        copy.release();
}

void VResourceCollectionGenerateThumbnail::MakeRenderContext()
{
    // Without services or a factory the context stays null; drawing goes on without it, and the
    // next call tries again.
    if (m_renderContext.context)
        return;
    CComPtr<IApplicationServices> services;
    m_context->GetServices(&services);
    if (!services)
        return;
    VQGLRenderContextFactory* factory = nullptr;
    services->GetRenderContextFactory(&factory);
    if (!factory)
        return;
    VQGLRenderContext* made = nullptr;
    const CErrorAutoThrow status = factory->CreateRenderContext(&made, 0);
    m_renderContext.context.reset(made);
}

void VResourceCollectionGenerateThumbnail::Render(IQGLRenderer& renderer, CSize size)
{
    CQDC dc(EQPixelFormat::Rgb24);
    if (m_renderContext.context)
        m_renderContext.context->AttachDC(&dc, 0);
    // Dropped before drawing, so that the old picture cannot survive a failed one. A size of 64 by
    // -48 then draws at 64 by 48.
    m_thumbnail.Detach();
    // A size given the wrong way round is drawn the right way.
    const SQRECT rect(0, 0, std::abs(size.cx), std::abs(size.cy));
    renderer.Render(nullptr, &rect, nullptr, /*antialias=*/true, /*opaque=*/true, m_renderContext.context.get(), 0);
    // A renderer that made no canvas leaves the picture empty.
    dc.ExtractIter(m_thumbnail, nullptr).Ignore();
}
