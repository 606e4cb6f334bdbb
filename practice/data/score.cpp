/*
 * Reads, checks, formats and writes the score history, a file of two header lines followed by
 * fixed-width record lines. OpenScoreFile reads the file with ReadScoreFile while holding its
 * lock, and rewrites a file with dropped lines through WriteScoreFile, which first keeps a copy
 * with KeepScoreFileCopy. StoreLastScoreRecord appends new records under the lock, or passes them
 * to SaveScoreChanges while the header lines are not in the file yet. The shared TScoreTable flags
 * Loaded, HeadersInFile, BackupPath and Unstored decide which path each call takes, and the table
 * must be loaded before any write. MakeScoreRecord turns a finished run into a record using the
 * text helpers at the end.
 */
#include "practice/data/score.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "practice/data/quoted.h"
#include "practice/data/score_changes.h"
#include "toolkit/base/file_io.h"
#include "toolkit/base/file_lock.h"
#include "toolkit/base/float_format.h"
#include "toolkit/base/sysutils.h"
#include "toolkit/base/text_file.h"
#include "toolkit/base/whole_file.h"

const char* const StandardScoreHeader1 = "Tapmira 打字成绩";

namespace {

// Every byte up to the space counts as blank, so control characters are trimmed along with spaces,
// while GBK bytes of 0x80 and above never are.
bool IsBlankByte(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Narrows [begin, end) as the run-time Trim does (blanks and control characters at both ends).
void Trim(const char*& begin, const char*& end) {
  while (begin < end && IsBlankByte(*begin)) ++begin;
  while (end > begin && IsBlankByte(end[-1])) --end;
}

bool IsBlank(const std::string& s) { return std::all_of(s.begin(), s.end(), IsBlankByte); }

bool IsControlByte(char c) { return static_cast<unsigned char>(c) < ' '; }

// Appends `field` cut to `width` bytes at a character boundary, padded with
// blanks to `padTo`.
void AppendColumn(std::string& line, const std::string& field, std::size_t width, std::size_t padTo) {
  const std::string cut = CutGbk(field, width);
  // Blanks and control bytes inside a field become spaces, so a written line never holds a control
  // byte that ParseScoreLine would reject.
  for (char c : cut) line += IsBlankByte(c) ? ' ' : c;
  // Padding puts the next field at its fixed offset, and a field kept one byte shorter than its
  // column always ends in a blank.
  if (cut.size() < padTo) line.append(padTo - cut.size(), ' ');
}

// The first free backup name beside `path`: `name`, then name2.ext, name3.ext...
std::string FreeBackupPath(const std::string& path, const std::string& name) {
  std::size_t slash = path.find_last_of("\\/");
  std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::size_t dot = name.rfind('.');
  std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);
  std::string candidate = folder + name;
  // Example: if svlScore.bak exists, svlScore2.bak is tried, then svlScore3.bak; a name without a
  // dot gets the number at its end.
  for (int n = 2; FileExists(candidate); ++n) candidate = folder + stem + std::to_string(n) + ext;
  return candidate;
}

}  // namespace

std::string StandardScoreHeader2() {
  svlScoreSet titles{"用户", "打字类型", "打字时间", "打字总数", "正确率",
                     "错误", "速度",     "统计日期", "文章名"};
  // Going through FormatScoreLine lines the default header up with the record columns below it.
  return FormatScoreLine(titles);
}

bool ParseScoreLine(const std::string& line, svlScoreSet& record) {
  // The loop reads text[to - 1] up to offset 260 without further size checks, so this length test
  // must come first.
  if (line.size() < static_cast<std::size_t>(ScoreFixedWidth)) return false;
  const char* text = line.data();
  std::size_t column = 0;
  // The fields start at 0, 100, 120, 140, 160, 180, 200, 220 and 260; the article takes everything
  // from 260 to the line's end.
  for (int f = 0; f < 9; ++f) {
    const std::size_t width = static_cast<std::size_t>(ScoreFieldWidths[f]);
    const std::size_t to = f == 8 ? line.size() : column + width;
    // Only a user name may fill its column.
    if (f >= 1 && f <= 7 && !IsBlankByte(text[to - 1])) return false;
    const char* begin = text + column;
    const char* end = text + to;
    Trim(begin, end);
    // An empty fixed field rejects the line; only the article may be empty.
    if (f < 8 && begin == end) return false;
    if (f == 8 && end - begin > MaxScoreArticleLength) return false;
    // Trim removes control bytes only at the ends, so one left inside the field means the line was
    // not written by FormatScoreLine.
    if (std::any_of(begin, end, IsControlByte)) return false;
    (record.*ScoreFields[f]).assign(begin, end);
    column = to;
  }
  return true;
}

void ReadScoreFile(const std::string& path, TScoreTable& table, int capacity) {
  // Everything is built in a local table and moved into `table` only after the whole file is read;
  // this is how a failed read leaves `table` as it was.
  TScoreTable read;
  read.Loaded = true;
  read.ScoreHeader1 = StandardScoreHeader1;
  read.ScoreHeader2 = StandardScoreHeader2();
  // A missing file gives a loaded table with HeadersInFile false, so the first store goes through
  // SaveScoreChanges.
  if (!FileExists(path)) {
    table = std::move(read);
    return;
  }
  try {
    TTextFileReader file(path);
    if (!file.Eof()) read.ScoreHeader1 = file.Readln();
    // HeadersInFile needs the second header line; a one-line file still counts as lacking it.
    if (!file.Eof()) {
      read.ScoreHeader2 = file.Readln();
      read.HeadersInFile = true;
    }
    long long lineNo = 2;
    svlScoreSet record;
    while (!file.Eof()) {
      const std::string line = file.Readln();
      ++lineNo;
      if (IsBlank(line)) continue;
      // Past capacity, each non-blank line is counted as excess without being parsed, never as
      // damaged.
      if (read.ScoreCount >= capacity) {
        ++read.ExcessLines;
      } else if (ParseScoreLine(line, record)) {
        read.ScoreRecords.push_back(std::move(record));
        ++read.ScoreCount;
      } else {
        if (read.DamagedLines == 0) read.FirstDamagedLine = lineNo;
        ++read.DamagedLines;
      }
    }
  } catch (const EScoreFileError&) {
    throw;
  } catch (const Exception& e) {
    throw EScoreFileError(path + "：文件无法读取（" + e.Message() + "）");
  } catch (const std::bad_alloc&) {
    throw EScoreFileError(path + "：成绩记录太多，内存不足");
  }
  table = std::move(read);
}

std::string FormatScoreLine(const svlScoreSet& r) {
  std::string line;
  line.reserve(ScoreLineWidth);
  for (int f = 0; f < 9; ++f) {
    const std::size_t width = static_cast<std::size_t>(ScoreFieldWidths[f]);
    // The user may fill its column; the practice type to the date keep a blank
    // at its end; the article name, the last column, runs on.
    const std::size_t kept = f == 0 ? width : f == 8 ? static_cast<std::size_t>(MaxScoreArticleLength) : width - 1;
    AppendColumn(line, r.*ScoreFields[f], kept, width);
  }
  return line;
}

std::string ScoreRewritePath(const std::string& path) { return UnfinishedPath(path); }

std::string KeepScoreFileCopy(const std::string& path, TScoreTable& table, const std::string& backupName) {
  // A set BackupPath means this table was already copied, so later rewrites make no second copy.
  if (!table.DropsLines() || !table.BackupPath.empty() || !FileExists(path)) return std::string();
  const std::string backup = FreeBackupPath(path, backupName);
  if (!CopyFileWhole(path, backup))
    throw EScoreFileError(path + "：有未能读入的行，但无法另存为" + Quoted(backup) + "，原文件未改动");
  table.BackupPath = backup;
  return backup;
}

TScoreFileOpening OpenScoreFile(const std::string& path, TScoreTable& table, const std::string& backupName) {
  // The lock object lives until the function returns, so the read, the cleanup and the rewrite all
  // happen under the same lock.
  const TFileLock lock(path);
  ReadScoreFile(path, table);
  TScoreFileOpening opening;
  if (!FileExists(path)) return opening;
  if (!lock.Held()) {
    if (table.DropsLines()) opening.Error = ScoreLockFailure(path);
    return opening;
  }
  // The leftover rewrite file is removed only after a complete read and only while the lock is
  // held.
  RemoveFile(ScoreRewritePath(path));
  if (!table.DropsLines()) return opening;
  try {
    opening.BackupPath = WriteScoreFile(path, table, backupName);
  } catch (const EScoreFileError& e) {
    opening.Error = e.Message();
  }
  return opening;
}

std::string WriteScoreFile(const std::string& path, TScoreTable& table, const std::string& backupName) {
  if (!table.Loaded) throw EScoreFileError(path + "：成绩记录未读入，不能写回");
  const std::string backup = KeepScoreFileCopy(path, table, backupName);
  // The count is clamped to size - 1 because slot 0 is unused; for example, ScoreCount 5 with 4
  // entries writes records 1 to 3.
  int count = std::min<int>(table.ScoreCount, static_cast<int>(table.ScoreRecords.size()) - 1);
  std::string text;
  // Each line is reserved as 360 bytes plus CR LF, with 1024 bytes extra for the header lines.
  text.reserve(static_cast<std::size_t>(std::max(count, 0)) * (ScoreLineWidth + 2) + 1024);
  text += table.ScoreHeader1 + "\r\n";
  text += table.ScoreHeader2 + "\r\n";
  for (int j = 1; j <= count; ++j) {
    const svlScoreSet& r = table.ScoreRecords[static_cast<std::size_t>(j)];
    if (r.User.empty()) continue;
    text += FormatScoreLine(r);
    text += "\r\n";
  }
  // Only a completed replace sets HeadersInFile, which lets later records be appended instead of
  // rewriting the file.
  if (ReplaceFileWhole(path, text.data(), text.size())) {
    table.HeadersInFile = true;
    return backup;
  }
  // The original file still holds every line, so its copy is deleted, and the cleared BackupPath
  // lets the next rewrite copy again.
  if (!backup.empty()) {
    RemoveFile(backup);
    table.BackupPath.clear();
  }
  throw EScoreFileError(path + "：无法写入新文件 " + ScoreRewritePath(path) + " 并以它替换，原文件未改动");
}

std::string ScoreLockFailure(const std::string& path) {
  return path + "：文件正被另一个程序写入，或其文件夹中不能建立" + Quoted(LockPath(path)) + "，这次没有写入";
}

std::string StoreLastScoreRecord(const std::string& path, TScoreTable& table) {
  if (!table.Loaded) throw EScoreFileError(path + "：成绩记录未读入，不能写回");
  if (table.ScoreCount < 1 || table.ScoreCount >= static_cast<int>(table.ScoreRecords.size())) return {};
  // The record is queued before the lock is tried, so a lock failure leaves it in Unstored for a
  // later store.
  table.Unstored.push_back(table.ScoreRecords[static_cast<std::size_t>(table.ScoreCount)]);
  {
    const TFileLock lock(path);
    if (!lock.Held()) throw EScoreFileError(ScoreLockFailure(path));
    // Another copy may have written the header lines meanwhile: the file as it is now decides.
    if (table.HeadersInFile && FileExists(path)) {
      while (!table.Unstored.empty()) {
        if (!AppendFileLine(path, FormatScoreLine(table.Unstored.front())))
          throw EScoreFileError(path + "：本次成绩无法写入文件");
        // A line leaves the queue only after its append succeeds, so a failure keeps it and every
        // later line, in order.
        table.Unstored.erase(table.Unstored.begin());
      }
      return {};
    }
  }
  // This is reached when the file is missing or lacks its headers; the lock's block has already
  // closed.
  return SaveScoreChanges(path, table);
}

std::string AccuracyText(double percent) {
  // A quotient may lie a hair below its two decimals (23 * 100.0 / 125 below
  // 18.4); one error in 2^31 keys still leaves 100% 4.6e-6 hundredths away.
  const double hundredths = std::floor(percent * 100 + 1e-7);
  return FormatFloat("#0.##%", hundredths / 100);
}

bool AppendScoreRecord(TScoreTable& table, const svlScoreSet& record) {
  // Slot 0 is unused, so the record goes to ScoreCount + 1. The vector grows only when that slot
  // is missing; otherwise a slot left above a lowered ScoreCount is overwritten.
  if (table.ScoreCount < 0 || table.ScoreCount >= MaxScoreRecords) return false;
  std::size_t slot = static_cast<std::size_t>(table.ScoreCount) + 1;
  if (table.ScoreRecords.size() <= slot) table.ScoreRecords.resize(slot + 1);
  table.ScoreRecords[slot] = record;
  table.ScoreCount = static_cast<int>(slot);
  return true;
}

std::string ScoreTimeText(int seconds) {
  // Negative seconds show as 0:0:0, and hours are not capped, so 90000 seconds gives 25:0:0.
  if (seconds < 0) seconds = 0;
  return std::to_string(seconds / 3600) + ":" + std::to_string(seconds % 3600 / 60) + ":" +
         std::to_string(seconds % 60);
}

long long ScoreSpeed(int totalCount, double elapsedSeconds) {
  if (elapsedSeconds <= 0) return 0;
  // Fractional seconds are used here, unlike in TimeUsed: 150 characters in 120 seconds gives 75.
  return static_cast<long long>(Round(totalCount / elapsedSeconds * 60.0));
}

std::string ScoreDateText(const TScoreTime& t) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%d年%d月%d日%d时%d分 %s", t.Year, t.Month, t.Day, t.Hour, t.Minute,
                WeekdayName(((t.DayOfWeek % 7) + 7) % 7).c_str());
  return buf;
}

std::string ScoreArticleName(int practiceType, const std::string& articleChoice) {
  if (practiceType != 19 && practiceType != 21 && practiceType != 22) return std::string();
  std::size_t dot = articleChoice.find('.');
  // "3.name" gives "name", and "a.b.c" gives "b.c".
  return dot == std::string::npos ? articleChoice : articleChoice.substr(dot + 1);
}

svlScoreSet MakeScoreRecord(const TFinishedRun& run) {
  svlScoreSet r;
  r.User = run.User;
  r.PracticeType = run.TypeCaption;
  r.TimeUsed = ScoreTimeText(static_cast<int>(run.ElapsedSeconds));  // whole seconds
  r.Total = std::to_string(run.TotalCount) + "字";
  r.AccuracyText = AccuracyText(run.Accuracy);
  r.Errors = std::to_string(run.ErrorCount);
  r.Speed = std::to_string(ScoreSpeed(run.TotalCount, run.ElapsedSeconds)) + "字/分";
  r.DateText = ScoreDateText(run.EndTime);
  r.Article = ScoreArticleName(run.PracticeType, run.ArticleChoice);
  return r;
}
