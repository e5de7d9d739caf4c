/*
 * Times opening and closing the save-preset dialog over a parameter repository of 40 groups
 * against one of 4. MakeParameters builds both repositories before Compare is called, so the timed
 * lambdas do no more than make a dialog over one of them and destroy it. The run with many groups
 * also checks the tree's line count, so a dialog that left lines out fails instead of looking
 * fast.
 */
#include "benchmarks/Benchmark.h"
#include "containers/tree/TreeViewContainer.h"
#include "gallery/host/SampleContext.h"
#include "gallery/host/SampleRepository.h"
#include "gallery/host/SampleResources.h"
#include "preview/DlgSavePreset.h"
#include "preview/PreviewIds.h"

#include <stdexcept>

namespace
{
constexpr int kManyGroups = 40;
constexpr int kFewGroups = 4;
/// Each group is a sub-repository of 90 values and a list of 10 items: 100 lines of the tree.
constexpr int kValuesPerGroup = 90;
constexpr int kItemsPerList = 10;
// The group's node, its values, the list's node and its items: 1 + 90 + 1 + 10 = 102. For 40
// groups the benchmark thus expects 1 + 4,080 = 4,081 lines.
constexpr int kLinesPerGroup = 1 + kValuesPerGroup + 1 + kItemsPerList;

CComPtr<CSampleRepository> MakeParameters(int groups)
{
    CComPtr<CSampleRepository> parameters = CSampleRepository::Make();
    parameters->Name(L"Effect", L"Effect");
    for (int group = 0; group < groups; ++group)
    {
        // A group takes the odd id and its list the even id after it, so no two share one: group 0
        // has 1 and 2, group 39 has 79 and 80.
        CSampleRepository& values = parameters->Sub(2 * group + 1).Name(CString::Formatted(L"Group %d", group), L"G");
        for (int value = 0; value < kValuesPerGroup; ++value)
            values.Define(value, value).Name(value, CString::Formatted(L"Value %d", value), L"V");
        CSampleRepository::CList& list = parameters->List(2 * group + 2);
        for (int item = 0; item < kItemsPerList; ++item)
            list.Add(item, CString::Formatted(L"Item %d", item));
    }
    return parameters;
}

/// The dialog, made and ended without a modal loop.
class CTreeOfParameters : public CDlgSavePreset
{
public:
    CTreeOfParameters(IParameterRepository* parameters, ICommandExecutionContext* context, IVelaCommand* command)
        : CDlgSavePreset(parameters, nullptr, context, command)
    {
        // When this throws, the destructor below does not run, so DestroyWindow is left to dialogs
        // that were created.
        if (!Create(IDD_SAVE_PRESET))
            throw std::runtime_error("no save-preset dialog");
    }
    ~CTreeOfParameters() override { DestroyWindow(); }

    // Without a tree this is 0, which fails the caller's check like any other wrong count.
    int Lines() const { return m_pTree ? m_pTree->GetNodeCount(CTreeViewContainer::kAllNodes, 0) : 0; }
};

/// Opening the dialog costs each line the same however many there are: ten times the parameters, at most twelve times
/// the time.
SComparison OpenManyAgainstFew()
{
    const CComPtr<CSampleContext> context = new CSampleContext;
    const CComPtr<CSamplePresetCommand> command = new CSamplePresetCommand(L"fx", L"C:\\Presets\\", L"");
    const CComPtr<CSampleRepository> many = MakeParameters(kManyGroups);
    const CComPtr<CSampleRepository> few = MakeParameters(kFewGroups);
    return Compare(
        [&] {
            const CTreeOfParameters dialog(many, context, command);
            if (dialog.Lines() != 1 + kManyGroups * kLinesPerGroup)
                throw std::runtime_error("lines are missing from the tree");
        },
        [&] { const CTreeOfParameters dialog(few, context, command); }, 5);
}

const SBenchmark kOpen("preview/save-preset-4000-values", 12, OpenManyAgainstFew);
} // namespace
