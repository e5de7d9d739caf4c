// The editor's commands and its events.
#pragma once

#include "framework/StringArray.h"
#include "host/Parameters.h"
#include "host/Resources.h"

#include <vector>

struct ICommandExecutionContext;
class VCategoryMgr;

/// What a command offers its dialog.
namespace command_feature
{
constexpr int kKeepsPreviewsVisible = 2; ///< the dialog keeps whether its previews are shown
constexpr int kAutoProof = 3;            ///< the effect can be proofed on the document while the dialog is open
constexpr int kPresets = 8;
constexpr int kRandomize = 9;
constexpr int kShowSelectionOnly = 11;
constexpr int kNoPreview = 12; ///< the dialog never shows previews
} // namespace command_feature

struct ICommandInfo : IUnknown
{
    virtual bool HasFeature(int feature) = 0;
};
VELA_INTERFACE_ID(ICommandInfo, 0x8E3B51C7, 0x4A02, 0x4D69, 0xB7, 0x1C, 0x95, 0x2E, 0x0F, 0x6D, 0xA8, 0x43)

/// The argument that the library passes before the file-location type of presets in the preset calls.
constexpr int kPresetListKind = 1;

struct IVelaCommand : IUnknown
{
    virtual ~IVelaCommand() = default;
    /// Appends the names of the command's presets, their files at the same positions, and the folders that hold them.
    virtual CErrorAutoThrow GetPresetList(ICommandExecutionContext* context, CStringArray& names, int kind,
                                          EFileLocationsType type, CStringArray& paths,
                                          std::vector<SResourceFolder>& folders) = 0;
    /// With `save` false, only writes into `fileName` the preset file name that belongs to `name`.
    virtual CErrorAutoThrow SavePreset(ICommandExecutionContext* context, const CString& name, CString& fileName,
                                       int kind, EFileLocationsType type, bool save) = 0;
    virtual CErrorAutoThrow Initialize(ICommandExecutionContext* context) = 0;
    /// The repository that the command's dialog edits in place.
    virtual CErrorAutoThrow GetParameterRepository(IParameterRepository** repository, bool option) = 0;
    virtual CErrorAutoThrow SetParameterRepository(IParameterRepository* repository) = 0;
    /// Writes into `path` the file that a preset of that name is saved to: with `withFolder`, the whole path in the
    /// folder that new presets go to, else the file name alone.
    virtual CErrorAutoThrow GetPresetPath(ICommandExecutionContext* context, const CString& name, CString& path,
                                          int kind, EFileLocationsType type, bool withFolder) = 0;

    // What the effect dialogs ask of a command. A command that has no dialog need not answer them.

    /// Null, and no failure, for a command that describes no features.
    virtual CErrorAutoThrow GetCommandInfo(ICommandInfo** info)
    {
        *info = nullptr;
        return kTeskSuccess;
    }
    virtual CErrorAutoThrow PrepareProcessing(ICommandExecutionContext* /*context*/) { return kTeskSuccess; }
    /// The preset calls take the preset's name, as the presets box lists it with its prefix, then
    /// kPresetListKind and the file-location type of presets.
    virtual CErrorAutoThrow LoadPreset(ICommandExecutionContext* /*context*/, const CString& /*name*/, int /*kind*/,
                                       EFileLocationsType /*type*/)
    {
        return kTeskBadArgument;
    }
    /// Saves the present parameters, as far as their include flags say, as a preset of that name with its texts.
    virtual CErrorAutoThrow SavePreset(ICommandExecutionContext* /*context*/, const CString& /*name*/,
                                       const CString& /*author*/, const CString& /*copyright*/,
                                       const CString& /*description*/, int /*kind*/, EFileLocationsType /*type*/)
    {
        return kTeskBadArgument;
    }
    virtual CErrorAutoThrow DeletePreset(ICommandExecutionContext* /*context*/, const CString& /*name*/, int /*kind*/,
                                         EFileLocationsType /*type*/)
    {
        return kTeskBadArgument;
    }
    /// Not counted; null when the command's presets have no categories.
    virtual VCategoryMgr* GetCategoryManager(ICommandExecutionContext* /*context*/) { return nullptr; }
};
VELA_INTERFACE_ID(IVelaCommand, 0x5B84C6F9, 0x08E1, 0x4273, 0x9D, 0x5C, 0xF7, 0x33, 0xA0, 0x62, 0x1B, 0xE4)

/// A command that also works as a tool, without a dialog: it hears of each change of its parameters at once.
struct ICommandToolMode : IUnknown
{
    virtual CErrorAutoThrow ParametersChanged(ICommandExecutionContext* context) = 0;
};
VELA_INTERFACE_ID(ICommandToolMode, 0x5A3246AE, 0x9D88, 0x42F9, 0xBF, 0xFE, 0x88, 0xFB, 0xA2, 0x1E, 0x9D, 0x5F)

struct IEventSink : IUnknown
{
    using Callback = void (*)(ICommandExecutionContext* context, int event, void* user);

    virtual ~IEventSink() = default;
    /// Returns the cookie that ends the registration.
    virtual int RegisterEventCallback(int event, Callback callback, void* user) = 0;
    virtual CErrorAutoThrow UnregisterEventCallback(int cookie) = 0;
};
VELA_INTERFACE_ID(IEventSink, 0xE2D7193B, 0x6F48, 0x4C0A, 0x87, 0xA3, 0x2B, 0xCE, 0x59, 0x90, 0xD6, 0x47)

class CXToolbarImage;

/// The editor's command processor, as far as the library asks it for the pictures of commands.
class VCmdProcessor
{
public:
    virtual ~VCmdProcessor() = default;
    /// The command's picture, which the processor keeps and caches; null when the command has none. `variant`
    /// is 0, the picture as tool bars show it.
    virtual CXToolbarImage* GetCmdCacheImage(const wchar_t* commandName, int variant) = 0;
};
