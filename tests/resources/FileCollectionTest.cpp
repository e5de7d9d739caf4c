/*
 * Checks how a collection of resource files lists, finds, renames, copies, moves and deletes its
 * entries, using real files in test folders. The base fixture registers three folders with a file
 * locations service, and the derived one adds files and lists them. Tests that add or rename files
 * on disk themselves call UpdateList before they look at the entries again. Operations are judged
 * by their return value and by the complete list of files left on disk, and some also by the
 * recorded shell calls and prompts.
 */
#include "resources/collections/FileCollection.h"
#include "gallery/host/SampleResources.h"
#include "tests/resources/ResourceFolders.h"
#include "tests/resources/ShellPrompts.h"
#include "tests/support/ControlTest.h"
#include "tests/support/ShellCalls.h"

#include <memory>

namespace
{
constexpr auto kBrushes = static_cast<EFileLocationsType>(4);
constexpr auto kOtherType = static_cast<EFileLocationsType>(5);

TEST(ResourceKindsTest, NamesTitlesAndFileLocationTypesFollowTheKind)
{
    const struct
    {
        int kind;
        const wchar_t* keyName;
        // Null for a kind that has no title.
        const wchar_t* title;
        // The number may differ from the kind: 7 gives 7, but 8 gives 14 and 12 gives 25. Here -1
        // stands for a kind without a type.
        int fileLocationsType;
    } cases[] = {
        {0, L"Vexils", L"Vexils", 0},      {7, L"StyledLines", L"Styled Lines", 7},
        {8, L"Swatches", L"Swatches", 14}, {12, L"BumpMaps", L"BumpMaps", 25},
        {18, L"Presets", L"Presets", 13},  {19, L"misc", L"FileOpenScripts", -1},
        {20, L"misc", nullptr, -1},        {25, L"misc", nullptr, -1},
        {-1, L"misc", nullptr, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        EXPECT_STREQ(GetResourceKeyName(c.kind), c.keyName);
        if (c.title)
            EXPECT_STREQ(GetResourceTitle(c.kind), c.title);
        else
            EXPECT_EQ(GetResourceTitle(c.kind), nullptr);
        // An empty result becomes -1, so that it can be compared with the table.
        EXPECT_EQ(GetResourceFileLocationsType(c.kind).value_or(static_cast<EFileLocationsType>(-1)),
                  c.fileLocationsType);
    }
}

class OpenImagesTest : public CControlTest
{
};

TEST_F(OpenImagesTest, TheirCategoryIsTheLanguageLibrarysName)
{
    EXPECT_EQ(GetOpenImageCategory(), L"Open Images");
    // A second call must give the same name as the first.
    EXPECT_EQ(GetOpenImageCategory(), L"Open Images");
}

class FileCollectionTest : public CControlTest
{
protected:
    FileCollectionTest()
    {
        // The order of the folders matters: of equal labels the file found first is taken, and a
        // test below expects that to be the one in Brushes.
        locations->AddFolder(kBrushes, folders.Folder(L"Brushes"), L"Brushes");
        locations->AddFolder(kBrushes, folders.Folder(L"Woods"), L"Woods");
        locations->AddFolder(kBrushes, folders.Folder(L"Trees"), L"Trees");
        collection.m_fileLocations = locations.p;
        collection.AddFileType(kBrushes);
    }

    std::vector<CString> Listed() { return ListedLabels(collection); }
    // Goes from the label to a path and then looks for the entry with that path. Where several
    // entries share a label, this finds the one that the lookup by label favours. Gives -1 when no
    // entry has the path.
    int IndexOf(const wchar_t* label)
    {
        const CString path = collection.GetFileName(label);
        // Valid indices run from 0 without a gap, so the first invalid one ends the search.
        for (int index = 0; collection.IsValidIndex(index); ++index)
            if (static_cast<const VResourceCollection&>(collection).GetFileName(index) == path)
                return index;
        return -1;
    }

    // Members are destroyed in reverse order, so the collection goes before the locations and the
    // folders it was set up with.
    CResourceFolders folders;
    CComPtr<CSampleFileLocations> locations = new CSampleFileLocations;
    CResourceCollectionFromFiles collection;
};

TEST_F(FileCollectionTest, ListsTheFilesOfItsExtensionsSortedByLabel)
{
    // x.other and the two Leaf files have none of the extensions added below and must stay out of
    // the list.
    for (const wchar_t* file : {L"Brushes\\beta.brusha", L"Brushes\\Alpha.brusha", L"Brushes\\alpha2.brushb",
                                L"Brushes\\x.other", L"Brushes\\Leaf.RCF", L"Woods\\Leaf.rcf"})
        folders.AddFile(file);
    int index = 0;
    EXPECT_FALSE(collection.GetNextResource(index)) << "before the first enumeration";

    // BrushB must match alpha2.brushb in spite of its capitals, and naming brusha twice must not
    // list a file twice.
    const wchar_t* extensions[] = {L"brusha", L"BrushB", L"brusha"};
    collection.AddExtensions(extensions, 3);
    collection.UpdateList(nullptr);
    // The order runs across the extensions: alpha2 from a .brushb file stands between two .brusha
    // files.
    EXPECT_EQ(Listed(), (std::vector<CString>{L"Alpha", L"alpha2", L"beta"}));
    // Three entries have the indices 0 to 2, so 3 is the first one past the end.
    EXPECT_FALSE(collection.IsValidIndex(3));
    EXPECT_EQ(collection.GetLabel(3), nullptr);

    // Emptied first, so that brusha is the only extension left to search for.
    collection.ClearExtensionList();
    collection.AddExtension(L"brusha");
    collection.UpdateList(nullptr);
    EXPECT_EQ(Listed(), (std::vector<CString>{L"Alpha", L"beta"})) << "one extension is the search's mask";
}

TEST_F(FileCollectionTest, AnEntryAnswersFromItsPath)
{
    folders.AddFile(L"Brushes\\Maple.brush");
    collection.UpdateList(nullptr);
    // Folder gives the path with its closing backslash, so a file name can follow directly.
    const CString path = folders.Folder(L"Brushes") + L"Maple.brush";

    EXPECT_EQ(collection.GetFileName(L"Maple"), path);
    EXPECT_EQ(collection.GetFileName(L"maple"), L"") << "a label is found with its case";
    EXPECT_EQ(collection.GetFileName(static_cast<const wchar_t*>(nullptr)), L"");
    // id3 starts with a text, so that the check below can see it being emptied.
    CString tip, id1, id2, id3 = L"stale";
    EXPECT_TRUE(collection.GetTooltip(0, &tip));
    EXPECT_EQ(tip, L"Maple\n" + path);
    collection.GetIDStrings(0, id1, id2, id3);
    // The first identity string is the folder without its closing backslash, which is added here
    // for the comparison.
    EXPECT_EQ(id1 + L"\\", folders.Folder(L"Brushes"));
    EXPECT_EQ(id2, L"Maple.brush");
    EXPECT_EQ(id3, L"");
    EXPECT_EQ(collection.GetDefaultCategory(0), L"Brushes");
    // The second argument is a mask. Asking for 65535 brings back 31, all the bits this entry has;
    // 64 is not among them and drops out of the next answer. Index 1 is past the only entry and
    // has no capabilities.
    EXPECT_EQ(collection.GetCapabilities(0, 65535), 31);
    EXPECT_EQ(collection.GetCapabilities(0, kCanRename | 64), kCanRename);
    EXPECT_EQ(collection.GetCapabilities(1, 31), 0);
    EXPECT_EQ(collection.GetDib(0, nullptr), nullptr);
}

TEST_F(FileCollectionTest, OfEqualLabelsTheFavouredCategoryDecides)
{
    folders.AddFile(L"Brushes\\Oak.brush");
    folders.AddFile(L"Woods\\Oak.brush");
    folders.AddFile(L"Trees\\oak.brush");
    collection.UpdateList(nullptr);
    const CString inBrushes = folders.Folder(L"Brushes") + L"Oak.brush";
    const CString inWoods = folders.Folder(L"Woods") + L"Oak.brush";

    // Three files make one entry. Labels that differ only in case count as equal here, although
    // the lookup by label tells them apart.
    EXPECT_EQ(Listed(), std::vector<CString>{L"Oak"});
    EXPECT_EQ(collection.GetFileName(L"Oak"), inBrushes) << "the one found first";
    // The category is found in spite of its small first letter.
    collection.FavorCategory(L"woods");
    EXPECT_EQ(collection.GetFileName(L"Oak"), inWoods);

    CSampleCategoryMgr categories(kResourceBrushes);
    // Left cuts off the closing backslash, because an entry's first identity string has none. The
    // file in Brushes now belongs to the user's category Woods, while the other Oak is only in a
    // folder of that name.
    categories.AddToCategory(folders.Folder(L"Brushes").Left(folders.Folder(L"Brushes").GetLength() - 1), L"Oak.brush",
                             L"", L"Woods");
    collection.m_categoryManager = &categories;
    // Woods is already favoured, so favouring Brushes in between makes the next call a change and
    // not a repetition.
    collection.FavorCategory(L"Brushes");
    collection.FavorCategory(L"Woods");
    EXPECT_EQ(collection.GetFileName(L"Oak"), inBrushes) << "the user's category counts first";

    // The return value is the setting before the call: false here, and true when duplicates are
    // turned off again.
    EXPECT_FALSE(collection.AllowDuplicates(true));
    EXPECT_EQ(Listed(), (std::vector<CString>{L"Oak", L"Oak", L"oak"}));
    EXPECT_TRUE(collection.AllowDuplicates(false));
}

TEST_F(FileCollectionTest, WithoutTheHostsFileLocationsTheListingFailsAsAMissingObject)
{
    collection.m_fileLocations = nullptr;
    try
    {
        collection.UpdateList(nullptr);
        ADD_FAILURE() << "listed without a service";
    }
    catch (const CQException& e)
    {
        EXPECT_EQ(e.GetErrorCode(), kTeskMissingObject);
    }
    // A listing that failed must not leave an entry behind.
    EXPECT_FALSE(collection.IsValidIndex(0));
}

class FileOperationTest : public FileCollectionTest
{
protected:
    FileOperationTest()
    {
        folders.AddFile(L"Brushes\\Maple.brush");
        folders.AddFile(L"Brushes\\Birch.brush");
        // Outside is not registered with the collection, so this file is no entry. It shows
        // whether an operation reached beyond the collection's folders.
        folders.AddFile(L"Outside\\Keep.brush");
        collection.UpdateList(nullptr);
    }
};

TEST_F(FileOperationTest, RenameKeepsTheExtensionAndTellsTheNewIdentity)
{
    const struct
    {
        const wchar_t* newName;
        // An extension is added unless the new name already ends in it, in any case: Oak.BRUSH
        // stays as it is. Another ending counts as part of the name, so Oak.txt becomes
        // Oak.txt.brush.
        const wchar_t* fileName;
    } cases[] = {{L"Oak", L"Oak.brush"},
                 {L"Oak.BRUSH", L"Oak.BRUSH"},
                 {L"Oak.txt", L"Oak.txt.brush"},
                 // Names that only look like a device's.
                 {L"COM10", L"COM10.brush"},
                 {L"Nulls", L"Nulls.brush"},
                 {L"lpt", L"lpt.brush"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.newName);
        // The round before put the old name back directly on disk, which the collection learns
        // only by listing again.
        collection.UpdateList(nullptr);
        CString id2, id3 = L"stale";
        ASSERT_TRUE(collection.Rename(IndexOf(L"Maple"), c.newName, &parent, &id2, &id3));
        EXPECT_EQ(id2, c.fileName);
        EXPECT_EQ(id3, L"");
        // The complete list shows that the old name is gone and that no other file changed.
        EXPECT_EQ(folders.Files(),
                  (std::vector<std::wstring>{L"Brushes\\Birch.brush", std::wstring(L"Brushes\\") + c.fileName,
                                             L"Outside\\Keep.brush"}));
        // Puts Maple.brush back, so that each round starts from the same files.
        std::filesystem::rename(std::wstring((folders.Folder(L"Brushes") + c.fileName).GetString()),
                                std::wstring((folders.Folder(L"Brushes") + L"Maple.brush").GetString()));
    }
}

TEST_F(FileOperationTest, ANameFromOutsideTouchesNothingOutsideTheFolder)
{
    const std::vector<std::wstring> before = folders.Files();
    const struct
    {
        // A slash separates folders just as a backslash does, and to the shell * and ? are
        // wildcards that could match other files.
        const wchar_t* name;
        // Rename is tried only where this is true, Copy with every name.
        bool leavesByRename;
    } cases[] = {{L"..\\Outside\\Keep", true},
                 {L"..\\Maple", true},
                 {L"C:\\Maple", true},
                 {L"Sub/Maple", true},
                 {L"*", true},
                 {L"a?b", true},
                 {L"..", false},
                 {L"...", false}};
    for (const auto& [name, leavesByRename] : cases)
    {
        SCOPED_TRACE(name);
        if (leavesByRename)
        {
            // Holds a text beforehand, to show that a refused rename leaves the output alone.
            CString id2 = L"untouched";
            EXPECT_FALSE(collection.Rename(IndexOf(L"Maple"), name, &parent, &id2, nullptr));
            EXPECT_EQ(id2, L"untouched");
        }
        int index = IndexOf(L"Maple");
        bool included = false;
        const CString newName = name;
        EXPECT_FALSE(collection.Copy(&index, 1, folders.Folder(L"Woods"), included, &parent, nullptr, nullptr, nullptr,
                                     &newName));
        EXPECT_EQ(folders.Files(), before);
    }
}

TEST_F(FileOperationTest, ADevicesNameAControlCharacterOrANameTooLongForTheShellNeverReachesIt)
{
    const std::vector<std::wstring> before = folders.Files();
    const CString brushes = folders.Folder(L"Brushes");
    // The longest name whose path still fits, and one character more; the extension counts.
    const int fitting = MAX_PATH - 1 - brushes.GetLength() - CString(L".brush").GetLength();
    // Windows reserves device names in any case, with an extension and with spaces or dots behind
    // them, and takes a superscript one for a digit. The lengths go well past MAX_PATH, to cover
    // more than the first name that does not fit.
    const CString names[] = {L"NUL", L"con", L"Prn.brush", L"aux.txt", L"COM1", L"com9.brush", L"LPT1", L"Lpt9 ",
                             L"nul.", L"CON . .", L"com\u00B9",
                             // A null would end the name in the shell's list, and what follows would be a target of
                             // its own.
                             CString(L"Oak\0..\\Keep", 11), L"Oak\t", CString(L'x', fitting + 1), CString(L'x', 300),
                             CString(L'x', 515), CString(L'x', 1000)};
    CShellPromptAnswer answer;
    // The calls are passed on as well as recorded, since the last rename of this test has to reach
    // the disk.
    CShellCalls shell(/*passOn=*/true);
    for (const CString& name : names)
    {
        // Gives the length too, because the long names all begin with the same twenty letters.
        SCOPED_TRACE(name.Left(20).ToUtf8() + " of " + std::to_string(name.GetLength()));
        EXPECT_FALSE(collection.Rename(IndexOf(L"Maple"), name, &parent, nullptr, nullptr));
        int index = IndexOf(L"Maple");
        bool included = false;
        EXPECT_FALSE(collection.Copy(&index, 1, brushes, included, &parent, nullptr, nullptr, nullptr, &name));
    }
    // Neither a call nor a prompt: the names are refused before the shell sees them, so the
    // unchanged files are not merely the result of the shell's own refusal.
    EXPECT_EQ(shell.calls.size(), 0u);
    EXPECT_EQ(answer.prompts, std::vector<CString>{});
    EXPECT_EQ(folders.Files(), before);

    // With the folder and the extension this makes a path of MAX_PATH - 1 = 259 characters, which
    // leaves one place for the closing null.
    const CString longest(L'x', fitting);
    ASSERT_TRUE(collection.Rename(IndexOf(L"Maple"), longest, &parent, nullptr, nullptr));
    EXPECT_EQ(shell.calls.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(std::wstring((brushes + longest + L".brush").GetString())));
}

TEST_F(FileOperationTest, TheTargetFolderReachesTheShellAsGivenADrivesRootWithItsBackslash)
{
    int maple = IndexOf(L"Maple");
    bool included = false;
    // Calls are recorded but not carried out, so nothing is written to the roots of the drives and
    // each operation reports false.
    CShellCalls shell(/*passOn=*/false);
    EXPECT_FALSE(collection.Copy(&maple, 1, L"C:\\", included, &parent, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(collection.Move(&maple, 1, L"D:\\", included, &parent, nullptr, nullptr, nullptr))
        << "the user cancelled";
    EXPECT_FALSE(
        collection.Copy(&maple, 1, folders.Folder(L"Woods"), included, &parent, nullptr, nullptr, nullptr, nullptr));
    ASSERT_EQ(shell.calls.size(), 3u);
    EXPECT_EQ(shell.calls[0].function, static_cast<UINT>(FO_COPY));
    // The backslash has to stay: C: alone means the current folder of that drive, not its root.
    EXPECT_EQ(shell.calls[0].to, std::vector<CString>{L"C:\\"});
    EXPECT_EQ(shell.calls[1].function, static_cast<UINT>(FO_MOVE));
    EXPECT_EQ(shell.calls[1].to, std::vector<CString>{L"D:\\"});
    EXPECT_EQ(shell.calls[2].to, std::vector<CString>{folders.Folder(L"Woods")}) << "any folder as it is given";
}

TEST_F(FileOperationTest, CopyAndMoveReachTheGivenFolder)
{
    int maple = IndexOf(L"Maple");
    int both[] = {IndexOf(L"Birch"), maple};
    bool included = false;
    const CString copyName = L"Maple copy";
    EXPECT_FALSE(
        collection.Copy(both, 2, folders.Folder(L"Woods"), included, &parent, nullptr, nullptr, nullptr, &copyName))
        << "one new name for two files";
    EXPECT_TRUE(
        collection.Copy(&maple, 1, folders.Folder(L"Woods"), included, &parent, nullptr, nullptr, nullptr, &copyName));
    // Tells whether the target is one of the collection's folders, as Woods is.
    EXPECT_TRUE(included);
    const CString spaces = L"  ";
    EXPECT_TRUE(
        collection.Copy(&maple, 1, folders.Folder(L"Woods"), included, &parent, nullptr, nullptr, nullptr, &spaces))
        << "a name of spaces is one with its extension";
    EXPECT_TRUE(
        collection.Copy(both, 2, folders.Folder(L"Trees"), included, &parent, nullptr, nullptr, nullptr, nullptr));
    // Wine's shell moves several files only to several targets, so one goes here.
    EXPECT_TRUE(collection.Move(&maple, 1, folders.Folder(L"Elsewhere"), included, &parent, nullptr, nullptr, nullptr));
    EXPECT_FALSE(included) << "not one of the collection's folders";
    // There is no Birch.brush in Woods, so the refused copy of two files did nothing, not even for
    // the first.
    EXPECT_EQ(folders.Files(),
              (std::vector<std::wstring>{L"Brushes\\Birch.brush", L"Elsewhere\\Maple.brush", L"Outside\\Keep.brush",
                                         L"Trees\\Birch.brush", L"Trees\\Maple.brush", L"Woods\\  .brush",
                                         L"Woods\\Maple copy.brush"}));
    // The window must take input again once the operations are over.
    EXPECT_TRUE(parent.IsWindowEnabled());
}
} // namespace

namespace
{
TEST_F(FileOperationTest, DeleteAsksTheUserAndEnablesTheParentAgain)
{
    // Index 7 has no entry. It must be passed over without keeping the other two from being
    // deleted.
    int both[] = {IndexOf(L"Birch"), IndexOf(L"Maple"), 7};
    {
        // The block ends this answer before another one is set up for the rest of the test.
        CShellPromptAnswer answer(IDNO);
        EXPECT_TRUE(collection.Delete(both, 3, &parent)) << "declining only makes the caller refresh";
        EXPECT_EQ(answer.prompts.size(), 1u);
        EXPECT_EQ(folders.Files().size(), 3u);
    }
    CShellPromptAnswer answer;
    int none = 7;
    {
        CShellCalls shell(/*passOn=*/true);
        EXPECT_FALSE(collection.Delete(&none, 1, &parent)) << "nothing to delete";
        EXPECT_EQ(shell.calls.size(), 0u) << "an empty list is not the shell's";
    }
    EXPECT_TRUE(collection.Delete(both, 3, &parent));
    // One question covers both files. The deletion of nothing above ran under the same answer, so
    // it asked no question either.
    EXPECT_EQ(answer.prompts.size(), 1u);
    EXPECT_EQ(folders.Files(), std::vector<std::wstring>{L"Outside\\Keep.brush"});
    EXPECT_TRUE(parent.IsWindowEnabled());
}
} // namespace
