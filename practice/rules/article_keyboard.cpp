/*
 * Turns characters that have no key into what a keyboard types instead, working from one table
 * sorted by code. On first use the table is split once by whether GBK holds each character.
 * Unicode articles have the characters GBK lacks replaced before conversion, through
 * KeyboardFormsOfWhatGbkLacks. English articles get the characters GBK does hold replaced while
 * KeyboardText normalises the GBK text. KeyboardText also makes every line end CR LF and drops the
 * blanks at the start and end of each line.
 */
#include "practice/rules/article_keyboard.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>
#include <unordered_map>

#include "practice/rules/article_text.h"
#include "toolkit/base/unicode_gbk.h"

namespace {
// Keys may be empty: the character is dropped, adding nothing.
struct TForm {
  char16_t Code;
  const char* Keys;
};

// By code.
const TForm kForms[] = {
    {0x00A0, " "},  {0x00AB, "\""}, {0x00AD, ""},    {0x00BB, "\""}, {0x02BC, "'"},  {0x2000, " "},
    {0x2001, " "},  {0x2002, " "},  {0x2003, " "},   {0x2004, " "},  {0x2005, " "},  {0x2006, " "},
    {0x2007, " "},  {0x2008, " "},  {0x2009, " "},   {0x200A, " "},  {0x200B, ""},   {0x200C, ""},
    {0x200D, ""},   {0x2010, "-"},  {0x2011, "-"},   {0x2012, "-"},  {0x2013, "-"},  {0x2014, "-"},
    {0x2015, "-"},  {0x2018, "'"},  {0x2019, "'"},   {0x201A, "'"},  {0x201B, "'"},  {0x201C, "\""},
    {0x201D, "\""}, {0x201E, "\""}, {0x201F, "\""},  {0x2026, "..."}, {0x202F, " "}, {0x2032, "'"},
    {0x2033, "\""}, {0x2039, "'"},  {0x203A, "'"},   {0x205F, " "},  {0x2060, ""},   {0x2212, "-"},
    {0x3000, " "},  {0xFEFF, ""},
};

// The forms split by whether GBK has the character: by its GBK code, or lacking.
struct TGbkForms {
  // Keyed by lead byte times 256 plus trail byte, the same key KeyboardText builds from a two-byte
  // character.
  std::unordered_map<unsigned, const char*> ByGbkCode;
  std::set<char16_t> Lacking;
};

// Built once, on the first call, and shared by both conversions below.
const TGbkForms& GbkForms() {
  static const TGbkForms forms = [] {
    TGbkForms f;
    for (const TForm& form : kForms) {
      std::size_t missing = 0;
      const std::string gbk = Utf16ToGbk(std::u16string(1, form.Code), missing);
      // A character counts as GBK's only when it converts with nothing missing and to exactly two
      // bytes; anything else goes to Lacking.
      if (missing == 0 && gbk.size() == 2)
        f.ByGbkCode[static_cast<unsigned char>(gbk[0]) * 256u + static_cast<unsigned char>(gbk[1])] = form.Keys;
      else
        f.Lacking.insert(form.Code);
    }
    return f;
  }();
  return forms;
}

// A one-byte space or tab, or the two-byte ideographic space A1 A1.
bool IsBlank(const char* c, std::size_t length) {
  return length == 1 ? *c == ' ' || *c == '\t' : length == 2 && c[0] == '\xA1' && c[1] == '\xA1';
}
}  // namespace

const char* KeyboardForm(char16_t c) {
  const TForm* end = std::end(kForms);
  // lower_bound relies on kForms staying sorted by Code; an entry out of order would not be found.
  const TForm* f = std::lower_bound(std::begin(kForms), end, c, [](const TForm& a, char16_t b) { return a.Code < b; });
  return f != end && f->Code == c ? f->Keys : nullptr;
}

std::u16string KeyboardFormsOfWhatGbkLacks(const std::u16string& text) {
  const std::set<char16_t>& lacking = GbkForms().Lacking;
  std::u16string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    if (lacking.count(c) == 0) {
      out += c;
      continue;
    }
    // Every code in Lacking comes from kForms, so the form found here is never null; an empty form
    // adds nothing.
    for (const char* k = KeyboardForm(c); *k; ++k) out += static_cast<char16_t>(*k);
  }
  return out;
}

std::string KeyboardText(const std::string& gbk, bool keyboardPunctuation) {
  const auto& byCode = GbkForms().ByGbkCode;
  std::string out;
  out.reserve(gbk.size() + gbk.size() / 32);
  std::size_t lineStart = 0;  // where the line being written starts in out
  std::string blanks;         // blanks since the line's last other character, not yet written
  for (std::size_t i = 0; i < gbk.size();) {
    if (gbk[i] == '\r' || gbk[i] == '\n') {
      // CR LF is consumed as one line end; a lone CR or LF is one too, so "a\rb\nc" gives
      // "a\r\nb\r\nc".
      i += gbk[i] == '\r' && i + 1 < gbk.size() && gbk[i + 1] == '\n' ? 2 : 1;
      out += "\r\n";
      lineStart = out.size();
      blanks.clear();
      continue;
    }
    const std::size_t n = GbkCharLength(gbk, i);
    const char* c = &gbk[i];
    std::size_t length = n;
    i += n;
    // Only two-byte characters are looked up, so with English punctuation a GBK “ becomes ".
    if (keyboardPunctuation && n == 2) {
      const auto form = byCode.find(static_cast<unsigned char>(c[0]) * 256u + static_cast<unsigned char>(c[1]));
      if (form != byCode.end()) length = std::strlen(c = form->second);
    }
    // A form of length zero leaves the character out entirely, blanks pending included.
    if (length == 0) continue;
    // Blanks are held back: at a line end they are cleared unwritten, and before a line's first
    // character out is still at lineStart, so "  a b  \n" gives "a b\r\n".
    if (IsBlank(c, length)) {
      if (*c == '\t') blanks += ' ';
      else blanks.append(c, length);
      continue;
    }
    // Blanks stay only between characters of the line.
    if (out.size() > lineStart) out += blanks;
    blanks.clear();
    out.append(c, length);
  }
  // A last line without a line end gets none added, and its trailing blanks are dropped.
  return out;
}
