// The parameters of an effect command, with the state that the library's effect dialogs keep among them. Copy it into
// a host as it is, with ParameterLevel.h.
#pragma once

#include "ParameterLevel.h"

#include "gdi/QGeometry.h"

#include <variant>

/// A value of the parameters and its default.
class CEffectParameterValue final : public TNamelessValue<CEffectParameterValue>
{
public:
    using Value = std::variant<bool, int, SQRECT>;

    explicit CEffectParameterValue(Value initial) : value(initial), initial(initial) {}

    CErrorAutoThrow Reset() override
    {
        value = initial;
        return kTeskSuccess;
    }
    /// Another one, at the same value.
    CComPtr<CEffectParameterValue> Copy() const
    {
        CComPtr<CEffectParameterValue> copy = new CEffectParameterValue(initial);
        copy->value = value;
        return copy;
    }
    bool IsSameAs(const CEffectParameterValue& other) const { return value == other.value; }

    Value value;
    const Value initial;
};

/// A parameter repository in memory: switches, whole numbers, rectangles and sub-repositories by id. Only an id that
/// was defined can be read or written, and only with its own type; a whole number is read as a long too. The
/// parameters have no ranges, and nothing is committed apart from the values themselves.
class CEffectParameters final : public TParameterLevel<CEffectParameters, CEffectParameterValue>,
                                public IRectParameterAccess
{
public:
    using Value = CEffectParameterValue::Value;

    /// Empty, or with sub-repository dialog_state::kRepository holding every value that an effect dialog writes,
    /// at its default.
    static CComPtr<CEffectParameters> Make(bool withDialogState = true);

    /// Gives the id its type and default, and sets it to the default.
    CEffectParameters& Define(int id, Value initial);
    /// The sub-repository with that id, made when it is missing.
    CEffectParameters& Sub(int id);
    /// The present value of a defined id of that type; throws CQException for any other.
    template <class T>
    T Get(int id) const
    {
        T value{};
        CheckRead(Read(id, value));
        return value;
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(const GUID& id, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return TUnknownVelaImpl::AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return TUnknownVelaImpl::Release(); }

    CErrorAutoThrow GetBool(int id, bool* value) override;
    CErrorAutoThrow SetBool(int id, bool value, bool option) override;
    CErrorAutoThrow GetInt(int id, int* value) override;
    CErrorAutoThrow SetInt(int id, int value, bool option) override;
    CErrorAutoThrow GetRect(int id, SQRECT* value) override;
    CErrorAutoThrow SetRect(int id, const SQRECT& value, bool option) override;

private:
    CEffectParameters() = default;

    const _SInterfaceEntry* GetInterfaceTable() override;
    void* GetThis() override { return this; }
    CComPtr<CEffectParameters> MakeEmptyCopy() const override;

    template <class T>
    TeskErrorCode Read(int id, T& value) const;
    template <class T>
    TeskErrorCode Write(int id, const T& value);
    static void CheckRead(TeskErrorCode status);
};
