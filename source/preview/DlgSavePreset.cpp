#include "preview/DlgSavePreset.h"

#include "containers/tree/TreeViewContainer.h"
#include "controls/filenames/Filenames.h"
#include "frame/TeskResourceManager.h"
#include "framework/DataExchange.h"
#include "framework/MessageMap.h"
#include "framework/Scope.h"
#include "framework/WinApp.h"
#include "host/Commands.h"
#include "preview/PreviewIds.h"

namespace
{
constexpr const wchar_t* kPlacementSection = L"GeneratePreset";
constexpr const wchar_t* kExpandedEntry = L"Expanded";
constexpr const wchar_t* kTextsSection = L"ScriptSettings";
constexpr const wchar_t* kAuthorEntry = L"Author";
constexpr const wchar_t* kCopyrightEntry = L"Copyright";

/// What collapsing hides: the texts, their labels and the tree.
constexpr int kLowerPart[] = {IDC_SAVE_PRESET_AUTHOR,          IDC_SAVE_PRESET_COPYRIGHT,
                              IDC_SAVE_PRESET_DESCRIPTION,     IDC_SAVE_PRESET_AUTHOR_LABEL,
                              IDC_SAVE_PRESET_COPYRIGHT_LABEL, IDC_SAVE_PRESET_DESCRIPTION_LABEL,
                              IDC_SAVE_PRESET_TREE_LABEL,      IDC_SAVE_PRESET_TREE};

constexpr wchar_t kForbiddenInTexts = L'\'';
} // namespace

BEGIN_MESSAGE_MAP(CDlgSavePreset, CPositionedDialogRegistry)
    ON_BN_CLICKED(IDC_SAVE_PRESET_MORE, &CDlgSavePreset::OnToggleSize)
    ON_MESSAGE(WM_CONTAINER_CLICK, &CDlgSavePreset::OnControlClick)
    ON_MESSAGE(WM_CONTAINER_CHANGE, &CDlgSavePreset::OnControlChange)
    ON_MESSAGE(WM_TREE_SELECT_QUERY, &CDlgSavePreset::OnManualSelectNodeQuery)
END_MESSAGE_MAP()

CDlgSavePreset::CDlgSavePreset(IParameterRepository* repository, IRegistry* registry, ICommandExecutionContext* context,
                               IVelaCommand* command, CWnd* parent)
    : CPositionedDialogRegistry(IDD_SAVE_PRESET, registry, kPlacementSection, parent), m_pRepository(repository),
      m_pRegistry(registry), m_pCommand(command), m_pContext(context)
{
    const CTeskResourceManager resources(kControlsModule);
    InitModalIndirect(FindTemplate());
}

CDlgSavePreset::~CDlgSavePreset() = default;

void CDlgSavePreset::DoDataExchange(CDataExchange* exchange)
{
    CPositionedDialogRegistry::DoDataExchange(exchange);
    DDX_Text(exchange, IDC_SAVE_PRESET_NAME, m_strName);
    DDX_Text(exchange, IDC_SAVE_PRESET_AUTHOR, m_strAuthor);
    DDX_Text(exchange, IDC_SAVE_PRESET_COPYRIGHT, m_strCopyright);
    DDX_Text(exchange, IDC_SAVE_PRESET_DESCRIPTION, m_strDescription);
}

BOOL CDlgSavePreset::OnInitDialog()
{
    const CTeskResourceManager resources(kControlsModule);
    // Without a registry the texts start empty and the dialog collapsed.
    if (m_pRegistry)
    {
        m_strAuthor = m_pRegistry->GetString(kTextsSection, kAuthorEntry, L"");
        m_strCopyright = m_pRegistry->GetString(kTextsSection, kCopyrightEntry, L"");
    }
    const CRect window = GetWindowRect();
    m_sizeExpanded = window.Size();
    if (CWnd* rule = GetDlgItem(IDC_SAVE_PRESET_DETAILS))
        m_sizeCollapsed = CSize(window.Width(), rule->GetWindowRect().top - window.top);
    else
        m_sizeCollapsed = m_sizeExpanded;

    CPositionedDialogRegistry::OnInitDialog();

    m_bExpanded = m_pRegistry && m_pRegistry->GetInt(kPlacementSection, kExpandedEntry, 0) != 0;
    CenterWindow();
    if (!m_bExpanded)
    {
        m_bExpanded = true;
        OnToggleSize();
    }

    m_bmpCheck1.LoadBitmap(IDB_PRESET_INCLUDED);
    m_bmpCheck2.LoadBitmap(IDB_PRESET_LEFT_OUT);
    CreateTree();
    if (m_pTree)
    {
        // The bars, tips and picture follow once, after the last line.
        m_pTree->EnableUpdating(false);
        const TScopeExit unlock([this] { m_pTree->EnableUpdating(true); });
        AddRepositoryToTree(m_pRepository, 0, true);
    }

    if (!m_strInitialName.IsEmpty())
    {
        m_strName = m_strInitialName;
        SetDlgItemText(IDC_SAVE_PRESET_NAME, m_strName);
    }
    return TRUE;
}

void CDlgSavePreset::ShowLowerPart(bool show)
{
    for (const int id : kLowerPart)
    {
        if (CWnd* control = GetDlgItem(id))
        {
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
            control->EnableWindow(show);
        }
    }
}

void CDlgSavePreset::OnToggleSize()
{
    const CTeskResourceManager resources(kControlsModule);
    m_bExpanded = !m_bExpanded;
    ShowLowerPart(m_bExpanded);
    if (!m_bExpanded)
        GotoDlgCtrl(GetDlgItem(IDC_SAVE_PRESET_NAME));
    SetDlgItemText(IDC_SAVE_PRESET_MORE, LoadControlsString(m_bExpanded ? IDS_SAVE_PRESET_LESS : IDS_SAVE_PRESET_MORE));
    const CSize size = m_bExpanded ? m_sizeExpanded : m_sizeCollapsed;
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CDlgSavePreset::InvalidCharactersInStrings() const
{
    return m_strAuthor.Find(kForbiddenInTexts) >= 0 || m_strCopyright.Find(kForbiddenInTexts) >= 0 ||
           m_strDescription.Find(kForbiddenInTexts) >= 0;
}

void CDlgSavePreset::OnOK()
{
    const CTeskResourceManager resources(kControlsModule);
    if (!UpdateData(TRUE))
        return;

    // The path only lets the name check test its length; a command that cannot tell it is no reason to stop.
    CString path;
    try
    {
        if (!m_pCommand ||
            !m_pCommand->GetPresetPath(m_pContext, m_strName, path, kPresetListKind, kFileLocationPresets, true)
                 .Succeeded())
            path.Empty();
    }
    catch (const CQException&)
    {
        path.Empty();
    }

    if (IsPresetEmpty())
    {
        AfxMessageBox(LoadControlsString(IDS_SAVE_PRESET_NOTHING_INCLUDED), MB_ICONERROR);
        return;
    }
    if (InvalidCharactersInStrings())
    {
        AfxMessageBox(LoadControlsString(IDS_SAVE_PRESET_APOSTROPHE), MB_ICONERROR);
        return;
    }
    if (!CFilenameChecker::NameIsValid(m_strName, path.IsEmpty() ? nullptr : path.GetString()))
    {
        GotoDlgCtrl(GetDlgItem(IDC_SAVE_PRESET_NAME));
        return;
    }
    for (const UINT reserved : {IDS_PRESET_DEFAULT, IDS_PRESET_LAST_USED})
    {
        if (m_strName.CompareNoCase(LoadControlsString(reserved)) == 0)
        {
            AfxMessageBox(CString::Formatted(LoadControlsString(IDS_SAVE_PRESET_RESERVED_NAME), m_strName),
                          MB_ICONERROR);
            GotoDlgCtrl(GetDlgItem(IDC_SAVE_PRESET_NAME));
            return;
        }
    }

    CPositionedDialogRegistry::OnOK();
    if (m_pRegistry)
    {
        m_pRegistry->SetString(kTextsSection, kAuthorEntry, m_strAuthor);
        m_pRegistry->SetString(kTextsSection, kCopyrightEntry, m_strCopyright);
        m_pRegistry->SetInt(kPlacementSection, kExpandedEntry, m_bExpanded ? 1 : 0);
    }
}

LRESULT CDlgSavePreset::OnManualSelectNodeQuery(WPARAM, LPARAM)
{
    return 1;
}
