/*
 * Reads and writes single values in the host's parameter repositories and supplies the clocks of
 * the preview refresh. Each access first asks the object for the interface it needs, and an object
 * without it is skipped. Reads give an empty optional in that case, so callers choose their own
 * default.
 */
#include "preview/dialog/PreviewState.h"

#include "host/GraphicObjects.h"
#include "host/ParameterIds.h"

bool CommandHasFeature(IVelaCommand* command, int feature)
{
    CComPtr<ICommandInfo> info;
    if (command)
        command->GetCommandInfo(&info);
    return info && info->HasFeature(feature);
}

CComPtr<IParameterRepository> SubRepositoryOf(IParameterRepository* repository, int id)
{
    // A failed access raises with its code. A repository that answers without one gives null, and whatever would be
    // read from it or written to it is skipped rather than reached through nothing.
    CComPtr<IParameterRepository> sub;
    if (const CComQIPtr<IRepositoryAccess> access{repository})
        access->GetSubRepository(id, &sub);
    return sub;
}

void ResetDialogState(IParameterRepository* repository)
{
    CComPtr<IParameterValue> state;
    if (repository && repository->GetValue(dialog_state::kRepository, &state).Succeeded() && state)
        state->Reset().Ignore();
}

namespace
{
template <class Accessor, class T>
std::optional<T> ReadState(IParameterRepository* state, CErrorAutoThrow (Accessor::*get)(int, T*), int id)
{
    CComPtr<IParameterValue> value;
    // The value is looked up before it is read, so a missing one gives nothing instead of a false
    // or 0 that looks stored.
    if (!state || !state->GetValue(id, &value).Succeeded() || !value)
        return std::nullopt;
    const CComQIPtr<Accessor> accessor(state);
    if (!accessor)
        return std::nullopt;
    T read{};
    (accessor.p->*get)(id, &read);
    return read;
}
} // namespace

std::optional<bool> ReadStateBool(IParameterRepository* state, int id)
{
    return ReadState(state, &IBoolParameterAccess::GetBool, id);
}

std::optional<int> ReadStateInt(IParameterRepository* state, int id)
{
    return ReadState(state, &IIntParameterAccess::GetInt, id);
}

void WriteStateBool(IParameterRepository* state, int id, bool value)
{
    if (const CComQIPtr<IBoolParameterAccess> accessor{state})
        accessor->SetBool(id, value, false);
}

void WriteStateInt(IParameterRepository* state, int id, int value)
{
    if (const CComQIPtr<IIntParameterAccess> accessor{state})
        accessor->SetInt(id, value, false);
}

void NameGraphicObject(IUnknown* object, const wchar_t* name)
{
    if (const CComQIPtr<IQGLObject> graphic{object})
        graphic->SetName(name);
}

SPreviewClock& PreviewClock()
{
    // Returned by reference, so replacing a function in it changes the time for all later calls.
    static SPreviewClock clock;
    return clock;
}

DWORD PreviewTicks()
{
    return PreviewClock().milliseconds();
}

double PreviewSeconds()
{
    // Only differences between two results mean anything, since the performance counter has no
    // fixed starting point.
    if (PreviewClock().seconds)
        return PreviewClock().seconds();
    LARGE_INTEGER frequency, now;
    ::QueryPerformanceFrequency(&frequency);
    ::QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}
