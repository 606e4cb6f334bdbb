/*
 * Drives practice runs through the real main window: the radio groups choose type and length,
 * Button1 starts, pauses and resumes, and its caption (开始, 暂停, 继续) shows the run's state. Keys are
 * posted to whatever has the focus, and each Timer1Timer call stands for one second, so a minute
 * is sixty calls with no real waiting. The tests read the session's counters and items, the score
 * records in Practice.Scores, the message boxes caught in boxes.Calls, and the score file as a
 * recreated form reads it back. FirstItemKeys maps each type to the keys its first item asks for.
 */
#include <gtest/gtest.h>

#include "main_form_fixture.h"
#include "prompt_box.h"
#include "screenshot.h"
#include "users/Unit3.h"

namespace {

// Practice runs in the real main window: types chosen and started by clicks,
// keys posted as the keyboard posts them, time stepped by calling the timers.
class PracticeRun : public MainFormTest {
protected:
  // Length item 0 is the one that ends a run after sixty Timer1 ticks, as the letter drill shows.
  // The 暂停 caption is the sign that the run started.
  void StartType(int type, int lengthItem = 0) {
    Click(form->RadioGroup1->Buttons(type)->Handle());
    Click(form->RadioGroup2->Buttons(lengthItem)->Handle());
    Click(form->Button1->Handle());
    ASSERT_EQ(form->Button1->GetCaption(), "暂停");
  }
  // Each character becomes a virtual key through KeyOf and goes to the focused window, so where
  // the run put the focus decides where the keys land.
  void Type(const std::string& keys) {
    for (char c : keys) Key(Focused(), KeyOf(c));
  }
  void Seconds(int n) {
    for (int i = 0; i < n; ++i) form->Timer1Timer(form);
  }
  const TRunCounters& Counters() { return form->Session->Counters(); }
  const TPracticeItems& Items() { return form->Session->Items(); }
};

// Type 1 is the lower-case letter drill: a hit turns Label3 red and enables Timer5, and one Timer5
// tick brings a new symbol, restores the colour and disables the timer again.
TEST_F(PracticeRun, LetterDrillCountsHitsFlashesAndRecordsAMinute) {
  StartType(1);
  EXPECT_EQ(form->Label1->GetCaption(), "a");
  EXPECT_EQ(form->Label4->GetCaption(), "d");
  EXPECT_TRUE(form->GetKeyPreview());
  EXPECT_FALSE(form->RadioGroup1->GetVisible());
  Type("c");
  EXPECT_EQ(Counters().KeyHits, 1);
  EXPECT_EQ(form->Label3->GetFont()->GetColor(), clRed);
  EXPECT_TRUE(form->Timer5->GetEnabled());
  form->Timer5Timer(form);
  EXPECT_NE(form->Label3->GetCaption(), "c") << "a hit symbol never comes straight back";
  EXPECT_EQ(form->Label3->GetFont()->GetColor(), clHighlight);
  EXPECT_FALSE(form->Timer5->GetEnabled());
  // The miss is the first letter from 'a' upward that none of the four drill symbols shows, so at
  // most four letters are skipped.
  std::string miss = "a";
  while (miss[0] <= 'z' && (Items().DrillSymbols[1] == miss || Items().DrillSymbols[2] == miss ||
                            Items().DrillSymbols[3] == miss || Items().DrillSymbols[4] == miss))
    ++miss[0];
  Type(miss);  // on no label
  EXPECT_EQ(Counters().ErrorCount, 1);

  // 59 ticks leave no record; the sixtieth ends the run. The record then holds 1 hit plus 1 error:
  // total 2, accuracy 1 of 2 = 50%, and 2 per minute over one minute.
  Seconds(59);
  EXPECT_EQ(Practice.Scores.ScoreCount, 0);
  Seconds(1);  // the test length: the clock ends the run
  EXPECT_EQ(form->Button1->GetCaption(), "开始");
  ASSERT_EQ(Practice.Scores.ScoreCount, 1);
  const svlScoreSet& r = Practice.Scores.ScoreRecords[1];
  EXPECT_EQ(r.User, "abc");
  EXPECT_EQ(r.PracticeType, "英文(小)");
  EXPECT_EQ(r.TimeUsed, "0:1:0");
  EXPECT_EQ(r.Total, "2字");
  EXPECT_EQ(r.AccuracyText, "50%");
  EXPECT_EQ(r.Errors, "1");
  EXPECT_EQ(r.Speed, "2字/分");
  EXPECT_EQ(form->Label1->GetCaption(), "完");
  EXPECT_TRUE(form->RadioGroup1->GetVisible());
}

// The result line is broken only between its fields: the label's text, as
// the system draws it wrapped in the label, takes exactly the lines the
// window made, and they all show.
TEST_F(PracticeRun, TheResultLineWrapsOnlyBetweenFields) {
  // Type 20 with length item 1 is stopped by Esc after 76 ticks, which the caption shows as
  // 0:1:16.
  StartType(20, 1);  // the longest line: an article's, with its corrections
  Seconds(76);
  Key(Focused(), VK_ESCAPE);
  TLabel* result = form->Label6;
  const std::string caption = result->GetCaption();
  ASSERT_EQ(caption.find("数字文章练习,总数:"), 0u) << caption;
  int lines = 1;
  // One line more than the "\r\n" breaks the window put in, so a caption with two breaks counts 3
  // lines.
  for (std::size_t at = caption.find("\r\n"); at != std::string::npos; at = caption.find("\r\n", at + 2)) ++lines;
  EXPECT_GT(lines, 1) << "the line is wider than the label";
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, result->GetFont()->Handle());
  const std::wstring wide = GbkToWide(caption);
  RECT drawn{0, 0, result->GetWidth(), 0};
  // DT_CALCRECT with the label's width only measures the wrapped text. If the system broke a field
  // anywhere beyond the window's own breaks, the height would exceed lines times tmHeight, e.g. 3
  // lines at 16 pixels must measure exactly 48.
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &drawn, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  EXPECT_EQ(drawn.bottom, lines * metrics.tmHeight) << caption;
  EXPECT_LE(drawn.bottom, result->GetHeight());
  EXPECT_NE(caption.find("用时:0:1:16"), std::string::npos) << caption;
  RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  EXPECT_TRUE(SaveWindowShot(form->Handle(), ArtefactFolder() + "result-line.bmp"));
}

// Length item 4 is sixty minutes, so only Esc ends these runs: at 59 ticks no record is written,
// at 125 one is, with 0% accuracy because nothing was typed.
TEST_F(PracticeRun, EscapeEndsShortRunsWithoutRecordAndLongOnesWithIt) {
  StartType(0, 4);  // 60 minutes
  Seconds(59);
  Key(Focused(), VK_ESCAPE);
  EXPECT_EQ(form->Button1->GetCaption(), "开始");
  EXPECT_EQ(Practice.Scores.ScoreCount, 0);

  StartType(0, 4);
  Seconds(125);
  Key(Focused(), VK_ESCAPE);
  ASSERT_EQ(Practice.Scores.ScoreCount, 1);
  EXPECT_EQ(Practice.Scores.ScoreRecords[1].TimeUsed, "0:2:5");
  EXPECT_EQ(Practice.Scores.ScoreRecords[1].AccuracyText, "0%") << "nothing typed";
}

// Type 15 keeps a full code in Edit1 until Space submits it, and the box empties after the
// submission. Shift+Esc pauses by disabling Timer1 and Edit1; Button1 resumes and gives the focus
// back to Edit1.
TEST_F(PracticeRun, WubiCodeEntryHitsOnSpaceAndPausesWithShiftEscape) {
  StartType(15);
  ASSERT_EQ(GetFocus(), form->Edit1->Handle());
  const std::string code = Items().WubiCharItems[1].Codes[1];
  ASSERT_FALSE(code.empty());
  Type(code);
  EXPECT_EQ(Counters().CodeHits, 0) << "type 15 waits for Space even after four letters";
  Type(" ");
  EXPECT_GE(Counters().CodeHits, 1);
  EXPECT_EQ(form->Edit1->GetText(), "");

  ShiftEscape();
  EXPECT_EQ(form->Button1->GetCaption(), "继续");
  EXPECT_FALSE(form->Timer1->GetEnabled());
  EXPECT_FALSE(form->Edit1->GetEnabled());
  Click(form->Button1->Handle());
  EXPECT_EQ(form->Button1->GetCaption(), "暂停");
  EXPECT_EQ(GetFocus(), form->Edit1->Handle());
  ShiftEscape(true);  // Ctrl+Shift+Esc ends
  EXPECT_EQ(form->Button1->GetCaption(), "开始");
}

// Type 10 shows the first item's code in Label5 and its picture at width 225.
TEST_F(PracticeRun, WubiFollowDrillShowsHintAndPicture) {
  StartType(10);
  const svlcharset& item = Items().WubiCharItems[1];
  EXPECT_EQ(form->Label5->GetCaption(), item.Codes[1]);
  EXPECT_FALSE(form->Image1->Picture()->Empty());
  EXPECT_EQ(form->Image1->GetWidth(), 225);
  Pump();
  ASSERT_TRUE(SaveWindowShot(form->Handle(), ArtefactFolder() + "wubi-follow-drill.bmp"));
  // The fourth letter submits in type 10.
  std::string code = item.Codes[1];
  // Only a four-letter code submits on its fourth key, so a shorter code is not typed here; the
  // one submission counts as either a hit or an error.
  if (code.size() == 4) {
    Type(code);
    EXPECT_EQ(Counters().CodeHits + Counters().ErrorCount, 1);
  }
}

// In type 17 each Timer7Timer call moves the symbol left by a step the track bar sets: position 10
// moves it 5, position 1 a further 14, 19 in all.
TEST_F(PracticeRun, LetterGameMovesTheSymbolAndStopsAtPause) {
  StartType(17);
  EXPECT_TRUE(form->Label15->GetVisible());
  EXPECT_TRUE(form->Timer7->GetEnabled());
  const int left = form->Label15->GetLeft();
  form->TrackBar1->SetPosition(10);
  form->Timer7Timer(form);
  EXPECT_EQ(form->Label15->GetLeft(), left - 5);
  form->TrackBar1->SetPosition(1);
  form->Timer7Timer(form);
  EXPECT_EQ(form->Label15->GetLeft(), left - 19);
  // The real 1 ms timer keeps moving the symbol: this key is handled at once.
  const int beforeHit = form->Label15->GetLeft();
  const std::string symbol = form->Label15->GetCaption();
  // The key-up lParam 0xC0000001 carries the previous-state and transition bits of a real release.
  // ProcessMessages handles both messages before the test reads the counters and position.
  PostMessageW(Focused(), WM_KEYDOWN, static_cast<WORD>(symbol[0]), 1);
  PostMessageW(Focused(), WM_KEYUP, static_cast<WORD>(symbol[0]), 0xC0000001);
  Application->ProcessMessages();
  EXPECT_EQ(Counters().KeyHits, 1);
  EXPECT_GT(form->Label15->GetLeft(), beforeHit) << "a hit symbol starts again at the right";
  EXPECT_NE(form->Label15->GetCaption(), symbol);
  Pump();
  ASSERT_TRUE(SaveWindowShot(form->Handle(), ArtefactFolder() + "letter-game.bmp"));
  ShiftEscape();
  EXPECT_FALSE(form->Timer7->GetEnabled()) << "a paused game keeps its symbol still";
}

// A click during a pause (here on 全屏/窗口) takes the focus; Shift+Esc and Esc
// still reach the run, and the keys go where the run takes them after it.
TEST_F(PracticeRun, EscapeReachesThePausedRunAfterAClick) {
  // For types 17, 20 and 15 in turn: pause, click Button6 so it holds the focus, then Shift+Esc
  // must still resume. After that a game key must count as a hit, and the other types must have
  // put the focus back in Edit2 for type 20 or Edit1 for type 15.
  for (int type : {17, 20, 15}) {
    SCOPED_TRACE(type);
    StartType(type);
    ShiftEscape();
    ASSERT_EQ(form->Button1->GetCaption(), "继续");
    Click(form->Button6->Handle());
    ASSERT_EQ(GetFocus(), form->Button6->Handle());
    ShiftEscape();
    ASSERT_EQ(form->Button1->GetCaption(), "暂停");
    if (type == 17) {
      const std::string symbol = form->Label15->GetCaption();
      PostMessageW(Focused(), WM_KEYDOWN, static_cast<WORD>(symbol[0]), 1);
      Application->ProcessMessages();
      EXPECT_EQ(Counters().KeyHits, 1);
    } else {
      EXPECT_EQ(GetFocus(), (type == 20 ? form->Edit2 : form->Edit1)->Handle());
    }
    ShiftEscape();
    Click(form->Button6->Handle());
    Key(Focused(), VK_ESCAPE);
    EXPECT_EQ(form->Button1->GetCaption(), "开始");
  }
}

// What item 1 of the running type asks to be typed, as keys.
std::string FirstItemKeys(int type, const TPracticeItems& items, TForm1* form) {
  // Code types end with a space that submits, while the root types 7 and 12 need only the key
  // itself. Types 0 to 2 take the label's symbol, and default covers the two games, 17 and 18.
  switch (type) {
    case 0: case 1: case 2: return form->Label1->GetCaption();
    case 3: case 4: return items.PinyinItems[1].Pinyin + " ";
    case 5: case 6: return items.PinyinPhraseItems[1].Pinyin + " ";
    case 7: case 12: return items.RootItems[1].Key;
    case 8: case 13: return items.Level1Items[1].Key + " ";
    case 9: case 14: return items.Level2Items[1].Code + " ";
    case 10: case 15: return items.WubiCharItems[1].Codes[1] + " ";
    case 11: case 16: return items.WubiPhraseItems[1].Code + " ";
    default: return form->Label15->GetCaption();
  }
}

// One correct item, then sixty ticks, gives each type one record. Records pile up over the loop,
// so type n leaves n + 1 of them. Letter types and games count KeyHits, all the others CodeHits.
TEST_F(PracticeRun, EveryTypeUpToTheGamesPlaysAMinuteIntoAScoreRecord) {
  const char* captions[] = {"英文(大)", "英文(小)", "数字练习", "拼单字练", "拼单字跟", "拼词组练", "拼词组跟",
                            "字根跟打", "一级跟打", "二级跟打", "五笔单跟", "五笔词跟", "字根练习", "一级简码",
                            "二级简码", "五笔单练", "五笔词练", "英文游戏", "数字游戏"};
  for (int type = 0; type <= 18; ++type) {
    SCOPED_TRACE(captions[type]);
    StartType(type);
    const std::string keys = FirstItemKeys(type, Items(), form);
    Type(keys);
    const int hits = type <= 2 || type >= 17 ? Counters().KeyHits : Counters().CodeHits;
    EXPECT_EQ(hits, 1) << "typed '" << keys << "'";
    EXPECT_EQ(Counters().ErrorCount, 0);
    Seconds(60);
    ASSERT_EQ(Practice.Scores.ScoreCount, type + 1);
    const svlScoreSet& r = Practice.Scores.ScoreRecords[type + 1];
    EXPECT_EQ(r.PracticeType, captions[type]);
    EXPECT_EQ(r.TimeUsed, "0:1:0");
    EXPECT_EQ(r.Total, "1字");
    EXPECT_EQ(r.AccuracyText, "100%");
    EXPECT_EQ(r.Errors, "0");
    EXPECT_EQ(r.Speed, "1字/分");
    EXPECT_NE(r.DateText.find("年"), std::string::npos);
    EXPECT_EQ(form->Button1->GetCaption(), "开始");
  }
}

// Type 19 with no article chosen must raise exactly one information box and leave the run
// unstarted, with the type choice still visible.
TEST_F(PracticeRun, StartRefusesMissingArticleChoice) {
  Click(form->RadioGroup1->Buttons(19)->Handle());
  Click(form->Button1->Handle());
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.Calls[0].Text, "请先选择练习的英文文章。");
  EXPECT_EQ(boxes.Calls[0].Caption, "提示");
  EXPECT_EQ(boxes.Calls[0].Flags, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION));
  EXPECT_EQ(form->Button1->GetCaption(), "开始");
  EXPECT_TRUE(form->RadioGroup1->GetVisible());
}

// Types 10 and 16 show 4 single characters and 2 phrases, and the items are random, so the run is
// restarted up to 20 times until a four-letter code turns up. "zzzz" must be submitted by its
// fourth key as one error that empties the box, and the good code typed next must count as a hit
// with no further error.
TEST_F(PracticeRun, FourthKeyOfAMissedCodeNeverStartsTheNextOne) {
  for (int type : {10, 16}) {
    SCOPED_TRACE(type);
    std::string good;  // a four-letter code of an item on the screen
    // The items are drawn at random: start again until one has a four-letter code.
    for (int attempt = 0; attempt < 20 && good.empty(); ++attempt) {
      if (attempt > 0) Key(Focused(), VK_ESCAPE);
      StartType(type);
      const int shown = type == 10 ? 4 : 2;
      for (int n = 1; n <= shown && good.empty(); ++n)
        for (int k = 1; k <= 4 && good.empty(); ++k) {
          const std::string c = type == 10 ? Items().WubiCharItems[n].Codes[k] : Items().WubiPhraseItems[n].Code;
          if (c.size() == 4) good = c;
        }
    }
    ASSERT_EQ(good.size(), 4u);
    Type("zzzz");  // no Wubi code
    EXPECT_EQ(form->Edit1->GetText(), "") << "the fourth key went with the submitted code";
    EXPECT_EQ(Counters().ErrorCount, 1);
    Type(good);
    EXPECT_EQ(Counters().CodeHits, 1);
    EXPECT_EQ(Counters().ErrorCount, 1);
    Key(Focused(), VK_ESCAPE);
  }
}

// Text typed into Edit1 after a run ended must be cleared by the next start, so the first code of
// the new run counts as a hit with no error.
TEST_F(PracticeRun, StartEmptiesWhatWasTypedIntoTheBoxAfterTheLastRun) {
  StartType(15);
  Key(Focused(), VK_ESCAPE);
  form->Edit1->SetFocus();
  Type("ab");
  ASSERT_EQ(form->Edit1->GetText(), "ab");
  Click(form->Button1->Handle());
  EXPECT_EQ(form->Edit1->GetText(), "");
  const std::string code = Items().WubiCharItems[2].Codes[1];
  Type(code + " ");
  EXPECT_EQ(Counters().CodeHits, 1) << "the first code of the new run counts";
  EXPECT_EQ(Counters().ErrorCount, 0);
}

// Before any run, keys to the focused window, to the form and to Edit1 must leave Label1, Label4
// and the Label6 note as they were. Starting type 1 then switches to the run's screen.
TEST_F(PracticeRun, KeysBeforeTheFirstRunLeaveTheIdleScreenAsDesigned) {
  const std::string note = form->Label6->GetCaption();
  ASSERT_NE(note.find("注意"), std::string::npos);
  Type("qw");
  Key(form->Handle(), 'E');
  form->Edit1->SetFocus();
  Type("rt");
  EXPECT_EQ(form->Label1->GetCaption(), "打");
  EXPECT_EQ(form->Label4->GetCaption(), "习");
  EXPECT_TRUE(form->Label1->GetVisible());
  EXPECT_EQ(form->Label6->GetCaption(), note);
  StartType(1);  // the run's screen from the start on
  EXPECT_EQ(form->Label1->GetCaption(), "a");
}

// What the program finds in its folder at the next start, as the learner sees it.
TEST_F(PracticeRun, FinishedRunsSurviveAProcessThatNeverShutsDown) {
  StartType(1);
  Seconds(60);
  StartType(0);
  Seconds(60);
  ASSERT_EQ(Practice.Scores.ScoreCount, 2);
  // Killed: the window goes without its close handler, nothing else is written.
  delete form;
  form = nullptr;
  Practice = TPracticeState{};
  form = CreateFormObject<TForm1>(Application);
  ASSERT_TRUE(Practice.StartedUp);
  ASSERT_EQ(Practice.Scores.ScoreCount, 2);
  EXPECT_EQ(Practice.Scores.ScoreRecords[1].PracticeType, "英文(小)");
  EXPECT_EQ(Practice.Scores.ScoreRecords[2].PracticeType, "英文(大)");
  std::unique_ptr<TForm3> query(CreateFormObject<TForm3>(Application));
  query->Show();
  Pump();
  EXPECT_EQ(query->ListView1->Items()->Count(), 2);
}

// The file holds two header lines, a record, a damaged "x" line and the record again. Start-up
// must load 2 records, raise one box naming svlScore.bak and keep the original bytes there. Two
// more runs must add records without a second box, leaving 4 records and no damaged line in the
// rewritten file.
TEST_F(PracticeRun, LinesTheReaderLeavesAreKeptInACopyToldOnce) {
  delete form;
  form = nullptr;
  const std::string line = FormatScoreLine({"bob", "英文(大)", "0:1:0", "9字", "100%", "0", "9字/分", "d", ""});
  const std::string text = "h1\r\nh2\r\n" + line + "\r\nx\r\n" + line + "\r\n";  // a damaged line, then a record
  ASSERT_TRUE(WriteFileBytes(folder + "svlScore.dat", text.data(), text.size()));
  Practice = TPracticeState{};
  form = CreateFormObject<TForm1>(Application);
  ASSERT_TRUE(Practice.StartedUp) << "the program starts";
  form->Show();
  Pump();
  EXPECT_EQ(Practice.Scores.ScoreCount, 2);
  ASSERT_EQ(boxes.Calls.size(), 1u) << "told at start-up";
  for (int run = 0; run < 2; ++run) {
    StartType(1);
    Seconds(60);
  }
  ASSERT_EQ(boxes.Calls.size(), 1u) << "told once";
  EXPECT_EQ(boxes.Calls[0].Caption, "提示");
  EXPECT_NE(boxes.Calls[0].Text.find("svlScore.bak"), std::string::npos) << boxes.Calls[0].Text;
  TBytes copy;
  ASSERT_TRUE(ReadFileBytes(folder + "svlScore.bak", copy));
  EXPECT_EQ(std::string(copy.begin(), copy.end()), text);
  TScoreTable now;
  ReadScoreFile(folder + "svlScore.dat", now);
  EXPECT_EQ(now.ScoreCount, 4);
  EXPECT_EQ(now.DamagedLines, 0) << "rewritten without it at start-up";
}

// No video file is present, so the help menu item must raise one box that names the file it could
// not open.
TEST_F(PracticeRun, AHelpFileThatCannotBeOpenedIsNamed) {
  form->N6Click(form);  // no demonstration video ships
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.Calls[0].Caption, "提示");
  EXPECT_NE(boxes.Calls[0].Text.find("Tapmira2020使用演示.mp4"), std::string::npos) << boxes.Calls[0].Text;

  // The system's box, from a folder that put a break inside the name: the name's
  // line fits the box's text, so no word of it is broken.
  SetProgramFolderOverride("C:\\TapmiraTutor\\");
  RealMessageBoxes real;
  TPromptAnswer answer;
  answer.Key = VK_RETURN;
  answer.Shot = "help_video_not_opened.bmp";
  int width = 0, room = -1;
  answer.Seen = [&](HWND box) {
    // 0xFFFF is the id of the static text control inside the system's message box; its client
    // width is the room the text has.
    HWND text = GetDlgItem(box, 0xFFFF);
    RECT r;
    GetClientRect(text, &r);
    room = r.right;
    wchar_t all[1024] = {};
    GetWindowTextW(text, all, 1024);
    // The line (between line breaks) that holds the name.
    std::wstring line = all;
    // The line runs from just after the last '\n' before the name up to the next '\r'; a name on
    // the first line is taken from the start.
    const std::size_t at = line.find(L"Tapmira2020"), from = line.rfind(L'\n', at);
    line = line.substr(from == std::wstring::npos ? 0 : from + 1);
    line = line.substr(0, line.find(L'\r'));
    HDC dc = GetDC(text);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(text, dc);
    width = extent.cx;
  };
  {
    // The answering prompt is scoped so that it is gone before the results are checked.
    TAnswerPrompt answering(answer);
    form->N6Click(form);
  }
  ASSERT_TRUE(answer.Answered);
  EXPECT_NE(answer.Text.find("Tapmira2020使用演示.mp4"), std::string::npos) << answer.Text;
  EXPECT_LE(width, room) << answer.Text;
}

}  // namespace
