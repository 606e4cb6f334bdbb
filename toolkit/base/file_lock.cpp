#include "toolkit/base/file_lock.h"

#include <chrono>
#include <thread>

#ifdef _WIN32
#include <windows.h>

#include "toolkit/base/gbk_wide.h"
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

std::string LockPath(const std::string& path) { return path + ".lock"; }

namespace {
// Tries `take` until it succeeds, gives up for good, or `waitMilliseconds` pass.
template <class Take>
void Retry(int waitMilliseconds, Take take) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
  while (take() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(20));
}
}  // namespace

#ifdef _WIN32
// Opened unshared: another copy's open fails until this one closes it, which
// also removes the file.
TFileLock::TFileLock(const std::string& path, int waitMilliseconds) : handle_(INVALID_HANDLE_VALUE) {
  const std::wstring wide = GbkToWide(LockPath(path));
  Retry(waitMilliseconds, [&] {
    handle_ = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                          FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    return handle_ == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION;
  });
}

TFileLock::~TFileLock() {
  if (Held()) CloseHandle(handle_);
}

bool TFileLock::Held() const { return handle_ != INVALID_HANDLE_VALUE; }
#else
// The file stays: removing it would let a waiter lock a name no longer there.
TFileLock::TFileLock(const std::string& path, int waitMilliseconds)
    : fd_(open(LockPath(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
  if (fd_ < 0) return;
  bool locked = false;
  Retry(waitMilliseconds, [&] {
    locked = flock(fd_, LOCK_EX | LOCK_NB) == 0;
    return !locked && (errno == EWOULDBLOCK || errno == EINTR);
  });
  if (locked) return;
  close(fd_);
  fd_ = -1;
}

TFileLock::~TFileLock() {
  if (Held()) close(fd_);
}

bool TFileLock::Held() const { return fd_ >= 0; }
#endif
