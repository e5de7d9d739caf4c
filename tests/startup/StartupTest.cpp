// This program does not link the library, so that each test can load it afresh.
#include "framework/Module.h"
#include "framework/RegKey.h"
#include "services/Language.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
namespace fs = std::filesystem;

using CLoadedLibrary = TUniqueHandle<HMODULE, ::FreeLibrary>;

// The switch is shared between modules as a named event: signalled means that debug output is on,
// not signalled that it is off.
constexpr const wchar_t* kEnableEvent = L"VTL_OUTPUT_DEBUG_ENABLE";
constexpr const wchar_t* kLanguageLibrary = L"VelaControlsRC.DLL";

// Global because the exception handler is a plain callback with no context of its own.
CString g_debugOutput;

// OutputDebugString raises this exception with the text's address as its second parameter. The
// search goes on afterwards, so the usual handling of the exception still takes place.
LONG CALLBACK RecordDebugOutput(EXCEPTION_POINTERS* exception)
{
    if (exception->ExceptionRecord->ExceptionCode == DBG_PRINTEXCEPTION_C)
        g_debugOutput +=
            CString::FromUtf8(reinterpret_cast<const char*>(exception->ExceptionRecord->ExceptionInformation[1]));
    return EXCEPTION_CONTINUE_SEARCH;
}

// Opens but never creates, so a null handle means that nobody holds an event of that name.
CUniqueHandle OpenNamedEvent(const wchar_t* name)
{
    return CUniqueHandle(::OpenEvent(SYNCHRONIZE, FALSE, name));
}

// A null module stands for the running program, whose folder holds the copy of the language
// library that the tests hand out.
fs::path PathOf(HMODULE module)
{
    wchar_t path[MAX_PATH] = L"";
    ::GetModuleFileName(module, path, MAX_PATH);
    return path;
}

class StartupTest : public testing::Test
{
protected:
    // The registry value outlives the process, so it is put back to 0 after each test.
    ~StartupTest() override
    {
        SetRegistrySwitch(0);
        ::RemoveVectoredExceptionHandler(m_recorder);
    }

    static void SetRegistrySwitch(DWORD value)
    {
        CRegKey::Create(HKEY_CURRENT_USER, L"Software\\Keltra\\Vistrel Pro\\R4\\Debug").WriteNumber(L"Enable", value);
    }

    // Both resets come before LoadLibrary: the library traces while it loads, so emptying the text
    // later would lose that output, and a resource handle left from an earlier load would pass for
    // this one's.
    static CLoadedLibrary Load()
    {
        g_debugOutput.Empty();
        CConnectLanguage::Instance().SetModuleResourceHandle(kControlsModule, nullptr);
        CLoadedLibrary library(::LoadLibrary(L"VelaControls.dll"));
        EXPECT_TRUE(library);
        return library;
    }

    using LinkCallback = void (*)(CString);
    /// The library's exported callback by its name as the compiler gives it, since this program does not link the
    /// library.
    static LinkCallback LinkExtensionOf(const CLoadedLibrary& library)
    {
        // In this name each identifier follows its length, 13 for LinkExtension and 7 for CString.
        // Another function name or parameter type changes it, and GetProcAddress then gives null.
        return reinterpret_cast<LinkCallback>(
            reinterpret_cast<void*>(::GetProcAddress(library.get(), "_Z13LinkExtension7CString")));
    }

private:
    // TRUE puts the handler first in the list, so that it sees the exception before any handler
    // already there.
    void* m_recorder = ::AddVectoredExceptionHandler(TRUE, RecordDebugOutput);
};

TEST_F(StartupTest, TheLanguageLibraryComesFromTheFirstFolderThatHasIt)
{
    // The root of the current drive has one too, which an empty folder must not reach.
    const fs::path first = L"C:\\first", second = L"C:\\second", empty = L"C:\\windows", root = L"C:\\";
    const fs::path workingFolder = fs::current_path();
    for (const fs::path& folder : {first, second, root})
    {
        ::CreateDirectory(folder.c_str(), nullptr);
        ::CopyFile((PathOf(nullptr).parent_path() / kLanguageLibrary).c_str(), (folder / kLanguageLibrary).c_str(),
                   FALSE);
    }
    fs::current_path(root);

    // The alternate folder counts only when the first one lacks the file. When neither has it,
    // nothing is loaded from elsewhere, and the library itself joins the chain in place of its
    // language library. Without a first folder the alternate is not tried and nothing joins.
    const struct
    {
        fs::path folder, alternate, loadedFrom;
        bool joinsChain;
    } cases[] = {
        {first, second, first, true}, {empty, second, second, true}, {empty, empty, {}, true},
        {empty, {}, {}, true},        {{}, second, {}, false},
    };
    for (const auto& c : cases)
    {
        // The index of the case, which works only because c is a reference into the array.
        SCOPED_TRACE(&c - cases);
        const size_t chainBefore = AfxGetResourceChain().size();
        CLoadedLibrary library = Load();
        CConnectLanguage::Instance().SetLanguage(L"EN", c.folder.c_str(), c.alternate.c_str());

        // Takes over the handle, so the language library is released at the end of each case and
        // the next one starts without it.
        const CLoadedLibrary resources(CConnectLanguage::Instance().GetModuleResourceHandle(kControlsModule));
        EXPECT_EQ(resources ? PathOf(resources.get()).parent_path() : fs::path(), c.loadedFrom);
        EXPECT_EQ(std::ranges::count(AfxGetResourceChain(), resources ? resources.get() : library.get()), c.joinsChain);
        // Unloading the library must take its entry off the chain again, whichever module that
        // entry was.
        library.reset();
        EXPECT_EQ(AfxGetResourceChain().size(), chainBefore);
    }
    // The working folder belongs to the whole process, so later tests would otherwise run in the
    // root.
    fs::current_path(workingFolder);
}

TEST_F(StartupTest, ALibraryLinkedAlreadyIsNeitherLoadedNorChainedAgain)
{
    const size_t chainBefore = AfxGetResourceChain().size();
    CLoadedLibrary library = Load();
    // The pointer leads into the library and is valid only until library is reset.
    const LinkCallback link = LinkExtensionOf(library);
    ASSERT_TRUE(link);
    CConnectLanguage::Instance().SetLanguage(L"EN", PathOf(nullptr).parent_path().c_str());
    // SetLanguage has linked the language library already, so this second request must change
    // nothing.
    link(L"EN");

    CLoadedLibrary resources(CConnectLanguage::Instance().GetModuleResourceHandle(kControlsModule));
    ASSERT_TRUE(resources);
    EXPECT_EQ(std::ranges::count(AfxGetResourceChain(), resources.get()), 1);
    library.reset();
    EXPECT_EQ(AfxGetResourceChain().size(), chainBefore);
    // The library never frees its language library, so this one release gives back its only load.
    resources.reset();
    // A second load would have raised the module's reference count to two, and it would still be
    // found here after one release.
    EXPECT_EQ(::GetModuleHandle(kLanguageLibrary), nullptr);
}

// The file is deleted first, since a copy from an earlier run would let SetLanguage succeed at
// once. Only after the handle has proved null is it copied in, and the link call must then find it
// without the folder being named again.
TEST_F(StartupTest, ALibraryThatWasMissingIsLinkedByALaterCall)
{
    const fs::path folder = L"C:\\later";
    ::CreateDirectory(folder.c_str(), nullptr);
    ::DeleteFile((folder / kLanguageLibrary).c_str());
    const size_t chainBefore = AfxGetResourceChain().size();
    CLoadedLibrary library = Load();
    const LinkCallback link = LinkExtensionOf(library);
    ASSERT_TRUE(link);
    CConnectLanguage::Instance().SetLanguage(L"EN", folder.c_str());
    ASSERT_FALSE(CConnectLanguage::Instance().GetModuleResourceHandle(kControlsModule));

    ::CopyFile((PathOf(nullptr).parent_path() / kLanguageLibrary).c_str(), (folder / kLanguageLibrary).c_str(), FALSE);
    link(L"EN");
    CLoadedLibrary resources(CConnectLanguage::Instance().GetModuleResourceHandle(kControlsModule));
    ASSERT_TRUE(resources);
    EXPECT_EQ(PathOf(resources.get()).parent_path(), folder);
    // The language library has to be in the chain once, even though the first attempt came to
    // nothing.
    EXPECT_EQ(std::ranges::count(AfxGetResourceChain(), resources.get()), 1);
    library.reset();
    EXPECT_EQ(AfxGetResourceChain().size(), chainBefore);
    resources.reset();
    EXPECT_EQ(::GetModuleHandle(kLanguageLibrary), nullptr);
}

TEST_F(StartupTest, AnEarlierModulesSwitchHoldsOverTheRegistry)
{
    // An event that exists already decides by its state, whatever the registry says; the registry
    // counts only when there is none. So registry 1 with an unsignalled event stays off, and
    // registry 0 with a signalled one is on.
    const struct
    {
        DWORD registry;
        std::optional<bool> earlierModule;
        bool on;
    } cases[] = {
        {0, {}, false},
        {1, {}, true},
        {0, true, true},
        {1, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        SetRegistrySwitch(c.registry);
        // Made before the library loads and held throughout the case, as an earlier module would
        // hold it. It is a manual-reset event, so waiting on it does not change its state.
        const CUniqueHandle earlier(c.earlierModule ? ::CreateEvent(nullptr, TRUE, *c.earlierModule, kEnableEvent)
                                                    : nullptr);
        const CLoadedLibrary library = Load();
        // Its traces have no level, so they add nothing.
        CConnectLanguage::Instance().SetLanguage(L"EN", L"");

        EXPECT_EQ(g_debugOutput, c.on ? L"[VTLx64]\t[INFO]\t\t[DllMain]\t:\tVelaControls.dll DllMain Enter \n"
                                        L"[VTLx64]\t[INFO]\t\t[DllMain]\t:\tTesk common controls DLL loading \n"
                                      : L"");
        // A timeout of 0 just reads the state. The event has to exist even when the switch is off,
        // since waiting on a null handle would give WAIT_FAILED, not WAIT_TIMEOUT.
        EXPECT_EQ(::WaitForSingleObject(OpenNamedEvent(kEnableEvent).get(), 0), c.on ? WAIT_OBJECT_0 : WAIT_TIMEOUT);
    }
    // With the library unloaded and the test's own handles closed, nothing may keep the event
    // alive.
    EXPECT_FALSE(OpenNamedEvent(kEnableEvent));
}

TEST_F(StartupTest, TheFirstModulePublishesTheKeysThatAreHeld)
{
    // At most one event is published, for the strongest combination: Ctrl with Alt wins over Ctrl
    // with Shift, and that over Shift alone. Ctrl alone publishes nothing, and neither does a
    // module that is not the first.
    const struct
    {
        std::vector<int> keys;
        bool isFirst;
        CString event;
    } cases[] = {
        {{VK_SHIFT, VK_CONTROL, VK_MENU}, true, L"HOTKEY_CTRL_ALT"},
        {{VK_SHIFT, VK_CONTROL}, true, L"HOTKEY_CTRL_SHIFT"},
        {{VK_SHIFT}, true, L"HOTKEY_SHIFT"},
        {{VK_CONTROL}, true, L""},
        {{VK_SHIFT}, false, L""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        // The high bit, 0x80, marks a key as held. SetKeyboardState changes the table of the
        // calling thread, which is also the thread that runs DllMain inside LoadLibrary.
        BYTE keyboard[256] = {};
        for (const int key : c.keys)
            keyboard[key] = 0x80;
        ::SetKeyboardState(keyboard);
        // The checkpoint event is what tells a module that another came before it. It has to exist
        // before the load to have that effect.
        const CUniqueHandle earlier(c.isFirst ? nullptr
                                              : ::CreateEvent(nullptr, TRUE, FALSE, L"HOTKEY_VTLR4_CHECKPOINT"));
        const CLoadedLibrary library = Load();

        EXPECT_TRUE(OpenNamedEvent(L"HOTKEY_VTLR4_CHECKPOINT"));
        for (const wchar_t* name : {L"HOTKEY_CTRL_ALT", L"HOTKEY_CTRL_SHIFT", L"HOTKEY_SHIFT"})
            EXPECT_EQ(OpenNamedEvent(name) != nullptr, c.event == name) << CString(name);
    }
}

TEST_F(StartupTest, MessagesAreRegisteredOnLoading)
{
    const CLoadedLibrary library = Load();
    // Registered messages and clipboard formats share one table of names, which can be read without adding to it.
    std::vector<CString> names;
    // Registered names get numbers from 0xC000 upwards, and the first 1024 of them are searched. A
    // number not in use gives a length of 0 and is passed over.
    for (UINT message = 0xC000; message < 0xC400; ++message)
    {
        if (wchar_t name[100]; ::GetClipboardFormatName(message, name, std::size(name)))
            names.emplace_back(name);
    }
    EXPECT_EQ(std::ranges::count(names, CString(L"Tesk_Histogram_Bin_Change")), 1);
    // The exact count makes this fail when a message with this prefix is added or removed, so the
    // number has to be changed along with it.
    EXPECT_EQ(std::ranges::count_if(names, [](const CString& name) { return name.Left(4) == L"UWM_"; }), 21);
}
} // namespace
