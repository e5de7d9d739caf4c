/*
 * Builds and owns a list of pictures whose file names also tell how to make them again. A name is
 * an asterisk with a resource number, an upright stroke with a colour number, or a real file, and
 * LoadDIB turns it back into a picture. That matters once DitherTextures has overwritten the
 * pictures, because GetNonDitheredDib then goes by the name instead of the stored picture. Work
 * that can throw runs inside StatusOf, which gives the caller an error code.
 */
#include "gridviews/thumbnails/GridArray.h"

#include "frame/helpers/Pixels.h"
#include "gdi/Convert.h"
#include "gridviews/pictures/ResizeDib.h"

#include <tuple>

namespace
{
// The first characters of the file names that name no file
constexpr wchar_t kResourceMark = L'*';
constexpr wchar_t kColourMark = L'|';

constexpr int kSolidSide = 48;
constexpr int kGreyBits = 8;

constexpr size_t kRoomStep = 2000;
constexpr size_t kLeastSpareRoom = 50;

/// The status of some steps, which leave off by raising the first failure.
template <class Steps>
TeskErrorCode StatusOf(Steps steps)
{
    // Only these two kinds of exception become codes, and any other passes through to the caller.
    try
    {
        steps();
        return kTeskSuccess;
    }
    catch (const CQException& exception)
    {
        return exception.GetErrorCode();
    }
    catch (const std::bad_alloc&)
    {
        return kTeskOutOfMemory;
    }
}

BYTE GreyLevel(COLORREF colour)
{
    constexpr int kRed = 77, kGreen = 151, kBlue = 28;
    // The weights add up to 256 and the division rounds down, so white stays 255 and pure red
    // becomes 76.
    return (GetRValue(colour) * kRed + GetGValue(colour) * kGreen + GetBValue(colour) * kBlue) /
           (kRed + kGreen + kBlue);
}

CString MarkedName(wchar_t mark, int number)
{
    return CString::Formatted(L"%c%d", mark, number);
}

int NumberInName(const CString& name)
{
    // Skips the mark, so "|255" gives 255, which is pure red as a COLORREF. Text that is no number
    // gives 0.
    return _wtoi(name.Mid(1));
}

/// With the name as its label and tool tip too.
std::unique_ptr<CGridArrayElement> MakeElement(const CRowIterator& picture, const CString& name)
{
    // The name fills the label and tool tip from the start, since AddArrayElement refuses an
    // element in which either is empty. Callers with better texts overwrite them.
    auto element = std::make_unique<CGridArrayElement>();
    element->SetDib(picture);
    element->SetDibLabel(name);
    element->SetToolTip(name);
    element->SetFileName(name);
    return element;
}

CErrorAutoThrow ReadPictureFile(const CString& path, CRowIterator& out, IFileUtility* files)
{
    // Tested first, so a missing file is reported as such even when there is no reader.
    if (::GetFileAttributes(path) == INVALID_FILE_ATTRIBUTES)
        return kTeskFileNotFound;
    if (!files)
        return kTeskBadArgument;
    return files->ReadImageFile(path, out);
}
} // namespace

CGridArray::CGridArray()
{
    m_elements.reserve(kRoomStep);
}

CGridArray& CGridArray::operator=(const CGridArray& other)
{
    if (this == &other)
        return *this;
    // The elements are copied one by one into a separate list, so the two arrays share none, and
    // an exception while copying leaves this array as it was.
    decltype(m_elements) copies;
    copies.reserve(other.m_elements.capacity());
    for (const auto& element : other.m_elements)
        copies.push_back(std::make_unique<CGridArrayElement>(*element));
    m_elements = std::move(copies);
    // These belong with the pictures: without them the copy would hand out dithered pictures as
    // undithered ones.
    m_requiredFormat = other.m_requiredFormat;
    m_dithered = other.m_dithered;
    return *this;
}

// Making pictures

CErrorAutoThrow CGridArray::CreateSolidTexture(CRowIterator& out, const COLORREF& colour, ERequiredFormat format)
{
    CColorRef fill(colour);
    if (format != Grey)
        return out.CreateRGB(kSolidSide, kSolidSide, &fill);
    fill.SetGrey(GreyLevel(colour));
    return out.CreateGreyscale(kSolidSide, kSolidSide, &fill);
}

CErrorAutoThrow CGridArray::EnforceFormat(CRowIterator& picture, ERequiredFormat format, const SColorSpecRGB& space)
{
    if (!picture.IsAttached())
        return kTeskBadArgument;
    return StatusOf([&] {
        CRowIterator converted = picture;
        // Pictures with fewer bits are raised first, so a 4-bit one wanted in grey goes to 8 bits
        // before GreyScaleDIB. For other formats the minimum is 0 and the depth is left alone.
        const int leastBits = format == AtLeast24Bits ? kTrueColourBits : format == Grey ? kGreyBits : 0;
        if (converted.GetBPP() < leastBits)
            IncreaseMaxColors(nullptr, converted, converted, leastBits);
        if (format == Grey)
            GreyScaleDIB(nullptr, converted, converted, space);
        // Assigned last, so an exception in a conversion leaves the caller's picture unchanged.
        picture = converted;
    });
}

CErrorAutoThrow CGridArray::LoadDIB(HINSTANCE module, const CString& dirName, const CString& fileName,
                                    CRowIterator& out, ERequiredFormat format, IFileUtility* files,
                                    const SColorSpecRGB& space)
{
    if (fileName.IsEmpty())
        return kTeskBadArgument;
    // For a plain colour the code stays kTeskSuccess even when the picture could not be made, and
    // EnforceFormat's test for an attached picture then decides the result. For a file, dirName is
    // put in front as it is and must bring its own closing separator.
    TeskErrorCode code = kTeskSuccess;
    if (fileName[0] == kResourceMark)
        code = LoadDibFromBitmapResource(module, NumberInName(fileName), out);
    else if (fileName[0] != kColourMark)
        code = ReadPictureFile(dirName + fileName, out, files);
    else if (CreateSolidTexture(out, NumberInName(fileName), format).Failed())
        out.Destroy();
    if (code != kTeskSuccess)
        return code;

    code = EnforceFormat(out, format, space);
    // The caller is not left with a picture in a format other than the one asked for.
    if (code != kTeskSuccess)
        out.Destroy();
    return code;
}

// Adding

CErrorAutoThrow CGridArray::LoadSolidDIBs(COLORREF colour, ERequiredFormat format)
{
    return StatusOf([&] {
        CRowIterator picture;
        CreateSolidTexture(picture, colour, format);
        // The colour is kept in the name, from which LoadDIB can make the same picture again.
        auto element = MakeElement(picture, MarkedName(kColourMark, colour));
        AddArrayElement(element.get());
        // The array owns the element by now. Releasing it only here means that an exception raised
        // above still frees it.
        std::ignore = element.release();
    });
}

CErrorAutoThrow CGridArray::LoadDIB(HINSTANCE module, int id, ERequiredFormat format, const SColorSpecRGB& space)
{
    return AddResource(module, id, format, space, /*mirror=*/false, /*texts=*/{});
}

CErrorAutoThrow CGridArray::LoadDIBFromResources(HINSTANCE module, int id, ERequiredFormat format,
                                                 const SColorSpecRGB& space, bool mirror)
{
    return AddResource(module, id, format, space, mirror, CString::FromResource(id));
}

CErrorAutoThrow CGridArray::AddResource(HINSTANCE module, int id, ERequiredFormat format, const SColorSpecRGB& space,
                                        bool mirror, const CString& texts)
{
    // Recorded before anything can fail, so that reloading an undithered picture asks for the last format wanted.
    m_requiredFormat = format;
    return StatusOf([&] {
        CRowIterator picture;
        // A missing resource is no failure: the element is still appended, with an empty picture,
        // and takes up an index.
        if (::FindResource(module, MAKEINTRESOURCE(id), kDibResourceType))
        {
            LoadDibFromBitmapResource(module, id, picture);
            EnforceFormat(picture, format, space);
            if (mirror)
                MirrorDibRows(nullptr, picture, picture);
        }
        auto element = MakeElement(picture, MarkedName(kResourceMark, id));
        if (!texts.IsEmpty())
        {
            // The added line break makes Find succeed even for a single line. "Oak\nLight oak"
            // gives the label "Oak" and the tool tip "Light oak", while "Oak" alone gives an empty
            // tool tip.
            const int labelLength = (texts + L'\n').Find(L'\n');
            element->SetDibLabel(texts.Left(labelLength));
            element->SetToolTip(texts.Mid(labelLength + 1));
        }
        Append(std::move(element));
    });
}

CErrorAutoThrow CGridArray::AddArrayElement(const CString& label, const CString& toolTip, const CRowIterator& picture,
                                            const CString& dirName, const CString& fileName)
{
    // Only the tool tip is required here, and an empty label or picture is accepted, unlike in the
    // overload that takes a finished element.
    if (toolTip.IsEmpty())
        return kTeskBadArgument;
    return StatusOf([&] {
        auto element = MakeElement(picture, fileName);
        element->SetDibLabel(label);
        element->SetToolTip(toolTip);
        element->SetDirName(dirName);
        Append(std::move(element));
    });
}

CErrorAutoThrow CGridArray::AddArrayElement(CGridArrayElement* element)
{
    // Ownership passes to the array only on success. After any error code the caller still has to
    // free the element.
    if (!element || !element->GetDib().IsAttached())
        return kTeskMissingObject;
    if (element->GetDibLabel().IsEmpty() || element->GetToolTip().IsEmpty())
        return kTeskBadArgument;
    return StatusOf([&] {
        // Only making room can fail, and then the element is still the caller's.
        MakeRoom();
        m_elements.emplace_back(element);
    });
}

void CGridArray::MakeRoom()
{
    // With a capacity of 2000, more is reserved once 1950 elements are held, so the insertion that
    // follows does not have to reallocate.
    if (m_elements.capacity() <= m_elements.size() + kLeastSpareRoom)
        m_elements.reserve(m_elements.capacity() + kRoomStep);
}

void CGridArray::Append(std::unique_ptr<CGridArrayElement> element)
{
    MakeRoom();
    m_elements.push_back(std::move(element));
}

// Reading

CGridArrayElement* CGridArray::GetElement(int index) const
{
    // The list holds pointers, so an element stays at its address when the list grows.
    return index >= 0 && index < GetSize() ? m_elements[index].get() : nullptr;
}

const CGridArrayElement& CGridArray::ElementOrBlank(int index) const
{
    // One shared blank that lives as long as the program, so the returned reference stays valid
    // for a bad index too.
    static const CGridArrayElement blank;
    const CGridArrayElement* element = GetElement(index);
    return element ? *element : blank;
}

int CGridArray::FindElementByFileName(const CString& fileName) const
{
    for (int index = 0; index < GetSize() && GetElement(index); ++index)
    {
        // Case is ignored, and of several elements with the same name the first is found.
        if (GetFileName(index).CompareNoCase(fileName) == 0)
            return index;
    }
    return -1;
}

// Dithering

void CGridArray::DitherTextures()
{
    // The flag covers the whole array, so a picture whose dithering fails below, and which
    // therefore stays as it was, is also reloaded later.
    m_dithered = true;
    for (int index = 0; index < GetSize() && GetElement(index); ++index)
    {
        if (CRowIterator dithered; DitherDIBQuick8(nullptr, GetDib(index), dithered).Succeeded())
            GetElement(index)->SetDib(dithered);
    }
}

CErrorAutoThrow CGridArray::GetNonDitheredDib(int index, HINSTANCE module, CRowIterator& out, bool& reloaded,
                                              IFileUtility* files, const SColorSpecRGB& space) const
{
    if (index < 0 || index >= GetSize())
        return kTeskBadArgument;
    const CGridArrayElement* element = GetElement(index);
    if (!element)
        return kTeskMissingObject;
    // Set before the loading is tried, so it is true even when the reload then fails. The early
    // returns above leave it untouched.
    reloaded = m_dithered;
    if (m_dithered)
        return LoadDIB(module, element->GetDirName(), element->GetFileName(), out, m_requiredFormat, files, space);
    out = element->GetDib();
    return kTeskSuccess;
}

CErrorAutoThrow CGridArray::GetNonDitheredDib(const CString& fileName, HINSTANCE module, CRowIterator& out,
                                              bool& reloaded, IFileUtility* files, const SColorSpecRGB& space) const
{
    // A name that is not found gives -1, which the overload by index answers with
    // kTeskBadArgument.
    return GetNonDitheredDib(FindElementByFileName(fileName), module, out, reloaded, files, space);
}
