/*
 * Folds the selected items one by one into a count, flags and a common bit mask, from which Result
 * derives the allowed commands; the free functions merge a resource's category names and match
 * saved labels against a rebuilt list.
 */
#include "resources/manager/ManagerRules.h"

#include <algorithm>

void CManagerCommandRules::AddItem(int capabilities, bool isDefaultPreset)
{
    ++m_count;
    m_defaultPreset = m_defaultPreset || isDefaultPreset;
    // Worked out anew for each item, so a second item turns rename off again.
    m_rename = m_count == 1 && (capabilities & ManagerCapability::kRename);
    // The mask starts with all bits set and can only lose some: capabilities 7 and then 5 leave 5,
    // which is categories and delete without rename.
    m_common &= capabilities;
}

SManagerCommands CManagerCommandRules::Result(bool hasFolderBrowser) const
{
    // Without this test the untouched mask would allow assign and delete for an empty selection.
    if (m_count == 0)
        return {};
    using namespace ManagerCapability;
    SManagerCommands allowed;
    allowed.assign = (m_common & kCategories) != 0;
    // The rename command leaves a default preset alone, so its button does not offer it.
    allowed.rename = m_rename && !m_defaultPreset;
    allowed.remove = (m_common & kDelete) != 0 && !m_defaultPreset;
    allowed.copy = (m_common & kCopy) != 0 && hasFolderBrowser;
    allowed.move = (m_common & kMove) != 0 && hasFolderBrowser && !m_defaultPreset;
    return allowed;
}

std::vector<CString> CategoriesOfResource(const std::vector<CString>& categories, const CString& defaultCategory)
{
    std::vector<CString> names;
    const auto listed = [&](const CString& name) {
        return std::ranges::any_of(names, [&](const CString& known) { return known.CompareNoCase(name) == 0; });
    };
    for (const CString& name : categories)
        if (!listed(name))
            names.push_back(name);
    if (!defaultCategory.IsEmpty() && !listed(defaultCategory))
        names.push_back(defaultCategory);
    return names;
}

SRestoredSelection FindSavedSelection(const SSavedLabels& saved, const std::vector<CString>& labels)
{
    SRestoredSelection restored;
    for (int cell = 0; cell < static_cast<int>(labels.size()); ++cell)
    {
        if (saved.selected.contains(labels[cell]))
            restored.cells.push_back(cell);
        if (!saved.active.IsEmpty() && labels[cell] == saved.active)
            restored.active = cell;
    }
    return restored;
}
