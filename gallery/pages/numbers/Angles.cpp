/*
 * Shows four controls for picking angles and hues, and keeps the sliders and number boxes around
 * them in step. OnInitDialog creates the controls and gives them their start values. From then on
 * the message map carries input both ways: sliders, boxes and buttons push values into a control,
 * and a control's own notifications are written back as text. The two number boxes act on a change
 * just while they hold the focus, which stops a value written by the program from travelling back.
 * Describe words the log line by reading the controls.
 */
#include "colour/angles/ArcCtrl.h"
#include "colour/angles/DialCtrl.h"
#include "colour/angles/HueRing.h"
#include "colour/angles/RotationCtrl.h"
#include "gallery/Page.h"
#include "gallery/pages/numbers/AnglesIds.h"

#include <algorithm>
#include <array>

namespace
{
constexpr int kLargestLevel = 255;
constexpr int kLargestOrigin = 360;
// Size of each adjustment table, one entry per degree: indexes run from 0 to 359. The origin
// slider's limit is inclusive, so it also reaches 360.
constexpr int kTurn = 360;
// The order must match CDialCtrl::EControlShape, because a list index is cast straight to that
// enum and back. For the same reason the combo box must not sort its entries.
constexpr const wchar_t* kShapeNames[] = {L"Ellipse", L"Circle", L"Rectangle", L"Square"};

/// Reds turn towards yellow and blues darken, as a hue and lightness adjustment would.
struct SWarmReds
{
    SWarmReds()
    {
        for (int angle = 0; angle < kTurn; ++angle)
        {
            // Both bounds are exclusive: 0 to 59 and 301 to 359 get a shift of 30, while 60 and
            // 300 themselves get 0.
            hue[angle] = angle < 60 || angle > 300 ? 30 : 0;
            // Darkens 201 to 279 by 40 and leaves 200 and 280 alone.
            lightness[angle] = angle > 200 && angle < 280 ? -40 : 0;
        }
    }

    // The braces zero all three tables. The constructor does not touch saturation, so it stays a
    // table of no change.
    std::array<int, kTurn> hue{}, saturation{}, lightness{};
};

class CAnglesPage : public CGalleryPage
{
public:
    CAnglesPage() : CGalleryPage(L"PAGE_ANGLES") {}

private:
    BOOL OnInitDialog() override
    {
        m_ring.Create(this, IDC_ANGLES_RING);
        SetUpSlider(IDC_ANGLES_ORIGIN, kLargestOrigin, 0);
        SetUpSlider(IDC_ANGLES_SATURATION, kLargestLevel, kLargestLevel);
        // The ring is not told these positions here; OnHScroll passes them on at the first scroll.
        SetUpSlider(IDC_ANGLES_LUMINANCE, kLargestLevel, 128);

        m_arc.Create(this, IDC_ANGLES_ARC);
        // The arc passes through zero: it ramps from 330 to 350, runs on over 0 to 40, and ramps
        // again to 60. The end pair is given in before out, the reverse of the order in which
        // ShowArc prints it.
        m_arc.SetRamps(/*startIn=*/330, /*startOut=*/350, /*endIn=*/60, /*endOut=*/40);
        CheckDlgButton(IDC_ANGLES_IN_RAMPS, BST_CHECKED);
        // Without an argument ShowArc reads the control, so the ramps must be set first.
        ShowArc();

        m_dial.SubclassDlgItem(IDC_ANGLES_DIAL, this);
        // The rim follows the whole window, so the window is made square in pixels.
        const CRect place = m_dial.GetRectInParent();
        // A window of 80 by 60 pixels becomes 60 by 60, with its top left corner kept.
        const int side = std::min(place.Width(), place.Height());
        m_dial.MoveWindow(CRect(place.TopLeft(), CSize(side, side)));
        m_dial.InitDial(IDC_ANGLES_DIAL_ANGLE);
        auto* shapes = static_cast<CComboBox*>(GetDlgItem(IDC_ANGLES_DIAL_SHAPE));
        for (const wchar_t* name : kShapeNames)
            shapes->AddString(name);
        shapes->SetCurSel(static_cast<int>(CDialCtrl::EControlShape::Circle));
        m_dial.AngleChanged(45);
        // Writing the text raises EN_CHANGE, but OnDialAngle ignores it because the box lacks the
        // focus. That is why the dial and its box are each set here.
        SetDlgItemInt(IDC_ANGLES_DIAL_ANGLE, 45);

        m_rotation.Create(IDC_ANGLES_ROTATION, this);
        m_rotation.SetAngle(135);
        SetDlgItemInt(IDC_ANGLES_ROTATION_ANGLE, 135);
        CheckDlgButton(IDC_ANGLES_DRAG_NOTIFY, BST_CHECKED);
        return CGalleryPage::OnInitDialog();
    }

    // The range goes first because a trackbar clamps its position to the range in force: with the
    // default of 0 to 100, a position of 255 would end up as 100. MAKELPARAM packs both limits
    // into 16 bits each.
    void SetUpSlider(int id, int maximum, int position)
    {
        SendDlgItemMessage(id, TBM_SETRANGE, FALSE, MAKELPARAM(0, maximum));
        SendDlgItemMessage(id, TBM_SETPOS, TRUE, position);
    }

    int SliderPosition(int id) const { return static_cast<int>(SendDlgItemMessage(id, TBM_GETPOS)); }

    // Prints five angles, either the caller's or, for null, those the control reports. A caller's
    // array must hold five ints in the order of own: start in, start out, centre, end out, end in.
    void ShowArc(const int* angles = nullptr)
    {
        const std::array own{m_arc.GetStartRampInAngle(), m_arc.GetStartRampOutAngle(), m_arc.GetArcCenter(),
                             m_arc.GetEndRampOutAngle(), m_arc.GetEndRampInAngle()};
        const int* shown = angles ? angles : own.data();
        SetDlgItemText(IDC_ANGLES_ARC_VALUES,
                       CString::Formatted(L"Start in: %d\nStart out: %d\nCentre: %d\nEnd out: %d\nEnd in: %d", shown[0],
                                          shown[1], shown[2], shown[3], shown[4]));
    }

    // Which slider moved does not matter, since all three positions are read again on each scroll.
    afx_msg void OnHScroll(UINT, UINT, CWnd*)
    {
        m_ring.SetOrigin(SliderPosition(IDC_ANGLES_ORIGIN));
        m_ring.SetSaturation(SliderPosition(IDC_ANGLES_SATURATION));
        m_ring.SetLuminance(SliderPosition(IDC_ANGLES_LUMINANCE));
    }

    afx_msg void OnAdjust()
    {
        const SWarmReds tables;
        m_ring.RingFromAdjustmentTable(tables.hue.data(), tables.saturation.data(), tables.lightness.data());
        // The ring keeps previewing tables from now on.
        GetDlgItem(IDC_ANGLES_ADJUST)->EnableWindow(FALSE);
    }

    afx_msg void OnInRamps() { m_arc.ShowInRamps(IsDlgButtonChecked(IDC_ANGLES_IN_RAMPS) == BST_CHECKED); }

    // The message carries a pointer to the five angles in its LPARAM. They are read within this
    // call and the pointer is not kept.
    afx_msg LRESULT OnArcChanging(WPARAM, LPARAM angles)
    {
        ShowArc(reinterpret_cast<const int*>(angles));
        return 0;
    }

    afx_msg void OnDialAngle()
    {
        // Acts on typing alone. A change of text that comes from elsewhere arrives without the
        // focus and stops here, so it cannot feed the dial its own angle again.
        if (GetFocus() == GetDlgItem(IDC_ANGLES_DIAL_ANGLE))
            m_dial.AngleChanged(static_cast<short>(GetDlgItemInt(IDC_ANGLES_DIAL_ANGLE)));
    }

    afx_msg void OnDialShape()
    {
        // The list index serves as the enum value, which holds as long as kShapeNames keeps the
        // enum's order.
        const int shape = static_cast<CComboBox*>(GetDlgItem(IDC_ANGLES_DIAL_SHAPE))->GetCurSel();
        m_dial.SetShape(static_cast<CDialCtrl::EControlShape>(shape));
    }

    afx_msg void OnRotationAngle()
    {
        if (GetFocus() == GetDlgItem(IDC_ANGLES_ROTATION_ANGLE))
            m_rotation.SetAngle(static_cast<int>(GetDlgItemInt(IDC_ANGLES_ROTATION_ANGLE)));
    }

    // Writing the box raises EN_CHANGE in turn. OnRotationAngle drops it unless the box has the
    // focus, so a turn of the control does not loop back into SetAngle.
    afx_msg void OnRotation() { SetDlgItemInt(IDC_ANGLES_ROTATION_ANGLE, static_cast<UINT>(m_rotation.GetAngle())); }

    afx_msg void OnDragNotify() { m_rotation.SetDragNotify(IsDlgButtonChecked(IDC_ANGLES_DRAG_NOTIFY) == BST_CHECKED); }

    CString Describe(const SNotification& notification) const override
    {
        // This is the message for a finished change. The one sent during a change,
        // WM_ARCCTRL_CHANGING, goes to OnArcChanging and updates the text on the page.
        if (notification.message == WM_ARCCTRL_CHANGED)
        {
            return CString::Formatted(L"Arc: start in %d, start out %d, centre %d, end out %d, end in %d",
                                      m_arc.GetStartRampInAngle(), m_arc.GetStartRampOutAngle(), m_arc.GetArcCenter(),
                                      m_arc.GetEndRampOutAngle(), m_arc.GetEndRampInAngle());
        }
        // Must come before the decoding below: the high word of wParam is a notification code for
        // WM_COMMAND, and means something else in other messages.
        if (notification.message != WM_COMMAND)
            return L"";
        const int code = HIWORD(notification.wParam);
        if (notification.SenderId() == IDC_ANGLES_ROTATION)
            return CString::Formatted(L"Rotation: %d", m_rotation.GetAngle());
        // The code is checked because an edit box also reports such things as gaining and losing
        // the focus.
        if (notification.SenderId() == IDC_ANGLES_DIAL_ANGLE && code == EN_CHANGE)
            return CString::Formatted(L"Dial: %d", m_dial.GetAngle());
        return L"";
    }

    CHueRing m_ring;
    CArcCtrl m_arc;
    CDialCtrl m_dial;
    CRotationCtrl m_rotation;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAnglesPage, CGalleryPage)
    ON_WM_HSCROLL()
    ON_BN_CLICKED(IDC_ANGLES_ADJUST, &CAnglesPage::OnAdjust)
    ON_BN_CLICKED(IDC_ANGLES_IN_RAMPS, &CAnglesPage::OnInRamps)
    ON_MESSAGE(WM_ARCCTRL_CHANGING, &CAnglesPage::OnArcChanging)
    ON_EN_CHANGE(IDC_ANGLES_DIAL_ANGLE, &CAnglesPage::OnDialAngle)
    ON_CBN_SELCHANGE(IDC_ANGLES_DIAL_SHAPE, &CAnglesPage::OnDialShape)
    ON_EN_CHANGE(IDC_ANGLES_ROTATION_ANGLE, &CAnglesPage::OnRotationAngle)
    ON_CONTROL(CRotationCtrl::kAngleChanged, IDC_ANGLES_ROTATION, &CAnglesPage::OnRotation)
    ON_BN_CLICKED(IDC_ANGLES_DRAG_NOTIFY, &CAnglesPage::OnDragNotify)
END_MESSAGE_MAP()

const TPageEntry<CAnglesPage> kEntry({EPageGroup::Numbers, L"angles", L"Angles and hue ranges",
                                      L"CHueRing, CArcCtrl, CDialCtrl and CRotationCtrl. Drag the arc's centre "
                                      L"across the top, and the dial and the rotation control a full turn."});
} // namespace
