// Where the editor keeps its resource files, and the categories that the user gives them.
#pragma once

#include "framework/ComPtr.h"
#include "framework/String.h"
#include "services/Errors.h"

#include <vector>

/// The kinds of resource that pickers and collections list. The library maps each to the editor's file-location type.
enum EResourceTypes : int
{
    kResourceVexils = 0,
    kResourcePatterns = 1,
    kResourceTextures = 2,
    kResourceGradients = 3,
    kResourceBrushes = 4,
    kResourceFrames = 5,
    kResourceShapes = 6,
    kResourceStyledLines = 7,
    kResourceSwatches = 8,
    kResourceSelections = 9,
    kResourceMasks = 10,
    kResourceEnvironmentMaps = 11,
    kResourceBumpMaps = 12,
    kResourceDeformationMaps = 13,
    kResourcePalettes = 14,
    kResourceDisplacementMaps = 15,
    kResourceMixerPages = 16,
    kResourceScripts = 17,
    kResourcePresets = 18,
    kResourceFileOpenScripts = 19,
};

/// The editor's own numbering of its kinds of file location. The library only passes the numbers on.
enum EFileLocationsType : int
{
    kFileLocationPresets = 13,
};

/// A folder that a search went through.
struct SResourceFolder
{
    /// With a trailing backslash.
    CString folder;
    /// Whether the folder is one of those that the search belongs to.
    bool included = false;
    bool flag2 = false;
    /// The category that the folder's files have by nature.
    CString defaultCategory;
};

/// A file that a search found.
struct SFoundFile
{
    CString path;
    /// The editor's own; the library does not read it.
    ULONGLONG reserved = 0;
};

/// Finds the resource files of a kind in the editor's folders for it.
struct IFileLocations : IUnknown
{
    /// Appends the files of that type whose names match the mask (such as "*.brush"), and the folders it searched.
    virtual CErrorAutoThrow FindFiles(EFileLocationsType type, const wchar_t* mask, std::vector<SFoundFile>& files,
                                      std::vector<SResourceFolder>& folders) = 0;
};
VELA_INTERFACE_ID(IFileLocations, 0x57A2C0E9, 0x3B16, 0x4D8F, 0x9A, 0x41, 0xE7, 0x0C, 0x68, 0xD3, 0x25, 0xB1)

/// The user's categories of the resources of one kind. A resource is named by its three identity strings (for a
/// file: its folder, its file name and an empty string). Not counted: the editor keeps it.
class VCategoryMgr
{
public:
    virtual ~VCategoryMgr() = default;
    virtual void AddToCategory(const CString& id1, const CString& id2, const CString& id3, const CString& category) = 0;
    virtual void RemoveFromCategory(const CString& id1, const CString& id2, const CString& id3,
                                    const CString& category) = 0;
    virtual bool IsInCategory(const CString& id1, const CString& id2, const CString& id3, const CString& category) = 0;
    /// Exactly the categories of that resource.
    virtual void GetCategories(const CString& id1, const CString& id2, const CString& id3,
                               std::vector<CString>& names) = 0;
    virtual void GetAllCategories(std::vector<CString>& names) = 0;
    virtual EResourceTypes GetResourceType() = 0;
    /// Makes the changes so far permanent.
    virtual void SaveChanges() = 0;
};
