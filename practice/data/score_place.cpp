/*
 * Chooses which score file is used and, when needed, makes the user's own copy. ChooseScorePlace
 * prefers an existing user file, then the program folder's file, and otherwise starts a user file.
 * It does this last when the program's file refuses writes or its folder takes no new file. The
 * folder test is passed in; by default FolderTakesNewFiles writes an empty temporary file there.
 */
#include "practice/data/score_place.h"

#include "practice/data/score.h"
#include "toolkit/base/directory.h"
#include "toolkit/base/file_io.h"
#include "toolkit/base/whole_file.h"

const char* const ScoreFileName = "svlScore.dat";

bool FolderTakesNewFiles(const std::string& folder) {
  TTempFile probe(folder + "svlScoreTemp.dat");
  return probe.Write(TBytes());
}

namespace {
// The user's file, started from the program's; false (nothing left behind) when it cannot be made.
bool StartUserFile(const std::string& programFile, const std::string& userFile) {
  // With no program file, the new file holds the two standard header lines, each ending in CR LF.
  if (FileExists(programFile)) return CopyFileWhole(programFile, userFile);
  const std::string headers = std::string(StandardScoreHeader1) + "\r\n" + StandardScoreHeader2() + "\r\n";
  return ReplaceFileWhole(userFile, headers.data(), headers.size());
}
}  // namespace

TScorePlace ChooseScorePlace(const std::string& programFolder, const std::string& userFolder,
                             const std::function<bool(const std::string&)>& takesNewFiles) {
  const std::string programFile = programFolder + ScoreFileName;
  const std::string userFile = userFolder.empty() ? std::string() : userFolder + ScoreFileName;
  TScorePlace place;
  place.Path = programFile;
  if (!userFile.empty() && FileExists(userFile)) {
    place.Path = userFile;
    place.InUserFolder = true;
  } else if (const bool refused = FileRefusesWrites(programFile); refused || !takesNewFiles(programFolder)) {
    place.FileRefused = refused;
    // On any failure Path stays the program's file and StartedNow stays false.
    if (userFile.empty() || !ForceDirectories(userFolder) || !StartUserFile(programFile, userFile)) {
      place.Unwritable = true;
      return place;
    }
    place.Path = userFile;
    place.InUserFolder = true;
    place.StartedNow = true;
    // Checked again so CopiedFrom stays empty when the user file was built from the header lines.
    if (FileExists(programFile)) place.CopiedFrom = programFile;
  }
  return place;
}
