// A library of the same name as one that the library loads at run time, planted in the current folder, is never
// loaded. Each case runs in a fresh process, where none of them is loaded yet unless the system had it already.
#include "framework/Scope.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace
{
namespace fs = std::filesystem;

constexpr DWORD kProgramTimeoutMs = 60'000;

fs::path ProgramFolder()
{
    wchar_t path[MAX_PATH] = L"";
    ::GetModuleFileName(nullptr, path, MAX_PATH);
    return fs::path(path).parent_path();
}

/// Runs the program that makes the library load one of its libraries, in the folder; its exit code.
DWORD RunLoader(const wchar_t* which, const fs::path& folder)
{
    std::wstring command = L"\"" + (ProgramFolder() / L"LoadLibraries.exe").wstring() + L"\" " + which;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started = {};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                          &started))
        return ::GetLastError();
    const CUniqueHandle process(started.hProcess), thread(started.hThread);
    if (::WaitForSingleObject(process.get(), kProgramTimeoutMs) != WAIT_OBJECT_0)
    {
        ::TerminateProcess(process.get(), 1);
        return WAIT_TIMEOUT;
    }
    DWORD code = 0;
    ::GetExitCodeProcess(process.get(), &code);
    return code;
}

class PlantedLibrariesTest : public testing::Test
{
protected:
    PlantedLibrariesTest()
    {
        wchar_t temporary[MAX_PATH] = L"";
        ::GetTempPathW(MAX_PATH, temporary);
        m_folder = fs::path(temporary) / L"planted";
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / L"languages");
        fs::create_directories(m_folder / L"fallback");
    }
    ~PlantedLibrariesTest() override { fs::remove_all(m_folder); }

    /// Puts the plant in the folder under that name (which may name a folder below it too).
    void Plant(const fs::path& name) const
    {
        fs::copy_file(ProgramFolder() / L"PlantedLibrary.dll", m_folder / name, fs::copy_options::overwrite_existing);
    }

    bool WasLoaded(const fs::path& name) const { return fs::exists(m_folder / (name.wstring() + L".loaded")); }

    const fs::path& Folder() const { return m_folder; }

private:
    fs::path m_folder;
};

TEST_F(PlantedLibrariesTest, NoLibraryIsTakenFromTheCurrentFolder)
{
    const struct
    {
        const wchar_t* which;
        std::vector<fs::path> names;
        bool loaded;
    } cases[] = {
        // The language library, from a folder and an alternate folder that the host gave as relative ones, which the
        // program's folder does not have.
        {L"language", {L"languages\\VelaControlsRC.DLL", L"fallback\\VelaControlsRC.DLL"}, false},
        // The theme library is in the process from the start, as the system's: this shows no more than that.
        {L"theme", {L"UxTheme.dll"}, false},
        {L"automation", {L"uiautomationcore.dll"}, false},
        {L"hook", {L"VelaHook.dll"}, false},
        {L"browser", {L"VelaBrowserUtil.dll"}, false},
        // What any of them would do when loaded by its bare name.
        {L"bare", {L"Planted.dll"}, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.which);
        for (const fs::path& name : c.names)
            Plant(name);
        EXPECT_EQ(RunLoader(c.which, Folder()), 0u);
        for (const fs::path& name : c.names)
            EXPECT_EQ(WasLoaded(name), c.loaded) << name;
    }
}
} // namespace
