// The answer box of the code types: forming a code, hits and misses, the
// F1-F4 hints and the delayed second syllable.
#include "practice/rules/practice_session.h"
#include "toolkit/base/sysutils.h"

namespace {
bool Accepted(char k) {
  return k == 8 || k == ' ' || k == '.' || (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z');
}
bool SpaceSubmitted(int t) { return (t >= 3 && t <= 6) || t == 8 || t == 9 || t == 13 || t == 14; }
bool WubiSubmitted(int t) { return t == 10 || t == 11 || t == 15 || t == 16; }
// In types 10 and 16 a key typed into a box already three bytes long completes the code: "abc" and
// 'd' submit "abcd".
bool FourthKeySubmits(int t) { return t == 10 || t == 16; }
// In types 7 and 12 each key is a whole code.
bool RootType(int t) { return t == 7 || t == 12; }
std::string WithWord(const std::string& code, const std::string& word) { return code + "(" + word + ")"; }
// Alternatives a pinyin group holds: two, three in groups 18 and 19.
int GroupSize(int g) { return g >= 18 ? 3 : 2; }
// The types whose F-key hint nothing shown after a hit replaces.
bool HintOnlyByKey(int t) { return t == 3 || t == 5 || (t >= 12 && t <= 16); }
}  // namespace

// Forms a code from the box and the key, then counts a miss in ErrorCount or passes a hit to
// CodeHit. The box text goes back through the feedback, and `key` is changed in place, 0 meaning
// the control drops it. Nothing happens outside a running code type.
TFeedback TPracticeSession::Edit1KeyPress(char& key, const std::string& edit1Text) {
  TFeedback fb;
  const int t = type_;
  if (screen_.Phase != TRunPhase::Running || !IsCodeType(t)) return fb;
  if (!Accepted(key)) key = 0;
  std::string box = edit1Text;
  std::string code;
  auto setBox = [&](const std::string& text) {
    box = text;
    fb.SetEdit1Text = true;
    fb.Edit1Text = text;
  };
  // The key that submits belongs to the submitted code, hit or miss: the
  // next code starts in an empty box.
  auto submit = [&](const std::string& typed) {
    code = typed;
    setBox(std::string());
    key = 0;
  };
  if (key == '.') setBox(std::string());
  if (SpaceSubmitted(t) && key == ' ') {
    submit(UpperCase(Trim(box)));
  } else if (WubiSubmitted(t)) {
    if (key == ' ') submit(LowerCase(Trim(box)));
    else if (FourthKeySubmits(t) && box.size() == 3) submit(LowerCase(Trim(box + key)));
  } else if (RootType(t) && key != 0) {
    // Upper-cased to match the root keys, which the drawer stores upper-cased. Backspace forms a
    // code but leaves the box unchanged.
    code = UpperCase(std::string(1, key));
    if (key != 8) setBox(std::string(1, key));
  }
  // No code formed: the key only edits the box.
  if (code.empty()) return fb;

  int n = FindCodeHit(code);
  if (n == 0) {
    ++counters_.ErrorCount;
    return fb;
  }
  const char typed = key;
  // Zeroed so the control does not add the key to the box text the feedback sets.
  key = 0;
  CodeHit(n, typed, fb);
  if (RootType(t)) {
    if (typed != 8) setBox(std::string(1, typed));
  } else {
    setBox(std::string());
  }
  return fb;
}

// Returns the 1-based number of the item whose code equals `code`, or 0. Type 3 tries the items'
// own readings, then every other reading of each item's character. The other types take the first
// equal item.
int TPracticeSession::FindCodeHit(const std::string& code) const {
  const TPracticeItems& it = items_;
  const int t = type_;
  const int count = ItemCountOfType(t);
  if (t == 3) {
    int hit = 0;
    for (int n = 1; n <= 4; ++n)
      if (UpperCase(it.PinyinItems[n].Pinyin) == code) hit = n;  // the last equal item wins
    if (hit) return hit;
    // The other readings of each item's own character.
    for (int n = 1; n <= 4; ++n) {
      // Group 0: the character has no other readings.
      int g = PinyinGroupOfRecord(it.PinyinItems[n].RecordNo);
      if (g == 0) continue;
      const svlcharsetpy2& group = dicts_.PinyinGroups[g];
      for (int k = 1; k <= GroupSize(g); ++k)
        if (!group.Pinyins[k].empty() && UpperCase(group.Pinyins[k]) == code) return n;
    }
    return 0;
  }
  for (int n = 1; n <= count; ++n) {
    bool equal = false;
    switch (t) {
      case 4: case 5: case 6:
        equal = UpperCase(t == 4 ? it.PinyinItems[n].Pinyin : it.PinyinPhraseItems[n].Pinyin) == code;
        break;
      case 7: case 12: equal = it.RootItems[n].Key == code; break;
      case 8: case 13: equal = it.Level1Items[n].Key == code; break;
      case 9: case 14: equal = it.Level2Items[n].Code == code; break;
      case 10: case 15:
        // A five-stroke character hits with any of its four codes.
        for (int k = 1; k <= 4 && !equal; ++k) equal = it.WubiCharItems[n].Codes[k] == code;
        break;
      case 11: case 16: equal = it.WubiPhraseItems[n].Code == code; break;
      default: break;
    }
    if (equal) return n;
  }
  return 0;
}

// Draws the hit item's replacement into a copy and assigns it only after the draw returns, so a
// throw leaves the items and the screen unchanged. It then flashes the item's big label red,
// counts the hit and updates the hints.
void TPracticeSession::CodeHit(int n, char key, TFeedback& fb) {
  const int t = type_;
  TPracticeItems drawn = items_;
  drawer_.Replace(t, n, drawn);  // may throw: then nothing has changed
  items_ = drawn;
  const int label = LabelOfItem(t, n);
  fb.HitSound = true;
  screen_.Big[label].Color = TLabelColor::Red;
  screen_.Flash[label] = true;
  ++counters_.CodeHits;
  TPracticeScreen& s = screen_;
  const TPracticeItems& it = items_;
  // The item after n, wrapping: n = 4 gives 1, n = 2 gives 3. Types 7 to 10 show its hint at once.
  const int next = n % 4 + 1;
  // The F-key hint of the item typed goes with it.
  if (HintOnlyByKey(t) && codeHintItem_ == n) {
    s.Label5.Caption.clear();
    s.Label8.Caption.clear();
    // Types 14 and 15 are the keyed types whose hint shows a picture.
    fb.ClearPicture = t == 14 || t == 15;
    codeHintItem_ = 0;
  }
  switch (t) {
    case 3:
      for (int i = 1; i <= 4; ++i) s.Small[i].Caption.clear();
      break;
    case 5:
      // Small[1] and Small[3] hold the two phrase items' spellings set by CodeHint.
      s.Small[1].Caption.clear();
      s.Small[3].Caption.clear();
      break;
    case 7:
      s.Label5.Caption = UpperCase(it.RootItems[next].Key);
      s.Label8.Caption = it.RootItems[next].Root;
      break;
    case 8:
      s.Label5.Caption = UpperCase(it.Level1Items[next].Key);
      s.Label8.Caption = it.Level1Items[next].Character;
      break;
    case 9:
      s.Label5.Caption = it.Level2Items[next].Code;
      fb.ShowPicture = true;
      fb.PictureNo = it.Level2Items[next].PictureNo;
      break;
    case 10:
      s.Label5.Caption = it.WubiCharItems[next].Codes[1];
      fb.ShowPicture = true;
      fb.PictureNo = it.WubiCharItems[next].PictureNo;
      break;
    default:
      break;
  }
}

// Esc is ignored while idle; otherwise EscapeKey shows "完", zeroes the key and chooses pause or
// end. F1 to F4 hint items 1 to 4 (F3 gives n = 3), only in a running code type and only for items
// that type has.
TFeedback TPracticeSession::Edit1KeyDown(unsigned short& key, unsigned shift) {
  TFeedback fb;
  if (key == kVkEscape) {
    if (screen_.Phase == TRunPhase::Idle) return fb;
    fb.Action = EscapeKey(key, shift);
    return fb;
  }
  if (key >= kVkF1 && key <= kVkF4 && screen_.Phase == TRunPhase::Running && IsCodeType(type_)) {
    int n = key - kVkF1 + 1;
    if (n <= ItemCountOfType(type_)) CodeHint(n, fb);
  }
  return fb;
}

void TPracticeSession::CodeHint(int n, TFeedback& fb) {
  TPracticeScreen& s = screen_;
  TPracticeItems& it = items_;
  // Remembered so that CodeHit clears this hint when item n is hit.
  codeHintItem_ = n;
  switch (type_) {
    case 3: {
      svlcharsetpy& item = it.PinyinItems[n];
      TLabelState& small = s.Small[n];
      s.Label8.Caption = item.Character;
      int g = PinyinGroupOfRecord(item.RecordNo);
      if (g == 0) {
        s.Label8.Caption = WithWord(item.Pinyin, item.Character);
        small.Caption = item.HintSpelling;
        fb.Pronounce = item.SoundName;
        break;
      }
      const svlcharsetpy2& group = dicts_.PinyinGroups[g];
      int size = GroupSize(g);
      // A HintCycle outside 1..size starts at 1. With size 3, HintCycle 3 shows reading 3 and the
      // next press shows reading 1.
      int c = item.HintCycle >= 1 && item.HintCycle <= size ? item.HintCycle : 1;
      s.Label8.Caption = WithWord(group.Pinyins[c], item.Character);
      small.Caption = group.HintSpellings[c];
      fb.Pronounce = group.SoundNames[c];
      item.HintCycle = static_cast<std::int16_t>(c >= size ? 1 : c + 1);
      break;
    }
    case 4: {
      const svlcharsetpy& item = it.PinyinItems[n];
      s.Label8.Caption = WithWord(item.Pinyin, item.Character);
      // Only the pressed item's spelling shows; the other small labels are cleared.
      for (int i = 1; i <= 4; ++i) s.Small[i].Caption = i == n ? item.HintSpelling : std::string();
      fb.Pronounce = item.SoundName;
      break;
    }
    case 5: case 6: {
      const svlcharsetpyTwo& item = it.PinyinPhraseItems[n];
      s.Label5.Caption = WithWord(item.Pinyin, item.Phrase);
      s.Small[1].Caption = n == 1 ? item.HintSpelling : std::string();
      s.Small[3].Caption = n == 2 ? item.HintSpelling : std::string();
      // The first syllable is spoken now; Timer8 speaks the second for the item kept in
      // speechSelector_.
      fb.Pronounce = item.SoundNames[1];
      speechSelector_ = n;
      s.Timer8 = true;
      break;
    }
    case 7: case 12:
      s.Label5.Caption = it.RootItems[n].Key;
      s.Label8.Caption = it.RootItems[n].Root;
      break;
    case 8: case 13:
      s.Label5.Caption = it.Level1Items[n].Key;
      s.Label8.Caption = it.Level1Items[n].Character;
      break;
    case 9: case 14:
      s.Label5.Caption = it.Level2Items[n].Code;
      fb.ShowPicture = true;
      fb.PictureNo = it.Level2Items[n].PictureNo;
      break;
    case 10: case 15: {
      svlcharset& item = it.WubiCharItems[n];
      // HintCycle 4 shows Codes[4] and wraps to 1; an out-of-range value starts at 1.
      int c = item.HintCycle >= 1 && item.HintCycle <= 4 ? item.HintCycle : 1;
      s.Label5.Caption = item.Codes[c];
      item.HintCycle = static_cast<std::int16_t>(c > 3 ? 1 : c + 1);
      fb.ShowPicture = true;
      fb.PictureNo = item.PictureNo;
      break;
    }
    case 11: case 16:
      s.Label5.Caption = WithWord(it.WubiPhraseItems[n].Code, it.WubiPhraseItems[n].Word);
      break;
    default:
      break;
  }
}

// Fires once after CodeHint arms Timer8: speaks SoundNames[2] of item 2 when it was hinted, else
// of item 1, then disarms. EndRun disarms it too.
TFeedback TPracticeSession::Timer8Timer() {
  TFeedback fb;
  if (!screen_.Timer8) return fb;
  if (type_ == 5 || type_ == 6) {
    int n = speechSelector_ == 2 ? 2 : 1;
    fb.Pronounce = items_.PinyinPhraseItems[n].SoundNames[2];
  }
  screen_.Timer8 = false;
  return fb;
}
