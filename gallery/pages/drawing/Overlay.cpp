/*
 * Lays a point, a line, an angle, a light source and a selection over a sample picture, and shows
 * what they report. OnInitDialog makes the picture in the size of the pane, ties the container to
 * the pane and adds the controls. ShowZoom then gives the container the same origin and zoom that
 * OnDrawItem uses for the picture, which keeps the two aligned. Changes and mouse buttons come
 * back as window messages, whose handlers write them into text fields.
 */
#include "framework/Controls.h"
#include "framework/DeviceContext.h"
#include "gallery/Page.h"
#include "gallery/host/SamplePicture.h"
#include "gallery/pages/drawing/OverlayIds.h"
#include "gdi/QDeviceContext.h"
#include "preview/overlay/ClearContainer.h"
#include "preview/overlay/ClearLightSource.h"
#include "preview/overlay/ClearPoints.h"
#include "preview/overlay/ClearSelection.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace
{
// The zoom handlers pick by position, so a new value must not shift these three.
constexpr double kZooms[] = {0.5, 1.0, 3.0};
// Change records carry angles in radians: 0.7854 times this shows as 45.0.
constexpr double kDegreesPerRadian = 180 / 3.141592653589793;

// The position in this table is also the position in the combo box, so the two must keep the same
// order.
const struct SShape
{
    const wchar_t* name;
    CClearSelection::ESelectionType type;
} kShapes[] = {
    {L"Free hand", CClearSelection::kFreeHand}, {L"Rectangle", CClearSelection::kRectangle},
    {L"Circle", CClearSelection::kCircle},      {L"Polygon", CClearSelection::kPolygon},
    {L"Line", CClearSelection::kLine},
};

class COverlayPage : public CGalleryPage
{
public:
    COverlayPage() : CGalleryPage(L"PAGE_OVERLAY") {}

    // Needs AddControls to have run, as m_light and m_selection are null until then.
    void PoseForScreenshot() override
    {
        // A free-hand outline round the light, as a user would have drawn it.
        const CPoint centre = m_light->GetCenterPoint();
        // The points lie 15 degrees apart, at radius 95 on even steps and 80 on odd ones, which
        // makes the edge uneven, and the height is flattened to 0.7. Step 0 lies 95 to the right
        // of the centre, and step 6 lies 66 below it.
        for (int step = 0; step < 24; ++step)
        {
            const double angle = step * 2 * 3.141592653589793 / 24;
            const double radius = step % 2 ? 80 : 95;
            m_selection->ReplacePoint(centre + CSize(static_cast<int>(radius * std::cos(angle)),
                                                     static_cast<int>(radius * 0.7 * std::sin(angle))),
                                      step);
        }
        m_container.ForceUpdate(nullptr, true, false);
    }

private:
    void DoDataExchange(CDataExchange* exchange) override { DDX_Control(exchange, IDC_OVERLAY_SHAPE, m_shape); }

    BOOL OnInitDialog() override
    {
        // Binds m_shape through DoDataExchange, so it has to come before the names are added.
        const BOOL result = CGalleryPage::OnInitDialog();
        const CSize size = Pane().GetClientRect().Size();
        m_picture = MakeSamplePicture(size.cx, size.cy);
        for (const SShape& shape : kShapes)
            m_shape.AddString(shape.name);
        m_shape.SetCurSel(0);
        CheckDlgButton(IDC_OVERLAY_SHOW, BST_CHECKED);
        // If Buddy fails, no control is made, and m_light and m_selection stay null.
        if (m_container.Buddy(IDC_OVERLAY_PICTURE, IDC_OVERLAY_CONTAINER, this))
            AddControls(size);
        ShowZoom(1.0);
        return result;
    }

    CWnd& Pane() const { return *GetDlgItem(IDC_OVERLAY_PICTURE); }

    /// Named as soon as it is made: its configuration already reports changes.
    template <class Control>
    Control* Named(Control* control, const wchar_t* name)
    {
        // The key is the address as a CClearConstrainedPoints pointer, the form in which
        // OnControlChanged looks it up. Only the pointer to the name is stored, so the text must
        // live as long as the page, as a literal does.
        m_names[control] = name;
        return control;
    }

    void AddControls(CSize size)
    {
        // Positions are in pixels of the picture, not of the pane, so they hold at any zoom. In a
        // picture of 600 by 400 the point starts at 100, 80.
        const CRect image(CPoint(), size);
        auto* point = Named(new CClearPoint(&m_container), L"Point");
        point->SetPtRect(image);
        point->SetPoint(CPoint(size.cx / 6, size.cy / 5));
        point->SetStyle(kKnobCircledCross);

        auto* line = Named(new CClear2Points(&m_container), L"Two points");
        line->SetStartPointRect(image);
        line->SetEndPointRect(image);
        line->SetStartPoint(CPoint(size.cx / 8, size.cy * 3 / 4));
        line->SetEndPoint(CPoint(size.cx / 3, size.cy * 7 / 8));

        auto* angle = Named(new CClearAngle(&m_container), L"Angle");
        angle->SetCenterPoint(CPoint(size.cx * 5 / 6, size.cy / 4));
        angle->SetArmLength(50);
        angle->SetAngle(30);

        m_light = Named(new CClearLightSourceExtent(&m_container, kLightScaled), L"Light source");
        m_light->SetCenterPoint(CPoint(size.cx / 2, size.cy / 2));
        m_light->SetLength(70);
        m_light->SetLength2(40);
        m_light->SetWidth(30);
        m_light->SetAngle(45);
        m_light->SetSelected(true);
        m_light->Update();

        // Takes the first table entry, to agree with the one that OnInitDialog selects in the
        // combo box.
        m_selection = Named(new CClearSelection(&m_container, kShapes[0].type), L"Selection");
        m_selection->SetValidRect(image);
        m_selection->SetCursor(IDC_CROSS);

        // The controls are handed over only once they are set up. The page keeps pointers to two
        // of them and deletes none, as they belong to the container.
        const std::initializer_list<CClearConstrainedPoints*> controls{point, line, angle, m_light, m_selection};
        for (CClearConstrainedPoints* control : controls)
            m_container.Add(control);
    }

    /// The view keeps the picture's middle in the middle; zoomed out, it starts at the picture's corner.
    void ShowZoom(double zoom)
    {
        m_zoom = zoom;
        const CSize pane = Pane().GetClientRect().Size();
        // The part of the picture that the pane has room for. With both at 600 by 400, zoom 3 sees
        // 200 by 133 and starts at 200, 133. Zoom 0.5 sees 1200 by 800, and the start of -300,
        // -200 is raised to 0, 0.
        const CSize seen(static_cast<int>(pane.cx / zoom), static_cast<int>(pane.cy / zoom));
        const CSize size = m_picture.GetSize();
        m_origin = CPoint(std::max(0L, (size.cx - seen.cx) / 2), std::max(0L, (size.cy - seen.cy) / 2));
        // The origin is in picture pixels, but the window size is in pane pixels.
        m_container.SetWindowOrigin(m_origin);
        m_container.SetWindowSize(pane);
        m_container.SetWindowZoom(zoom);
        SetDlgItemText(IDC_OVERLAY_ZOOM, CString::Formatted(L"%d%%, the picture's %d, %d at the top left",
                                                            static_cast<int>(zoom * 100), m_origin.x, m_origin.y));
        // No erasing is needed, as OnDrawItem covers the picture's part and the strips beyond it.
        Pane().Invalidate(FALSE);
        m_container.ForceUpdate(nullptr, true, false);
    }

    afx_msg void OnDrawItem(int, DRAWITEMSTRUCT* item)
    {
        CDC dc(item->hDC);
        const CRect pane = item->rcItem;
        // Limited to what the picture has left beyond the origin: at zoom 0.5, a pane of 600 by
        // 400 asks for 1200 by 800 and gets the 600 by 400 there are.
        const CSize seen(std::min<long>(m_picture.GetWidth() - m_origin.x, std::lround(pane.Width() / m_zoom)),
                         std::min<long>(m_picture.GetHeight() - m_origin.y, std::lround(pane.Height() / m_zoom)));
        // Worked back from whole picture pixels, so that they keep their proportions. At zoom 3, a
        // pane 400 high sees 133 rows, which cover 399, and the last row is left to the fill
        // below.
        const CRect shown(pane.TopLeft(), CSize(std::lround(seen.cx * m_zoom), std::lround(seen.cy * m_zoom)));
        CRowIterator view;
        if (view.Attach(m_picture, CRect(m_origin, seen)).Succeeded())
            CQDeviceContext(item->hDC).DrawImage(view, &shown);
        // Beyond the picture, zoomed out.
        dc.FillSolidRect(CRect(shown.right, pane.top, pane.right, pane.bottom), ::GetSysColor(COLOR_BTNFACE));
        // Stops at shown.right, because the strip on the right already runs the full height of the
        // pane.
        dc.FillSolidRect(CRect(pane.left, shown.bottom, shown.right, pane.bottom), ::GetSysColor(COLOR_BTNFACE));
    }

    afx_msg LRESULT OnControlChanged(WPARAM wParam, LPARAM)
    {
        // The message carries only the record's address; the handler turns it into text at once
        // and keeps no pointer to it.
        const auto& change = *reinterpret_cast<const SClearControlChange*>(wParam);
        const auto name = m_names.find(change.pControl);
        // A control that did not pass through Named appears as a question mark.
        SetDlgItemText(IDC_OVERLAY_RECORD,
                       CString::Formatted(L"%s\nStart %d, %d\nEnd %d, %d\nAngle %.1f\u00B0, extent %d\n%s",
                                          name == m_names.end() ? L"?" : name->second, change.ptStart.x,
                                          change.ptStart.y, change.ptEnd.x, change.ptEnd.y,
                                          change.dAngle * kDegreesPerRadian, change.nExtent,
                                          change.bDeferred ? L"From the mouse" : L"From the program"));
        return 0;
    }

    afx_msg LRESULT OnControlButton(WPARAM wParam, LPARAM)
    {
        // Any nonzero wParam counts as a press, in m_buttons[1], and zero as a release, in
        // m_buttons[0].
        ++m_buttons[wParam ? 1 : 0];
        SetDlgItemText(IDC_OVERLAY_BUTTONS, CString::Formatted(L"Presses %d, releases %d", m_buttons[1], m_buttons[0]));
        return 0;
    }

    afx_msg void OnZoomHalf() { ShowZoom(kZooms[0]); }
    afx_msg void OnZoomWhole() { ShowZoom(kZooms[1]); }
    afx_msg void OnZoomTriple() { ShowZoom(kZooms[2]); }

    afx_msg void OnShapeChosen()
    {
        // With nothing selected, -1 becomes 0, the free-hand entry.
        m_selection->SetSelectionType(kShapes[std::max(m_shape.GetCurSel(), 0)].type, true);
    }

    afx_msg void OnShowClicked()
    {
        m_container.SetPaintControls(IsDlgButtonChecked(IDC_OVERLAY_SHOW) == BST_CHECKED);
        m_container.ForceUpdate(nullptr, true, false);
    }

    /// The records come at every move: they show in the fields, not the log.
    CString Describe(const SNotification& notification) const override
    {
        const int shape = m_shape.GetCurSel();
        // Without a selection there is no text, as -1 would read before the start of the table.
        if (notification.Name() != L"CBN_SELCHANGE" || shape < 0)
            return {};
        return L"Selection: " + CString(kShapes[shape].name);
    }

    CClearContainer m_container;
    CComboBox m_shape;
    CRowIterator m_picture;
    // Pane pixels for each picture pixel. ShowZoom sets it together with m_origin, and it must not
    // be 0, since OnDrawItem divides by it.
    double m_zoom = 1.0;
    CPoint m_origin;
    CClearLightSourceExtent* m_light = nullptr; ///< the container's
    CClearSelection* m_selection = nullptr;     ///< the container's
    std::map<const CClearConstrainedPoints*, const wchar_t*> m_names;
    int m_buttons[2]{};

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COverlayPage, CGalleryPage)
    ON_WM_DRAWITEM()
    ON_MESSAGE(WM_CLEARCONTROL_CHANGED, &COverlayPage::OnControlChanged)
    ON_MESSAGE(WM_CLEARCONTROL_BUTTON, &COverlayPage::OnControlButton)
    ON_BN_CLICKED(IDC_OVERLAY_ZOOM_HALF, &COverlayPage::OnZoomHalf)
    ON_BN_CLICKED(IDC_OVERLAY_ZOOM_WHOLE, &COverlayPage::OnZoomWhole)
    ON_BN_CLICKED(IDC_OVERLAY_ZOOM_TRIPLE, &COverlayPage::OnZoomTriple)
    ON_BN_CLICKED(IDC_OVERLAY_SHOW, &COverlayPage::OnShowClicked)
    ON_CBN_SELCHANGE(IDC_OVERLAY_SHAPE, &COverlayPage::OnShapeChosen)
END_MESSAGE_MAP()

const TPageEntry<COverlayPage> kEntry({EPageGroup::Drawing, L"overlay", L"On-canvas controls",
                                       L"CClearContainer over a picture, with a point, a line, an angle, a light "
                                       L"source and a selection. Drag the knobs and lines, draw a selection, zoom."});
} // namespace
