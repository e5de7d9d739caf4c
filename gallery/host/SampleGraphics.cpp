/*
 * Makes, fills and draws gradients, patterns and textures. The context's CreateObject makes an
 * object with the properties of its kind, the material library fills it from a cached file or an
 * open image, and Render sizes a target or a canvas and lets Draw paint it. Gradients are drawn
 * from their stop lists, the other two by tiling the image property. An image passes by pointer to
 * CSampleValue::SetValue, which owns it from then on, and clones share it as const.
 */
#include "gallery/host/SampleGraphics.h"

#include "gdi/Pixels.h"
#include "gdi/canvas/QDC.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>

namespace
{
/// The properties of each kind, as the library sets them.
constexpr std::pair<int, int> kName{29, 49}, kValue{115, 46}, kScale{165, 46}, kImage{148, 13};
constexpr std::pair<int, int> kGradientProperties[] = {{137, 33}, {139, 12}, {136, 24}, {3, 27},
                                                       {4, 27},   {23, 27},  {24, 27}};
constexpr int kOpaque = 255;
/// The first two bytes of a bitmap file, \"BM\".
constexpr WORD kBitmapMark = 0x4D42;

// Stores the pointer and adds a reference that the caller must release. A null object also gives
// kTeskSuccess, so a caller learns that something is absent only from the null pointer.
template <class Out>
CErrorAutoThrow HandOut(Out* object, Out** to)
{
    *to = object;
    if (object)
        object->AddRef();
    return kTeskSuccess;
}

/// The colour of the stops at a place from 0 to 1, straight between neighbours.
SRgba8 ColourAt(const std::vector<CSampleGraphicObject::SStop>& stops, double at, bool opacity)
{
    if (stops.empty())
        return {0, 0, 0, kOpaque};
    // Needs the stops in ascending order, since it takes the first one beyond the place. Before
    // the first stop and after the last, low and high are the same stop, so the end colour
    // continues.
    const auto after = std::ranges::find_if(stops, [at](const auto& stop) { return stop.location > at; });
    const auto& high = after == stops.end() ? stops.back() : *after;
    const auto& low = after == stops.begin() ? stops.front() : *std::prev(after);
    // With stops at 0.2 and 0.6, the place 0.3 has a share of 0.25, and a channel going from 0 to
    // 200 becomes 50. The comparison avoids dividing by zero when both are one stop.
    const double share = high.location > low.location ? (at - low.location) / (high.location - low.location) : 0;
    const auto mix = [share](double a, double b) { return static_cast<BYTE>(std::lround(a + (b - a) * share)); };
    if (opacity)
        return {0, 0, 0, mix(low.opacity, high.opacity)};
    return {mix(GetBValue(low.colour), GetBValue(high.colour)), mix(GetGValue(low.colour), GetGValue(high.colour)),
            mix(GetRValue(low.colour), GetRValue(high.colour)), kOpaque};
}

CErrorAutoThrow ReadGradientFile(const CString& path, CSampleGraphicObject& gradient)
{
    std::ifstream file(std::filesystem::path(path.GetString()));
    std::vector<CSampleGraphicObject::SStop> colours, opacities;
    for (std::string line; std::getline(file, line);)
    {
        std::istringstream words(line);
        std::string kind;
        double location = 0;
        // Blank lines, and lines without a word and a number, are passed over; a readable line of
        // another kind fails the whole file.
        if (!(words >> kind >> location))
            continue;
        if (kind == "colour")
        {
            unsigned rgb = 0;
            if (!(words >> std::hex >> rgb))
                return kTeskBadArgument;
            // "colour 25 FF8000" becomes location 0.25 with red 255, green 128 and blue 0.
            colours.push_back({location / 100, RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF), kOpaque, {}});
        }
        else if (double level = 0; kind == "opacity" && words >> level)
            opacities.push_back({location / 100, 0, level, {}});
        else
            return kTeskBadArgument;
    }
    // Also the way out for a file that could not be opened, as it yields no lines.
    if (colours.empty())
        return kTeskBadArgument;
    // The object changes only here, after the whole file has been read, so a bad file leaves its
    // stops as they were.
    gradient.colourStops = std::move(colours);
    gradient.opacityStops = std::move(opacities);
    return kTeskSuccess;
}

CErrorAutoThrow ReadBitmapFile(const CString& path, CRowIteratorBands& image)
{
    std::ifstream file(std::filesystem::path(path.GetString()), std::ios::binary);
    const std::vector<BYTE> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    BITMAPFILEHEADER header;
    if (bytes.size() < sizeof header)
        return kTeskBadArgument;
    std::memcpy(&header, bytes.data(), sizeof header);
    // An offset smaller than the file header would wrap round in the unsigned subtraction below.
    if (header.bfType != kBitmapMark || header.bfOffBits < sizeof header)
        return kTeskBadArgument;
    // The offset counts from the start of the file, but the DIB starts after the 14-byte file
    // header, so an offset of 54 is passed on as 40.
    return image.CreateFromDIB(std::span(bytes).subspan(sizeof header), header.bfOffBits - sizeof header);
}
} // namespace

CErrorAutoThrow CSampleValue::SetValue(CRowIteratorBands** image)
{
    // The shared pointer deletes the image with the last value that holds it. The caller's pointer
    // is not cleared, and the caller must not delete the image.
    return Set(std::shared_ptr<const CRowIteratorBands>(*image), "SetValue");
}

CErrorAutoThrow CSampleValue::Set(Value given, const char* setter)
{
    value = std::move(given);
    // Keeps the pointer and not the text, so the setter's name has to be a string literal or live
    // as long as the value.
    setBy = setter;
    return kTeskSuccess;
}

CSampleGraphicObject::CSampleGraphicObject(EGraphicKind kind, bool withImage) : kind(kind)
{
    // Initial values do not go through Set, so setBy stays null until somebody sets the property.
    const auto add = [this](std::pair<int, int> id, CSampleValue::Value value = {}) {
        m_properties[id] = new CSampleValue(std::move(value));
    };
    if (kind == EGraphicKind::Stop)
        return;
    add(kName, CString());
    add(kValue, 0.0);
    if (kind == EGraphicKind::Gradient)
    {
        // These start without a value: each getter fails with kTeskBadArgument until a setter has
        // run.
        for (const auto& id : kGradientProperties)
            add(id);
        return;
    }
    add(kScale, 1.0);
    if (withImage)
        add(kImage);
}

HRESULT STDMETHODCALLTYPE CSampleGraphicObject::QueryInterface(const GUID& id, void** out)
{
    // The class implements all the interfaces whatever its kind, so those that the kind lacks must
    // be refused before the base class answers.
    const bool gradientOnly =
        id == __uuidof(IQGLGradientStops) || id == __uuidof(IQGLObjectGroup) || id == __uuidof(IQGLGradient);
    if ((gradientOnly && kind != EGraphicKind::Gradient) ||
        (id == __uuidof(IQGLRenderer) && kind == EGraphicKind::Stop))
    {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    return THostObject::QueryInterface(id, out);
}

CSampleValue* CSampleGraphicObject::Property(int key, int group) const
{
    // The pointer returned carries no reference of its own; it is good for as long as the object
    // lives.
    const auto found = m_properties.find({key, group});
    return found == m_properties.end() ? nullptr : found->second.p;
}

CErrorAutoThrow CSampleGraphicObject::GetProperty(int key, int group, IUnknown** property, int)
{
    // An unknown property comes out as null with kTeskSuccess. The cast picks one of the several
    // interfaces through which CSampleValue is an IUnknown.
    return HandOut<IUnknown>(static_cast<IQGLBoolValue*>(Property(key, group)), property);
}

CErrorAutoThrow CSampleGraphicObject::Clone(IQGLObject** copy, void*, void*)
{
    CComPtr<CSampleGraphicObject> clone = new CSampleGraphicObject(kind);
    clone->colourStops = colourStops;
    clone->opacityStops = opacityStops;
    // The copy gets value objects of its own, so setting one leaves the original alone; only the
    // pixels of an image are shared. setBy starts at null again.
    for (const auto& [id, value] : m_properties)
        clone->m_properties[id] = new CSampleValue(value->value);
    return HandOut<IQGLObject>(clone, copy);
}

CErrorAutoThrow CSampleGraphicObject::AddChild(IQGLObject* child, bool)
{
    // The cast is unchecked: a child has to be a CSampleGraphicObject, such as GetChild gives. Its
    // first colour stop is copied, and the child itself is not kept.
    const auto* stop = static_cast<CSampleGraphicObject*>(child);
    if (!stop || stop->kind != EGraphicKind::Stop || stop->colourStops.empty())
        return kTeskBadArgument;
    colourStops.push_back(stop->colourStops.front());
    return kTeskSuccess;
}

CErrorAutoThrow CSampleGraphicObject::RemoveAllChildren()
{
    colourStops.clear();
    opacityStops.clear();
    return kTeskSuccess;
}

CErrorAutoThrow CSampleGraphicObject::AddColorStop(double location, COLORREF colour, const double* midpoint)
{
    // Appended as given, without sorting, so stops have to be added in ascending order for
    // ColourAt to find the right neighbours.
    colourStops.push_back({location, colour, kOpaque, midpoint ? std::optional(*midpoint) : std::nullopt});
    return kTeskSuccess;
}

CErrorAutoThrow CSampleGraphicObject::AddOpacityStop(double location, double opacity, const double* midpoint)
{
    opacityStops.push_back({location, 0, opacity, midpoint ? std::optional(*midpoint) : std::nullopt});
    return kTeskSuccess;
}

CErrorAutoThrow CSampleGraphicObject::GetChild(int index, IUnknown** child)
{
    if (index < 0 || index >= GetChildCount())
        return kTeskBadArgument;
    // The child holds a copy of the stop; changing it does not change the gradient. AddChild
    // brings such a stop back in.
    CComPtr<CSampleGraphicObject> stop = new CSampleGraphicObject(EGraphicKind::Stop);
    stop->colourStops = {colourStops[index]};
    return HandOut<IUnknown>(static_cast<IQGLObject*>(stop), child);
}

CErrorAutoThrow CSampleGraphicObject::GetObject(IUnknown** object)
{
    return HandOut<IUnknown>(static_cast<IQGLObject*>(this), object);
}

// A target takes precedence over the context's canvas, and with neither the call fails. Both are
// given the size of the rectangle, whose position is not used: drawing starts at 0, 0.
CErrorAutoThrow CSampleGraphicObject::Render(CRowIterator* target, const SQRECT* rect, void*, bool, bool,
                                             VQGLRenderContext* context, int)
{
    const int width = static_cast<int>(rect->Width());
    const int height = static_cast<int>(rect->Height());
    // Expects a context from CreateRenderContext; its dc is null until AttachDC has been called.
    CQDC* dc = context ? static_cast<CSampleRenderContext*>(context)->dc : nullptr;
    if (target)
    {
        if (const TeskErrorCode code = target->CreateRGB(width, height))
            return code;
        return Draw(*target);
    }
    if (!dc)
        return kTeskBadArgument;
    if (const TeskErrorCode code = dc->SetDeviceSize(width, height))
        return code;
    CRowIterator canvas = dc->GetCanvasImage(); // shares the canvas's pixels
    return Draw(canvas);
}

CErrorAutoThrow CSampleGraphicObject::Draw(CRowIterator& canvas) const
{
    const int width = canvas.GetWidth();
    const int height = canvas.GetHeight();
    std::vector<SRgba8> row(width);
    if (kind == EGraphicKind::Gradient)
    {
        // Along the direction that the value gives in degrees, over white where it is not opaque.
        double degrees = 0;
        // If the value holds something other than a double, the getter writes nothing and the
        // angle remains 0.
        Property(kValue.first, kValue.second)->GetValue(&degrees).Ignore();
        const double angle = degrees * std::numbers::pi / 180;
        const double dx = std::cos(angle), dy = std::sin(angle);
        // The canvas's extent along the direction, which puts the outermost corners at 0 and 1.
        // For 100 by 50 pixels it is 100 at 0 degrees and 50 at 90.
        const double reach = std::abs(dx) * width + std::abs(dy) * height;
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                // Measured from pixel centres about the middle of the canvas: at 0 degrees and a
                // width of 100, x = 0 lies at 0.005 and x = 99 at 0.995.
                const double along = ((x + 0.5 - width / 2.0) * dx + (y + 0.5 - height / 2.0) * dy) / reach + 0.5;
                SRgba8 colour = ColourAt(colourStops, along, false);
                const int alpha = opacityStops.empty() ? kOpaque : ColourAt(opacityStops, along, true).alpha;
                // Blends with white: a channel of 100 at alpha 128 gives (100 * 128 + 255 * 127) /
                // 255 = 177. The pixel's own alpha stays 255, so the result is opaque.
                for (BYTE* channel : {&colour.red, &colour.green, &colour.blue})
                    *channel = static_cast<BYTE>((*channel * alpha + kOpaque * (kOpaque - alpha)) / kOpaque);
                row[x] = colour;
            }
            WritePixels(canvas, 0, y, row);
        }
        return kTeskSuccess;
    }

    const CSampleValue* property = Property(kImage.first, kImage.second);
    const auto* image = property ? std::get_if<std::shared_ptr<const CRowIteratorBands>>(&property->value) : nullptr;
    // A missing property, a value of another type, a null pointer and an image without pixels all
    // end here.
    if (!image || !*image || !(*image)->IsAttached())
        return kTeskBadArgument;
    double scale = 1;
    Property(kScale.first, kScale.second)->GetValue(&scale).Ignore();
    const CRowIteratorBands& tile = **image;
    // At least 1, because a small scale would otherwise give 0 and the remainders and divisions
    // below would divide by it.
    const int tileWidth = std::max(1, static_cast<int>(tile.GetWidth() * scale));
    const int tileHeight = std::max(1, static_cast<int>(tile.GetHeight() * scale));
    std::vector<SRgba8> source(tile.GetWidth());
    for (int y = 0; y < height; ++y)
    {
        // Takes the nearest source row, and columns likewise. A tile 64 wide at scale 0.5 covers
        // 32 pixels, so x = 33 reads column 1 * 64 / 32 = 2. The remainder keeps the result below
        // the tile's size.
        ReadPixels(tile, 0, (y % tileHeight) * tile.GetHeight() / tileHeight, source);
        for (int x = 0; x < width; ++x)
        {
            SRgba8 pixel = source[(x % tileWidth) * tile.GetWidth() / tileWidth];
            if (kind == EGraphicKind::Texture)
            {
                // A texture shows as the relief of its lightness.
                const BYTE level = static_cast<BYTE>((pixel.red * 3 + pixel.green * 6 + pixel.blue) / 10);
                pixel = {level, level, level, kOpaque};
            }
            row[x] = pixel;
        }
        WritePixels(canvas, 0, y, row);
    }
    return kTeskSuccess;
}

CErrorAutoThrow CSampleMaterialLibrary::LoadResource(int index, IQGLObject* object)
{
    // Written down before the checks, so refused calls appear in the list too.
    calls += CString::Formatted(L"LoadResource(%d) ", index);
    auto* sample = static_cast<CSampleGraphicObject*>(object);
    if (!sample)
        return kTeskBadArgument;
    return LoadFile(index, *sample);
}

CErrorAutoThrow CSampleMaterialLibrary::LoadResourceByName(const CString* name, IQGLObject* object)
{
    calls += L"LoadResourceByName(" + *name + L") ";
    auto* sample = static_cast<CSampleGraphicObject*>(object);
    // A null object is looked up as a Stop. No cache may be set for that kind, so that null fails
    // here and does not reach LoadFile.
    const auto cache = m_caches.find(sample ? sample->kind : EGraphicKind::Stop);
    if (cache == m_caches.end())
        return kTeskBadArgument;
    for (int index = 0; index < cache->second->GetCount(); ++index)
    {
        CString label;
        // Items that cannot be fetched are passed over, and of several with the same label the
        // first is loaded.
        if (cache->second->GetItem(index, nullptr, nullptr, {}, &label, true, false).Succeeded() && label == *name)
            return LoadFile(index, *sample);
    }
    return kTeskBadArgument;
}

CErrorAutoThrow CSampleMaterialLibrary::LoadFile(int index, CSampleGraphicObject& object)
{
    const auto cache = m_caches.find(object.kind);
    if (cache == m_caches.end())
        return kTeskBadArgument;
    CComPtr<ICacheableObjectSource> file;
    if (const TeskErrorCode code = cache->second->GetItem(index, &file, nullptr, {}, nullptr, true, false))
        return code;
    if (object.kind == EGraphicKind::Gradient)
        return ReadGradientFile(file->GetFileName(), object);
    auto image = std::make_unique<CRowIteratorBands>();
    // Looked up before the file is read, so an object without the image property fails early.
    CSampleValue* property = object.Property(kImage.first, kImage.second);
    if (!property)
        return kTeskBadArgument;
    if (const TeskErrorCode code = ReadBitmapFile(file->GetFileName(), *image))
        return code;
    // Ownership moves to the property from here; on the failures above, the unique_ptr still frees
    // the image.
    CRowIteratorBands* handed = image.release();
    return property->SetValue(&handed);
}

CErrorAutoThrow CSampleMaterialLibrary::LoadOpenImage(int index, IQGLObject* object, bool)
{
    calls += CString::Formatted(L"LoadOpenImage(%d) ", index);
    auto* sample = static_cast<CSampleGraphicObject*>(object);
    if (!sample || index < 0 || index >= std::ssize(m_openImages) || sample->kind == EGraphicKind::Gradient)
        return kTeskBadArgument;
    CSampleValue* property = sample->Property(kImage.first, kImage.second);
    if (!property)
        return kTeskBadArgument;
    // The property owns what it is given, so it gets an image object of its own and the list keeps
    // its entry.
    auto copy = std::make_unique<CRowIteratorBands>();
    if (const TeskErrorCode code = copy->Copy(m_openImages[index].second))
        return code;
    CRowIteratorBands* handed = copy.release();
    return property->SetValue(&handed);
}

CErrorAutoThrow CSampleMaterialLibrary::GetOpenImageName(int index, CString* name)
{
    if (index < 0 || index >= std::ssize(m_openImages))
        return kTeskBadArgument;
    *name = m_openImages[index].first;
    return kTeskSuccess;
}

CErrorAutoThrow CSampleMaterialLibrary::Refresh(int what)
{
    // Only records the call; the caches are not read again.
    calls += CString::Formatted(L"Refresh(%d) ", what);
    return kTeskSuccess;
}

CErrorAutoThrow CSampleMaterialContext::GetApplication(IApplication** application)
{
    // The context itself plays the application, as it does the services, the material manager and
    // the object factory. A part that is withdrawn is reported as null with kTeskSuccess.
    return HandOut<IApplication>(hasApplication ? this : nullptr, application);
}

CErrorAutoThrow CSampleMaterialContext::GetServices(IApplicationServices** services)
{
    return HandOut<IApplicationServices>(hasServices ? this : nullptr, services);
}

CErrorAutoThrow CSampleMaterialContext::GetRegistry(IRegistry** registry)
{
    return HandOut<IRegistry>(nullptr, registry);
}

CErrorAutoThrow CSampleMaterialContext::GetFileLocationsManager(IFileLocationsManager** manager)
{
    return HandOut<IFileLocationsManager>(nullptr, manager);
}

CErrorAutoThrow CSampleMaterialContext::GetMaterialManager(IMaterialManager** manager)
{
    return HandOut<IMaterialManager>(hasMaterialManager ? this : nullptr, manager);
}

CErrorAutoThrow CSampleMaterialContext::GetTranslationService(ITranslationService** service)
{
    return HandOut<ITranslationService>(nullptr, service);
}

CErrorAutoThrow CSampleMaterialContext::GetProcessingService(IProcessingService** service)
{
    return HandOut<IProcessingService>(nullptr, service);
}

CErrorAutoThrow CSampleMaterialContext::GetFactories(IObjectFactory** factory)
{
    return HandOut<IObjectFactory>(hasObjectFactory ? this : nullptr, factory);
}

CErrorAutoThrow CSampleMaterialContext::GetRenderContextFactory(VQGLRenderContextFactory** factory)
{
    *factory = hasRenderContextFactory ? this : nullptr;
    return kTeskSuccess;
}

// Unlike the interfaces above, the library is a member handed out without a reference, so the
// pointer must not outlive the context. The same goes for the render context factory.
CErrorAutoThrow CSampleMaterialContext::GetMaterialLibrary(VMaterialLibrary** library)
{
    *library = hasLibrary ? &this->library : nullptr;
    return kTeskSuccess;
}

CErrorAutoThrow CSampleMaterialContext::CreateObject(int type, IUnknown** object)
{
    const auto kind = static_cast<EGraphicKind>(type);
    // Any number converts to the enum, so the kinds that can be made are named one by one; Stop is
    // refused.
    if (kind != EGraphicKind::Gradient && kind != EGraphicKind::Pattern && kind != EGraphicKind::Texture)
        return kTeskBadArgument;
    CComPtr<CSampleGraphicObject> made = new CSampleGraphicObject(kind, !objectsLackImages);
    // The member's references keep these objects alive after the caller has released them, until
    // the list is emptied.
    if (keepsWhatItMakes)
        this->made.push_back(made);
    return HandOut<IUnknown>(static_cast<IQGLObject*>(made), object);
}

CErrorAutoThrow CSampleMaterialContext::CreateRenderContext(VQGLRenderContext** context, int)
{
    // Counts contexts made; none is kept here, so the caller holds the only pointer.
    ++renderContextsMade;
    *context = new CSampleRenderContext;
    return kTeskSuccess;
}

// Writes what ReadBitmapFile reads: a file header followed by the DIB block as it stands in
// memory.
CErrorAutoThrow WriteBitmapFile(const CString& path, const CRowIteratorBands& image)
{
    CUniqueGlobal block;
    if (const TeskErrorCode code = image.CopyToDIBHandle(block))
        return code;
    const auto* dib = static_cast<const BYTE*>(::GlobalLock(block.get()));
    const auto* info = reinterpret_cast<const BITMAPINFOHEADER*>(dib);
    const size_t size = ::GlobalSize(block.get());
    // A count of 0 means a full table for up to 8 bits, such as 256 entries for 8, and no table
    // for deeper images.
    const size_t colours = info->biClrUsed ? info->biClrUsed : info->biBitCount <= 8 ? 1u << info->biBitCount : 0;
    const size_t masks = info->biCompression == BI_BITFIELDS ? 3 * sizeof(DWORD) : 0;
    BITMAPFILEHEADER header{};
    header.bfType = kBitmapMark;
    header.bfSize = static_cast<DWORD>(sizeof header + size);
    // Pixels follow the header, masks and colours: 14 + 40 + 256 * 4 = 1078 for 8 bits with a full
    // table and a 40-byte header, 54 for 24 bits without one.
    header.bfOffBits = static_cast<DWORD>(sizeof header + info->biSize + masks + colours * sizeof(RGBQUAD));
    std::ofstream file(std::filesystem::path(path.GetString()), std::ios::binary);
    file.write(reinterpret_cast<const char*>(&header), sizeof header);
    file.write(reinterpret_cast<const char*>(dib), static_cast<std::streamsize>(size));
    ::GlobalUnlock(block.get());
    // The stream's state covers opening and writing alike, so a failed write is reported as
    // kTeskFileNotFound too.
    return file ? kTeskSuccess : kTeskFileNotFound;
}
