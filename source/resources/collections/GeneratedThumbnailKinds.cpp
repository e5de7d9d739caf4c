/*
 * Builds the graphic objects behind the gradient, pattern and texture thumbnails. In each kind,
 * CreateObject starts from GetCurrSettings, which makes a fresh object carrying the dialog's
 * values, and then completes it from the owner's data, an open image or the material library. The
 * object stays in a local smart pointer until Detach hands it to the caller, so an early return
 * releases it and leaves the caller's pointer as it was.
 */
#include "frame/TeskResourceManager.h"
#include "host/MaterialLibrary.h"
#include "resources/ResourcesIds.h"
#include "resources/collections/GeneratedThumbnailCollection.h"
#include "resources/collections/GraphicObjectProperties.h"

namespace
{
/// The editor's factory types.
constexpr int kGradientObject = 5;
constexpr int kPatternObject = 10;
constexpr int kTextureObject = 43;
/// What the gradients' refresh asks the material library to read again.
constexpr int kRefreshGradients = 4;
constexpr double kPercent = 100.0;
/// The scale goes to the material as its percentage times a hundredth, which is not always the quotient's double.
constexpr double kScalePerPercent = 0.01;
/// The name of the category of every resource, when the language library lacks it.
constexpr const wchar_t* kAllCategoriesFallback = L"All";

CString AllCategoriesName()
{
    const CString name = LoadControlsString(IDS_ALL_CATEGORIES);
    return name.IsEmpty() ? CString(kAllCategoriesFallback) : name;
}

/// The value and scale that the pattern and the texture take from the dialog.
void SetValueAndScale(IQGLObject* object, const SDIALOGCONTROLS& controls)
{
    // The setters take addresses of doubles, so the dialog's ints go into locals first; a scale of
    // 150 is passed as about 1.5.
    const double value = controls.value;
    const double scale = controls.scale * kScalePerPercent;
    // The result codes are dropped: a property that the object lacks or refuses is skipped, and
    // the next one is still set.
    SetObjectProperty(object, kValueProperty, &value, &IQGLDoubleValue::SetValue);
    SetObjectProperty(object, kScaleProperty, &scale, &IQGLDoubleValue::SetValueEx);
}

/// Each stop's midpoint goes with the next stop; the first gets none.
template <class Stop, class Add>
void AddStops(const CList<Stop>* stops, Add add)
{
    if (!stops)
        return;
    double previousMidpoint = 0;
    // Null until one stop has been added, then the address of previousMidpoint, which is
    // overwritten after each call, so `add` must use the value during the call. Stops at locations
    // 0 and 100 with midpoints 50 and 30 are added as 0 with null and 1.0 with 0.5; the last
    // stop's 30 is never passed.
    const double* midpoint = nullptr;
    for (auto position = stops->GetHeadPosition(); position;)
    {
        const Stop& stop = stops->GetNext(position);
        add(stop, stop.location / kPercent, midpoint);
        previousMidpoint = stop.midpoint / kPercent;
        midpoint = &previousMidpoint;
    }
}
} // namespace

// Gradients

void CResourceCollectionGenerateThumbnailGrad::UpdateList(CWnd* parent)
{
    VResourceCollectionGenerateThumbnail::UpdateList(parent);
    if (VMaterialLibrary* library = MaterialLibrary())
        library->Refresh(kRefreshGradients);
}

CString CResourceCollectionGenerateThumbnailGrad::GetImmediateLabel(int)
{
    return LoadControlsString(IDS_CURRENT_GRADIENT);
}

void CResourceCollectionGenerateThumbnailGrad::GetCurrSettings(IQGLObject** object)
{
    CComPtr<IQGLObject> made = MakeObject(kGradientObject);
    if (!made)
        return;
    SetObjectProperty(made, kGradientOptionsProperty, &m_controls.options, &IQGLGradientOptionsValue::SetValue);
    SetObjectProperty(made, kGradientValueProperty, &m_controls.gradientValue, &IQGLIntValue::SetValue);
    // The dialog holds whole hundredths, so 250 becomes a length of 2.5.
    const auto setLength = [&](SPropertyId id, int hundredths) {
        const CQLength length(hundredths / kPercent, 0);
        SetObjectProperty(made, id, &length, &IQGLLengthValue::SetLength);
    };
    if (m_controls.passStartLengths)
    {
        setLength(kStartXProperty, m_controls.startX);
        setLength(kStartYProperty, m_controls.startY);
    }
    // The start lengths are sent only on request, the end lengths unless the second flag is set. A
    // pair left out keeps what the new object was created with.
    if (!m_controls.options.secondFlag)
    {
        setLength(kEndXProperty, m_controls.endX);
        setLength(kEndYProperty, m_controls.endY);
    }
    const double value = m_controls.value;
    SetObjectProperty(made, kValueProperty, &value, &IQGLDoubleValue::SetValue);
    SetObjectProperty(made, kGradientFlagProperty, &m_controls.options.firstFlag, &IQGLBoolValue::SetValueEx);
    *object = made.Detach();
}

void CResourceCollectionGenerateThumbnailGrad::CreateObject(IQGLObject** object, int index)
{
    CComPtr<IQGLObject> made;
    GetCurrSettings(&made);
    if (!made)
        return;
    if (IsCurrentSettings(index))
    {
        const CComQIPtr<IQGLGradientStops> stops(made.p);
        if (!stops || !m_nonCachedGradStops)
            return;
        if (m_pendingGradient)
        {
            AddStops(m_pendingGradient->colorStops, [&](const SGradientColorStop& stop, double at, const double* mid) {
                stops->AddColorStop(at, stop.colour, mid);
            });
            AddStops(m_pendingGradient->opacityStops,
                     [&](const SGradientOpacityStop& stop, double at, const double* mid) {
                         stops->AddOpacityStop(at, stop.opacity, mid);
                     });
        }
        else
        {
            // The copies are appended at the end, so children that the new object already has must
            // go first, or they would stay ahead of the owner's stops.
            made->RemoveAllChildren();
            if (const CComQIPtr<IQGLObjectGroup> source(m_nonCachedGradStops.p); source)
            {
                for (int i = 0; i < source->GetChildCount(); ++i)
                {
                    // Each stop is cloned so that the owner's group keeps its children for the
                    // next drawing. A child that is no graphic object, or gives no clone, is left
                    // out.
                    CComPtr<IUnknown> stop;
                    source->GetChild(i, &stop);
                    const CComQIPtr<IQGLObject> child(stop);
                    CComPtr<IQGLObject> copy;
                    if (child)
                        child->Clone(&copy, nullptr, nullptr);
                    if (copy)
                        made->AddChild(copy, /*atEnd=*/true);
                }
            }
        }
    }
    else
    {
        // Only the current-settings entry can precede the cached gradients: with it, entry 3 is
        // cache item 2; without it, entry 3 is cache item 3.
        const int cacheIndex = index - m_controls.currentSettings;
        const CString label = NameAfterCacheItem(made, cacheIndex);
        if (VMaterialLibrary* library = MaterialLibrary())
        {
            // QueryFlag decides whether the library finds the resource by its label or by its
            // position in the cache. Without a library the object is still returned, just without
            // the cached material.
            if (QueryFlag())
                library->LoadResourceByName(&label, made);
            else
                library->LoadResource(cacheIndex, made);
        }
    }
    *object = made.Detach();
}

// Patterns

CResourceCollectionGenerateThumbnailPattern::CResourceCollectionGenerateThumbnailPattern()
    : m_categoryName(AllCategoriesName())
{
}

CString CResourceCollectionGenerateThumbnailPattern::GetImmediateLabel(int index)
{
    if (IsCurrentSettings(index))
        return LoadControlsString(IDS_CURRENT_PATTERN);
    CString name;
    // Open images count from 0 behind the current-settings entry, so with that entry present index
    // 1 asks for image 0. Without a library the name stays empty.
    if (VMaterialLibrary* library = MaterialLibrary())
        library->GetOpenImageName(index - m_controls.currentSettings, &name);
    return name;
}

CString CResourceCollectionGenerateThumbnailPattern::GetImmediateCategory(int index)
{
    return IsCurrentSettings(index) ? CString() : GetOpenImageCategory();
}

void CResourceCollectionGenerateThumbnailPattern::GetCurrSettings(IQGLObject** object)
{
    CComPtr<IQGLObject> made = MakeObject(kPatternObject);
    if (!made)
        return;
    SetValueAndScale(made, m_controls);
    *object = made.Detach();
}

// The index falls into one of three ranges. With the current-settings entry and two open images
// there are three immediates: index 0 is the dialog's entry, 1 and 2 are open images 0 and 1, and
// 3 is cache item 0.
void CResourceCollectionGenerateThumbnailPattern::CreateObject(IQGLObject** object, int index)
{
    CComPtr<IQGLObject> made;
    GetCurrSettings(&made);
    if (!made)
        return;
    VMaterialLibrary* library = MaterialLibrary();
    const int immediates = GetNumberOfImmediates();
    // The dialog's values alone do not settle the case: while the collection counts no immediates,
    // index 0 goes on to the last branch as cache item 0.
    if (IsCurrentSettings(index) && immediates > 0)
    {
        SetImage(made, m_nonCachedThumbnail);
    }
    else if (index < immediates)
    {
        const int openImage = index - m_controls.currentSettings;
        CString label;
        if (library)
            library->GetOpenImageName(openImage, &label);
        SetObjectProperty(made, kNameProperty, &label, &IQGLStringValue::SetValue);
        if (library)
            library->LoadOpenImage(openImage, made, true);
    }
    else
    {
        const int cacheIndex = index - immediates;
        const CString label = NameAfterCacheItem(made, cacheIndex);
        if (library && QueryFlag())
            library->LoadResourceByName(&label, made);
        else if (library)
            library->LoadResource(cacheIndex, made);
    }
    *object = made.Detach();
}

// Textures

void CResourceCollectionGenerateThumbnailTex::SetNonCachedThumbnail(CRowIterator& thumbnail)
{
    m_nonCachedThumbnail = thumbnail;
    m_categoryName = AllCategoriesName();
}

void CResourceCollectionGenerateThumbnailTex::ClearNonCachedThumbnail()
{
    // Detach is called only on an attached iterator, so clearing twice, or before an image was
    // set, does nothing.
    if (m_nonCachedThumbnail.IsAttached())
        m_nonCachedThumbnail.Detach();
}

CString CResourceCollectionGenerateThumbnailTex::GetImmediateLabel(int)
{
    return LoadControlsString(IDS_CURRENT_TEXTURE);
}

void CResourceCollectionGenerateThumbnailTex::GetCurrSettings(IQGLObject** object)
{
    CComPtr<IQGLObject> made = MakeObject(kTextureObject);
    if (!made)
        return;
    SetValueAndScale(made, m_controls);
    *object = made.Detach();
}

void CResourceCollectionGenerateThumbnailTex::CreateObject(IQGLObject** object, int index)
{
    CComPtr<IQGLObject> made;
    GetCurrSettings(&made);
    if (!made)
        return;
    if (IsCurrentSettings(index))
    {
        // Without the dialog's image there is nothing to show for the entry.
        if (!m_nonCachedThumbnail.IsAttached())
            return;
        SetImage(made, m_nonCachedThumbnail);
    }
    else
    {
        // Textures are looked up by label alone, without asking QueryFlag; the position serves
        // just to find that label.
        const CString label = NameAfterCacheItem(made, index - m_controls.currentSettings);
        if (VMaterialLibrary* library = MaterialLibrary())
            library->LoadResourceByName(&label, made);
    }
    *object = made.Detach();
}
