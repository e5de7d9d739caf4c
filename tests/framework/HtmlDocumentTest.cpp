/*
 * Parses short pieces of HTML and compares the outcome as text. Shown flattens a parsed document
 * into one line per block, so that a table row can hold a whole expected document in one string.
 * The title is no part of that text and is checked apart.
 */
#include "framework/html/HtmlDocument.h"

#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace
{
using EBlock = SHtmlDocument::EBlock;

/// The blocks as text: kind letter, then the runs, "*" around bold, "_" around italic, "[text](link)".
std::string Shown(const SHtmlDocument& document)
{
    std::string shown;
    for (const auto& block : document.blocks)
    {
        // The kind's numeric value picks the letter, so the string must keep the order of EBlock's
        // enumerators, and a new kind needs a letter of its own here.
        const char* kinds = "123PLI";
        shown += kinds[static_cast<int>(block.kind)];
        // Zero means no number: ordered items show as L1 and L2, a bulleted one as plain L.
        if (block.number)
            shown += std::to_string(block.number);
        shown += ':';
        if (block.kind == EBlock::Picture)
            shown += block.source.ToUtf8() + "|" + block.alternative.ToUtf8();
        for (const auto& run : block.runs)
        {
            std::string text = run.text.ToUtf8();
            // The marks go on in a fixed order, bold innermost and the link outermost, so a run
            // with all three shows as [_*x*_](link).
            if (run.bold)
                text = "*" + text + "*";
            if (run.italic)
                text = "_" + text + "_";
            if (!run.link.IsEmpty())
                text = "[" + text + "](" + run.link.ToUtf8() + ")";
            shown += text;
        }
        shown += "\n";
    }
    return shown;
}

TEST(HtmlDocumentTest, TagsBecomeBlocksAndRunsAndTheRestIsSkipped)
{
    const struct
    {
        const wchar_t* html;
        const char* shown;
    } cases[] = {
        {L"<h1>Title</h1><p>One  two\n three</p>", "1:Title\nP:One two three\n"},
        {L"<h2>A</h2>text after", "2:A\nP:text after\n"},
        // A space between runs is left out of a link.
        {L"<p>a <b>bold</b> and <i>slanted</i></p>", "P:a *bold *and _slanted_\n"},
        {L"<p>See <a href='Next.html'>the next page</a> now.</p>", "P:See [the next page](Next.html) now.\n"},
        {L"<ol><li>first<li>second</ol><ul><li>dot</ul>", "L1:first\nL2:second\nL:dot\n"},
        {L"<img src=\"x.png\" alt=\"A &amp; B\">", "I:x.png|A & B\n"},
        {L"<head><title>T</title><style>p{}</style></head><!-- no --><p>&lt;&#65;&#x42;&gt; &unknown;</p>",
         "P:<AB> &unknown;\n"},
        {L"<p>line<br>break</p>", "P:line\nP:break\n"},
        // An entity's semicolon is at most ten characters after its ampersand.
        {L"<p>&#x0000041; &#x00000041; && &amp</p>", "P:A &#x00000041; && &amp\n"},
        {L"<p>unclosed <b", "P:unclosed\n"},
        {L"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(SHtmlDocument::Parse(c.html)), c.shown) << CString(c.html).ToUtf8();
    EXPECT_EQ(SHtmlDocument::Parse(L"<html><head><title> Page </title></head></html>").title, L"Page");
}
} // namespace
