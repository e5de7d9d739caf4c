// Materials travel by OLE drag and drop from a material window to a swatch grid, as a registered clipboard format
// whose content is the decimal text of the dragged material's interface pointer. The number means something only in
// the process that drags: a target takes it only when it is the material of this process's running drag.
#pragma once

#include "frame/Api.h"
#include "framework/OleDataSource.h"
#include "host/Material.h"
#include "host/ObjectFactory.h"

#include <optional>

/// "Tesk Material Clipboard Format", registered once per process; every data source and target has the same id.
CLIPFORMAT MaterialClipboardFormat();

/// The text that carries a material: its pointer as a signed 64-bit decimal number.
CString MaterialText(const IQGLMaterial* material);
/// The number of a block of the format, read within the block's size: digits with an optional minus sign, ended by a
/// NUL or the block's end. Nothing when the block holds no such number.
std::optional<LONGLONG> ReadMaterialNumber(HGLOBAL block);

/// The data of one drag: the material's text, rendered when a target asks for it.
class CMatDataSource : public COleDataSource
{
public:
    CMatDataSource();

    /// A block of (length + 1) × 2 bytes holding the text and its NUL; FALSE for any other format.
    BOOL OnRenderGlobalData(FORMATETC* format, HGLOBAL* out) override;
    /// Keeps the text and offers the format.
    virtual void SetMaterialText(const wchar_t* text);

private:
    CString m_text;
    CLIPFORMAT m_format;
};

/// The system's drag cursors throughout.
class CMatDropSource : public COleDropSource
{
public:
    SCODE GiveFeedback(DROPEFFECT effect) override;
};

/// Receives materials for a swatch grid: it offers to move while the format is there, and hands a dropped material to
/// the grid under the pointer. A window of another kind that uses this target accepts the drop and is told nothing.
class VELA_CONTROLS_API CMatDropTarget : public COleDropTarget
{
public:
    CMatDropTarget();

    DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
    /// FALSE without the format, and for a number that is not the material of this process's running drag.
    BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point) override;
    void OnDragLeave(CWnd* window) override;

private:
    DROPEFFECT Hover(CWnd* window, COleDataObject* data, CPoint point);

    CLIPFORMAT m_format;
};

/// The material that a material window drags: in solid-colour mode a new material object of the factory (type 42)
/// that takes the colour, else the graphic object behind the window's material. Null when the factory or the material
/// is missing, or lacks what is needed; the press then ends without a drag. A failing status raises CQException.
CComPtr<IQGLMaterial> MaterialForSolidColourDrag(IObjectFactory* factory, COLORREF colour);
CComPtr<IQGLMaterial> MaterialForDrag(IQGLMaterial* material);

/// Drags the material from the window with OLE until it is dropped or the drag is cancelled. While it runs, the
/// material is the one that drop targets of this process take; it lives until every drop has been handled. The source
/// waits for the drag to begin first, once.
DROPEFFECT DragMaterial(CWnd& window, IQGLMaterial* material, CMatDropSource& source);
