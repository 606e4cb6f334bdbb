#include "toolkit/base/whole_file.h"

#include "toolkit/base/file_io.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
// A moved name is on the disk once its folder is. On Windows MoveFileOver's
// MOVEFILE_WRITE_THROUGH has put it there.
void SyncFolderOf(const std::string& path) {
#ifndef _WIN32
  const std::size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
#else
  (void)path;
#endif
}

// Puts `target` in place from its unfinished file, written on the disk by
// `write`, whole or not at all.
template <class Write>
bool WriteWhole(const std::string& target, Write write) {
  const std::string unfinished = UnfinishedPath(target);
  if (write(unfinished) && MoveFileOver(unfinished, target)) {
    SyncFolderOf(target);
    return true;
  }
  RemoveFile(unfinished);
  return false;
}
}  // namespace

std::string UnfinishedPath(const std::string& target) { return target + ".new"; }

bool ReplaceFileWhole(const std::string& target, const void* data, std::size_t size) {
  return WriteWhole(target, [&](const std::string& path) { return WriteFileBytesToDisk(path, data, size); });
}

bool CopyFileWhole(const std::string& source, const std::string& target) {
  return WriteWhole(target, [&](const std::string& path) { return CopyFileToDisk(source, path); });
}
