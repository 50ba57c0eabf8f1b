// Reading a file within bounds: only a regular file is read, so that a named pipe, a device or a
// folder given in its place is answered at once instead of hanging the program or flooding its
// memory; and never more than a given number of bytes. Records, the kept game and the settings
// are all read through it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace orvane::view {

struct BoundedReading {
  enum class Result { kRead, kMissing, kNotAFile, kTooLarge, kFailed };
  Result result = Result::kFailed;
  std::string text;    // kRead: the whole file; kTooLarge: its first `largest` bytes
  std::string reason;  // kNotAFile: what is there, in words; kMissing, kFailed: the system's reason
};

// Reads at most `largest` bytes of the file, following a symbolic link to a regular file.
BoundedReading ReadBoundedFile(const std::filesystem::path& path, size_t largest);

// What the path names when that is something other than a regular file, in words to follow "is"
// ("a folder", "a named pipe (FIFO)", "a character device"); nothing for a regular file, a
// symbolic link to one, and where nothing is.
std::optional<std::string> NotAFileKind(const std::filesystem::path& path);

}  // namespace orvane::view
