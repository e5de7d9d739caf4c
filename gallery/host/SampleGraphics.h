// The sample editor's graphic objects: gradients, patterns and textures that draw themselves, the values of their
// properties, the factory that makes them, and the material library that fills them from resource files.
#pragma once

#include "gallery/host/HostObject.h"
#include "gallery/host/SampleResourceCache.h"
#include "gdi/RowIterator.h"
#include "host/Context.h"
#include "host/Gradients.h"
#include "host/MaterialLibrary.h"
#include "host/Rendering.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

/// A value of a property or an attribute, of whichever type it was given last. A getter of another type fails with
/// kTeskBadArgument.
class CSampleValue final : public THostObject<IQGLBoolValue, IQGLDoubleValue, IQGLIntValue, IQGLStringValue,
                                              IQGLLengthValue, IQGLGradientOptionsValue, IQGLImageValue>
{
public:
    using Value = std::variant<std::monostate, bool, double, int, CString, CQLength, SGRADIENTOPTIONS,
                               std::shared_ptr<const CRowIteratorBands>>;
    explicit CSampleValue(Value value = {}) : value(std::move(value)) {}

    CErrorAutoThrow GetValue(bool* value) override { return Get(value); }
    CErrorAutoThrow GetValue(double* value) override { return Get(value); }
    CErrorAutoThrow GetValue(CString* value) override { return Get(value); }
    CErrorAutoThrow SetValueEx(const bool* value) override { return Set(*value, "SetValueEx"); }
    CErrorAutoThrow SetValue(const double* value) override { return Set(*value, "SetValue"); }
    CErrorAutoThrow SetValueEx(const double* value) override { return Set(*value, "SetValueEx"); }
    CErrorAutoThrow SetValue(const int* value) override { return Set(*value, "SetValue"); }
    CErrorAutoThrow SetValue(const CString* value) override { return Set(*value, "SetValue"); }
    CErrorAutoThrow SetLength(const CQLength* value) override { return Set(*value, "SetLength"); }
    CErrorAutoThrow SetValue(const SGRADIENTOPTIONS* value) override { return Set(*value, "SetValue"); }
    /// Takes the image over.
    CErrorAutoThrow SetValue(CRowIteratorBands** image) override;

    /// As an attribute or a property hands it out.
    IUnknown* AsUnknown() { return static_cast<IQGLBoolValue*>(this); }

    Value value;
    /// The setter that gave the value; null for a value that was never set.
    const char* setBy = nullptr;

private:
    template <class T>
    CErrorAutoThrow Get(T* to) const
    {
        const T* held = std::get_if<T>(&value);
        if (!held)
            return kTeskBadArgument;
        *to = *held;
        return kTeskSuccess;
    }
    CErrorAutoThrow Set(Value given, const char* setter);
};

/// What the sample editor's graphic objects are; the numbers are its factory types.
enum class EGraphicKind
{
    Gradient = 5,
    Pattern = 10,
    Texture = 43,
    /// A colour stop of a gradient, one of its children.
    Stop = 0,
};

/// A graphic object of the sample editor. Each has the properties that its kind uses, which the factory makes; a
/// gradient also has stops, and all but stops draw themselves. A pattern or texture without an image cannot be
/// drawn.
class CSampleGraphicObject final
    : public THostObject<IQGLObject, IQGLRenderer, IQGLGradientStops, IQGLObjectGroup, IQGLGradient>
{
public:
    struct SStop
    {
        double location = 0;
        COLORREF colour = 0;
        /// The opacity stops' opacity, from 0 to 255; colour stops are opaque.
        double opacity = 255;
        /// As it was given when the stop was added.
        std::optional<double> midpoint;
    };

    /// A pattern or texture `withImage` false lacks the image property, as another editor's objects might.
    explicit CSampleGraphicObject(EGraphicKind kind, bool withImage = true);

    /// Refuses what the kind does not answer: stops and children are a gradient's, drawing is not a stop's.
    HRESULT STDMETHODCALLTYPE QueryInterface(const GUID& id, void** out) override;

    CErrorAutoThrow GetProperty(int key, int group, IUnknown** property, int flags) override;
    CErrorAutoThrow Clone(IQGLObject** copy, void* reserved, void* options) override;
    /// Takes the stop that a child of kind Stop stands for.
    CErrorAutoThrow AddChild(IQGLObject* child, bool atEnd) override;
    CErrorAutoThrow RemoveAllChildren() override;

    CErrorAutoThrow Render(CRowIterator* target, const SQRECT* rect, void* reserved, bool antialias, bool opaque,
                           VQGLRenderContext* context, int flags) override;

    CErrorAutoThrow AddColorStop(double location, COLORREF colour, const double* midpoint) override;
    CErrorAutoThrow AddOpacityStop(double location, double opacity, const double* midpoint) override;

    int GetChildCount() override { return static_cast<int>(colourStops.size()); }
    CErrorAutoThrow GetChild(int index, IUnknown** child) override;
    CErrorAutoThrow GetObject(IUnknown** object) override;

    /// A property of the object's, or null.
    CSampleValue* Property(int key, int group) const;

    EGraphicKind kind;
    std::vector<SStop> colourStops;
    std::vector<SStop> opacityStops;

private:
    /// Draws into the canvas, which covers the rectangle.
    CErrorAutoThrow Draw(CRowIterator& canvas) const;

    std::map<std::pair<int, int>, CComPtr<CSampleValue>> m_properties;
};

class CSampleRenderContext final : public VQGLRenderContext
{
public:
    CErrorAutoThrow AttachDC(CQDC* dc, int) override
    {
        this->dc = dc;
        return kTeskSuccess;
    }

    CQDC* dc = nullptr;
};

/// Fills graphic objects from the files of its caches, one cache for each kind, and from its open images. Gradient
/// files are lines "colour LOCATION RRGGBB" and "opacity LOCATION LEVEL"; pattern and texture files are bitmaps.
/// Writes down every call in `calls`, so that one can see how the library asked.
class CSampleMaterialLibrary final : public VMaterialLibrary
{
public:
    void SetCache(EGraphicKind kind, CSampleResourceCache* cache) { m_caches[kind] = cache; }
    void AddOpenImage(const CString& name, const CRowIterator& image) { m_openImages.emplace_back(name, image); }

    /// kTeskBadArgument for an index, a name or an object that the library does not know, and for a file that it
    /// cannot read.
    CErrorAutoThrow LoadResource(int index, IQGLObject* object) override;
    CErrorAutoThrow LoadResourceByName(const CString* name, IQGLObject* object) override;
    CErrorAutoThrow LoadOpenImage(int index, IQGLObject* object, bool flag) override;
    CErrorAutoThrow GetOpenImageName(int index, CString* name) override;
    CErrorAutoThrow Refresh(int what) override;

    CString calls;

private:
    CErrorAutoThrow LoadFile(int index, CSampleGraphicObject& object);

    std::map<EGraphicKind, CSampleResourceCache*> m_caches;
    std::vector<std::pair<CString, CRowIterator>> m_openImages;
};

/// What a command of the sample editor runs in, as far as materials go: an application with a material manager and
/// services with the two factories. Each part can be withdrawn, as in an editor that lacks it.
class CSampleMaterialContext final : public THostObject<ICommandExecutionContext, IApplication, IApplicationServices,
                                                        IMaterialManager, IObjectFactory>,
                                     public VQGLRenderContextFactory
{
public:
    CErrorAutoThrow GetApplication(IApplication** application) override;
    CErrorAutoThrow GetServices(IApplicationServices** services) override;

    CErrorAutoThrow GetRegistry(IRegistry** registry) override;
    CErrorAutoThrow GetFileLocationsManager(IFileLocationsManager** manager) override;
    CErrorAutoThrow GetMaterialManager(IMaterialManager** manager) override;

    CErrorAutoThrow GetTranslationService(ITranslationService** service) override;
    CErrorAutoThrow GetProcessingService(IProcessingService** service) override;
    CErrorAutoThrow GetFactories(IObjectFactory** factory) override;
    CErrorAutoThrow GetRenderContextFactory(VQGLRenderContextFactory** factory) override;

    CErrorAutoThrow GetMaterialLibrary(VMaterialLibrary** library) override;
    /// kTeskBadArgument for a type that is none of EGraphicKind's but Stop.
    CErrorAutoThrow CreateObject(int type, IUnknown** object) override;
    CErrorAutoThrow CreateRenderContext(VQGLRenderContext** context, int flags) override;

    CSampleMaterialLibrary library;
    bool hasApplication = true;
    bool hasMaterialManager = true;
    bool hasLibrary = true;
    bool hasServices = true;
    bool hasObjectFactory = true;
    bool hasRenderContextFactory = true;
    /// Patterns and textures without the image property.
    bool objectsLackImages = false;
    /// The objects that the factory made, in order, while `keepsWhatItMakes` is on.
    std::vector<CComPtr<CSampleGraphicObject>> made;
    bool keepsWhatItMakes = false;
    int renderContextsMade = 0;
};

/// Saves the image as a bitmap file.
CErrorAutoThrow WriteBitmapFile(const CString& path, const CRowIteratorBands& image);
