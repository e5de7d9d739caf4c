// The panes: where they lie in each preview mode, and how the picture before and after the effect is painted into
// them. A pane costs the pixels that it shows, not the picture's: a canvas covers only the clip, and below 100% a
// scaled copy of the picture is made once per zoom and kept.
#include "frame/TeskResourceManager.h"
#include "frame/helpers/Pixels.h"
#include "frame/services/ParameterAccess.h"
#include "framework/DeviceContext.h"
#include "framework/Module.h"
#include "gdi/Convert.h"
#include "gdi/canvas/QDC.h"
#include "preview/PreviewChecker.h"
#include "preview/PreviewIds.h"
#include "preview/dialog/ControlsArea.h"
#include "preview/dialog/DlgWithZoomPreview.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cwchar>
#include <iterator>

namespace
{
/// An effect pane smaller than this each way shows grey rather than the face colour.
constexpr int kTinyPane = 2;
/// The window-coloured frames around the defaults button and the previews toggle.
constexpr int kButtonFrame = 3;
/// The margins of a pane painted from the screen while the dialog is sized.
constexpr COLORREF kSnapshotMargin = RGB(0x80, 0x80, 0x80);
/// The "Before" and "After" labels, over the pictures.
constexpr COLORREF kPaneLabelText = kWhite;

/// The original's pixels, blue, green and red, with the mask's value as their alpha.
void CopyWithAlpha(const CRowIterator& source, const CRowIterator& mask, const CRect& area, CRowIterator& out)
{
    constexpr int kOut = 4;
    const int bytes = source.GetBPP() / CHAR_BIT;
    for (int y = area.top; y < area.bottom; ++y)
    {
        const BYTE* in = source.GetRow(y - source.GetRect().top) + (area.left - source.GetRect().left) * bytes;
        const BYTE* alpha = mask.GetRow(y - mask.GetRect().top) + (area.left - mask.GetRect().left);
        BYTE* row = out.GetRow(y - area.top);
        for (int x = 0; x < area.Width(); ++x, in += bytes, row += kOut)
        {
            row[0] = in[0];
            row[1] = bytes >= 3 ? in[1] : in[0];
            row[2] = bytes >= 3 ? in[2] : in[0];
            row[3] = alpha[x];
        }
    }
}

/// Where an image of the document lies on the screen, when `view` (document coordinates) is shown at `imageRect`.
/// An image goes where it lies in the view, not at the pane's corner: the selection's copy starts where the selection
/// does and a tile may start before the view, and either would show shifted.
SQRECT ImagePlacement(const CRect& image, const CRect& view, const CRect& imageRect, double scale)
{
    const double left = imageRect.left + (image.left - view.left) * scale;
    const double top = imageRect.top + (image.top - view.top) * scale;
    return SQRECT(std::floor(left), std::floor(top), std::ceil(left + image.Width() * scale),
                  std::ceil(top + image.Height() * scale));
}
} // namespace

void CDlgWithZoomPreview::GetPreviewRect(CWnd* placeholder, CRect& pane) const
{
    if (!placeholder || !placeholder->GetSafeHwnd())
    {
        pane.SetRectEmpty();
        return;
    }
    pane = placeholder->GetClientRect();
    placeholder->MapWindowPoints(const_cast<CDlgWithZoomPreview*>(this), &pane);
    if (!IsSkinned())
        pane.DeflateRect(1, 1); // the placeholder's frame stays visible
}

void CDlgWithZoomPreview::MeasurePanes(bool effect)
{
    if (effect)
    {
        GetPreviewRect(GetDlgItem(IDC_EFFECT_EFFECT_PANE), m_rcEffectPane);
        m_rcEffect = m_rcEffectPane;
    }
    if (m_bShowOriginal)
    {
        GetPreviewRect(GetDlgItem(IDC_EFFECT_ORIGINAL_PANE), m_rcOriginalPane);
        m_rcOriginal = m_rcOriginalPane;
    }
    else
    {
        m_rcOriginalPane = m_rcEffectPane;
        m_rcOriginal = m_rcEffect;
    }
}

void CDlgWithZoomPreview::CalculateCenter()
{
    MeasurePanes(m_bShowEffect);
    m_ptPreviewCenter = CPoint(m_nImageWidth / 2, m_nImageHeight / 2);
}

// Background and control colours

BOOL CDlgWithZoomPreview::OnEraseBkgnd(CDC* dc)
{
    if (!dc)
        return FALSE;
    const CRect client = GetClientRect();
    if (m_bEraseAllOnce)
    {
        m_bEraseAllOnce = false;
        dc->FillSolidRect(client, m_crFace);
    }
    else if (IsSkinned() && dc->GetClipBox() != client)
        dc->FillSolidRect(dc->GetClipBox(), m_crFace);
    return TRUE;
}

void CDlgWithZoomPreview::OnPaint()
{
    CPaintDC dc(this);
    const CRect client = GetClientRect();
    // The background is filled around the visible controls, so that neither they nor the panes flicker.
    TUniqueHandle<HGDIOBJ, ::DeleteObject> background(::CreateRectRgnIndirect(&client));
    std::vector<TUniqueHandle<HGDIOBJ, ::DeleteObject>> framed;
    for (int id : {IDC_EFFECT_DEFAULTS, IDC_EFFECT_PREVIEWS_VISIBLE})
        if (CWnd* button = GetDlgItem(id))
        {
            CRect frame = button->GetWindowRect();
            ScreenToClient(&frame);
            frame.InflateRect(kButtonFrame, kButtonFrame);
            framed.emplace_back(::CreateRectRgnIndirect(&frame));
        }
    CutOutControls(m_hWnd, static_cast<HRGN>(background.get()));
    for (auto& region : framed)
        CutOutControls(m_hWnd, static_cast<HRGN>(region.get()));
    ::FillRgn(dc, static_cast<HRGN>(background.get()), m_brFace);
    for (auto& region : framed)
        ::FillRgn(dc, static_cast<HRGN>(region.get()), m_brWindow);
    PaintDialog(&dc);
    PaintPreview(&dc);
}

HBRUSH CDlgWithZoomPreview::OnCtlColor(CDC* dc, CWnd* control, UINT kind)
{
    const HBRUSH usual = CDialogEx::OnCtlColor(dc, control, kind);
    const HWND window = control ? control->GetSafeHwnd() : nullptr;
    if (window && window == m_chkAutoProof.GetSafeHwnd())
    {
        dc->SetBkColor(m_crWindow);
        dc->SetTextColor(m_crWindowText);
        return ::GetSysColorBrush(COLOR_BTNHIGHLIGHT);
    }
    for (const CWnd* skinned : std::initializer_list<const CWnd*>{
             &m_chkAutoProofSkinned, &m_btnPreviewsVisible, &m_btnSavePresetSkinned, &m_btnDefaultsSkinned,
             &m_btnRandomizeSkinned, &m_cboPresets, &m_btnOnscreenControl})
        if (window && window == skinned->GetSafeHwnd())
        {
            dc->SetBkColor(m_crWindow);
            dc->SetTextColor(m_crWindowText);
            return m_brWindow;
        }
    if (kind != CTLCOLOR_STATIC)
        return usual;
    // The presets' label takes the window colours of the presets box beside it; every other static the face's.
    const bool onWindow = control && control->GetDlgCtrlID() == IDC_EFFECT_PRESETS_LABEL;
    dc->SetBkColor(onWindow ? m_crWindow : m_crFace);
    dc->SetTextColor(onWindow ? m_crWindowText : m_crFaceText);
    return onWindow ? m_brWindow : m_brFace;
}

// Painting the panes

void CDlgWithZoomPreview::FillMargins(CDC& dc, const CRect& pane, const CRect& image) const
{
    if (pane == image || !::RectVisible(dc, &pane))
        return;
    const HBRUSH grey = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
    if (image.top > pane.top)
        dc.FillRect(CRect(pane.left, pane.top, pane.right, image.top), grey);
    if (image.left > pane.left)
        dc.FillRect(CRect(pane.left, image.top, image.left, image.bottom), grey);
    if (image.right < pane.right)
        dc.FillRect(CRect(image.right, image.top, pane.right, image.bottom), grey);
    if (image.bottom < pane.bottom)
        dc.FillRect(CRect(pane.left, image.bottom, pane.right, pane.bottom), grey);
}

const CRowIterator& CDlgWithZoomPreview::SScaledCopy::Of(const CRowIterator& source, double zoom, bool smooth)
{
    if (zoom >= 1.0 || !smooth || !source.IsAttached())
        return source;
    const BYTE* pixels = source.GetRow(0);
    if (!scaled.IsAttached() || zoom != this->zoom || pixels != this->pixels || source.GetRect() != rect)
    {
        const int width = std::max(1, static_cast<int>(std::lround(source.GetWidth() * zoom)));
        const int height = std::max(1, static_cast<int>(std::lround(source.GetHeight() * zoom)));
        CRowIterator copy;
        if (LinearResample(nullptr, source, copy, width, height).Failed())
            return source;
        scaled = copy;
        this->zoom = zoom;
        this->pixels = pixels;
        rect = source.GetRect();
    }
    return scaled;
}

void CDlgWithZoomPreview::DrawPreviewPane(HDC dc, const CRect& clip, const CRect& pane, const CRowIterator* image)
{
    if (!image || !image->IsAttached() || clip.IsRectEmpty() || m_Zoom.GetZoom() <= 0)
        return;
    const bool partial = clip != pane;
    if (!(m_bChildOnlyUpdate && partial))
    {
        CQDC canvas;
        if (canvas.SetDeviceSize(clip.Width(), clip.Height()).Failed())
            return;
        // The canvas draws in the dialog's client coordinates, so the checkerboard keeps its place as the clip moves.
        canvas.SetDeviceOrigin(clip.left, clip.top);
        const SPreviewChecker checker = SPreviewChecker::Read();
        CQFill board;
        board.CreateCheckerBoard(checker.SquareSize(), checker.first, checker.second);
        canvas.SetFill(board);
        canvas.FillCanvas().Ignore();

        CRect view = m_rcCurrentBounds;
        view.OffsetRect(m_rcImageBounds.left, m_rcImageBounds.top);
        double scale = m_Zoom.GetZoom();
        CRect placed = image->GetRect();
        const bool viewRender = image == &m_itView || image == &m_itViewPart;
        if (viewRender && !m_bPreviewSuspended)
        {
            // Up to 100% a view render is at the screen's size already, and the zoom would shrink it a second time;
            // above it the host renders the visible part pixel for pixel, which the zoom stretches. Either is
            // stretched by whole steps when the pane grew since it was made.
            const int rendered = std::max(1, m_rcReviewDialog.Width());
            scale = 1.0;
            if (image->GetWidth() < pane.Width() && image->GetHeight() < pane.Height())
                scale = std::max(1.0, m_Zoom.GetZoom()) * std::max(1, m_rcEffect.Width() / rendered);
            view = placed;
        }
        SQRECT where = ImagePlacement(placed, view, pane, scale);
        const CRowIterator* drawn = image;
        if (!viewRender)
        {
            // Below 100% a copy at the zoom, made once, is drawn pixel for pixel.
            SScaledCopy& cache = image == &m_itOriginal               ? m_scaledOriginal
                                 : image == &m_selectedOriginal.image ? m_scaledSelected
                                                                      : m_scaledEffect;
            drawn = &cache.Of(*image, scale, m_eResampleMode == EQResampleMode::Smooth);
            if (drawn != image)
                where = SQRECT(where.left, where.top, where.left + drawn->GetWidth(), where.top + drawn->GetHeight());
        }
        canvas.DrawImageWC(*drawn, where).Ignore();
        canvas.GetCanvasImage().DrawImage(dc, clip, CRect(CPoint(), clip.Size())).Ignore();
    }
    if (partial)
        m_bChildOnlyUpdate = true;
    if (m_bChildPaintUpdate && !m_bPreviewSuspended)
        ChildPaintUpdate(dc, pane, image->GetRect());
    m_bChildOnlyUpdate = false;
}

TeskErrorCode CDlgWithZoomPreview::PaintPreview(CPaintDC* paint)
{
    // With the previews hidden, the controls below them have moved up over the panes' rectangles.
    if (!IsWindowVisible() || !m_bPreviewReady || !m_bHasPreview || !m_bPreviewsVisible)
        return kTeskSuccess;
    CDC& dc = *paint;
    if (m_bShowOriginal)
        FillMargins(dc, m_rcOriginalPane, m_rcOriginal);
    if (m_bShowEffect)
        FillMargins(dc, m_rcEffectPane, m_rcEffect);
    const CRect box = dc.GetClipBox();
    const auto clipTo = [&box](const CRect& image) {
        CRect clip;
        clip.IntersectRect(&box, &image);
        return clip;
    };
    CRect view = m_rcCurrentBounds;
    view.OffsetRect(m_rcImageBounds.left, m_rcImageBounds.top);
    // The original takes the selection as its alpha wherever the original pane shows, and a suspended effect pane
    // shows it as that pane does; without the original pane, the whole picture. Whether this paint reaches the
    // original pane does not count: a strip of the effect pane repainted alone would show the whole picture in the
    // middle of the selection's transparency.
    const CRowIterator* original = m_bShowOriginal && ShowsSelectionAsAlpha() ? &SelectedOriginal(view) : &m_itOriginal;
    if (m_bShowOriginal && ::RectVisible(dc, &m_rcOriginal))
    {
        if (m_bChildPaintsPanes)
            ChildPaintPreview(dc, m_rcOriginal, m_bPreviewSuspended);
        else
            DrawPreviewPane(dc, clipTo(m_rcOriginal), m_rcOriginal, original);
    }
    if (m_bShowEffect && ::RectVisible(dc, &m_rcEffect))
    {
        const CRowIterator* effect = nullptr;
        if (m_bPreviewSuspended)
            effect = m_nPreviewMode == static_cast<int>(EPreviewMode::SplitView) ? &m_itOriginal : original;
        else if (m_itView.IsAttached())
            effect = &ViewRenderPart(view);
        else if (m_itPreview.IsAttached())
            effect = &m_itPreview;
        if (!effect)
        {
            const bool tiny = m_rcEffect.Width() < kTinyPane && m_rcEffect.Height() < kTinyPane;
            dc.FillRect(m_rcEffect,
                        tiny ? static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH)) : ::GetSysColorBrush(COLOR_BTNFACE));
        }
        else if (m_bChildPaintsPanes)
            ChildPaintPreview(dc, m_rcEffect, m_bPreviewSuspended);
        else
            DrawPreviewPane(dc, clipTo(m_rcEffect), m_rcEffect, effect);
    }
    PaintMarquees(*paint);
    DestroySnapshots();
    PaintPaneLabels(dc);
    // The overlay's figures go over everything that was painted here, the margins too.
    RepaintOverlayOver(dc);
    return kTeskSuccess;
}

void CDlgWithZoomPreview::PaintPaneLabels(CDC& dc) const
{
    const auto mode = static_cast<EPreviewMode>(m_nPreviewMode);
    if (!IsSkinned() || (mode != EPreviewMode::SideBySide && mode != EPreviewMode::Stacked))
        return;
    constexpr int kInset = 2;
    const auto inside = [](CRect pane) {
        pane.DeflateRect(kInset, 0, kInset, kInset);
        return pane;
    };
    CRect before = inside(m_rcOriginalPane);
    CRect after = inside(m_rcEffectPane);
    constexpr UINT kLine = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    const bool beside = mode == EPreviewMode::SideBySide;
    const CSavedDC saved(dc);
    if (m_Font.GetSafeHandle())
        ::SelectObject(dc, m_Font.GetSafeHandle());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, kPaneLabelText);
    const CString beforeText = LoadControlsString(IDS_EFFECT_BEFORE);
    const CString afterText = LoadControlsString(IDS_EFFECT_AFTER);
    ::DrawTextW(dc, beforeText, beforeText.GetLength(), &before, kLine | DT_BOTTOM | (beside ? DT_RIGHT : 0));
    ::DrawTextW(dc, afterText, afterText.GetLength(), &after, kLine | (beside ? DT_BOTTOM : 0));
}

// Painting from the screen while the dialog is sized

void CDlgWithZoomPreview::DestroySnapshots()
{
    m_effectSnapshot.reset();
    m_originalSnapshot.reset();
}

void CDlgWithZoomPreview::TakeSnapshot(std::unique_ptr<CBitmap>& snapshot, const CRect& area)
{
    if (snapshot || area.IsRectEmpty())
        return;
    CClientDC window(this);
    auto made = std::make_unique<CBitmap>();
    if (!made->CreateCompatibleBitmap(&window, area.Width(), area.Height()))
        return;
    {
        CBitmapDC copy(*made, window);
        ::BitBlt(copy, 0, 0, area.Width(), area.Height(), window, area.left, area.top, SRCCOPY);
    }
    snapshot = std::move(made);
}

void CDlgWithZoomPreview::DrawSnapshot(CDC& dc, const std::unique_ptr<CBitmap>& snapshot, const CRect& area) const
{
    if (!snapshot)
        return;
    CBitmapDC source(*snapshot, dc);
    ::BitBlt(dc, area.left, area.top, area.Width(), area.Height(), source, 0, 0, SRCCOPY);
}

TeskErrorCode CDlgWithZoomPreview::PaintFakePreview(CPaintDC* paint)
{
    if (!IsWindowVisible() || !m_bPreviewReady)
        return kTeskSuccess;
    CDC& dc = *paint;
    // The margins around a picture smaller than its pane, in a middle grey.
    const auto fillMargins = [&dc](const CRect& pane, const CRect& image) {
        const CSavedDC saved(dc);
        ::IntersectClipRect(dc, pane.left, pane.top, pane.right, pane.bottom);
        ::ExcludeClipRect(dc, image.left, image.top, image.right, image.bottom);
        dc.FillSolidRect(pane, kSnapshotMargin);
    };
    if (m_bShowOriginal && m_rcOriginal != m_rcOriginalPane && ::RectVisible(dc, &m_rcOriginalPane))
        fillMargins(m_rcOriginalPane, m_rcOriginal);
    if (m_rcEffect != m_rcEffectPane && ::RectVisible(dc, &m_rcEffectPane))
    {
        TakeSnapshot(m_effectSnapshot, m_rcEffect);
        fillMargins(m_rcEffectPane, m_rcEffect);
        DrawSnapshot(dc, m_effectSnapshot, m_rcEffect);
    }
    if (m_bShowOriginal && ::RectVisible(dc, &m_rcOriginal))
    {
        TakeSnapshot(m_originalSnapshot, m_rcOriginal);
        DrawSnapshot(dc, m_originalSnapshot, m_rcOriginal);
    }
    if (m_bShowEffect && ::RectVisible(dc, &m_rcEffect))
    {
        TakeSnapshot(m_effectSnapshot, m_rcEffect);
        DrawSnapshot(dc, m_effectSnapshot, m_rcEffect);
    }
    return kTeskSuccess;
}

const CRowIterator& CDlgWithZoomPreview::ViewRenderPart(const CRect& view)
{
    const CRect canvas = m_rcReviewCanvas;
    if (canvas == view || canvas.IsRectEmpty())
        return m_itView;
    // The render has the screen's pixels for the canvas: the view's part of it is found at the render's scale. Taken
    // in image pixels, a render at another scale than 1 would show another part of the picture than the view.
    const CRect render = m_itView.GetRect();
    const double across = static_cast<double>(render.Width()) / canvas.Width();
    const double down = static_cast<double>(render.Height()) / canvas.Height();
    CRect part(render.left + static_cast<int>(std::lround((view.left - canvas.left) * across)),
               render.top + static_cast<int>(std::lround((view.top - canvas.top) * down)), 0, 0);
    part.right = part.left + static_cast<int>(std::lround(view.Width() * across));
    part.bottom = part.top + static_cast<int>(std::lround(view.Height() * down));
    if (!part.IntersectRect(&part, &render) || m_itViewPart.Attach(m_itView, part).Failed())
        return m_itView;
    return m_itViewPart;
}

// The selection

bool CDlgWithZoomPreview::ShowsSelectionAsAlpha() const
{
    if (!m_itSelection.IsAttached() || m_itSelection.GetBPP() != CHAR_BIT)
        return false;
    return m_bShowSelectionMask ? !m_bShowMarquee : true;
}

const CRowIterator& CDlgWithZoomPreview::SelectedOriginal(const CRect& view)
{
    SSelectedCopy& copy = m_selectedOriginal;
    const CRect mask = m_itSelection.GetRect();
    const BYTE* sourcePixels = m_itOriginal.GetRow(0);
    const BYTE* maskPixels = m_itSelection.GetRow(0);
    if (copy.image.IsAttached() && copy.view == view && copy.mask == mask && copy.sourcePixels == sourcePixels &&
        copy.maskPixels == maskPixels)
        return copy.image;
    CRect area;
    const CRect source = m_itOriginal.GetRect();
    area.IntersectRect(&view, &mask);
    area.IntersectRect(&area, &source);
    const int bytes = m_itOriginal.GetBPP() / CHAR_BIT;
    CRowIterator made;
    // A selection that lies outside the view leaves the original as it is.
    if (area.IsRectEmpty() || (bytes != 1 && bytes != 3 && bytes != 4) ||
        made.Create(area.Width(), area.Height(), EQPixelFormat::Rgba32).Failed())
        return m_itOriginal;
    made.OffsetRect(area.left, area.top);
    CopyWithAlpha(m_itOriginal, m_itSelection, area, made);
    copy = SSelectedCopy{made, view, mask, sourcePixels, maskPixels};
    return copy.image;
}

void CDlgWithZoomPreview::PaintMarquees(CPaintDC& dc)
{
    if (m_itMasterPreview.IsAttached() && m_bShowMarquee)
    {
        if (!IsSkinned())
            PaintMarquee(/*original=*/true, dc);
        else if (m_btnOnscreenControl.m_nMenuResult != ID_ONSCREEN_CONTROL_OFF)
            PaintMarquee(/*original=*/m_btnOnscreenControl.m_nMenuResult == ID_ONSCREEN_CONTROL_ORIGINAL, dc);
    }
    if (m_bShowSelectionMask && m_bShowMarquee && !m_bPreviewSuspended)
    {
        if (m_itSelection.IsAttached())
            PaintMarquee(/*original=*/true, dc);
        if (m_itEffectMask.IsAttached())
            PaintMarquee(/*original=*/false, dc);
    }
}

void CDlgWithZoomPreview::PaintMarquee(bool original, CPaintDC& dc)
{
    const CRowIterator& mask = m_itMasterPreview.IsAttached() ? m_itMasterPreview
                               : original                     ? m_itSelection
                                                              : m_itEffectMask;
    IPreviewAnnotation* annotation = original ? m_pOriginalAnnotation.p : m_pEffectAnnotation.p;
    const double zoom = m_Zoom.GetZoom();
    const bool shown = original ? m_bShowOriginal != FALSE : m_bShowEffect != FALSE;
    if (!annotation || !mask.IsAttached() || !shown || !(zoom > 0))
        return;
    const CRect pane = original ? m_rcOriginal : m_rcEffect;
    annotation->Enable(true, true);
    // In image coordinates, with no edge drawn where the selection goes on beyond the view.
    CRect maskRect = mask.GetRect();
    maskRect.OffsetRect(-m_rcImageBounds.left, -m_rcImageBounds.top);
    const CRect& bounds = m_rcCurrentBounds;
    CRect area;
    if (!area.IntersectRect(&maskRect, &bounds))
        return;
    area.InflateRect(
        maskRect.left<bounds.left, maskRect.top<bounds.top, maskRect.right> bounds.right, maskRect.bottom> bounds
            .bottom);
    const auto lowEdge = [zoom](int paneLow, int areaLow, int boundsLow) {
        if (areaLow < boundsLow)
            return paneLow - 1;
        return areaLow == boundsLow ? paneLow : paneLow + static_cast<int>((areaLow - boundsLow) * zoom + 0.5);
    };
    const auto highEdge = [zoom](int paneHigh, int low, int areaHigh, int boundsHigh, int extent) {
        return areaHigh == boundsHigh ? paneHigh : static_cast<int>(low + extent * zoom + 0.5);
    };
    CRect screen;
    screen.left = lowEdge(pane.left, area.left, bounds.left);
    screen.top = lowEdge(pane.top, area.top, bounds.top);
    screen.right = highEdge(pane.right, screen.left, area.right, bounds.right, area.Width());
    screen.bottom = highEdge(pane.bottom, screen.top, area.bottom, bounds.bottom, area.Height());
    if (screen.IsRectEmpty())
        return;
    CRect seen;
    seen.IntersectRect(&area, &maskRect);
    seen.OffsetRect(m_rcImageBounds.left, m_rcImageBounds.top);
    CRowIterator part;
    if (part.Attach(mask, seen).Failed())
        return;
    part.OffsetRect(-part.GetRect().left, -part.GetRect().top);
    const XFORM transform{
        static_cast<FLOAT>(zoom),      0, 0, static_cast<FLOAT>(zoom), static_cast<FLOAT>(screen.left),
        static_cast<FLOAT>(screen.top)};
    const CSavedDC saved(dc);
    ::IntersectClipRect(dc, pane.left, pane.top, pane.right, pane.bottom);
    annotation->Draw(dc, transform, part);
}

// Preview modes

void CDlgWithZoomPreview::OnPreviewModeClick()
{
    const int chosen = m_btnPreviewMode.m_nMenuResult;
    if (chosen == 0)
        return; // closed without a choice
    const int mode = chosen - ID_PREVIEW_MODE_EFFECT;
    ApplyPreviewMode(mode < 0 || mode > static_cast<int>(EPreviewMode::SplitView) ? 0 : mode);
}

void CDlgWithZoomPreview::ApplyPreviewMode(int mode)
{
    m_nPreviewMode = mode;
    if (m_btnPreviewMode.m_hMenu)
        ::CheckMenuRadioItem(m_btnPreviewMode.m_hMenu, ID_PREVIEW_MODE_EFFECT, ID_PREVIEW_MODE_SPLIT,
                             ID_PREVIEW_MODE_EFFECT + static_cast<UINT>(mode), MF_BYCOMMAND);
    const auto kind = static_cast<EPreviewMode>(mode);
    m_bShowOriginal = kind != EPreviewMode::EffectOnly;
    m_bShowEffect = kind != EPreviewMode::OriginalOnly;
    CWnd* original = GetDlgItem(IDC_EFFECT_ORIGINAL_PANE);
    CWnd* effect = GetDlgItem(IDC_EFFECT_EFFECT_PANE);
    if (original && effect)
    {
        // The layout button stays in view while the previews are folded away: a mode chosen then shows no pane
        // over the controls that took the panes' place, and unfolding shows them.
        for (auto [pane, shown] : {std::pair{original, m_bShowOriginal != FALSE}, {effect, m_bShowEffect != FALSE}})
        {
            pane->EnableWindow(shown);
            pane->ShowWindow(shown && m_bPreviewsVisible ? SW_SHOW : SW_HIDE);
        }
        CRect originalRect, effectRect, both;
        originalRect = original->GetWindowRect();
        effectRect = effect->GetWindowRect();
        ScreenToClient(&originalRect);
        ScreenToClient(&effectRect);
        // An original pane emptied by the effect-only mode counts as both.
        if (originalRect.IsRectEmpty())
            originalRect = effectRect;
        both.UnionRect(&originalRect, &effectRect);
        switch (kind)
        {
        case EPreviewMode::EffectOnly:
            effectRect = both;
            originalRect = CRect(both.TopLeft(), CSize());
            break;
        case EPreviewMode::SideBySide:
        case EPreviewMode::SplitView:
            originalRect = CRect(both.left, both.top, both.left + both.Width() / 2, both.bottom);
            effectRect = CRect(originalRect.right + 1, both.top, both.right, both.bottom);
            break;
        case EPreviewMode::Stacked:
            originalRect = CRect(both.left, both.top, both.right, both.top + both.Height() / 2);
            effectRect = CRect(both.left, originalRect.bottom + 1, both.right, both.bottom);
            break;
        case EPreviewMode::OriginalOnly:
            break;
        }
        original->MoveWindow(originalRect, TRUE);
        effect->MoveWindow(effectRect, TRUE);
        GetPreviewRect(original, m_rcOriginalPane);
        GetPreviewRect(effect, m_rcEffectPane);
        m_rcOriginal = m_rcOriginalPane;
        m_rcEffect = m_rcEffectPane;
    }
    ShowPreviewModePicture();
    if (m_Zoom.GetZoom() == m_Zoom.GetFitZoom())
        m_Zoom.SetZoom(RecalculateBestZoom());
    ChangeZoom(true);
    FollowPreviewModeWithOverlay();
    Invalidate(TRUE);
}

void CDlgWithZoomPreview::OnHScroll(UINT code, UINT position, CWnd* bar)
{
    Default();
    (void)code, (void)position, (void)bar;
}

void CDlgWithZoomPreview::OnVScroll(UINT code, UINT position, CWnd* bar)
{
    const int before = ::GetScrollPos(m_hWnd, SB_VERT);
    CScrollDialog<CDialogChild>::OnVScroll(code, position, bar);
    constexpr int kPixelsPerUnit = 4;
    const int moved = (before - ::GetScrollPos(m_hWnd, SB_VERT)) * kPixelsPerUnit;
    for (CRect* rect : {&m_rcOriginalPane, &m_rcEffectPane, &m_rcOriginal, &m_rcEffect})
        rect->OffsetRect(0, moved);
}
