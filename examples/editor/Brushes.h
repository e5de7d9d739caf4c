// The editor's brushes: a folder of brush tips in the user's own folder, and where the library finds them.
#pragma once

#include "host/Resources.h"
#include "services/Unknown.h"

/// The editor's number for the kind of file location that holds brushes.
constexpr auto kBrushFiles = static_cast<EFileLocationsType>(kResourceBrushes);

/// Writes each of the editor's brush tips that the folder lacks, as a small picture file, and makes the folder when
/// it is missing; the user's own files there stay as they are. False when the folder cannot be made or a file not
/// written. `folder` ends with a backslash.
bool MakeBrushTips(const CString& folder);

/// The folder of the user's local application data where the editor keeps its brushes, ending with a backslash.
CString BrushFolder();

/// Answers the collections' searches for brush files with the files of one folder.
class CBrushLocations final : public TUnknownVelaImpl<IFileLocations>
{
public:
    static CComPtr<CBrushLocations> Make(const CString& folder) { return new CBrushLocations(folder); }

    CErrorAutoThrow FindFiles(EFileLocationsType type, const wchar_t* mask, std::vector<SFoundFile>& files,
                              std::vector<SResourceFolder>& folders) override;

private:
    explicit CBrushLocations(CString folder) : m_folder(std::move(folder)) {}

    const _SInterfaceEntry* GetInterfaceTable() override;
    void* GetThis() override { return this; }

    CString m_folder;
};
