// An appended record is on the disk when it is stored; every copy and
// rewrite of the score file reaches its name only once it is on the disk, and
// the new name is on the disk when it returns: the file system's flushes and
// renames are recorded as the program makes them.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "native/disk_calls.h"
#include "native/score_interleave.h"
#include "practice/data/score.h"
#include "practice/data/score_place.h"
#include "toolkit/base/directory.h"
#include "toolkit/base/file_io.h"
#include "toolkit/base/file_lock.h"

namespace {

// Real paths, while a test records.
TDiskCalls* gCalls = nullptr;
// Run once as a file is about to be moved into place.
std::function<void()> gBeforeMove;

std::string RealPath(const std::string& path) {
  char real[PATH_MAX];
  return realpath(path.c_str(), real) ? real : path;
}

// A path whose last part need not exist yet.
std::string RealFolderPath(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return RealPath(path.substr(0, slash)) + path.substr(slash);
}

}  // namespace

extern "C" int fsync(int fd) {
  static auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  if (gCalls) gCalls->Calls.push_back("flush " + RealPath("/proc/self/fd/" + std::to_string(fd)));
  return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
  if (gCalls) gCalls->Calls.push_back("move " + RealPath(from) + " " + RealFolderPath(to));
  if (gBeforeMove) std::exchange(gBeforeMove, nullptr)();
  return real(from, to);
}

namespace {

class ScoreDisk : public ::testing::Test {
protected:
  void SetUp() override {
    root = ::testing::TempDir() + "score_disk_" + std::to_string(getpid()) + "/";
    program = root + "program/";
    user = root + "user/";
    ASSERT_TRUE(ForceDirectories(program));
    gCalls = &calls;
  }
  void TearDown() override {
    gCalls = nullptr;
    gBeforeMove = nullptr;
    for (const std::string& f : {program + ScoreFileName, program + "svlScore.bak", user + ScoreFileName,
                                 LockPath(program + ScoreFileName), LockPath(user + ScoreFileName)})
      RemoveFile(f);
    for (const std::string& d : {user, program, root}) rmdir(d.c_str());
  }
  // `path` took its name from a flushed file, and its folder was flushed after.
  ::testing::AssertionResult ArrivedWhole(const std::string& path) const {
    const std::string real = RealFolderPath(path);
    return calls.ArrivedWhole(real, real.substr(0, real.find_last_of('/')));
  }
  void Put(const std::string& path, const std::string& text) { ASSERT_TRUE(WriteFileBytes(path, text.data(), text.size())); }

  std::string root, program, user;
  TDiskCalls calls;
};

const std::string kLine = FormatScoreLine({"bob", "英文(大)", "0:1:0", "9字", "100%", "0", "9字/分", "d", ""}) + "\r\n";

TEST_F(ScoreDisk, TheUsersFileIsStartedWhole) {
  const auto onlyTheUsersTakesFiles = [this](const std::string& folder) { return folder != program; };
  ASSERT_TRUE(ChooseScorePlace(program, user, onlyTheUsersTakesFiles).StartedNow);  // the header lines of a new history
  EXPECT_TRUE(ArrivedWhole(user + ScoreFileName));
  RemoveFile(user + ScoreFileName);
  calls.Calls.clear();
  Put(program + ScoreFileName, "h1\r\nh2\r\n" + kLine);
  ASSERT_EQ(ChooseScorePlace(program, user, onlyTheUsersTakesFiles).CopiedFrom, program + ScoreFileName);
  EXPECT_TRUE(ArrivedWhole(user + ScoreFileName));
}

TEST_F(ScoreDisk, ADamagedFilesCopyAndEveryRewriteAreWhole) {
  const std::string path = program + ScoreFileName;
  Put(path, "h1\r\nh2\r\n" + kLine + "damaged\r\n" + kLine);
  TScoreTable table;
  ASSERT_EQ(OpenScoreFile(path, table).BackupPath, program + "svlScore.bak");
  EXPECT_TRUE(ArrivedWhole(program + "svlScore.bak"));
  EXPECT_TRUE(ArrivedWhole(path));
  calls.Calls.clear();
  table.ScoreRecords[1].User.clear();  // a deletion
  WriteScoreFile(path, table);
  EXPECT_TRUE(ArrivedWhole(path));
}

TEST_F(ScoreDisk, AnAppendDuringADeletionsRewriteIsKept) {
  const std::string path = program + ScoreFileName;
  Put(path, "h1\r\nh2\r\n" + kLine + kLine);
  TScoreTable table;
  ReadScoreFile(path, table);
  NoteScoreDeleted(table, table.ScoreRecords[1]);
  AppendDuringARewrite(path, gBeforeMove, [&] { SaveScoreChanges(path, table); });
}

TEST_F(ScoreDisk, AnAppendDuringTheStartsRewriteIsKept) {
  const std::string path = program + ScoreFileName;
  Put(path, "h1\r\nh2\r\n" + kLine + "damaged\r\n");
  TScoreTable table;
  AppendDuringARewrite(path, gBeforeMove, [&] { EXPECT_EQ(OpenScoreFile(path, table).Error, ""); });
}

TEST_F(ScoreDisk, AnAppendedRecordIsOnTheDiskWhenStored) {
  const std::string path = program + ScoreFileName;
  Put(path, "h1\r\nh2\r\n" + kLine);
  TScoreTable table;
  ReadScoreFile(path, table);
  calls.Calls.clear();
  const svlScoreSet again = table.ScoreRecords[1];
  ASSERT_TRUE(AppendScoreRecord(table, again));
  StoreLastScoreRecord(path, table);
  EXPECT_TRUE(table.Unstored.empty());
  EXPECT_TRUE(calls.Flushed(RealPath(path)));
}

}  // namespace
