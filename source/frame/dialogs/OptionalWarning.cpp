/*
 * Decides whether a warning is shown and remembers when the user switches it off. Both forms of
 * Present pack their arguments into a request for Ask, which looks up the type in the shared
 * table, returns the default answer for a warning that is switched off, and otherwise runs the
 * dialog by the function passed in. The table, its length and the resource handle are static, so
 * all objects share what the first ones set.
 */
#include "frame/dialogs/OptionalWarning.h"

#include "frame/Trace.h"
#include "frame/services/ParameterAccess.h"
#include "framework/FrameWnd.h"
#include "framework/Module.h"
#include "framework/WinApp.h"

#include <algorithm>
#include <optional>
#include <span>

COptionalWarning::SWarningInfo* COptionalWarning::sm_pWarnings = nullptr;
int COptionalWarning::sm_iWarnCount = 0;
HINSTANCE COptionalWarning::m_ResourceInstance = nullptr;

// What the two forms of Present hand to Ask; the buttons and the default answer come from the
// table instead.
struct COptionalWarning::SRequest
{
    EWarnType type;
    CString caption;
    CString message;
    bool lockCheckBox;
    bool force;
    CString extraText;
    CWnd* parent;
    EWarnLayout layout;
};

namespace
{
constexpr int kUnknownTypeAnswer = IDNO;

CString LoadWarningString(UINT id)
{
    CString text;
    return text.LoadString(COptionalWarning::m_ResourceInstance, id) ? text : CString::FromResource(id);
}

// Null when the main window is no frame, or has no active frame or view.
HWND ActiveView()
{
    auto* mainFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    const CFrameWnd* frame = mainFrame ? mainFrame->GetActiveFrame() : nullptr;
    return frame ? HandleOf(frame->GetActiveView()) : nullptr;
}

std::optional<INT_PTR> RunPlainly(CDlgOptionalWarnings& dialog)
{
    return dialog.DoModal();
}

/// Nothing when the dialog failed, which the user then cannot have answered.
std::optional<INT_PTR> RunWithViewDisabled(CDlgOptionalWarnings& dialog)
{
    const HWND view = ActiveView();
    ::EnableWindow(view, FALSE);
    // Enables the view again on both ways out, after an answer and after an exception.
    const TScopeExit enableView([&] { ::EnableWindow(view, TRUE); });
    try
    {
        return dialog.DoModal();
    }
    catch (...)
    {
        RTRACE(kTraceInfo, L"COptionalWarning::Present").Trace(L"Unhandled exception happened \n");
        return std::nullopt;
    }
}
} // namespace

COptionalWarning::COptionalWarning(SWarningInfo* table, int count)
{
    if (!m_ResourceInstance)
        m_ResourceInstance = AfxGetResourceHandle();
    // The first table that is not null stays. An object made without one leaves the place open for
    // a later one.
    if (!sm_pWarnings)
    {
        sm_pWarnings = table;
        sm_iWarnCount = count;
    }
}

COptionalWarning::SWarningInfo* COptionalWarning::GetInfo(EWarnType type) const
{
    // A missing table or a negative count becomes an empty range, so that every type is simply not
    // found.
    const std::span rows(sm_pWarnings, sm_pWarnings ? std::max(sm_iWarnCount, 0) : 0);
    const auto found = std::ranges::find(rows, type, &SWarningInfo::type);
    return found == rows.end() ? nullptr : &*found;
}

int COptionalWarning::GetDefaultReturn(EWarnType type) const
{
    const SWarningInfo* info = GetInfo(type);
    return info ? info->defaultAnswer : kUnknownTypeAnswer;
}

bool COptionalWarning::Test(EWarnType type) const
{
    const SWarningInfo* info = GetInfo(type);
    // A type outside the table is off; one whose preference cannot be read is on.
    return info && CParameterAccess::Preferences(preference::kWarnings)
                       .Read(&IBoolParameterAccess::GetBOOL, info->parameterId)
                       .value_or(TRUE);
}

void COptionalWarning::Set(EWarnType type, bool show)
{
    if (const SWarningInfo* info = GetInfo(type))
        CParameterAccess::Preferences(preference::kWarnings)
            .Write(&IBoolParameterAccess::SetBool, info->parameterId, show);
}

INT_PTR COptionalWarning::Present(EWarnType type, bool lockCheckBox, bool force, const wchar_t* extraText, CWnd* parent,
                                  EWarnLayout layout)
{
    const SWarningInfo* info = GetInfo(type);
    if (!info)
        return kUnknownTypeAnswer;
    CString caption = LoadWarningString(info->captionId);
    if (caption.IsEmpty() && AfxGetApp())
        caption = AfxGetApp()->m_pszAppName;
    return Ask({type, caption, LoadWarningString(info->messageId), lockCheckBox, force, extraText, parent, layout},
               RunPlainly);
}

INT_PTR COptionalWarning::Present(EWarnType type, const wchar_t* caption, const wchar_t* message, bool lockCheckBox,
                                  bool force, const wchar_t* extraText, CWnd* parent, EWarnLayout layout)
{
    return Ask({type, caption, message, lockCheckBox, force, extraText, parent, layout}, RunWithViewDisabled);
}

INT_PTR COptionalWarning::Ask(const SRequest& request, std::optional<INT_PTR> (*run)(CDlgOptionalWarnings&))
{
    const SWarningInfo* info = GetInfo(request.type);
    // Force and alwaysShow come before Test, so they override a stored "off" without reading the
    // preferences. An unknown type ends here with IDNO.
    if (!info || !(request.force || info->alwaysShow || Test(request.type)))
        return GetDefaultReturn(request.type);

    // The check box of a warning that is always shown is locked as well, since switching it off
    // would have no effect.
    CDlgOptionalWarnings dialog(request.message, request.caption, info->buttons, info->defaultAnswer,
                                request.lockCheckBox || info->alwaysShow, request.extraText,
                                request.parent ? request.parent : AfxGetMainWnd(), /*bitmap=*/nullptr, request.layout);
    const std::optional<INT_PTR> answer = run(dialog);
    // No answer means that the dialog threw. MB_YESNO then gives IDNO, and the check box is not
    // looked at.
    if (!answer)
        return CDlgOptionalWarnings::EscapeAnswer(info->buttons);
    // Cancelling keeps the warning on even with the box ticked. After a ticked Yes, later calls
    // return the table's defaultAnswer, which need not be Yes.
    if (dialog.IsDoNotShowAgainChecked() && *answer != IDCANCEL)
        Set(request.type, false);
    return *answer;
}
