/*
 * Replaces a file by way of a sibling that is filled, forced to the disk and closed before it
 * takes the target's name, and renames a damaged file to the first free name. Failures come back
 * as values: a reason from the write, an empty optional from the move.
 */
#include "core/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace orvane::view {

namespace {

// Flushed to the disk, not only to the system, so the rename never makes an empty file visible.
bool FlushToDisk(std::FILE* file) {
  // The stream's own buffer goes first, since the call after it reaches only what the system
  // already holds.
  if (std::fflush(file) != 0) return false;
#ifdef _WIN32
  return _commit(_fileno(file)) == 0;
#else
  return fsync(fileno(file)) == 0;
#endif
}

}  // namespace

std::filesystem::path PathOfUtf8(std::string_view name) {
  return std::filesystem::path(
      std::u8string_view(reinterpret_cast<const char8_t*>(name.data()), name.size()));
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path,
                                               std::string_view text) {
  std::filesystem::path temporary = path;
  // Appended to the whole name, so game.sgf gives game.sgf.new in the same directory and the
  // rename stays on one volume.
  temporary += ".new";
#ifdef _WIN32
  std::FILE* file = _wfopen(temporary.c_str(), L"wb");
#else
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
#endif
  if (file == nullptr) return std::string(std::strerror(errno));
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  const bool flushed = written && FlushToDisk(file);
  // Kept before fclose and remove, which may change errno.
  const int savedErrno = errno;
  const bool closed = std::fclose(file) == 0;
  std::error_code error;
  if (written && flushed && closed) std::filesystem::rename(temporary, path, error);
  if (written && flushed && closed && !error) return {};
  std::filesystem::remove(temporary, error);
  return std::string(std::strerror(savedErrno != 0 ? savedErrno : EIO));
}

std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& path) {
  // Tries .damaged, then .damaged1 to .damaged99; with all hundred taken the file stays where it
  // is.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::filesystem::path aside = path;
    aside += ".damaged";
    if (attempt > 0) aside += std::to_string(attempt);
    std::error_code error;
    if (std::filesystem::exists(aside, error)) continue;
    std::filesystem::rename(path, aside, error);
    if (error) return {};
    return aside;
  }
  return {};
}

}  // namespace orvane::view
