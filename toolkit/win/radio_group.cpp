/*
 * Keeps a radio group's buttons in step with its items. UpdateButtons makes one TGroupButton per
 * item, ArrangeButtons lays them out column by column, and itemIndex_ mirrors the checked button.
 * A button's click reaches ButtonClicked, which records the new index and runs the group's Click.
 * The updating_ flag is set while the group checks buttons itself, so those checks do not report
 * back. Arrow keys stay with a button and become StepFrom, which moves the focus and the check
 * round the group.
 */
#include "toolkit/win/radio_group.h"

#include <algorithm>

const TClassInfo& TGroupButton::StaticClass() {
  static const TClassInfo info = TClassBuilder<TGroupButton>("TGroupButton", &TRadioButton::StaticClass()).Build();
  return info;
}

TGroupButton::TGroupButton(TCustomRadioGroup* group) : TRadioButton(group), group_(group) {
  SetParentColor(true);
  SetParent(group);
}

void TGroupButton::Click() {
  TRadioButton::Click();
  group_->ButtonClicked(this);
}

void TGroupButton::WndProc(TMessage& m) {
  // KeepArrowKeys answers CM_WANTSPECIALKEY with 1 for the four arrows, so they stay with the
  // button instead of reaching the form as dialog keys; every other message goes on to
  // TRadioButton.
  if (!KeepArrowKeys(m)) TRadioButton::WndProc(m);
}

void TGroupButton::DefaultHandler(TMessage& m) {
  // Right/Down step forward and Left/Up step back; these keys are not passed on to
  // TRadioButton::DefaultHandler.
  if (m.Msg == WM_KEYDOWN) {
    switch (m.WParam) {
      case VK_RIGHT: case VK_DOWN: group_->StepFrom(this, true); m.Result = 0; return;
      case VK_LEFT: case VK_UP: group_->StepFrom(this, false); m.Result = 0; return;
    }
  }
  TRadioButton::DefaultHandler(m);
}

const TClassInfo& TCustomRadioGroup::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TCustomRadioGroup>("TCustomRadioGroup", &TCustomGroupBox::StaticClass())
          .Strings("Items", &TCustomRadioGroup::GetItemsList, &TCustomRadioGroup::SetItemsList)
          .Prop("ItemIndex", &TCustomRadioGroup::GetItemIndex, &TCustomRadioGroup::SetItemIndex)
          .Prop("Columns", &TCustomRadioGroup::GetColumns, &TCustomRadioGroup::SetColumns)
          .Build();
  return info;
}

const TClassInfo& TRadioGroup::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TRadioGroup>("TRadioGroup", &TCustomRadioGroup::StaticClass()).Creatable().Build();
  return info;
}

TCustomRadioGroup::TCustomRadioGroup(TComponent* owner) : TCustomGroupBox(owner) {}

void TCustomRadioGroup::ItemsChanged(TControlStrings::TChange, int) {
  // While loading, the buttons are not rebuilt for each item; Loaded builds them once at the end.
  if (!IsLoading()) UpdateButtons();
}

TCustomRadioGroup::~TCustomRadioGroup() {
  BeginDestroy();
  // The buttons are owned components too; they go first, leaving the list empty.
  for (TGroupButton* b : buttons_) delete b;
  buttons_.clear();
  DestroyComponents();
}

void TCustomRadioGroup::Loaded() {
  TCustomGroupBox::Loaded();
  UpdateButtons();
}

// One button per item, the buttons made again as the items change.
void TCustomRadioGroup::UpdateButtons() {
  updating_ = true;
  // The guard clears updating_ on every way out, including an exception from a button's
  // constructor or setter, so ButtonClicked is never left muted.
  struct Reset { bool& f; ~Reset() { f = false; } } reset{updating_};
  int n = items_->Count();
  while (static_cast<int>(buttons_.size()) > n) {
    delete buttons_.back();
    buttons_.pop_back();
  }
  while (static_cast<int>(buttons_.size()) < n) buttons_.push_back(new TGroupButton(this));
  // Shrinking keeps the index in range: itemIndex_ 4 with 3 items becomes 2, and with no items it
  // becomes -1. Click is not run for this change.
  if (itemIndex_ >= n) itemIndex_ = n - 1;
  for (int i = 0; i < n; ++i) {
    buttons_[static_cast<std::size_t>(i)]->SetCaption(items_->Strings(i));
    buttons_[static_cast<std::size_t>(i)]->SetChecked(i == itemIndex_);
  }
  ArrangeButtons();
}

// Column-major: the first column fills from the top, then the next.
void TCustomRadioGroup::ArrangeButtons() {
  int n = static_cast<int>(buttons_.size());
  if (n == 0) return;
  int cols = std::max(1, columns_);
  // Rounds up: 7 buttons in 3 columns give perCol 3, so the columns hold 3, 3 and 1.
  int perCol = (n + cols - 1) / cols;
  int th = CaptionHeight();
  int width = (GetWidth() - 10) / cols;
  int area = GetHeight() - th - 5;
  int height = std::max(1, area / perCol);
  // The remainder of the area is split above and below: area 50 with perCol 4 gives height 12 and
  // a top offset of 1. When area is not positive, height is 1 and the offset is 0.
  int top = th + 1 + (area > 0 ? (area % perCol) / 2 : 0);
  for (int i = 0; i < n; ++i)
    buttons_[static_cast<std::size_t>(i)]->SetBounds(8 + (i / perCol) * width, top + (i % perCol) * height, width,
                                                      height);
}

void TCustomRadioGroup::BoundsChanged() {
  TCustomGroupBox::BoundsChanged();
  ArrangeButtons();
}

void TCustomRadioGroup::FontChanged() {
  TCustomGroupBox::FontChanged();
  ArrangeButtons();
}

void TCustomRadioGroup::SetColumns(int n) {
  // Columns is held to 1..16; setting the current value does nothing.
  n = std::clamp(n, 1, 16);
  if (n == columns_) return;
  columns_ = n;
  ArrangeButtons();
  Invalidate();
}

void TCustomRadioGroup::SetItemIndex(int i) {
  if (IsLoading()) {
    // The items may not be read yet, so the raw value is kept; UpdateButtons in Loaded clamps it
    // from above and checks its button.
    itemIndex_ = i;
    return;
  }
  if (i < -1) i = -1;
  // With 3 items, 7 becomes 2 and -5 becomes -1; with no items every value becomes -1.
  if (i >= items_->Count()) i = items_->Count() - 1;
  if (i == itemIndex_) return;
  itemIndex_ = i;
  {
    // Mutes ButtonClicked while the checks change, so Click below runs exactly once per change.
    updating_ = true;
    struct Reset { bool& f; ~Reset() { f = false; } } reset{updating_};
    for (int k = 0; k < ButtonCount(); ++k) buttons_[static_cast<std::size_t>(k)]->SetChecked(k == i);
  }
  Click();
}

void TCustomRadioGroup::WndProc(TMessage& m) {
  TCustomGroupBox::WndProc(m);
  // Once the group box has handled the focus, it is passed on to a button, so the group itself
  // does not keep it.
  if (m.Msg == WM_SETFOCUS)
    if (TGroupButton* b = FocusButton()) b->SetFocus();
}

TGroupButton* TCustomRadioGroup::FocusButton() const {
  if (itemIndex_ >= 0 && itemIndex_ < ButtonCount() && buttons_[static_cast<std::size_t>(itemIndex_)]->CanFocus())
    return buttons_[static_cast<std::size_t>(itemIndex_)];
  for (TGroupButton* b : buttons_)
    if (b->CanFocus()) return b;
  return nullptr;
}

void TCustomRadioGroup::StepFrom(TGroupButton* b, bool forward) {
  auto it = std::find(buttons_.begin(), buttons_.end(), b);
  if (it == buttons_.end()) return;
  const int n = ButtonCount();
  const int from = static_cast<int>(it - buttons_.begin());
  // The offset k runs from 1 to n-1, so the starting button is never chosen. Going back uses n-k
  // to keep the index non-negative: with 4 buttons, from 0 back, k=1 gives 3. If no other button
  // can focus, nothing changes.
  for (int k = 1; k < n; ++k) {
    TGroupButton* next = buttons_[static_cast<std::size_t>((from + (forward ? k : n - k)) % n)];
    if (!next->CanFocus()) continue;
    next->SetFocus();
    next->SetChecked(true);
    return;
  }
}

void TCustomRadioGroup::ButtonClicked(TGroupButton* b) {
  // Checks made by the group itself are ignored, and clicking the already chosen button runs Click
  // no second time.
  if (updating_) return;
  auto it = std::find(buttons_.begin(), buttons_.end(), b);
  if (it == buttons_.end()) return;
  int i = static_cast<int>(it - buttons_.begin());
  if (i == itemIndex_) return;
  itemIndex_ = i;
  Click();
}
