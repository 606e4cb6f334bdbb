// Articles saved in other encodings, chosen in the real window: each shows its
// own characters, what GBK lacks is told once, and a file that is not text
// gives nothing to type.
#include <gtest/gtest.h>

#include "article_window.h"

namespace {

class ArticleEncodings : public ArticleWindow {
protected:
  // What the first shown row holds, read back as the control shows it.
  std::wstring FirstRow() {
    wchar_t text[256] = {};
    GetWindowTextW(Shown(1)->Handle(), text, 256);
    return text;
  }
  // Chooses the English article `name` and starts it; the boxes shown are in `boxes`.
  void Open(const std::string& name) {
    boxes.Calls.clear();
    Choose(19, 1, name);
    Start();
  }
  void End() {
    if (Running()) Key(Focused(), VK_ESCAPE);
    ASSERT_FALSE(Running());
  }
};

// "café “quoted” 中国" and a second line; an English article asks for the
// keyboard's quotation marks.
const wchar_t kText[] = L"caf\u00E9 \u201Cquoted\u201D \u4E2D\u56FD\r\n";
const wchar_t kShown[] = L"caf\u00E9 \"quoted\" \u4E2D\u56FD\r\n";
const std::string kUtf8 = "caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D \xE4\xB8\xAD\xE5\x9B\xBD\r\nnext";

std::string Utf16Le(const std::wstring& text) {
  return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}
std::string Utf16Be(const std::wstring& text) {
  std::string bytes;
  for (wchar_t c : text) {
    bytes += static_cast<char>(c >> 8);
    bytes += static_cast<char>(c & 0xFF);
  }
  return bytes;
}

TEST_F(ArticleEncodings, UnicodeFilesShowTheirOwnCharacters) {
  const std::wstring text = std::wstring(kText) + L"next";
  const std::pair<const char*, std::string> files[] = {
      {"utf8-mark", "\xEF\xBB\xBF" + kUtf8},
      {"utf8", kUtf8},
      {"utf16le", "\xFF\xFE" + Utf16Le(text)},
      {"utf16be", "\xFE\xFF" + Utf16Be(text)},
  };
  for (const auto& file : files) WriteArticle("English", file.first + std::string(".txt"), file.second);
  for (const auto& file : files) {
    Open(file.first);
    ASSERT_TRUE(Running()) << file.first;
    EXPECT_EQ(FirstRow(), kShown) << file.first;
    EXPECT_TRUE(boxes.Calls.empty()) << file.first << ": " << boxes.Calls[0].Text;
    if (file.first == std::string("utf8-mark")) SaveWindowShot(form->Handle(), ArtefactFolder() + "article_utf8.bmp");
    // The row is typed as it shows: the text with its accented letter and quotes.
    PutText(WideToGbk(L"caf\u00E9 \"quoted\" \u4E2D\u56FD"));
    EXPECT_EQ(Focused(), Input(2)->Handle()) << file.first;
    EXPECT_EQ(Counts().ArticleErrors, 0) << file.first;
    End();
  }
}

// A UTF-8 article saved on another system: LF line ends, indented Chinese
// paragraphs, blanks after lines, tabs and curly quotes. Typing what each row
// shows completes it, through the first page onto the second.
TEST_F(ArticleEncodings, AnArticleFromAnotherSystemIsTypedThroughItsFirstPage) {
  const std::string utf8 = u8"\u3000\u3000春眠不觉晓，处处闻啼鸟。  \n"
                           u8"\u201CDon\u2019t stop,\u201D she said.\t \n"
                           u8"Typing\tis easy\u2026 \u2013 he wrote.\n"
                           u8"\u3000\u3000夜来风雨声，花落知多少。\n"
                           u8"It\u2019s fine.\n"
                           u8"The end of page one.\n"
                           u8"Page two.\n";
  WriteArticle("English", "elsewhere.txt", utf8);
  WriteArticle("Chinese", "elsewhere.txt", utf8);
  const std::wstring english[] = {L"春眠不觉晓，处处闻啼鸟。", L"\"Don't stop,\" she said.",
                                  L"Typing is easy... - he wrote.", L"夜来风雨声，花落知多少。",
                                  L"It's fine.", L"The end of page one."};
  const std::wstring pinyin[] = {L"春眠不觉晓，处处闻啼鸟。", L"\u201CDon\u2019t stop,\u201D she said.",
                                 L"Typing is easy\u2026 \u2013 he wrote.", L"夜来风雨声，花落知多少。",
                                 L"It\u2019s fine.", L"The end of page one."};
  for (int type : {19, 21}) {
    SCOPED_TRACE(type);
    boxes.Calls.clear();
    Choose(type, 1, "elsewhere");
    Start();
    ASSERT_TRUE(Running());
    EXPECT_TRUE(boxes.Calls.empty());
    const std::wstring* rows = type == 19 ? english : pinyin;
    for (int row = 1; row <= 6; ++row) {
      wchar_t shown[256] = {};
      GetWindowTextW(Shown(row)->Handle(), shown, 256);
      EXPECT_EQ(shown, rows[row - 1] + L"\r\n") << row;
    }
    for (int row = 1; row <= 6; ++row) {
      ASSERT_EQ(Focused(), Input(row)->Handle()) << row;
      const std::string text = WideToGbk(rows[row - 1]);
      if (row == 4) {
        TypeText(text.substr(0, 10));
        Pump();
        ASSERT_TRUE(SaveWindowShot(form->Handle(), ArtefactFolder() + (type == 19 ? "article-elsewhere-english.bmp"
                                                                                  : "article-elsewhere-pinyin.bmp")));
        TypeText(text.substr(10));
      } else {
        TypeText(text);
      }
    }
    EXPECT_EQ(Shown(1)->GetText(), "Page two.\r\n") << "the second page";
    EXPECT_EQ(Focused(), Input(1)->Handle());
    EXPECT_EQ(Counts().ArticleErrors, 0);
    if (type == 19) {
      Pump();
      ASSERT_TRUE(SaveWindowShot(form->Handle(), ArtefactFolder() + "article-elsewhere-page2.bmp"));
    }
    End();
  }
}

TEST_F(ArticleEncodings, WhatGbkLacksIsToldOnceAndTheRestIsTyped) {
  // ç and an emoji have no GBK code; the question mark is the text's own.
  WriteArticle("English", "lacks.txt", "\xEF\xBB\xBF" "gar\xC3\xA7on? \xF0\x9F\x98\x80 \xE4\xB8\xAD");
  Open("lacks");
  ASSERT_TRUE(Running());
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.Calls[0].Text, form->ComboBox1->GetText() + "文件中有2个字符无法显示，已换成“?”。");
  EXPECT_EQ(FirstRow(), L"gar?on? ? \u4E2D");
  EXPECT_EQ(Focused(), Input(1)->Handle()) << "the box closed, the learner types";
  TypeKeys("gar");
  EXPECT_EQ(Counts().RowErrors, 0);
  EXPECT_EQ(boxes.Calls.size(), 1u);
  End();
}

// The learner reads that message before the run's clock starts: the time
// spent on it is no part of the run.
TEST_F(ArticleEncodings, TheMessageIsReadBeforeTheClockStarts) {
  WriteArticle("English", "lacks.txt", "\xEF\xBB\xBF" "gar\xC3\xA7on");
  double now = 1000;
  form->Session->Stopwatch = [&now] { return now; };
  int read = 0;
  const TMessageBoxHandler recorder = SetMessageBoxHandler([&](const std::string&, const std::string&, unsigned) {
    ++read;
    now += 100;
    return IDOK;
  });
  Open("lacks");
  SetMessageBoxHandler(recorder);
  ASSERT_EQ(read, 1);
  ASSERT_TRUE(Running());
  now += 61;
  End();
  ASSERT_EQ(Practice.Scores.ScoreCount, 1);
  EXPECT_EQ(Practice.Scores.ScoreRecords[1].TimeUsed, "0:1:1");
}

TEST_F(ArticleEncodings, AFileThatIsNotTextSaysSoAndGivesNothingToType) {
  // A text with NULs after its first line (once cut short there), and a picture.
  WriteArticle("English", "zeros.txt", std::string("first line\r\n\0\0\0binary", 21));
  WriteArticle("English", "picture.txt", std::string("\x89PNG\r\n\x1A\n", 8));
  for (const char* name : {"zeros", "picture"}) {
    Open(name);
    EXPECT_FALSE(Running());
    ASSERT_EQ(boxes.Calls.size(), 1u);
    EXPECT_EQ(boxes.Calls[0].Text, form->ComboBox1->GetText() + "文件不是文本文件，无法打开！");
    EXPECT_FALSE(Shown(1)->GetVisible());
  }
}

}  // namespace
