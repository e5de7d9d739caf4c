// The locator of the effect dialogs: while the user holds the locator button, a small window under the cursor shows
// the whole picture with a frame around the part that the panes show, and the user drags the frame.
#pragma once

#include "frame/Api.h"
#include "framework/Dialog.h"
#include "framework/MFCButton.h"
#include "gdi/QGeometry.h"
#include "gdi/RowIterator.h"
#include "xui/XMFCButton.h"

#include <climits>
#include <vector>

/// The locator's window, which runs modally for as long as the user drags. Its owner sets the picture, the image
/// rectangle and the frame (the visible part, in image pixels) before DoModal and reads the frame after IDOK: the
/// part chosen, kept inside the image. A run always ends with IDOK, at the first press or release of a mouse button,
/// when the capture is lost or the window goes; one without movement gives back the frame it started with exactly.
/// The annotation points and the limits last from run to run.
class VELA_CONTROLS_API CLocatorDlg : public CDialog
{
public:
    explicit CLocatorDlg(CWnd* parent = nullptr);
    ~CLocatorDlg() override;

    /// A point in image pixels, marked on the picture as a small ring; true when the list grew.
    bool AddAnnotationPoint(CQPoint point);
    void ClearAnnotationPoints();
    /// The screen's range that the window keeps within; only the bottom is used.
    void SetYboundary(int top, int bottom);

    /// The picture's rectangle in the client area, once the window is laid out.
    CRect GetPictureRect() const { return m_rcPicture; }
    /// The frame where it lies on the picture now.
    CRect GetFrameOnPicture() const { return m_rcScreenFrame; }

    CRect m_rcFrame;
    CRect m_rcImage;
    CRowIterator m_itImage;
    /// The selection, a grey mask of the image's size that is 255 where selected; the rest of the picture shows the
    /// checkerboard. Empty without a selection.
    CRowIterator m_itMask;

protected:
    BOOL OnInitDialog() override;

    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);

    DECLARE_MESSAGE_MAP()

private:
    /// The window's place: its picture ends at the cursor's height, within the bottom limit.
    void PlaceUnderCursor(CSize picture);
    /// The picture at its size in the window, with the image's transparency over the checkerboard.
    void PaintPicture(CDC& dc) const;
    void PaintAnnotationPoints(CDC& dc) const;
    /// Follows the mouse until the drag ends in any way; false when the window went meanwhile.
    bool DragFrame(CPoint start);
    /// The frame drawn so that drawing it again removes it.
    void DrawFrame(CDC& dc) const;
    void MoveFrame(CDC& dc, CPoint to);

    CRect m_rcPicture;
    CRect m_rcStartFrame;
    CRect m_rcScreenFrame;
    int m_nTopLimit = INT_MIN;
    int m_nBottomLimit = INT_MAX;
    std::vector<CQPoint> m_annotationPoints;
    float m_fScaleX = 1;
    float m_fScaleY = 1;
    /// The picture at the window's size, made once per run.
    CRowIterator m_itShown;
    /// The press that starts the drag is posted once per run, however often the window paints.
    bool m_bDragPosted = false;
};

/// Opens the locator of its parent, an effect dialog, while the user holds it down. The press never becomes a click.
/// It shows a picture in place of its caption, grey while it is disabled.
class CLocatorBtnSys : public CMFCButton
{
public:
    /// A picture of the resource chain; false when it does not load, and the button then shows its caption.
    bool SetPicture(UINT id);

protected:
    void OnDraw(CDC* dc, const CRect& inside, UINT state) override;
    afx_msg void OnLButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    CXToolbarImage m_picture;
};

/// The same button in the skin's look.
class CLocatorBtn : public CXMFCButton
{
protected:
    afx_msg void OnLButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()
};
