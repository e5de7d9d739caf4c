/*
 * Stores typed values by id, and sub-repositories as further levels. Define fixes an id's type
 * along with its default; after that the interface's getters and setters all go through Read and
 * Write, which refuse an unknown id or another type with a status. Get, in the header, takes the
 * same path through Read but turns a refusal into an exception.
 */
#include "EffectParameters.h"

#include "host/ParameterIds.h"

CComPtr<CEffectParameters> CEffectParameters::Make(bool withDialogState)
{
    CComPtr<CEffectParameters> parameters = new CEffectParameters;
    if (!withDialogState)
        return parameters;
    // What the dialogs write; a value that they only read may be left out, and is then read as its default.
    CEffectParameters& state = parameters->Sub(dialog_state::kRepository);
    // The type of each default decides the type of its id: false makes a switch, 0 a whole number.
    // A 0 given for a switch would make GetBool and SetBool fail on it.
    state.Define(dialog_state::kPreviewsVisible, true)
        .Define(dialog_state::kAutoProof, false)
        .Define(dialog_state::kMarqueeShown, true)
        .Define(dialog_state::kPreviewModeCommand, 0)
        .Define(dialog_state::kOnscreenControlCommand, 0);
    state.Sub(dialog_state::kPlacement)
        .Define(dialog_state::kMaximised, false)
        .Define(dialog_state::kNormalRect, SQRECT());
    return parameters;
}

CEffectParameters& CEffectParameters::Define(int id, Value initial)
{
    Put(id, new CEffectParameterValue(initial));
    return *this;
}

CEffectParameters& CEffectParameters::Sub(int id)
{
    return FindOrPutSub(id, [] { return new CEffectParameters; });
}

CComPtr<CEffectParameters> CEffectParameters::MakeEmptyCopy() const
{
    // Bare, without the dialog state that Make adds by default.
    return new CEffectParameters;
}

HRESULT CEffectParameters::QueryInterface(const GUID& id, void** out)
{
    return TUnknownVelaImpl::QueryInterface(id, out);
}

const _SInterfaceEntry* CEffectParameters::GetInterfaceTable()
{
    static const _SInterfaceEntry table[] = {InterfaceEntry<CEffectParameters, IParameterRepository>(),
                                             InterfaceEntry<CEffectParameters, IParameterValue>(),
                                             InterfaceEntry<CEffectParameters, IRepositoryAccess>(),
                                             InterfaceEntry<CEffectParameters, IBoolParameterAccess>(),
                                             InterfaceEntry<CEffectParameters, IIntParameterAccess>(),
                                             InterfaceEntry<CEffectParameters, ILongParameterAccess>(),
                                             InterfaceEntry<CEffectParameters, IRectParameterAccess>(),
                                             {}};
    return table;
}

template <class T>
TeskErrorCode CEffectParameters::Read(int id, T& value) const
{
    const CEffectParameterValue* found = Find(id);
    // Null when the id holds another type, so a bool read from an id defined with 0 fails just as
    // an undefined id does, and the caller's value stays untouched.
    const T* stored = found ? std::get_if<T>(&found->value) : nullptr;
    if (!stored)
        return kTeskBadArgument;
    value = *stored;
    return kTeskSuccess;
}

template <class T>
TeskErrorCode CEffectParameters::Write(int id, const T& value)
{
    CEffectParameterValue* found = Find(id);
    // Assigning another type to the variant would silently change the type of the id, and later
    // reads of the right type would fail.
    if (!found || !std::holds_alternative<T>(found->value))
        return kTeskBadArgument;
    // The default stays as it was defined, so Reset can still go back to it.
    found->value = value;
    return kTeskSuccess;
}

// Get is a template in the header and calls Read from other sources, while Read's body is only
// here. A new type in Value needs its line too; Write is called only in this file and needs none.
template TeskErrorCode CEffectParameters::Read(int, bool&) const;
template TeskErrorCode CEffectParameters::Read(int, int&) const;
template TeskErrorCode CEffectParameters::Read(int, SQRECT&) const;

void CEffectParameters::CheckRead(TeskErrorCode status)
{
    if (status != kTeskSuccess)
        throw CQException(status);
}

CErrorAutoThrow CEffectParameters::GetBool(int id, bool* value)
{
    return Read(id, *value);
}

CErrorAutoThrow CEffectParameters::SetBool(int id, bool value, bool)
{
    // The last argument has no effect in any of the setters: the value is in place at once.
    return Write(id, value);
}

CErrorAutoThrow CEffectParameters::GetInt(int id, int* value)
{
    return Read(id, *value);
}

CErrorAutoThrow CEffectParameters::SetInt(int id, int value, bool)
{
    return Write(id, value);
}

CErrorAutoThrow CEffectParameters::GetRect(int id, SQRECT* value)
{
    return Read(id, *value);
}

CErrorAutoThrow CEffectParameters::SetRect(int id, const SQRECT& value, bool)
{
    return Write(id, value);
}
