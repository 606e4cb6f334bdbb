/*
 * Reads the program's settings through a TSettingsKey, writing the default for every absent value.
 * A value that cannot be used is replaced and its original is moved to a ".bak" name. ReadSettings
 * runs ReadOrCreate over the five integers, then the user list, then the current user, whose parse
 * and replacement use the list just read. Each parser returns nullopt for a value it does not
 * understand. Each replacement function leaves the fallback in the value and returns the text the
 * learner is shown. NotUnderstoodMessage later groups those texts by the key that holds them.
 */
#include "practice/data/settings.h"

#include <algorithm>
#include <climits>

#include "practice/data/quoted.h"

const char* const SettingsKeyPath = "\\Software\\Sunvelo\\Tapmira";

const char* const PlayMp3Value = "PlayMp3";
const char* const PlayWavValue = "PlayWav";
const char* const PlayPYWavValue = "PlayPYWav";
const char* const IntervalValue = "Interval";
const char* const PYOldTipValue = "PYOldTip";
const char* const UsersValue = "Users";
const char* const CurrentUserValue = "CurrentUser";

// Examples: Number 3 gives 3, text " -12 " gives -12, and "+", "1.5" or "" give nullopt. Kinds
// Absent and Other are never understood.
std::optional<int> ParseIntegerSetting(const TStoredValue& value) {
  if (value.Kind == TStoredValue::TKind::Number) return value.Number;
  if (value.Kind != TStoredValue::TKind::Text) return std::nullopt;
  const std::string& t = value.Text;
  std::size_t i = t.find_first_not_of(" \t");
  // For all-blank text, find_last_not_of gives npos and +1 wraps to 0; the check below returns
  // before end is used.
  const std::size_t end = t.find_last_not_of(" \t") + 1;
  if (i == std::string::npos) return std::nullopt;
  const bool negative = t[i] == '-';
  if (t[i] == '-' || t[i] == '+') ++i;
  if (i == end) return std::nullopt;
  long long n = 0;
  for (; i < end; ++i) {
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
    n = n * 10 + (t[i] - '0');
    // The accumulator stops at INT_MAX+1 so it cannot overflow. That bound lets "-2147483648"
    // through, while "2147483648" fails the range check after the sign.
    if (n > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  if (negative) n = -n;
  if (n < INT_MIN || n > INT_MAX) return std::nullopt;
  return static_cast<int>(n);
}

// A Number never names a user, even one equal to a listed name written as digits.
std::optional<std::string> ParseCurrentUserSetting(const TStoredValue& value, const TUserList& users) {
  if (value.Kind != TStoredValue::TKind::Text || !HasUser(users, value.Text)) return std::nullopt;
  return value.Text;
}

std::optional<TUserList> ParseUsersSetting(const TStoredValue& value) {
  TUserList list;
  if (value.Kind != TStoredValue::TKind::Text || !SplitUserList(list, value.Text)) return std::nullopt;
  return list;
}

std::string KeptValueName(const std::string& name) { return name + ".bak"; }

namespace {

// The list is written as its UserListText, the same text ParseUsersSetting reads back.
bool WriteValue(TSettingsKey& key, const char* name, int value) { return key.WriteInteger(name, value); }
bool WriteValue(TSettingsKey& key, const char* name, const std::string& value) { return key.WriteString(name, value); }
bool WriteValue(TSettingsKey& key, const char* name, const TUserList& value) {
  return key.WriteString(name, value.UserListText);
}
// The text of the value held, used only for the learner's message.
std::string AsText(int value) { return std::to_string(value); }
std::string AsText(const std::string& value) { return value; }
std::string AsText(const TUserList& value) { return value.UserListText; }

// `value` keeps its default.
template <class T>
std::string UseDefault(const TStoredValue&, T& value) {
  // The value is left untouched: it still holds the default ReadSettings set before reading.
  return "无法识别，改用默认值" + Quoted(AsText(value));
}

// Text is not understood for more names than the list holds (the first of
// them are used) and for names that are no user names (mended).
std::string UseListAsMended(const TStoredValue& stored, TUserList& list) {
  // Text is split anyway, so the list becomes its first MaxUsers names with mended names. The
  // message names a cut (for example more than 200 users) and the mended count with the first
  // mended name as stored.
  if (stored.Kind != TStoredValue::TKind::Text) return UseDefault(stored, list);
  const TListReading reading = SplitUserList(list, stored.Text);
  std::string used;
  if (reading.Cut) used = "超过" + std::to_string(MaxUsers) + "个用户，只保留前" + std::to_string(MaxUsers) + "个";
  if (reading.Mended > 0) {
    if (!used.empty()) used += "；";
    used += std::to_string(reading.Mended) + "个用户名（如" + QuotedValue(reading.FirstMended) +
            "）首尾有空格、含控制字符或超过" + std::to_string(MaxUserNameLength) + "字节，已改正";
  }
  return used;
}

// A stored name that the list holds once mended is that user.
std::string UseListedUser(const TStoredValue& stored, std::string& current, const TUserList& list) {
  // Empty or non-text keeps the default current user. SplitUserList always lists the system user,
  // so that default is always in the list.
  if (stored.Kind != TStoredValue::TKind::Text || stored.Text.empty()) return UseDefault(stored, current);
  if (const std::string mended = AsUserName(stored.Text); HasUser(list, mended)) {
    current = mended;
    return QuotedValue(stored.Text) + "改为" + Quoted(current);
  }
  // Here current still holds the default system user name.
  return QuotedValue(stored.Text) + "不在用户列表中，改用" + Quoted(current);
}

// `value` holds the default on entry. A value not understood is replaced (by
// `replace`, which says how); one in the key that writes go to is moved aside
// before what replaces it takes its place, and stays as stored where it
// cannot be moved. Returns false when a write failed.
template <class T, class Parse, class Replace>
bool ReadOrCreate(TSettingsKey& key, const char* name, T& value, Parse parse, Replace replace,
                  std::vector<TNotUnderstood>& notUnderstood) {
  const TStoredValue stored = key.Read(name);
  // An absent value gets the default written; the result is that write's success.
  if (stored.Kind == TStoredValue::TKind::Absent) return WriteValue(key, name, value);
  if (std::optional<T> understood = parse(stored)) {
    value = *understood;
    return true;
  }
  // replace runs first, so value already holds what will be written and Used says so.
  TNotUnderstood n{name, replace(stored, value), false, key.Holder(name)};
  const bool heldElsewhere = n.Key != key.Name();  // a write leaves it as it is
  // The rename must succeed before the write. When it fails, the write is skipped so the stored
  // original is not overwritten, and false is returned.
  n.Kept = !heldElsewhere && key.RenameValue(name, KeptValueName(name));
  notUnderstood.push_back(n);
  return (n.Kept || heldElsewhere) && WriteValue(key, name, value);
}

}  // namespace

bool ReadSettings(TSettingsKey& key, TSettings& settings, TUserList& users) {
  // The defaults come from TSettings' member initializers; the default list holds only the system
  // user.
  TSettings s;  // defaults
  TUserList list;
  SplitUserList(list, "abc;");
  std::string current = SystemUserName;
  std::vector<TNotUnderstood>& n = s.NotUnderstood;
  auto number = UseDefault<int>;
  // ReadOrCreate is evaluated before && written, so a failed write never skips reading the values
  // after it.
  bool written = true;
  written = ReadOrCreate(key, PlayMp3Value, s.MusicOn, ParseIntegerSetting, number, n) && written;
  written = ReadOrCreate(key, PlayWavValue, s.KeySoundsOn, ParseIntegerSetting, number, n) && written;
  written = ReadOrCreate(key, PlayPYWavValue, s.PronunciationOn, ParseIntegerSetting, number, n) && written;
  written = ReadOrCreate(key, IntervalValue, s.Interval, ParseIntegerSetting, number, n) && written;
  written = ReadOrCreate(key, PYOldTipValue, s.OldPinyinHint, ParseIntegerSetting, number, n) && written;
  written = ReadOrCreate(key, UsersValue, list, ParseUsersSetting, UseListAsMended, n) && written;
  // The current user is checked against the list read just before, so UsersValue must be read
  // first.
  auto inList = [&list](const TStoredValue& v) { return ParseCurrentUserSetting(v, list); };
  auto listed = [&list](const TStoredValue& v, std::string& c) { return UseListedUser(v, c, list); };
  written = ReadOrCreate(key, CurrentUserValue, current, inList, listed, n) && written;
  s.Loaded = true;
  // Both outputs are assigned together, and only after every value has been read.
  settings = s;
  users = list;
  users.CurrentUser = current;
  return written;
}

bool WriteUserSettings(TSettingsKey& key, const TUserList& users) {
  // Both writes are attempted even when the list write fails.
  const bool listWritten = key.WriteString(UsersValue, users.UserListText);
  return key.WriteString(CurrentUserValue, users.CurrentUser) && listWritten;
}

std::string NotUnderstoodMessage(const TSettings& settings) {
  if (settings.NotUnderstood.empty()) return "";
  std::string text = "注册表中以下设置的值不能照原样使用：";
  // The values of each key, then the key.
  std::vector<std::string> keys;
  // Keys are taken in first-seen order; each key's entries follow in reading order, with the key's
  // name last.
  for (const TNotUnderstood& n : settings.NotUnderstood)
    if (std::find(keys.begin(), keys.end(), n.Key) == keys.end()) keys.push_back(n.Key);
  for (const std::string& key : keys) {
    for (const TNotUnderstood& n : settings.NotUnderstood) {
      if (n.Key != key) continue;
      text += "\r\n" + Quoted(n.Name) + "：" + n.Used;
      // Kept entries name the .bak value; others say the stored original was not changed.
      text += n.Kept ? "，原值另存为" + Quoted(KeptValueName(n.Name)) : "（原值未改动）";
    }
    text += "\r\n注册表项：" + key;
  }
  return text;
}
