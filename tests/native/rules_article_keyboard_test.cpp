// Articles as the keyboard types them: line ends of any system, blanks that
// cannot be seen, tabs, and the typographic punctuation of English text.
#include <gtest/gtest.h>

#include <string>

#include "practice/rules/article_encoding.h"
#include "practice/rules/article_keyboard.h"

namespace {

TEST(KeyboardText, EveryLineEndIsCrLfAndBlanksAtALinesEndsGo) {
  // LF, CR and CR LF; an indent of ideographic spaces, blanks nobody sees at
  // line ends, a line of blanks, and tabs within lines.
  const std::string gbk = "　　中文　段落\n"
                          "abc \t \r"
                          "  x\ty\t\tz  \r\n"
                          " \t　\n"
                          "end\r";
  const std::string lines = "中文　段落\r\nabc\r\nx y  z\r\n\r\nend\r\n";
  EXPECT_EQ(KeyboardText(gbk, false), lines);
  EXPECT_EQ(KeyboardText(lines, false), lines);
  EXPECT_EQ(KeyboardText("", true), "");
}

TEST(KeyboardText, EnglishAsksForTheKeyboardsPunctuation) {
  // "don’t ‘stop’ “here” – now — then… a b „x“ ‹y› zw sp" with a no-break space
  // and a zero-width space: from UTF-8 (some of it lacking in GBK), then in GBK.
  const std::string utf8 =
      "don\xE2\x80\x99t \xE2\x80\x98stop\xE2\x80\x99 \xE2\x80\x9Chere\xE2\x80\x9D \xE2\x80\x93 now "
      "\xE2\x80\x94 then\xE2\x80\xA6 a\xC2\xA0" "b \xE2\x80\x9Ex\xE2\x80\x9C \xE2\x80\xB9y\xE2\x80\xBA zw\xE2\x80\x8Bsp";
  const TArticleDecoding d = DecodeArticle(utf8);
  ASSERT_TRUE(d.IsText);
  EXPECT_EQ(d.Replaced, 0u) << "each character GBK lacks has a keyboard form";
  const std::string english = "don't 'stop' \"here\" - now - then... a b \"x\" 'y' zwsp";
  EXPECT_EQ(KeyboardText(d.Gbk, true), english);
  EXPECT_EQ(KeyboardText("don’t “stop”　here—now…", true), "don't \"stop\" here-now...");
  // Chinese articles keep what the input method types.
  EXPECT_EQ(KeyboardText(d.Gbk, false), "don’t ‘stop’ “here” – now — then… a b \"x“ 'y' zwsp");
  EXPECT_STREQ(KeyboardForm(0x4E2D), nullptr);
}

}  // namespace
