#pragma once
// Two copies of the program on one score file, interleaved: the tests that
// stand in for the system's move of a file (natively and under Wine) run the
// other copy's store at that moment.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "practice/data/score.h"
#include "practice/data/score_changes.h"

// Another copy stores its record while `rewrite` is moving its new file into
// place (`beforeMove` is run then, once, and cleared). It waits for the
// rewrite or fails and keeps the record for its next write; either way the
// file ends up holding it.
inline void AppendDuringARewrite(const std::string& path, std::function<void()>& beforeMove,
                                 const std::function<void()>& rewrite) {
  TScoreTable other;
  ReadScoreFile(path, other);
  ASSERT_TRUE(AppendScoreRecord(other, {"ann", "英文(小)", "0:1:0", "9字", "100%", "0", "9字/分", "d", ""}));
  beforeMove = [&] {
    try {
      StoreLastScoreRecord(path, other);
    } catch (const EScoreFileError&) {
      EXPECT_FALSE(other.Unstored.empty());
    }
  };
  rewrite();
  EXPECT_FALSE(beforeMove) << "no move";
  beforeMove = nullptr;
  if (!other.Unstored.empty()) SaveScoreChanges(path, other);  // its next write
  TScoreTable after;
  ReadScoreFile(path, after);
  ASSERT_EQ(after.ScoreCount, 2);
  EXPECT_EQ(after.ScoreRecords[2].User, "ann");
}
