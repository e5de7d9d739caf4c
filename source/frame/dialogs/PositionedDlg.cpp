/*
 * Carries a dialog's placement from storage to its window at initialisation and back again on OK.
 * On opening, the virtual LoadWinPlacement fills a WINDOWPLACEMENT from a registry section or a
 * parameter repository, and PlaceWindow decides whether it is usable, corrects it and applies it.
 * On OK the path is reversed: GetAdjustedWindowPlacement reads the window and the virtual
 * SaveWinPlacement stores the answer. Both directions work on m_placedWindow, which must point at
 * a created window by then. A separate map of control rectangles, keyed by control id, serves
 * dialogs that lay themselves out anew.
 */
#include "frame/dialogs/PositionedDlg.h"

#include "frame/dialogs/HighDpiRefit.h"
#include "frame/services/ParameterAccess.h"
#include "framework/DeviceContext.h"
#include "services/Language.h"

namespace
{
// No show command is negative, so as the default of a registry read this cannot be confused with a
// stored one.
constexpr int kNothingStored = -1;

constexpr const wchar_t* kShowCommandName = L"ShowCmd";
constexpr const wchar_t* kLeftName = L"Rect.X";
constexpr const wchar_t* kTopName = L"Rect.Y";
constexpr const wchar_t* kHeightName = L"Rect.Height";
constexpr const wchar_t* kWidthName = L"Rect.Width";

WINDOWPLACEMENT MakePlacement(int showCommand = SW_HIDE, const RECT& normal = {})
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    placement.showCmd = showCommand;
    placement.rcNormalPosition = normal;
    return placement;
}

/// Stored numbers may be anything, so the far edges stop at the largest coordinate.
CRect RectAt(CPoint origin, CSize size)
{
    const SQPOINT start(origin.x, origin.y);
    // With a left of INT_MAX and a width of 100 the right edge stays at INT_MAX. The rectangle is
    // then empty, which PlaceWindow treats like nothing stored.
    return SQRECT(start.x, start.y, start.x + size.cx, start.y + size.cy).ToRect();
}

/// Empty unless both of its values can be reached.
CParameterAccess PlacementIn(IParameterRepository* repository)
{
    const CParameterAccess placement =
        CParameterAccess(repository).SubRepository(dialog_state::kRepository).SubRepository(dialog_state::kPlacement);
    return placement.Offers<IBoolParameterAccess>() && placement.Offers<IRectParameterAccess>() ? placement
                                                                                                : CParameterAccess();
}
} // namespace

// A placement whose caption misses the work area is refused unless an override answers true.
bool VPositionedDlg::CanShrink(CRect&) const
{
    return false;
}

BOOL VPositionedDlg::GetAdjustedWindowPlacement(WINDOWPLACEMENT* placement) const
{
    return m_placedWindow->GetWindowPlacement(placement);
}

BOOL VPositionedDlg::OnInitDialog()
{
    if (WINDOWPLACEMENT placement = MakePlacement(); !m_placementOff && LoadWinPlacement(placement))
        PlaceWindow(placement);
    return TRUE;
}

void VPositionedDlg::SaveWinPlacement()
{
    if (m_placementOff)
        return;
    WINDOWPLACEMENT placement = MakePlacement();
    // The normal position is the restored rectangle even while the window is maximised, so the
    // size to go back to is stored too.
    GetAdjustedWindowPlacement(&placement);
    SaveWinPlacement(placement);
}

bool VPositionedDlg::PlaceWindow(WINDOWPLACEMENT& placement)
{
    RECT& normal = placement.rcNormalPosition;
    // showCmd is unsigned, hence the cast before the comparison with -1. Only a dialog marked with
    // SetMaxDialog goes on from this branch to be placed.
    if (static_cast<int>(placement.showCmd) == kNothingStored || CRect(normal).IsRectEmpty())
    {
        // A window that opens maximised still needs a size to be restored to.
        WINDOWPLACEMENT present;
        m_placedWindow->GetWindowPlacement(&present);
        normal = present.rcNormalPosition;
        m_placed = m_opensMaximised;
    }
    else
    {
        // Without a sizing border only the stored corner counts. If 400 x 300 was stored at (50,
        // 60) and the window is now 420 x 310, it gets (50, 60, 470, 370).
        if (!(m_placedWindow->GetStyle() & WS_THICKFRAME))
            normal = RectAt(CRect(normal).TopLeft(), m_placedWindow->GetWindowRect().Size());
        m_placed = IsCaptionInReach(normal);
    }
    if (!m_placed)
        return false;

    // Placing must not show the dialog early, but only showing it can maximise or minimise it.
    WINDOWPLACEMENT applied = placement;
    // A hidden window with SW_SHOWNORMAL stored takes its rectangle but stays hidden. The change
    // is made to a copy, so the caller's placement keeps its show command.
    if (!m_placedWindow->IsWindowVisible() && applied.showCmd != SW_MINIMIZE && applied.showCmd != SW_SHOWMAXIMIZED)
        applied.showCmd = SW_HIDE;
    m_placedWindow->SetWindowPlacement(&applied);
    return true;
}

bool VPositionedDlg::IsCaptionInReach(const CRect& window) const
{
    // Null means that the rectangle touches no monitor, for instance because the one it was stored
    // on is gone.
    if (!::MonitorFromRect(window, MONITOR_DEFAULTTONULL))
        return false;
    const CRect workArea = GetWorkAreaNear(window);
    // Only the caption strip is tested, since the user drags the window by it. A window whose
    // caption lies wholly above the work area is refused even if its lower part would be visible.
    CRect caption(window.left, window.top, window.right, window.top + ::GetSystemMetrics(SM_CYCAPTION));
    const auto isInReach = [&] { return !(caption & workArea).IsRectEmpty(); };
    // The lambda reads caption by reference, so its second call sees what CanShrink changed. Only
    // this local strip changes; the window's own rectangle is still applied as it was.
    return isInReach() || (CanShrink(caption) && isInReach());
}

bool VPositionedDlg::SaveInitialRect(int id, int variant)
{
    const CWnd* control = m_placedWindow->GetDlgItem(id);
    if (!control)
        return false;
    const SRefitSetting setting{.dpi = CClientDC(nullptr).GetDeviceCaps(LOGPIXELSX),
                                .dialogWidth = m_placedWindow->GetWindowRect().Width(),
                                .language = CConnectLanguage::Instance().GetLanguage(),
                                .variant = variant};
    // try_emplace leaves a kept rectangle alone and reports false, the same answer as for a
    // missing control.
    return m_initialRects.try_emplace(id, RefitForHighDpi(id, control->GetRectInParent(), setting)).second;
}

bool VPositionedDlg::GetInitialRect(int id, CRect& rect) const
{
    if (!m_initialRects.contains(id))
        return false;
    rect = m_initialRects.at(id);
    return true;
}

bool VPositionedDlg::UpdateInitialRect(int id, const CRect& rect)
{
    // Without this test, operator[] would add an entry for an unknown id, and SaveInitialRect
    // would then refuse to record the real one.
    if (!m_initialRects.contains(id))
        return false;
    m_initialRects[id] = rect;
    return true;
}

bool VPositionedDlg::OffsetInitialRect(int id, const CSize& offset)
{
    CRect rect;
    return GetInitialRect(id, rect) && UpdateInitialRect(id, rect + offset);
}

bool CPositionedDlgRegistry::LoadWinPlacement(WINDOWPLACEMENT& placement)
{
    if (!HasStorage())
        return false;
    // A section without these values still yields true: the defaults give -1 and an empty
    // rectangle, which PlaceWindow recognises.
    const int showCommand = m_registry->GetInt(m_section, kShowCommandName, kNothingStored);
    const int left = m_registry->GetInt(m_section, kLeftName, 0);
    const int top = m_registry->GetInt(m_section, kTopName, 0);
    const int height = m_registry->GetInt(m_section, kHeightName, 0);
    const int width = m_registry->GetInt(m_section, kWidthName, 0);
    placement = MakePlacement(showCommand, RectAt(CPoint(left, top), CSize(width, height)));
    return true;
}

bool CPositionedDlgRegistry::SaveWinPlacement(WINDOWPLACEMENT& placement)
{
    if (!HasStorage())
        return false;
    const CRect normal = placement.rcNormalPosition;
    m_registry->SetInt(m_section, kShowCommandName, static_cast<int>(placement.showCmd));
    m_registry->SetInt(m_section, kLeftName, normal.left);
    m_registry->SetInt(m_section, kTopName, normal.top);
    m_registry->SetInt(m_section, kHeightName, normal.Height());
    m_registry->SetInt(m_section, kWidthName, normal.Width());
    return true;
}

CPositionedDlgRepository::CPositionedDlgRepository(IParameterRepository* repository) : m_repository(repository)
{
    // A host that cannot supply the dialog's state says so now, before there is a window.
    CParameterAccess(repository).SubRepository(dialog_state::kRepository);
}

void CPositionedDlgRepository::GetParameterRepository(IParameterRepository** repository, bool)
{
    *repository = nullptr;
}

IParameterRepository* CPositionedDlgRepository::ObtainRepository()
{
    // Taking the pointer's address is right only while it is null; the reference handed out is
    // then taken over without another AddRef. A null answer is not remembered, so the next load or
    // save asks again.
    if (!m_repository)
        GetParameterRepository(&m_repository, /*option=*/false);
    return m_repository;
}

bool CPositionedDlgRepository::LoadWinPlacement(WINDOWPLACEMENT& placement)
{
    const CParameterAccess stored = PlacementIn(ObtainRepository());
    if (!stored)
        return false;
    // SetMaxDialog outweighs a stored false: such a dialog opens maximised even if it was last
    // closed at normal size.
    const bool maximised = *stored.Read(&IBoolParameterAccess::GetBool, dialog_state::kMaximised) || OpensMaximised();
    placement = MakePlacement(maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    QGDI_CastRect(placement.rcNormalPosition, *stored.Read(&IRectParameterAccess::GetRect, dialog_state::kNormalRect));
    return true;
}

bool CPositionedDlgRepository::SaveWinPlacement(WINDOWPLACEMENT& placement)
{
    const CParameterAccess stored = PlacementIn(ObtainRepository());
    // The rectangle goes first, and if that write fails the flag is not written. A minimised
    // window is stored as not maximised, so it reopens at its normal size.
    return stored.Write(&IRectParameterAccess::SetRect, dialog_state::kNormalRect, placement.rcNormalPosition) &&
           stored.Write(&IBoolParameterAccess::SetBool, dialog_state::kMaximised,
                        placement.showCmd == SW_SHOWMAXIMIZED);
}
