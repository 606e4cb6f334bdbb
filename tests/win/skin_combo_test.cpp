// Combo boxes: face, button and arrow frames by state, hover and press, the
// edit child's watch, the drop-down, and skins lacking one object.
#include <windows.h>

#include <commctrl.h>

#include <memory>

#include "real_input.h"
#include "screenshot.h"
#include "services_pump.h"
#include "skin/win/controls/boxes/sizer.h"
#include "skin/win/controls/input/combo.h"
#include "skin/win/controls/input/edit.h"
#include "skin/win/controls/input/progress.h"
#include "skin_fixture.h"
#include "skin_strips.h"
#include "skin_support.h"

namespace {

// Four colours each for the button, sunk-edge and arrow strips, one per frame. A pixel read back
// is compared with them to tell which object and which frame painted it. kButton[0] is what an
// unfocused, unhovered button shows below, and kButton[cfHot - 1] is the hot frame.
const std::vector<TColor> kButton = Distinct(4, 1);
const std::vector<TColor> kSunk = Distinct(4, 2);
const std::vector<TColor> kArrow = Distinct(4, 3);
// kMark is laid down before each paint, so a pixel that still reads kMark is one the skin left
// alone; kFace and kShadow fill the colour table entries the skin falls back on.
const TColor kFace = StripRgb(230, 225, 200), kShadow = StripRgb(70, 60, 50), kMark = StripRgb(1, 2, 3);

// Adds to the base fixture's skin data the three objects the combo skin draws from: a button strip
// of 16 by 20 frames, a sunk edge, and the face and shadow colours.
struct SkinComboTest : SkinFixture {
  void SetUp() override {
    SkinFixture::SetUp();
    data->ComboButton = ColourObject<TDataSkinBorder>(kButton, 16, 20);
    data->SunkEdge = ColourObject<TDataSkinObject>(kSunk, 20, 20);
    // A 3-pixel border on every side, so pixel (1, h/2) falls inside the left border and reads
    // kSunk[0].
    data->SunkEdge->LeftWidth = data->SunkEdge->TopHeight = data->SunkEdge->RightWidth =
        data->SunkEdge->BottomHeight = 3;
    // These two colours are used where there is no SunkEdge: the face inside the edge and the
    // shadow on it, as SkinsLackingOneObject reads them.
    data->Colors[scButtonFace] = kFace;
    data->Colors[scButtonShadow] = kShadow;
  }
  // The object is attached to the fixture's list, data and canvas, the same ones the later tests
  // swap data under.
  TSkinComBox* Skin(TComboBox* combo) {
    auto* s = new TSkinComBox(combo);
    s->AttachControl(&list, data.get(), false, &canvas);
    return s;
  }
  // Paints into the window DC over a marked background; the colour at (x, y).
  TColor PaintAt(TSkinComBox* s, int x, int y) {
    // The fill covers 400 by 100, larger than any combo here, so every pixel the skin does not
    // paint reads kMark afterwards.
    HDC dc = GetWindowDC(s->Handle());
    FillRectColor(dc, RECT{0, 0, 400, 100}, kMark);
    ReleaseDC(s->Handle(), dc);
    return PaintedPixel(s, x, y);
  }
};

// The arguments are disabled, mouse state and focused. The standard mode ranks disabled over
// pressed over hot. Flat mode ranks differently.
TEST_F(SkinComboTest, StateFramesInTheirOrder) {
  const BYTE hover = TSkinControl::msHover, pressed = TSkinControl::msPressed;
  EXPECT_EQ(ComboStateFrame(true, hover | pressed, true), cfDisabled) << "disabled even while focused";
  EXPECT_EQ(ComboStateFrame(false, hover | pressed, false), cfPressed);
  EXPECT_EQ(ComboStateFrame(false, hover, false), cfHot);
  // Focus alone already gives the hot frame, which is why the later tests move the focus away
  // before reading the normal frame.
  EXPECT_EQ(ComboStateFrame(false, 0, true), cfHot);
  EXPECT_EQ(ComboStateFrame(false, 0, false), cfNormal);
  // In flat mode focus and press outrank disabled; only a disabled combo with neither shows
  // cfDisabled.
  EXPECT_EQ(ComboFlatStateFrame(true, 0, true), cfHot) << "flat: a focused disabled combo shows frame 4";
  EXPECT_EQ(ComboFlatStateFrame(true, pressed, false), cfPressed);
  EXPECT_EQ(ComboFlatStateFrame(true, 0, false), cfDisabled);
  EXPECT_EQ(ComboFlatStateFrame(false, 0, false), cfNormal);
}

TEST_F(SkinComboTest, StandardFaceButtonAndHover) {
  // The arrow gets its own 6 by 6 strip, so its pixels are told apart from the button's.
  data->ExtraImages = ColourObject<TDataSkinObject>(kArrow, 6, 6);
  auto* combo = Make<TComboBox>(10, 10, 150, 24);
  combo->SetStyle(TComboBoxStyle::csDropDownList);
  auto* other = Make<TButton>(10, 60, 80, 25);
  form->Show();
  TSkinComBox* s = Skin(combo);
  // The focus goes to the other button because a focused combo shows cfHot, not the normal frame
  // read next.
  other->SetFocus();
  Pump();
  RECT wr;
  GetWindowRect(combo->Handle(), &wr);
  const int w = wr.right - wr.left, h = wr.bottom - wr.top, e = GetSystemMetrics(SM_CXHSCROLL);
  const int bx = w - e / 2 - 2;  // inside the button, off its arrow
  EXPECT_EQ(PaintAt(s, bx, 2), kButton[0]);
  EXPECT_EQ(PaintAt(s, 1, h / 2), kSunk[0]) << "the face's left edge";
  // The skin paints only the edge and the button; the text area between them is the control's.
  EXPECT_EQ(PaintAt(s, w / 3, h / 2), kMark) << "the text area is left to the control";
  // The arrow's centre column is one left of bx: w - 11 when e is 17.
  EXPECT_EQ(PaintAt(s, w - 2 - e / 2 - 1, h / 2), kArrow[0]) << "the arrow centred in its area";
  EXPECT_EQ(s->FButtonRect.left, w - e - 2);

  // The caller's DC comes back as it was: no clipping left behind.
  HDC dc = GetWindowDC(combo->Handle());
  // GetClipRgn returns 0 when the DC has no clip region, so the empty region only receives
  // nothing. The result shows that PaintWindow removed any clipping it set.
  HRGN clip = CreateRectRgn(0, 0, 0, 0);
  s->PaintWindow(dc);
  EXPECT_EQ(GetClipRgn(dc, clip), 0);
  DeleteObject(clip);
  ReleaseDC(combo->Handle(), dc);

  // Hover over the button, and off it again.
  SendMessageW(combo->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(bx, h / 2));
  // A move over the button area sets the hover bit in FMouseState.
  EXPECT_TRUE(s->FMouseState & TSkinControl::msHover);
  // PixelAt reads the window straight after the message with no pumping in between, so the hot
  // frame must have been drawn inside the handler.
  EXPECT_EQ(PixelAt(combo->Handle(), bx, 2), kButton[cfHot - 1]) << "painted at once";
  EXPECT_EQ(PaintAt(s, bx, 2), kButton[cfHot - 1]);
  // x = 5 lies in the text area, and hover is held only while the pointer is over the button.
  SendMessageW(combo->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, h / 2));
  EXPECT_FALSE(s->FMouseState & TSkinControl::msHover);
  EXPECT_EQ(PaintAt(s, bx, 2), kButton[0]);
  SendMessageW(combo->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(bx, h / 2));
  // CM_MOUSELEAVE clears hover as well.
  SendMessageW(combo->Handle(), CM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(s->FMouseState & TSkinControl::msHover);

  // Disabled: frame 3, and no hover.
  combo->SetEnabled(false);
  // Disabling gives frame cfDisabled, and a later move over the button no longer sets hover.
  EXPECT_EQ(PaintAt(s, bx, 2), kButton[cfDisabled - 1]);
  SendMessageW(combo->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(bx, h / 2));
  EXPECT_FALSE(s->FMouseState & TSkinControl::msHover);
}

TEST_F(SkinComboTest, ALongCaptionStopsShortOfTheButton) {
  // The list area's own colour, so any pixel that differs from it is ink, highlight or skin.
  const TColor area = StripRgb(250, 250, 210);
  auto* combo = Make<TComboBox>(10, 10, 150, 24);
  combo->SetStyle(TComboBoxStyle::csDropDownList);
  combo->SetColor(area);
  // Forty bold Ws are far wider than the 150-pixel box, so the caption reaches the margin being
  // checked.
  combo->GetFont()->SetStyle(fsBold);
  combo->SetItemsList({std::string(40, 'W')});
  combo->SetItemIndex(0);
  auto* other = Make<TButton>(10, 60, 80, 25);
  form->Show();
  TSkinComBox* s = Skin(combo);
  RECT wr;
  GetWindowRect(combo->Handle(), &wr);
  const int w = wr.right - wr.left, h = wr.bottom - wr.top, e = GetSystemMetrics(SM_CXHSCROLL);
  // What the margin left of the text area's end shows, the control and its skin painted.
  auto margin = [&](int textEnd) {
    // A full repaint of client and frame with erase, then a pump, so both the control's painting
    // and the skin's are in place before reading. The loop counts differing pixels in the
    // ComboCaptionMargin columns before textEnd, and ink in the 20 columns left of those. Rows 5
    // to h - 6 keep off the borders.
    RedrawWindow(combo->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    Pump();
    HDC dc = GetWindowDC(combo->Handle());
    int other = 0, ink = 0;
    for (int y = 5; y < h - 5; ++y) {
      for (int x = textEnd - ComboCaptionMargin; x < textEnd; ++x) other += GetPixel(dc, x, y) != area;
      for (int x = textEnd - 20; x < textEnd - ComboCaptionMargin; ++x) ink += GetPixel(dc, x, y) != area;
    }
    ReleaseDC(combo->Handle(), dc);
    // Without ink in the left columns, a zero count in the margin would prove nothing.
    EXPECT_GT(ink, 0) << "the caption runs on to the margin";
    return other;
  };
  other->SetFocus();
  // With the button starting at w - e - 2, textEnd w - e - 4 is two pixels before it.
  EXPECT_EQ(margin(w - e - 4), 0) << "the standard face: the text area ends 2 pixels before the button";
  combo->SetFocus();
  // A focused drop-down list draws its item highlighted, and that highlight must end at the same
  // place.
  EXPECT_EQ(margin(w - e - 4), 0) << "the focused item's highlight stops there too";

  // The composed face of the program's skin: the text area ends at its edge pixel.
  other->SetFocus();
  // The program's embedded skin replaces the fixture's data; Style 2 is checked so the composed
  // face is what gets measured. The pointer is swapped on the live object rather than attaching
  // again.
  data = std::make_unique<TSkinData>(nullptr);
  data->ReadSkinStream(EmbeddedSkinStream());
  ASSERT_EQ(data->ComboButton->Style, 2);
  s->FSkinData = data.get();
  // The composed face's text area ends one pixel further right than the standard face's.
  EXPECT_EQ(margin(w - e - 3), 0);
  EXPECT_TRUE(SaveWindowShot(form->Handle(), ArtefactFolder() + "skin_combo_long_caption.bmp"));
}

TEST_F(SkinComboTest, DropDownPaintsPressedAndTheEditChildIsWatched) {
  auto* combo = Make<TComboBox>(10, 10, 150, 24);
  combo->SetItemsList({"one", "two", "three"});
  form->Show();
  // The combo's default style has an edit child, and it is its top child window.
  HWND edit = GetTopWindow(combo->Handle());
  ASSERT_NE(edit, nullptr);
  // The edit's procedure is saved before skinning, to see it replaced and later given back.
  const LONG_PTR editProc = GetWindowLongPtrW(edit, GWLP_WNDPROC);
  TSkinComBox* s = Skin(combo);
  EXPECT_EQ(s->FEditHandle, edit);
  EXPECT_NE(GetWindowLongPtrW(edit, GWLP_WNDPROC), editProc);
  // Attaching also skins the scroll bar of the drop-down list.
  EXPECT_NE(s->FListScrollBar, nullptr) << "the drop-down list's bar is skinned";

  // A press in the edit child shows the pressed frame; the release clears it.
  RECT wr;
  GetWindowRect(combo->Handle(), &wr);
  const int w = wr.right - wr.left, e = GetSystemMetrics(SM_CXHSCROLL);
  // A press sent to the edit child alone repaints the combo's button as pressed: the skin sees the
  // edit's messages through the procedure it put there.
  SendMessageW(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  EXPECT_EQ(PixelAt(combo->Handle(), w - e / 2 - 2, 2), kButton[cfPressed - 1]);
  SendMessageW(edit, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
  EXPECT_NE(PixelAt(combo->Handle(), w - e / 2 - 2, 2), kButton[cfPressed - 1]);

  // Dropped down by a press on the button: the face stays the skin's.
  PostMessageW(combo->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(w - e / 2 - 2, 5));
  // The press is posted and then pumped, so the combo handles it from the queue and drops down.
  Pump();
  EXPECT_TRUE(combo->DroppedDown());
  // While dropped down, the button keeps the pressed frame.
  EXPECT_EQ(PixelAt(combo->Handle(), w - e / 2 - 2, 2), kButton[cfPressed - 1]);
  EXPECT_TRUE(SaveWindowShot(form->Handle(), ArtefactFolder() + "skin_combo_dropped.bmp"));
  PostMessageW(combo->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(w - e / 2 - 2, 5));
  Pump();
  // Closes the list so it is not left open past the test.
  SendMessageW(combo->Handle(), CB_SHOWDROPDOWN, FALSE, 0);

  // Unskin gives the edit child its procedure back.
  s->Unskin();
  EXPECT_EQ(GetWindowLongPtrW(edit, GWLP_WNDPROC), editProc);
}

TEST_F(SkinComboTest, APressDraggedIntoTheListAndReleasedOnAnItemEndsThePressedLook) {
  auto* combo = Make<TComboBox>(10, 10, 150, 24);
  combo->SetStyle(TComboBoxStyle::csDropDownList);
  combo->SetItemsList({"one", "two", "three"});
  combo->SetItemIndex(0);
  form->Show();
  SetForegroundWindow(form->Handle());
  TSkinComBox* s = Skin(combo);
  Pump();
  // This test drives the real pointer and button, so the combo and its list get the input as a
  // user's would.
  TPointerAwayAfter away;
  RECT wr;
  GetWindowRect(combo->Handle(), &wr);
  const int w = wr.right - wr.left, e = GetSystemMetrics(SM_CXHSCROLL), bx = w - e / 2 - 2;
  MovePointerTo(POINT{wr.left + bx, wr.top + 8});
  LeftButton(true);
  // Waits up to 2000 for the list to open while the button is still held.
  ASSERT_TRUE(PumpUntil([&] { return combo->DroppedDown(); }, 2000));
  EXPECT_TRUE(s->FMouseState & TSkinControl::msPressed);
  // GetComboBoxInfo needs cbSize set before it fills in the list window's handle.
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  ASSERT_TRUE(GetComboBoxInfo(combo->Handle(), &info));
  RECT lr;
  GetWindowRect(info.hwndList, &lr);
  // Each step of the loop that follows moves the real pointer 4 pixels, from just above the
  // combo's bottom edge down to the middle of the second row, lr.top + row + row / 2. With rows 16
  // high that is lr.top + 24, the middle of "two".
  const int row = static_cast<int>(SendMessageW(info.hwndList, LB_GETITEMHEIGHT, 0, 0));
  for (int y = wr.bottom - 4; y <= lr.top + row + row / 2; y += 4) MovePointerTo(POINT{wr.left + 30, y});
  LeftButton(false);  // on "two"
  ASSERT_TRUE(PumpUntil([&] { return !combo->DroppedDown(); }, 2000));
  EXPECT_EQ(combo->GetItemIndex(), 1);
  // The release in the list ends the press, and the combo, still focused, shows cfHot, as focus
  // alone gives that frame.
  EXPECT_FALSE(s->FMouseState & TSkinControl::msPressed);
  EXPECT_EQ(PixelAt(combo->Handle(), bx, 2), kButton[cfHot - 1]) << "focused, not pressed";

  // The program's skin, as the learner sees it.
  data = std::make_unique<TSkinData>(nullptr);
  // The form takes the skin's face colour, so the shot shows the program's skin against its own
  // background.
  data->ReadSkinStream(EmbeddedSkinStream());
  s->FSkinData = data.get();
  form->SetColor(data->Colors[scButtonFace]);
  RedrawWindow(combo->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
  EXPECT_TRUE(ShootForm("skin_combo_after_drag_release.bmp"));
}

TEST_F(SkinComboTest, FlatModeBorrowsTheDCsBrushAndLeftScrollBarMovesTheButton) {
  // Style 1 selects flat mode for every combo painted below.
  data->ComboButton->Style = 1;
  auto* combo = Make<TComboBox>(10, 10, 150, 24);
  combo->SetStyle(TComboBoxStyle::csDropDownList);
  form->Show();
  TSkinComBox* s = Skin(combo);
  HDC dc = GetWindowDC(combo->Handle());
  // A brush of its own is selected into the DC before painting. Afterwards the code checks that
  // the brush still exists (GetObjectType is nonzero only for a live GDI object), that it is still
  // selected, and that the inner frame at x = 1 was drawn with it.
  HBRUSH mine = CreateSolidBrush(StripRgb(9, 99, 199));
  HGDIOBJ old = SelectObject(dc, mine);
  s->PaintWindow(dc);
  EXPECT_NE(GetObjectType(mine), 0u) << "the DC's brush is not deleted";
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), mine);
  EXPECT_EQ(static_cast<TColor>(GetPixel(dc, 1, 10)), StripRgb(9, 99, 199)) << "the inner frame in its brush";
  EXPECT_EQ(static_cast<TColor>(GetPixel(dc, 0, 10)), kShadow);
  const RECT k = s->FButtonRect;
  // In flat mode the button is 16 wide, the strip's frame width, not the system's scroll bar
  // width.
  EXPECT_EQ(k.right - k.left, 16);
  EXPECT_EQ(static_cast<TColor>(GetPixel(dc, k.left + 8, k.top + 5)), kButton[0]);
  SelectObject(dc, old);
  DeleteObject(mine);
  ReleaseDC(combo->Handle(), dc);

  // A bare combo with its button on the left.
  data->ComboButton->Style = 0;
  // Bitmap2 gets colours of its own, so a pixel from it cannot be taken for one from the Bitmap
  // strip.
  data->ComboButton->Bitmap2 = ColourStrip(Distinct(4, 5), 16, 20);
  // WS_EX_LEFTSCROLLBAR puts a plain combo's button on the left. The 200-pixel height includes the
  // drop-down list.
  HWND bare = CreateWindowExW(WS_EX_LEFTSCROLLBAR, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 10,
                              50, 150, 200, form->Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  // A bare window is attached by handle, with the form as owner, since there is no toolkit control
  // to attach to.
  auto* b = new TSkinComBox(form);
  b->AttachHandle(bare, data.get(), &list, &canvas);
  RECT wr;
  GetWindowRect(bare, &wr);
  HDC bdc = GetWindowDC(bare);
  b->PaintWindow(bdc);
  EXPECT_EQ(static_cast<TColor>(GetPixel(bdc, 4, 3)), Distinct(4, 5)[0]) << "the mirrored button on the left";
  EXPECT_EQ(b->FButtonRect.left, 0);
  ReleaseDC(bare, bdc);
  DestroyWindow(bare);

  // A simple combo has no button: nothing is painted over it.
  HWND simple = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_SIMPLE, 200, 50, 150, 100,
                                form->Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  // A CBS_SIMPLE combo has no button, and the skin records no edit child for it.
  auto* sc = new TSkinComBox(form);
  sc->AttachHandle(simple, data.get(), &list, &canvas);
  EXPECT_EQ(sc->FEditHandle, nullptr);
  EXPECT_EQ(PaintAt(sc, 1, 5), kMark);
  DestroyWindow(simple);
  // FreeDead frees the skin objects whose windows were destroyed above.
  list.FreeDead();
}

TEST_F(SkinComboTest, SkinsLackingOneObject) {
  auto* combo = Make<TComboBox>(10, 10, 150, 24);
  combo->SetStyle(TComboBoxStyle::csDropDownList);
  form->Show();
  TSkinComBox* s = Skin(combo);
  RECT wr;
  GetWindowRect(combo->Handle(), &wr);
  const int h = wr.bottom - wr.top;
  // No SunkEdge: the face from the colour table.
  data->SunkEdge.reset();
  // With SunkEdge gone, the face comes from the colour table: scButtonFace just inside the edge
  // and scButtonShadow on it.
  EXPECT_EQ(PaintAt(s, 1, h / 2), kFace);
  EXPECT_EQ(PaintAt(s, 0, h / 2), kShadow);
  // No ExtraImages: the button frame stays whole.
  EXPECT_EQ(PaintAt(s, wr.right - wr.left - 2 - GetSystemMetrics(SM_CXHSCROLL) / 2, h / 2), kButton[0]);
  // No ComboButton (or an empty one): the control keeps its own painting.
  data->ComboButton->Bitmap->SetSize(0, 0);
  EXPECT_EQ(PaintAt(s, 1, h / 2), kMark);
  data->ComboButton.reset();
  EXPECT_EQ(PaintAt(s, 1, h / 2), kMark);
  // Whole-image mode on the left without SunkEdge draws nothing either.
  data->ComboButton = ColourObject<TDataSkinBorder>(kButton, 16, 20);
  // SunkEdge is still reset here. In whole-image mode with the button on the right, the button
  // strip itself covers x = 1. Setting WS_EX_LEFTSCROLLBAR directly, without recreating the
  // window, turns painting off.
  data->ComboButton->Style = 2;
  EXPECT_EQ(PaintAt(s, 1, h / 2), kButton[0]);
  SetWindowLongW(combo->Handle(), GWL_EXSTYLE, GetWindowLongW(combo->Handle(), GWL_EXSTYLE) | WS_EX_LEFTSCROLLBAR);
  EXPECT_EQ(PaintAt(s, 1, h / 2), kMark);
}

TEST_F(SkinComboTest, SizerFillsWithButtonFace) {
  form->Show();
  // A size grip has no toolkit control, so it too is attached by handle.
  HWND grip = CreateWindowExW(0, L"SCROLLBAR", L"", WS_CHILD | WS_VISIBLE | SBS_SIZEGRIP, 100, 100, 20, 20,
                              form->Handle(), nullptr, GetModuleHandleW(nullptr), nullptr);
  auto* s = new TSkinSizer(form);
  s->AttachHandle(grip, data.get(), &list, &canvas);
  HDC dc = GetWindowDC(grip);
  s->PaintWindow(dc);
  // The grip's middle shows the fixture's button face colour.
  EXPECT_EQ(static_cast<TColor>(GetPixel(dc, 10, 10)), kFace);
  ReleaseDC(grip, dc);
  DestroyWindow(grip);
  list.FreeDead();
}

TEST_F(SkinComboTest, ScreenshotOfTheFamiliesWithTheProgramsSkin) {
  data = std::make_unique<TSkinData>(nullptr);
  data->ReadSkinStream(EmbeddedSkinStream());
  // The screenshots need the program's skin to carry a combo button image.
  ASSERT_TRUE(data->ComboButton && data->ComboButton->HasImage());
  // Spin skinning is switched on before the dispatcher is rebuilt, so up-downs are skinned.
  data->SkinControls |= SetOf(xcSpin);
  NewDispatcher();
  form->SetColor(data->Colors[scButtonFace]);
  auto* combo = Make<TComboBox>(20, 20, 160, 24);
  combo->SetItemsList({"Pinyin", "Wubi 86", "English"});
  combo->SetItemIndex(1);
  auto* list2 = Make<TComboBox>(200, 20, 160, 24);
  list2->SetStyle(TComboBoxStyle::csDropDownList);
  list2->SetItemsList({"A caption far longer than its box", "Two"});
  list2->SetItemIndex(0);
  auto* track = Make<TTrackBar>(20, 70, 200, 30);
  track->SetMax(10);
  track->SetPosition(4);
  auto* vtrack = Make<TTrackBar>(400, 20, 40, 160);
  vtrack->SetOrientation(TTrackBarOrientation::trVertical);
  auto* edit = Make<TEdit>(20, 120, 160, 24);
  edit->SetText("Edit");
  form->Show();
  CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE, 140, 0, 16, 20, edit->Handle(), nullptr,
                  GetModuleHandleW(nullptr), nullptr);
  HWND bar = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE, 20, 170, 200, 18, form->Handle(),
                             nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(bar, PBM_SETPOS, 60, 0);
  HWND spin = CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE, 240, 120, 18, 30, form->Handle(), nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  dispatcher->SkinFormControls(form);
  (new TSkinEdit(edit))->AttachControl(&list, data.get(), false, &canvas);  // edits are not dispatched yet
  (new TSkinProgress(frameOwner.get()))->AttachHandle(bar, data.get(), &list, &canvas);
  dispatcher->Factory(TSkinKind::UpDown, frameOwner.get())->AttachHandle(spin, data.get(), &list, &canvas);
  EXPECT_NE(list.FindByControl(combo), nullptr);
  EXPECT_NE(list.FindByControl(track), nullptr);
  EXPECT_NE(list.FindByControl(edit), nullptr);
  EXPECT_TRUE(ShootForm("skin_combo_track_edit.bmp"));
  // The edit's border in the skin's shadow colour; the progress bar's trough and bar from its strip.
  EXPECT_EQ(PixelAt(edit->Handle(), 0, 12), data->Colors[scButtonShadow]);
  TBitmap& progress = *data->Progress->Bitmap;
  // A progress bar's default range is 0 to 100, so position 60 fills 120 of the 200 pixels. x = 60
  // is inside the bar, frame 2 of the two-frame strip, and x = 160 is in the trough, frame 1.
  EXPECT_EQ(PixelAt(bar, 60, 0), StripTopEdge(progress, 2, 2)) << "the bar, 60 of 100";
  EXPECT_EQ(PixelAt(bar, 160, 0), StripTopEdge(progress, 2, 1)) << "the trough";
  // The shot is taken with the list dropped down, then the list is closed again.
  SendMessageW(combo->Handle(), CB_SHOWDROPDOWN, TRUE, 0);
  Pump();
  PumpFor(100);
  EXPECT_TRUE(SaveWindowShot(form->Handle(), ArtefactFolder() + "skin_combo_track_edit_dropped.bmp"));
  SendMessageW(combo->Handle(), CB_SHOWDROPDOWN, FALSE, 0);
  // Each object is deleted only if the list still holds it, as deleting an edit's skin also frees
  // its spin skin.
  for (TSkinControl* c : list.Snapshot())
    if (list.Contains(c)) delete c;  // an edit frees its spin skin itself
}

}  // namespace
