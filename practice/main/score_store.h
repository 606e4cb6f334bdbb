#pragma once
// The score file, kept in step with the history in memory (Practice.Scores):
// its place chosen and the file read at start-up, each finished run's record
// appended, deletions written at once, and at shut-down what is still
// pending. Problems are told in message boxes.
#include <string>

// The file chosen at start-up (beside the program until then).
std::string ScoreFilePath();
// The user's own folder for it, in the local application data, as a GBK path
// that reaches it (GbkPath; ending in a path separator); empty when the system
// names none or no GBK path reaches it (then, where the program's folder takes
// no file either, the learner is told that the scores cannot be kept).
std::string UserScoreFolder();

// Start-up: chooses the file's place (ChooseScorePlace) and reads it
// (OpenScoreFile); tells the learner, once, where the scores are kept when
// that is new or they cannot be kept, and of lines it could not read and
// where the file was copied. Raises EScoreFileError when the file cannot be read.
void OpenScoreHistory();

// Appends the record a finished run has just added.
void StoreLastScore();

// Writes what this copy changed and the file does not hold yet (deletions,
// records that could not be appended) into the file as it is now
// (SaveScoreChanges); nothing when there is no such change.
void SaveScoreHistory();
