/*
 * Edits one colour in two models at once, red, green and blue beside hue, saturation and
 * lightness, next to a set of brush fields. A change in any of the six channel fields goes through
 * OnChannelChanged to FollowChannel, which converts the colour and fills the other three fields
 * silently. The array m_channels is the shared state: FollowChannel writes it, the linked painters
 * are given addresses inside it, and OnDrawItem paints the swatch from it. OnLinked swaps the
 * painters of all six fields between a plain and a linked set.
 */
#include "gallery/pages/numbers/FieldsIds.h"
#include "gallery/pages/numbers/FieldsPage.h"
#include "gdi/Color.h"
#include "numedit/field/QNumEditVariants.h"
#include "numedit/painters/QnePainters.h"
#include "xui/VisualManager.h"

#include <array>

namespace
{
/// In the order of the fields' ids.
enum EChannel
{
    // Several places lean on this order: ids are computed as IDC_FIELD_RED plus the channel, the
    // painter arrays in OnLinked are indexed by it, and kHue marks where the second model begins.
    kRed,
    kGreen,
    kBlue,
    kHue,
    kSaturation,
    kLightness,
    kChannelCount
};

class CColourFieldsPage : public CFieldsPage
{
public:
    CColourFieldsPage() : CFieldsPage(L"PAGE_COLOUR_FIELDS") {}

private:
    BOOL OnInitDialog() override
    {
        CXUIVisualManager::GetInstance()->SkinWindow(m_hWnd);
        LinkPainters();
        // The fields start without a painter; OnLinked supplies one below. Hue, saturation and
        // lightness start at 0 until FollowChannel works them out.
        for (int channel = 0; channel < kChannelCount; ++channel)
            CreateField(m_channelFields[channel], IDC_FIELD_RED + channel, 0, 255, m_channels[channel], nullptr);
        // Derives the second model from the starting colour. It reads and writes the fields, so
        // all six must exist by now.
        FollowChannel(kRed);
        CheckDlgButton(IDC_FIELDS_LINKED, BST_CHECKED);
        // CheckDlgButton sends no click, so the handler is called by hand, after the box is set
        // because it reads the box.
        OnLinked();

        CreateField(m_brushFields[0], IDC_FIELD_BRUSH_SIZE, 1, 500, 120, &m_size);
        CreateField(m_brushFields[1], IDC_FIELD_BRUSH_HARDNESS, 0, 100, 50, &m_hardness);
        CreateField(m_brushFields[2], IDC_FIELD_BRUSH_STEP, 1, 200, 25, &m_step);
        CreateField(m_brushFields[3], IDC_FIELD_BRUSH_DENSITY, 1, 100, 80, &m_density);
        CreateField(m_brushFields[4], IDC_FIELD_BRUSH_THICKNESS, 1, 100, 100, &m_thickness);
        CreateField(m_brushFields[5], IDC_FIELD_BRUSH_ROTATION, 0, 180, 45, &m_rotation);
        CreateField(m_brushFields[6], IDC_FIELD_BRUSH_OPACITY, 1, 100, 65, &m_opacity);

        CreateField(m_feather, IDC_FIELD_FEATHER, 0, 200, 60, nullptr, XUIControlStyle::Restyled);
        CreateField(m_angle, IDC_FIELD_ANGLE, 0, 90, 45, nullptr, XUIControlStyle::Restyled);
        m_angle.SetMultiplierValues(15, 5);
        return CFieldsPage::OnInitDialog();
    }

    // Fixes the arguments that the fields of this page have in common. Callers vary the range,
    // start value, painter and style.
    void CreateField(CQNumEdit& field, UINT id, int minimum, int maximum, int value, VQnePainter* painter,
                     XUIControlStyle style = XUIControlStyle::Classic)
    {
        field.Create(id, this, minimum, maximum, value, painter, m_sliderWidth, m_meterHeight, /*timeoutMs=*/0,
                     kQneLinear, kQneWhole, /*showMeter=*/true, /*notify=*/false, style);
    }

    void LinkPainters()
    {
        // Each painter gets addresses, not values, so this can run before the channels are final.
        // The array is a member and its elements do not move during the page's life.
        m_linkedRed.SetGreen(&m_channels[kGreen]);
        m_linkedRed.SetBlue(&m_channels[kBlue]);
        m_linkedGreen.SetRed(&m_channels[kRed]);
        m_linkedGreen.SetBlue(&m_channels[kBlue]);
        m_linkedBlue.SetRed(&m_channels[kRed]);
        m_linkedBlue.SetGreen(&m_channels[kGreen]);
        m_linkedHue.SetSaturation(&m_channels[kSaturation]);
        m_linkedHue.SetLuminance(&m_channels[kLightness]);
        m_linkedSaturation.SetHue(&m_channels[kHue]);
        // Saturation is the one linked painter that is also given its own channel.
        m_linkedSaturation.SetSaturation(&m_channels[kSaturation]);
        m_linkedSaturation.SetLuminance(&m_channels[kLightness]);
        m_linkedLightness.SetHue(&m_channels[kHue]);
        m_linkedLightness.SetSaturation(&m_channels[kSaturation]);
    }

    afx_msg void OnLinked()
    {
        // Both arrays must follow EChannel, since one index picks the painter and the field.
        VQnePainter* const plain[] = {&m_red, &m_green, &m_blue, &m_hue, &m_saturation, &m_lightness};
        VQnePainter* const linked[] = {&m_linkedRed, &m_linkedGreen,      &m_linkedBlue,
                                       &m_linkedHue, &m_linkedSaturation, &m_linkedLightness};
        for (int channel = 0; channel < kChannelCount; ++channel)
        {
            m_channelFields[channel].SetPainter((IsDlgButtonChecked(IDC_FIELDS_LINKED) ? linked : plain)[channel]);
            m_channelFields[channel].Invalidate();
        }
    }

    // Turns an id into a channel: the id after IDC_FIELD_RED gives 1, which is kGreen.
    afx_msg void OnChannelChanged(UINT id) { FollowChannel(id - IDC_FIELD_RED); }

    /// Shows the colour in the other model's three fields, without their reporting it back.
    void FollowChannel(int changed)
    {
        // Stored first, because the conversion below reads m_channels and not the fields.
        m_channels[changed] = m_channelFields[changed].GetValue();
        const bool toHsl = changed < kHue;
        // The cast loses nothing: the channel fields are created with a range of 0 to 255.
        const auto byte = [this](int channel) { return static_cast<BYTE>(m_channels[channel]); };
        BYTE other[3];
        if (toHsl)
            RGB_to_HSL(byte(kRed), byte(kGreen), byte(kBlue), &other[0], &other[1], &other[2]);
        else
            HSL_to_RGB(byte(kHue), byte(kSaturation), byte(kLightness), &other[0], &other[1], &other[2]);
        // Starts at the first channel of the other model and steps once per byte. A change to
        // green writes channels 3, 4 and 5; a change to hue writes 0, 1 and 2.
        for (int channel = toHsl ? kHue : kRed; const BYTE value : other)
        {
            m_channels[channel] = value;
            // With notification on, EN_CHANGE would lead back here and convert the rounded result
            // again, which could alter the number the user is typing.
            m_channelFields[channel++].SetValue(value, /*force=*/false, /*notify=*/false);
        }
        // These two meters show the hue.
        m_channelFields[kSaturation].Invalidate();
        m_channelFields[kLightness].Invalidate();
        // No erase is needed, as OnDrawItem fills the whole rectangle.
        GetDlgItem(IDC_FIELDS_SWATCH)->Invalidate(FALSE);
    }

    // The control id is ignored, so any owner-drawn control on this page would be painted as the
    // swatch.
    afx_msg void OnDrawItem(int, DRAWITEMSTRUCT* swatch)
    {
        CDC dc(swatch->hDC);
        dc.FillSolidRect(swatch->rcItem, RGB(m_channels[kRed], m_channels[kGreen], m_channels[kBlue]));
        dc.FrameRect(swatch->rcItem, ::GetSysColorBrush(COLOR_BTNSHADOW));
    }

    // Gives red, green and blue; the other three elements are zero until the first FollowChannel.
    std::array<int, kChannelCount> m_channels{226, 128, 62};
    CQnePainterRedHorz m_red;
    CQnePainterGreenHorz m_green;
    CQnePainterBlueHorz m_blue;
    CQnePainterHueHorz m_hue;
    CQnePainterSaturationHorz m_saturation;
    CQnePainterLuminanceHorz m_lightness;
    CQnePainterLinkedRedHorz m_linkedRed;
    CQnePainterLinkedGreenHorz m_linkedGreen;
    CQnePainterLinkedBlueHorz m_linkedBlue;
    CQnePainterLinkedHueHorz m_linkedHue;
    CQnePainterLinkedSaturationHorz m_linkedSaturation;
    CQnePainterLinkedLuminanceHorz m_linkedLightness;
    // Declared after the painters and so destroyed before them, which keeps a field from outliving
    // the painter it points to. The brush fields below follow the same rule.
    std::array<CQNumEdit, kChannelCount> m_channelFields;

    CQnePainterBrushSizeHorz m_size;
    CQnePainterBrushHardnessHorz m_hardness;
    CQnePainterBrushStepHorz m_step;
    CQnePainterBrushDensityHorz m_density;
    CQnePainterBrushThickness m_thickness;
    CQnePainterBrushRotation m_rotation;
    CQnePainterBrushOpacityHorz m_opacity;
    std::array<CQNumEdit, 7> m_brushFields;

    CQNumEditEx m_feather;
    CQNumEditDefinedIncrementsEx m_angle;

    DECLARE_MESSAGE_MAP()
};

// The range entry needs the six channel ids to be consecutive, from red to lightness. The brush
// fields lie outside it and have no handler.
BEGIN_MESSAGE_MAP(CColourFieldsPage, CFieldsPage)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_FIELD_RED, IDC_FIELD_LIGHTNESS, &CColourFieldsPage::OnChannelChanged)
    ON_BN_CLICKED(IDC_FIELDS_LINKED, &CColourFieldsPage::OnLinked)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

const TPageEntry<CColourFieldsPage> kEntry(
    {EPageGroup::Numbers, L"colour-fields", L"Colour and brush fields",
     L"Fields with painters, and CQNumEditEx, in a skinned dialog. Hold an arrow button: a linked ramp shows the "
     L"colours you would get, and a brush slider shows a picture."});
} // namespace
