/*
 * Selects score records by user and practice type over rows 1 to HeldCount of the table. A record
 * with an empty User counts as deleted: it is never listed, but DeleteScores still clears it when
 * the filter selects it.
 */
#include "users/query/score_filter.h"

#include <algorithm>

#include "practice/data/score_changes.h"
#include "users/query/score_sort.h"

namespace {
bool Selected(const svlScoreSet& r, const TScoreFilter& f) {
  return (f.AllUsers || r.User == f.User) && (f.AllTypes || r.PracticeType == f.PracticeType);
}

int HeldCount(const TScoreTable& table) {
  // Slot 0 is unused, and ScoreCount is capped by the records held: ScoreCount 10 with 6 slots
  // gives 5.
  return std::min<int>(table.ScoreCount, static_cast<int>(table.ScoreRecords.size()) - 1);
}
}  // namespace

bool ScoreListed(const svlScoreSet& record, const TScoreFilter& filter) {
  return !record.User.empty() && Selected(record, filter);
}

int CountListedScores(const TScoreTable& table, const TScoreFilter& filter) {
  int count = 0;
  for (int j = 1; j <= HeldCount(table); ++j)
    if (ScoreListed(table.ScoreRecords[static_cast<std::size_t>(j)], filter)) ++count;
  return count;
}

int DeleteScores(TScoreTable& table, const TScoreFilter& filter) {
  int deleted = 0;
  for (int j = 1; j <= HeldCount(table); ++j) {
    svlScoreSet& r = table.ScoreRecords[static_cast<std::size_t>(j)];
    if (!Selected(r, filter)) continue;
    if (!r.User.empty()) {
      ++deleted;
      NoteScoreDeleted(table, r);
    }
    // Every selected record is reset, even one already without a user.
    r = svlScoreSet{};
  }
  // With a narrower filter, ScoreCount stays the same and the cleared records stay as empty rows.
  if (filter.AllUsers && filter.AllTypes) table.ScoreCount = 0;
  return deleted;
}

std::vector<int> ListedScoreRows(const TScoreTable& table, const TScoreFilter& filter) {
  std::vector<int> rows;
  for (int j = 1; j <= HeldCount(table); ++j)
    if (ScoreListed(table.ScoreRecords[static_cast<std::size_t>(j)], filter)) rows.push_back(j);
  SortScoreRows(rows, table, 0, true);
  return rows;
}
