#pragma once
// What this copy of the program changed in the score history, written into
// the file as it is when it is written: another copy on the same file may
// have appended or deleted records since this one read it.
#include <string>

#include "practice/data/score.h"

// The line a record is stored as, as the reader takes it back and a rewrite
// writes it again: records equal in the file have equal lines.
std::string StoredScoreLine(const svlScoreSet& record);

// Notes that `record` (with a user) was deleted: a record this copy has not
// stored yet leaves Unstored, any other is removed from the file by the next
// SaveScoreChanges.
void NoteScoreDeleted(TScoreTable& table, const svlScoreSet& record);

// Something this copy changed is not in the file yet.
bool ScoreChangesPending(const TScoreTable& table);

// Holding the file's lock, reads the file as it is now, removes one record
// for each deleted line (the first equal one left), appends the unstored
// records and rewrites it (WriteScoreFile: a file that drops lines is copied
// first; the copy's path is returned). The history in memory is left as it is; the pending changes are
// cleared once written. Raises EScoreFileError, changes kept, when the file
// cannot be read or written or its lock cannot be had.
std::string SaveScoreChanges(const std::string& path, TScoreTable& table,
                             const std::string& backupName = "svlScore.bak");
