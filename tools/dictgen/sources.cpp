/*
 * Provides shared line readers and loads and adjusts the Wubi code table. Split, BodyLines and
 * ListLines turn files into fields. ReadWubi fills each character's code list, the heaviest GB2312
 * character per short code, and the phrase codes. Hand decisions from ReadWubiDecisions go in
 * through ApplyWubiDecisions, then KeepShortCodesUnique removes short codes already claimed by
 * earlier characters. FullCode, the longest and then heaviest code, is how these steps tell a
 * character's full code from its short ones.
 */
#include "tools/dictgen/sources.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <fstream>
#include <sstream>
#include "tools/dictgen/gbk.h"

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::string cur;
  std::istringstream in(s);
  while (std::getline(in, cur, sep)) parts.push_back(cur);
  // getline drops a final empty field, which this restores: "a\tb\t" gives {"a","b",""}, "a\t\tb"
  // gives {"a","","b"}, and "" gives no fields.
  if (!s.empty() && s.back() == sep) parts.push_back("");
  return parts;
}

std::string Join(const std::vector<std::string>& parts) {
  std::string s;
  // No space goes before the first part, but an empty part later still adds its separator, so
  // {"a","","b"} gives "a  b".
  for (const auto& p : parts) s += (s.empty() ? "" : " ") + p;
  return s;
}

namespace {
bool IsContent(const std::string& line) { return !line.empty() && line[0] != '#'; }
}  // namespace

// Lines up to and including the first one equal to headerEnd are skipped; a missing header yields
// no lines but still returns true. The carriage return is stripped first, so CRLF files match the
// header.
bool BodyLines(const std::string& path, const std::string& headerEnd, std::vector<std::string>& lines) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  bool body = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!body)
      body = line == headerEnd;
    else if (IsContent(line))
      lines.push_back(line);
  }
  return true;
}

bool ListLines(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  // No trailing carriage return is removed here, unlike BodyLines.
  while (std::getline(in, line))
    if (IsContent(line)) lines.push_back(line);
  return true;
}

// One to four letters from a to y; z is refused.
bool IsWubiCode(const std::string& c) {
  if (c.empty() || c.size() > 4) return false;
  for (char ch : c)
    if (ch < 'a' || ch > 'y') return false;
  return true;
}

bool ReadWubi(const std::string& path, WubiSource& src) {
  std::vector<std::string> lines;
  if (!BodyLines(path, "...", lines)) return false;
  for (const std::string& line : lines) {
    std::vector<std::string> f = Split(line, '\t');
    if (f.size() < 2 || !IsWubiCode(f[1])) continue;
    // The weight column is optional; a missing or empty one means 0. Texts longer than four
    // characters are ignored.
    long long w = f.size() > 2 && !f[2].empty() ? std::atoll(f[2].c_str()) : 0;
    std::size_t n = Utf8Chars(f[0]).size();
    if (n == 1) {
      src.chars[f[0]].push_back({f[1], w});
      // Only GB2312 characters compete for a one- or two-letter code. The heaviest wins, and equal
      // weight keeps the first seen.
      if (f[1].size() <= 2 && IsGb2312(f[0])) {
        auto it = src.shortCodes.find(f[1]);
        if (it == src.shortCodes.end() || w > it->second.weight) src.shortCodes[f[1]] = {f[0], w};
      }
    } else if (n >= 2 && n <= 4) {
      // Every phrase code is listed, while phrases holds the heaviest.
      src.phraseCodes[f[0]].push_back(f[1]);
      auto it = src.phrases.find(f[0]);
      if (it == src.phrases.end() || w > it->second.weight) src.phrases[f[0]] = {f[1], w};
    }
  }
  return true;
}

bool ShortCodeCharacter(const WubiSource& src, const std::string& code, std::string& ch) {
  auto it = src.shortCodes.find(code);
  if (it == src.shortCodes.end()) return false;
  ch = it->second.code;  // the character, kept in the code field
  return true;
}

// Expects each character's full code. Any code shorter than two letters, or fewer than two codes,
// gives empty. Example: {"abcd","efgh"} gives "abef", and adding a third code "ijkl" gives "aeij".
std::string WubiPhraseCode(const std::vector<std::string>& c) {
  for (const auto& code : c)
    if (code.size() < 2) return "";
  if (c.size() == 2) return c[0].substr(0, 2) + c[1].substr(0, 2);
  if (c.size() == 3) return c[0].substr(0, 1) + c[1].substr(0, 1) + c[2].substr(0, 2);
  if (c.size() >= 4) return c[0].substr(0, 1) + c[1].substr(0, 1) + c[2].substr(0, 1) + c.back().substr(0, 1);
  return "";
}

// The longest code wins, then the higher weight, then the first listed; an empty list gives "".
std::string FullCode(const std::vector<CodeEntry>& codes) {
  const CodeEntry* best = nullptr;
  for (const auto& e : codes)
    if (!best || e.code.size() > best->code.size() || (e.code.size() == best->code.size() && e.weight > best->weight))
      best = &e;
  return best ? best->code : "";
}

// Every line must be either "full", a character and a code of three or four letters, or "short", a
// code of one or two letters and a character. Anything else fails the read with earlier lines
// already stored.
bool ReadWubiDecisions(const std::string& path, WubiDecisions& out) {
  std::vector<std::string> lines;
  if (!ListLines(path, lines)) return false;
  for (const std::string& line : lines) {
    std::vector<std::string> f = Split(line, '\t');
    if (f.size() != 3) return false;
    if (f[0] == "full" && Utf8Chars(f[1]).size() == 1 && IsWubiCode(f[2]) && f[2].size() >= 3)
      out.fullCode[f[1]] = f[2];
    else if (f[0] == "short" && IsWubiCode(f[1]) && f[1].size() <= 2 && Utf8Chars(f[2]).size() == 1)
      out.shortCodeChar[f[1]] = f[2];
    else
      return false;
  }
  return true;
}

void ApplyWubiDecisions(const WubiDecisions& decisions, WubiSource& src) {
  for (const auto& d : decisions.fullCode) {
    auto& codes = src.chars[d.first];
    // Every code as long as the current full code goes, along with any copy of the decided one.
    // The decided code then gets the character's highest weight: {("ab",9),("abcd",3),("abce",4)}
    // with "abcx" becomes {("ab",9),("abcx",9)}.
    std::string old = FullCode(codes);
    long long weight = 0;
    for (const auto& e : codes) weight = std::max(weight, e.weight);
    codes.erase(std::remove_if(codes.begin(), codes.end(),
                               [&](const CodeEntry& e) { return e.code.size() == old.size() || e.code == d.second; }),
                codes.end());
    codes.push_back({d.second, weight});
  }
  for (const auto& d : decisions.shortCodeChar) {
    long long weight = 0;
    for (auto& kv : src.chars) {
      auto& codes = kv.second;
      for (const auto& e : codes)
        if (e.code == d.first) weight = std::max(weight, e.weight);
      codes.erase(std::remove_if(codes.begin(), codes.end(), [&](const CodeEntry& e) { return e.code == d.first; }),
                  codes.end());
    }
    // The code was taken from every character first. Giving the chosen one the highest weight seen
    // plus one puts it above all the others.
    src.chars[d.second].push_back({d.first, weight + 1});
    src.shortCodes[d.first] = {d.second, weight + 1};
  }
}

// Characters are handled in the order given, so an earlier one keeps a shared short code and a
// later one loses it. Codes as long as the character's full code are never removed.
void KeepShortCodesUnique(const std::vector<std::string>& chars, WubiSource& src) {
  std::set<std::string> taken;
  for (const auto& ch : chars) {
    auto it = src.chars.find(ch);
    if (it == src.chars.end()) continue;
    auto& codes = it->second;
    const std::size_t full = FullCode(codes).size();
    codes.erase(std::remove_if(codes.begin(), codes.end(),
                               [&](const CodeEntry& e) { return e.code.size() < full && taken.count(e.code); }),
                codes.end());
    for (const auto& e : codes)
      if (e.code.size() < full) taken.insert(e.code);
  }
}
