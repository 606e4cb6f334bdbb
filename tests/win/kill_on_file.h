#pragma once
// The program killed with SIGKILL, as a power cut or a crash ends it, at the
// moment one of some files appears: kill_on_file.pl watches in the host's
// shell, started before the program, which carries Tag() on its command line
// (ProgramProcess).
#include <windows.h>

#include <string>
#include <vector>

#include "host_shell.h"

class TKillOnFile {
public:
  // `files` must lie in folders that exist.
  explicit TKillOnFile(const std::vector<std::string>& files) {
    using namespace host_shell;
    static int watchers = 0;
    tag_ = "killtag" + std::to_string(GetCurrentProcessId()) + "x" + std::to_string(++watchers);
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    result_ = WideToGbk(temp) + tag_ + ".result";
    RemoveFile(result_);
    std::string command = "perl " + Quoted(TAPMIRA_SOURCE_DIR "/tests/win/kill_on_file.pl") + " " +
                          Quoted(HostPath(result_)) + " " + tag_;
    for (const std::string& f : files) command += " " + Quoted(HostPath(f));
    started_ = RunHostShell(command + " </dev/null >/dev/null 2>&1 &") == 0;
  }
  ~TKillOnFile() { RemoveFile(result_); }
  TKillOnFile(const TKillOnFile&) = delete;
  TKillOnFile& operator=(const TKillOnFile&) = delete;
  const std::string& Tag() const { return tag_; }
  // The watcher's word, waited for: "killed FILE" (a host path), "ended"
  // (the program ended first), "timeout"; "" when it said nothing.
  std::string Outcome(DWORD ms = 150000) const {
    TBytes text;
    for (DWORD waited = 0; started_ && waited < ms && !ReadFileBytes(result_, text); waited += 20) Sleep(20);
    std::string said(text.begin(), text.end());
    while (!said.empty() && said.back() == '\n') said.pop_back();
    return said;
  }

private:
  std::string tag_, result_;
  bool started_ = false;
};
