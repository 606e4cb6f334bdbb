#include "practice/main/running_copy.h"

#include <windows.h>

#include "toolkit/win/message_box.h"

#include <cwchar>
#include <string>

namespace {
// Local to the session: copies in other sessions share the file, not the screen.
const wchar_t* const kMutexName = L"Local\\Sunvelo.Tapmira.Running";
// How long a second start waits for the running copy's window.
const DWORD kWaitMs = 30000;

std::wstring FileNameOf(const std::wstring& path) {
  const std::size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring OwnFileName() {
  wchar_t path[MAX_PATH] = {};
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return n > 0 && n < MAX_PATH ? FileNameOf(path) : std::wstring();
}

// The file name of the program running as process `pid`.
std::wstring ProcessFileName(DWORD pid) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!process) return std::wstring();
  wchar_t path[MAX_PATH] = {};
  DWORD size = MAX_PATH;
  const bool named = QueryFullProcessImageNameW(process, 0, path, &size) != 0;
  CloseHandle(process);
  return named ? FileNameOf(path) : std::wstring();
}

// The shown top-level windows of another copy of this program: its main
// window, or what it shows before it (a message box at start-up).
struct TCopyWindows {
  std::wstring program;
  HWND main = nullptr;
  HWND other = nullptr;
};

BOOL CALLBACK FindCopyWindow(HWND w, LPARAM p) {
  auto* found = reinterpret_cast<TCopyWindows*>(p);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if (pid == GetCurrentProcessId() || !IsWindowVisible(w)) return TRUE;
  if (found->program.empty() || _wcsicmp(ProcessFileName(pid).c_str(), found->program.c_str()) != 0) return TRUE;
  wchar_t cls[16] = {};
  GetClassNameW(w, cls, 16);
  if (std::wcscmp(cls, L"TForm1") == 0) {
    found->main = w;
    return FALSE;
  }
  if (!found->other) found->other = w;
  return TRUE;
}

// True when a window of the running copy was found and brought to the front.
bool ShowRunningCopy(const std::wstring& program) {
  TCopyWindows found{program};
  EnumWindows(FindCopyWindow, reinterpret_cast<LPARAM>(&found));
  if (found.main) {
    if (IsIconic(found.main)) ShowWindow(found.main, SW_RESTORE);
    // A dialog it shows over the main window comes up with it.
    SetForegroundWindow(GetLastActivePopup(found.main));
    return true;
  }
  if (!found.other) return false;
  SetForegroundWindow(found.other);
  return true;
}
}  // namespace

bool ClaimRunningCopy() {
  // Never closed: the mutex is held until the process ends.
  HANDLE mutex = CreateMutexW(nullptr, TRUE, kMutexName);
  const DWORD error = GetLastError();
  // A mutex this one may not open is another account's: its copy's window is
  // not this learner's to show, and the score file takes both copies' writes.
  if (!mutex || error != ERROR_ALREADY_EXISTS) return true;
  const std::wstring program = OwnFileName();
  for (DWORD waited = 0; waited < kWaitMs; waited += 50) {
    // The running copy ended: this one takes over.
    const DWORD taken = WaitForSingleObject(mutex, 0);
    if (taken == WAIT_OBJECT_0 || taken == WAIT_ABANDONED) return true;
    if (ShowRunningCopy(program)) return false;
    Sleep(50);
  }
  // Its window never showed (a copy under another file name, or one that hangs).
  ShowMessageBox("程序已经在运行。", "提示", MB_OK | MB_ICONINFORMATION);
  return false;
}
