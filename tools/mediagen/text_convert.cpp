/*
 * Converts text between UTF-8 and GBK with iconv, and builds the GBK article and score-file texts
 * the program reads. Convert is the shared step. Utf8ToGbk first checks the UTF-8 with DecodeUtf8,
 * so malformed input is reported as such instead of at an iconv position. ConvertArticle then
 * reshapes the GBK text with KeyboardText and checks it byte by byte.
 */
#include "text_convert.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>

#include "font.h"
#include "practice/rules/article_keyboard.h"

namespace mediagen {

namespace {

bool Convert(const char* to, const char* from, const std::string& in, std::string& out,
             std::string& error) {
  iconv_t cd = iconv_open(to, from);
  if (cd == (iconv_t)-1) { error = std::string("no conversion from ") + from + " to " + to; return false; }
  out.clear();
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  char buf[4096];
  bool ok = true;
  // Output goes through a 4096-byte buffer. E2BIG only means the buffer filled, so its bytes are
  // appended and the loop continues.
  while (left > 0) {
    char* dst = buf;
    size_t room = sizeof buf;
    size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf, dst - buf);
    if (r == (size_t)-1 && errno != E2BIG) {
      // at is the number of bytes consumed before the failing sequence. For UTF-8 input,
      // continuation bytes (10xxxxxx) add no column, so columns count characters. In "好x" a
      // failure at x gives at 3 and column 2.
      size_t at = in.size() - left;
      int line = 1, col = 1;
      for (size_t i = 0; i < at; ++i) {
        if (in[i] == '\n') { ++line; col = 1; }
        else if (((unsigned char)in[i] & 0xC0) != 0x80 || std::string(from) != "UTF-8") ++col;
      }
      error = "line " + std::to_string(line) + ", column " + std::to_string(col) + ": " +
              (errno == EILSEQ ? "character not representable" : "incomplete character");
      ok = false;
      break;
    }
  }
  iconv_close(cd);
  return ok;
}

}  // namespace

bool Utf8ToGbk(const std::string& utf8, std::string& gbk, std::string& error) {
  std::u32string cps;
  if (!DecodeUtf8(utf8, cps)) { error = "not valid UTF-8"; return false; }
  return Convert("GBK", "UTF-8", utf8, gbk, error);
}

bool GbkToUtf8(const std::string& gbk, std::string& utf8, std::string& error) {
  return Convert("UTF-8", "GBK", gbk, utf8, error);
}

bool ConvertArticle(const std::string& utf8, bool ascii_only, std::string& gbk, std::string& error) {
  std::string text = utf8;
  // Drops a UTF-8 byte-order mark.
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
  std::string g;
  if (!Utf8ToGbk(text, g, error)) return false;
  // As the program reads an article: CR LF line ends, no blanks at a line's ends.
  gbk = KeyboardText(g, ascii_only);
  int line = 1;
  for (char ch : gbk) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == '\n') ++line;
    // Checked after KeyboardText, so only its CR and LF may stay. Lines are counted by LF.
    if ((c < 0x20 && c != '\r' && c != '\n') || c == 0x7F) {
      error = "line " + std::to_string(line) + ": control character";
      return false;
    }
    // Every byte of a GBK double-byte character is above 0x7E, so any Chinese character fails
    // here.
    if (ascii_only && c > 0x7E) {
      error = "line " + std::to_string(line) + ": not a plain ASCII character";
      return false;
    }
  }
  while (gbk.size() >= 2 && gbk.compare(gbk.size() - 2, 2, "\r\n") == 0) gbk.resize(gbk.size() - 2);
  if (gbk.empty()) { error = "the article is empty"; return false; }
  return true;
}

std::string EmptyScoreFile() {
  static const char* kFields[] = {u8"用户", u8"打字类型", u8"用时", u8"总数", u8"正确率",
                                  u8"错误", u8"速度", u8"日期", u8"文章"};
  static const int kWidths[] = {100, 20, 20, 20, 20, 20, 20, 40, 100};
  std::string head1, head2, err;
  // Conversion errors are ignored for these fixed texts.
  Utf8ToGbk(u8"Tapmira 打字成绩记录", head1, err);
  for (int i = 0; i < 9; ++i) {
    std::string f;
    Utf8ToGbk(kFields[i], f, err);
    // Each field but the last is padded with blanks to its width in bytes; a Chinese character
    // takes two bytes in GBK.
    if (i < 8) f.resize(kWidths[i], ' ');
    head2 += f;
  }
  return head1 + "\r\n" + head2 + "\r\n";
}

}  // namespace mediagen
