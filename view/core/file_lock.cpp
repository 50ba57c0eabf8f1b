/*
 * Opens or creates a file and takes an exclusive lock on it without waiting. Take hands back
 * either a FileLock owning the open handle or a Refusal that tells a lock held by another from
 * other failures. The lock lives as long as the handle, so Release, used by the destructor and
 * move assignment, only has to close it.
 */
#include "core/file_lock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace orvane::view {

#ifdef _WIN32
namespace {

// The system's words for an error, in UTF-8, without the line break Windows ends them with.
std::string ErrorText(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring wide(text != nullptr ? text : L"", length);
  LocalFree(text);
  while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L'.'))
    wide.pop_back();
  if (wide.empty()) return "error " + std::to_string(error);
  const std::u8string utf8 = std::filesystem::path(wide).u8string();
  return std::string(utf8.begin(), utf8.end());
}

}  // namespace

std::variant<FileLock, FileLock::Refusal> FileLock::Take(const std::filesystem::path& file) {
  HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    return Refusal{false, ErrorText(GetLastError())};
  }
  // Zeroed, it starts the locked range at byte 0.
  OVERLAPPED whole{};
  if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD,
                 &whole)) {
    return FileLock(handle);
  }
  // Read before CloseHandle, which may overwrite the last error.
  const DWORD error = GetLastError();
  CloseHandle(handle);
  return Refusal{error == ERROR_LOCK_VIOLATION, ErrorText(error)};
}

void FileLock::Release() {
  if (m_handle) CloseHandle(*m_handle);
  m_handle.reset();
}
#else
std::variant<FileLock, FileLock::Refusal> FileLock::Take(const std::filesystem::path& file) {
  // Not followed through a symbolic link, so the lock never creates a file elsewhere.
  const int handle = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (handle < 0) return Refusal{false, std::strerror(errno)};
  if (flock(handle, LOCK_EX | LOCK_NB) == 0) return FileLock(handle);
  // Saved because close may change errno.
  const int error = errno;
  close(handle);
  return Refusal{error == EWOULDBLOCK, std::strerror(error)};
}

void FileLock::Release() {
  if (m_handle) close(*m_handle);
  m_handle.reset();
}
#endif

// Moving the optional alone would leave the other still engaged, and both destructors would then
// close one handle.
FileLock::FileLock(FileLock&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  // Without this test, assigning a lock to itself would close the very handle it is to keep.
  if (this != &other) {
    Release();
    m_handle = std::exchange(other.m_handle, {});
  }
  return *this;
}

FileLock::~FileLock() {
  Release();
}

}  // namespace orvane::view
