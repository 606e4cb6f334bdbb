/*
 * Tests that drive the user-management dialog (TForm5) and the score-query dialog (TForm3) by
 * clicking their buttons over the real main form. Each test then checks the shared Practice state
 * (user list, current user, score table), the main window caption, the score file on disk and the
 * message boxes recorded in the fixture's boxes. Dialogs are shown non-modally, and Pump runs the
 * queued messages so each click has taken effect before the checks. ScoreQuery first writes a
 * known history to the score file, then reads rows back through list-view messages. One case shows
 * a dialog modally and closes it from a timer callback.
 */
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "main_form_fixture.h"
#include "native/user_list_texts.h"
#include "practice/rules/practice_types.h"
#include "prompt_box.h"
#include "screenshot.h"
#include "users/Unit3.h"
#include "users/Unit5.h"

namespace {

// The dialogs over the real main window, shown non-modally and driven by clicks.
class UserDialogs : public MainFormTest {
protected:
  // Form1 is pointed at the fixture's form only after the base SetUp has made it. TearDown clears
  // it before the base tears the form down, so the global never refers to a destroyed form.
  void SetUp() override {
    MainFormTest::SetUp();
    Form1 = form;
  }
  void TearDown() override {
    Form1 = nullptr;
    MainFormTest::TearDown();
  }
  // SplitUserList fills Practice.Users from the ';'-terminated text, e.g. "abc;bob;carol;" gives
  // the rows abc, bob, carol. The current user is set afterwards.
  void UseList(const std::string& text, const std::string& current) {
    SplitUserList(Practice.Users, text);
    Practice.Users.CurrentUser = current;
  }
  // The dialog is owned by Application and freed by the returned pointer at the end of the test.
  // It is pumped once so it has handled being shown before any click reaches it.
  std::unique_ptr<TForm5> OpenUsers() {
    std::unique_ptr<TForm5> d(CreateFormObject<TForm5>(Application));
    d->Show();
    Pump();
    return d;
  }
  // Sets the list's index directly; no click or mouse message is involved.
  void Select(TForm5& d, int row) { d.ListBox1->SetItemIndex(row); }
  // Button2 opens the name entry, the text is set directly and Button6 confirms, in the order a
  // user would take.
  void NewUser(TForm5& d, const std::string& name) {
    Click(d.Button2->Handle());
    d.Edit1->SetText(name);
    Click(d.Button6->Handle());
  }
  std::string MainCaption() { return WindowText(form->Handle()); }
  // The global qualifier reaches the free Names over the user list rather than this member, which
  // would otherwise call itself.
  static std::vector<std::string> Names() { return ::Names(Practice.Users); }
};

TEST_F(UserDialogs, DeletingTheCurrentUserMakesTheSystemUserCurrent) {
  UseList("abc;bob;carol;", "bob");
  auto d = OpenUsers();
  EXPECT_EQ(d->ListBox1->GetItemsList(), (std::vector<std::string>{"abc", "bob", "carol"}));
  EXPECT_EQ(d->Label2->GetCaption(), "当前用户:bob");
  // The name entry stays hidden until Button2 is pressed.
  EXPECT_FALSE(d->Edit1->GetVisible() || d->Label1->GetVisible() || d->Button6->GetVisible());
  ASSERT_TRUE(SaveWindowShot(d->Handle(), ArtefactFolder() + "user-dialog.bmp"));
  // Row 1 is bob, the current user. After Button3 deletes him, abc, the first name, becomes
  // current, and bob's entry leaves the list text.
  Select(*d, 1);
  Click(d->Button3->Handle());
  EXPECT_EQ(Practice.Users.CurrentUser, "abc");
  EXPECT_EQ(d->Label2->GetCaption(), "当前用户:abc");
  EXPECT_EQ(MainCaption(), UserCaption(Practice.DesignCaption, "abc"));
  EXPECT_EQ(Practice.Users.UserListText, "abc;carol;");
  EXPECT_EQ(d->ListBox1->GetItemsList(), Names());
}

TEST_F(UserDialogs, DeletingAnotherUserRebuildsTheListInOrder) {
  UseList("abc;bob;carol;dave;", "carol");
  auto d = OpenUsers();
  Select(*d, 1);
  Click(d->Button3->Handle());
  EXPECT_EQ(Practice.Users.UserListText, "abc;carol;dave;");
  EXPECT_EQ(Names(), (std::vector<std::string>{"abc", "carol", "dave"}));
  EXPECT_EQ(d->ListBox1->GetItemsList(), Names());
  EXPECT_EQ(Practice.Users.CurrentUser, "carol");
  EXPECT_EQ(MainCaption(), UserCaption(Practice.DesignCaption, "carol"));
  // Deleting a user who is neither current nor first asks nothing.
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(UserDialogs, DeleteRefusesTheSystemUserAndIgnoresNoSelection) {
  UseList("abc;bob;", "abc");
  auto d = OpenUsers();
  Click(d->Button3->Handle());  // no row selected
  EXPECT_TRUE(boxes.Calls.empty());
  // Row 0 is abc, which the dialog treats as the system user: one error box, and the list and its
  // text stay as they were.
  Select(*d, 0);
  Click(d->Button3->Handle());
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.Calls[0].Text, "不能删除系统用户！");
  EXPECT_EQ(boxes.Calls[0].Caption, "错误");
  EXPECT_EQ(boxes.Calls[0].Flags & MB_ICONMASK, static_cast<unsigned>(MB_ICONERROR));
  EXPECT_EQ(Practice.Users.UserListText, "abc;bob;");
  EXPECT_EQ(d->ListBox1->Items()->Count(), 2);
}

TEST_F(UserDialogs, NewUserBecomesCurrentAtOnce) {
  UseList("abc;", "abc");
  auto d = OpenUsers();
  Click(d->Button2->Handle());
  EXPECT_TRUE(d->Edit1->GetVisible() && d->Label1->GetVisible() && d->Button6->GetVisible());
  EXPECT_EQ(d->Label1->GetCaption(), "新建用户名");
  // The score file reads names back without blanks at either end: they are dropped.
  d->Edit1->SetText(" 小明 ");
  Click(d->Button6->Handle());
  EXPECT_EQ(Practice.Users.CurrentUser, "小明");
  EXPECT_EQ(MainCaption(), Practice.DesignCaption + "----小明");
  EXPECT_EQ(Practice.Users.UserListText, "abc;小明;");
  EXPECT_EQ(d->ListBox1->GetItemsList(), Names());
  EXPECT_EQ(d->Label2->GetCaption(), "当前用户:小明") << "the label used to keep the old user";
  EXPECT_FALSE(d->Edit1->GetVisible() || d->Button6->GetVisible());
  // The same name is refused.
  NewUser(*d, "小明");
  EXPECT_EQ(Practice.Users.UserCount, 2);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.Calls[0].Caption, "提示");
}

TEST_F(UserDialogs, TheNewNameBoxIsEmptyAfterAUserIsCreated) {
  UseList("abc;", "abc");
  auto d = OpenUsers();
  // Each name is typed key by key into the edit, so the names only match exactly if the edit
  // starts empty for the second user too.
  for (const std::string name : {"xiaoming", "temp2"}) {
    Click(d->Button2->Handle());
    ASSERT_TRUE(d->Edit1->GetVisible());
    EXPECT_EQ(d->Edit1->GetText(), "") << "before " << name;
    Click(d->Edit1->Handle());
    for (char c : name) Key(d->Edit1->Handle(), KeyOf(c));
    Click(d->Button6->Handle());
    EXPECT_EQ(Practice.Users.CurrentUser, name);
  }
  EXPECT_EQ(Practice.Users.UserListText, "abc;xiaoming;temp2;");
}

TEST_F(UserDialogs, ConfirmWithAnEmptyNameOnlyHidesTheEntry) {
  UseList("abc;", "abc");
  auto d = OpenUsers();
  // An empty name is neither added nor reported; the entry just closes.
  NewUser(*d, "");
  EXPECT_FALSE(d->Edit1->GetVisible() || d->Label1->GetVisible() || d->Button6->GetVisible());
  EXPECT_EQ(Practice.Users.UserListText, "abc;");
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(UserDialogs, NamesTheListCannotHoldAreRefusedWithAMessage) {
  // Each case is refused with one box captioned as a hint: the list is already full, the name is
  // one character too long, the name holds the list's separator, the name duplicates an existing
  // or the system user, the name is only blanks, or it holds a tab.
  const std::string full = ManyNames(MaxUsers);
  struct Case {
    std::string list, name;
  } cases[] = {{full, "extra"}, {"abc;", std::string(MaxUserNameLength + 1, 'x')}, {"abc;", "a;b"},
               {"abc;bob;", "bob"}, {"abc;bob;", "abc"}, {"abc;", "   "}, {"abc;", "小\t明"}};
  for (const Case& c : cases) {
    // Only the first ten characters are traced, so the over-long name does not flood the output.
    SCOPED_TRACE(c.name.substr(0, 10));
    UseList(c.list, "abc");
    // The recorded boxes are cleared for each case, since they would otherwise collect across the
    // loop.
    boxes.Calls.clear();
    auto d = OpenUsers();
    NewUser(*d, c.name);
    ASSERT_EQ(boxes.Calls.size(), 1u);
    EXPECT_EQ(boxes.Calls[0].Caption, "提示");
    EXPECT_FALSE(boxes.Calls[0].Text.empty());
    EXPECT_EQ(Practice.Users.UserListText, c.list);
    EXPECT_EQ(Practice.Users.CurrentUser, "abc");
    EXPECT_EQ(d->ListBox1->Items()->Count(), Practice.Users.UserCount);
  }
}

TEST_F(UserDialogs, LogInTakesTheSelectedUserAndCloses) {
  UseList("abc;bob;", "abc");
  const std::string before = MainCaption();
  auto d = OpenUsers();
  // With nothing selected, Button1 still closes the dialog, but leaves the user and the caption as
  // they were.
  Click(d->Button1->Handle());  // nothing selected
  EXPECT_FALSE(d->GetVisible());
  EXPECT_EQ(Practice.Users.CurrentUser, "abc");
  EXPECT_EQ(MainCaption(), before);

  auto again = OpenUsers();
  Select(*again, 1);
  Click(again->Button1->Handle());
  EXPECT_FALSE(again->GetVisible());
  EXPECT_EQ(Practice.Users.CurrentUser, "bob");
  EXPECT_EQ(MainCaption(), Practice.DesignCaption + "----bob");
}

// Closes the modal dialog from a timer once it is up.
TButton* ModalCloseButton = nullptr;
// The label is copied while the modal dialog is up, since the dialog is freed once it closes.
std::string ModalLabel;
// The timer is made without a window, so its id comes from SetTimer. The callback kills its timer
// on finding the modal TForm5, which makes it act once. It then posts a button-down and button-up
// at client point (5, 5) of Button4, for the modal loop to deliver as a click.
void CALLBACK CloseUserDialog(HWND, UINT, UINT_PTR id, DWORD) {
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (auto* d = dynamic_cast<TForm5*>(Screen->Forms(i)); d && d->IsModal()) {
      KillTimer(nullptr, id);
      ModalLabel = d->Label2->GetCaption();
      ModalCloseButton = d->Button4;
      PostMessageW(d->Button4->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
      PostMessageW(d->Button4->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    }
}

TEST_F(UserDialogs, ExitMenuShowsTheDialogModallyAndFreesIt) {
  UseList("abc;bob;", "bob");
  const int forms = Screen->FormCount();
  UINT_PTR timer = SetTimer(nullptr, 0, 50, CloseUserDialog);
  // N7Click returns only after the modal dialog closes; the timer is killed again in case the
  // callback never found it.
  form->N7Click(form);
  KillTimer(nullptr, timer);
  EXPECT_NE(ModalCloseButton, nullptr);
  EXPECT_EQ(ModalLabel, "当前用户:bob");
  // An unchanged form count shows the dialog was freed; the main window is enabled again once the
  // modal loop has ended.
  EXPECT_EQ(Screen->FormCount(), forms) << "the dialog is freed when it closes";
  EXPECT_TRUE(IsWindowEnabled(form->Handle()));
}

// The score query over a history set up by the test.
class ScoreQuery : public UserDialogs {
protected:
  // Total, accuracy and errors are the same for every record; only user, type, time, speed and
  // date vary between tests.
  void AddScore(const std::string& user, const std::string& type, const std::string& speed,
                const std::string& time = "0:1:0", const std::string& date = "2026年1月2日3时4分 星期五") {
    svlScoreSet r;
    r.User = user;
    r.PracticeType = type;
    r.TimeUsed = time;
    r.Total = "100字";
    r.AccuracyText = "99%";
    r.Errors = "1";
    r.Speed = speed;
    r.DateText = date;
    ASSERT_TRUE(AppendScoreRecord(Practice.Scores, r));
  }
  // A history read from the file (so deletions rewrite it), in the test's program folder.
  void History() {
    // Of the five records appended, record 2 has no user and the dialog lists it nowhere. That
    // leaves four rows: bob's two, at records 1 and 4, and carol's two, at records 3 and 5,
    // counting records from 1 as the later checks do.
    UseList("abc;bob;carol;", "abc");
    Practice.Scores = TScoreTable{};
    Practice.Scores.Loaded = true;
    Practice.Scores.ScoreHeader1 = "h1";
    Practice.Scores.ScoreHeader2 = "h2";
    AddScore("bob", "英文(大)", "120字/分", "0:10:0", "2026年1月10日8时0分 星期六");
    AddScore("", "英文(大)", "");  // deleted earlier
    AddScore("carol", "五笔文章", "95字/分");
    AddScore("bob", "五笔文章", "30字/分", "0:2:0", "2025年12月31日23时0分 星期三");
    AddScore("carol", "英文(大)", "88字/分", "1:0:0", "2026年1月2日13时4分 星期五");
    // The file is written from the table so that deletions can be compared against it on disk.
    WriteScoreFile(ScoreFilePath(), Practice.Scores);
  }
  // The raw bytes are compared as exact text, e.g. "h1\r\nh2\r\n" once every score is gone.
  static std::string ScoreFileText() {
    TBytes b;
    ReadFileBytes(ScoreFilePath(), b);
    return std::string(b.begin(), b.end());
  }
  std::unique_ptr<TForm3> OpenScores() {
    std::unique_ptr<TForm3> d(CreateFormObject<TForm3>(Application));
    d->Show();
    Pump();
    return d;
  }
  // Column `c` of every row, top to bottom, as the list view shows it.
  static std::vector<std::string> Column(TForm3& d, int c) {
    std::vector<std::string> out;
    HWND list = d.ListView1->Handle();
    // Reads the rows straight from the list-view control, in its shown order, not from the
    // wrapper's items.
    const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < rows; ++i) {
      wchar_t text[256] = {};
      LVITEMW it{};
      it.iSubItem = c;
      it.pszText = text;
      it.cchTextMax = 256;
      SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&it));
      // Texts come back as wide strings and are converted to GBK to compare with the tests' narrow
      // literals.
      out.push_back(WideToGbk(text));
    }
    return out;
  }
  void Choose(TComboBox* box, const std::string& text) {
    int i = box->Items()->IndexOf(text);
    // A fatal assertion in a void helper ends only this helper; the test goes on with the previous
    // selection.
    ASSERT_GE(i, 0) << text;
    box->SetItemIndex(i);
  }
  // A click on a column header, as the mouse delivers it.
  void ClickHeader(TForm3& d, int column) {
    HWND header = reinterpret_cast<HWND>(SendMessageW(d.ListView1->Handle(), LVM_GETHEADER, 0, 0));
    RECT r{};
    // HDM_GETITEMRECT gives the column's rectangle in header client coordinates. The click goes to
    // its centre and is posted, then pumped, so the header handles it as a real mouse click.
    SendMessageW(header, HDM_GETITEMRECT, column, reinterpret_cast<LPARAM>(&r));
    LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    PostMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(header, WM_LBUTTONUP, 0, at);
    Pump();
  }
};

TEST_F(ScoreQuery, OpensWithEveryRecordThatHasAUser) {
  History();
  auto d = OpenScores();
  std::vector<std::string> users = {"所有用户", "abc", "bob", "carol"};
  EXPECT_EQ(d->ComboBox1->GetItemsList(), users);
  EXPECT_EQ(d->ComboBox1->GetItemIndex(), 0);
  std::vector<std::string> types = {"所有类型"};
  for (int t = 0; t < 23; ++t) types.push_back(PracticeTypeCaption(t));
  EXPECT_EQ(d->ComboBox2->GetItemsList(), types);
  EXPECT_EQ(d->ComboBox2->GetItemIndex(), 0);
  ASSERT_EQ(d->ListView1->Items()->Count(), 4);
  EXPECT_EQ(d->ListView1->Columns()->Count(), 9);
  // Rows are kept in caption order, equal captions in record order.
  EXPECT_EQ(Column(*d, 0), (std::vector<std::string>{"五笔文章", "五笔文章", "英文(大)", "英文(大)"}));
  TListItem* row = d->ListView1->Items()->Item(0);
  // The sub-items are columns 1 to 8 and column 0 holds the caption. Row 0 is carol's 五笔文章 (record
  // 3), which comes ahead of bob's among the equal captions.
  EXPECT_EQ(row->SubItems(), (std::vector<std::string>{"0:1:0", "100字", "99%", "1", "95字/分",
                                                       "2026年1月2日3时4分 星期五", "carol", ""}));
  ASSERT_TRUE(SaveWindowShot(d->Handle(), ArtefactFolder() + "score-query.bmp"));
}

TEST_F(ScoreQuery, QueryFiltersByUserAndType) {
  History();
  auto d = OpenScores();
  struct Case {
    std::string user, type;
    std::vector<std::string> speeds;  // of the rows, in record order
  } cases[] = {
      {"所有用户", "所有类型", {"120字/分", "95字/分", "30字/分", "88字/分"}},
      {"bob", "所有类型", {"120字/分", "30字/分"}},
      {"所有用户", "五笔文章", {"95字/分", "30字/分"}},
      {"carol", "英文(大)", {"88字/分"}},
      {"abc", "所有类型", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user + "/" + c.type);
    Choose(d->ComboBox1, c.user);
    Choose(d->ComboBox2, c.type);
    Click(d->Button1->Handle());
    // Speeds are sorted on both sides, so only which rows appear is checked, not their order.
    std::vector<std::string> speeds = Column(*d, 5);
    std::sort(speeds.begin(), speeds.end());
    std::vector<std::string> want = c.speeds;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(speeds, want);
  }
  // A typed user name filters as well; it is compared exactly.
  d->ComboBox1->SetText("BOB");
  Click(d->Button1->Handle());
  EXPECT_EQ(d->ListView1->Items()->Count(), 0);
}

// Delete uses the filters chosen at the click, carol, not the bob of the last query. So carol's
// records 3 and 5 are emptied, and the file keeps bob's 1 and 4, renumbered 1 and 2.
TEST_F(ScoreQuery, DeleteGoesByTheFiltersNowChosenAndReachesTheFileAtOnce) {
  History();
  auto d = OpenScores();
  Choose(d->ComboBox1, "bob");
  Click(d->Button1->Handle());
  Choose(d->ComboBox1, "carol");  // changed after the query
  Click(d->Button3->Handle());
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_EQ(d->ListView1->Items()->Count(), 0);
  // Emptied records keep their slots, so indices do not shift: record 3, carol's 五笔文章, is now
  // blank in every field.
  EXPECT_EQ(Practice.Scores.ScoreCount, 5) << "emptied records stay in memory";
  TScoreTable file;
  ReadScoreFile(ScoreFilePath(), file);
  ASSERT_EQ(file.ScoreCount, 2);
  EXPECT_EQ(file.ScoreRecords[1].User, "bob");
  EXPECT_EQ(file.ScoreRecords[2].User, "bob");
  Choose(d->ComboBox1, "所有用户");
  Click(d->Button1->Handle());
  EXPECT_EQ(Column(*d, 7), (std::vector<std::string>{"bob", "bob"}));
  const svlScoreSet& gone = Practice.Scores.ScoreRecords[3];
  EXPECT_TRUE(gone.User.empty() && gone.PracticeType.empty() && gone.Speed.empty() && gone.DateText.empty());

  // The second delete takes bob's 英文(大) record, leaving only his 五笔文章 on the next query.
  Choose(d->ComboBox1, "bob");
  Choose(d->ComboBox2, "英文(大)");
  Click(d->Button3->Handle());
  Choose(d->ComboBox2, "所有类型");
  Click(d->Button1->Handle());
  EXPECT_EQ(Column(*d, 0), (std::vector<std::string>{"五笔文章"}));
}

TEST_F(ScoreQuery, DeletingTheWholeHistoryIsAskedFirst) {
  History();
  auto d = OpenScores();
  const std::string before = ScoreFileText();
  // The real message box is shown. Each TAnswerPrompt answers it, with a key or a button, only
  // while it is in scope.
  RealMessageBoxes real;
  // Enter takes the default button: No. Nothing goes.
  TPromptAnswer key;
  key.Key = VK_RETURN;
  {
    TAnswerPrompt answering(key);
    Click(d->Button3->Handle());
  }
  ASSERT_TRUE(key.Answered);
  EXPECT_NE(key.Text.find("4条"), std::string::npos) << key.Text;
  EXPECT_EQ(d->ListView1->Items()->Count(), 4);
  EXPECT_EQ(CountListedScores(Practice.Scores, TScoreFilter{}), 4);
  EXPECT_EQ(ScoreFileText(), before);

  // A click on Yes deletes every score, in memory and in the file.
  TPromptAnswer yes;
  yes.Button = IDYES;
  yes.Shot = "score-delete-all.bmp";
  {
    TAnswerPrompt answering(yes);
    Click(d->Button3->Handle());
  }
  ASSERT_TRUE(yes.Answered);
  // The prompt text is the same both times, since the first answer deleted nothing and the count
  // is still 4.
  EXPECT_EQ(yes.Text, key.Text);
  EXPECT_EQ(Practice.Scores.ScoreCount, 0);
  EXPECT_EQ(d->ListView1->Items()->Count(), 0);
  EXPECT_EQ(ScoreFileText(), "h1\r\nh2\r\n");
}

TEST_F(ScoreQuery, DeleteWithBothFiltersOnAllEmptiesTheHistory) {
  History();
  auto d = OpenScores();
  // The stubbed box answers Yes. Its flags show a Yes/No question with No as the default button.
  boxes.Answer = IDYES;
  Click(d->Button3->Handle());
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.Calls[0].Caption, "提示");
  EXPECT_EQ(boxes.Calls[0].Flags, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
  EXPECT_EQ(Practice.Scores.ScoreCount, 0);
  EXPECT_TRUE(Practice.Scores.ScoreRecords[1].User.empty());
  Click(d->Button2->Handle());
  EXPECT_FALSE(d->GetVisible());
  auto again = OpenScores();  // an empty history gives an empty list
  EXPECT_EQ(again->ListView1->Items()->Count(), 0);
  // The recorded box count stays at 1: on an empty history Button3 asks nothing.
  Click(again->Button3->Handle());
  EXPECT_EQ(boxes.Calls.size(), 1u) << "nothing to delete, nothing asked";
  // The new record is appended after the emptied slots and is listed as usual.
  AddScore("bob", "数字练习", "10字/分");  // a new score after the emptied ones
  Click(again->Button1->Handle());
  EXPECT_EQ(Column(*again, 0), (std::vector<std::string>{"数字练习"}));
}

TEST_F(ScoreQuery, TimesSortAsDurationsAndDatesAsDates) {
  History();
  SortAscending = true;
  auto d = OpenScores();
  // The time column sorts as durations: "0:10:0" comes after "0:2:0", though text order would put
  // it first.
  ClickHeader(*d, 1);  // 打字时间
  EXPECT_EQ(Column(*d, 1), (std::vector<std::string>{"0:1:0", "0:2:0", "0:10:0", "1:0:0"}));
  // The direction alternates on every header click, so this second click sorts descending.
  ClickHeader(*d, 6);  // 统计日期, descending
  EXPECT_EQ(Column(*d, 6), (std::vector<std::string>{"2026年1月10日8时0分 星期六", "2026年1月2日13时4分 星期五",
                                                    "2026年1月2日3时4分 星期五", "2025年12月31日23时0分 星期三"}));
  ASSERT_TRUE(SaveWindowShot(d->Handle(), ArtefactFolder() + "score-query-by-date.bmp"));
}

// Every column is as wide as the list view itself finds its texts need, the
// date's time of day included, and all of them show beside the list's scroll
// bar in a dialog that stays on the screen.
TEST_F(ScoreQuery, EveryColumnShowsItsTextsWhole) {
  History();
  // Forty more rows make the list scroll and put the longest date text into the date column.
  for (int i = 0; i < 40; ++i) AddScore("carol", "五笔文章", "767字/分", "0:1:16", "2026年12月10日13时45分 星期四");
  auto d = OpenScores();
  ASSERT_TRUE(SaveWindowShot(d->Handle(), ArtefactFolder() + "score-query-dates.bmp"));
  HWND list = d->ListView1->Handle();
  auto width = [list](int c) { return static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, c, 0)); };
  for (int c = 0; c < 8; ++c) {  // the article names are as long as their files'
    const int designed = width(c);
    // Autosize measures the width the texts need, and the designed width is restored at once.
    // Column 8 is not measured, but all nine widths count in the total below.
    SendMessageW(list, LVM_SETCOLUMNWIDTH, c, LVSCW_AUTOSIZE);
    const int needed = width(c);
    SendMessageW(list, LVM_SETCOLUMNWIDTH, c, designed);
    EXPECT_GE(designed, needed) << "column " << c;
  }
  int columns = 0;
  for (int c = 0; c < 9; ++c) columns += width(c);
  RECT client{}, dialog{};
  GetClientRect(list, &client);
  // The client width leaves out the vertical scroll bar, so the columns must fit beside it.
  EXPECT_LE(columns, client.right) << "columns pushed out of sight";
  GetWindowRect(d->Handle(), &dialog);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(d->Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
  EXPECT_LE(dialog.right - dialog.left, monitor.rcWork.right - monitor.rcWork.left);
}

TEST_F(ScoreQuery, HeaderClicksAlternateTheDirectionWhicheverColumn) {
  History();
  // Each click sorts in the direction SortAscending holds and then flips it. False here gives
  // descending speeds and leaves true, the next click is ascending and leaves false, and so on.
  SortAscending = false;
  auto d = OpenScores();
  ClickHeader(*d, 5);  // 速度
  EXPECT_EQ(Column(*d, 5), (std::vector<std::string>{"120字/分", "95字/分", "88字/分", "30字/分"}));
  EXPECT_TRUE(SortAscending);
  ClickHeader(*d, 5);
  EXPECT_EQ(Column(*d, 5), (std::vector<std::string>{"30字/分", "88字/分", "95字/分", "120字/分"}))
      << "speeds sort by their numbers";
  ClickHeader(*d, 7);  // 用户: descending again
  EXPECT_EQ(Column(*d, 7), (std::vector<std::string>{"carol", "carol", "bob", "bob"}));
  // In the descending user order, row 2 is one of bob's rows; after the caption sort, the
  // selection follows that record to row 1.
  d->ListView1->SelectIndex(2);  // bob's 五笔文章 (30字/分)
  ClickHeader(*d, 0);  // 打字类型, ascending; equal captions keep their order
  EXPECT_EQ(Column(*d, 0), (std::vector<std::string>{"五笔文章", "五笔文章", "英文(大)", "英文(大)"}));
  EXPECT_EQ(Column(*d, 7), (std::vector<std::string>{"carol", "bob", "carol", "bob"}));
  EXPECT_EQ(d->ListView1->SelectedIndex(), 1) << "the selection moves with its record";
  ASSERT_NE(d->ListView1->Selected(), nullptr);
  EXPECT_EQ(d->ListView1->Selected()->SubItems().at(4), "30字/分");
  // Destroying the dialog leaves the global direction as the last click set it.
  d.reset();
  // The direction is kept across openings of the dialog.
  EXPECT_FALSE(SortAscending);
  auto again = OpenScores();
  // Still false from before, so user names come out descending and the flag turns true.
  ClickHeader(*again, 7);
  EXPECT_EQ(Column(*again, 7), (std::vector<std::string>{"carol", "carol", "bob", "bob"}));
  EXPECT_TRUE(SortAscending);
}

}  // namespace
