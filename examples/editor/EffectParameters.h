// The parameters of an effect command, with the state that the library's effect dialogs keep among them. Copy it into
// a host as it is.
#pragma once

#include "gdi/QGeometry.h"
#include "host/Parameters.h"
#include "services/Unknown.h"

#include <map>
#include <variant>

/// A parameter repository in memory: switches, whole numbers, rectangles and sub-repositories by id. Only an id that
/// was defined can be read or written, and only with its own type; a whole number is read as a long too.
class CEffectParameters final : public TUnknownVelaImpl<IParameterRepository>,
                                public IParameterValue,
                                public IRepositoryAccess,
                                public IBoolParameterAccess,
                                public IIntParameterAccess,
                                public ILongParameterAccess,
                                public IRectParameterAccess
{
public:
    using Value = std::variant<bool, int, SQRECT>;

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

    CErrorAutoThrow Clone(IParameterRepository** copy) override;
    CErrorAutoThrow Reset() override;
    CErrorAutoThrow GetValue(int id, IParameterValue** value) override;
    CErrorAutoThrow GetFirst(int* id, IParameterValue** value) override;
    CErrorAutoThrow GetNext(int* id, IParameterValue** value) override;
    bool IsEqual(IParameterRepository* other) override;
    /// The parameters have no ranges, and nothing is committed apart from the values themselves.
    CErrorAutoThrow Randomize() override { return kTeskSuccess; }
    CErrorAutoThrow CommitSubRepository(ICommandExecutionContext*, int) override { return kTeskSuccess; }

    // Without names and flags, nothing of it is offered in presets.
    bool IsEmpty() override { return m_entries.empty(); }
    bool HasFlag(DWORD) override { return false; }
    CErrorAutoThrow SetFlag(DWORD, bool) override { return kTeskBadArgument; }
    CErrorAutoThrow GetName(CString* name) override;
    CErrorAutoThrow GetScriptName(CString* name) override;
    CErrorAutoThrow GetValueText(BSTR* text) override;

    CErrorAutoThrow GetSubRepository(int id, IParameterRepository** repository) override;
    CErrorAutoThrow GetBOOL(int id, BOOL* value) override;
    CErrorAutoThrow GetBool(int id, bool* value) override;
    CErrorAutoThrow SetBool(int id, bool value, bool option) override;
    CErrorAutoThrow GetInt(int id, int* value) override;
    CErrorAutoThrow SetInt(int id, int value, bool option) override;
    CErrorAutoThrow GetLong(int id, long* value) override;
    CErrorAutoThrow SetLong(int id, long value, bool option) override;
    CErrorAutoThrow GetRect(int id, SQRECT* value) override;
    CErrorAutoThrow SetRect(int id, const SQRECT& value, bool option) override;

private:
    class CValue;
    using Entries = std::map<int, CComPtr<IParameterValue>>;

    CEffectParameters() = default;

    const _SInterfaceEntry* GetInterfaceTable() override;
    void* GetThis() override { return this; }

    CValue* Find(int id) const;
    template <class T>
    TeskErrorCode Read(int id, T& value) const;
    template <class T>
    TeskErrorCode Write(int id, const T& value);
    static void CheckRead(TeskErrorCode status);
    TeskErrorCode HandOut(Entries::const_iterator entry, int* id, IParameterValue** value);
    CComPtr<CEffectParameters> Copy() const;

    Entries m_entries;  ///< a CValue or a CEffectParameters each
    int m_walkedId = 0; ///< where GetNext goes on from
};
