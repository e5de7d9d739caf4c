#pragma once

#include "framework/String.h"

#include <vector>

/// A page of simple HTML as the page view shows it: headings, paragraphs, list items and pictures, each a block of
/// text runs. It knows no window.
struct VELA_PLATFORM_API SHtmlDocument
{
    enum class EBlock
    {
        Heading1,
        Heading2,
        Heading3,
        Paragraph,
        ListItem,
        Picture,
    };

    struct SRun
    {
        CString text;
        bool bold = false;
        bool italic = false;
        /// The link's target, as written; empty outside a link.
        CString link;
    };

    struct SBlock
    {
        EBlock kind = EBlock::Paragraph;
        std::vector<SRun> runs;
        /// A picture's source and its text for when it cannot be shown.
        CString source, alternative;
        /// A list item's number in an ordered list; 0 for a bullet.
        int number = 0;
    };

    /// Reads the tags it knows (h1 to h3, p, ul, ol, li, a, img, b, strong, i, em, br, title) and skips the rest,
    /// with their text for head, script and style. Entities are decoded; white space is folded as a browser does.
    static SHtmlDocument Parse(const CString& html);

    CString title;
    std::vector<SBlock> blocks;
};
