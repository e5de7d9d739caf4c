#pragma once

#include "host/ParameterIds.h"
#include "host/Parameters.h"

#include <optional>
#include <type_traits>

/// Reads and writes the typed values of a parameter repository, which may be missing. A call names the accessor's
/// operation, and the repository is queried for that accessor:
///
///     const auto display = CParameterAccess::Preferences(preference::kColourDisplay);
///     const long notation = display.TryRead(&ILongParameterAccess::GetLong, preference::kColourNotation).value_or(1);
///
/// A missing repository or accessor gives nothing. A failure that the host reports raises CQException.
class CParameterAccess
{
public:
    explicit CParameterAccess(IParameterRepository* repository = nullptr) : m_repository(repository) {}
    /// A sub-repository of the editor's preferences.
    static CParameterAccess Preferences(int id);

    explicit operator bool() const { return m_repository != nullptr; }
    template <class Accessor>
    bool Offers() const
    {
        return CComQIPtr<Accessor>(m_repository) != nullptr;
    }

    CParameterAccess SubRepository(int id) const;

    template <class Accessor, class T>
    std::optional<T> Read(CErrorAutoThrow (Accessor::*get)(int, T*), int id) const
    {
        const CComQIPtr<Accessor> accessor(m_repository);
        if (!accessor)
            return std::nullopt;
        T value{};
        if (const TeskErrorCode code = (accessor.p->*get)(id, &value))
            throw CQException(code);
        return value;
    }

    /// As Read, but a failure too gives nothing.
    template <class Accessor, class T>
    std::optional<T> TryRead(CErrorAutoThrow (Accessor::*get)(int, T*), int id) const
    {
        const CComQIPtr<Accessor> accessor(m_repository);
        T value{};
        return accessor && (accessor.p->*get)(id, &value).Succeeded() ? std::optional(value) : std::nullopt;
    }

    /// False when there is nothing to write to.
    template <class Accessor, class T>
    bool Write(CErrorAutoThrow (Accessor::*set)(int, T, bool), int id, std::type_identity_t<T> value) const
    {
        const CComQIPtr<Accessor> accessor(m_repository);
        if (!accessor)
            return false;
        (accessor.p->*set)(id, value, /*option=*/false);
        return true;
    }

private:
    CComPtr<IParameterRepository> m_repository;
};
