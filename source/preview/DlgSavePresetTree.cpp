// The save-preset dialog's tree: one line for each parameter that the user may include, with a check button and
// the value's text, and the include flags that the buttons write.
#include "containers/hosted/HostedButton.h"
#include "containers/hosted/HostedStatic.h"
#include "containers/tree/TreeViewContainer.h"
#include "frame/TeskResourceManager.h"
#include "frame/dialogs/OptionalWarning.h"
#include "frame/services/MaterialChecks.h"
#include "framework/ComBSTR.h"
#include "preview/DlgSavePreset.h"
#include "preview/PreviewIds.h"
#include "xui/Metrics.h"

#include <cwchar>

namespace
{
constexpr int kTab = 1;
constexpr int kControlSet = 0;
/// A line's height and its check button's size, before scaling.
constexpr int kLineSize = 18;
/// The tree takes system colours, and its lines lie on the dialog's face.
constexpr int kTreeBackColorId = COLOR_BTNFACE;
/// Room that the lines leave for the vertical scroll bar.
constexpr int kScrollBarRoom = 14;

/// A path of names shows its last part; a backslash in the first place is no separator.
CString LastPartOf(const CString& path)
{
    const int separator = path.ReverseFind(L'\\');
    return separator > 0 ? path.Mid(separator + 1) : path;
}

CString NameOf(IParameterValue* value)
{
    CString name;
    value->GetName(&name);
    return name;
}

CString ScriptNameOf(IParameterValue* value)
{
    CString name;
    value->GetScriptName(&name);
    return name;
}

/// The values of a repository by rising id.
std::vector<CComPtr<IParameterValue>> ValuesOf(IParameterRepository* repository)
{
    std::vector<CComPtr<IParameterValue>> values;
    int id = 0;
    CComPtr<IParameterValue> value;
    for (repository->GetFirst(&id, &value); value; repository->GetNext(&id, &value))
        values.push_back(std::exchange(value, nullptr));
    return values;
}

std::vector<CComPtr<IParameterValue>> ItemsOf(IListParameterValue* list)
{
    std::vector<CComPtr<IParameterValue>> items;
    const int count = list->GetCount();
    items.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int index = 0; index < count; ++index)
    {
        CComPtr<IParameterValue> item;
        list->GetItem(index, &item);
        if (item)
            items.push_back(item);
    }
    return items;
}
} // namespace

bool CDlgSavePreset::IsRepository(IParameterValue* value)
{
    return CComQIPtr<IParameterRepository>(value) != nullptr;
}

void CDlgSavePreset::CreateTree()
{
    auto tree = std::make_unique<CTreeViewContainer>(false);
    if (!tree->Create(IDC_SAVE_PRESET_TREE, this, /*imageTips=*/false))
        return;
    tree->AddTab(kTab);
    tree->SetLineFlat(true);
    tree->AllowDrags(false);
    tree->m_nBackColorId = kTreeBackColorId;

    const int size = XUIScale(kLineSize);
    // The column is given at 96 dpi, as the line height is, so that names keep their room at any scale: unscaled, the
    // names of a larger scale's font would run under the values.
    const int textColumn = XUIScale(_wtoi(LoadControlsString(IDS_SAVE_PRESET_TEXT_COLUMN)));
    const int width = tree->GetClientRect().Width();
    tree->AddControl(kTab, kCheckControl, CRect(CPoint(1, 1), CSize(size, size)), kControlBitmapButton, kControlSet,
                     false);
    tree->AddControl(kTab, kValueControl,
                     CRect(CPoint(textColumn - 1, 0), CSize(width - textColumn - kScrollBarRoom, size)), kControlStatic,
                     kControlSet, false);
    tree->SetDefaultLineHeight(size);
    tree->ShowTab(kTab);
    tree->SetNodePlacement(kValueControl, kControlSet);
    // The tree is made visible in the place of its placeholder, which collapsing may already have hidden.
    if (!m_bExpanded)
    {
        tree->ShowWindow(SW_HIDE);
        tree->EnableWindow(FALSE);
    }
    m_pTree = std::move(tree);
}

int CDlgSavePreset::AddLine(IParameterValue* value, const CString& name, int level, int icon, bool checked,
                            bool enabled, const CString& valueText, bool isGroup)
{
    if (!m_pTree)
        return -1;
    const int node = m_pTree->AddNode(reinterpret_cast<std::uint64_t>(value), name, level, icon,
                                      SNodeInfo::kDefaultColour, kControlSet);
    if (node < 0)
        return -1;
    if (static_cast<size_t>(node) >= m_nodes.size())
        m_nodes.resize(static_cast<size_t>(node) + 1);
    m_nodes[static_cast<size_t>(node)] = {value, isGroup};

    if (auto* button = CheckButtonOf(node))
    {
        button->SetBitmapPtrs(&m_bmpCheck1, &m_bmpCheck2);
        button->SetButtonStyle(false, kButtonStyleFlat);
        button->SetToolTip(IDS_SAVE_PRESET_CHECK_TIP, false);
        button->SetValue(checked ? kButtonOff : kButtonOn);
        button->Enable(enabled);
    }
    if (auto* text = dynamic_cast<CHostedStatic*>(m_pTree->GetControl(node, kValueControl)))
        text->SetText(valueText);
    return node;
}

CHostedBitmapButton* CDlgSavePreset::CheckButtonOf(int node) const
{
    return m_pTree ? dynamic_cast<CHostedBitmapButton*>(m_pTree->GetControl(node, kCheckControl)) : nullptr;
}

void CDlgSavePreset::AddRepositoryToTree(IParameterRepository* repository, int level, bool enabled)
{
    const CComQIPtr<IParameterValue> self(repository);
    if (!self || !self->HasFlag(parameter_flag::kShownGroup))
        return;
    const bool included = self->HasFlag(parameter_flag::kInPreset) && enabled;
    AddLine(self, LastPartOf(NameOf(self)), level, IDB_PRESET_NODE_REPOSITORY, included, enabled,
            m_bShowScriptName ? LastPartOf(ScriptNameOf(self)) : CString(), /*isGroup=*/true);

    bool warned = false;
    bool leaveOutMaterials = false;
    for (const CComPtr<IParameterValue>& value : ValuesOf(repository))
    {
        if (!value->IsEmpty())
        {
            if (const CComQIPtr<IParameterRepository> sub(value); sub)
            {
                if (MaterialWithImmediatePattern(sub))
                {
                    if (!warned)
                    {
                        warned = true;
                        COptionalWarning warnings;
                        leaveOutMaterials = warnings.Present(static_cast<EWarnType>(kImmediatePatternWarning), false,
                                                             false, nullptr, this) == IDYES;
                    }
                    if (leaveOutMaterials)
                        value->SetFlag(parameter_flag::kInPreset, false);
                }
                AddRepositoryToTree(sub, level + 1, included);
                continue;
            }
            if (const CComQIPtr<IListParameterValue> list(value); list)
            {
                AddListToTree(list, level + 1, included);
                continue;
            }
        }
        AddPlainValue(value, level + 1, included && value->HasFlag(parameter_flag::kInPreset), included);
    }
}

void CDlgSavePreset::AddListToTree(IListParameterValue* list, int level, bool enabled)
{
    const CComQIPtr<IParameterValue> self(list);
    if (!self || !self->HasFlag(parameter_flag::kShownGroup))
        return;
    const bool included = self->HasFlag(parameter_flag::kInPreset) && enabled;
    AddLine(self, LastPartOf(NameOf(self)), level, IDB_PRESET_NODE_LIST, included, enabled,
            m_bShowScriptName ? ScriptNameOf(self) : CString(), /*isGroup=*/true);

    for (const CComPtr<IParameterValue>& item : ItemsOf(list))
    {
        if (!item->IsEmpty())
        {
            if (const CComQIPtr<IParameterRepository> sub(item); sub)
            {
                AddRepositoryToTree(sub, level + 1, included);
                continue;
            }
            if (const CComQIPtr<IListParameterValue> inner(item); inner)
            {
                AddListToTree(inner, level + 1, included);
                continue;
            }
        }
        // An item's tick is its own flag; the list's state only enables it.
        AddPlainValue(item, level + 1, item->HasFlag(parameter_flag::kInPreset), included);
    }
}

void CDlgSavePreset::AddPlainValue(IParameterValue* value, int level, bool checked, bool enabled)
{
    CString name;
    CString scriptName;
    CString valueText;
    bool shown = false;
    bool included = false;
    GetValueInfo(value, name, scriptName, valueText, shown, included);
    if (!shown)
        return;
    const CString text =
        m_bShowScriptName ? CString::Formatted(L"%s: %s", scriptName.GetString(), valueText.GetString()) : valueText;
    AddLine(value, name, level, IDB_PRESET_NODE_VALUE, checked, enabled, text, /*isGroup=*/false);
}

void CDlgSavePreset::GetValueInfo(IParameterValue* value, CString& name, CString& scriptName, CString& valueText,
                                  bool& shown, bool& included)
{
    name = NameOf(value);
    scriptName = ScriptNameOf(value);
    if (value->IsEmpty())
        valueText = LoadControlsString(IDS_SAVE_PRESET_EMPTY_VALUE);
    else if (CComQIPtr<IObjectValue>(value))
        valueText = LoadControlsString(IDS_SAVE_PRESET_OBJECT_VALUE);
    else
    {
        CComBSTR text;
        value->GetValueText(&text.m_str);
        valueText = text.ToString();
    }
    const CComQIPtr<IParameterUIAttributes> attributes(value);
    shown = attributes && attributes->HasAttribute(ui_attribute::kShownInPresets);
    included = value->HasFlag(parameter_flag::kInPreset);
}

bool CDlgSavePreset::IsPresetEmpty() const
{
    // A value counts when its tick stands and the lines above it let it in.
    for (size_t node = 0; node < m_nodes.size(); ++node)
    {
        const CHostedButton* button = CheckButtonOf(static_cast<int>(node));
        if (!m_nodes[node].isGroup && button && button->IsEnabled() && button->GetValue() == kButtonOff)
            return false;
    }
    return true;
}

void CDlgSavePreset::SetRepositoryScriptStatus(IParameterRepository* repository, bool included)
{
    for (const CComPtr<IParameterValue>& value : ValuesOf(repository))
    {
        value->SetFlag(parameter_flag::kInPreset, included);
        if (const CComQIPtr<IParameterRepository> sub(value); sub)
            SetRepositoryScriptStatus(sub, included);
    }
}

void CDlgSavePreset::ApplyCheckState(int node)
{
    const CHostedButton* button = CheckButtonOf(node);
    if (!button || static_cast<size_t>(node) >= m_nodes.size())
        return;
    const EButtonState state = button->GetValue();
    const bool included = state == kButtonOff;
    IParameterValue* value = m_nodes[static_cast<size_t>(node)].value;
    value->SetFlag(parameter_flag::kInPreset, included);
    if (const CComQIPtr<IParameterRepository> repository(value); repository)
        SetRepositoryScriptStatus(repository, included);

    // Lists keep their items' flags apart from the repository walk, so every line below that changes is written
    // too: what the tree shows is what the preset holds.
    const int last = node + m_pTree->GetNodeCount(CTreeViewContainer::kNodeAndDescendants, node);
    for (int below = node + 1; below < last; ++below)
    {
        CHostedBitmapButton* check = CheckButtonOf(below);
        if (!check)
            continue;
        if (check->GetValue() != state)
        {
            check->SetValue(state);
            m_nodes[static_cast<size_t>(below)].value->SetFlag(parameter_flag::kInPreset, included);
        }
        check->Enable(included);
    }
    m_pTree->Invalidate(FALSE);
}

LRESULT CDlgSavePreset::OnControlClick(WPARAM wParam, LPARAM click)
{
    const auto* notify = reinterpret_cast<const SContainerNotify*>(wParam);
    if (notify && click == ContainerClick::kLeftUp && notify->nID == kCheckControl)
        ApplyCheckState(notify->nLine);
    return 0;
}

LRESULT CDlgSavePreset::OnControlChange(WPARAM wParam, LPARAM)
{
    // The space bar turns a focused check button without a click; its change is applied the same way, or the check
    // would show a value as included that the preset then leaves out, or the other way round.
    const auto* notify = reinterpret_cast<const SContainerNotify*>(wParam);
    if (notify && notify->nID == kCheckControl)
        ApplyCheckState(notify->nLine);
    return 0;
}
