/*
 * Wraps the Win32 resource calls. Modules are loaded as data files, and lookups return a pointer
 * and size inside the module's memory. The program and temp folders are returned as GBK paths.
 * Names and types cross to the wide API through GbkToWide, while folders come back through
 * GbkPath. ProgramFolder prefers the override set by SetProgramFolderOverride.
 */
#include "toolkit/win/resources.h"

#include <windows.h>

#include "toolkit/base/gbk_wide.h"

const char* const RT_RCDATA_NAME = "#10";

namespace {
std::string& FolderOverride() {
  // Empty means no override; a function-local static is built on first use.
  static std::string folder;
  return folder;
}
}  // namespace

TModule LoadDataModule(const std::string& path) {
  // LOAD_LIBRARY_AS_DATAFILE maps the file without running its entry point; a failed load returns
  // null.
  return LoadLibraryExW(GbkToWide(path).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
}

void FreeDataModule(TModule module) {
  if (module) FreeLibrary(module);
}

bool FindResourceView(TModule module, const std::string& name, const std::string& type, TResourceView& view) {
  if (name.empty() || type.empty()) return false;
  HRSRC info = FindResourceW(module, GbkToWide(name).c_str(), GbkToWide(type).c_str());
  if (!info) return false;
  HGLOBAL data = LoadResource(module, info);
  if (!data) return false;
  const void* p = LockResource(data);
  if (!p) return false;
  view.Data = p;
  view.Size = SizeofResource(module, info);
  return true;
}

TResourceView ResourceView(TModule module, const std::string& name, const std::string& type) {
  TResourceView view;
  if (!FindResourceView(module, name, type, view)) throw EResNotFound("Resource " + name + " not found");
  return view;
}

std::string ProgramFolder() {
  if (!FolderOverride().empty()) return FolderOverride();
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD n = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
    if (n == 0) return std::string();
    // A path that fits returns a count below the buffer size; a count equal to the size means
    // truncation, so the buffer doubles (260, 520, ...).
    if (n < path.size()) {
      path.resize(n);
      break;
    }
    path.resize(path.size() * 2);  // truncated: try a larger buffer
  }
  std::size_t slash = path.find_last_of(L"\\/");
  // Keeps the trailing separator: "dir\prog.exe" becomes "dir\".
  path.resize(slash == std::wstring::npos ? 0 : slash + 1);
  // Where nothing reaches it, a name that reaches no file: the program's
  // files are missing, never looked up in the working folder.
  const std::string folder = GbkPath(path);
  return folder.empty() ? WideToGbk(path) : folder;
}

void SetProgramFolderOverride(const std::string& folder) {
  std::string f = folder;
  // Adds the separator, so "scratch" becomes "scratch\" and joins file names as ProgramFolder's
  // result does; an empty folder stays empty, which turns the override off.
  if (!f.empty() && f.back() != '\\' && f.back() != '/') f += '\\';
  FolderOverride() = f;
}

std::string UserTempFolder() {
  wchar_t path[MAX_PATH + 1];
  const DWORD n = GetTempPathW(MAX_PATH + 1, path);
  // A count above MAX_PATH is the size the buffer would need, so the path did not fit and no
  // folder is returned.
  if (n == 0 || n > MAX_PATH) return std::string();
  std::string folder = GbkPath(std::wstring(path, n));
  if (folder.empty()) return folder;
  if (folder.back() != '\\' && folder.back() != '/') folder += '\\';
  return folder;
}
