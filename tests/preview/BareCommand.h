/*
 * Gives tests a command whose answers are fixed, apart from a sample parameter repository that it
 * makes on construction and hands out on request. A test derives from it, adds further interfaces
 * through the template arguments and reaches the parameters through the protected accessor.
 */
#pragma once

#include "gallery/host/HostObject.h"
#include "gallery/host/SampleRepository.h"
#include "host/Commands.h"

/// A command with parameters and nothing else: no presets to list or save and no preview. `Others` are the further
/// interfaces that a test's command implements.
template <class... Others>
class TBareCommand : public THostObject<IVelaCommand, Others...>
{
public:
    TBareCommand() : m_parameters(CSampleRepository::Make()) {}

    CErrorAutoThrow GetPresetList(ICommandExecutionContext*, CStringArray&, int, EFileLocationsType, CStringArray&,
                                  std::vector<SResourceFolder>&) override
    {
        // Success with the output lists untouched reads as "there are no presets", whereas saving
        // a preset or asking for its path is refused.
        return kTeskSuccess;
    }
    CErrorAutoThrow SavePreset(ICommandExecutionContext*, const CString&, CString&, int, EFileLocationsType,
                               bool) override
    {
        return kTeskBadArgument;
    }
    CErrorAutoThrow Initialize(ICommandExecutionContext*) override { return kTeskSuccess; }
    CErrorAutoThrow GetPresetPath(ICommandExecutionContext*, const CString&, CString&, int, EFileLocationsType,
                                  bool) override
    {
        return kTeskBadArgument;
    }
    CErrorAutoThrow GetParameterRepository(IParameterRepository** repository, bool) override
    {
        *repository = m_parameters;
        // The caller receives a reference of its own and releases it when done. Without this
        // AddRef that release would use up the one held by m_parameters.
        m_parameters->AddRef();
        return kTeskSuccess;
    }
    // The repository passed in is ignored: GetParameterRepository goes on returning the one from
    // the constructor.
    CErrorAutoThrow SetParameterRepository(IParameterRepository*) override { return kTeskSuccess; }

protected:
    CSampleRepository& Parameters() { return *m_parameters; }

private:
    CComPtr<CSampleRepository> m_parameters;
};
