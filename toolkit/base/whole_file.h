#pragma once
// Files written whole or not at all. The content goes under another name
// (UnfinishedPath), is flushed to the disk, and only then moved over the
// target in a step that is itself on the disk when it returns: a kill or a
// power cut leaves the old target (or none) or the new one, never a part.
#include <cstddef>
#include <string>

// Where the content is written before the move: `target` + ".new".
std::string UnfinishedPath(const std::string& target);

// Each returns false when the content could not be written in full, flushed
// or moved into place; the unfinished file is then removed and `target` is as
// it was.
bool ReplaceFileWhole(const std::string& target, const void* data, std::size_t size);
bool CopyFileWhole(const std::string& source, const std::string& target);

