/*
 * Strips a caption's marks to get its visible text, then marks it anew for another key.
 */
#include "preview/dialog/MenuCaption.h"

#include <cwctype>
#include <string>

namespace
{
constexpr wchar_t kMark = L'&';

/// The text as it shows, without marks; a doubled mark shows as one.
std::wstring Shown(const CString& caption)
{
    std::wstring shown;
    for (int at = 0; at < caption.GetLength(); ++at)
    {
        // A mark at the very end has nothing after it, so it stays as text.
        if (caption[at] == kMark && at + 1 < caption.GetLength())
            ++at;
        shown += caption[at];
    }
    return shown;
}
} // namespace

wchar_t MnemonicOf(const CString& caption)
{
    for (int at = 0; at + 1 < caption.GetLength(); ++at)
    {
        if (caption[at] != kMark)
            continue;
        if (caption[at + 1] != kMark)
            return static_cast<wchar_t>(std::towupper(caption[at + 1]));
        // Steps over the pair's second mark, which would otherwise make "A&&B" answer to B.
        ++at;
    }
    return 0;
}

CString CaptionWithMnemonic(const CString& itemText, wchar_t key)
{
    const std::wstring shown = Shown(itemText);
    CString caption;
    bool marked = key == 0;
    for (const wchar_t character : shown)
    {
        // Only the text is upper-cased here, so the key must come in upper case: F turns "&Effect"
        // into "E&ffect".
        if (!marked && static_cast<wchar_t>(std::towupper(character)) == key)
        {
            caption += kMark;
            marked = true;
        }
        // Shown left one mark of each pair, so it is doubled again to stay literal.
        if (character == kMark)
            caption += kMark;
        caption += character;
    }
    return caption;
}
