/*
 * Draws a table of painters, each with its name, a slider face and a meter, all driven by one
 * numeric field. The constructor fills m_samples, and that list alone decides what appears and in
 * which order. A change of the field invalidates the sheet, and OnDrawItem then lays out the cells
 * and calls DrawSample for each. The linked painters take their other channels from fixed members
 * of the page, so moving the field sweeps one channel at a time.
 */
#include "gallery/pages/numbers/FieldsIds.h"
#include "gallery/pages/numbers/FieldsPage.h"
#include "numedit/painters/QnePainters.h"

namespace
{
constexpr int kColumns = 2;
constexpr int kMaximum = 255;

class CPaintersPage : public CFieldsPage
{
public:
    CPaintersPage() : CFieldsPage(L"PAGE_PAINTERS")
    {
        Add<CQnePainterVolumeHorz>(L"Volume");
        // The offset shifts the field's 0 to 255 to a range about zero, -128 to 127.
        Add<CQnePainterBalanceHorz>(L"Balance", /*offset=*/-128);
        Add<CQnePainterGreyHorz>(L"Grey");
        Add<CQnePainterRedHorz>(L"Red");
        Add<CQnePainterGreenHorz>(L"Green");
        Add<CQnePainterBlueHorz>(L"Blue");
        Add<CQnePainterCyanHorz>(L"Cyan");
        Add<CQnePainterMagentaHorz>(L"Magenta");
        Add<CQnePainterYellowHorz>(L"Yellow");
        Add<CQnePainterBlackHorz>(L"Black");
        Add<CQnePainterHueHorz>(L"Hue");
        Add<CQnePainterSaturationHorz>(L"Saturation");
        Add<CQnePainterLuminanceHorz>(L"Luminance");
        // Called at this point to place the linked samples between the plain ones and the brushes,
        // as the sheet follows the order of adding.
        AddLinkedPainters();
        Add<CQnePainterBrushDensityHorz>(L"Brush density");
        Add<CQnePainterBrushHardnessHorz>(L"Brush hardness");
        Add<CQnePainterBrushOpacityHorz>(L"Brush opacity");
        Add<CQnePainterBrushSizeHorz>(L"Brush size");
        Add<CQnePainterBrushStepHorz>(L"Brush step");
        Add<CQnePainterBrushThickness>(L"Brush thickness");
        Add<CQnePainterBrushRotation>(L"Brush rotation");
    }

private:
    // One cell of the sheet. It owns its painter, and offset is added to the value and to both
    // ends of the range.
    struct SSample
    {
        const wchar_t* name;
        std::unique_ptr<VQnePainter> painter;
        int offset;
    };

    // Appends a sample and returns its painter in its own type for further setting up. The
    // reference stays good when the vector grows, because growth moves the owning pointers and not
    // the painters.
    template <class Painter>
    Painter& Add(const wchar_t* name, int offset = 0)
    {
        m_samples.push_back({name, std::make_unique<Painter>(), offset});
        return static_cast<Painter&>(*m_samples.back().painter);
    }

    void AddLinkedPainters()
    {
        // The painters receive addresses of page members that nothing here changes later. The
        // field's value is not written to them; it reaches a painter as an argument when drawing.
        auto& red = Add<CQnePainterLinkedRedHorz>(L"Linked red");
        red.SetGreen(&m_green);
        red.SetBlue(&m_blue);
        auto& green = Add<CQnePainterLinkedGreenHorz>(L"Linked green");
        green.SetRed(&m_red);
        green.SetBlue(&m_blue);
        auto& blue = Add<CQnePainterLinkedBlueHorz>(L"Linked blue");
        blue.SetRed(&m_red);
        blue.SetGreen(&m_green);
        auto& hue = Add<CQnePainterLinkedHueHorz>(L"Linked hue");
        hue.SetSaturation(&m_saturation);
        hue.SetLuminance(&m_luminance);
        auto& saturation = Add<CQnePainterLinkedSaturationHorz>(L"Linked saturation");
        saturation.SetHue(&m_hue);
        saturation.SetSaturation(&m_saturation);
        saturation.SetLuminance(&m_luminance);
        auto& luminance = Add<CQnePainterLinkedLuminanceHorz>(L"Linked luminance");
        luminance.SetHue(&m_hue);
        luminance.SetSaturation(&m_saturation);
    }

    BOOL OnInitDialog() override
    {
        m_value.Create(IDC_PAINTERS_VALUE, this, 0, kMaximum, 160, nullptr, m_sliderWidth, m_meterHeight);
        return CFieldsPage::OnInitDialog();
    }

    // Skips the erase, because OnDrawItem repaints the entire sheet.
    afx_msg void OnValueChanged() { GetDlgItem(IDC_PAINTERS_SHEET)->Invalidate(FALSE); }

    /// The name, the slider and the meter, side by side.
    void DrawSample(CDC& dc, const SSample& sample, CRect cell)
    {
        // With the field at its start value of 160, an offset of 0 gives 160 and Balance's -128
        // gives 32.
        const int value = m_value.GetValue() + sample.offset;
        const int middle = cell.CenterPoint().y;
        // Drawn before the origin moves, since cell is in the sheet's coordinates. The next
        // sample's text relies on them too, so the shifts below must not outlast this call.
        dc.DrawText(sample.name, &cell, DT_SINGLELINE | DT_VCENTER);

        // A painter expects the coordinates that a pop-up slider and a field give it.
        const CSavedDC saved(dc);
        const CRect slider(CPoint(3, 3), CSize(m_sliderWidth + 1, 14));
        const CRect meter(CPoint(1, 0), CSize(cell.Width() / 5, m_meterHeight));
        // The name gets the left third of the cell. A window origin of -sliderLeft puts the
        // painter's x of 0 at this point, and the vertical part brings the slider's centre, y =
        // 10, to the middle of the cell. The second origin replaces the first and does not add to
        // it, so it repeats sliderLeft and steps past the slider.
        const int sliderLeft = cell.left + cell.Width() / 3;
        ::SetWindowOrgEx(dc, -sliderLeft, slider.CenterPoint().y - middle, nullptr);
        // The maximum comes before the minimum: for Balance, 127 and then -128.
        sample.painter->PaintSlider(&dc, slider, value, kMaximum + sample.offset, sample.offset);
        ::SetWindowOrgEx(dc, -sliderLeft - slider.right - XUIScale(14), meter.CenterPoint().y - middle, nullptr);
        sample.painter->PaintMeter(&dc, meter, value, kMaximum + sample.offset, sample.offset);
        // Uses the meter's origin, so x = 0 and y = -1 lie just outside its left and top edges.
        dc.FrameRect(CRect(0, -1, meter.right + 1, meter.bottom + 2), ::GetSysColorBrush(COLOR_BTNSHADOW));
    }

    afx_msg void OnDrawItem(int, DRAWITEMSTRUCT* item)
    {
        const CRect sheet = item->rcItem;
        CDC screen(item->hDC);
        // Everything is drawn in memory and copied to the screen in one go when buffer is
        // destroyed, which avoids flicker.
        CMemDC buffer(screen, sheet);
        CDC& dc = buffer.GetDC();
        dc.FillSolidRect(sheet, ::GetSysColor(COLOR_BTNFACE));
        dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
        const auto font = dc.SelectObject(GetFont());
        // Rounds up so that an odd count still fits. The constructor adds 26 samples, which gives
        // (26 + 1) / 2 = 13 rows; an empty list would make the divisions below divide by zero.
        const int rows = (static_cast<int>(m_samples.size()) + kColumns - 1) / kColumns;
        const CSize cell(sheet.Width() / kColumns, sheet.Height() / rows);
        // Fills column by column: samples 0 to 12 go down the left side, and sample 13 has column
        // 13 / 13 = 1 and row 13 % 13 = 0.
        for (int i = 0; i < std::ssize(m_samples); ++i)
            DrawSample(dc, m_samples[i], CRect(CPoint(i / rows * cell.cx, i % rows * cell.cy), cell));
    }

    // Declared ahead of m_samples, so they outlive the painters that were given their addresses.
    int m_red = 40, m_green = 160, m_blue = 170;
    int m_hue = 131, m_saturation = 158, m_luminance = 105;
    std::vector<SSample> m_samples;
    CQNumEdit m_value;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintersPage, CFieldsPage)
    ON_EN_CHANGE(IDC_PAINTERS_VALUE, &CPaintersPage::OnValueChanged)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

const TPageEntry<CPaintersPage> kEntry({EPageGroup::Numbers, L"painters", L"Painters",
                                        L"Every VQnePainter of the library: the face it gives a pop-up slider, and "
                                        L"beside it the meter. Change the value to move them all."});
} // namespace
