/*
 * Paints a skin over combo boxes after the control has drawn itself, and tracks hover and press on
 * the drop-down button. Attaching reads the window style and, for non-simple combos, subclasses
 * the edit child so that its paints and clicks come back here. Only the WindowCreated path also
 * skins the list's scroll bars. AfterMessage and EditWndProc update FMouseState and call Redraw.
 * PaintSkin then reads COMBOBOXINFO, clips to the face, picks a state frame and hands off to the
 * flat, extended, whole-image or standard painter. Painting sets FButtonRect, which WM_MOUSEMOVE
 * tests, so hover works only after a paint.
 */
#include "skin/win/controls/input/combo.h"

#include <windowsx.h>

#include <algorithm>
#include <initializer_list>

#include "skin/win/controls/scroll/combo_scrollbar.h"
#include "skin/win/controls/scroll/scrollbar.h"
#include "skin/win/data/skin_data.h"
#include "skin/win/draw/draw.h"
#include "skin/win/user32.h"
#include "toolkit/win/bitmap.h"

namespace {

// The DC's state (clipping above all) as the caller gave it.
class TSavedDC {
public:
  // SaveDC returns 0 on failure, and the destructor then skips RestoreDC. Restoring to this level
  // also undoes any clip changes the painters made after it.
  explicit TSavedDC(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
  ~TSavedDC() {
    if (saved_) RestoreDC(dc_, saved_);
  }
  // Copying is deleted so that the saved level is restored only once.
  TSavedDC(const TSavedDC&) = delete;
  TSavedDC& operator=(const TSavedDC&) = delete;

private:
  HDC dc_;
  int saved_;
};

// A skin object counts only when it exists and has an image, so every painter can fall back on a
// null or image-less entry.
bool Has(const TDataSkinObject* obj) { return obj && obj->HasImage(); }

}  // namespace

// Example: disabled and pressed gives cfDisabled (3); enabled, focused and not pressed gives cfHot
// (4).
int ComboStateFrame(bool disabled, BYTE mouseState, bool focused) {
  if (disabled) return cfDisabled;
  if (mouseState & TSkinControl::msPressed) return cfPressed;
  if (focused || (mouseState & TSkinControl::msHover)) return cfHot;
  return cfNormal;
}

// Example: disabled but hovered gives cfHot (4); disabled with no mouse state and no focus gives
// cfDisabled (3).
int ComboFlatStateFrame(bool disabled, BYTE mouseState, bool focused) {
  if (mouseState & TSkinControl::msPressed) return cfPressed;
  if (focused || (mouseState & TSkinControl::msHover)) return cfHot;
  return disabled ? cfDisabled : cfNormal;
}

const TClassInfo& TSkinComBox::StaticClass() {
  static const TClassInfo info = TClassBuilder<TSkinComBox>("TSkinComBox", &TSkinControl::StaticClass()).Build();
  return info;
}

TSkinComBox::TSkinComBox(TComponent* owner) : TSkinControl(owner) {}

// Detaching ends the edit subclass before this object, which the hook's lambda captures, is freed.
TSkinComBox::~TSkinComBox() { edit_.Detach(); }

// The scroll bar skins are components owned by this object, so their removal must null the
// matching field before Unskin or the destructor reaches it.
void TSkinComBox::Notification(TComponent* component, TOperation operation) {
  TSkinControl::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  if (component == FListScrollbars) FListScrollbars = nullptr;
  if (component == FListScrollBar) FListScrollBar = nullptr;
}

void TSkinComBox::AttachControl(TSkinControlList* list, TSkinData* skinData, bool setColor, TCanvas* canvas) {
  // A second attach is ignored, so the edit is never hooked twice.
  if (Attached()) return;
  TSkinControl::AttachControl(list, skinData, setColor, canvas);
  // When no handle exists yet, style reading and hooking wait for WindowCreated.
  if (Handle()) WindowCreated();
}

void TSkinComBox::WindowCreated() {
  // (FStyle & 3) is the combo type: CBS_SIMPLE is 1, CBS_DROPDOWN 2, CBS_DROPDOWNLIST 3.
  FStyle = GetStyle(GWL_STYLE);
  SkinList(FControlList);
  if ((FStyle & 3) != CBS_SIMPLE) HookEdit();
}

void TSkinComBox::AttachHandle(HWND handle, TSkinData* skinData, TSkinControlList* list, TCanvas* canvas) {
  if (Attached()) return;
  TSkinControl::AttachHandle(handle, skinData, list, canvas);
  // If the base attach fails, nothing is hooked. Unlike WindowCreated, this path does not call
  // SkinList.
  if (!Attached()) return;
  FStyle = GetStyle(GWL_STYLE);
  if ((FStyle & 3) != CBS_SIMPLE) HookEdit();
}

// The list's scroll bars get their own skin, owned here.
void TSkinComBox::SkinList(TSkinControlList* list) {
  // GetComboBoxInfo is looked up optionally; if it is missing or fails, or there is no list
  // window, the list keeps its native scroll bars.
  auto get = OptionalUser32().GetComboBoxInfo;
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  if (!get || !get(Handle(), &info) || !info.hwndList) return;
  if ((FStyle & 3) != CBS_SIMPLE) {
    // Bit 2 is set for types 2 and 3 (drop-down and drop-down list); a type of 0 returns here.
    if (!(FStyle & 2)) return;
    FListScrollBar = new TComboxScrollBar(this);
    FListScrollBar->AttachHandle(info.hwndList, FSkinData, list, nullptr);
  } else if ((GetWindowLongW(info.hwndList, GWL_STYLE) & WS_CHILD) && !IsPopupWindow(info.hwndList)) {
    FListScrollbars = new TSkinScrollbarH(this);
    FListScrollbars->AttachHandle(info.hwndList, FSkinData, list, FCanvas);
  }
}

// The edit child is watched through the wide API, so Unicode combos get it too.
void TSkinComBox::HookEdit() {
  // The topmost child is taken as the edit; with no child, nothing is hooked.
  FEditHandle = GetTopWindow(Handle());
  if (FEditHandle) edit_.Attach(FEditHandle, [this](TMessage& m) { EditWndProc(m); });
}

void TSkinComBox::EditWndProc(TMessage& m) {
  // The edit's own procedure runs first, so a WM_PAINT has already drawn the edit before the skin
  // repaints the face over it.
  edit_.CallPrevious(m);
  if (!Active()) return;
  if (m.Msg == WM_PAINT) PaintWindow(nullptr);
  else TrackPress(m.Msg);
}

// Returns true only when the message changed the state and a redraw followed. WM_CAPTURECHANGED
// redraws only if the pressed bit was set; any other message returns false.
bool TSkinComBox::TrackPress(UINT msg) {
  if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) FMouseState |= msPressed;
  else if (msg == WM_LBUTTONUP) FMouseState &= static_cast<BYTE>(~msPressed);
  else if (msg == WM_CAPTURECHANGED) return EndPress();
  else return false;
  Redraw();
  return true;
}

// A press dragged into the list and released there ends without a button-up
// here: the list takes the capture, then closes.
bool TSkinComBox::EndPress() {
  // If the pressed bit was not set, nothing is redrawn.
  if (!(FMouseState & msPressed)) return false;
  FMouseState &= static_cast<BYTE>(~msPressed);
  Redraw();
  return true;
}

void TSkinComBox::Unskin() {
  TSkinControl::Unskin();
  edit_.Detach();
  // The initializer_list holds copies of both pointers, so Notification nulling a field during
  // delete does not disturb the loop.
  for (TSkinControl* bar : std::initializer_list<TSkinControl*>{FListScrollbars, FListScrollBar}) {
    if (!bar) continue;
    bar->Unskin();
    delete bar;  // clears its field through Notification
  }
}

void TSkinComBox::AfterMessage(TMessage& m) {
  switch (m.Msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      break;
    case CN_COMMAND:
      // When the list closes, a press that ended inside it may never send a button-up here, so
      // close-up also clears the pressed state.
      if (HIWORD(m.WParam) == CBN_CLOSEUP) EndPress();
      break;
    case WM_MOUSEMOVE: {
      POINT p{LOWORD(m.LParam), HIWORD(m.LParam)};
      // FButtonRect is in client coordinates, as are the mouse coordinates in LParam.
      const bool over = PtInRect(&FButtonRect, p) != FALSE;
      // Hover changes only while the combo is enabled; CM_MOUSELEAVE clears it in any state.
      if ((FMouseState & msHover) && !over && FEnabled) {
        FMouseState &= static_cast<BYTE>(~msHover);
        Redraw();
      } else if (!(FMouseState & msHover) && over && FEnabled) {
        FMouseState |= msHover;
        Redraw();
      }
      break;
    }
    case WM_DRAWITEM:
      // An owner-drawn item paints over the face, so the skin is redrawn after it.
      Redraw();
      break;
    case WM_NCPAINT:
      // Under Wine the window stands taller for a moment while its list's
      // height is set (the toolkit sets it through the window's height): a
      // paint forced then would leave the combo's face on the parent below.
      if (TallerThanFace())
        InvalidateRect(Handle(), nullptr, TRUE);
      else
        Redraw();
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      // The combo's own clicks feed the same press tracking that the edit's clicks use.
      TrackPress(m.Msg);
      break;
    case CM_MOUSELEAVE:
      if (FMouseState & msHover) {
        FMouseState &= static_cast<BYTE>(~msHover);
        Redraw();
      }
      break;
    default:
      TSkinControl::AfterMessage(m);
      break;
  }
}

// Example: window top at screen y 100, client origin at 102 (a 2-pixel border), button from 2 to
// 20 gives 2*2 + 2 + 20 = 26. An empty button or a failed call gives 0.
int TSkinComBox::FaceHeight(const COMBOBOXINFO& info) const {
  RECT at;
  POINT client{0, 0};
  if (info.rcButton.bottom <= info.rcButton.top || !GetWindowRect(Handle(), &at) || !ClientToScreen(Handle(), &client))
    return 0;
  // The face ends as far below the button as it begins above it.
  return 2 * (client.y - at.top) + info.rcButton.top + info.rcButton.bottom;
}

// Example: a window 150 pixels tall with a 26-pixel face gives true. An invisible button, a
// missing GetComboBoxInfo or an unknown face gives false.
bool TSkinComBox::TallerThanFace() {
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  RECT at;
  auto get = OptionalUser32().GetComboBoxInfo;
  if (!get || !get(Handle(), &info) || (info.stateButton & STATE_SYSTEM_INVISIBLE) || !GetWindowRect(Handle(), &at))
    return false;
  const int face = FaceHeight(info);
  return face > 0 && at.bottom - at.top > face;
}

void TSkinComBox::PaintSkin(HDC dc, const RECT& window) {
  const TDataSkinBorder* button = FSkinData ? FSkinData->ComboButton.get() : nullptr;
  // With no ComboButton image, nothing is painted and the combo keeps its native look.
  if (!Has(button)) return;
  // The styles are read again on each paint, so style changes made after attaching are picked up.
  FStyle = GetStyle(GWL_STYLE);
  FExStyle = GetStyle(GWL_EXSTYLE);
  FComboInfo = COMBOBOXINFO{};
  FComboInfo.cbSize = sizeof(FComboInfo);
  RECT r = window;
  if (auto get = OptionalUser32().GetComboBoxInfo) {
    if (get(Handle(), &FComboInfo)) {
      FButtonRect = FComboInfo.rcButton;
      // FButtonRect is still updated before returning, so hover tests use the current button.
      if (FComboInfo.stateButton & STATE_SYSTEM_INVISIBLE) return;  // a simple combo has no button
      // Below the face is the parent's, also while the window stands taller (see AfterMessage).
      if (const int face = FaceHeight(FComboInfo)) r.bottom = std::min(r.bottom, r.top + face);
    }
  }
  // Focus and enabled state are refreshed before the state frame is chosen from them.
  FFocused = GetFocus() == Handle();
  FEnabled = (FStyle & WS_DISABLED) == 0;
  // Every mode below changes clipping or drawing objects; this restores the caller's DC after
  // whichever branch returns.
  TSavedDC saved(dc);
  if (button->Style == 1) {
    PaintFlat(dc, r);
    return;
  }
  const int frame = ComboStateFrame(!FEnabled, FMouseState, FFocused);
  if (FExtended) {
    PaintExtended(dc, r, frame);
    return;
  }
  const bool left = (FExStyle & WS_EX_LEFTSCROLLBAR) != 0;
  // Example: e = 17 and r.right = 120 with the button on the right gives textEnd 100, so the
  // margin is filled from 97 to 100.
  const int e = GetSystemMetrics(SM_CXHSCROLL);
  if (button->Style == 2) {
    // With the button on the left, the whole image comes from SunkEdge instead.
    const TDataSkinObject* obj = left ? FSkinData->SunkEdge.get() : button;
    if (!Has(obj)) return;
    SkinDrawPart(dc, r, *obj->Bitmap, obj->Margins(), frame, obj->FrameCount, true, false, false);
    // The composed image leaves the text area open up to one pixel of edge before the button.
    PaintCaptionMargin(dc, r, left ? r.left + e + 3 : r.right - e - 3, left);
    return;
  }
  PaintStandard(dc, r, frame);
  PaintCaptionMargin(dc, r, left ? r.left + e + 4 : r.right - e - 4, left);
}

void TSkinComBox::PaintCaptionMargin(HDC dc, const RECT& r, int textEnd, bool left) {
  // The brush the combo fills its text area with, asked of its parent as the combo asks.
  HWND parent = GetParent(Handle());
  // The parent is given a scratch DC, so colours it sets while answering WM_CTLCOLOR* never reach
  // the painting DC.
  HDC scratch = CreateCompatibleDC(dc);
  auto brush = reinterpret_cast<HBRUSH>(SendMessageW(parent, FEnabled ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
                                                     reinterpret_cast<WPARAM>(scratch),
                                                     reinterpret_cast<LPARAM>(Handle())));
  DeleteDC(scratch);
  // Only the scratch DC is deleted; the brush from the parent or the system is used, not freed.
  if (!brush) brush = GetSysColorBrush(FEnabled ? COLOR_WINDOW : COLOR_BTNFACE);
  const RECT m = left ? RECT{textEnd, r.top + 2, textEnd + ComboCaptionMargin, r.bottom - 2}
                      : RECT{textEnd - ComboCaptionMargin, r.top + 2, textEnd, r.bottom - 2};
  FillRect(dc, &m, brush);
}

// Example: r from 0 to 120 with e = 17 and the button on the right excludes 2..99 from clipping,
// places the button b at 101..120, and places the arrow area a (b without the right border) at
// 101..118.
void TSkinComBox::PaintStandard(HDC dc, const RECT& r, int frame) {
  const TDataSkinBorder& button = *FSkinData->ComboButton;
  const int e = GetSystemMetrics(SM_CXHSCROLL);
  const bool left = (FExStyle & WS_EX_LEFTSCROLLBAR) != 0;
  // The text area is excluded from clipping so the face and button images never cover the edit;
  // this restores the clip on return.
  TSavedDC textLeftOut(dc);
  RECT b, a;
  if (!left) {
    ExcludeClipRect(dc, r.left + 2, r.top + 2, r.right - e - 4, r.bottom - 2);
    b = RECT{r.right - e - 2, r.top, r.right, r.bottom};
    a = RECT{r.right - e - 2, r.top, r.right - 2, r.bottom};
  } else {
    ExcludeClipRect(dc, r.left + e + 4, r.top + 2, r.right - 2, r.bottom - 2);
    b = RECT{r.left, r.top, r.left + e + 2, r.bottom};
    a = RECT{2, r.top, e + 2, r.bottom};
  }
  const TDataSkinObject* sunk = FSkinData->SunkEdge.get();
  if (Has(sunk)) {
    DrawSkinFrame(dc, r, sunk->FrameCount, frame, sunk);
  } else {
    // No face in the skin: the colour table's.
    FillRectColor(dc, r, FSkinData->Colors[scButtonFace]);
    FrameRectColor(dc, r, FSkinData->Colors[scButtonShadow]);
  }
  // Bitmap2 is used for a left-side button only when it exists and is not empty.
  TBitmap* image = left && button.Bitmap2 && !button.Bitmap2->Empty() ? button.Bitmap2.get() : button.Bitmap.get();
  DrawStripFrameMasked(dc, b, button.FrameCount, frame, *image);
  // The drawn button becomes the hover target.
  FButtonRect = b;
  const TDataSkinObject* arrow = FSkinData->ExtraImages.get();
  if (Has(arrow)) {
    // One frame's width is the strip width divided by FrameCount, with 0 taken as 1. Example: a
    // 64-wide strip of 4 frames gives cw 16; in a 17-wide area, x = a.left + (17 - 16) / 2 =
    // a.left.
    const int cw = arrow->Bitmap->GetWidth() / std::max(arrow->FrameCount, 1), ch = arrow->Bitmap->GetHeight();
    const int x = a.left + ((a.right - a.left) - cw) / 2, y = a.top + ((a.bottom - a.top) - ch) / 2;
    DrawStripFrame(dc, RECT{x, y, x + cw, y + ch}, arrow->FrameCount, frame, *arrow->Bitmap);
  }
}

void TSkinComBox::PaintFlat(HDC dc, const RECT& r) {
  const TDataSkinBorder& button = *FSkinData->ComboButton;
  // The flat mode has its own frame order, in which hover or press wins over disabled.
  const int frame = ComboFlatStateFrame(!FEnabled, FMouseState, FFocused);
  const int g = GetSystemMetrics(SM_CYVTHUMB);
  const int bw = button.Bitmap->GetWidth() / std::max(button.FrameCount, 1), bh = button.Bitmap->GetHeight();
  const bool left = (FExStyle & WS_EX_LEFTSCROLLBAR) != 0;
  // The DC's own brush is borrowed: used, never deleted.
  HBRUSH dcBrush = static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH));
  RECT s = r;
  InflateRect(&s, -1, -1);
  FrameRect(dc, &s, dcBrush);
  InflateRect(&s, -1, -1);
  // Example: r from 0 to 120, g = 17, bw = 16: two 1-pixel insets give s from 2 to 118, the strip
  // from 101 to 118, and the button k from 102 to 118.
  RECT strip = s, k = s;
  if (left) {
    strip.right = s.left + g;
    k.right = s.left + bw;
  } else {
    strip.left = s.right - g;
    k.left = s.right - bw;
  }
  FillRect(dc, &strip, dcBrush);
  // The button is cut to the image's height only when the image is shorter than the strip's width
  // g.
  if (bh < g) k.bottom = k.top + bh;
  FrameRectColor(dc, r, FSkinData->Colors[scButtonShadow]);
  FButtonRect = k;
  DrawStripFrame(dc, k, button.FrameCount, frame, *button.Bitmap);
}

void TSkinComBox::PaintExtended(HDC dc, const RECT& r, int frame) {
  RECT client;
  GetClientRect(Handle(), &client);
  // The double frame is drawn only when both client sizes differ from the window's sizes.
  if (client.right != r.right - r.left && client.bottom != r.bottom - r.top) {
    RECT f = r;
    FrameRectColor(dc, f, FSkinData->Colors[scButtonShadow]);
    InflateRect(&f, -1, -1);
    FrameRectColor(dc, f, clWhite);
  }
  HWND child = GetTopWindow(Handle());
  const TDataSkinObject* arrow = FSkinData->ComboxArrow.get();
  RECT cr;
  if (!child || !GetWindowRect(child, &cr)) return;
  // The child's screen rectangle is converted to window-relative coordinates through FWindowRect
  // before it is filled and the arrow drawn into it.
  OffsetRect(&cr, -FWindowRect.left, -FWindowRect.top);
  FillRectColor(dc, cr, FSkinData->Colors[scButtonFace]);
  if (Has(arrow)) DrawStripFrame(dc, cr, arrow->FrameCount, frame, *arrow->Bitmap);
}
