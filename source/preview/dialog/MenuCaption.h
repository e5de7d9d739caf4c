// Captions that take a menu item's text but keep a button's own mnemonic.
#pragma once

#include "framework/String.h"

/// The key that a caption's mnemonic ('&' before it) names, in upper case; 0 when it has none.
wchar_t MnemonicOf(const CString& caption);

/// A menu item's text as the caption of a button whose own mnemonic is `key`: the item's mnemonic belongs to its menu
/// and goes, and the key is marked where it first appears in the text. Without the key in the text, or with `key` 0,
/// the caption has no mnemonic.
CString CaptionWithMnemonic(const CString& itemText, wchar_t key);
