#include "resources/collections/CacheCollection.h"
#include "gallery/host/SampleResourceCache.h"
#include "tests/resources/ResourceFolders.h"
#include "tests/support/ControlTest.h"

#include <functional>
#include <memory>

namespace
{
/// A host's collection with two immediate items ahead of the cache.
class CWithImmediates : public CResourceCollectionFromCache
{
public:
    CWithImmediates() { SetNumberOfImmediates(2); }
    CString GetImmediateLabel(int index) override { return index ? L"Second" : L"First"; }
    CString GetImmediateCategory(int) override { return L"Open"; }
};

class CacheCollectionTest : public CControlTest
{
protected:
    CacheCollectionTest()
    {
        for (const wchar_t* file : {L"Patterns\\Bark.pat", L"Patterns\\Cloth.pat", L"Patterns\\Dots.pat",
                                    L"Shapes\\Heart.shape", L"Shapes\\Star.shape"})
            folders.AddFile(file);
        cache.AddFolder(folders.Folder(L"Patterns"), L"Nature");
        shapesCache.AddFolder(folders.Folder(L"Shapes"), L"Shapes", ECachedKind::PresetShapes);
        collection.m_cacheSource = &cache;
        shapes.m_cacheSource = &shapesCache;
        collection.UpdateList(&parent);
        shapes.UpdateList(&parent);
    }

    CResourceFolders folders;
    CSampleResourceCache cache;
    CSampleResourceCache shapesCache;
    CWithImmediates collection;
    CPresetShapesResourceCollectionFromCache shapes;
};

/// Line-style files in a cache of their own.
class StyledLineCacheTest : public CControlTest
{
protected:
    StyledLineCacheTest()
    {
        folders.AddFile(L"Lines\\Arrow.line", "start Arrow 2 2\ndashes 8 2\n");
        folders.AddFile(L"Lines\\Damaged.line", "start Arrow 2\n");
        cache.AddFolder(folders.Folder(L"Lines"), L"Lines", ECachedKind::StyledLines);
        lines.m_cacheSource = &cache;
        lines.UpdateList(&parent);
    }

    int IndexOf(const wchar_t* label)
    {
        for (int index = 0; lines.IsValidIndex(index); ++index)
            if (LabelOf(lines, index) == label)
                return index;
        return -1;
    }

    CResourceFolders folders;
    CSampleResourceCache cache;
    CStyledLineResourceCollectionFromCache lines;
};

TEST_F(CacheCollectionTest, ImmediateItemsComeAheadOfTheCachedOnes)
{
    std::vector<int> indexes;
    int index = 0;
    EXPECT_FALSE(collection.GetNextResource(index));
    collection.GetFirstResource();
    while (collection.GetNextResource(index))
        indexes.push_back(index);
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(collection.IsValidIndex(5));

    EXPECT_EQ(LabelOf(collection, 1), L"Second");
    EXPECT_EQ(LabelOf(collection, 2), L"Bark");
    EXPECT_EQ(static_cast<const VResourceCollection&>(collection).GetFileName(1), L"");
    EXPECT_EQ(static_cast<const VResourceCollection&>(collection).GetFileName(2),
              folders.Folder(L"Patterns") + L"Bark.pat");
    EXPECT_EQ(collection.GetCapabilities(1, 31), 0);
    EXPECT_EQ(collection.GetCapabilities(2, 31), 31);
    EXPECT_EQ(collection.GetDefaultCategory(0), L"Open");
    EXPECT_EQ(collection.GetDefaultCategory(3), L"Nature");
    CString tip, id1, id2, id3;
    EXPECT_TRUE(collection.GetTooltip(0, &tip));
    EXPECT_EQ(tip, L"First");
    collection.GetIDStrings(3, id1, id2, id3);
    EXPECT_EQ(id1 + L"\\", folders.Folder(L"Patterns"));
    EXPECT_EQ(id2, L"Cloth.pat");
    collection.GetIDStrings(1, id1, id2, id3);
    EXPECT_EQ(id1 + id2 + id3, L"");

    EXPECT_EQ(collection.GetFilePurchaseType(0), -1);
    EXPECT_EQ(collection.GetFilePurchaseType(2), -1) << "the main window keeps no records";
    EXPECT_EQ(collection.GetItemSKUID(2), L"");
    EXPECT_FALSE(collection.AllowDuplicates(true));
    EXPECT_TRUE(collection.AllowDuplicates(true));
}

TEST_F(CacheCollectionTest, ThumbnailsAreTheCachesAndTheirSizeIsTold)
{
    CSize size;
    const CRowIterator* thumbnail = collection.GetDib(2, &size);
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(size, CSize(24, 24));
    EXPECT_EQ(collection.GetDib(2, nullptr), thumbnail);
    EXPECT_NE(collection.GetDib(3, nullptr), thumbnail);
    EXPECT_EQ(collection.GetDib(0, &size), nullptr) << "an immediate item without a picture";
    try
    {
        collection.GetDib(5, &size);
        ADD_FAILURE() << "an index outside the cache";
    }
    catch (const CQException& e)
    {
        EXPECT_EQ(e.GetErrorCode(), kTeskBadArgument);
    }
}

TEST_F(CacheCollectionTest, PresetShapesDrawThemselvesAndOnlyTakeCategories)
{
    CSize size;
    const CRowIterator* first = shapes.GetDib(0, &size);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(size, CSize(24, 24));
    EXPECT_EQ(shapes.GetDib(1, nullptr), first) << "the collection's own image, drawn again";
    EXPECT_EQ(LabelOf(shapes, 1), L"Star");
    CString id1, id2, id3;
    shapes.GetIDStrings(1, id1, id2, id3);
    EXPECT_EQ(id2, L"Star.shape");
    EXPECT_EQ(id3, L"1;Star");
    EXPECT_EQ(shapes.GetCapabilities(1, 31), kCanCategorize);
}

TEST_F(CacheCollectionTest, AFailedRefreshRaisesOnceItsPopupIsGone)
{
    cache.AddFolder(folders.Folder(L"Patterns") + L"Missing\\", L"");
    try
    {
        collection.UpdateList(&parent);
        ADD_FAILURE() << "a missing folder fails the refresh";
    }
    catch (const CQException& e)
    {
        EXPECT_EQ(e.GetErrorCode(), kTeskFileNotFound);
    }
    EXPECT_TRUE(parent.IsWindowEnabled());
    EXPECT_TRUE(collection.IsValidIndex(4)) << "what the cache holds";
}

TEST_F(CacheCollectionTest, WithoutItsSourceTheCollectionListsOnlyItsImmediatesAndRefusesTheRest)
{
    CWithImmediates bare;
    int index = -1;
    bare.GetFirstResource();
    std::vector<int> indexes;
    while (bare.GetNextResource(index))
        indexes.push_back(index);
    EXPECT_EQ(indexes, (std::vector<int>{0, 1}));
    EXPECT_FALSE(bare.IsValidIndex(2));
    EXPECT_EQ(LabelOf(bare, 1), L"Second");
    EXPECT_EQ(bare.GetDefaultCategory(2), L"");
    const std::function<void()> refused[] = {
        [&] { std::unique_ptr<wchar_t[]>(bare.GetLabel(2)); },
        [&] { bare.GetFileName(2); },
        [&] { bare.UpdateList(&parent); },
    };
    for (const auto& call : refused)
    {
        try
        {
            call();
            ADD_FAILURE() << "a collection without its source has nothing to answer with";
        }
        catch (const CQException& e)
        {
            EXPECT_EQ(e.GetErrorCode(), kTeskMissingObject);
        }
    }
}
} // namespace

namespace
{
TEST_F(StyledLineCacheTest, EachLineIsDrawnAtTheSizeAskedFor)
{
    CSize size(60, 12);
    const CRowIterator* image = lines.GetDib(IndexOf(L"Arrow"), &size);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetSize(), CSize(60, 12));
    EXPECT_EQ(size, CSize(60, 12)) << "the size is only read";
    CSize larger(90, 30);
    EXPECT_EQ(lines.GetDib(IndexOf(L"Arrow"), &larger), image) << "the collection's own image, drawn again";
    EXPECT_EQ(image->GetSize(), CSize(90, 30));

    EXPECT_EQ(lines.GetDib(IndexOf(L"Damaged"), &size), nullptr) << "a file that is no line style";
    EXPECT_EQ(lines.GetDib(IndexOf(L"Arrow"), nullptr), nullptr);
    EXPECT_EQ(lines.GetDib(2, &size), nullptr) << "an index outside the cache";
}
} // namespace
