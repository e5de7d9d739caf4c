/*
 * Fills a scroll container with 200 lines of hosted controls, spread over a Layers tab and a
 * Channels tab. DefineControls describes the controls once per tab; FillLines then adds the lines,
 * and SetUpLine fetches each line's controls by ID to give them sample values derived from the
 * line's number. The shared slider and drop-list pictures have to be set before that and are reset
 * by the destructor. Afterwards the handlers switch tabs, turn the skin colours on or off and fit
 * the container to the page, while Describe words the container's notifications.
 */
#include "containers/hosted/HostedButton.h"
#include "containers/hosted/HostedDropList.h"
#include "containers/hosted/HostedLayerGroupButton.h"
#include "containers/hosted/HostedSlider.h"
#include "containers/hosted/HostedStatic.h"
#include "containers/scroll/ScrollContainer.h"
#include "gallery/Page.h"
#include "gallery/pages/palettes/PaletteLinesIds.h"
#include "gallery/pictures/hosted/HostedPictures.h"
#include "xui/Metrics.h"

namespace
{
constexpr int kLineCount = 200;
constexpr int kLayersTab = 1;
constexpr int kChannelsTab = 2;
constexpr int kLayerSet = 0;

/// The controls of every line, by id.
enum EPaletteControl
{
    // The IDs start at 1 and run without a gap, because ControlName uses them as indexes. A new
    // control needs a name at the same position there.
    kName = 1,
    kVisible = 2,
    kOpacity = 3,
    kBlend = 4,
    kGroup = 5,
    kFill = 6,
    kChannel = 7,
    kCount = 8,
};

const wchar_t* const kBlendModes[] = {L"Normal", L"Multiply", L"Screen", L"Overlay", L"Darken", L"Lighten"};

// IDs outside the table give a question mark: 8 is "count", while 0 and 9 both give "?".
const wchar_t* ControlName(int id)
{
    static const wchar_t* const names[] = {L"",      L"name", L"eye",     L"opacity", L"blend",
                                           L"group", L"fill", L"channel", L"count"};
    return id > 0 && id < static_cast<int>(std::size(names)) ? names[id] : L"?";
}

/// A rectangle in line coordinates, in 96-dpi pixels scaled to the screen.
CRect Scaled(int left, int top, int width, int height)
{
    // The edges are scaled, not the width and height, so two rectangles that share an edge still
    // share it after rounding. Unscaled, (4, 3, 18, 18) becomes left 4, top 3, right 22, bottom
    // 21.
    return {XUIScale(left), XUIScale(top), XUIScale(left + width), XUIScale(top + height)};
}

class CPaletteLinesPage : public CGalleryPage
{
public:
    CPaletteLinesPage() : CGalleryPage(L"PAGE_PALETTE_LINES") {}
    // These settings are static and so shared beyond this page; they are undone here so that they
    // do not outlast it.
    ~CPaletteLinesPage() override
    {
        CHostedSlider::SetThumbBmpIDs(-1, -1);
        CHostedDropList::SetDropListBmpID(-1);
        CHostedOpacitySlider::FreeBackgroundGradient();
    }

private:
    BOOL OnInitDialog() override
    {
        CGalleryPage::OnInitDialog();
        // The pictures are set for the whole class, so this comes before any line creates its
        // controls.
        CHostedSlider::SetThumbBmpIDs(HostedPictures().thumb, HostedPictures().thumbMask);
        CHostedDropList::SetDropListBmpID(HostedPictures().dropList);
        // Groups run from 1 to 9, the same range that SetUpLine deals out.
        CHostedLayerGroupButton::DefineGroupLimits(IDS_PALETTE_NO_GROUP, 1, 9);
        m_lines.Create(IDC_PALETTE_LINES, this, /*imageTips=*/false);
        // A palette wears the skin, as its lines' backgrounds have skin colours only.
        m_lines.SetUseVisualManagerColors(true);
        CheckDlgButton(IDC_PALETTE_SKIN, BST_CHECKED);
        m_lines.SetDefaultLineHeight(XUIScale(24));
        // The controls must be defined before FillLines, which looks them up on each new line by
        // tab control ID.
        DefineControls();
        m_lines.ShowTab(kLayersTab);
        FillLines();
        ::CheckRadioButton(m_hWnd, IDC_PALETTE_TAB_LAYERS, IDC_PALETTE_TAB_CHANNELS, IDC_PALETTE_TAB_LAYERS);
        // Set last: while it is still empty OnSize does nothing, so size messages sent during
        // set-up do not move the container.
        m_laidOut = GetClientRect().Size();
        return TRUE;
    }

    void DefineControls()
    {
        m_lines.AddTab(kLayersTab);
        m_lines.AddTab(kChannelsTab);
        // Positions are relative to the line. Unscaled, each rectangle ends at 21, within the line
        // height of 24. The type given here decides which class SetUpLine may ask for under that
        // ID.
        const struct
        {
            int tab;
            EPaletteControl id;
            CRect rect;
            EControlType type;
            bool rightAlign;
        } controls[] = {
            {kLayersTab, kVisible, Scaled(4, 3, 18, 18), kControlBitmapButton, false},
            {kLayersTab, kName, Scaled(28, 5, 90, 16), kControlStatic, false},
            {kLayersTab, kOpacity, Scaled(122, 3, 110, 18), kControlSlider, false},
            {kLayersTab, kBlend, Scaled(240, 3, 100, 18), kControlDropList, false},
            {kLayersTab, kGroup, Scaled(348, 3, 60, 18), kControlLayerGroupButton, false},
            {kChannelsTab, kChannel, Scaled(28, 5, 90, 16), kControlStatic, false},
            {kChannelsTab, kFill, Scaled(122, 3, 160, 18), kControlOpacitySlider, false},
            {kChannelsTab, kCount, Scaled(8, 5, 40, 16), kControlStatic, true},
        };
        for (const auto& c : controls)
            m_lines.AddControl(c.tab, c.id, c.rect, c.type, kLayerSet, c.rightAlign);
    }

    void FillLines()
    {
        // Updating is off while the lines are added, so the scroll bars are worked out once at the
        // end and not 200 times.
        m_lines.EnableUpdating(false);
        for (int i = 0; i < kLineCount; ++i)
        {
            // The memento is the number counted from 0, so the line named "Layer 1" carries
            // memento 0. The returned index, not i, is used to address the line.
            const int line = m_lines.AddLine(static_cast<std::uint64_t>(i), kLayerSet);
            m_lines.SetLineHeight(line, XUIScale(24), /*notify=*/false);
            SetUpLine(line, i);
        }
        m_lines.EnableUpdating(true);
        m_lines.UpdateScrollBars();
    }

    template <class Control>
    Control& ControlOf(int line, EPaletteControl id)
    {
        // Casting to a reference throws std::bad_cast when the control is of another class, so a
        // mismatch with the table in DefineControls shows at once. The control must exist, as the
        // pointer is dereferenced unchecked.
        return dynamic_cast<Control&>(*m_lines.GetControl(line, id));
    }

    void SetUpLine(int line, int i)
    {
        auto& eye = ControlOf<CHostedBitmapButton>(line, kVisible);
        eye.SetBitmaps(HostedPictures().buttonOff, HostedPictures().buttonOn);
        // Every third line starts switched off: i = 0, 3, 6 and so on.
        eye.SetValue(i % 3 ? kButtonOn : kButtonOff);
        eye.SetToolTip(CString(L"Show or hide the layer"), false);
        ControlOf<CHostedStatic>(line, kName).SetText(CString::Formatted(L"Layer %d", i + 1));
        auto& opacity = ControlOf<CHostedSlider>(line, kOpacity);
        // Falls from 100 at i = 0 to 0 at i = 100, then starts again at 100. The setters are told
        // not to notify, so filling the lines does not flood the log.
        opacity.SetValue(100 - i % 101, /*notify=*/false);
        opacity.SetToolTip(CString(L"Opacity"), false);
        auto& blend = ControlOf<CHostedDropList>(line, kBlend);
        for (const wchar_t* mode : kBlendModes)
            blend.AddString(mode, -1);
        // The modes must be in the list before one can be selected. With six of them, i = 7
        // selects index 1.
        blend.SetCurSel(i % static_cast<int>(std::size(kBlendModes)), /*notify=*/false);
        auto& group = ControlOf<CHostedLayerGroupButton>(line, kGroup);
        group.LoadToolbarImage(::GetModuleHandleW(nullptr), HostedPictures().noGroup, HostedPictures().group);
        // One line in four gets a group, the others -1 for none. i = 0 gives group 1, i = 4 group
        // 5 and i = 12 group 4, so the result stays between 1 and 9.
        group.SetGroup(i % 4 ? -1 : i % 9 + 1);
        group.SetToolTip(CString(L"Left click for the next group, right click for the one before"), false);
        ControlOf<CHostedStatic>(line, kChannel).SetText(CString::Formatted(L"Channel %d", i + 1));
        // Scatters the values over 0 to 100: i = 14 gives 98 and i = 15 gives 4, as 105 wraps
        // round. The opacity slider is reached here through CHostedSlider, its more general class.
        ControlOf<CHostedSlider>(line, kFill).SetValue((i * 7) % 101, /*notify=*/false);
        ControlOf<CHostedStatic>(line, kCount).SetText(CString::Formatted(L"%d", i + 1));
    }

    CString Describe(const SNotification& n) const override
    {
        // A key notification may carry the container itself in wParam instead of a record. It is
        // left out, since the cast below would read the container's memory as a SContainerNotify.
        const bool recorded = n.message == WM_CONTAINER_CHANGE || n.message == WM_CONTAINER_CLICK ||
                              (n.message == WM_CONTAINER_KEY && n.wParam != WPARAM(&m_lines));
        if (!recorded)
            return {};
        const auto& record = *reinterpret_cast<const SContainerNotify*>(n.wParam);
        const wchar_t* what = n.message == WM_CONTAINER_CHANGE  ? L"changed to"
                              : n.message == WM_CONTAINER_CLICK ? L"click"
                                                                : L"key";
        // The line and memento are printed as they come, without the 1 that the captions add.
        CString line =
            CString::Formatted(L"Line %d (memento %d), %s: %s %d", record.nLine, static_cast<int>(record.nMemento),
                               ControlName(record.nID), what, static_cast<int>(n.lParam));
        // nData is read as a key code for key notifications alone.
        if (n.message == WM_CONTAINER_KEY)
            line += CString::Formatted(L", virtual key %d", static_cast<int>(record.nData));
        return line;
    }

    afx_msg void OnTabClicked(UINT id)
    {
        m_lines.ShowTab(id == IDC_PALETTE_TAB_LAYERS ? kLayersTab : kChannelsTab);
        m_lines.Invalidate();
    }

    afx_msg void OnSkinClicked()
    {
        const bool skinned = IsDlgButtonChecked(IDC_PALETTE_SKIN);
        m_lines.SetUseVisualManagerColors(skinned);
        // Goes through the controls of both tabs, hidden ones included, so that a later change of
        // tab shows the same colours.
        for (int line = 0; line < m_lines.GetLineCount(); ++line)
            for (const int id : {kVisible, kName, kOpacity, kBlend, kGroup, kFill, kChannel, kCount})
                m_lines.GetControl(line, id)->SetUseVisualManagerColors(skinned);
        m_lines.Invalidate();
    }

    afx_msg void OnSize(UINT, int width, int height)
    {
        if (m_laidOut == CSize() || !m_lines.GetSafeHwnd())
            return;
        // std::exchange stores the new size and returns the old one, so growth is the change since
        // the last call. From 600 by 400 to 650 by 380 it is (50, -20): the container becomes 50
        // wider and 20 lower, with its top left corner in place.
        const CSize growth = CSize(width, height) - std::exchange(m_laidOut, CSize(width, height));
        const CRect lines = m_lines.GetRectInParent();
        m_lines.MoveWindow(CRect(lines.TopLeft(), lines.Size() + growth));
        // The container leaves its bars to its owner after a resize.
        m_lines.UpdateScrollBars();
    }

    CScrollContainer m_lines;
    // The client size that the container was last fitted to; empty until OnInitDialog has
    // finished.
    CSize m_laidOut;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaletteLinesPage, CGalleryPage)
    ON_COMMAND_RANGE(IDC_PALETTE_TAB_LAYERS, IDC_PALETTE_TAB_CHANNELS, &CPaletteLinesPage::OnTabClicked)
    ON_BN_CLICKED(IDC_PALETTE_SKIN, &CPaletteLinesPage::OnSkinClicked)
    ON_WM_SIZE()
END_MESSAGE_MAP()

const TPageEntry<CPaletteLinesPage> kEntry(
    {EPageGroup::Palettes, L"palette-lines", L"Palette lines",
     L"CScrollContainer with 200 lines of hosted buttons, statics, sliders, drop lists and layer-group buttons."});
} // namespace
