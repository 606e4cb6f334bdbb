/*
 * Paints a skinned push button from a frame strip and turns mouse and Space messages into pressed
 * and hover states and a click. BeforeMessage and AfterMessage watch the window's messages around
 * the system's handling, updating FMouseState and repainting. PaintSkin builds the face in
 * FFaceBitmap (background, frame, caption, focus rectangle) and copies it to the target DC in one
 * BitBlt. MakeClick calls the wrapped control's Click, or posts WM_COMMAND to the parent window
 * when there is no wrapped control.
 */
#include "skin/win/controls/buttons/button.h"

#include "skin/win/data/skin_data.h"
#include "skin/win/draw/draw.h"
#include "skin/win/draw/text.h"
#include "skin/win/frame/manager.h"
#include "skin/win/messages.h"
#include "skin/win/user32.h"
#include "toolkit/base/sysutils.h"
#include "toolkit/win/bitmap.h"
#include "toolkit/win/controls.h"

// Checked in priority order: disabled, pressed, hover, then focused or default. A button that is
// both pressed and hovered shows bfPressed.
int ButtonFaceFrame(bool disabled, BYTE mouseState, bool focusedOrDefault) {
  if (disabled) return bfDisabled;
  if (mouseState & TSkinControl::msPressed) return bfPressed;
  if (mouseState & TSkinControl::msHover) return bfHot;
  if (focusedOrDefault) return bfFocused;
  return bfNormal;
}

// Only the first occurrence is replaced: "A||B||C" becomes "A\r\nB||C". An empty marker leaves the
// text as it is.
std::wstring ReplaceBarsWithNewLine(const std::wstring& text, const std::wstring& bars, const std::wstring& newLine) {
  std::size_t at = bars.empty() ? std::wstring::npos : text.find(bars);
  if (at == std::wstring::npos) return text;
  return text.substr(0, at) + newLine + text.substr(at + bars.size());
}

const TClassInfo& TSkinButton::StaticClass() {
  static const TClassInfo info = TClassBuilder<TSkinButton>("TSkinButton", &TSkinControl::StaticClass()).Build();
  return info;
}

TSkinButton::TSkinButton(TComponent* owner) : TSkinControl(owner), FFaceBitmap(std::make_unique<TBitmap>()) {}

TSkinButton::~TSkinButton() = default;

void TSkinButton::AttachControl(TSkinControlList* list, TSkinData* skinData, bool setColor, TCanvas* canvas) {
  TSkinControl::AttachControl(list, skinData, setColor, canvas);
  if (!FControl) return;
  const std::string name = LowerCase(FControl->ClassName());
  // FMode is 1 when the lower-cased class name starts with "trz" or "tel", else 0; only mode 0
  // forwards mouse-down to the wrapped control.
  FMode = name.rfind("trz", 0) == 0 || name.rfind("tel", 0) == 0 ? 1 : 0;
  TakeTransparency(*FControl);
}

bool TSkinButton::BeforeMessage(TMessage& m) {
  if (PaintOwnFace(m)) return false;
  switch (m.Msg) {
    case WM_TIMER:
      // Timer 1 is killed on its first tick, so it fires only once.
      KillTimer(Handle(), 1);
      return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // Focus is taken before the pressed face is painted, so PaintFace sees the button as
      // focused.
      if (!FFocused) SetFocus(Handle());
      FMouseState |= msPressed;
      PaintWindow(nullptr);
      if (FMode == 0 && FControl) ForwardMouseDown(m);
      return false;
    default:
      return TSkinControl::BeforeMessage(m);
  }
}

void TSkinButton::AfterMessage(TMessage& m) {
  switch (m.Msg) {
    case WM_SETTEXT:
      PaintWindow(nullptr);
      break;
    case WM_KEYDOWN:
      // Space shows the pressed face on key down and clears it on key up.
      if (m.WParam == VK_SPACE) {
        FMouseState |= msPressed;
        Redraw();
      }
      break;
    case WM_KEYUP:
      if (m.WParam == VK_SPACE) {
        FMouseState &= static_cast<BYTE>(~msPressed);
        Redraw();
      }
      break;
    case BM_SETSTATE:
      // The button's own push state (Space): it is released, and painted by
      // the system, before the click runs, which may open a modal box.
      if (m.WParam) FMouseState |= msPressed;
      else FMouseState &= static_cast<BYTE>(~msPressed);
      Redraw();
      break;
    case WM_MOUSEMOVE:
      if (FEnabled && !(FMouseState & msHover)) {
        FMouseState |= msHover;
        Redraw();
      }
      // Re-armed on every move so that WM_MOUSELEAVE arrives to clear hover and pressed.
      TrackMouseLeave(Handle());
      break;
    case WM_LBUTTONUP:
      // Clicks only when the press began on this button. A release after WM_MOUSELEAVE has cleared
      // msPressed clicks nothing.
      if (FMouseState & msPressed) {
        FMouseState &= static_cast<BYTE>(~msPressed);
        Redraw();
        MakeClick();
      }
      break;
    case WM_MOUSELEAVE:
      FMouseState &= static_cast<BYTE>(~(msHover | msPressed));
      Redraw();
      break;
    case CM_DIALOGKEY:
    case CM_FOCUSCHANGED:
      Redraw();
      break;
    default:
      TSkinControl::AfterMessage(m);
      break;
  }
}

void TSkinButton::MakeClick() {
  if (FControl) {
    FControl->Click();
    return;
  }
  HWND parent = GetParent(Handle());
  if (!parent) return;
  // A window of class "tbutton" posts id 0; any other posts its dialog control id. The button's
  // handle goes in LPARAM.
  WPARAM id = SameText(GetClassNameString(Handle()), "tbutton") ? 0 : static_cast<WPARAM>(GetDlgCtrlID(Handle()));
  PostMessageW(parent, WM_COMMAND, id, reinterpret_cast<LPARAM>(Handle()));
}

int TSkinButton::PaintFace(const RECT& r, bool defaultCounts, HGDIOBJ& oldFont) {
  oldFont = nullptr;
  const TDataSkinButton* buttons = FSkinData ? FSkinData->Buttons.get() : nullptr;
  // Returns 0 with nothing drawn when the skin has no button image or frames, and PaintSkin then
  // draws nothing.
  if (!buttons || !buttons->HasImage() || buttons->FrameCount <= 0) return 0;
  FFocused = GetFocus() == Handle();
  FEnabled = (GetStyle(GWL_STYLE) & WS_DISABLED) == 0;
  // With `defaultCounts`, a button whose Default property is true shows the focused frame even
  // while another control has focus.
  const bool isDefault = SameText(GetEnumPropByName(FControl, "Default"), "true");
  FCaption = FControl ? GetTextPropByName(FControl, "Caption") : GetWindowTextWide(Handle());
  const int frame = ButtonFaceFrame(!FEnabled, FMouseState, FFocused || (defaultCounts && isDefault));
  FFaceBitmap->SetPixelFormat(TPixelFormat::pf24bit);
  FFaceBitmap->SetSize(r.right - r.left, r.bottom - r.top);
  HDC face = FFaceBitmap->CanvasDC();
  // A transparent wrapped control gets its parent's background under the frame; any other gets the
  // skin colour.
  if (FTransparent && FControl) PaintParentBackground(*FControl, face);
  else FillSkinColor(face, r);
  DrawSkinFrame(face, r, buttons->FrameCount, frame, buttons);
  HFONT font = FControl ? FControl->GetFont()->Handle()
                        : reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0));
  // The previous font is handed back so the caller can restore it once the caption is drawn.
  if (font) oldFont = SelectObject(face, font);
  return frame;
}

TColor TSkinButton::CaptionColor(int frame, bool normalOnly) const {
  // Expects FSkinData->Buttons to exist, as a nonzero frame from PaintFace ensures.
  const TDataSkinButton& buttons = *FSkinData->Buttons;
  TColor color = FControl ? FControl->GetFont()->GetColor() : FSkinData->Colors[scButtonText];
  // Later checks win, and disabled overrides everything. normalOnly limits NormalColour2 to the
  // normal frame.
  if (buttons.NormalColour2Given && (!normalOnly || frame == bfNormal)) color = buttons.NormalColour2;
  if (frame == bfHot && buttons.MouseOverColour2Given) color = buttons.MouseOverColour2;
  if (frame == bfPressed && buttons.PressedColour2Given) color = buttons.PressedColour2;
  if (frame == bfDisabled) color = clBtnShadow;
  return color;
}

void TSkinButton::PaintSkin(HDC dc, const RECT& r) {
  HGDIOBJ oldFont = nullptr;
  const int frame = PaintFace(r, true, oldFont);
  if (frame == 0) return;
  HDC face = FFaceBitmap->CanvasDC();
  SetTextColor(face, ColorToRGB(CaptionColor(frame, false)));
  DrawButtonCaption(face, r, DT_CENTER);
  if (oldFont) SelectObject(face, oldFont);
  // The finished face reaches the target in one copy, so the drawing stages never appear on
  // screen.
  BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, face, 0, 0, SRCCOPY);
}

void TSkinButton::DrawButtonCaption(HDC dc, const RECT& r, UINT alignment) {
  // Stored back into FCaption; "||" marks a line break.
  FCaption = ReplaceBarsWithNewLine(FCaption, L"||", L"\r\n");
  RECT t = r;
  InflateRect(&t, -2, -2);
  SetBkMode(dc, TRANSPARENT);
  // This first pass only measures (DT_CALCRECT) to get the text's width and height.
  SkinDrawText(dc, FCaption, t, alignment | DT_CALCRECT | DT_NOCLIP | DT_EXPANDTABS | DT_WORDBREAK);
  OffsetRect(&t, -t.left, -t.top);
  const int w = r.right - r.left, h = r.bottom - r.top, tw = t.right, th = t.bottom;
  if (alignment == DT_CENTER) {
    // For example, an 80x24 button with 40x14 text places it at (20, 4).
    OffsetRect(&t, (w - tw) / 2, (h - th) / 2 - 1);
  } else {
    // Any other alignment centres vertically only and spans the full width.
    OffsetRect(&t, 0, (h - th) / 2 - 1);
    t.left = r.left;
    t.right = r.right;
  }
  SkinDrawText(dc, FCaption, t, BiDiFlags(alignment | DT_WORDBREAK | DT_EXPANDTABS));
  SetBkMode(dc, OPAQUE);
  // The focus rectangle lies 2 pixels around the text, unless the skin's options hold
  // xoNoFocusRect.
  if (FFocused && !(FSkinData->Options & SetOf(xoNoFocusRect))) {
    InflateRect(&t, 2, 2);
    DrawFocusRect(dc, &t);
  }
}
