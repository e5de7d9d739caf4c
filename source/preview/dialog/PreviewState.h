// What the effect dialogs read and write of the host's repositories and command information.
#pragma once

#include "frame/Api.h"
#include "framework/ComPtr.h"
#include "host/Commands.h"
#include "host/Parameters.h"

#include <optional>

/// The only window timer of an effect dialog, and its period.
constexpr UINT_PTR kPreviewTimerId = 42;
constexpr UINT kPreviewTimerPeriodMs = 200;

/// False for a command that describes no features.
bool CommandHasFeature(IVelaCommand* command, int feature);

/// The sub-repository, or null when there is none. A host failure raises CQException.
CComPtr<IParameterRepository> SubRepositoryOf(IParameterRepository* repository, int id);

/// Resets the dialog state in a repository, so that comparisons never see it. A repository without it is left alone.
void ResetDialogState(IParameterRepository* repository);

/// Nothing without a state or such a value; a host failure raises CQException.
std::optional<bool> ReadStateBool(IParameterRepository* state, int id);
std::optional<int> ReadStateInt(IParameterRepository* state, int id);
/// Nothing is written without a state.
void WriteStateBool(IParameterRepository* state, int id, bool value);
void WriteStateInt(IParameterRepository* state, int id, int value);

/// Names an object of the editor's factory when it is a graphic object.
void NameGraphicObject(IUnknown* object, const wchar_t* name);

/// The clocks of the preview refresh: milliseconds for its delays and seconds for timing a render. Tests step them.
struct SPreviewClock
{
    DWORD (*milliseconds)() = ::GetTickCount;
    double (*seconds)() = nullptr; ///< null: the performance counter
};
SPreviewClock& PreviewClock();
DWORD PreviewTicks();
double PreviewSeconds();
