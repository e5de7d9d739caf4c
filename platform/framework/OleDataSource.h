// The dragging side of OLE drag and drop: the data offered, and the feedback while it travels.
#pragma once

#include "framework/OleDropTarget.h"

#include <memory>
#include <vector>

/// Decides how a drag goes on, and whether it begins at all. Its interface is counted by OLE, but it belongs to this
/// object, which must outlive the drag.
class VELA_PLATFORM_API COleDropSource
{
public:
    COleDropSource();
    COleDropSource(const COleDropSource&) = delete;
    COleDropSource& operator=(const COleDropSource&) = delete;
    virtual ~COleDropSource();

    /// Waits, with the mouse captured for the window, until the pointer leaves the start rectangle (the one of the
    /// last DoDragDrop, or the system's drag distance around the pointer when there is none): true. A release of the
    /// button, Escape, a lost capture or WM_QUIT (posted again) give false. Also true at once when the pointer is
    /// already outside. A drag that has begun so is not waited for again by the next DoDragDrop.
    virtual BOOL OnBeginDrag(CWnd* window);
    /// Drops at the release of the button that started the drag, cancels at Escape or a press of the other button.
    virtual SCODE QueryContinueDrag(BOOL escapePressed, DWORD keyState);
    /// DRAGDROP_S_USEDEFAULTCURSORS.
    virtual SCODE GiveFeedback(DROPEFFECT effect);

    IDropSource* GetInterface();

private:
    friend class COleDataSource;
    class CSource;

    CRect StartRectangle() const;

    std::unique_ptr<CSource> m_source;
    CRect m_startDrag;
    /// The button that the drag started with, MK_LBUTTON or MK_RBUTTON.
    DWORD m_button = MK_LBUTTON;
    bool m_begun = false;
};

/// A data object that offers its formats in global blocks, the part that every such object shares. It counts its
/// references and deletes itself at none; a derived class says what it offers and renders each block.
class VELA_PLATFORM_API CGlobalDataObject : public IDataObject
{
public:
    CGlobalDataObject() = default;
    CGlobalDataObject(const CGlobalDataObject&) = delete;
    CGlobalDataObject& operator=(const CGlobalDataObject&) = delete;
    virtual ~CGlobalDataObject() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(const IID& id, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* format, STGMEDIUM* medium) override;
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override;
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC* format, FORMATETC* out) override;
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC* format, STGMEDIUM* medium, BOOL release) override;
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override;
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC* format, DWORD flags, IAdviseSink* sink, DWORD* connection) override;
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD connection) override;
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA** advises) override;

protected:
    /// Whether a block of the format is offered now.
    virtual bool Offers(const FORMATETC& format) const = 0;
    /// The formats offered now, in the order that EnumFormatEtc lists them.
    virtual std::vector<CLIPFORMAT> OfferedFormats() const = 0;
    /// Fills *out with a new block of an offered format, which the caller then owns: S_OK, else the failure.
    virtual HRESULT Render(const FORMATETC& format, HGLOBAL* out) = 0;

private:
    ULONG m_references = 0;
};

/// The data of a drag that this program starts. It renders each format when a target asks for it.
///
/// It may live on the stack: OLE is handed an object of its own count, which forgets this one when it ends, so a
/// target that keeps the data past the drag gets nothing more from it.
class VELA_PLATFORM_API COleDataSource
{
public:
    COleDataSource();
    COleDataSource(const COleDataSource&) = delete;
    COleDataSource& operator=(const COleDataSource&) = delete;
    virtual ~COleDataSource();

    /// Offers the format in a global block, rendered by OnRenderGlobalData when asked. A FORMATETC other than the
    /// plain global one of the format is not supported, and null stands for it.
    void DelayRenderData(CLIPFORMAT format, const FORMATETC* formatEtc = nullptr);
    /// Fills *out with a new block that the caller then owns. FALSE when it cannot.
    virtual BOOL OnRenderGlobalData(FORMATETC* format, HGLOBAL* out);

    /// Runs the drag until the drop or the cancellation, with the source given or one of its own. A source that has
    /// not begun the drag yet waits for it first (COleDropSource::OnBeginDrag, in the window that has the capture,
    /// else the active one), for the pointer to leave the start rectangle (screen coordinates). Returns the effect that
    /// the target chose; DROPEFFECT_NONE when it was cancelled or never began.
    DROPEFFECT DoDragDrop(DROPEFFECT allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                          const RECT* startDragRect = nullptr, COleDropSource* source = nullptr);

    /// The interface that OLE is handed, for a caller that plays OLE's part. It carries a reference for the caller.
    CComPtr<IDataObject> GetDataObject();

private:
    class CData;
    friend class CData;

    bool Offers(const FORMATETC& format) const;

    std::vector<CLIPFORMAT> m_formats;
    CComPtr<CData> m_data;
};
