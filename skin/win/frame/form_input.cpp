// A skinned frame meets the user: frame sizes and caption buttons from the
// skin, the window icon, the hit test, non-client mouse input, hover hints,
// the system popup and the system commands.
#include <algorithm>

#include "skin/win/data/skin_data.h"
#include "skin/win/draw/draw.h"
#include "skin/win/frame/form.h"
#include "skin/win/frame/manager.h"
#include "skin/win/menu/bar.h"
#include "skin/win/menu/tracking.h"
#include "skin/win/messages.h"
#include "toolkit/win/application.h"
#include "toolkit/win/bitmap.h"
#include "toolkit/win/menus.h"
#include "toolkit/win/timer.h"

namespace {
// Each coordinate goes through short so its sign survives: a screen x of -10, on a monitor left of
// the primary one, arrives as 0xFFF6 in the low word and comes back as -10, not 65526.
POINT PointOf(LPARAM lp) {
  return POINT{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
}
constexpr int kHintDelay = 500, kHintShowTime = 2500;  // the application's hint timings (ms)
}  // namespace

// --- Frame sizes and caption buttons -------------------------------------------

void TWinSkinForm::LoadFrameMetrics() {
  // Without skin data, or with the skin turned off, the frame keeps its previous metrics and
  // buttons.
  if (!data_ || data_->NoSkin) return;
  ForgetPaintCache();
  if (traits_.Border == TBorderKind::None) {
    metrics_ = TFrameMetrics{};
  } else {
    auto& b = data_->Borders;
    // A frame count of zero or less counts as one, so the divisions below never divide by zero.
    auto count = [](const TDataSkinBorder& x) { return std::max(x.FrameCount, 1); };
    // Top and bottom images hold their frames stacked, so the height is divided, while left and
    // right images hold them side by side, so the width is. A top image 60 pixels high with two
    // frames gives a caption 30 pixels high.
    metrics_.Top = b[2]->Bitmap->GetHeight() / count(*b[2]);
    metrics_.Left = b[0]->Bitmap->GetWidth() / count(*b[0]);
    metrics_.Right = b[1]->Bitmap->GetWidth() / count(*b[1]);
    metrics_.Bottom = b[3]->Bitmap->GetHeight() / count(*b[3]);
    if (menuBar_) metrics_.MenuBar = GetSystemMetrics(SM_CYMENU);
  }
  // Buttons are rebuilt in the skin's order, so button i wraps skin button i. The hot and pressed
  // pointers are cleared first so that neither points into a destroyed button.
  FreeCaptionButtons();
  for (std::size_t i = 0; i < data_->CaptionButtons.size(); ++i) {
    captionButtons_.push_back(std::make_unique<TWinSysButton>(this, static_cast<int>(i)));
    TDataSkinSysButton& b = *data_->CaptionButtons[i];
    if (b.Action == 3 || b.Action == 11) {
      // The window icon's button, and the skin's program icon, take the icon's picture when they have none.
      GetIconBitmap();
      if (b.Bitmap && !b.HasImage()) b.Bitmap->Assign(*icon_.Bitmap);
      if (data_->AppIcon && data_->AppIcon->Empty()) data_->AppIcon->Assign(*icon_.Bitmap);
      // The icon picture is a single frame, so the button no longer divides it.
      b.FrameCount = 1;
    }
  }
}

void TWinSkinForm::FreeCaptionButtons() {
  hot_ = nullptr;
  pressedObject_ = nullptr;
  captionButtons_.clear();
}

void TWinSkinForm::GetIconBitmap() {
  // The bitmap is sized to the small-icon metrics and filled with magenta before the icon is
  // drawn. Any pixel the icon leaves undrawn keeps that key colour, which DrawWindowIcon drops
  // with TransparentBlit.
  icon_.SmallSize = GetSystemMetrics(SM_CXSMICON);
  const int h = GetSystemMetrics(SM_CYSMICON);
  icon_.Bitmap->SetPixelFormat(TPixelFormat::pf24bit);
  icon_.Bitmap->SetSize(icon_.SmallSize, h);
  // The copy from the previous read is destroyed before the handle is reset, so the form owns at
  // most one copy at a time.
  if (icon_.Small) DestroyIcon(icon_.Small);
  icon_.Small = nullptr;
  HBRUSH key = CreateSolidBrush(RGB(255, 0, 255));
  RECT all{0, 0, icon_.SmallSize, h};
  FillRect(icon_.Bitmap->CanvasDC(), &all, key);
  DeleteObject(key);
  // The window's own icon; without one the program's (the application window's).
  auto iconOf = [](HWND w) {
    // A null window yields null without sending anything. Otherwise the small icon is asked for
    // first, then the big one.
    if (!w) return static_cast<HICON>(nullptr);
    auto icon = reinterpret_cast<HICON>(SendMessageW(w, WM_GETICON, ICON_SMALL, 0));
    return icon ? icon : reinterpret_cast<HICON>(SendMessageW(w, WM_GETICON, ICON_BIG, 0));
  };
  icon_.Handle = iconOf(window_);
  if (!icon_.Handle) icon_.Handle = iconOf(Application ? Application->Handle() : nullptr);
  // With no icon anywhere, the bitmap stays filled with the key colour and icon_.Small stays null.
  if (!icon_.Handle) return;
  // One small copy per icon read, kept for the paints and destroyed with the next read.
  icon_.Small = static_cast<HICON>(CopyImage(icon_.Handle, IMAGE_ICON, icon_.SmallSize, h, LR_COPYFROMRESOURCE));
  if (icon_.Small) DrawIconEx(icon_.Bitmap->CanvasDC(), 0, 0, icon_.Small, icon_.SmallSize, h, 0, nullptr, DI_NORMAL);
}

// Draws the small icon copy when there is one. Otherwise it draws the keyed bitmap, and nothing at
// all when that bitmap is empty.
void TWinSkinForm::DrawWindowIcon(HDC dc, const RECT& rect) {
  if (icon_.Small) {
    // Drawn over the caption itself: its soft edges blend with the caption, not with the key colour.
    DrawIconEx(dc, rect.left, rect.top, icon_.Small, icon_.SmallSize, icon_.SmallSize, 0, nullptr, DI_NORMAL);
    return;
  }
  TBitmap& icon = *icon_.Bitmap;
  if (icon.Empty()) return;
  TransparentBlit(dc, RECT{rect.left, rect.top, rect.left + icon.GetWidth(), rect.top + icon.GetHeight()}, icon,
                  clFuchsia);
}

// --- Hit test and mouse -----------------------------------------------------------

bool TWinSkinForm::TakeHot(TNCObject* o) {
  // The previous hot object is told it lost the mouse even when o is then refused for being
  // invisible. A refused o never becomes hot.
  if (hot_ && hot_ != o) hot_->MouseLeave();
  if (!o->Visible) return false;
  hot_ = o;
  // Restarts the hover timer if TimerTick rested it, so the new hot object is tracked until the
  // cursor leaves it.
  WakeFrameTimer();
  return true;
}

void TWinSkinForm::LoseHot(const TNCObject* o) {
  if (hot_ == o) hot_ = nullptr;
}

void TWinSkinForm::DropHotMenuButton() {
  // Only a hot menu-bar button is dropped; a hot caption button stays.
  if (hot_ && dynamic_cast<TMenuBtn*>(hot_)) hot_ = nullptr;
}

POINT TWinSkinForm::ScreenToFrame(int x, int y) const {
  // Frame coordinates count from the window's outer top-left corner, the origin the objects'
  // BoundsRect rectangles are tested against.
  RECT w{};
  GetWindowRect(window_, &w);
  return POINT{x - w.left, y - w.top};
}

TNCObject* TWinSkinForm::NCObjectAtPoint(POINT p) const {
  // The first visible button whose rectangle holds p wins. Buttons without skin data, or with a
  // negative action, are never hit.
  for (const auto& button : captionButtons_) {
    TDataSkinSysButton* b = button->SkinButton();
    if (button->Visible && b && b->Action >= 0 && PtInRect(&button->BoundsRect, p)) return button.get();
  }
  return nullptr;
}

void TWinSkinForm::WMNCHitTest(TMessage& m) {
  // The system's answer is taken first. Only the parts it places in the caption, the menu or the
  // frame buttons are reclassified below.
  CallDefaultProc(m);
  switch (m.Result) {
    case HTNOWHERE: case HTCAPTION: case HTBORDER: case HTSYSMENU: case HTMINBUTTON: case HTMAXBUTTON:
    case HTCLOSE: case HTHELP: case HTMENU:
      break;
    default:
      return;  // the client, sizing edges and scroll bars stay the system's
  }
  POINT p = ScreenToFrame(PointOf(m.LParam).x, PointOf(m.LParam).y);
  // Worked: with Top 30 and MenuBar 20, y 10 is caption and y 35 is menu bar. Rows 0 to 3, or y
  // 60, become HTBORDER unless the system answered HTNOWHERE.
  if (p.y > 3 && p.y < metrics_.Top) m.Result = HTCAPTION;
  else if (metrics_.MenuBar > 0 && p.y >= metrics_.Top && p.y < metrics_.Top + metrics_.MenuBar) m.Result = HTMENU;
  else if (m.Result != HTNOWHERE) m.Result = HTBORDER;  // the system's idea of its own caption
}

void TWinSkinForm::WMNCActivate(TMessage& m) {
  // The active flag gates hover handling in WMNCMouseMove, and the frame timer runs only while the
  // window is active.
  active_ = m.WParam != 0;
  SetFrameTimer(m.WParam != 0);
  // An MDI frame passes the activation on to its client window, and an MDI child runs the default
  // procedure. Other kinds never reach the default procedure here.
  if (traits_.Kind == TFormKind::MDIFrame && mdiClient_) SendMessageW(mdiClient_, WM_NCACTIVATE, m.WParam, 0);
  else if (traits_.Kind == TFormKind::MDIChild) CallDefaultProc(m);
  if (!(traits_.Kind == TFormKind::MDIChild && showState_ == TShowState::Maximized)) PaintFrame(nullptr);
  // Returning 1 lets the activation change go ahead.
  m.Result = 1;
}

void TWinSkinForm::WMNCPaint(TMessage& m) {
  SetSysMenuStyle(true);  // the system draws no caption buttons of its own
  if (data_ && data_->FramePaintEnabled) {
    // A maximised MDI child and a borderless frame keep the system's own non-client painting.
    if ((traits_.Kind == TFormKind::MDIChild && showState_ == TShowState::Maximized) ||
        traits_.Border == TBorderKind::None) {
      CallDefaultProc(m);
      return;
    }
    PaintFrame(nullptr);
  }
  m.Result = 0;
}

void TWinSkinForm::WMSize(TMessage& m) {
  CallDefaultProc(m);
  if (m.WParam == SIZE_RESTORED) showState_ = TShowState::Normal;
  else if (m.WParam == SIZE_MINIMIZED) showState_ = TShowState::Minimized;
  else if (m.WParam == SIZE_MAXIMIZED) showState_ = TShowState::Maximized;
  if (showState_ == TShowState::Minimized) return;
  TSkinManage* mgr = SkinManager();
  // An MDI child reshapes its region only while it is shown normally and no MDI child is
  // maximised.
  if (traits_.Kind == TFormKind::MDIChild && ((mgr && mgr->MDIChildMaximized()) || showState_ != TShowState::Normal))
    return;
  if (stage_ == TFrameStage::Skinned || stage_ == TFrameStage::Reapplying) UpdateRegion();
}

void TWinSkinForm::WMNCMouseMove(TMessage& m) {
  // An inactive window neither highlights objects nor passes the move on to the default procedure.
  if (!active_) {
    m.Result = 0;
    return;
  }
  POINT p = ScreenToFrame(PointOf(m.LParam).x, PointOf(m.LParam).y);
  TNCObject* o = NCObjectAtPoint(p);
  // Caption buttons take precedence over menu-bar items at the same point.
  if (!o && menuBar_) o = menuBar_->ItemAtPoint(p);
  if (o) {
    o->MouseMove();
    m.Result = 0;
    return;
  }
  if (hot_) hot_->MouseLeave();
  hot_ = nullptr;
  CallDefaultProc(m);
}

void TWinSkinForm::WMNCLButtonDown(TMessage& m) {
  POINT p = ScreenToFrame(PointOf(m.LParam).x, PointOf(m.LParam).y);
  if (data_) data_->HideHint();
  TNCObject* o = NCObjectAtPoint(p);
  if (!o && menuBar_) o = menuBar_->ItemAtPoint(p);
  if (o) {
    // Pressing an object of an inactive window brings the window to the foreground first.
    if (!active_) SetForegroundWindow(window_);
    pressedObject_ = o;
    o->MouseDown();
    m.Result = 0;
    if (auto* b = dynamic_cast<TMenuBtn*>(o)) {
      // A menu-bar button acts on the press. pressedObject_ is cleared before its pull-down opens,
      // so the release that follows does nothing.
      pressedObject_ = nullptr;
      PopupMenuButton(b);
    }
    return;
  }
  pressedObject_ = nullptr;
  // A maximised window cannot be dragged by its caption.
  if (showState_ == TShowState::Maximized && active_ && m.WParam == HTCAPTION) m.WParam = HTMENU;
  CallDefaultProc(m);
}

void TWinSkinForm::WMNCLButtonUp(TMessage& m) {
  POINT p = ScreenToFrame(PointOf(m.LParam).x, PointOf(m.LParam).y);
  if (data_) data_->HideHint();
  TNCObject* o = NCObjectAtPoint(p);
  if (!o && menuBar_) o = menuBar_->ItemAtPoint(p);
  if (!o) {
    pressedObject_ = nullptr;
    CallDefaultProc(m);
    return;
  }
  // Only the button that was pressed acts, when it is released over itself.
  TNCObject* pressed = pressedObject_;
  pressedObject_ = nullptr;
  m.Result = 0;
  // A menu-bar item, or a release over something other than the pressed object, ends here with the
  // message marked handled.
  if (o != pressed || !o->IsCaptionButton()) return;
  // CaptionButtonClick reads its button from hot_, so the released button is made hot first.
  hot_ = o;
  WakeFrameTimer();
  o->MouseUp();
  CaptionButtonClick(PointOf(m.LParam).x, PointOf(m.LParam).y);
}

void TWinSkinForm::CaptionButtonClick(int x, int y) {
  // Objects other than skin caption buttons, and buttons without skin data, are ignored.
  auto* button = dynamic_cast<TWinSysButton*>(hot_);
  TDataSkinSysButton* b = button ? button->SkinButton() : nullptr;
  if (!b) return;
  switch (b->Action) {
    case 0:
      // Close is offered only when the system menu exists and holds SC_CLOSE, since GetMenuState
      // returns -1 for a missing item. The frame timer stops before the close is posted.
      if (systemMenu_.Menu && GetMenuState(systemMenu_.Menu, SC_CLOSE, MF_BYCOMMAND) != static_cast<UINT>(-1)) {
        SetFrameTimer(false);
        PostMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      break;
    case 1: case 22:
      if (button->Enabled) ToggleMaximize();
      break;
    case 2: case 23:
      if (button->Enabled) ToggleMinimize();
      break;
    case 3: case 11: case 12:
      // The popup opens one pixel right of and below the click, in screen coordinates.
      ShowSysPopupMenu(POINT{x + 1, y + 1});
      break;
    case 4:
      PostMessageW(window_, WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
      break;
    // These actions are forwarded to the active MDI child, which happens only when this window is
    // an MDI frame.
    case 7: case 60: MDIChildCommand(SC_MINIMIZE); break;
    case 8: case 61: MDIChildCommand(SC_RESTORE); break;
    case 9: case 62: MDIChildCommand(SC_CLOSE); break;
    default:
      // Any other action is posted back to the window as SM_CAPTIONACTION, with the action in
      // wParam.
      PostMessageW(window_, SM_CAPTIONACTION, static_cast<WPARAM>(b->Action), 0);
      break;
  }
}

void TWinSkinForm::WMNCLButtonDblClk(TMessage& m) {
  POINT p = ScreenToFrame(PointOf(m.LParam).x, PointOf(m.LParam).y);
  if (auto* button = dynamic_cast<TWinSysButton*>(NCObjectAtPoint(p))) {
    TDataSkinSysButton* b = button->SkinButton();
    // A double-click on the icon's button closes the window, and on any other caption button it is
    // swallowed.
    if (b && (b->Action == 3 || b->Action == 11)) {
      SetFrameTimer(false);
      PostMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    m.Result = 0;
    return;
  }
  // Only the caption itself maximises or restores.
  if (m.WParam != HTCAPTION) {
    CallDefaultProc(m);
    return;
  }
  // A minimised or maximised window is restored. A normal one maximises only when it has a
  // maximise box.
  if (showState_ != TShowState::Normal) RestoreWindow();
  else if (traits_.Has(TWindowTraits::MaximizeBox)) ToggleMaximize();
  else CallDefaultProc(m);
}

void TWinSkinForm::WMNCRButtonDown(TMessage& m) {
  if (data_) data_->HideHint();
  // A right-click on the caption of a window that is not an MDI child opens the skin's system
  // popup at the cursor instead of the system's.
  if (m.WParam == HTCAPTION && traits_.Kind != TFormKind::MDIChild) {
    ShowSysPopupMenu(PointOf(m.LParam));
    m.Result = 0;
    return;
  }
  CallDefaultProc(m);
}

void TWinSkinForm::WMEraseBkgnd(TMessage& m) {
  CallDefaultProc(m);
  // The face brush covers the whole client area only for a window without form_ and with skin data
  // that has a brush. Returning 1 then reports the background erased.
  if (form_ || !data_ || !data_->FaceBrush) return;
  RECT r{};
  GetClientRect(window_, &r);
  FillRect(reinterpret_cast<HDC>(m.WParam), &r, data_->FaceBrush);
  m.Result = 1;
}

// --- Hints ----------------------------------------------------------------------------

std::string TWinSkinForm::CaptionButtonHintText(int action) {
  // Actions without a text yield the empty string, and TimerTick shows no hint for them.
  switch (action) {
    case 0: case 9: case 62: return "Close";
    case 1: case 22: return "Maximize";
    case 2: case 23: case 7: case 60: return "Minimize";
    case 8: case 61: return "Restore";
    default: return "";
  }
}

void TWinSkinForm::ResetCaptionHint() {
  hintTime_ = 0;
  if (data_) data_->HideHint();
}

bool TWinSkinForm::FrameTimerRunning() const { return frameTimer_ && frameTimer_->GetEnabled(); }

void TWinSkinForm::SetFrameTimer(bool on) {
  // An explicit start or stop clears the resting flag. WakeFrameTimer can only restart a timer
  // that TimerTick rested, never one stopped on purpose.
  frameTimerResting_ = false;
  if (frameTimer_) frameTimer_->SetEnabled(on);
}

void TWinSkinForm::WakeFrameTimer() {
  if (!frameTimerResting_ || !frameTimer_) return;
  frameTimerResting_ = false;
  frameTimer_->SetEnabled(true);
}

void TWinSkinForm::TimerTick() {
  // With nothing hot, the timer rests itself until TakeHot or a button release wakes it.
  if (!hot_) {
    frameTimerResting_ = true;
    if (frameTimer_) frameTimer_->SetEnabled(false);
    return;
  }
  // During a menu loop, or while the frame is not fully skinned, a tick changes nothing.
  if (MenuTracking().InMenuLoop(this) || stage_ != TFrameStage::Skinned) return;
  POINT cursor{};
  GetCursorPos(&cursor);
  POINT p = ScreenToFrame(cursor.x, cursor.y);
  if (!PtInRect(&hot_->BoundsRect, p)) {
    hot_->MouseLeave();
    hot_ = nullptr;
    ResetCaptionHint();
    return;
  }
  auto* button = dynamic_cast<TWinSysButton*>(hot_);
  TDataSkinSysButton* b = button ? button->SkinButton() : nullptr;
  if (!b || !data_) return;
  // Each tick adds 250 to hintTime_. Worked: the fourth tick reaches 1000 (2 × 500) and shows the
  // hint, ticks up to the thirteenth (3250) show it again, and from the fourteenth (3500 = 1000 +
  // 2500) it is hidden.
  hintTime_ += 250;
  const int pause = 2 * kHintDelay;
  if (hintTime_ < pause) return;
  if (hintTime_ < pause + kHintShowTime) {
    RECT wr{};
    GetWindowRect(window_, &wr);
    std::string text = CaptionButtonHintText(b->Action);
    if (!text.empty()) {
      // The hint's zero-size rectangle sits at the button's left edge in screen coordinates, 24
      // pixels below the cursor.
      int x = button->BoundsRect.left + wr.left, y = cursor.y + 24;
      data_->ShowHint(RECT{x, y, x, y}, text, window_);
    }
  } else {
    data_->HideHint();
  }
}

// --- System popup and commands ------------------------------------------------------

void TWinSkinForm::ShowSysPopupMenu(POINT p) {
  DWORD now = GetTickCount();
  // DWORD subtraction keeps the interval right across the tick count's wrap. Worked: with a
  // double-click time of 500, requests at 1000 and 1300 differ by 300, so the second closes the
  // window when an object is hot.
  if (now - systemMenu_.LastShown <= systemMenu_.DoubleClickTime) {
    // A second request within the double-click time: the icon was clicked twice.
    if (hot_) {
      SetFrameTimer(false);
      PostMessageW(window_, WM_CLOSE, 0, 0);
    }
    return;
  }
  // The time is recorded before the popup is built, so even a window without a system menu starts
  // a new interval.
  systemMenu_.LastShown = now;
  TPopupMenu* popup = BuildSysPopupMenu();
  if (!popup) return;  // a window without a system menu
  // The popup runs its own loop, during which the form can be destroyed. The copied flag outlives
  // the form, and when it reads false the tracking is not told the popup closed.
  std::shared_ptr<bool> alive = alive_;
  MenuTracking().SystemPopupOpened(this);
  popup->Popup(p.x, p.y);
  if (!*alive) return;
  MenuTracking().SystemPopupClosed();
}

void TWinSkinForm::ToggleMaximize() {
  if (showState_ == TShowState::Maximized) {
    RestoreWindow();
    return;
  }
  if (traits_.Kind == TFormKind::MDIChild)
    if (TSkinManage* mgr = SkinManager()) mgr->SetMDIChildActive(true);
  // The state changes before the command is posted, so anything that runs before the command is
  // handled already sees the maximised state.
  showState_ = TShowState::Maximized;
  PostMessageW(window_, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  hot_ = nullptr;
}

void TWinSkinForm::ToggleMinimize() {
  if (showState_ == TShowState::Minimized) {
    RestoreWindow();
    return;
  }
  showState_ = TShowState::Minimized;
  SetSysMenuStyle(false);
  PostMessageW(window_, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

void TWinSkinForm::RestoreWindow() {
  showState_ = TShowState::Normal;
  PostMessageW(window_, WM_SYSCOMMAND, SC_RESTORE, 0);
}

void TWinSkinForm::MDIChildCommand(WPARAM command) {
  // Only an MDI frame with a client window forwards the command; anywhere else it is dropped.
  if (traits_.Kind != TFormKind::MDIFrame || !mdiClient_) return;
  if (HWND active = reinterpret_cast<HWND>(SendMessageW(mdiClient_, WM_MDIGETACTIVE, 0, 0)))
    SendMessageW(active, WM_SYSCOMMAND, command, 0);
}

void TWinSkinForm::WMCommand(TMessage& m) {
  // The low four bits are masked off before matching, so 0xF063 matches SC_CLOSE (0xF060).
  switch (LOWORD(m.WParam) & 0xFFF0) {
    case SC_SIZE: case SC_MOVE: case SC_MINIMIZE: case SC_MAXIMIZE: case SC_NEXTWINDOW: case SC_PREVWINDOW:
    case SC_CLOSE: case SC_RESTORE:
      // Only ids in the system-command range are reposted as WM_SYSCOMMAND; everything else
      // reaches the default procedure.
      if (LOWORD(m.WParam) >= 0xF000) {
        PostMessageW(window_, WM_SYSCOMMAND, LOWORD(m.WParam), 0);
        m.Result = 0;
        return;
      }
      break;
    default:
      break;
  }
  CallDefaultProc(m);
}

void TWinSkinForm::WMSysCommand(TMessage& m) {
  // During a skin menu loop, every system command goes straight to the default procedure.
  if (MenuTracking().InMenuLoop(this)) {
    CallDefaultProc(m);
    return;
  }
  const WPARAM command = m.WParam & 0xFFF0;
  if (command == SC_KEYMENU) {
    WORD key = LOWORD(m.LParam);
    if (key == VK_SPACE || key == ' ') {
      // The skin's system menu, and not the system's as well.
      POINT origin{0, 0};
      ClientToScreen(window_, &origin);
      ShowSysPopupMenu(origin);
      m.Result = 0;
      return;
    }
    // Alt or F10 alone opens the first pull-down of the bar, Alt+letter the one with that access key.
    if (key != '-' && !GetCapture()) {
      TMenuBtn* button = nullptr;
      if (key == 0 && menuBar_ && menuBar_->ButtonCount() > 0) button = menuBar_->Button(0);
      else if (key != 0) button = FindMenuAccel(key);
      // An access letter that matches no bar button falls through to the default handling.
      if (key == 0 || button) {
        PopupMenuButton(button);
        m.Result = 1;
        return;
      }
    }
  }
  switch (command) {
    // The stored state follows the command before the default procedure carries it out.
    case SC_MINIMIZE: showState_ = TShowState::Minimized; break;
    case SC_MAXIMIZE: showState_ = TShowState::Maximized; break;
    case SC_RESTORE: {
      showState_ = TShowState::Normal;
      TSkinManage* mgr = SkinManager();
      // Restoring an MDI child while children are maximised clears the skin manager's MDI-child
      // flag.
      if (traits_.Kind == TFormKind::MDIChild && mgr && mgr->MDIChildMaximized()) mgr->SetMDIChildActive(false);
      break;
    }
    default: break;
  }
  CallDefaultProc(m);
}
