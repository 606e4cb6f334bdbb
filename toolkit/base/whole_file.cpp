#include "toolkit/base/whole_file.h"

#include <cstdint>
#include <vector>

#include "toolkit/base/file_io.h"

#ifdef _WIN32
#include <windows.h>

#include "toolkit/base/gbk_wide.h"

namespace {
class TOutFile {
public:
  explicit TOutFile(const std::string& path)
      : h_(CreateFileW(GbkToWide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                       nullptr)) {}
  ~TOutFile() {
    if (Opened()) CloseHandle(h_);
  }
  bool Opened() const { return h_ != INVALID_HANDLE_VALUE; }
  bool Write(const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
      const DWORD part = size > 0x40000000 ? 0x40000000 : DWORD(size);
      DWORD done = 0;
      if (!WriteFile(h_, p, part, &done, nullptr) || done != part) return false;
      p += part;
      size -= part;
    }
    return true;
  }
  // On the disk, then closed.
  bool Finish() {
    bool ok = FlushFileBuffers(h_) != 0;
    ok = CloseHandle(h_) != 0 && ok;
    h_ = INVALID_HANDLE_VALUE;
    return ok;
  }

private:
  HANDLE h_;
};

class TInFile {
public:
  explicit TInFile(const std::string& path)
      : h_(CreateFileW(GbkToWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr)) {}
  ~TInFile() {
    if (Opened()) CloseHandle(h_);
  }
  bool Opened() const { return h_ != INVALID_HANDLE_VALUE; }
  // Bytes read, 0 at the end, -1 on an error.
  long Read(void* buffer, std::size_t size) {
    DWORD done = 0;
    return ReadFile(h_, buffer, DWORD(size), &done, nullptr) ? long(done) : -1;
  }

private:
  HANDLE h_;
};

// MoveFileOver's MOVEFILE_WRITE_THROUGH has put the new name on the disk.
void SyncFolderOf(const std::string&) {}
}  // namespace

#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
class TOutFile {
public:
  explicit TOutFile(const std::string& path) : fd_(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)) {}
  ~TOutFile() {
    if (Opened()) close(fd_);
  }
  bool Opened() const { return fd_ >= 0; }
  bool Write(const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
      const ssize_t done = write(fd_, p, size);
      if (done < 0 && errno == EINTR) continue;
      if (done <= 0) return false;
      p += done;
      size -= std::size_t(done);
    }
    return true;
  }
  // On the disk, then closed.
  bool Finish() {
    bool ok = fsync(fd_) == 0;
    ok = close(fd_) == 0 && ok;
    fd_ = -1;
    return ok;
  }

private:
  int fd_;
};

class TInFile {
public:
  explicit TInFile(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~TInFile() {
    if (Opened()) close(fd_);
  }
  bool Opened() const { return fd_ >= 0; }
  // Bytes read, 0 at the end, -1 on an error.
  long Read(void* buffer, std::size_t size) {
    ssize_t done;
    do done = read(fd_, buffer, size);
    while (done < 0 && errno == EINTR);
    return long(done);
  }

private:
  int fd_;
};

// A rename is on the disk once its folder is.
void SyncFolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}
}  // namespace

#endif

namespace {
// Writes `target` through `fill(TOutFile&)`, whole or not at all.
template <class Fill>
bool WriteWhole(const std::string& target, Fill fill) {
  const std::string unfinished = UnfinishedPath(target);
  bool ok;
  {
    TOutFile out(unfinished);
    ok = out.Opened() && fill(out) && out.Finish();
  }
  if (ok && MoveFileOver(unfinished, target)) {
    SyncFolderOf(target);
    return true;
  }
  RemoveFile(unfinished);
  return false;
}
}  // namespace

std::string UnfinishedPath(const std::string& target) { return target + ".new"; }

bool ReplaceFileWhole(const std::string& target, const void* data, std::size_t size) {
  return WriteWhole(target, [&](TOutFile& out) { return out.Write(data, size); });
}

bool CopyFileWhole(const std::string& source, const std::string& target) {
  TInFile in(source);
  if (!in.Opened()) return false;
  return WriteWhole(target, [&](TOutFile& out) {
    std::vector<std::uint8_t> chunk(1 << 18);
    for (;;) {
      const long n = in.Read(chunk.data(), chunk.size());
      if (n <= 0) return n == 0;
      if (!out.Write(chunk.data(), std::size_t(n))) return false;
    }
  });
}
