/*
 * Checks the thumbnails that gradient, pattern and texture collections draw, mostly by reading the
 * middle pixel of pictures made from files of a single colour. The fixture writes the files,
 * connects each collection to its cache and to one shared context, and lists it. UpdateControls
 * then decides which immediate entries, the current settings and the open images, stand before the
 * cached ones, and the SetNonCached methods hand over what the current entry shows. The context
 * records library calls and can keep the objects it makes, so tests can compare the values set as
 * well as the pixels.
 */
#include "gallery/host/SampleGraphics.h"
#include "gdi/Pixels.h"
#include "resources/collections/GeneratedThumbnailCollection.h"
#include "tests/resources/ResourceFolders.h"
#include "tests/support/ControlTest.h"

#include <psapi.h>

#include <optional>

namespace
{
// The members are in the order blue, green, red, alpha, so {0, 0, 255, 255} is red.
constexpr SRgba8 kRed{0, 0, 255, 255}, kBlue{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kYellow{0, 255, 255, 255},
    kCyan{255, 255, 0, 255};
/// The lightness of yellow, as the texture of that colour shows.
constexpr SRgba8 kRoughTexture{229, 229, 229, 255};
constexpr CSize kCell(20, 10);

CRowIterator Solid(const SRgba8& colour, CSize size = {8, 8})
{
    CRowIterator image;
    const CColorRef fill(RGB(colour.red, colour.green, colour.blue));
    image.CreateRGB(size.cx, size.cy, &fill);
    return image;
}

/// The middle pixel of a picture; nothing for a picture that holds none.
std::optional<SRgba8> Middle(const CRowIterator* image)
{
    if (!image || !image->IsAttached())
        return std::nullopt;
    SRgba8 pixel;
    // The sources have one colour each, so a single pixel tells which was drawn. For a picture of
    // 20 by 10 it is the one at (10, 5).
    ReadPixels(*image, image->GetWidth() / 2, image->GetHeight() / 2, {&pixel, 1});
    return pixel;
}

// Gives the value only if the property was set, by the named setter and with exactly the type T.
// Anything else gives nothing, so comparing with a value also checks which call stored it.
template <class T>
std::optional<T> PropertyValue(const CSampleGraphicObject& object, int key, int group, const char* setter)
{
    const CSampleValue* property = object.Property(key, group);
    if (!property || !property->setBy || std::string(property->setBy) != setter)
        return std::nullopt;
    const T* value = std::get_if<T>(&property->value);
    return value ? std::optional(*value) : std::nullopt;
}

/// A host's own kind that draws what the base collection loads.
class CHostPatterns : public VResourceCollectionGenerateThumbnail
{
protected:
    // Makes a pattern without a picture or any values, which is why this kind's current-settings
    // entry has nothing to show.
    void GetCurrSettings(IQGLObject** object) override
    {
        CComPtr<IUnknown> made;
        CComPtr<IApplicationServices> services;
        m_context->GetServices(&services);
        CComPtr<IObjectFactory> factory;
        services->GetFactories(&factory);
        factory->CreateObject(static_cast<int>(EGraphicKind::Pattern), &made);
        // The query takes a reference of its own, and Detach below passes it to the caller instead
        // of releasing it at the end of the scope.
        CComQIPtr<IQGLObject> pattern(made);
        *object = pattern.Detach();
    }
};

/// Gradients, patterns and textures in real files, each of one colour that tells which was drawn.
class GeneratedThumbnailTest : public CControlTest
{
protected:
    GeneratedThumbnailTest()
    {
        folders.AddFile(L"Gradients\\Blue.grad", "colour 0 0000FF\ncolour 100 0000FF\n");
        folders.AddFile(L"Gradients\\Red.grad", "colour 0 FF0000\ncolour 100 FF0000\n");
        // The colour is not a hexadecimal number. The file is still listed, but it cannot be
        // drawn.
        folders.AddFile(L"Gradients\\Torn.grad", "colour 0 zz\n");
        AddBitmap(L"Patterns", L"Bark", kRed);
        AddBitmap(L"Patterns", L"Cloth", kGreen);
        // The content is plain text and not a bitmap, which gives an entry without a picture.
        folders.AddFile(L"Patterns\\Damaged.bmp", "resource");
        AddBitmap(L"Textures", L"Rough", kYellow);
        for (const auto& [cache, folder, kind, collection] :
             {std::tuple(&gradientCache, L"Gradients", EGraphicKind::Gradient,
                         static_cast<VResourceCollectionGenerateThumbnail*>(&gradients)),
              std::tuple(&patternCache, L"Patterns", EGraphicKind::Pattern,
                         static_cast<VResourceCollectionGenerateThumbnail*>(&patterns)),
              std::tuple(&textureCache, L"Textures", EGraphicKind::Texture,
                         static_cast<VResourceCollectionGenerateThumbnail*>(&textures))})
        {
            cache->AddFolder(folders.Folder(folder), folder);
            context->library.SetCache(kind, cache);
            collection->m_cacheSource = cache;
            collection->SetExecutionContext(context);
            // Listing comes last, when the cache and the context are in place.
            collection->UpdateList(&parent);
        }
        context->library.AddOpenImage(L"Photo", Solid(kYellow));
        context->library.AddOpenImage(L"Scan", Solid(kBlue));
        // Drops what the setup has recorded, so that a test sees only the calls it causes.
        context->library.calls.Empty();
    }

    void AddBitmap(const wchar_t* folder, const wchar_t* name, const SRgba8& colour)
    {
        WriteBitmapFile(folders.Folder(folder) + name + L".bmp", Solid(colour));
    }

    /// The index of a cached item among the collection's entries.
    static int IndexOf(VResourceCollectionGenerateThumbnail& collection, const wchar_t* label)
    {
        // Immediate entries are passed over, so that an open image of the same name is not taken
        // for a cached item.
        for (int index = 0; collection.IsValidIndex(index); ++index)
            if (collection.GetNumberOfImmediates() <= index && LabelOf(collection, index) == label)
                return index;
        return -1;
    }

    static SDIALOGCONTROLS Controls(int currentSettings, int openImages = 0)
    {
        SDIALOGCONTROLS controls;
        controls.currentSettings = currentSettings;
        controls.openImages = openImages;
        return controls;
    }

    // Reads the pixel straight after drawing, because the collection returns its one image each
    // time and the next drawing replaces what it shows.
    std::optional<SRgba8> Drawn(VResourceCollectionGenerateThumbnail& collection, int index)
    {
        CSize size = kCell;
        return Middle(collection.GetDib(index, &size));
    }

    // The folders, caches and context are declared before the collections, so they are destroyed
    // after them.
    CResourceFolders folders;
    CSampleResourceCache gradientCache;
    CSampleResourceCache patternCache;
    CSampleResourceCache textureCache;
    CComPtr<CSampleMaterialContext> context = new CSampleMaterialContext;
    CResourceCollectionGenerateThumbnailGrad gradients;
    CResourceCollectionGenerateThumbnailPattern patterns;
    CResourceCollectionGenerateThumbnailTex textures;
};

TEST_F(GeneratedThumbnailTest, EachEntryIsDrawnFromItsOwnItemAfterTheImmediateEntries)
{
    for (const int currentSettings : {0, 1})
    {
        SCOPED_TRACE(currentSettings);
        SDIALOGCONTROLS controls = Controls(currentSettings);
        gradients.UpdateControls(controls);
        EXPECT_EQ(Drawn(gradients, IndexOf(gradients, L"Blue")), kBlue);
        EXPECT_EQ(Drawn(gradients, IndexOf(gradients, L"Red")), kRed);
        EXPECT_EQ(IndexOf(gradients, L"Blue") >= currentSettings, true);
        // Blue, Red and Torn are the cached entries: indices 0 to 2 without the current settings,
        // 1 to 3 with them.
        EXPECT_TRUE(gradients.IsValidIndex(2 + currentSettings));
        EXPECT_FALSE(gradients.IsValidIndex(3 + currentSettings));
    }
    // The last round's controls still apply, so index 0 is the current-settings entry.
    EXPECT_EQ(LabelOf(gradients, 0), L"Current Gradient");
    EXPECT_EQ(context->library.calls.Find(L"LoadResourceByName(Blue)") >= 0, true);

    // The current-settings entry, then two open images, then the cache.
    SDIALOGCONTROLS controls = Controls(1, 2);
    // This gives six entries: 0 for the current settings, 1 and 2 for Photo and Scan, and 3 to 5
    // for Bark, Cloth and Damaged.
    patterns.UpdateControls(controls);
    CRowIterator current = Solid(kCyan);
    patterns.SetNonCachedThumbnail(current);
    EXPECT_EQ(LabelOf(patterns, 0), L"Current Pattern");
    EXPECT_EQ(patterns.GetDefaultCategory(0), L"");
    EXPECT_EQ(LabelOf(patterns, 2), L"Scan");
    EXPECT_EQ(patterns.GetDefaultCategory(1), L"Open Images");
    EXPECT_EQ(Drawn(patterns, 0), kCyan);
    EXPECT_EQ(Drawn(patterns, 1), kYellow);
    EXPECT_EQ(Drawn(patterns, 2), kBlue);
    EXPECT_EQ(Drawn(patterns, IndexOf(patterns, L"Cloth")), kGreen);
    EXPECT_GE(IndexOf(patterns, L"Bark"), 3);
    EXPECT_TRUE(patterns.IsValidIndex(5));
    EXPECT_FALSE(patterns.IsValidIndex(6));

    // A texture shows the lightness of its picture.
    EXPECT_EQ(Drawn(textures, 0), kRoughTexture);
    EXPECT_EQ(LabelOf(textures, 0), L"Rough");
}

TEST_F(GeneratedThumbnailTest, TheCurrentSettingsObjectCarriesTheDialogsValues)
{
    // The objects made while drawing are kept, so that their properties can be read afterwards.
    context->keepsWhatItMakes = true;
    SDIALOGCONTROLS controls = Controls(1);
    patterns.UpdateControls(controls);
    // Called for its effect: drawing makes the object that is examined next, and the pixel does
    // not matter.
    Drawn(patterns, 0);
    ASSERT_FALSE(context->made.empty());
    EXPECT_EQ(PropertyValue<double>(*context->made.back(), 115, 46, "SetValue"), 0.0);
    EXPECT_EQ(PropertyValue<double>(*context->made.back(), 165, 46, "SetValueEx"), 1.0);
    // The percentage times a hundredth, which for 35 lies one bit above the quotient 35 / 100.
    controls.scale = 35;
    patterns.UpdateControls(controls);
    Drawn(patterns, 0);
    EXPECT_EQ(PropertyValue<double>(*context->made.back(), 165, 46, "SetValueEx"), 0.35000000000000003);

    const struct
    {
        bool passStartLengths, secondFlag;
        // Nothing is expected where passStartLengths is false: the lengths must then not be set at
        // all, rather than set to zero.
        std::optional<CQLength> startX, endY;
    } cases[] = {
        {false, true, std::nullopt, std::nullopt},
        {true, false, CQLength(0.25), CQLength(-1.5)},
    };
    CComPtr<CSampleGraphicObject> stops = new CSampleGraphicObject(EGraphicKind::Gradient);
    // The current gradient is not drawn without an owner's gradient. One without stops is enough
    // for the properties to be set.
    gradients.SetNonCachedGradStops(CComPtr<IQGLGradient>(stops));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.passStartLengths);
        controls.passStartLengths = c.passStartLengths;
        controls.options = {7, true, c.secondFlag};
        // Lengths are given in hundredths: 25 arrives as 0.25 and -150 as -1.5.
        controls.startX = 25;
        controls.endY = -150;
        controls.value = 30;
        controls.gradientValue = 4;
        gradients.UpdateControls(controls);
        Drawn(gradients, 0);
        const CSampleGraphicObject& object = *context->made.back();
        EXPECT_EQ(PropertyValue<CQLength>(object, 3, 27, "SetLength"), c.startX);
        EXPECT_EQ(PropertyValue<CQLength>(object, 24, 27, "SetLength"), c.endY);
        EXPECT_EQ(PropertyValue<double>(object, 115, 46, "SetValue"), 30.0);
        EXPECT_EQ(PropertyValue<int>(object, 137, 33, "SetValue"), 4);
        // Still true in the second round, where secondFlag is false, so this property does not
        // follow that flag.
        EXPECT_EQ(PropertyValue<bool>(object, 136, 24, "SetValueEx"), true);
        const auto options = PropertyValue<SGRADIENTOPTIONS>(object, 139, 12, "SetValue");
        // Ends the test if the options are missing, because the next line dereferences them.
        ASSERT_TRUE(options);
        EXPECT_EQ(options->value, 7);
    }
}

TEST_F(GeneratedThumbnailTest, TheCurrentGradientTakesTheHandedStopsOrElseTheOwners)
{
    context->keepsWhatItMakes = true;
    SDIALOGCONTROLS controls = Controls(1);
    gradients.UpdateControls(controls);
    EXPECT_EQ(Drawn(gradients, 0), std::nullopt) << "without the owner's stops there is no current gradient";

    CComPtr<CSampleGraphicObject> owners = new CSampleGraphicObject(EGraphicKind::Gradient);
    owners->AddColorStop(0, RGB(0, 255, 0), nullptr);
    owners->AddColorStop(1, RGB(0, 255, 0), nullptr);
    gradients.SetNonCachedGradStops(CComPtr<IQGLGradient>(owners));
    EXPECT_EQ(Drawn(gradients, 0), kGreen);

    // Location and midpoint are percentages here. Each midpoint is passed on with the following
    // stop: the first stop's 50 arrives as 0.5 at the second, the second's 30 as 0.3 at the third,
    // and the last stop's 70 is not used.
    CList<SGradientColorStop> colours;
    colours.AddTail({RGB(255, 0, 0), 0, 50});
    colours.AddTail({RGB(255, 0, 0), 40, 30});
    colours.AddTail({RGB(255, 0, 0), 100, 70});
    CList<SGradientOpacityStop> opacities;
    opacities.AddTail({255, 0, 20});
    opacities.AddTail({255, 100, 80});
    // Holds only pointers to the two lists, so both have to live until the drawing is done.
    _SGradient handed{&colours, &opacities};
    CSize size = kCell;
    // The owner's green stops are still set, so red shows that the handed ones come first.
    EXPECT_EQ(Middle(gradients.GetDibEx(0, &size, &handed)), kRed);
    const CSampleGraphicObject& object = *context->made.back();
    ASSERT_EQ(object.colourStops.size(), 3u);
    EXPECT_EQ(object.colourStops[0].midpoint, std::nullopt);
    EXPECT_EQ(object.colourStops[1].midpoint, 0.5);
    EXPECT_EQ(object.colourStops[2].midpoint, 0.3);
    EXPECT_EQ(object.colourStops[1].location, 0.4);
    ASSERT_EQ(object.opacityStops.size(), 2u);
    EXPECT_EQ(object.opacityStops[0].midpoint, std::nullopt) << "the opacities start their own chain";
    // This is the first opacity stop's 20; the 80 of the last one is not used.
    EXPECT_EQ(object.opacityStops[1].midpoint, 0.2);
}

TEST_F(GeneratedThumbnailTest, AnEntryThatCannotBeDrawnIsBlankButNoSizeKeepsTheLastPicture)
{
    SDIALOGCONTROLS controls = Controls(1);
    // Puts the current texture at index 0 and moves Rough to index 1.
    textures.UpdateControls(controls);
    const struct
    {
        const char* name;
        std::function<void()> breakIt;
        std::function<std::optional<SRgba8>()> draw;
    } cases[] = {
        {"a damaged file", [] {}, [&] { return Drawn(gradients, IndexOf(gradients, L"Torn")); }},
        {"no material library", [&] { context->hasLibrary = false; }, [&] { return Drawn(gradients, 1); }},
        {"no object factory", [&] { context->hasObjectFactory = false; }, [&] { return Drawn(gradients, 1); }},
        {"the current texture without its picture", [] {}, [&] { return Drawn(textures, 0); }},
        {"a pattern without a picture", [] {}, [&] { return Drawn(patterns, IndexOf(patterns, L"Damaged")); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Undoes what the case before has switched off.
        context->hasLibrary = context->hasObjectFactory = true;
        // Each collection first draws a real picture, so a blank result below means that the old
        // picture was cleared and not that none was ever drawn.
        ASSERT_EQ(Drawn(gradients, IndexOf(gradients, L"Red")), kRed);
        ASSERT_EQ(Drawn(patterns, IndexOf(patterns, L"Bark")), kRed);
        ASSERT_EQ(Drawn(textures, 1), kRoughTexture);
        c.breakIt();
        EXPECT_EQ(c.draw(), std::nullopt);
    }

    context->hasLibrary = context->hasObjectFactory = true;
    CSize size = kCell;
    const CRowIterator* red = gradients.GetDib(IndexOf(gradients, L"Red"), &size);
    // Without a size nothing is drawn, so asking for Blue returns the image that still shows Red.
    EXPECT_EQ(Middle(gradients.GetDib(IndexOf(gradients, L"Blue"), nullptr)), kRed);
    EXPECT_EQ(gradients.GetDib(0, nullptr), red) << "always the collection's own image";

    CRowIterator picture = Solid(kCyan);
    textures.SetNonCachedThumbnail(picture);
    EXPECT_EQ(Drawn(textures, 0), (SRgba8{178, 178, 178, 255})) << "the lightness of cyan";
    textures.ClearNonCachedThumbnail();
    // With the handed picture cleared, the entry must be blank again and not show the cyan one's
    // lightness.
    EXPECT_EQ(Drawn(textures, 0), std::nullopt);
}

TEST_F(GeneratedThumbnailTest, ThePicturesCopyIsFreedWhenNoPropertyTakesIt)
{
    // PagefileUsage is the memory committed by the process, so a copy that is not freed raises it
    // even when it is paged out.
    const auto memory = [] {
        PROCESS_MEMORY_COUNTERS counters{};
        ::K32GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
        return counters.PagefileUsage;
    };
    context->objectsLackImages = true;
    SDIALOGCONTROLS controls = Controls(1);
    patterns.UpdateControls(controls);
    CRowIterator large = Solid(kCyan, {2000, 1500}); // 9 MB
    patterns.SetNonCachedThumbnail(large);
    // Measured after the large picture has been made and handed over, so that neither step counts
    // as growth.
    const SIZE_T before = memory();
    // If each drawing left its copy behind, 30 times 9 MB would add 270 MB, far above the 100 MB
    // allowed below. The margin leaves room for other allocations.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(Drawn(patterns, 0), std::nullopt);
    EXPECT_LT(memory(), before + 100'000'000);
}

TEST_F(GeneratedThumbnailTest, AHostsOwnKindNamesAndLoadsOneItem)
{
    CHostPatterns host;
    // The fixture has already filled this cache, so the new collection has entries without a
    // listing of its own.
    host.m_cacheSource = &patternCache;
    host.SetExecutionContext(context);
    SDIALOGCONTROLS controls = Controls(1);
    host.UpdateControls(controls);
    context->keepsWhatItMakes = true;

    // A favoured category changes which items the cache lists, not how an entry finds its item.
    for (const wchar_t* category : {L"", L"Patterns"})
    {
        SCOPED_TRACE(category);
        host.FavorCategory(category);
        context->library.calls.Empty();
        EXPECT_EQ(Drawn(host, 0), std::nullopt) << "the dialog's values alone, which have no picture";
        EXPECT_EQ(context->library.calls, L"") << "the current-settings entry loads no item";
        // Starts behind the current-settings entry.
        for (int index = 1; host.IsValidIndex(index); ++index)
        {
            SCOPED_TRACE(index);
            const CString label = LabelOf(host, index);
            Drawn(host, index);
            // The loop reaches Damaged too, so the name has to be set even for an item whose
            // picture cannot be read.
            EXPECT_EQ(PropertyValue<CString>(*context->made.back(), 29, 49, "SetValue"), label);
            // The item's number in the cache is one less than the entry's index, since one
            // immediate entry stands before it: entry 1 loads item 0.
            EXPECT_NE(context->library.calls.Find(CString::Formatted(L"LoadResource(%d)", index - 1)), -1);
        }
    }
}

TEST_F(GeneratedThumbnailTest, PicturesTakeTheSizeAskedForThroughOneRenderContext)
{
    const int red = IndexOf(gradients, L"Red");
    // A negative width counts by its amount: -40 by 30 gives a picture of 40 by 30.
    CSize reversed(-40, 30);
    const CRowIterator* image = gradients.GetDib(red, &reversed);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetSize(), CSize(40, 30));
    Drawn(gradients, IndexOf(gradients, L"Blue"));
    // Two pictures have been drawn by now, and the second used the render context of the first.
    EXPECT_EQ(context->renderContextsMade, 1);

    CResourceCollectionGenerateThumbnailGrad copy(gradients);
    Drawn(copy, red);
    EXPECT_EQ(context->renderContextsMade, 2) << "a copy makes its own";
    copy = gradients;
    // The target made its render context in the drawing above, so the count stays at 2.
    Drawn(copy, red);
    EXPECT_EQ(context->renderContextsMade, 2) << "an assignment keeps the target's";

    context->library.calls.Empty();
    gradients.UpdateList(&parent);
    EXPECT_EQ(context->library.calls, L"Refresh(4) ");
    patterns.UpdateList(&parent);
    // The record has not grown: updating the patterns does not ask the library for a refresh, as
    // updating the gradients does.
    EXPECT_EQ(context->library.calls, L"Refresh(4) ");
}
} // namespace
