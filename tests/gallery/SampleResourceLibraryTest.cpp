/*
 * Checks the sample library against the files it puts on disk. The first test hands each kind's
 * cache and the shared material context to a collection, then draws every entry through it,
 * expecting a picture unless the label marks a broken file. The second checks that two libraries
 * alive together use separate folders, and that a folder is gone once its library is destroyed.
 */
#include "gallery/host/SampleResourceLibrary.h"
#include "resources/collections/GeneratedThumbnailCollection.h"
#include "tests/support/ControlTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace
{
CString Label(VResourceCollection& collection, int index)
{
    // The caller owns the array from GetLabel. The temporary frees it only after the returned
    // CString has been built from it.
    return std::unique_ptr<wchar_t[]>(collection.GetLabel(index)).get();
}

TEST(SampleResourceLibraryTest, EveryFileIsCachedAndOnlyTheDamagedOnesCannotBeDrawn)
{
    // Declared first and so destroyed last, after the library and the collections. The collections
    // in turn go before the library, to whose context and caches they point.
    CLeftoverCheck leftovers;
    CSampleResourceLibrary library;
    CResourceCollectionGenerateThumbnailGrad gradients;
    CResourceCollectionGenerateThumbnailPattern patterns;
    CResourceCollectionGenerateThumbnailTex textures;
    CStyledLineResourceCollectionFromCache lines;
    const struct
    {
        EResourceTypes kind;
        VResourceCollection& collection;
    } kinds[] = {{kResourceGradients, gradients},
                 {kResourcePatterns, patterns},
                 {kResourceTextures, textures},
                 {kResourceStyledLines, lines}};
    gradients.SetExecutionContext(&library.MaterialContext());
    patterns.SetExecutionContext(&library.MaterialContext());
    textures.SetExecutionContext(&library.MaterialContext());
    lines.SetExecutionContext(&library.MaterialContext());
    for (const auto& [kind, collection] : kinds)
    {
        SCOPED_TRACE(kind);
        // The cast is unchecked, so a collection added to the table must derive from
        // CResourceCollectionFromCache.
        auto& cached = static_cast<CResourceCollectionFromCache&>(collection);
        cached.m_cacheSource = &library.Cache(kind);
        const auto files = std::distance(std::filesystem::directory_iterator(library.Folder(kind).GetString()),
                                         std::filesystem::directory_iterator());
        // Broken files count too: they are cached like the others and fail only when drawn.
        EXPECT_EQ(library.Cache(kind).GetCount(), files);
        for (int index = 0; collection.IsValidIndex(index); ++index)
        {
            const CString label = Label(collection, index);
            // Made anew for each entry, because GetDib gets a pointer to it and could change it.
            CSize size(40, 20);
            const CRowIterator* picture = collection.GetDib(index, &size);
            EXPECT_EQ(picture && picture->IsAttached(), label != L"Damaged" && label != L"Torn") << CString(label);
        }
    }
}

TEST(SampleResourceLibraryTest, TheFoldersGoWithTheLibrary)
{
    CString folder;
    {
        const CSampleResourceLibrary first;
        const CSampleResourceLibrary second;
        // Copied out of the block, so that the path can still be looked up after the library is
        // gone.
        folder = first.Folder(kResourceGradients);
        EXPECT_NE(second.Folder(kResourceGradients), folder);
        EXPECT_TRUE(std::filesystem::exists(folder.GetString()));
    }
    EXPECT_FALSE(std::filesystem::exists(folder.GetString()));
}
} // namespace
