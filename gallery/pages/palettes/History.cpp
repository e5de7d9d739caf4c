/*
 * Shows a list of sample steps beside a picture, and writes a step's name under the picture when
 * it is dropped there. OnInitDialog registers the factory of the coloured marks, lays out the line
 * and calls Fill, which adds the steps through AddStep. During a drag the list asks the page by
 * message whether the target takes the step; WindowProc accepts the picture alone and, on a drop,
 * passes it the step's text. The step count is kept in the page, so that the list can be rebuilt
 * when the tree display is switched.
 */
#include "containers/hosted/HostedControl.h"
#include "containers/tree/HistoryContainer.h"
#include "framework/DeviceContext.h"
#include "framework/MessageMap.h"
#include "gallery/Page.h"
#include "gallery/host/SamplePicture.h"
#include "gallery/pages/palettes/HistoryIds.h"
#include "xui/Metrics.h"

#include <array>

namespace
{
constexpr int kStepSet = 0;
constexpr int kMarkId = 1;
constexpr int kLineHeight = 20;

/// The steps of the sample history: a name, and the colour of its mark, by the kind of tool.
struct SStep
{
    const wchar_t* name;
    COLORREF mark;
};
// AddStep goes round this table, so a history longer than the table repeats its names while the
// numbers run on: step index 12 shows as "13. Open picture".
constexpr std::array kSteps = {
    SStep{L"Open picture", RGB(0x3B, 0x43, 0x50)}, SStep{L"Crop", RGB(0x2F, 0x6F, 0xD0)},
    SStep{L"Levels", RGB(0x4A, 0x9B, 0x5E)},       SStep{L"Brush stroke", RGB(0xC0, 0x6A, 0x2B)},
    SStep{L"Brush stroke", RGB(0xC0, 0x6A, 0x2B)}, SStep{L"Hue and saturation", RGB(0x4A, 0x9B, 0x5E)},
    SStep{L"Sharpen", RGB(0x8A, 0x4F, 0xB8)},      SStep{L"Eraser", RGB(0xC0, 0x6A, 0x2B)},
    SStep{L"Text", RGB(0x2F, 0x6F, 0xD0)},         SStep{L"Drop shadow", RGB(0x8A, 0x4F, 0xB8)},
    SStep{L"Brush stroke", RGB(0xC0, 0x6A, 0x2B)}, SStep{L"Flatten", RGB(0x3B, 0x43, 0x50)},
};

/// The mark before a step's name: a small square in the colour of the step's kind. The editor makes it (type 8).
class CStepMark : public CHostedControl
{
public:
    CStepMark(CScrollContainer* container, CRect& rect) : CHostedControl(container, rect, false) {}

    void Draw(CDC* dc, bool) override
    {
        CRect place = ComputeInvalidateRect();
        place.DeflateRect(2, 2);
        dc->FillSolidRect(place, colour);
    }

    // Black until AddStep sets it, because the factory has no way to pass a colour.
    COLORREF colour = 0;
};

// The container calls this for each line that carries the mark. AddStep casts the control back to
// CStepMark unchecked, so the factory must go on returning that type.
CHostedControl* MakeStepMark(CScrollContainer* container, CRect& rect)
{
    return new CStepMark(container, rect);
}

/// The picture that steps are applied to, with the last step applied written under it.
class CCanvas : public CWnd
{
public:
    void SetApplied(const CString& step)
    {
        // The text is only stored here; the repaint that follows draws it.
        m_applied = step;
        Invalidate();
    }

protected:
    afx_msg void OnPaint()
    {
        CPaintDC paint(this);
        const CRect client = GetClientRect();
        // The picture is kept between paints and made again only when the client size changes. The
        // lower bound of 1 avoids asking for an empty picture when the window has no width or
        // height.
        if (!m_picture.IsAttached() || m_picture.GetSize() != client.Size())
            m_picture = MakeSamplePicture(std::max<int>(client.Width(), 1), std::max<int>(client.Height(), 1));
        m_picture.DrawImage(paint, client, CRect(CPoint(), m_picture.GetSize()));
        // Nothing has been dropped yet, so the picture stays without its band.
        if (m_applied.IsEmpty())
            return;
        CRect band = client;
        band.top = band.bottom - XUIScale(22);
        paint.FillSolidRect(band, RGB(0xF5, 0xF5, 0xF5));
        const auto font = paint.SelectObject(GetParent()->GetFont());
        paint.SetTextColor(RGB(0x3B, 0x43, 0x50));
        paint.SetBkMode(TRANSPARENT);
        paint.DrawText(L"Applied: " + m_applied, &band, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }

private:
    CRowIterator m_picture;
    CString m_applied;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCanvas, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class CHistoryPage : public CGalleryPage
{
public:
    CHistoryPage() : CGalleryPage(L"PAGE_HISTORY") {}

private:
    BOOL OnInitDialog() override
    {
        CGalleryPage::OnInitDialog();
        // The dialog's placeholder only marks the place: its rectangle must be read before it is
        // destroyed, and the canvas then takes over its id.
        CWnd* placeholder = GetDlgItem(IDC_HISTORY_CANVAS);
        const CRect place = placeholder->GetRectInParent();
        placeholder->DestroyWindow();
        m_canvas.Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_BORDER, place, this, IDC_HISTORY_CANVAS);
        m_history.Create(IDC_HISTORY_LIST, this, /*imageTips=*/false);
        m_history.SetDefaultLineHeight(XUIScale(kLineHeight));
        // The type is tied to its factory before AddControl names it, and the whole layout stands
        // before Fill, since AddStep looks for the mark in every line it adds.
        m_history.DefineControl(MakeStepMark, kControlCustom1);
        m_history.AddTab(1);
        m_history.AddControl(1, kMarkId, CRect(XUIScale(4), 0, XUIScale(4 + kLineHeight), XUIScale(kLineHeight)),
                             kControlCustom1, kStepSet, false);
        m_history.ShowTab(1);
        m_history.SetNodePlacement(1, kStepSet); // the mark stands before the name
        m_history.SendPaintNotify(false);
        Fill();
        return TRUE;
    }

    void Fill()
    {
        // Levels are given when a step is added, so a change of the tree check box means building
        // the list again, including the steps added by the button.
        m_history.DeleteAll();
        m_history.DisableTreeDisplay(!IsDlgButtonChecked(IDC_HISTORY_TREE));
        // Updating is off while the lines go in, and the scroll bars are brought up to date once
        // at the end instead of per line.
        m_history.EnableUpdating(false);
        for (int step = 0; step < m_steps; ++step)
            AddStep(step);
        m_history.EnableUpdating(true);
        m_history.UpdateScrollBars();
        // The newest step becomes current, without a notification since the user chose nothing.
        m_history.SetCurrentNode(m_steps - 1, /*notify=*/false);
        m_history.SetFirstVisibleLine(m_steps - 1);
    }

    void AddStep(int step)
    {
        // The level is 0 or 1 and follows from the colour, so the eraser, which shares the brush's
        // colour, is indented too. Step 0 stays at the top because nothing stands before it.
        const SStep& kind = kSteps[step % kSteps.size()];
        // As a tree, the brush strokes stand under the step before them.
        const int level = IsDlgButtonChecked(IDC_HISTORY_TREE) && step > 0 && kind.mark == RGB(0xC0, 0x6A, 0x2B);
        // The step's index serves as its memento; the text counts from one.
        const int line =
            m_history.AddNode(static_cast<std::uint64_t>(step), CString::Formatted(L"%d. %s", step + 1, kind.name),
                              level, 0, SNodeInfo::kDefaultColour, kStepSet);
        if (line < 0)
            return;
        static_cast<CStepMark*>(m_history.GetControl(line, kMarkId))->colour = kind.mark;
        m_history.SetNodeToolTip(line, CString::Formatted(L"Step %d: %s", step + 1, kind.name), false);
    }

    CString Describe(const SNotification& n) const override
    {
        if (n.message == WM_CONTAINER_CLICK && n.lParam == ContainerClick::kLeftUp)
        {
            // For a click, wParam carries a pointer to the record and lParam the kind of click;
            // only the release of the left button is described.
            const auto& record = *reinterpret_cast<const SContainerNotify*>(n.wParam);
            return CString::Formatted(L"Step %d (memento %d) clicked", record.nLine + 1,
                                      static_cast<int>(record.nMemento));
        }
        if (n.message == WM_TREE_DROP_TARGET_QUERY)
        {
            const auto& query = *reinterpret_cast<const STreeDropTargetQuery*>(n.wParam);
            // The same query also comes without bDrop, and then gets no text.
            if (query.bDrop)
                return CString::Formatted(L"Step %d (memento %d) dropped on %s", query.nDragNode + 1,
                                          static_cast<int>(query.nDragMemento),
                                          query.pTargetWnd == &m_canvas ? L"the picture" : L"another window");
        }
        return {};
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TREE_DROP_TARGET_QUERY)
        {
            CGalleryPage::WindowProc(message, wParam, lParam); // for the log
            // Only the picture takes a step.
            const auto& query = *reinterpret_cast<const STreeDropTargetQuery*>(wParam);
            // The target may be null, so it is tested before its handle is compared with the
            // canvas.
            const bool onCanvas = query.pTargetWnd && query.pTargetWnd->GetSafeHwnd() == m_canvas.GetSafeHwnd();
            if (onCanvas && query.bDrop)
                m_canvas.SetApplied(m_history.GetNode(query.nDragNode)->strText);
            return onCanvas ? 1 : 0;
        }
        return CGalleryPage::WindowProc(message, wParam, lParam);
    }

    afx_msg void OnAddStep()
    {
        // AddStep gets the old count as its index: the first press adds index 40, "41. Brush
        // stroke", and leaves m_steps at 41 for the next Fill.
        AddStep(m_steps++);
        m_history.UpdateScrollBars();
        // Unlike in Fill, the list is told to notify, as the user asked for this step.
        m_history.SetCurrentNode(m_history.GetLineCount() - 1, /*notify=*/true);
        m_history.SetFirstVisibleLine(m_history.GetLineCount() - 1);
    }

    afx_msg void OnTreeClicked() { Fill(); }

    CHistoryContainer m_history;
    CCanvas m_canvas;
    int m_steps = 40;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHistoryPage, CGalleryPage)
    ON_BN_CLICKED(IDC_HISTORY_STEP, &CHistoryPage::OnAddStep)
    ON_BN_CLICKED(IDC_HISTORY_TREE, &CHistoryPage::OnTreeClicked)
END_MESSAGE_MAP()

const TPageEntry<CHistoryPage> kEntry(
    {EPageGroup::Palettes, L"history", L"History",
     L"CHistoryContainer beside a picture: scroll the steps, and drag one onto the picture to apply it again."});
} // namespace
