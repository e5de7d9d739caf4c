#pragma once

#include "gdi/Color.h"
#include "gridviews/thumbnails/GridArrayElement.h"
#include "host/FileUtility.h"

#include <memory>
#include <vector>

/// The thumbnails that a CGridDibView shows, in the order of its cells. It owns its elements, and an operation that
/// fails adds none.
///
/// An element's file name says where its picture came from: "*12" is the DIB resource 12, "|255" a square of the
/// COLORREF 255, and anything else a file in the element's directory.
class VELA_CONTROLS_API CGridArray
{
public:
    enum ERequiredFormat
    {
        AsLoaded = 0,
        AtLeast24Bits = 1,
        Grey = 2
    };

    CGridArray();
    /// A copy has elements of its own, each a plain CGridArrayElement.
    CGridArray(const CGridArray& other) { *this = other; }
    CGridArray& operator=(const CGridArray& other);

    /// Adds a square of one colour, 48 pixels wide.
    virtual CErrorAutoThrow LoadSolidDIBs(COLORREF colour, ERequiredFormat format);
    /// Adds a DIB resource, and makes the format the array's required one. An id that the module lacks adds an element
    /// without a picture, which keeps the later cells in their places.
    virtual CErrorAutoThrow LoadDIB(HINSTANCE module, int id, ERequiredFormat format, const SColorSpecRGB& space);
    /// The same, with the texts of the string that has this id: "label\ntool tip".
    virtual CErrorAutoThrow LoadDIBFromResources(HINSTANCE module, int id, ERequiredFormat format,
                                                 const SColorSpecRGB& space, bool mirror);
    /// For an array of the host's that has a cache.
    virtual CErrorAutoThrow LoadDIBsFromCache(unsigned char) { return kTeskBadArgument; }

    /// Shares the picture's pixels. Only the tool tip must not be empty.
    virtual CErrorAutoThrow AddArrayElement(const CString& label, const CString& toolTip, const CRowIterator& picture,
                                            const CString& dirName, const CString& fileName);
    /// Takes over an element made with `new`. One without a picture (kTeskMissingObject), a label or a tool tip
    /// (kTeskBadArgument) is refused, and stays the caller's.
    virtual CErrorAutoThrow AddArrayElement(CGridArrayElement* element);
    virtual CErrorAutoThrow AddArrayElement(CGridArrayElement& element) { return AddArrayElement(&element); }
    /// Null for an index outside the array.
    virtual CGridArrayElement* GetElement(int index) const;
    /// For an array of the host's that reads files.
    virtual CErrorAutoThrow AddFile(const CString&, const CString&) { return kTeskBadArgument; }
    virtual void ClearArray() { m_elements.clear(); }
    virtual ~CGridArray() = default;

    /// Loads the picture that an element's names stand for. Only a file needs the file utility; one that does not
    /// exist gives kTeskFileNotFound.
    static CErrorAutoThrow LoadDIB(HINSTANCE module, const CString& dirName, const CString& fileName, CRowIterator& out,
                                   ERequiredFormat format, IFileUtility* files, const SColorSpecRGB& space);

    int GetSize() const { return static_cast<int>(m_elements.size()); }
    // All of these are empty where there is no element.
    const CRowIterator& GetDib(int index) const { return ElementOrBlank(index).GetDib(); }
    CString GetDibLabel(int index) const { return ElementOrBlank(index).GetDibLabel(); }
    CString GetToolTip(int index) const { return ElementOrBlank(index).GetToolTip(); }
    CString GetDirName(int index) const { return ElementOrBlank(index).GetDirName(); }
    CString GetFileName(int index) const { return ElementOrBlank(index).GetFileName(); }
    /// The first with that name in whatever case, or -1.
    int FindElementByFileName(const CString& fileName) const;

    /// Replaces each picture by one of 8 bits, for a palette screen. The array counts as dithered from then on.
    void DitherTextures();
    /// Shares the element's picture; or, in a dithered array, loads it anew by its names, in the required format and
    /// without any mirroring.
    CErrorAutoThrow GetNonDitheredDib(int index, HINSTANCE module, CRowIterator& out, bool& reloaded,
                                      IFileUtility* files, const SColorSpecRGB& space) const;
    CErrorAutoThrow GetNonDitheredDib(const CString& fileName, HINSTANCE module, CRowIterator& out, bool& reloaded,
                                      IFileUtility* files, const SColorSpecRGB& space) const;

protected:
    static CErrorAutoThrow CreateSolidTexture(CRowIterator& out, const COLORREF& colour, ERequiredFormat format);
    /// After a failure the picture is as it was.
    static CErrorAutoThrow EnforceFormat(CRowIterator& picture, ERequiredFormat format, const SColorSpecRGB& space);

private:
    const CGridArrayElement& ElementOrBlank(int index) const;
    CErrorAutoThrow AddResource(HINSTANCE module, int id, ERequiredFormat format, const SColorSpecRGB& space,
                                bool mirror, const CString& texts);
    void MakeRoom();
    void Append(std::unique_ptr<CGridArrayElement> element);

    ERequiredFormat m_requiredFormat = AsLoaded;
    bool m_dithered = false;
    std::vector<std::unique_ptr<CGridArrayElement>> m_elements;
};
