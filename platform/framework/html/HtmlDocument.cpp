#include "framework/html/HtmlDocument.h"

#include <cwctype>
#include <optional>
#include <string_view>

namespace
{
using EBlock = SHtmlDocument::EBlock;

/// A tag as it was written: its name in lower case, whether it closes, and its attributes' text.
struct STag
{
    std::wstring name;
    bool closing = false;
    std::wstring attributes;
};

std::wstring Lower(std::wstring_view text)
{
    std::wstring lower(text);
    for (wchar_t& c : lower)
        c = static_cast<wchar_t>(std::towlower(c));
    return lower;
}

STag ReadTag(std::wstring_view inside)
{
    STag tag;
    size_t at = 0;
    if (at < inside.size() && inside[at] == L'/')
    {
        tag.closing = true;
        ++at;
    }
    size_t end = at;
    while (end < inside.size() && !std::iswspace(inside[end]) && inside[end] != L'/')
        ++end;
    tag.name = Lower(inside.substr(at, end - at));
    tag.attributes = std::wstring(inside.substr(end));
    return tag;
}

/// The value of an attribute, quoted or not; nothing when the tag lacks it.
std::optional<std::wstring> Attribute(const std::wstring& attributes, std::wstring_view name)
{
    const std::wstring lower = Lower(attributes);
    for (size_t at = lower.find(name); at != std::wstring::npos; at = lower.find(name, at + 1))
    {
        const bool startsWord = at == 0 || std::iswspace(lower[at - 1]);
        size_t next = at + name.size();
        while (next < lower.size() && std::iswspace(lower[next]))
            ++next;
        if (!startsWord || next >= lower.size() || lower[next] != L'=')
            continue;
        ++next;
        while (next < lower.size() && std::iswspace(lower[next]))
            ++next;
        if (next < lower.size() && (lower[next] == L'"' || lower[next] == L'\''))
        {
            const size_t close = attributes.find(attributes[next], next + 1);
            return attributes.substr(next + 1, close == std::wstring::npos ? std::wstring::npos : close - next - 1);
        }
        size_t end = next;
        while (end < attributes.size() && !std::iswspace(attributes[end]) && attributes[end] != L'>')
            ++end;
        return attributes.substr(next, end - next);
    }
    return std::nullopt;
}

/// The character of an entity's name or number; nothing for one it does not know.
std::optional<wchar_t> Entity(std::wstring_view name)
{
    if (name.size() > 1 && name[0] == L'#')
    {
        const bool hex = name[1] == L'x' || name[1] == L'X';
        const std::wstring digits(name.substr(hex ? 2 : 1));
        wchar_t* end = nullptr;
        const unsigned long code = std::wcstoul(digits.c_str(), &end, hex ? 16 : 10);
        if (digits.empty() || *end || code == 0 || code > 0xFFFF)
            return std::nullopt;
        return static_cast<wchar_t>(code);
    }
    const struct
    {
        std::wstring_view name;
        wchar_t character;
    } known[] = {{L"amp", L'&'},     {L"lt", L'<'},       {L"gt", L'>'},      {L"quot", L'"'},
                 {L"apos", L'\''},   {L"nbsp", 0x00A0},   {L"copy", 0x00A9},  {L"mdash", 0x2014},
                 {L"ndash", 0x2013}, {L"hellip", 0x2026}, {L"rsquo", 0x2019}, {L"lsquo", 0x2018}};
    for (const auto& entity : known)
    {
        if (entity.name == name)
            return entity.character;
    }
    return std::nullopt;
}

/// The farthest that an entity's semicolon may follow its ampersand.
constexpr size_t kLongestEntity = 10;

std::wstring Decode(std::wstring_view text)
{
    std::wstring decoded;
    for (size_t at = 0; at < text.size(); ++at)
    {
        if (text[at] == L'&')
        {
            // Only as far as an entity can reach: a text of many ampersands and no semicolon stays linear.
            const size_t end = text.substr(0, at + kLongestEntity + 1).find(L';', at);
            if (end != std::wstring_view::npos)
            {
                if (const auto character = Entity(text.substr(at + 1, end - at - 1)))
                {
                    decoded += *character;
                    at = end;
                    continue;
                }
            }
        }
        decoded += text[at];
    }
    return decoded;
}

/// Builds the blocks as the tags and texts come.
class CBuilder
{
public:
    void Text(std::wstring_view raw)
    {
        const std::wstring text = Decode(raw);
        if (m_inTitle)
        {
            m_document.title += text.c_str();
            return;
        }
        if (m_skipping)
            return;
        for (wchar_t c : text)
        {
            if (std::iswspace(c) && c != 0x00A0)
            {
                m_pendingSpace = true;
                continue;
            }
            Append(c);
        }
    }

    void Tag(const STag& tag)
    {
        const std::wstring& name = tag.name;
        if (name == L"head" || name == L"script" || name == L"style")
            m_skipping = !tag.closing;
        else if (name == L"title")
            m_inTitle = !tag.closing;
        else if (name == L"h1" || name == L"h2" || name == L"h3")
            Start(tag.closing     ? EBlock::Paragraph
                  : name == L"h1" ? EBlock::Heading1
                  : name == L"h2" ? EBlock::Heading2
                                  : EBlock::Heading3,
                  tag.closing);
        else if (name == L"p" || name == L"div")
            Start(EBlock::Paragraph, tag.closing);
        else if (name == L"li")
        {
            Start(tag.closing ? EBlock::Paragraph : EBlock::ListItem, tag.closing);
            m_number = tag.closing || !m_ordered ? 0 : ++m_counted;
        }
        else if (name == L"ul" || name == L"ol")
        {
            Start(EBlock::Paragraph, true);
            m_ordered = name == L"ol" && !tag.closing;
            m_counted = 0;
        }
        else if (name == L"br")
            Start(m_kind, false);
        else if (name == L"b" || name == L"strong")
            m_bold = !tag.closing;
        else if (name == L"i" || name == L"em")
            m_italic = !tag.closing;
        else if (name == L"a")
            m_link = tag.closing ? CString() : CString(Attribute(tag.attributes, L"href").value_or(std::wstring()));
        else if (name == L"img" && !tag.closing)
            AddPicture(tag);
    }

    SHtmlDocument Take()
    {
        Close();
        m_document.title.Trim();
        return std::move(m_document);
    }

private:
    void Append(wchar_t c)
    {
        if (!m_open)
        {
            m_document.blocks.push_back({m_kind, {}, {}, {}, m_kind == EBlock::ListItem ? m_number : 0});
            m_open = true;
            m_pendingSpace = false;
        }
        auto& runs = m_document.blocks.back().runs;
        // A space between two runs goes where it underlines nothing: after a plain run, or before the next run.
        const CString& link = m_link;
        const bool sameRun =
            !runs.empty() && runs.back().bold == m_bold && runs.back().italic == m_italic && runs.back().link == link;
        if (m_pendingSpace && !runs.empty() && (sameRun || runs.back().link.IsEmpty()))
        {
            runs.back().text += L' ';
            m_pendingSpace = false;
        }
        if (!sameRun)
            runs.push_back({m_pendingSpace ? L" " : L"", m_bold, m_italic, link});
        m_pendingSpace = false;
        runs.back().text += c;
    }

    /// Ends the open block; the next text starts one of this kind.
    void Start(EBlock kind, bool closing)
    {
        Close();
        m_kind = closing ? EBlock::Paragraph : kind;
    }

    void Close()
    {
        m_open = false;
        m_pendingSpace = false;
    }

    void AddPicture(const STag& tag)
    {
        Close();
        SHtmlDocument::SBlock picture;
        picture.kind = EBlock::Picture;
        picture.source = Attribute(tag.attributes, L"src").value_or(std::wstring()).c_str();
        picture.alternative = Decode(Attribute(tag.attributes, L"alt").value_or(std::wstring())).c_str();
        if (!m_link.IsEmpty())
            picture.runs.push_back({picture.alternative, false, false, m_link});
        m_document.blocks.push_back(std::move(picture));
    }

    SHtmlDocument m_document;
    EBlock m_kind = EBlock::Paragraph;
    bool m_open = false;
    bool m_pendingSpace = false;
    bool m_bold = false;
    bool m_italic = false;
    bool m_skipping = false;
    bool m_inTitle = false;
    bool m_ordered = false;
    int m_counted = 0;
    int m_number = 0;
    CString m_link;
};
} // namespace

SHtmlDocument SHtmlDocument::Parse(const CString& html)
{
    const std::wstring_view text(html.GetString(), static_cast<size_t>(html.GetLength()));
    CBuilder builder;
    size_t at = 0;
    while (at < text.size())
    {
        const size_t open = text.find(L'<', at);
        builder.Text(text.substr(at, open == std::wstring_view::npos ? std::wstring_view::npos : open - at));
        if (open == std::wstring_view::npos)
            break;
        if (text.substr(open, 4) == L"<!--")
        {
            const size_t end = text.find(L"-->", open + 4);
            at = end == std::wstring_view::npos ? text.size() : end + 3;
            continue;
        }
        const size_t close = text.find(L'>', open + 1);
        if (close == std::wstring_view::npos)
            break;
        if (text[open + 1] != L'!' && text[open + 1] != L'?')
            builder.Tag(ReadTag(text.substr(open + 1, close - open - 1)));
        at = close + 1;
    }
    return builder.Take();
}
