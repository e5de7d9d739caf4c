/*
 * Keeps three views of the lighting effect in step: the effect's parameters, the number fields and
 * the controls over the preview. The parameters are the common ground: a moved control goes
 * through TakeControls into them and on to the fields, while an edited field is stored and then
 * moves the controls through PlaceControls. m_placing breaks the loop that would arise when the
 * dialog itself moves a control. OnInitDialog makes the fields first and the controls after the
 * overlay exists.
 */
#include "gallery/host/SampleLightingDialog.h"

#include "framework/MessageMap.h"
#include "preview/PreviewIds.h"
#include "preview/overlay/ClearContainer.h"

#include <algorithm>
#include <climits>
#include <cmath>

/// A parameter as a field: its label and its range, the largest given by the picture's size where it is a place.
struct SLightingField
{
    int parameter;
    const wchar_t* label;
    int minimum;
    enum class ELimit
    {
        Width,
        Height,
        Side,
        Turn
    } limit;
};

namespace
{
constexpr int kTurn = 360;

// The index of a row is also the index in m_edits and the offset of the field's and the label's
// control id. The message map takes its range from the table's size, so a new row is handled
// without a change there.
constexpr SLightingField kFields[] = {
    {sample_effect::kLightX, L"Light &x:", 0, SLightingField::ELimit::Width},
    {sample_effect::kLightY, L"Light &y:", 0, SLightingField::ELimit::Height},
    {sample_effect::kLightReach, L"&Reach:", 1, SLightingField::ELimit::Side},
    {sample_effect::kLightWidth, L"&Width:", 1, SLightingField::ELimit::Side},
    {sample_effect::kLightDirection, L"&Heading:", 0, SLightingField::ELimit::Turn},
    {sample_effect::kShadeAngle, L"Side &angle:", 0, SLightingField::ELimit::Turn},
    {sample_effect::kFocusX, L"Fo&cus x:", 0, SLightingField::ELimit::Width},
    {sample_effect::kFocusY, L"Foc&us y:", 0, SLightingField::ELimit::Height},
};

/// The settings group in dialog units: a grid of a label and a field per cell, the outline's choice in the last.
constexpr int kMargin = 6;
constexpr int kTopMargin = 10;
constexpr int kRowHeight = 14;
constexpr int kLabelWidth = 44;
constexpr int kFieldWidth = 34;
constexpr int kCellGap = 4;
constexpr int kOutlineLabelWidth = 30;
constexpr int kOutlineWidth = 48;
constexpr int kTextHeight = 9;
constexpr int kFieldHeight = 13;
constexpr int kListHeight = 60;

// The rows of the outline's list, in the same order, so the list's selection indexes this table
// directly.
const struct
{
    const wchar_t* name;
    CClearSelection::ESelectionType type;
} kOutlines[] = {{L"Free hand", CClearSelection::kFreeHand}, {L"Polygon", CClearSelection::kPolygon}};

/// The beam may reach well beyond the picture.
constexpr int kReachPerSide = 4;

// MapDialogRect scales by the dialog's font, so the result is in pixels and the layout grows with
// the font.
CRect DialogUnits(HWND dialog, int left, int top, int width, int height)
{
    CRect rect(left, top, left + width, top + height);
    ::MapDialogRect(dialog, &rect);
    return rect;
}
} // namespace

BEGIN_MESSAGE_MAP(CSampleLightingDialog, CDlgWithZoomPreview)
    ON_CONTROL_RANGE(EN_CHANGE, kLightingFieldFirst, kLightingFieldFirst + std::size(kFields) - 1,
                     &CSampleLightingDialog::OnFieldChange)
    ON_CONTROL(CBN_SELCHANGE, kLightingOutline, &CSampleLightingDialog::OnOutlineChosen)
END_MESSAGE_MAP()

CSampleLightingDialog::CSampleLightingDialog(CSampleEffect* effect, ICommandExecutionContext* context, CWnd* parent,
                                             UINT frame)
    : CDlgWithZoomPreview(frame, context, effect, /*preview=*/true, parent), m_effect(effect)
{
    SetID(static_cast<int>(frame));
}

// A picture of 400 by 300 gives 399 for Width, 299 for Height, 1600 for Side and 359 for Turn. The
// lower bounds of 0 and 1 keep the maximum from falling below the field's minimum when the picture
// is empty, which std::clamp requires.
int CSampleLightingDialog::Maximum(const SLightingField& field) const
{
    const CSize picture(GetImageWidth(), GetImageHeight());
    switch (field.limit)
    {
    case SLightingField::ELimit::Width:
        return static_cast<int>(std::max(0L, picture.cx - 1));
    case SLightingField::ELimit::Height:
        return static_cast<int>(std::max(0L, picture.cy - 1));
    case SLightingField::ELimit::Side:
        return static_cast<int>(std::max(1L, std::max(picture.cx, picture.cy)) * kReachPerSide);
    case SLightingField::ELimit::Turn:
        break;
    }
    return kTurn - 1;
}

// Looks up the range by parameter; one without a field would be stored as it is. With a picture
// 400 wide, a light dragged to x = 450 is stored as 399.
void CSampleLightingDialog::TakeValue(int parameter, int value)
{
    for (const SLightingField& field : kFields)
        if (field.parameter == parameter)
            value = std::clamp(value, field.minimum, Maximum(field));
    Set(parameter, value);
}

int CSampleLightingDialog::Value(int parameter) const
{
    return std::get<int>(m_effect->Parameters().Peek(parameter));
}

void CSampleLightingDialog::Set(int parameter, int value)
{
    if (Value(parameter) != value)
        m_effect->Parameters().SetInt(parameter, value, false);
}

// Searches just the fields made so far, so it returns null before AddFields has run as well as for
// a parameter without a field.
CQNumEdit* CSampleLightingDialog::Field(int parameter) const
{
    for (size_t i = 0; i < m_edits.size(); ++i)
        if (kFields[i].parameter == parameter)
            return m_edits[i].get();
    return nullptr;
}

// The order matters: the base class makes the frame's windows that AddFields looks for, and
// InitClearContainer must come before AddControls asks for the overlay.
BOOL CSampleLightingDialog::OnInitDialog()
{
    const BOOL result = CDlgWithZoomPreview::OnInitDialog();
    SetWindowText(L"Lighting");
    AddFields();
    FindBestZoom(false);
    InitClearContainer();
    AddControls();
    return result;
}

void CSampleLightingDialog::AddFields()
{
    CWnd* group = GetDlgItem(IDC_EFFECT_HOST_AREA);
    if (!group)
        return;
    const CRect area = group->GetRectInParent();
    // One cell in pixels. Its left and top hold the margins, its size the step from cell to cell,
    // with the gap counted in the width.
    const CRect grid = DialogUnits(m_hWnd, kMargin, kTopMargin, kLabelWidth + kFieldWidth + kCellGap, kRowHeight);
    // Cells fill a column from top to bottom before the next begins. With 3 rows, cell 4 lands in
    // column 1, row 1. At least one row is kept, because place divides by this number.
    const int rows = std::max(1, static_cast<int>((area.Height() - grid.top) / grid.Height()));
    const HFONT font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    // The window after which the next one goes in the z-order, which is also the tab order. Each
    // label has to stand right before its field, since the label's access key moves the focus to
    // the next control.
    HWND previous = group->GetSafeHwnd();
    const auto place = [&](int cell, int labelWidth, int fieldWidth) {
        const CPoint corner(area.left + grid.left + cell / rows * grid.Width(),
                            area.top + grid.top + cell % rows * grid.Height());
        const CRect label = DialogUnits(m_hWnd, 0, 2, labelWidth, kTextHeight) + corner;
        const CRect field = DialogUnits(m_hWnd, labelWidth, 0, fieldWidth, kFieldHeight) + corner;
        return std::pair{label, field};
    };
    const auto addLabel = [&](const CRect& rect, const wchar_t* text, int id) {
        const HWND label = ::CreateWindowExW(0, L"Static", text, WS_CHILD | WS_VISIBLE, rect.left, rect.top,
                                             rect.Width(), rect.Height(), m_hWnd,
                                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        ::SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        ::SetWindowPos(label, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = label;
    };
    for (size_t i = 0; i < std::size(kFields); ++i)
    {
        const SLightingField& field = kFields[i];
        const auto [label, rect] = place(static_cast<int>(i), kLabelWidth, kFieldWidth);
        const int id = kLightingFieldFirst + static_cast<int>(i);
        addLabel(label, field.label, kLightingLabelFirst + static_cast<int>(i));
        // Create below gets an id but no rectangle, so a hidden static with that id, place and
        // font is made first.
        const HWND holder =
            ::CreateWindowExW(0, L"Static", L"", WS_CHILD, rect.left, rect.top, rect.Width(), rect.Height(), m_hWnd,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        ::SendMessageW(holder, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        const int maximum = Maximum(field);
        auto edit = std::make_unique<CQNumEdit>();
        // The stored value may lie outside this picture's range. The clamp affects what the field
        // starts with, not the parameter.
        edit->Create(static_cast<UINT>(id), this, field.minimum, maximum,
                     std::clamp(Value(field.parameter), field.minimum, maximum));
        ::SetWindowPos(edit->GetSafeHwnd(), previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = edit->GetSafeHwnd();
        // Added after Create, so a change notice sent during creation finds no entry at its index
        // and OnFieldChange ignores it.
        m_edits.push_back(std::move(edit));
    }
    auto [label, rect] = place(static_cast<int>(std::size(kFields)), kOutlineLabelWidth, kOutlineWidth);
    addLabel(label, L"&Outline:", kLightingOutlineLabel);
    // For a drop-down list the window's height includes the opened list, so the field height would
    // leave no room for the rows.
    rect.bottom = rect.top + DialogUnits(m_hWnd, 0, 0, 0, kListHeight).Height();
    m_outlineKind.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, rect, this,
                         kLightingOutline);
    m_outlineKind.SetFont(CFont::FromHandle(font));
    for (const auto& outline : kOutlines)
        m_outlineKind.AddString(outline.name);
    // Matches the type that AddControls gives the new outline, the first of kOutlines.
    m_outlineKind.SetCurSel(0);
    ::SetWindowPos(m_outlineKind.GetSafeHwnd(), previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CSampleLightingDialog::AddControls()
{
    CClearContainer* overlay = GetClearContainer();
    // Without an overlay the control pointers stay null, and the dialog works with its fields
    // alone.
    if (!overlay || !overlay->GetSafeHwnd())
        return;
    const CSize picture(GetImageWidth(), GetImageHeight());
    const CRect image(CPoint(), picture);
    // Holds back change notices while some of the controls don't exist yet.
    m_placing = true;
    m_light = new CClearLightSourceExtent(overlay, kLightFull);
    m_light->SetStartPtRect(image);
    m_shade = new CClearAngle(overlay);
    m_focus = new CClearPoint(overlay);
    m_focus->SetPtRect(image);
    m_focus->SetStyle(kKnobCircledCross);
    m_outline = new CClearSelection(overlay, kOutlines[0].type);
    m_outline->SetValidRect(image);
    m_outline->SetCursor(IDC_CROSS);
    // The knobs come first, so that a press on one moves it; anywhere else the outline is drawn.
    for (CClearConstrainedPoints* control :
         std::initializer_list<CClearConstrainedPoints*>{m_light, m_shade, m_focus, m_outline})
        overlay->Add(control);
    m_placing = false;
    PlaceControls();
}

// Moves the controls under m_placing, so their notices don't write values back into the
// parameters. The outline is left alone, since no field describes it.
void CSampleLightingDialog::PlaceControls()
{
    if (!m_light)
        return;
    m_placing = true;
    const CSize picture(GetImageWidth(), GetImageHeight());
    m_light->SetSelected(true);
    m_light->SetCenterPoint(CPoint(Value(sample_effect::kLightX), Value(sample_effect::kLightY)));
    m_light->SetLength(Value(sample_effect::kLightReach));
    // The control holds half of the beam's width: a parameter of 81 becomes 40.5 here, and
    // TakeControls doubles it to 81 again.
    m_light->SetWidth(Value(sample_effect::kLightWidth) / 2.0);
    m_light->SetAngle(Value(sample_effect::kLightDirection));
    m_light->Update();
    // The arm has no place among the parameters, so it sits in the middle with a quarter of the
    // shorter side as its length: for 400 by 300 at (200, 150), 75 long.
    m_shade->SetCenterPoint(CPoint(picture.cx / 2, picture.cy / 2));
    m_shade->SetArmLength(static_cast<int>(std::max(2L, std::min(picture.cx, picture.cy) / 4)));
    m_shade->SetAngle(Value(sample_effect::kShadeAngle));
    m_focus->SetPoint(CPoint(Value(sample_effect::kFocusX), Value(sample_effect::kFocusY)));
    m_placing = false;
    GetClearContainer()->ForceUpdate(nullptr, true, false);
}

void CSampleLightingDialog::TakeControls()
{
    if (!m_light || !m_shade || !m_focus || !m_outline)
        return;
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    const CPoint light = m_light->GetCenterPoint();
    TakeValue(sample_effect::kLightX, light.x);
    TakeValue(sample_effect::kLightY, light.y);
    TakeValue(sample_effect::kLightReach, std::max(1, whole(m_light->GetLength())));
    TakeValue(sample_effect::kLightWidth, std::max(1, whole(m_light->GetWidth() * 2)));
    TakeValue(sample_effect::kLightDirection, m_light->GetAngle());
    // The remainder of a negative angle is negative in C++, hence the second step: -30 becomes
    // 330, and 725 becomes 5.
    TakeValue(sample_effect::kShadeAngle, (m_shade->GetAngle() % kTurn + kTurn) % kTurn);
    const CPoint focus = m_focus->GetPoint();
    TakeValue(sample_effect::kFocusX, focus.x);
    TakeValue(sample_effect::kFocusY, focus.y);
    // The outline lights the box around it; none lights the whole picture.
    std::vector<POINT> points(static_cast<size_t>(m_outline->GetPointCount()));
    m_outline->GetPoints(points.data(), static_cast<int>(points.size()));
    // Stays at four zeros when the outline has fewer than two points, which is how the effect is
    // told that there is no box.
    CRect box;
    if (points.size() > 1)
    {
        // Starts inside out, so the first point replaces all four sides. Right and bottom lie one
        // past the last pixel: points (10, 20) and (50, 60) give 10, 20, 51, 61.
        box = CRect(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        for (const POINT& point : points)
            box = CRect(std::min(box.left, point.x), std::min(box.top, point.y), std::max(box.right, point.x + 1),
                        std::max(box.bottom, point.y + 1));
    }
    // The box's sides have no fields and so no range, hence Set instead of TakeValue.
    Set(sample_effect::kAreaLeft, box.left);
    Set(sample_effect::kAreaTop, box.top);
    Set(sample_effect::kAreaRight, box.right);
    Set(sample_effect::kAreaBottom, box.bottom);
    // Runs after the parameters are stored: a change notice from SetValue would then find an equal
    // value in OnFieldChange and end there. Values that TakeValue clamped show up clamped.
    for (size_t i = 0; i < m_edits.size(); ++i)
        if (m_edits[i]->GetSafeHwnd())
            m_edits[i]->SetValue(Value(kFields[i].parameter), true, false);
}

void CSampleLightingDialog::OnClearContainerControlChanged(SClearControlChange*)
{
    if (m_placing)
        return;
    TakeControls();
    PreviewDataUpdated(true);
}

// Stores one value and moves the controls to match, but doesn't call TakeControls, so the other
// parameters aren't rewritten with what the controls rounded. An id below the first wraps to a
// huge index and is dropped with those beyond the fields.
void CSampleLightingDialog::OnFieldChange(UINT id)
{
    const size_t index = id - kLightingFieldFirst;
    if (index >= m_edits.size() || !m_edits[index]->GetSafeHwnd() || m_placing)
        return;
    const int value = static_cast<int>(m_edits[index]->GetDValue());
    if (Value(kFields[index].parameter) == value)
        return;
    Set(kFields[index].parameter, value);
    PlaceControls();
    PreviewDataUpdated(true);
}

void CSampleLightingDialog::OnOutlineChosen()
{
    // GetCurSel gives -1 when nothing is selected, which would index before the table.
    const int chosen = std::max(0, m_outlineKind.GetCurSel());
    if (m_outline)
        m_outline->SetSelectionType(kOutlines[chosen].type, /*clear=*/true);
    // The change of type clears the outline, so the box has to be taken again before the preview
    // renders.
    TakeControls();
    PreviewDataUpdated(true);
}

// Brings the fields and the controls in line with the parameters before the base class goes on.
// Before OnInitDialog there are no fields and PlaceControls returns at once, so an early call does
// no harm.
void CSampleLightingDialog::RestoreParameters()
{
    for (size_t i = 0; i < m_edits.size(); ++i)
        if (m_edits[i]->GetSafeHwnd())
            m_edits[i]->SetValue(Value(kFields[i].parameter), true, false);
    PlaceControls();
    CDlgWithZoomPreview::RestoreParameters();
}
