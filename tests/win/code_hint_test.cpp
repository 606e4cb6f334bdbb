// The Wubi code hint (Label5) beside the decomposition picture under the
// shipped font: the widest codes end before the picture, every letter shown.
#include <gtest/gtest.h>

#include "article_window.h"
#include "screenshot.h"

namespace {

class CodeHint : public ArticleWindow {
protected:
  // The hint's bounds (which take in its ink) end where the picture begins.
  void ExpectWholeBesideThePicture(const std::string& code) {
    SCOPED_TRACE(code);
    Pump();
    ASSERT_EQ(form->Label5->GetCaption(), code);
    ASSERT_TRUE(form->Label5->GetVisible());
    ASSERT_FALSE(form->Image1->Picture()->Empty());
    EXPECT_LE(form->Label5->GetLeft() + form->Label5->GetWidth(), form->Image1->GetLeft())
        << "font height " << form->Label5->GetFont()->GetHeight();
  }
  // The character of a code in the Wubi tables.
  static std::string CharacterOf(const std::string& code) {
    const TWbOneTable& t = Practice.Dictionaries.WbOneTable;
    for (int r = 1; r <= t.Count(); ++r)
      if (t[r].Codes[1] == code) return t[r].Character;
    return std::string();
  }
};

// 五笔单跟 draws its characters from wbs.dat: here one that has the wide code.
TEST_F(CodeHint, WideCodeOfTheCharacterDrill) {
  TWbsTable& wbs = Practice.Dictionaries.WbsTable;
  svlcharsetWBs wide;
  for (int r = 1; r <= wbs.Count(); ++r)
    if (wbs[r].Codes[1] == "ywfw") wide = wbs[r];
  ASSERT_FALSE(wide.Character.empty());
  wbs.Clear();
  wbs.Add(wide);
  Choose(10);
  Start();
  ExpectWholeBesideThePicture("ywfw");
  Pump();
  ASSERT_TRUE(SaveWindowShot(form->Handle(), ArtefactFolder() + "code-hint-ywfw.bmp"));
  Key(Focused(), VK_ESCAPE);
}

// 五笔文章 shows the codes in capitals, which are wider still.
TEST_F(CodeHint, WideCodesOfTheWubiArticle) {
  const char* codes[] = {"ywfw", "wwvn", "kkkk"};
  std::string text;
  for (const char* code : codes) text += CharacterOf(code);
  ASSERT_EQ(text.size(), 6u);
  StartArticle(22, "wide", text);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(HintsSettled());
    ExpectWholeBesideThePicture(UpperCase(codes[i]));
    TypeText(text.substr(2 * static_cast<std::size_t>(i), 2));
  }
}

}  // namespace
