#pragma once

#include "frame/dialogs/PositionedDialog.h"
#include "framework/ComPtr.h"
#include "framework/Gdi.h"
#include "host/Parameters.h"

#include <memory>
#include <vector>

class CHostedBitmapButton;
class CTreeViewContainer;
struct ICommandExecutionContext;
struct IVelaCommand;

/// The modal dialog in which the user names a new preset of an effect, gives its author, copyright and description,
/// and ticks in a tree which of the command's parameters the preset includes. The caller reads the texts from the
/// public fields once DoModal has answered IDOK, and saves the preset itself.
///
/// Each tick is written into the repository's include flags (parameter_flag::kInPreset) as the user clicks, and
/// Cancel does not undo it: hand the dialog a copy. The dialog remembers the author, the copyright and whether its
/// lower part is shown in the registry, which may be null; then it starts empty and collapsed and keeps nothing.
/// The repository, the context and the command are borrowed and must outlive the dialog.
class VELA_CONTROLS_API CDlgSavePreset : public CPositionedDialogRegistry
{
public:
    CDlgSavePreset(IParameterRepository* repository, IRegistry* registry, ICommandExecutionContext* context,
                   IVelaCommand* command, CWnd* parent = nullptr);
    ~CDlgSavePreset() override;

    /// Whether each line shows the parameter's script name beside its value; on by default. Call it before DoModal.
    void ShowScriptName(bool show) { m_bShowScriptName = show; }

    BOOL OnInitDialog() override;

    CString m_strName;
    /// A name to start with, which the caller may set before DoModal.
    CString m_strInitialName;
    CString m_strAuthor;
    CString m_strCopyright;
    CString m_strDescription;

    /// The ids of a tree line's two controls, which are also their positions in the line.
    static constexpr int kCheckControl = 0;
    static constexpr int kValueControl = 1;
    /// The optional warning asked before a material that holds its own pattern goes into a preset.
    static constexpr int kImmediatePatternWarning = 6;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnOK() override;

    // The tree of parameters (DlgSavePresetTree.cpp)

    void CreateTree();
    void AddRepositoryToTree(IParameterRepository* repository, int level, bool enabled);
    void AddListToTree(IListParameterValue* list, int level, bool enabled);
    void GetValueInfo(IParameterValue* value, CString& name, CString& scriptName, CString& valueText, bool& shown,
                      bool& included);
    /// True unless some value that the preset would include is ticked.
    bool IsPresetEmpty() const;
    static bool IsRepository(IParameterValue* value);
    /// Gives every value below the repository the include flag, through sub-repositories but not into lists.
    void SetRepositoryScriptStatus(IParameterRepository* repository, bool included);

    // The dialog (DlgSavePreset.cpp)

    /// Whether the author, the copyright or the description holds an apostrophe.
    bool InvalidCharactersInStrings() const;

    afx_msg void OnToggleSize();
    afx_msg LRESULT OnControlClick(WPARAM notify, LPARAM click);
    afx_msg LRESULT OnControlChange(WPARAM notify, LPARAM value);
    afx_msg LRESULT OnManualSelectNodeQuery(WPARAM node, LPARAM);

    CBitmap m_bmpCheck1;
    CBitmap m_bmpCheck2;
    CComPtr<IParameterRepository> m_pRepository;
    CComPtr<IRegistry> m_pRegistry;
    std::unique_ptr<CTreeViewContainer> m_pTree;
    IVelaCommand* m_pCommand;
    ICommandExecutionContext* m_pContext;
    bool m_bShowScriptName = true;
    bool m_bExpanded = false;
    CSize m_sizeExpanded;
    CSize m_sizeCollapsed;

    DECLARE_MESSAGE_MAP()

private:
    /// What a tree line stands for; the node at index i is line i, and its memento is the value's address.
    struct SNodeValue
    {
        CComPtr<IParameterValue> value;
        bool isGroup = false; ///< a repository or a list, which holds no data of its own
    };

    /// Adds a node with its check button and value text, and returns the node's line.
    int AddLine(IParameterValue* value, const CString& name, int level, int icon, bool checked, bool enabled,
                const CString& valueText, bool isGroup);
    void AddPlainValue(IParameterValue* value, int level, bool checked, bool enabled);
    /// Gives the node's parameter and the nodes below it the button's state.
    void ApplyCheckState(int node);
    CHostedBitmapButton* CheckButtonOf(int node) const;
    void ShowLowerPart(bool show);

    std::vector<SNodeValue> m_nodes;
};
