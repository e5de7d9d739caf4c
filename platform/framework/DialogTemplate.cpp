#include "framework/DialogTemplate.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace
{
/// Marks an extended template in its second word, and a number in place of a name.
constexpr WORD kMarker = 0xFFFF;

/// Where the two kinds of template differ, in bytes.
struct SFormat
{
    size_t style;
    size_t itemCount;  ///< x, y, width, height and the names follow it
    size_t fontHeader; ///< before the face name
    size_t itemHeader;
};
constexpr SFormat kClassic{.style = 0, .itemCount = 8, .fontHeader = 2, .itemHeader = 18};
constexpr SFormat kExtended{.style = 12, .itemCount = 16, .fontHeader = 6, .itemHeader = 24};

size_t AlignToDword(size_t offset)
{
    return (offset + sizeof(DWORD) - 1) & ~(sizeof(DWORD) - 1);
}

/// Finds the fields of a template, as offsets from its start.
class CLayout
{
public:
    explicit CLayout(const void* start)
        : m_start(static_cast<const std::byte*>(start)),
          m_format(Read<WORD>(sizeof(WORD)) == kMarker ? kExtended : kClassic)
    {
    }

    template <class T>
    T Read(size_t offset) const
    {
        T value;
        std::memcpy(&value, m_start + offset, sizeof value);
        return value;
    }
    const wchar_t* Text(size_t offset) const { return reinterpret_cast<const wchar_t*>(m_start + offset); }

    size_t Style() const { return m_format.style; }
    size_t Position() const { return m_format.itemCount + sizeof(WORD); }
    size_t Size() const { return Position() + sizeof(POINTS); }
    size_t Menu() const { return Size() + sizeof(POINTS); }
    size_t Title() const { return SkipName(SkipName(Menu())); }
    bool HasFont() const { return Read<DWORD>(Style()) & DS_SETFONT; }
    size_t PointSize() const { return SkipText(Title()); }
    size_t Face() const { return PointSize() + m_format.fontHeader; }
    size_t HeaderEnd() const { return HasFont() ? SkipText(Face()) : PointSize(); }

    size_t End() const
    {
        size_t offset = HeaderEnd();
        for (int remaining = Read<WORD>(m_format.itemCount); remaining > 0; --remaining)
        {
            offset = SkipName(SkipName(AlignToDword(offset) + m_format.itemHeader));
            offset += sizeof(WORD) + Read<WORD>(offset); // the creation data
        }
        return offset;
    }

private:
    size_t SkipText(size_t offset) const { return offset + (std::wcslen(Text(offset)) + 1) * sizeof(wchar_t); }
    size_t SkipName(size_t offset) const
    {
        return Read<WORD>(offset) == kMarker ? offset + 2 * sizeof(WORD) : SkipText(offset);
    }

    const std::byte* m_start;
    SFormat m_format;
};

template <class T>
void Write(std::vector<std::byte>& bytes, size_t offset, T value)
{
    std::memcpy(&bytes[offset], &value, sizeof value);
}
} // namespace

CDialogTemplate::CDialogTemplate(const DLGTEMPLATE* source)
{
    const auto* start = reinterpret_cast<const std::byte*>(source);
    m_bytes.assign(start, start + CLayout(source).End());
}

DWORD CDialogTemplate::GetStyle() const
{
    const CLayout layout(Get());
    return layout.Read<DWORD>(layout.Style());
}

void CDialogTemplate::SetStyle(DWORD style)
{
    Write(m_bytes, CLayout(Get()).Style(), style);
}

void CDialogTemplate::ConvertToHiddenChild()
{
    constexpr DWORD kTopLevelStyles = WS_POPUP | WS_MINIMIZE | WS_MAXIMIZE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                                      WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_MODALFRAME | DS_SYSMODAL;
    SetStyle((GetStyle() | WS_CHILD | DS_CONTROL) & ~(kTopLevelStyles | WS_VISIBLE));
}

CRect CDialogTemplate::GetRect() const
{
    const CLayout layout(Get());
    const auto position = layout.Read<POINTS>(layout.Position());
    const auto size = layout.Read<POINTS>(layout.Size());
    return CRect(CPoint(position.x, position.y), CSize(size.x, size.y));
}

void CDialogTemplate::SetPosition(CPoint position)
{
    Write(m_bytes, CLayout(Get()).Position(), POINTS{static_cast<SHORT>(position.x), static_cast<SHORT>(position.y)});
}

CString CDialogTemplate::GetTitle() const
{
    const CLayout layout(Get());
    return layout.Text(layout.Title());
}

bool CDialogTemplate::GetFont(CString& face, WORD& pointSize) const
{
    const CLayout layout(Get());
    if (!layout.HasFont())
        return false;
    face = layout.Text(layout.Face());
    pointSize = layout.Read<WORD>(layout.PointSize());
    return true;
}

void CDialogTemplate::SetFont(const CString& face, WORD pointSize)
{
    const CLayout layout(Get());
    if (!layout.HasFont())
        return;
    std::vector<std::byte> rewritten(m_bytes.data(), m_bytes.data() + layout.Face());
    Write(rewritten, layout.PointSize(), pointSize);
    const auto* name = reinterpret_cast<const std::byte*>(face.GetString());
    rewritten.insert(rewritten.end(), name, name + (face.GetLength() + 1) * sizeof(wchar_t));
    rewritten.resize(AlignToDword(rewritten.size()));
    if (const size_t items = AlignToDword(layout.HeaderEnd()); items < m_bytes.size())
        rewritten.insert(rewritten.end(), m_bytes.data() + items, m_bytes.data() + m_bytes.size());
    m_bytes = std::move(rewritten);
}

void CDialogTemplate::SetSystemFont()
{
    LOGFONT font{};
    if (!::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font))
        return;
    const HDC screen = ::GetDC(nullptr);
    const int pixelsPerInch = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    constexpr int kPointsPerInch = 72;
    const int points = ::MulDiv(std::abs(font.lfHeight), kPointsPerInch, pixelsPerInch);
    SetFont(font.lfFaceName, static_cast<WORD>(std::max(points, 1)));
}
