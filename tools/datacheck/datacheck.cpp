// Reads every generated dictionary file the way the program loads it and
// reports what a learner would trip over. Exit status 1 when anything is wrong.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <unistd.h>

#include "practice/data/dict_cipher.h"
#include "practice/data/dict_load.h"
#include "practice/data/dict_parse.h"
#include "tools/datacheck/file_views.h"
#include "tools/datacheck/reading_rules.h"
#include "tools/datacheck/second_reference.h"
#include "tools/dictgen/gbk.h"
#include "tools/dictgen/mainland.h"
#include "tools/dictgen/sources.h"

namespace {

// Each of these names is copied from the data folder into the temporary folder before loading;
// after loading, each copy is removed and checked for a leftover temporary file.
const char* const kFiles[] = {"wb1.dat", "wb2.dat", "wbzg.dat", "wbOne.dat", "wbs.dat", "wbTwo.dat",
                              "wbMulti.dat", "PYs.dat", "PYOne.dat", "PYTwo.dat", "PYMulti.dat"};
// wb1.dat record k must carry kKeyOrder[k] as its key; these are the 25 letters other than z, so
// record 0 holds g and record 24 holds x.
const char kKeyOrder[] = "gfdsahjklmtrewqyuiopnbvcx";

// Counts every problem, including those no longer printed; main returns 1 when it is nonzero.
int problems = 0;

// Only the first 200 problems are printed, so a badly broken file cannot flood the output, but
// every call still counts toward the exit status.
void Problem(const std::string& where, const std::string& what) {
  if (++problems <= 200) std::cerr << "datacheck: " << where << ": " << what << "\n";
}

// Messages are printed in UTF-8, so GBK text is converted first; bytes that do not convert are
// shown as a marker instead.
std::string Show(const std::string& gbk) {
  std::string u;
  return GbkToUtf8(gbk, u) ? u : "<not GBK>";
}

// For example, At("wbs.dat", 3) gives "wbs.dat record 3".
std::string At(const char* file, int record) { return std::string(file) + " record " + std::to_string(record); }

// One or more double-byte GBK characters and nothing else.
bool IsGbkChars(const std::string& s, std::size_t chars) {
  // The length must be exactly two bytes per character. The loop tests only each lead byte against
  // 0x81; trail bytes are left to GbkToUtf8, whose success is the final answer.
  if (s.size() != 2 * chars) return false;
  for (std::size_t i = 0; i < s.size(); i += 2)
    if (static_cast<unsigned char>(s[i]) < 0x81) return false;
  std::string u;
  return GbkToUtf8(s, u);
}

// An empty string is rejected. Callers pass 'y' for Wubi codes, so z fails there, while the
// default accepts a to z.
bool IsLowerLetters(const std::string& s, char last = 'z') {
  if (s.empty()) return false;
  for (char c : s)
    if (c < 'a' || c > last) return false;
  return true;
}

// A sound name: letters and a tone digit 1-5 after the prefix.
bool IsSoundName(const std::string& s, std::string& syllable) {
  // The size test requires at least one letter and the tone digit after the prefix; syllable keeps
  // the digit, so a name ending in "ma3" yields "ma3", tone '3' and letters "ma".
  std::size_t pre = std::strlen(kSoundPrefix);
  if (s.compare(0, pre, kSoundPrefix) != 0 || s.size() < pre + 2) return false;
  syllable = s.substr(pre);
  char tone = syllable.back();
  return tone >= '1' && tone <= '5' && IsLowerLetters(syllable.substr(0, syllable.size() - 1));
}

// The tone-marked hint spelled without marks, ü as v.
std::string Unmarked(const std::string& gbk) {
  // Each tone-marked vowel maps to its plain letter, with ü and its marked forms as v. Spaces are
  // dropped and any other character is kept, so the hint "nǚ rén" becomes "nvren".
  static const std::map<std::string, char> base = {
      {"ā", 'a'}, {"á", 'a'}, {"ǎ", 'a'}, {"à", 'a'}, {"ē", 'e'}, {"é", 'e'}, {"ě", 'e'}, {"è", 'e'},
      {"ī", 'i'}, {"í", 'i'}, {"ǐ", 'i'}, {"ì", 'i'}, {"ō", 'o'}, {"ó", 'o'}, {"ǒ", 'o'}, {"ò", 'o'},
      {"ū", 'u'}, {"ú", 'u'}, {"ǔ", 'u'}, {"ù", 'u'}, {"ǖ", 'v'}, {"ǘ", 'v'}, {"ǚ", 'v'}, {"ǜ", 'v'},
      {"ü", 'v'}};
  std::string u, out;
  if (!GbkToUtf8(gbk, u)) return "<not GBK>";
  for (const auto& c : Utf8Chars(u)) {
    auto it = base.find(c);
    if (it != base.end()) out += it->second;
    else if (c != " ") out += c;
  }
  return out;
}

// Drops the last character, the tone digit, so "hao3" gives "hao"; it is called only on syllables
// that passed IsSoundName, which are never empty.
std::string Toneless(const std::string& syllable) { return syllable.substr(0, syllable.size() - 1); }

// Lines of a deciphered text as the loader splits them; the tail after the
// last CR LF must be the cipher's zero padding.
void CheckText(const std::string& folder, const char* file, int minLength, int capacity, int loaded) {
  TBytes plain;
  if (!DecipherFile(folder + file, plain)) return Problem(file, "cannot be read");
  std::string text(plain.begin(), plain.end());
  // Everything after the last CR LF must be fewer than 8 zero bytes. When there is no CR LF at
  // all, the whole text is the tail and the line loop below does not run; for example,
  // "a\r\nb\r\n" plus three zero bytes passes with 2 lines.
  std::size_t end = text.rfind("\r\n");
  std::string tail = end == std::string::npos ? text : text.substr(end + 2);
  if (tail.size() >= 8 || tail.find_first_not_of('\0') != std::string::npos)
    Problem(file, "text does not end with CR LF and the cipher padding");
  int lines = 0;
  // Walks line by line up to and including the last CR LF, so each find here succeeds at or before
  // end.
  for (std::size_t pos = 0; end != std::string::npos && pos < end + 2;) {
    std::size_t e = text.find("\r\n", pos);
    std::string line = text.substr(pos, e - pos);
    ++lines;
    if (int(line.size()) < minLength) Problem(At(file, lines), "line shorter than " + std::to_string(minLength));
    // The explicit length 3 keeps the zero byte in the search set; the literal alone would stop at
    // it.
    if (line.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) Problem(At(file, lines), "stray CR, LF or zero byte");
    pos = e + 2;
  }
  if (lines > capacity) Problem(file, std::to_string(lines) + " lines, more than the capacity " + std::to_string(capacity));
  // When the file is over capacity, that is already reported above, so a loader count below the
  // line count is not reported a second time.
  if (loaded != lines && lines <= capacity)
    Problem(file, "loader read " + std::to_string(loaded) + " of " + std::to_string(lines) + " lines");
  std::cout << "  " << file << ": " << loaded << " of " << capacity << "\n";
}

// Holds the source data main reads once, before the dictionaries are loaded; the Wubi, Known and
// sound and picture checks look things up in it.
struct Context {
  // Holds the Wubi table after main has applied the hand-decided codes, so every code comparison
  // sees the decided codes.
  WubiSource wubi;
  std::map<std::string, std::string> rootKey;  // GBK root -> key
  std::set<std::string> sounds;                // sounds.txt
  std::map<int, std::string> pictures;         // pictures.tsv: number -> GBK character
};

// The 86 rule's code of a word from the full codes of the Wubi table.
std::string RuleCode(const Context& c, const std::string& word) {
  // Each character contributes its full code from the Wubi table, or an empty string when the
  // table lacks it; WubiPhraseCode forms the phrase code from this list.
  std::vector<std::string> full;
  for (const auto& ch : Utf8Chars(word)) {
    auto it = c.wubi.chars.find(ch);
    full.push_back(it == c.wubi.chars.end() ? "" : FullCode(it->second));
  }
  return WubiPhraseCode(full);
}

template <class R>
void CheckWbCodes(const Context& c, const char* file, int r, const R& rec) {
  // Takes any record with a GBK Character and Codes indexed 1 to 4. Every code must be 1 to 4
  // letters from a to y and listed in the source for that character, and none may be longer than
  // Codes[1].
  std::string u;
  if (!IsGbkChars(rec.Character, 1)) return Problem(At(file, r), "character is not one GBK character: " + Show(rec.Character));
  GbkToUtf8(rec.Character, u);
  auto src = c.wubi.chars.find(u);
  std::set<std::string> known;
  if (src != c.wubi.chars.end())
    for (const auto& e : src->second) known.insert(e.code);
  for (int i = 1; i <= 4; ++i) {
    if (!IsLowerLetters(rec.Codes[i], 'y') || rec.Codes[i].size() > 4)
      Problem(At(file, r), "code " + std::to_string(i) + " is not 1-4 lower-case letters: '" + rec.Codes[i] + "'");
    else if (!known.count(rec.Codes[i]))
      Problem(At(file, r), "code " + rec.Codes[i] + " is not a Wubi 86 code of " + u);
    if (rec.Codes[i].size() > rec.Codes[1].size()) Problem(At(file, r), "the first code is not the full code");
  }
}

// recordOf maps each wbOne character to its record number; wbs.dat and wb2.dat must use that
// number as their picture number, so wbOne.dat is read first.
void CheckWubi(const Context& c, const TDictionaries& d, std::set<int>& pictureNos) {
  std::map<std::string, int> recordOf;
  std::map<std::string, std::string> shortCodeOf;  // a short code -> the character that has it
  for (int r = 1; r <= d.WbOneTable.Count(); ++r) {
    const auto& rec = d.WbOneTable[r];
    CheckWbCodes(c, "wbOne.dat", r, rec);
    for (int i = 2; i <= 4; ++i) {
      // Only codes shorter than the first code count as short codes. emplace keeps the first
      // character seen, so a later different holder of the same code is reported.
      if (rec.Codes[i].size() >= rec.Codes[1].size()) continue;
      auto held = shortCodeOf.emplace(rec.Codes[i], rec.Character);
      if (held.first->second != rec.Character)
        Problem(At("wbOne.dat", r), "short code " + rec.Codes[i] + " also belongs to " + Show(held.first->second));
    }
    if (!recordOf.emplace(rec.Character, r).second) Problem(At("wbOne.dat", r), "character repeated: " + Show(rec.Character));
    // Every picture number collected here must exist in pictures.tsv; main checks that after all
    // checks have run.
    pictureNos.insert(r);  // the Wubi hint shows the picture of a record number
  }
  // Picture 1 is required even when wbOne.dat has no records.
  pictureNos.insert(1);
  for (int r = 1; r <= d.WbsTable.Count(); ++r) {
    const auto& rec = d.WbsTable[r];
    CheckWbCodes(c, "wbs.dat", r, rec);
    auto it = recordOf.find(rec.Character);
    if (it == recordOf.end() || it->second != rec.PictureNo)
      Problem(At("wbs.dat", r), "picture number " + std::to_string(rec.PictureNo) + " is not the wbOne record of " + Show(rec.Character));
    pictureNos.insert(rec.PictureNo);
  }
  // Takes a word of lo to hi double-byte characters, for example exactly 4 bytes for wbTwo.dat,
  // with a 4-letter code. The code must equal the code RuleCode derives from the source's full
  // codes.
  auto phrases = [&](const char* file, int r, const std::string& code, const std::string& word, std::size_t lo, std::size_t hi) {
    std::string u;
    if (word.size() < 2 * lo || word.size() > 2 * hi || word.size() % 2 || !IsGbkChars(word, word.size() / 2))
      return Problem(At(file, r), "word is not " + std::to_string(lo) + "-" + std::to_string(hi) + " GBK characters: " + Show(word));
    GbkToUtf8(word, u);
    if (code.size() != 4 || !IsLowerLetters(code, 'y')) return Problem(At(file, r), "code is not 4 lower-case letters: " + code);
    std::string rule = RuleCode(c, u);
    if (code != rule) Problem(At(file, r), code + " of " + u + " is not the 86 rule's code " + rule);
  };
  for (int r = 1; r <= d.WbTwoTable.Count(); ++r) phrases("wbTwo.dat", r, d.WbTwoTable[r].Code, d.WbTwoTable[r].Word, 2, 2);
  for (int r = 1; r <= d.WbMultiTable.Count(); ++r) phrases("wbMulti.dat", r, d.WbMultiTable[r].Code, d.WbMultiTable[r].Word, 3, 4);

  // Level-1 codes: every key once, in key order, the source's character.
  if (d.Wb1Buffer.Count != 25) Problem("wb1.dat", std::to_string(d.Wb1Buffer.Count) + " records, not 25");
  // Records here are numbered from 0 in messages. Each record is a GBK character in bytes 0 and 1
  // followed by its key letter in byte 2.
  for (int k = 0; k < d.Wb1Buffer.Count && k < 25; ++k) {
    const char* rec = d.Wb1Buffer.Record(k, kWb1RecordSize);
    std::string ch(rec, 2), key(1, rec[2]), want, u;
    if (!IsGbkChars(ch, 1)) Problem(At("wb1.dat", k), "not a GBK character");
    if (key != std::string(1, kKeyOrder[k])) Problem(At("wb1.dat", k), "key '" + key + "' out of order or not lower case");
    // The source's level-1 character for the key is converted to GBK and compared byte for byte
    // with the record.
    if (!ShortCodeCharacter(c.wubi, key, want) || !Utf8ToGbk(want, u) || u != ch)
      Problem(At("wb1.dat", k), "level-1 code " + key + " is " + want + " in Wubi 86, not " + Show(ch));
  }
  std::set<std::string> level2;
  // Two letters from a to y give 25 × 25 = 625 possible level-2 codes.
  if (d.Wb2Buffer.Count > 625) Problem("wb2.dat", "more than 625 records");
  for (int k = 0; k < d.Wb2Buffer.Count; ++k) {
    const char* rec = d.Wb2Buffer.Record(k, kWb2RecordSize);
    std::string ch(rec, 2), code(rec + 2, 2), want, g;
    // The picture number sits in bytes 8 to 15, padded; after trimming, it must be digits only.
    std::string number = Trim(std::string(rec + 8, 8));
    if (!IsGbkChars(ch, 1)) Problem(At("wb2.dat", k), "not a GBK character");
    if (!IsLowerLetters(code, 'y')) Problem(At("wb2.dat", k), "code is not two lower-case letters");
    if (!level2.insert(code).second) Problem(At("wb2.dat", k), "code repeated: " + code);
    if (!ShortCodeCharacter(c.wubi, code, want) || !Utf8ToGbk(want, g) || g != ch)
      Problem(At("wb2.dat", k), "level-2 code " + code + " is " + want + " in Wubi 86, not " + Show(ch));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
      Problem(At("wb2.dat", k), "picture number is not an integer: '" + number + "'");
    else {
      int no = std::atoi(number.c_str());
      auto it = recordOf.find(ch);
      if (it == recordOf.end() || it->second != no) Problem(At("wb2.dat", k), "picture number is not the wbOne record of " + Show(ch));
      pictureNos.insert(no);
    }
  }
  // Each buffer holds whole records plus one final byte; the check below requires that byte to be
  // the only zero, so the buffer reads as a single C string.
  if (d.Wb1Buffer.Data.size() != std::size_t(d.Wb1Buffer.Count) * kWb1RecordSize + 1) Problem("wb1.dat", "size is not a whole number of records");
  if (d.Wb2Buffer.Data.size() != std::size_t(d.Wb2Buffer.Count) * kWb2RecordSize + 1) Problem("wb2.dat", "size is not a whole number of records");
  const std::pair<const TBinaryBuffer*, const char*> buffers[] = {
      {&d.Wb1Buffer, "wb1.dat"}, {&d.Wb2Buffer, "wb2.dat"}, {&d.WbzgBuffer, "wbzg.dat"}};
  for (const auto& b : buffers)
    if (std::strlen(reinterpret_cast<const char*>(b.first->Data.data())) + 1 != b.first->Data.size())
      Problem(b.second, "a zero byte ends the buffer early");

  // Each record is a GBK root in bytes 0 and 1 and its key in byte 2; the root table from main
  // must put that root on the same key.
  for (int k = 0; k < d.WbzgBuffer.Count; ++k) {
    const char* rec = d.WbzgBuffer.Record(k, kWbzgRecordSize);
    std::string root(rec, 2), key(1, rec[2]);
    auto it = c.rootKey.find(root);
    if (!IsGbkChars(root, 1)) Problem(At("wbzg.dat", k), "root is not a GBK character");
    else if (it == c.rootKey.end() || it->second != key)
      Problem(At("wbzg.dat", k), "root " + Show(root) + " is not on key '" + key + "' in the root table");
  }
  std::cout << "  wb1.dat: " << d.Wb1Buffer.Count << ", wb2.dat: " << d.Wb2Buffer.Count << " of 625, wbzg.dat: "
            << d.WbzgBuffer.Count << "\n";
}

template <class R>
void CheckReading(const char* file, int r, const R& rec, std::set<std::string>& sounds) {
  std::string syl;
  if (!IsGbkChars(rec.Character, 1)) Problem(At(file, r), "character is not one GBK character: " + Show(rec.Character));
  if (!IsSoundName(rec.SoundName, syl)) return Problem(At(file, r), "bad sound name " + rec.SoundName);
  sounds.insert(syl);
  if (rec.Pinyin != Toneless(syl) || !IsLowerLetters(rec.Pinyin))
    Problem(At(file, r), "pinyin '" + rec.Pinyin + "' does not match its sound " + syl);
  if (Unmarked(rec.HintSpelling) != rec.Pinyin) Problem(At(file, r), "hint " + Show(rec.HintSpelling) + " does not spell " + rec.Pinyin);
}

template <class R>
void CheckPhraseReading(const char* file, int r, const R& rec, int maxSounds, std::size_t lo, std::size_t hi,
                        std::set<std::string>& sounds) {
  // An odd byte count rounds n down, then fails IsGbkChars, which needs exactly 2n bytes.
  std::size_t n = rec.Phrase.size() / 2;
  if (n < lo || n > hi || !IsGbkChars(rec.Phrase, n)) return Problem(At(file, r), "phrase is not " + std::to_string(lo) + "-" + std::to_string(hi) + " GBK characters: " + Show(rec.Phrase));
  std::string typed;
  // Sound slots are indexed from 1; slots past the phrase length must be empty. Toneless syllables
  // are joined, so "zhong1" and "guo2" must give the pinyin "zhongguo".
  for (int k = 1; k <= maxSounds; ++k) {
    std::string syl;
    if (std::size_t(k) > n) {
      if (!rec.SoundNames[k].empty()) Problem(At(file, r), "more sound names than characters");
      continue;
    }
    if (!IsSoundName(rec.SoundNames[k], syl)) return Problem(At(file, r), "bad sound name '" + rec.SoundNames[k] + "'");
    sounds.insert(syl);
    typed += Toneless(syl);
  }
  if (rec.Pinyin != typed) Problem(At(file, r), "pinyin '" + rec.Pinyin + "' does not match its sounds");
  if (Unmarked(rec.HintSpelling) != typed) Problem(At(file, r), "hint " + Show(rec.HintSpelling) + " does not spell " + typed);
}

void CheckPinyin(const TDictionaries& d, std::set<std::string>& sounds) {
  for (int r = 1; r <= d.PYsTable.Count(); ++r) CheckReading("PYs.dat", r, d.PYsTable[r], sounds);
  std::map<std::string, int> lastOf;
  for (int r = 1; r <= d.PYOneTable.Count(); ++r) {
    const auto& rec = d.PYOneTable[r];
    CheckReading("PYOne.dat", r, rec, sounds);
    // A character's readings must sit in adjacent records: records 5 and 6 pass, but records 5 and
    // 8 are reported at record 8.
    auto it = lastOf.find(rec.Character);
    if (it != lastOf.end() && it->second != r - 1) Problem(At("PYOne.dat", r), "readings of " + Show(rec.Character) + " are not consecutive");
    lastOf[rec.Character] = r;
  }
  for (int r = 1; r <= d.PYTwoTable.Count(); ++r) CheckPhraseReading("PYTwo.dat", r, d.PYTwoTable[r], 2, 2, 2, sounds);
  for (int r = 1; r <= d.PYMultiTable.Count(); ++r) CheckPhraseReading("PYMulti.dat", r, d.PYMultiTable[r], kPYMultiSounds, 3, 4, sounds);

  // Each group: the readings of one character, with different spellings.
  for (int g = 1; g <= kPinyinGroupCount; ++g) {
    // Groups 1 to 17 hold 2 slots starting at PYs record 2g−1, so group 17 covers records 33 and
    // 34. Group 18 holds 3 slots from record 35, and any later group starts at record 38.
    int slots = g <= 17 ? 2 : 3;
    int first = g <= 17 ? 2 * g - 1 : g == 18 ? 35 : 38;
    std::set<std::string> spellings;
    for (int s = 1; s <= slots; ++s) {
      const auto& grp = d.PinyinGroups[g];
      if (grp.Pinyins[s].empty() || grp.SoundNames[s].empty()) Problem("PYs.dat group " + std::to_string(g), "empty slot");
      spellings.insert(grp.Pinyins[s]);
      // Each slot's PYs record must hold the same character as the group's first record; records
      // past the table's end are not compared.
      if (first + s - 1 <= d.PYsTable.Count() && d.PYsTable[first + s - 1].Character != d.PYsTable[first].Character)
        Problem("PYs.dat group " + std::to_string(g), "slots are not one character");
    }
    // Empty or repeated spellings collapse in the set, so either one makes the count fall short of
    // the slot count.
    if (int(spellings.size()) != slots) Problem("PYs.dat group " + std::to_string(g), "spellings are not all different");
  }
}

// The hand-checked list (data/dict/known.txt): readings, codes and what the
// drill and phrase lists hold or leave out.
void CheckKnown(const std::string& path, const Context& c, const TDictionaries& d) {
  // Each tab-separated line is one check, counted whether or not its kind is understood; an
  // unknown kind or a wrong field count is itself a problem.
  std::vector<std::string> lines;
  if (!ListLines(path, lines)) return Problem(path, "cannot be read");
  const std::map<std::string, std::string> firstReading = FirstReadings(d), wordReading = WordReadings(d),
                                           wordCode = WordCodes(d);
  std::set<std::string> wbs, pys;
  // Both sets hold UTF-8 characters, so they can be compared with the UTF-8 known list.
  for (int r = 1; r <= d.WbsTable.Count(); ++r) wbs.insert(Utf8(d.WbsTable[r].Character));
  for (int r = 1; r <= d.PYsTable.Count(); ++r) pys.insert(Utf8(d.PYsTable[r].Character));
  int checks = 0;
  for (const std::string& line : lines) {
    std::vector<std::string> f = Split(line, '\t');
    const std::string where = "known " + line;
    ++checks;
    if (f[0] == "reading" && f.size() == 3) {
      // A text of more than one character is looked up among word readings; a single character is
      // looked up among first readings.
      bool word = Utf8Chars(f[1]).size() > 1;
      const auto& table = word ? wordReading : firstReading;
      auto it = table.find(f[1]);
      if (it == table.end()) Problem(where, "not in the files");
      else if (it->second != f[2]) Problem(where, "the files read " + it->second);
    } else if (f[0] == "code" && f.size() == 3) {
      // Words outside the lists are checked against the rule the generator applies.
      auto it = wordCode.find(f[1]);
      std::string code = it != wordCode.end() ? it->second : RuleCode(c, f[1]);
      if (code != f[2]) Problem(where, (it != wordCode.end() ? "the files give " : "the 86 rule gives ") + code);
    } else if ((f[0] == "drill" || f[0] == "notdrill") && f.size() == 2) {
      // A character counts as drilled only when it is in both wbs.dat and PYs.dat; a character in
      // just one passes a notdrill line and fails a drill line.
      for (const auto& ch : Utf8Chars(f[1]))
        if ((wbs.count(ch) && pys.count(ch)) != (f[0] == "drill"))
          Problem(where, ch + (f[0] == "drill" ? " is not drilled in both wbs.dat and PYs.dat" : " is drilled"));
    } else if ((f[0] == "phrase" || f[0] == "notphrase") && f.size() >= 2) {
      // Every field after the first may hold several space-separated words, and each word needs
      // both a reading and a code to count as listed.
      for (std::size_t i = 1; i < f.size(); ++i)
        for (const auto& w : Split(f[i], ' '))
          if ((wordReading.count(w) && wordCode.count(w)) != (f[0] == "phrase"))
            Problem(where, w + (f[0] == "phrase" ? " is missing from the phrase lists" : " is in the phrase lists"));
    } else {
      Problem(where, "not understood");
    }
  }
  std::cout << "  " << checks << " hand-checked readings, codes and selections\n";
}

// The drill sets, the readings of characters and the sources of the hand decisions.
void CheckSelectionsAndSources(const std::string& gen, const std::string& lists, const std::string& pinyinWords,
                               const TDictionaries& d) {
  // A source that cannot be read stops here after one problem, and none of the checks below run;
  // an empty CC-CEDICT counts as unreadable.
  StandardTables tables;
  Cedict cedict;
  ReadingList reference;
  if (!ReadStandardTables(gen + "/standard_tables.txt", tables)) return Problem(gen + "/standard_tables.txt", "cannot be read");
  if (!ReadCedict(gen + "/cedict.txt", cedict) || cedict.empty()) return Problem(gen + "/cedict.txt", "cannot be read");
  if (!ReadReferenceReadings(pinyinWords, reference)) return Problem(pinyinWords, "cannot be read");
  // Index 0 holds the first-readings list and index 1 the word-readings list; bad collects each
  // list's lines that are not decisions, reported by CheckDecisionSources.
  DecisionList decided[2];
  std::vector<std::string> bad[2];
  const char* names[2] = {"first-readings.txt", "word-readings.txt"};
  for (int i = 0; i < 2; ++i)
    if (!ReadDecisionList(lists + "/" + names[i], decided[i], bad[i])) return Problem(lists + "/" + names[i], "cannot be read");
  CheckDrillSets(tables, d, Problem);
  CheckReadingsOfCharacters(tables, cedict, decided[0], d, Problem);
  CheckPhraseReadingSources(cedict, reference, decided[1], d, Problem);
  std::cout << "datacheck: sources of the hand decisions\n";
  for (int i = 0; i < 2; ++i) CheckDecisionSources(names[i], decided[i], bad[i], cedict, tables, Problem);
}

// The second references and the hand-checked lists that decide where they differ.
void CompareWithReferences(const std::string& wubiReference, const std::string& pinyinChars,
                           const std::string& pinyinWords, const std::string& lists, const WubiDecisions& wubiDecided,
                           const TDictionaries& d) {
  // Reads the same reading lists as CheckSelectionsAndSources, here into the form the reference
  // comparison takes. The Wubi decisions come from main, where they were also applied to the
  // source table.
  WubiReference wubi;
  PinyinReference pinyin;
  ReadingDecisions readingsDecided;
  if (!ReadWubiReference(wubiReference, wubi)) return Problem(wubiReference, "cannot be read");
  if (!ReadReferenceReadings(pinyinChars, pinyin.chars)) return Problem(pinyinChars, "cannot be read");
  if (!ReadReferenceReadings(pinyinWords, pinyin.words)) return Problem(pinyinWords, "cannot be read");
  if (!ReadReadingList(lists + "/first-readings.txt", readingsDecided.firstReadings))
    return Problem(lists + "/first-readings.txt", "cannot be read");
  if (!ReadReadingList(lists + "/word-readings.txt", readingsDecided.wordReadings))
    return Problem(lists + "/word-readings.txt", "cannot be read");
  CompareWithWubiReference(wubi, wubiDecided, d, Problem);
  CompareWithPinyinReference(pinyin, readingsDecided, d, Problem);
}

// A name counts only when a value follows it, and the first match wins; otherwise the built-in
// default is used.
std::string Arg(int argc, char** argv, const char* name, const char* fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  std::string appdata = Arg(argc, argv, "--appdata", DATACHECK_APPDATA);
  std::string gen = Arg(argc, argv, "--gen", DATACHECK_GEN);
  std::string wubi = Arg(argc, argv, "--wubi", DATACHECK_WUBI);
  std::string roots = Arg(argc, argv, "--roots", DATACHECK_ROOTS);
  std::string known = Arg(argc, argv, "--known", DATACHECK_KNOWN);
  std::string wubiReference = Arg(argc, argv, "--wubi-reference", DATACHECK_WUBI_REFERENCE);
  std::string pinyinChars = Arg(argc, argv, "--pinyin-chars", DATACHECK_PINYIN_CHARS);
  std::string pinyinWords = Arg(argc, argv, "--pinyin-words", DATACHECK_PINYIN_WORDS);
  std::string lists = Arg(argc, argv, "--lists", DATACHECK_LISTS);

  Context c;
  // The source table with the codes decided by hand, as the generator reads it.
  WubiDecisions wubiDecided;
  // Sources that fail to read are reported, but the run goes on, so later checks compare against
  // whatever was read.
  if (!ReadWubi(wubi, c.wubi)) Problem(wubi, "cannot be read");
  if (!ReadWubiDecisions(lists + "/wubi-codes.txt", wubiDecided)) Problem(lists + "/wubi-codes.txt", "cannot be read");
  ApplyWubiDecisions(wubiDecided, c.wubi);
  {
    std::vector<std::string> rootLines;
    if (!ListLines(roots, rootLines)) Problem(roots, "cannot be read");
    for (const std::string& line : rootLines) {
      std::vector<std::string> f = Split(line, '\t');
      // Lines take the form key, tab, then space-separated roots; other lines are skipped, and
      // roots that do not convert to GBK are left out of the map.
      if (f.size() != 2) continue;
      for (const auto& r : Split(f[1], ' ')) {
        std::string g;
        if (Utf8ToGbk(r, g)) c.rootKey[g] = f[0];
      }
    }
    std::ifstream snd(gen + "/sounds.txt");
    if (!snd) Problem("sounds.txt", "cannot be read");
    std::string line, prev;
    while (std::getline(snd, line)) {
      // sounds.txt must be strictly ascending in byte order, so a repeated line is reported as
      // well.
      if (!prev.empty() && line <= prev) Problem("sounds.txt", "not sorted and unique at " + line);
      c.sounds.insert(prev = line);
    }
    std::ifstream pic(gen + "/pictures.tsv");
    if (!pic) Problem("pictures.tsv", "cannot be read");
    while (std::getline(pic, line)) {
      std::vector<std::string> f = Split(line, '\t');
      std::string g;
      // Lines need 3 or 4 fields: a picture number, then the character in UTF-8, which is stored
      // as GBK to match the dictionaries.
      if (f.size() < 3 || f.size() > 4 || !Utf8ToGbk(f[1], g)) Problem("pictures.tsv", "bad line " + line);
      else c.pictures[std::atoi(f[0].c_str())] = g;
    }
  }

  // Load a private copy, so the loader's temporary files touch nothing else.
  char tmpl[] = "/tmp/datacheck.XXXXXX";
  // mkdtemp fills in the XXXXXX in place; without a folder nothing can be loaded, so the run ends
  // with status 1.
  if (!mkdtemp(tmpl)) return Problem("/tmp", "no temporary folder"), 1;
  std::string folder = std::string(tmpl) + "/";
  for (const char* f : kFiles) {
    TBytes b;
    if (!ReadFileBytes(appdata + "/" + f, b) || !WriteFileBytes(folder + f, b.data(), b.size())) Problem(f, "cannot be copied");
  }
  TDictionaries d;
  TDictLoadResult res = LoadDictionaries(folder, d);
  for (const char* f : kFiles) {
    // After loading, no temporary dictionary file may remain. rmdir fails on a folder that is not
    // empty, so any leftover keeps the folder.
    if (FileExists(folder + TempDictionaryName(f))) Problem(f, "temporary file left behind");
    RemoveFile(folder + f);
  }
  rmdir(tmpl);
  // When the dictionaries do not load, no record checks run.
  if (res.Status != TDictLoadStatus::Ok) {
    Problem(res.FileName, "does not load: " + Show(res.Reason));
  } else {
    std::cout << "datacheck: records read against capacities\n";
    CheckText(appdata + "/", "wbOne.dat", kWbOneMinLine, TWbOneTable::Capacity, d.WbOneTable.Count());
    CheckText(appdata + "/", "wbs.dat", kWbsMinLine, TWbsTable::Capacity, d.WbsTable.Count());
    CheckText(appdata + "/", "wbTwo.dat", kWbTwoMinLine, TWbTwoTable::Capacity, d.WbTwoTable.Count());
    CheckText(appdata + "/", "wbMulti.dat", kWbMultiMinLine, TWbMultiTable::Capacity, d.WbMultiTable.Count());
    CheckText(appdata + "/", "PYs.dat", kPYsMinLine, TPYsTable::Capacity, d.PYsTable.Count());
    CheckText(appdata + "/", "PYOne.dat", kPYOneMinLine, TPYOneTable::Capacity, d.PYOneTable.Count());
    CheckText(appdata + "/", "PYTwo.dat", kPYTwoMinLine, TPYTwoTable::Capacity, d.PYTwoTable.Count());
    CheckText(appdata + "/", "PYMulti.dat", kPYMultiMinLine, TPYMultiTable::Capacity, d.PYMultiTable.Count());
    // CheckWubi and CheckPinyin fill these sets, so they must run before the picture and sound
    // comparisons below.
    std::set<int> pictureNos;
    std::set<std::string> sounds;
    CheckWubi(c, d, pictureNos);
    CheckPinyin(d, sounds);
    CheckKnown(known, c, d);
    CheckSelectionsAndSources(gen, lists, pinyinWords, d);
    CompareWithReferences(wubiReference, pinyinChars, pinyinWords, lists, wubiDecided, d);
    for (const auto& s : sounds)
      if (!c.sounds.count(s)) Problem("sounds.txt", "no sound for " + s);
    for (int no : pictureNos)
      if (!c.pictures.count(no)) Problem("pictures.tsv", "no picture " + std::to_string(no));
    // count is tested first, so operator[] never adds an entry. A wbOne record's picture must show
    // that record's own character.
    for (int r = 1; r <= d.WbOneTable.Count(); ++r)
      if (c.pictures.count(r) && c.pictures[r] != d.WbOneTable[r].Character)
        Problem("pictures.tsv", "picture " + std::to_string(r) + " is not of wbOne record " + std::to_string(r));
    std::cout << "  " << sounds.size() << " sound names, " << pictureNos.size() << " picture numbers\n";
  }
  std::cout << "datacheck: " << problems << " problem(s)\n";
  return problems ? 1 : 0;
}
