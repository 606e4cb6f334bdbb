/*
 * Keeps what this copy of the program changed in the score history and merges it into the score
 * file as the file is on disk at save time. The changes are records not yet stored (Unstored) and
 * the lines of deleted records (DeletedLines). NoteScoreDeleted either drops a pending record or
 * queues its line. SaveScoreChanges takes the file's lock, and MergeAndWrite then rereads the
 * file, clears one equal record per queued line, appends the unstored records and rewrites the
 * file. Records are matched by their stored line, and the pending changes are cleared only after
 * WriteScoreFile returns.
 */
#include "practice/data/score_changes.h"

#include <algorithm>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>

#include "toolkit/base/file_lock.h"

// Formats, parses back and formats again, so the line equals what a rewrite of the record as read
// would produce; when parsing fails, the first formatting is used.
std::string StoredScoreLine(const svlScoreSet& record) {
  const std::string line = FormatScoreLine(record);
  svlScoreSet back;
  return ParseScoreLine(line, back) ? FormatScoreLine(back) : line;
}

// Removes only the first equal pending record. Deleting two equal stored records queues the line
// twice, so two file records go.
void NoteScoreDeleted(TScoreTable& table, const svlScoreSet& record) {
  std::string line = StoredScoreLine(record);
  auto unstored = std::find_if(table.Unstored.begin(), table.Unstored.end(),
                               [&](const svlScoreSet& r) { return StoredScoreLine(r) == line; });
  if (unstored != table.Unstored.end())
    table.Unstored.erase(unstored);
  else
    table.DeletedLines.push_back(std::move(line));
}

bool ScoreChangesPending(const TScoreTable& table) {
  return !table.Unstored.empty() || !table.DeletedLines.empty();
}

namespace {
// Under the file's lock: the file as it is now, less what this copy deleted,
// with what it has not stored, written back.
std::string MergeAndWrite(const std::string& path, TScoreTable& table, const std::string& backupName) {
  TScoreTable file;
  ReadScoreFile(path, file);
  // Counts each line so duplicates remove that many records, earliest first. The views point into
  // table.DeletedLines, which is not touched until after the loop.
  std::unordered_map<std::string_view, int> deleted;
  for (const std::string& line : table.DeletedLines) ++deleted[line];
  if (!deleted.empty()) {
    for (int j = 1; j <= file.ScoreCount; ++j) {
      svlScoreSet& r = file.ScoreRecords[static_cast<std::size_t>(j)];
      // A record read is in its stored form already.
      auto left = deleted.find(FormatScoreLine(r));
      if (left == deleted.end() || left->second == 0) continue;
      --left->second;
      // The matched record is reset to a default-constructed one in place, so ScoreCount and the
      // other indexes stay as read.
      r = svlScoreSet{};
    }
  }
  // Appending happens before anything is written, so throwing here leaves the file and the pending
  // changes as they were.
  for (const svlScoreSet& r : table.Unstored)
    if (!AppendScoreRecord(file, r))
      throw EScoreFileError(path + "：成绩文件中的成绩已满" + std::to_string(MaxScoreRecords / 10000) +
                            "万条，新的成绩无法写入，原文件未改动");
  const std::string backup = WriteScoreFile(path, file, backupName);
  // Cleared only after the write returned; a throw from WriteScoreFile keeps them for the next
  // save.
  table.Unstored = {};
  table.DeletedLines = {};
  table.HeadersInFile = true;
  if (!backup.empty()) {
    // The learner is told what this rewrite dropped.
    table.DamagedLines = file.DamagedLines;
    table.FirstDamagedLine = file.FirstDamagedLine;
    table.ExcessLines = file.ExcessLines;
    table.BackupPath = backup;
  }
  return backup;
}
}  // namespace

std::string SaveScoreChanges(const std::string& path, TScoreTable& table, const std::string& backupName) {
  // Refused before the lock is taken.
  if (!table.Loaded) throw EScoreFileError(path + "：成绩记录未读入，不能写回");
  const TFileLock lock(path);
  // The lock object lives until the merge returns, so the read, merge and write all happen under
  // it.
  if (!lock.Held()) throw EScoreFileError(ScoreLockFailure(path));
  try {
    return MergeAndWrite(path, table, backupName);
  } catch (const std::bad_alloc&) {
    throw EScoreFileError(path + "：内存不足，成绩文件未改动");
  }
}
