// The main window's check boxes and radio groups as the program's skin draws
// them on the idle screen.
#include <windows.h>

#include <vector>

#include "main_form_fixture.h"
#include "real_input.h"
#include "screenshot.h"
#include "services_pump.h"
#include "skin/win/controls/boxes/group_box.h"
#include "skin/win/controls/buttons/check.h"
#include "skin/win/data/skin_data.h"
#include "skin/win/frame/form.h"
#include "skin/win/frame/manager.h"
#include "skin_strips.h"
#include "skinned_frame.h"
#include "toolkit/win/bitmap.h"

namespace {

// The radio button's window shows frame k of the skin's radio strip as its box.
bool ShowsRadioFrame(HWND w, const TDataSkinButton& buttons, int k) {
  return ShowsBoxFrame(w, *buttons.Bitmap3, buttons.RadioFrameCount, k);
}

TEST_F(MainFormTest, SkinnedCheckBoxesAndRadioGroupsOfTheIdleScreen) {
  HWND main = form->Handle();
  TWinSkinForm* frame = WaitForSkinnedFrame(main);
  ASSERT_NE(frame, nullptr);
  const TSkinControlList& list = frame->Controls();
  for (TCheckBox* c : {form->CheckBox1, form->CheckBox2, form->CheckBox3, form->CheckBox4}) {
    auto* s = dynamic_cast<TSkinCheckBox*>(list.FindByControl(c));
    ASSERT_NE(s, nullptr) << c->GetName();
    EXPECT_EQ(s->FMode, 1) << "the skin paints the whole face";
  }
  for (TRadioGroup* g : {form->RadioGroup1, form->RadioGroup2}) {
    EXPECT_NE(dynamic_cast<TSkinGroupBox*>(list.FindByControl(g)), nullptr) << g->GetName();
    for (int i = 0; i < g->ButtonCount(); ++i)
      EXPECT_NE(dynamic_cast<TSkinRadioButton*>(list.FindByControl(g->Buttons(i))), nullptr);
  }
  // The checked item shows the skin's checked frame.
  PumpFor(200);
  auto* first = dynamic_cast<TSkinRadioButton*>(list.FindByControl(form->RadioGroup1->Buttons(0)));
  auto* second = dynamic_cast<TSkinRadioButton*>(list.FindByControl(form->RadioGroup1->Buttons(1)));
  ASSERT_TRUE(first && second);
  const TDataSkinButton& buttons = *first->FSkinData->Buttons;
  ASSERT_GE(buttons.RadioFrameCount, 2);
  EXPECT_TRUE(ShowsRadioFrame(form->RadioGroup1->Buttons(0)->Handle(), buttons, 2));
  EXPECT_FALSE(ShowsRadioFrame(form->RadioGroup1->Buttons(0)->Handle(), buttons, 1));
  EXPECT_TRUE(ShowsRadioFrame(form->RadioGroup1->Buttons(1)->Handle(), buttons, 1));
  SaveWindowShot(main, ArtefactFolder() + "skinned_main_checks.bmp");
}

// Pixels of the window that a focus rectangle drawn over its face leaves:
// the face's colour inverted.
int FocusDots(HWND w, TColor face) {
  RECT c;
  GetClientRect(w, &c);
  const COLORREF dot = ColorToRGB(face) ^ 0xFFFFFF;
  HDC dc = GetDC(w);
  int dots = 0;
  for (int y = 0; y < c.bottom; ++y)
    for (int x = 0; x < c.right; ++x) dots += GetPixel(dc, x, y) == dot;
  ReleaseDC(w, dc);
  return dots;
}

TEST_F(MainFormTest, TheCheckBoxOrRadioButtonWithTheFocusShowsIt) {
  HWND main = form->Handle();
  TWinSkinForm* frame = WaitForSkinnedFrame(main);
  ASSERT_NE(frame, nullptr);
  SetForegroundWindow(main);
  std::vector<TSkinControl*> toggles;
  for (TSkinControl* c : frame->Controls().Snapshot())
    if (dynamic_cast<TSkinToggle*>(c) && c->FMode == 1) toggles.push_back(c);
  ASSERT_GE(toggles.size(), 4u + 23u + 5u);
  TPointerAwayAfter away;
  for (TWinControl* clicked : std::vector<TWinControl*>{form->CheckBox1, form->RadioGroup2->Buttons(1)}) {
    SCOPED_TRACE(clicked->GetName());
    RECT r;
    GetWindowRect(clicked->Handle(), &r);
    MovePointerTo(POINT{r.left + 6, (r.top + r.bottom) / 2});
    LeftButton(true);
    LeftButton(false);
    PumpFor(100);
    ASSERT_EQ(GetFocus(), clicked->Handle());
    for (TSkinControl* c : toggles)
      EXPECT_EQ(FocusDots(c->Handle(), c->FaceColor()) > 0, c->Handle() == GetFocus()) << c->FControl->GetName();
    if (clicked == form->CheckBox1) SaveWindowShot(main, ArtefactFolder() + "skinned_main_check_focused.bmp");
  }
}

// Tab on the idle screen gives RadioGroup1 the focus, which its checked
// button takes and shows; the arrow keys move it and the choice in the group.
TEST_F(MainFormTest, TabShowsTheFocusOnTheCheckedTypeAndArrowsMoveIt) {
  HWND main = form->Handle();
  TWinSkinForm* frame = WaitForSkinnedFrame(main);
  ASSERT_NE(frame, nullptr);
  SetForegroundWindow(main);
  TRadioGroup* types = form->RadioGroup1;
  std::vector<TSkinControl*> toggles;
  for (TSkinControl* c : frame->Controls().Snapshot())
    if (dynamic_cast<TSkinToggle*>(c) && c->FMode == 1) toggles.push_back(c);
  // Keys through the program's own loop, which hands dialog keys to the form.
  auto Strike = [&](WORD vk) {
    SendKey(vk, true);
    SendKey(vk, false);
    for (int i = 0; i < 10; ++i) Pump();
  };
  auto focusShownOnlyOn = [&](int item) {
    SCOPED_TRACE(item);
    ASSERT_EQ(types->GetItemIndex(), item);
    ASSERT_EQ(GetFocus(), types->Buttons(item)->Handle());
    EXPECT_EQ(SendMessageW(types->Buttons(item)->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
    for (TSkinControl* c : toggles)
      EXPECT_EQ(FocusDots(c->Handle(), c->FaceColor()) > 0, c->Handle() == GetFocus()) << c->FControl->GetName();
  };
  Strike(VK_TAB);
  focusShownOnlyOn(0);
  SaveWindowShot(main, ArtefactFolder() + "skinned_main_tab_focus.bmp");
  Strike(VK_DOWN);
  focusShownOnlyOn(1);
  Strike(VK_LEFT);
  focusShownOnlyOn(0);
  EXPECT_FALSE(form->ComboBox1->GetVisible());
  // Past the first item to the last, an article type: its chooser shows as after a click.
  Strike(VK_UP);
  focusShownOnlyOn(types->ButtonCount() - 1);
  EXPECT_TRUE(form->ComboBox1->GetVisible());
  // Tab keeps the focus in the group, where it is already.
  Strike(VK_TAB);
  focusShownOnlyOn(types->ButtonCount() - 1);
}

}  // namespace
