// The program's exit code as a script that starts it sees it: 1 for every
// start-up that ends on a failure (told in a message box first), 0 for a
// start that the learner ends by closing the window.
#include <gtest/gtest.h>

#include <functional>

#include "program_fixture.h"
#include "program_process.h"
#include "screenshot.h"

namespace {

// The box the program shows before it ends: its text noted, its picture
// taken (when `shot` is given), then answered with OK.
std::string AnswerBox(const ProgramProcess& program, const std::string& shot = "") {
  HWND box = program.Window(L"#32770");
  if (!box) return "(no box)";
  wchar_t text[1024] = {};
  GetDlgItemTextW(box, 0xFFFF, text, 1024);
  if (!shot.empty()) SaveWindowShot(box, ArtefactFolder() + shot);
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  return WideToGbk(text);
}

struct ProgramExit : ::testing::Test {
  void SetUp() override { FreshProgramStart(); }
};

// Each used to end with exit code 0, as if the program had run and been closed.
TEST_F(ProgramExit, EveryStartUpThatFailsEndsWithExitCodeOne) {
  // Each spoils a copy of the program's folder; what it returns is held
  // until the program has ended.
  struct Case {
    const char* name;
    std::function<HANDLE(const std::string& folder)> spoil;
    const char* told;
  };
  const Case cases[] = {
      {"module", [](const std::string& f) { return RemoveFile(f + "wbrc2.dll"), INVALID_HANDLE_VALUE; },
       "打开声音文件失败！"},
      {"wb1", [](const std::string& f) { return RemoveFile(f + "wb1.dat"), INVALID_HANDLE_VALUE; }, "打开字库失败！"},
      {"wb1cut",  // 41 of its 125 bytes: the level-1 drill used to run on the eight records left
       [](const std::string& f) {
         TBytes bytes;
         ReadFileBytes(f + "wb1.dat", bytes);
         WriteFileBytes(f + "wb1.dat", bytes.data(), 41);
         return INVALID_HANDLE_VALUE;
       },
       "wb1.dat: 文件已损坏"},
      {"PYs",
       [](const std::string& f) {
         return WriteFileBytes(f + "PYs.dat", "\x01\x02\x03 not a dictionary", 23), INVALID_HANDLE_VALUE;
       },
       "PYs.dat: 文件已损坏"},
      {"score",  // a score file another program holds: it cannot be read
       [](const std::string& f) {
         return CreateFileW(GbkToWide(f + "svlScore.dat").c_str(), GENERIC_READ, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
       },
       "svlScore.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = CopyProgramFolder(std::string("exit_") + c.name);
    HANDLE held = c.spoil(folder);
    ProgramProcess program(folder);
    ASSERT_TRUE(program.Started());
    const std::string told = AnswerBox(program, std::string("startup-failed-") + c.name + ".bmp");
    EXPECT_NE(told.find(c.told), std::string::npos) << told;
    EXPECT_EQ(program.ExitCode(), 1);
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
  }
}

TEST_F(ProgramExit, AStartEndedByClosingTheWindowEndsWithExitCodeZero) {
  ProgramProcess program(CopyProgramFolder("exit_closed"));
  ASSERT_TRUE(program.Started());
  HWND main = program.Window(L"TForm1");
  ASSERT_NE(main, nullptr);
  PostMessageW(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.ExitCode(), 0);
}

// A second start made a second window on the same files: each copy rewrote
// at its exit the scores it had read at its start.
TEST_F(ProgramExit, ASecondStartShowsTheRunningCopyAndEndsTouchingNoFile) {
  const std::string folder = CopyProgramFolder("exit_second");
  ProgramProcess first(folder);
  ASSERT_TRUE(first.Started());
  HWND main = first.Window(L"TForm1");
  ASSERT_NE(main, nullptr);
  PostMessageW(main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  for (int waited = 0; waited < 10000 && !IsIconic(main); waited += 50) Sleep(50);
  ASSERT_TRUE(IsIconic(main));
  // Held so that nobody else may open them: a copy that started up would stop on them.
  HANDLE held[] = {CreateFileW(GbkToWide(folder + "svlScore.dat").c_str(), GENERIC_READ, 0, nullptr, OPEN_ALWAYS, 0, nullptr),
                   CreateFileW(GbkToWide(folder + "wb1.dat").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr)};
  for (HANDLE h : held) ASSERT_NE(h, INVALID_HANDLE_VALUE);
  ProgramProcess second(folder);
  ASSERT_TRUE(second.Started());
  EXPECT_EQ(second.ExitCode(), 0);
  for (HANDLE h : held) CloseHandle(h);
  EXPECT_FALSE(IsIconic(main));
  EXPECT_TRUE(IsWindowVisible(main));
  EXPECT_EQ(GetForegroundWindow(), main);
}

}  // namespace
