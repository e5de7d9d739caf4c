#pragma once

#include "frame/Api.h"
#include "framework/DeviceContext.h"
#include "gdi/RowIterator.h"

/// A thumbnail of a CGridArray: a picture, its texts and where it came from. It draws its own cell.
class VELA_CONTROLS_API CGridArrayElement
{
public:
    explicit CGridArrayElement(bool isDelete = true) : m_isDelete(isDelete) {}
    /// A copy has pixels of its own. Raises CQException without memory for them.
    CGridArrayElement(const CGridArrayElement& other) { *this = other; }
    CGridArrayElement& operator=(const CGridArrayElement& other);

    /// Draws the picture as large as fits, over its caption, and frames a selected cell. The focus is not shown.
    /// Without a picture nothing at all is drawn.
    virtual void DrawCell(CDC& dc, CFont& font, const CRect& rect, bool selected, bool focused, bool showName,
                          int index, bool withCaption);
    /// Draws the label, or the cell's number from 1, along the bottom of the rectangle. Returns the text's height.
    virtual int DrawLabel(CDC& dc, CFont& font, const CRect& rect, bool showName, int index);
    virtual ~CGridArrayElement() = default;

    const CRowIterator& GetDib() const { return m_picture; }
    /// Shares the pixels.
    void SetDib(const CRowIterator& picture) { m_picture = picture; }
    const CString& GetDibLabel() const { return m_label; }
    void SetDibLabel(const CString& label) { m_label = label; }
    const CString& GetToolTip() const { return m_toolTip; }
    void SetToolTip(const CString& toolTip) { m_toolTip = toolTip; }
    /// With its trailing separator.
    const CString& GetDirName() const { return m_dirName; }
    void SetDirName(const CString& dirName) { m_dirName = dirName; }
    /// A name that CGridArray::LoadDIB understands.
    const CString& GetFileName() const { return m_fileName; }
    void SetFileName(const CString& fileName) { m_fileName = fileName; }
    /// Only kept for the host: an array deletes its elements whatever this says.
    bool GetIsDelete() const { return m_isDelete; }
    void SetIsDelete(bool isDelete) { m_isDelete = isDelete; }

    // Both mind case, and look at the directory and file names only when this element has both.
    bool operator==(const CGridArrayElement& other) const;
    /// True for equal elements too, so it must not be given to std::sort.
    bool operator<(const CGridArrayElement& other) const;

private:
    bool HasPath() const { return !m_dirName.IsEmpty() && !m_fileName.IsEmpty(); }

    CRowIterator m_picture;
    CString m_label;
    CString m_toolTip;
    CString m_dirName;
    CString m_fileName;
    bool m_isDelete = true;
};
