#include "core/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/messages.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace orvane::view {

namespace {

// An open file descriptor, closed when it goes.
class OpenFile {
 public:
  explicit OpenFile(int descriptor) : m_descriptor(descriptor) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
#ifdef _WIN32
  ~OpenFile() {
    _close(m_descriptor);
  }
  // Disks only: a console or a device opened under a reserved name such as CON is no file.
  bool IsRegular() const {
    return GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(m_descriptor))) == FILE_TYPE_DISK;
  }
  int Read(char* buffer, size_t size) const {
    return _read(m_descriptor, buffer, static_cast<unsigned>(size));
  }
#else
  ~OpenFile() {
    close(m_descriptor);
  }
  // Checked on the file opened, not only on the name, so that nothing swapped in between is read.
  bool IsRegular() const {
    struct stat status;
    return fstat(m_descriptor, &status) == 0 && S_ISREG(status.st_mode);
  }
  ssize_t Read(char* buffer, size_t size) const {
    return read(m_descriptor, buffer, size);
  }
#endif

 private:
  int m_descriptor;
};

int OpenToRead(const std::filesystem::path& path) {
#ifdef _WIN32
  return _wopen(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
#else
  // Non-blocking, so that even a named pipe put in place after the check never waits for a writer.
  return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
#endif
}

// Reads to the end, or to one byte past `largest`, which tells a file that is too large.
BoundedReading ReadUpTo(const OpenFile& file, size_t largest) {
  BoundedReading reading;
  std::string& text = reading.text;
  char buffer[16 << 10];
  for (;;) {
    const auto count = file.Read(buffer, std::min(sizeof buffer, largest + 1 - text.size()));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      reading.reason = std::strerror(errno);
      return reading;
    }
    if (count == 0) break;
    text.append(buffer, static_cast<size_t>(count));
    if (text.size() > largest) {
      text.resize(largest);
      reading.result = BoundedReading::Result::kTooLarge;
      return reading;
    }
  }
  reading.result = BoundedReading::Result::kRead;
  return reading;
}

}  // namespace

std::optional<std::string> NotAFileKind(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_type type = std::filesystem::status(path, error).type();
  // Where the name cannot be looked at, opening it tells why.
  if (error || type == std::filesystem::file_type::regular) return {};
  return FileKindWords(type);
}

BoundedReading ReadBoundedFile(const std::filesystem::path& path, size_t largest) {
  BoundedReading reading;
  // Judged by the name first, so that a device is never even opened.
  if (const auto kind = NotAFileKind(path)) {
    reading.result = BoundedReading::Result::kNotAFile;
    reading.reason = *kind;
    return reading;
  }
  const int descriptor = OpenToRead(path);
  if (descriptor < 0) {
    reading.result =
        errno == ENOENT ? BoundedReading::Result::kMissing : BoundedReading::Result::kFailed;
    reading.reason = std::strerror(errno);
    return reading;
  }
  const OpenFile file(descriptor);
  if (!file.IsRegular()) {
    reading.result = BoundedReading::Result::kNotAFile;
    reading.reason = FileKindWords(std::filesystem::file_type::unknown);
    return reading;
  }
  return ReadUpTo(file, largest);
}

}  // namespace orvane::view
