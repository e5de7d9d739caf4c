// The decisions of the resource manager page that need no window: which commands a selection allows, which
// categories a resource brings to the category editor, and how a selection is found again after the list is rebuilt.
#pragma once

#include "frame/Api.h"
#include "framework/String.h"

#include <set>
#include <vector>

/// The capability bits of a resource that the manager's commands need, as VResourceCollection::GetCapabilities
/// reports them.
namespace ManagerCapability
{
constexpr int kCategories = 1;
constexpr int kRename = 2;
constexpr int kDelete = 4;
constexpr int kMove = 8;
constexpr int kCopy = 16;
/// Asks for all of them.
constexpr int kAll = 0xFFFF;
} // namespace ManagerCapability

/// The five commands of the manager page.
struct SManagerCommands
{
    bool assign = false;
    bool rename = false;
    bool remove = false;
    bool copy = false;
    bool move = false;

    bool operator==(const SManagerCommands&) const = default;
};

/// Collects the selected items, in selection order, and says which commands they allow. A command is allowed when
/// every item grants its bit, and rename only for a single item; copy and move need the folder browser, and delete,
/// move and rename are refused once a default preset is among the items. Nothing is allowed without an item.
class CManagerCommandRules
{
public:
    /// Whether the next item still has to be tested for a default preset: once one is found, no further test counts.
    bool WantsDefaultPresetTest() const { return !m_defaultPreset; }
    void AddItem(int capabilities, bool isDefaultPreset);
    int GetCount() const { return m_count; }
    SManagerCommands Result(bool hasFolderBrowser) const;

private:
    int m_count = 0;
    bool m_defaultPreset = false;
    bool m_rename = false;
    int m_common = ManagerCapability::kAll;
};

/// The categories that one resource brings to the category editor: each name once, without regard to letter case
/// (the first spelling stays), followed by its default category when that is not empty and not among them already.
std::vector<CString> CategoriesOfResource(const std::vector<CString>& categories, const CString& defaultCategory);

/// A selection of the manager's list, kept by label over a rebuild.
struct SSavedLabels
{
    /// The label of the active item; empty when it had none.
    CString active;
    /// The labels of the selected items, compared exactly.
    std::set<CString> selected;
};

/// Where a saved selection lands in a rebuilt list.
struct SRestoredSelection
{
    /// Every cell whose label was selected, in ascending order: items that share a label are all selected.
    std::vector<int> cells;
    /// The last cell with the active label, to scroll into view; -1 when none has it.
    int active = -1;
};

/// `labels` are those of the rebuilt list, one per cell.
SRestoredSelection FindSavedSelection(const SSavedLabels& saved, const std::vector<CString>& labels);
