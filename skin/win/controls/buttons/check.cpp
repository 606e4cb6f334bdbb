/*
 * Skins check boxes and radio buttons by drawing one frame of a bitmap strip from the skin's
 * button data, then the caption beside it. TSkinToggle carries the shared flow. AttachControl
 * picks FMode 1 when a strip exists, BeforeMessage routes painting and erasing to the skin, and
 * AfterMessage repaints after messages where the system draws its own look. PaintSkin places the
 * box and the text. Each subclass supplies its strip and frame count, the frame that matches its
 * state, and where the box sits when the text is on the left.
 */
#include "skin/win/controls/buttons/check.h"

#include <algorithm>
#include <string>

#include "skin/win/data/skin_data.h"
#include "skin/win/draw/text.h"
#include "toolkit/base/sysutils.h"
#include "toolkit/win/bitmap.h"
#include "toolkit/win/controls.h"

namespace {

// Asks a check box or radio button to paint itself again; nothing sends it here.
constexpr UINT kRepaintRequest = 0xB0D0;

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

}  // namespace

// Frames are 1-based: 1 unchecked, 2 checked, plus 2 when disabled, and indeterminate forces 4. A
// 12-frame strip remaps 2→5, 3→4 and 4→8, and indeterminate goes to 9, or 12 when disabled. For
// example, checked and disabled gives 4, which becomes 8.
int CheckBoxFrame(int first, bool disabled, bool indeterminate, int frameCount) {
  int f = first;
  if (disabled) f += 2;
  if (indeterminate) f = 4;
  if (frameCount == 12) {
    if (f == 2) f = 5;
    else if (f == 3) f = 4;
    else if (f == 4) f = 8;
    if (indeterminate) f = disabled ? 12 : 9;
  }
  // A grayed and disabled control whose window is not indeterminate comes
  // out past a 4-frame strip: show the strip's last frame.
  return std::clamp(f, 1, std::max(frameCount, 1));
}

// Same scheme for radio buttons: an 8-frame strip maps 2→5, 3→4 and 4→8. The result is clamped to
// 1..frameCount.
int RadioButtonFrame(bool checked, bool disabled, int frameCount) {
  int f = checked ? 2 : 1;
  if (disabled) f += 2;
  if (frameCount == 8) {
    if (f == 2) f = 5;
    else if (f == 3) f = 4;
    else if (f == 4) f = 8;
  }
  return std::clamp(f, 1, std::max(frameCount, 1));
}

// --- What both share -----------------------------------------------------------------

const TClassInfo& TSkinToggle::StaticClass() {
  static const TClassInfo info = TClassBuilder<TSkinToggle>("TSkinToggle", &TSkinControl::StaticClass()).Build();
  return info;
}

// A strip counts only when it exists, is not empty and has a positive frame count; PaintSkin
// divides its width by that count.
bool TSkinToggle::HasStrip() const {
  const TBitmap* strip = Strip();
  return strip && !strip->Empty() && StripFrames() > 0;
}

void TSkinToggle::AttachControl(TSkinControlList* list, TSkinData* skinData, bool setColor, TCanvas* canvas) {
  TSkinControl::AttachControl(list, skinData, setColor, canvas);
  FMode = 0;
  if (!FControl) return;
  // Without a strip FMode stays 0, and WM_PAINT is left to the system.
  FMode = HasStrip() ? 1 : 0;
  TakeTransparency(*FControl);
}

bool TSkinToggle::BeforeMessage(TMessage& m) {
  // The base class is asked first. Then FMode 1 paints through the skin, and a transparent control
  // erases with its parent's background.
  if (!TSkinControl::BeforeMessage(m)) return false;
  if ((m.Msg == WM_PAINT || m.Msg == WM_PRINT) && FMode == 1) {
    PaintViaBeginPaint(m);
    return false;
  }
  if (m.Msg == WM_ERASEBKGND && FTransparent) {
    EraseWithParent(m);
    return false;
  }
  return true;
}

void TSkinToggle::AfterMessage(TMessage& m) {
  switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case CM_EXIT:
    case kRepaintRequest:
    // The system button paints its pressed look and its keyboard cues at
    // once, outside WM_PAINT: paint the skin over them again.
    case BM_SETSTATE:
    case WM_UPDATEUISTATE:
    case BM_SETCHECK:
      Redraw();
      break;
    default:
      TSkinControl::AfterMessage(m);
      break;
  }
}

void TSkinToggle::PaintSkin(HDC dc, const RECT& r) {
  TBitmap* strip = Strip();
  if (!HasStrip()) {
    FMode = 0;
    return;
  }
  const int n = StripFrames();
  // Frames lie side by side: a 60-pixel strip of 4 frames gives 15-pixel frames.
  const int w = strip->GetWidth() / n, h = strip->GetHeight();
  const LONG style = GetStyle(GWL_STYLE);
  FEnabled = (style & WS_DISABLED) == 0;
  FFocused = GetFocus() == Handle();
  const int frame = FrameOf(n);

  const bool rtl = (BiDiFlags(0) & DT_RTLREADING) != 0;
  // The box is centred vertically: a 20-pixel row and a 13-pixel frame put it 3 pixels down.
  RECT box{r.left, r.top + ((r.bottom - r.top) - h) / 2, r.left + w, 0};
  RECT text = r;
  UINT flags = rtl ? DT_RTLREADING : 0;
  if (style & BS_LEFTTEXT) {
    LeftTextBox(r, w, box, text);
    flags = rtl ? DT_RTLREADING | DT_RIGHT : 0;
  } else {
    // The text starts 2 pixels right of the box.
    text.left = r.left + w + 2;
  }
  box.bottom = box.top + h;
  flags |= DT_WORDBREAK | DT_EXPANDTABS;

  // The background is filled only in FMode 1 and only for a control that is not transparent.
  if (FMode == 1 && !FTransparent) FillSkinColor(dc, r);
  DrawStripFrameMasked(dc, box, n, frame, *strip);
  // In FMode 0 the caption is not drawn here.
  if (FMode == 0) return;

  FCaption = GetWindowTextWide(Handle());
  // A wrapped control's Caption property takes precedence over the window text.
  if (FControl) FCaption = GetTextPropByName(FControl, "Caption");
  HFONT font = FControl ? FControl->GetFont()->Handle()
                        : reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
  HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
  const COLORREF oldText = GetTextColor(dc), oldBack = GetBkColor(dc);
  const int oldMode = GetBkMode(dc);
  if (FControl) SetTextColor(dc, ColorToRGB(FEnabled ? FControl->GetFont()->GetColor() : clBtnShadow));
  SetBkColor(dc, ColorToRGB(FaceColor()));
  SetBkMode(dc, TRANSPARENT);
  RECT measured = text;
  SkinDrawText(dc, FCaption, measured, flags | DT_CALCRECT | DT_NOCLIP);
  // The text is measured first, then moved down to centre it: a 20-pixel rect with 14-pixel text
  // moves 3 pixels.
  OffsetRect(&text, 0, ((text.bottom - text.top) - measured.bottom) / 2);
  // The toolkit keeps no keyboard-cue state: a focused control always shows it.
  if (FFocused && !FCaption.empty()) DrawFocus(dc, flags, text);
  SkinDrawText(dc, FCaption, text, flags);
  // The DC's mode, colours and font are restored, so the caller gets it back as it was.
  SetBkMode(dc, oldMode);
  SetTextColor(dc, oldText);
  SetBkColor(dc, oldBack);
  if (oldFont) SelectObject(dc, oldFont);
}

// --- Check boxes -----------------------------------------------------------------------

const TClassInfo& TSkinCheckBox::StaticClass() {
  static const TClassInfo info = TClassBuilder<TSkinCheckBox>("TSkinCheckBox", &TSkinToggle::StaticClass()).Build();
  return info;
}

void TSkinCheckBox::AttachControl(TSkinControlList* list, TSkinData* skinData, bool setColor, TCanvas* canvas) {
  // Drops a BM_SETCHECK value left from an earlier attachment.
  FPendingCheck = 0;
  TSkinToggle::AttachControl(list, skinData, setColor, canvas);
}

void TSkinCheckBox::AfterMessage(TMessage& m) {
  // Stores BM_SETCHECK's wParam plus one, so 0 means none seen: unchecked 1, checked 2,
  // indeterminate 3.
  if (m.Msg == BM_SETCHECK) FPendingCheck = static_cast<int>(m.WParam) + 1;
  TSkinToggle::AfterMessage(m);
}

TBitmap* TSkinCheckBox::Strip() const {
  return FSkinData && FSkinData->Buttons ? FSkinData->Buttons->Bitmap2.get() : nullptr;
}

int TSkinCheckBox::StripFrames() const { return FSkinData && FSkinData->Buttons ? FSkinData->Buttons->CheckFrameCount : 0; }

int TSkinCheckBox::FrameOf(int frameCount) {
  // Starts from the window's own check state; the control's properties below may override it.
  const LRESULT state = SendMessageW(Handle(), BM_GETSTATE, 0, 0);
  int f = (state & BST_CHECKED) ? 2 : 1;
  if (FControl) {
    if (IsPublishedProp(FControl, "State")) {
      // "unchecked" contains "check", so it has to be tested first.
      const std::string s = LowerCase(GetEnumPropByName(FControl, "State"));
      if (Contains(s, "uncheck")) f = 1;
      else if (Contains(s, "check")) f = 2;
      else if (Contains(s, "gray")) f = 4;
    } else if (IsPublishedProp(FControl, "Checked")) {
      f = SameText(GetEnumPropByName(FControl, "Checked"), "true") ? 2 : 1;
    }
    // A data-aware control uses the last BM_SETCHECK value, with indeterminate 3 mapped to frame
    // 4.
    if (IsPublishedProp(FControl, "DataField") && FPendingCheck != 0) f = FPendingCheck == 3 ? 4 : FPendingCheck;
    // A control with DataBinding starts from frame 1 whatever its state.
    if (IsPublishedProp(FControl, "DataBinding")) f = 1;
  }
  // The window's indeterminate state still overrides the chosen frame inside CheckBoxFrame.
  return CheckBoxFrame(f, !FEnabled, (state & BST_INDETERMINATE) != 0, frameCount);
}

void TSkinCheckBox::LeftTextBox(const RECT& r, int w, RECT& box, RECT& text) const {
  // The box moves to the right edge, and the text ends 2 pixels before it.
  box.left = r.right - w;
  box.right = r.right;
  text.right = r.right - w - 2;
}

// --- Radio buttons -----------------------------------------------------------------------

const TClassInfo& TSkinRadioButton::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TSkinRadioButton>("TSkinRadioButton", &TSkinToggle::StaticClass()).Build();
  return info;
}

TBitmap* TSkinRadioButton::Strip() const {
  return FSkinData && FSkinData->Buttons ? FSkinData->Buttons->Bitmap3.get() : nullptr;
}

int TSkinRadioButton::StripFrames() const {
  return FSkinData && FSkinData->Buttons ? FSkinData->Buttons->RadioFrameCount : 0;
}

int TSkinRadioButton::FrameOf(int frameCount) {
  // When Checked is published, it overrides the window's check state.
  bool checked = (SendMessageW(Handle(), BM_GETCHECK, 0, 0) & BST_CHECKED) != 0;
  if (FControl && IsPublishedProp(FControl, "Checked"))
    checked = SameText(GetEnumPropByName(FControl, "Checked"), "true");
  return RadioButtonFrame(checked, !FEnabled, frameCount);
}

void TSkinRadioButton::LeftTextBox(const RECT& r, int w, RECT& box, RECT& text) const {
  // The radio box sits one pixel in from the right edge, and the text ends 2 pixels before the
  // box.
  box.left = r.right - 1 - w;
  box.right = r.right - 1;
  text.right = r.right - w - 3;
}
