#include "core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>

#include "core/bounded_file.h"
#include "core/messages.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <cctype>
#include <system_error>
#else
#include <unistd.h>
#endif

namespace orvane::view {

namespace {

std::string SystemReason() {
  return std::strerror(errno);
}

#ifdef _WIN32
int CreateExclusively(const std::filesystem::path& path) {
  return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                _S_IREAD | _S_IWRITE);
}
int WriteSome(int descriptor, std::string_view text) {
  return _write(descriptor, text.data(),
                static_cast<unsigned>(std::min<size_t>(text.size(), 1 << 30)));
}
bool FlushToDisk(int descriptor) {
  return _commit(descriptor) == 0;
}
bool CloseFile(int descriptor) {
  return _close(descriptor) == 0;
}
// Written through to the disk, so that no folder needs flushing afterwards.
std::optional<std::string> RenameOver(const std::filesystem::path& from,
                                      const std::filesystem::path& to) {
  if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return {};
  std::string reason = std::system_category().message(static_cast<int>(GetLastError()));
  while (!reason.empty() &&
         (std::isspace(static_cast<unsigned char>(reason.back())) || reason.back() == '.'))
    reason.pop_back();
  return reason;
}
void FlushFolder(const std::filesystem::path&) {}
void KeepPermissions(const std::filesystem::path&, int) {}
bool MayWrite(const std::filesystem::path& path) {
  return _waccess(path.c_str(), 2) == 0 || errno == ENOENT;
}
#else
// Read and write for everyone less the umask, as any file the person makes; never through a link.
int CreateExclusively(const std::filesystem::path& path) {
  return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}
ssize_t WriteSome(int descriptor, std::string_view text) {
  return write(descriptor, text.data(), text.size());
}
// Flushed to the disk, not only to the system, so the rename never makes an empty file visible.
bool FlushToDisk(int descriptor) {
  return fsync(descriptor) == 0;
}
// A file the person keeps private stays so when it is replaced.
void KeepPermissions(const std::filesystem::path& target, int descriptor) {
  struct stat existing {};
  if (stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
    fchmod(descriptor, existing.st_mode & 07777);
}
bool CloseFile(int descriptor) {
  return close(descriptor) == 0;
}
// Where nothing is yet, the folder decides.
bool MayWrite(const std::filesystem::path& path) {
  return access(path.c_str(), W_OK) == 0 || errno == ENOENT;
}
std::optional<std::string> RenameOver(const std::filesystem::path& from,
                                      const std::filesystem::path& to) {
  if (rename(from.c_str(), to.c_str()) == 0) return {};
  return SystemReason();
}
// The rename reaches the disk with its folder. A file system that cannot flush a folder still
// holds the new file, so a failure here is no failure of the write.
void FlushFolder(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}
#endif

// A name beside the target that nothing else picks: the target's name, a random number, ".tmp".
std::filesystem::path UniqueNameBeside(const std::filesystem::path& target) {
  static std::atomic<uint64_t> s_made{0};
  const uint64_t number =
      (static_cast<uint64_t>(std::random_device{}()) << 32) ^
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^ ++s_made;
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".%016" PRIx64 ".tmp", number);
  std::filesystem::path name = target;
  name += suffix;
  return name;
}

// The new file, made beside the target and renamed over it; removed when it does not get there.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::filesystem::path target) : m_target(std::move(target)) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (m_descriptor >= 0) CloseFile(m_descriptor);
    std::error_code error;
    if (!m_path.empty()) std::filesystem::remove(m_path, error);
  }

  // Each answers the reason when it fails.
  // Made anew under a name of its own: an existing name, a planted link among them, is passed by.
  std::optional<std::string> Create() {
    for (int attempt = 0; attempt < 16; ++attempt) {
      const std::filesystem::path name = UniqueNameBeside(m_target);
      m_descriptor = CreateExclusively(name);
      if (m_descriptor >= 0) {
        m_path = name;
        return {};
      }
      if (errno != EEXIST) break;
    }
    return SystemReason();
  }
  // Writes the whole text, flushes it to the disk and closes the file.
  std::optional<std::string> Write(std::string_view text) {
    KeepPermissions(m_target, m_descriptor);
    while (!text.empty()) {
      const auto count = WriteSome(m_descriptor, text);
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) return SystemReason();
      text.remove_prefix(static_cast<size_t>(count));
    }
    if (!FlushToDisk(m_descriptor)) return SystemReason();
    if (!CloseFile(std::exchange(m_descriptor, -1))) return SystemReason();
    return {};
  }
  std::optional<std::string> RenameOverTarget() {
    auto failure = RenameOver(m_path, m_target);
    if (!failure) m_path.clear();
    return failure;
  }

 private:
  std::filesystem::path m_target;
  std::filesystem::path m_path;  // empty until made, and again once renamed
  int m_descriptor = -1;
};

}  // namespace

std::filesystem::path PathOfUtf8(std::string_view name) {
  return std::filesystem::path(
      std::u8string_view(reinterpret_cast<const char8_t*>(name.data()), name.size()));
}

namespace {

// What no write to the path may replace: something other than a file, or a file the person may
// not write, even where its folder would let a new one be renamed over it.
std::optional<std::string> Refusal(const std::filesystem::path& path) {
  if (const auto kind = NotAFileKind(path)) return NotAFileReason(*kind);
  if (!MayWrite(path)) return SystemReason();
  return {};
}

}  // namespace

std::optional<std::string> WhyCannotWrite(const std::filesystem::path& path) {
  if (auto refusal = Refusal(path)) return refusal;
  TemporaryFile file(path);
  return file.Create();
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path,
                                               std::string_view text) {
  if (auto refusal = Refusal(path)) return refusal;
  TemporaryFile file(path);
  auto failure = file.Create();
  if (!failure) failure = file.Write(text);
  if (!failure) failure = file.RenameOverTarget();
  if (!failure) FlushFolder(path);
  return failure;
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
