// The sample editor's resource folders and categories.
#pragma once

#include "gallery/host/HostObject.h"
#include "host/Commands.h"
#include "host/Resources.h"

#include <map>
#include <set>
#include <tuple>
#include <vector>

/// Finds resource files in real folders, which the owner assigns to file-location types.
class CSampleFileLocations final : public THostObject<IFileLocations>
{
public:
    /// `folder` ends with a backslash. Its files have the default category by nature.
    void AddFolder(EFileLocationsType type, const CString& folder, const CString& defaultCategory,
                   bool included = true);

    /// The files of the type's folders in the order of the folders, each folder's as the system lists them; folders
    /// that do not exist give no files. Sub-folders are not searched.
    CErrorAutoThrow FindFiles(EFileLocationsType type, const wchar_t* mask, std::vector<SFoundFile>& files,
                              std::vector<SResourceFolder>& folders) override;

private:
    std::multimap<EFileLocationsType, SResourceFolder> m_folders;
};

/// Keeps the user's categories in memory. Names compare ignoring case.
class CSampleCategoryMgr final : public VCategoryMgr
{
public:
    explicit CSampleCategoryMgr(EResourceTypes type) : m_type(type) {}

    void AddToCategory(const CString& id1, const CString& id2, const CString& id3, const CString& category) override;
    void RemoveFromCategory(const CString& id1, const CString& id2, const CString& id3,
                            const CString& category) override;
    bool IsInCategory(const CString& id1, const CString& id2, const CString& id3, const CString& category) override;
    void GetCategories(const CString& id1, const CString& id2, const CString& id3,
                       std::vector<CString>& names) override;
    void GetAllCategories(std::vector<CString>& names) override;
    EResourceTypes GetResourceType() override { return m_type; }
    void SaveChanges() override { ++savedChanges; }

    int savedChanges = 0;

private:
    using SResourceId = std::tuple<CString, CString, CString>;
    /// Whether two names are one category.
    static bool SameName(const CString& a, const CString& b) { return a.CompareNoCase(b) == 0; }

    EResourceTypes m_type;
    std::map<SResourceId, std::vector<CString>> m_categories;
};

/// A command whose presets are the files with one extension in its preset folders. A preset's name is its file name
/// without the extension.
class CSamplePresetCommand final : public THostObject<IVelaCommand>
{
public:
    /// `extension` has no dot; `folder` ends with a backslash.
    CSamplePresetCommand(const CString& extension, const CString& folder, const CString& defaultCategory);
    void AddFolder(const CString& folder, const CString& defaultCategory);

    /// Fails with kTeskFileNotFound when a preset folder does not exist, after listing those before it.
    CErrorAutoThrow GetPresetList(ICommandExecutionContext* context, CStringArray& names, int kind,
                                  EFileLocationsType type, CStringArray& paths,
                                  std::vector<SResourceFolder>& folders) override;
    /// The file name is the name with the extension. Saving is not offered: `save` true gives kTeskBadArgument.
    CErrorAutoThrow SavePreset(ICommandExecutionContext* context, const CString& name, CString& fileName, int kind,
                               EFileLocationsType type, bool save) override;
    CErrorAutoThrow Initialize(ICommandExecutionContext*) override { return kTeskSuccess; }
    CErrorAutoThrow GetParameterRepository(IParameterRepository** repository, bool option) override;
    CErrorAutoThrow SetParameterRepository(IParameterRepository* repository) override;
    /// The folder is the first preset folder. Fails with kTeskBadArgument when `failPresetPath` is set.
    CErrorAutoThrow GetPresetPath(ICommandExecutionContext* context, const CString& name, CString& path, int kind,
                                  EFileLocationsType type, bool withFolder) override;

    bool failPresetPath = false;

private:
    CString m_extension;
    std::vector<SResourceFolder> m_folders;
    CComPtr<IParameterRepository> m_repository;
};
