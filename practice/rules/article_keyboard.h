#pragma once
// An article's text as a keyboard types it: plain line ends, no blanks that
// cannot be seen, and (for English) the keyboard's own punctuation.
#include <string>

// The keyboard's form of a character it has no key for: typographic
// punctuation (’ is ', “ is ", – and — are -, … is ...), the no-break and
// other spaces (a space) and characters without ink (nothing); null for any
// other character.
const char* KeyboardForm(char16_t c);

// UTF-16 text with each character that GBK lacks and the keyboard has a form
// of in that form; the rest stays.
std::u16string KeyboardFormsOfWhatGbkLacks(const std::u16string& text);

// GBK text as rows ask for it: every line end (CR LF, LF or CR alone) is CR LF,
// the blanks (space, tab, ideographic space) at a line's start and end are
// dropped and a tab within a line is one space. With `keyboardPunctuation`
// (English articles) each GBK character with a keyboard form is that form.
std::string KeyboardText(const std::string& gbk, bool keyboardPunctuation);
