#include "frame/services/MaterialChecks.h"

#include "frame/services/ParameterAccess.h"

#include <algorithm>

namespace
{
constexpr int kKindName = 1955;
constexpr int kComponents[] = {1, 3};
constexpr int kImmediatePattern = 2;

/// Null for a value that is missing or empty.
CComPtr<IParameterValue> FilledValue(IParameterRepository* repository, int id)
{
    CComPtr<IParameterValue> value;
    if (repository)
        repository->GetValue(id, &value);
    return value && !value->IsEmpty() ? value : nullptr;
}
} // namespace

bool IsMaterial(IParameterRepository* repository)
{
    const auto kind = CParameterAccess(repository).TryRead(&IStringParameterAccess::GetString, kKindName);
    return kind && kind->CompareNoCase(L"Material") == 0;
}

bool HasImmediatePattern(IParameterRepository* repository)
{
    return std::ranges::any_of(kComponents, [&](int id) {
        const CComQIPtr<IParameterRepository> component(FilledValue(repository, id));
        return FilledValue(component, kImmediatePattern) != nullptr;
    });
}

bool MaterialWithImmediatePattern(IParameterRepository* repository)
{
    return IsMaterial(repository) && HasImmediatePattern(repository);
}
