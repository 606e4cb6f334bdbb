#pragma once
// One writer at a time for a file that copies of the program in other
// sessions share: a lock file beside it ("<path>.lock"), held exclusively
// while the object lives and given up when it goes or the process ends.
#include <string>

class TFileLock {
public:
  // Waits at most `waitMilliseconds` for another holder to give it up.
  explicit TFileLock(const std::string& path, int waitMilliseconds = 5000);
  ~TFileLock();
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;
  bool Held() const;

private:
#ifdef _WIN32
  void* handle_;
#else
  int fd_;
#endif
};

// The lock file of `path`.
std::string LockPath(const std::string& path);
