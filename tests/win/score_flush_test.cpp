// An appended record is on the disk when it is stored, a rewrite of the
// score file reaches its name only once it is on the disk, the move itself
// written through, and another copy's append made during that move is kept:
// this executable's imports of FlushFileBuffers and MoveFileExW are replaced
// by recorders while it runs.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <cwchar>
#include <functional>
#include <string>
#include <utility>

#include "native/disk_calls.h"
#include "native/score_interleave.h"
#include "practice/data/score.h"
#include "toolkit/base/file_io.h"
#include "toolkit/base/gbk_wide.h"

namespace {

// The slot of this executable's import `name` from `dll`; null without one.
void** ImportSlot(const char* dll, const char* name) {
  // ImportSlot walks this executable's own import table; every address in the headers is relative,
  // so each is added to the module's load address in base.
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  // The descriptor list ends at an entry whose Name is zero, and the DLL name is compared without
  // regard to case.
  for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); d->Name; ++d) {
    if (_stricmp(reinterpret_cast<char*>(base + d->Name), dll) != 0) continue;
    // Names come from OriginalFirstThunk when present, because the loader overwrites FirstThunk's
    // entries with function addresses; both arrays run in step, so the slot at each position
    // belongs to the name at that position.
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + (d->OriginalFirstThunk ? d->OriginalFirstThunk : d->FirstThunk));
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++slots) {
      // An import by ordinal has no name to compare, so it is passed over.
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<char*>(byName->Name), name) == 0)
        return reinterpret_cast<void**>(&slots->u1.Function);
    }
  }
  return nullptr;
}

// Puts `replacement` into an import slot while the object lives; `previous` gets the original.
class TImportSwap {
public:
  // Only kernel32.dll is searched; without a slot, previous is left untouched, nothing is replaced
  // and the destructor does nothing.
  TImportSwap(const char* name, void* replacement, void** previous) : slot_(ImportSlot("kernel32.dll", name)) {
    if (!slot_) return;
    *previous = *slot_;
    // previous is filled before the swap, so a recorder forwarding through gFlush or gMove already
    // has the original once the slot points at it.
    Put(replacement);
    old_ = *previous;
  }
  ~TImportSwap() {
    if (slot_) Put(old_);
  }
  TImportSwap(const TImportSwap&) = delete;
  TImportSwap& operator=(const TImportSwap&) = delete;
  bool Made() const { return slot_ != nullptr; }

private:
  void Put(void* value) {
    DWORD was = 0;
    // The page holding the import slots may not be writable after loading, so it is made writable
    // for this one store and its former protection is put back.
    VirtualProtect(slot_, sizeof *slot_, PAGE_READWRITE, &was);
    *slot_ = value;
    VirtualProtect(slot_, sizeof *slot_, was, &was);
  }
  void** slot_;
  void* old_ = nullptr;
};

// The recorders always forward the call; they record only while gCalls is set, which the tests do
// just around the call under test.
TDiskCalls* gCalls = nullptr;
void* gFlush = nullptr;
void* gMove = nullptr;
// Run once as a file is about to be moved into place.
std::function<void()> gBeforeMove;

std::string FullPath(const wchar_t* path) {
  wchar_t full[MAX_PATH];
  const DWORD n = GetFullPathNameW(path, MAX_PATH, full, nullptr);
  // When GetFullPathNameW fails (0) or would need a longer buffer (n of MAX_PATH or more), the
  // path is kept as given.
  return n > 0 && n < MAX_PATH ? WideToGbk(full) : WideToGbk(path);
}

BOOL WINAPI RecordFlush(HANDLE file) {
  wchar_t path[MAX_PATH];
  const DWORD n = GetFinalPathNameByHandleW(file, path, MAX_PATH, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  const wchar_t* shown = n > 0 && n < MAX_PATH ? path : L"?";
  if (std::wcsncmp(shown, L"\\\\?\\", 4) == 0) shown += 4;
  if (gCalls) gCalls->Calls.push_back("flush " + FullPath(shown));
  return reinterpret_cast<BOOL(WINAPI*)(HANDLE)>(gFlush)(file);
}

// Only a move written through is recorded as a move.
BOOL WINAPI RecordMove(const wchar_t* from, const wchar_t* to, DWORD flags) {
  if (gCalls)
    gCalls->Calls.push_back(std::string(flags & MOVEFILE_WRITE_THROUGH ? "move " : "cached move ") + FullPath(from) +
                            " " + FullPath(to));
  // std::exchange empties gBeforeMove before calling it, so it runs at most once, and any move it
  // makes itself passes straight through; it runs before the real move.
  if (gBeforeMove) std::exchange(gBeforeMove, nullptr)();
  return reinterpret_cast<BOOL(WINAPI*)(const wchar_t*, const wchar_t*, DWORD)>(gMove)(from, to, flags);
}

std::string TempPath(const char* name) {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  // GetTempPathW's result ends in a backslash, so the file name is appended as it stands.
  return FullPath(temp) + name;
}

const std::string kLine = FormatScoreLine({"bob", "英文(大)", "0:1:0", "9字", "100%", "0", "9字/分", "d", ""}) + "\r\n";

// The history read from `path` once it holds `text`.
TScoreTable WrittenAndRead(const std::string& path, const std::string& text) {
  EXPECT_TRUE(WriteFileBytes(path, text.data(), text.size()));
  TScoreTable table;
  ReadScoreFile(path, table);
  return table;
}

TEST(ScoreFlush, ARewriteIsOnTheDiskBeforeItTakesTheName) {
  const std::string path = TempPath("score_flush.dat");
  // Both records are the same line, so whichever one is dropped, the rewrite must leave exactly
  // one kLine after the two header lines.
  const std::string text = "h1\r\nh2\r\n" + kLine + kLine;
  TScoreTable table = WrittenAndRead(path, text);
  table.ScoreRecords[1].User.clear();  // a deletion
  TDiskCalls calls;
  {
    TImportSwap flush("FlushFileBuffers", reinterpret_cast<void*>(RecordFlush), &gFlush);
    TImportSwap move("MoveFileExW", reinterpret_cast<void*>(RecordMove), &gMove);
    // A failed ASSERT returns here, before gCalls is set, and the swaps' destructors restore both
    // imports.
    ASSERT_TRUE(flush.Made()) << "nothing here calls FlushFileBuffers: nothing is flushed";
    ASSERT_TRUE(move.Made());
    // calls is reachable only during WriteScoreFile; gCalls is cleared before the swaps end and
    // before calls leaves scope.
    gCalls = &calls;
    WriteScoreFile(path, table);
    gCalls = nullptr;
  }
  EXPECT_TRUE(calls.ArrivedWhole(path));
  TBytes written;
  ASSERT_TRUE(ReadFileBytes(path, written));
  EXPECT_EQ(std::string(written.begin(), written.end()), "h1\r\nh2\r\n" + kLine);
  RemoveFile(path);
}

TEST(ScoreFlush, AnAppendedRecordIsOnTheDiskWhenStored) {
  const std::string path = TempPath("score_append.dat");
  const std::string text = "h1\r\nh2\r\n" + kLine;
  TScoreTable table = WrittenAndRead(path, text);
  // A copy of the only record is appended, so exactly one record is waiting to be stored and the
  // file must end with one more kLine.
  const svlScoreSet again = table.ScoreRecords[1];
  ASSERT_TRUE(AppendScoreRecord(table, again));
  TDiskCalls calls;
  {
    TImportSwap flush("FlushFileBuffers", reinterpret_cast<void*>(RecordFlush), &gFlush);
    ASSERT_TRUE(flush.Made()) << "nothing here calls FlushFileBuffers: nothing is flushed";
    gCalls = &calls;
    StoreLastScoreRecord(path, table);
    gCalls = nullptr;
  }
  EXPECT_TRUE(table.Unstored.empty());
  EXPECT_TRUE(calls.Flushed(path));
  TBytes written;
  ASSERT_TRUE(ReadFileBytes(path, written));
  EXPECT_EQ(std::string(written.begin(), written.end()), text + kLine);
  RemoveFile(path);
}

TEST(ScoreFlush, AnAppendDuringADeletionsRewriteIsKept) {
  const std::string path = TempPath("score_lock.dat");
  const std::string text = "h1\r\nh2\r\n" + kLine + kLine;
  TScoreTable table = WrittenAndRead(path, text);
  NoteScoreDeleted(table, table.ScoreRecords[1]);
  {
    TImportSwap move("MoveFileExW", reinterpret_cast<void*>(RecordMove), &gMove);
    ASSERT_TRUE(move.Made());
    // gBeforeMove is handed to AppendDuringARewrite; whatever it holds is run by RecordMove once,
    // just before the rewrite's real MoveFileExW.
    AppendDuringARewrite(path, gBeforeMove, [&] { SaveScoreChanges(path, table); });
  }
  // Each test uses its own temporary file name and removes it, so no test reads another's file.
  RemoveFile(path);
}

}  // namespace
