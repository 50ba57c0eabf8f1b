// An advisory lock that a running Orvane holds on a small file beside what it owns, for as long as
// it runs: flock on Linux, LockFileEx on Windows. Other copies of Orvane find it taken and keep
// away from what it guards; the system lets it go when the program ends, however it ends. The lock
// file itself is never removed, since removing it would let two programs lock two different files
// of one name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace orvane::view {

class FileLock {
 public:
  // Why a lock was not taken: another program holds it, or the file could not be made.
  struct Refusal {
    bool heldElsewhere = false;
    std::string reason;  // the system's words, when the file could not be made
  };

  // Takes the lock on the file, making it when it is missing.
  static std::variant<FileLock, Refusal> Take(const std::filesystem::path& file);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
#ifdef _WIN32
  using Handle = void*;
#else
  using Handle = int;
#endif
  explicit FileLock(Handle handle) : m_handle(handle) {}
  void Release();

  std::optional<Handle> m_handle;
};

}  // namespace orvane::view
