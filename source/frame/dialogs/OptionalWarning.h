#pragma once

#include "frame/dialogs/DlgOptionalWarnings.h"

#include <optional>

/// The key of a warning in the editor's table. The values are the editor's.
enum class EWarnType : int
{
};

/// Warnings that the user can switch off for good. The editor describes them in one table, which it hands to the
/// first object that it makes; any later object uses that table. Each warning's switch is a bool in the preferences
/// (preference::kWarnings). A failure that the host reports there raises CQException.
class VELA_CONTROLS_API COptionalWarning
{
public:
    struct SWarningInfo
    {
        EWarnType type;
        UINT messageId;
        UINT captionId; ///< the application's name stands in for a missing string
        int parameterId;
        UINT buttons;      ///< MB_OK, MB_YESNO and so on
        int defaultAnswer; ///< the default button, and the answer while the warning is switched off
        bool alwaysShow;   ///< it cannot be switched off
    };

    /// The table is borrowed for good. Its strings are looked for first in the present resource handle.
    explicit COptionalWarning(SWarningInfo* table = nullptr, int count = 0);
    virtual ~COptionalWarning() = default;

    /// IDNO for a type that is not in the table, as Present answers.
    int GetDefaultReturn(EWarnType type) const;
    /// Whether the warning is switched on. Without preferences every warning of the table is.
    bool Test(EWarnType type) const;
    void Set(EWarnType type, bool show);

    /// Shows the warning, unless it is switched off and not forced, and returns the answer. Ticking the check box
    /// switches it off, unless the answer is IDCANCEL. With extra text, the message is a printf format for that one
    /// string. Without a parent it belongs to the main window.
    INT_PTR Present(EWarnType type, bool lockCheckBox = false, bool force = false, const wchar_t* extraText = nullptr,
                    CWnd* parent = nullptr, EWarnLayout layout = EWarnLayout::Standard);
    /// The same with texts of the caller's own. The main window's active view is disabled meanwhile, and a dialog
    /// that raises an exception answers as Esc would.
    INT_PTR Present(EWarnType type, const wchar_t* caption, const wchar_t* message, bool lockCheckBox = false,
                    bool force = false, const wchar_t* extraText = nullptr, CWnd* parent = nullptr,
                    EWarnLayout layout = EWarnLayout::Standard);

    static SWarningInfo* sm_pWarnings;
    static int sm_iWarnCount;
    static HINSTANCE m_ResourceInstance;

protected:
    /// Null for a type that is not in the table.
    SWarningInfo* GetInfo(EWarnType type) const;

private:
    struct SRequest;

    INT_PTR Ask(const SRequest& request, std::optional<INT_PTR> (*run)(CDlgOptionalWarnings&));
};
