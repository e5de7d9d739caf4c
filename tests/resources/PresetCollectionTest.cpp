/*
 * Checks a preset collection that lists the files of a preset command's folders behind up to two
 * leading entries, the last used one and the default. The setters for the last used entry only
 * store their values; UpdateList reads the folders and builds the list, so the tests call it
 * before they look. The fixture puts presets with and without the "~" prefix on disk, since the
 * prefix and the special mode decide which of them are listed.
 */
#include "resources/collections/PresetCollection.h"
#include "gallery/host/SampleResources.h"
#include "tests/resources/ResourceFolders.h"
#include "tests/support/ControlTest.h"

#include <memory>

namespace
{
class PresetCollectionTest : public CControlTest
{
protected:
    // The command starts with the Presets folder alone, so Own.preset in Presets2 is not listed.
    // With the prefix "~" the normal mode leaves out the two files that begin with it, and A and b
    // remain.
    PresetCollectionTest()
    {
        folders.AddFile(L"Presets\\b.preset");
        folders.AddFile(L"Presets\\A.preset");
        folders.AddFile(L"Presets\\~_Soft.preset");
        folders.AddFile(L"Presets\\~.preset");
        folders.AddFile(L"Presets2\\Own.preset");
        command = new CSamplePresetCommand(L"preset", folders.Folder(L"Presets"), L"Built in");
        collection.m_pCommand = command.p;
        collection.SetDefaultString(L"D");
        collection.SetPrefixString(L"~");
    }

    std::vector<CString> Listed() { return ListedLabels(collection); }
    int Find(const wchar_t* name)
    {
        CString text = name;
        // Starts at a value that is neither an index nor the -1 for "not found", so a search that
        // left it untouched would show.
        int index = -2;
        collection.FindByName(text, index);
        return index;
    }

    CResourceFolders folders;
    CComPtr<CSamplePresetCommand> command;
    CResourceCollectionPresetForRezuv collection;
};

TEST_F(PresetCollectionTest, TheLastUsedEntryLeadsTheDefaultAndThePresets)
{
    collection.SetLastUsedString(L"L");
    collection.SetLastUsedPreset(true);
    collection.UpdateList(nullptr);
    // The leading entries keep their places, and only the presets behind them are sorted, without
    // regard to case: A comes before b.
    EXPECT_EQ(Listed(), (std::vector<CString>{L"L", L"D", L"A", L"b"}));
    EXPECT_EQ(Find(L"D"), 1);
    EXPECT_EQ(Find(L"d"), 1);
    // Soft exists on disk as ~_Soft, but it is listed in the special mode only.
    EXPECT_EQ(Find(L"Soft"), -1);
    // The default counts as the first preset here, although the last used entry stands before it.
    EXPECT_EQ(collection.GetFirstPreset(), L"D");
    EXPECT_EQ(collection.GetCapabilities(1, 31), 0);
    CString tip;
    EXPECT_TRUE(collection.GetTooltip(1, &tip));
    EXPECT_EQ(tip, L"D");
    EXPECT_EQ(collection.GetDefaultCategory(2), L"Built in");

    collection.SetLastUsedPreset(false);
    EXPECT_EQ(Listed(), (std::vector<CString>{L"L", L"D", L"A", L"b"})) << "until the next update";
    collection.UpdateList(nullptr);
    EXPECT_EQ(Listed(), (std::vector<CString>{L"D", L"A", L"b"}));
    EXPECT_EQ(Find(L"D"), 0);
}

TEST_F(PresetCollectionTest, NothingIsListedBeforeTheFirstUpdateOrAfterAFailedOne)
{
    EXPECT_FALSE(collection.IsValidIndex(0));
    EXPECT_EQ(collection.GetLabel(0), nullptr);
    EXPECT_EQ(Find(L"D"), -1);

    collection.UpdateList(nullptr);
    ASSERT_EQ(Listed().size(), 3u);
    // The folder does not exist, so the next update throws. The three entries listed before must
    // not outlive the failure: the list ends up empty, not stale.
    command->AddFolder(folders.Folder(L"Presets2") + L"Missing\\", L"");
    try
    {
        collection.UpdateList(nullptr);
        ADD_FAILURE() << "a missing preset folder fails the listing";
    }
    catch (const CQException& e)
    {
        EXPECT_EQ(e.GetErrorCode(), kTeskFileNotFound);
    }
    EXPECT_EQ(Listed(), std::vector<CString>{});
    EXPECT_FALSE(collection.IsValidIndex(0));
}

TEST_F(PresetCollectionTest, ALastUsedTextSetAfterTheUpdateWaitsForTheNext)
{
    // The flag is on but the text is still empty, so this update lists no last used entry.
    collection.SetLastUsedPreset(true);
    collection.UpdateList(nullptr);
    collection.SetLastUsedString(L"L");
    collection.FavorCategory(L"Other"); // a rebuild of the visible list
    // The rebuild works from what the last update took in, so the new text L does not appear yet.
    EXPECT_EQ(Listed(), (std::vector<CString>{L"D", L"A", L"b"}));
    collection.UpdateList(nullptr);
    EXPECT_EQ(Listed(), (std::vector<CString>{L"L", L"D", L"A", L"b"}));
}

TEST_F(PresetCollectionTest, OnlyListedLeadingEntriesLackADefaultCategory)
{
    collection.UpdateList(nullptr);
    // Without a last used entry the default is at 0 and the presets begin at 1; with one, as
    // below, they begin at 2. The default category has to follow that shift.
    EXPECT_EQ(collection.GetDefaultCategory(0), L"");
    EXPECT_EQ(collection.GetDefaultCategory(1), L"Built in") << "the first preset";

    collection.SetLastUsedString(L"L");
    collection.SetLastUsedPreset(true);
    collection.UpdateList(nullptr);
    EXPECT_EQ(collection.GetDefaultCategory(1), L"");
    EXPECT_EQ(collection.GetDefaultCategory(2), L"Built in");
}

TEST_F(PresetCollectionTest, TheSpecialModeListsThePrefixedPresetsAndKeepsTheLeadingLabels)
{
    const struct
    {
        const wchar_t* prefix;
        bool special;
        const wchar_t* defaultText;
        // The special mode cuts the prefix and one more character from each label: with "~",
        // "~_Soft" becomes "Soft" and "~" becomes empty. With an empty prefix one character still
        // goes, so A, b and ~ become empty and "~_Soft" becomes "_Soft". Leading entries are not
        // cut: "~_Defaults" stays whole.
        std::vector<CString> listed;
    } cases[] = {
        {L"~", true, L"D", {L"L", L"D", L"", L"Soft"}},
        {L"~", false, L"D", {L"L", L"D", L"A", L"b"}},
        {L"~", true, L"~_Defaults", {L"L", L"~_Defaults", L"", L"Soft"}},
        {L"", false, L"D", {L"L", L"D", L"A", L"b", L"~", L"~_Soft"}},
        {L"", true, L"D", {L"L", L"D", L"", L"", L"", L"_Soft"}},
    };
    collection.SetLastUsedString(L"L");
    collection.SetLastUsedPreset(true);
    // All rows use the same collection, so each one sets the prefix, mode and default text again
    // before it updates.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "prefix " << CString(c.prefix) << ", special " << c.special);
        collection.SetPrefixString(c.prefix);
        collection.SetSpecialMode(c.special);
        collection.SetDefaultString(c.defaultText);
        // The last row expects three equal, empty labels.
        collection.AllowDuplicates(true);
        collection.UpdateList(nullptr);
        EXPECT_EQ(Listed(), c.listed);
        // The last used entry L is at 0, which puts the default at 1 in each row.
        EXPECT_EQ(Find(c.defaultText), 1);
    }
}

TEST_F(PresetCollectionTest, RenameAndCopyTakeTheCommandsFileName)
{
    collection.UpdateList(nullptr);
    int a = Find(L"A");
    EXPECT_TRUE(collection.Rename(a, L"Gentle", &parent, nullptr, nullptr));
    bool included = false;
    const CString copyName = L"Gentle copy";
    collection.UpdateList(nullptr);
    // The index from before the rename belongs to the old list, so the preset is looked up again
    // by its new name.
    a = Find(L"Gentle");
    EXPECT_TRUE(
        collection.Copy(&a, 1, folders.Folder(L"Presets2"), included, &parent, nullptr, nullptr, nullptr, &copyName));
    // A name that leads into another folder is refused; the file list below shows that nothing was
    // moved.
    EXPECT_FALSE(collection.Rename(a, L"..\\Presets2\\Gentle", &parent, nullptr, nullptr));
    // "Presets2" sorts before "Presets\\" because the character 2 comes before the backslash.
    EXPECT_EQ(folders.Files(), (std::vector<std::wstring>{L"Presets2\\Gentle copy.preset", L"Presets2\\Own.preset",
                                                          L"Presets\\Gentle.preset", L"Presets\\b.preset",
                                                          L"Presets\\~.preset", L"Presets\\~_Soft.preset"}));
}
} // namespace
