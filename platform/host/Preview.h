// What an effect command shows in its dialog's panes: its source picture and the effect rendered over a part of it,
// and the document view that a proof of the effect is shown in.
// An interface that is handed out carries a reference for the caller.
#pragma once

#include "framework/ComPtr.h"
#include "framework/Geometry.h"
#include "gdi/RowIterator.h"
#include "services/Errors.h"

struct ICommandExecutionContext;
class CStatusControl;

/// A command's preview. Optional: a command without it gets a dialog with no rendering at all.
///
/// Rectangles are in document coordinates; a rendered image carries the rectangle that it covers. A render that the
/// user stops through the status control gives kTeskAborted.
struct ICommandPreview : IUnknown
{
    /// The picture that the command works on, its rectangle in the document and, when there is one, its selection
    /// as an 8-bit mask of the same rectangle. `bounds` may be null.
    virtual CErrorAutoThrow GetSourceImage(ICommandExecutionContext* context, CRect* bounds, CRowIterator* image,
                                           CRowIterator* selection) = 0;
    virtual bool HasSelection() = 0;
    /// The effect over `area` at the source's resolution. `mask`, when the command makes one, tells where the effect
    /// applies.
    virtual CErrorAutoThrow RenderTile(ICommandExecutionContext* context, CStatusControl* status, const CRect* area,
                                       CRowIterator* tile, CRowIterator* selection, CRowIterator* mask,
                                       bool sampleMerged, bool autoProof) = 0;
    /// For a command that renders the whole view at once (IsWholeImage): `area` of the document drawn into a
    /// picture of the size of `destination`. The four numbers are the command's own; the library passes 0, 0, 0, 1.
    virtual CErrorAutoThrow RenderView(ICommandExecutionContext* context, CStatusControl* status, const CRect* area,
                                       const CRect* destination, CRowIterator* view, int, int, int, int) = 0;
    virtual bool IsWholeImage() = 0;
    /// With `apply` the document shows the effect with the present parameters; without, it is as before.
    virtual CErrorAutoThrow ApplyToDocument(ICommandExecutionContext* context, bool apply, CStatusControl* status) = 0;
    /// True when the command chose the centre of the preview, in image coordinates.
    virtual bool GetPreviewCenter(ICommandExecutionContext* context, CPoint* centre) = 0;
    /// A small picture of the effect that the command keeps; may be left empty.
    virtual CErrorAutoThrow GetMasterPreview(CRowIterator* preview) = 0;
    /// True when the command must be prepared before its processing is started.
    virtual bool NeedsPreparation() = 0;
    virtual void EndPreparation() = 0;
    /// Whether zooming out should render at once.
    virtual bool GetZoomOutUpdate() = 0;
};
VELA_INTERFACE_ID(ICommandPreview, 0xE408A804, 0x7D50, 0x4DFE, 0x93, 0xF6, 0x5B, 0x56, 0xE3, 0xE0, 0xD4, 0x8D)

/// Repaints a document view after its content changed.
struct IInvalidation : IUnknown
{
    virtual CErrorAutoThrow Invalidate() = 0;
    /// All arguments may be null or 0; the library passes (null, null, 0, 1, null) while a job runs.
    virtual CErrorAutoThrow InvalidateArea(const RECT* area, IUnknown* source, int kind, int flags, void* reserved) = 0;
};
VELA_INTERFACE_ID(IInvalidation, 0x1C00AD56, 0x06FA, 0x4603, 0x9F, 0x95, 0x5A, 0xDF, 0x0B, 0x66, 0x55, 0x95)

/// The document's view as a picture: queried for IInvalidation.
struct IViewPicture : IUnknown
{
};
VELA_INTERFACE_ID(IViewPicture, 0xD26CB777, 0x6018, 0x4C74, 0xB1, 0x3A, 0x4E, 0x5F, 0x97, 0x33, 0xE7, 0x8C)

struct IHostView : IUnknown
{
    /// How the view shows an effect's proof: 0 while it shows none. An editor without proofs in its views need not
    /// answer.
    virtual int GetPreviewState() { return 0; }
};
VELA_INTERFACE_ID(IHostView, 0x3F6E0A92, 0x8C41, 0x4D17, 0xA5, 0x2B, 0x71, 0xD9, 0x04, 0xE6, 0x3C, 0x58)

/// The document that a command works on.
struct IHostDocument : IUnknown
{
    /// May give null: then nothing repaints the document after a proof.
    virtual CErrorAutoThrow GetView(IHostView** view) = 0;
};
VELA_INTERFACE_ID(IHostDocument, 0x7B0D4C35, 0x2E98, 0x4A61, 0x8F, 0x17, 0xC3, 0x5A, 0x60, 0xB2, 0x9E, 0x04)

/// The zoom and the visible part of the editor's active view.
struct IViewZoom : IUnknown
{
    virtual double GetZoomPercent() = 0;
    /// In image coordinates.
    virtual void GetVisibleRect(CRect* visible) = 0;
};
VELA_INTERFACE_ID(IViewZoom, 0xFF2C1F92, 0x4170, 0x44DE, 0xBC, 0x54, 0x64, 0xDE, 0xDD, 0xC5, 0x21, 0x84)

struct IActiveView : IUnknown
{
    /// The object behind the view; queried for IViewZoom.
    virtual CErrorAutoThrow GetViewObject(IUnknown** object) = 0;
};
VELA_INTERFACE_ID(IActiveView, 0x5C93E1A7, 0x0D64, 0x4B28, 0x9E, 0x31, 0x86, 0x2F, 0xB7, 0x4A, 0x10, 0xD5)

/// A graphic object of the editor that outlines a selection mask in a preview pane.
struct IPreviewAnnotation : IUnknown
{
    virtual CErrorAutoThrow Enable(bool enable, bool animate) = 0;
    /// Outlines `mask`, whose pixel (0, 0) the transform takes to the device.
    virtual CErrorAutoThrow Draw(HDC dc, const XFORM& transform, const CRowIterator& mask) = 0;
};
VELA_INTERFACE_ID(IPreviewAnnotation, 0x93D1F6A4, 0x2B75, 0x4E08, 0xAD, 0x3C, 0x60, 0x18, 0xE9, 0x4F, 0xB2, 0x77)

struct IAnnotationOptions : IUnknown
{
    virtual void SetEnabled(bool enabled) = 0;
};
VELA_INTERFACE_ID(IAnnotationOptions, 0x5E72AA0F, 0xCB0F, 0x4F31, 0x9F, 0x57, 0x53, 0x4B, 0xF4, 0x03, 0x16, 0x2A)
