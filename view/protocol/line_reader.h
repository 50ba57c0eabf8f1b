// Reads protocol lines from a file descriptor: any of \r\n, \n or \r ends a line, and a line
// longer than the limit is reported as such, with the rest of it skipped.
#pragma once

#include <cstddef>
#include <string>

namespace orvane::view {

class LineReader {
 public:
  static constexpr size_t kMaxLine = 4096;

  explicit LineReader(int fd) : m_fd(fd) {}

  enum class Result { kLine, kTooLong, kEnd };
  Result Next(std::string& line);

 private:
  int ReadByte();

  int m_fd;
  char m_buffer[4096];
  size_t m_size = 0;
  size_t m_pos = 0;
  bool m_skipNewline = false;  // a \r was seen: a \n right after it belongs to the same end
};

}  // namespace orvane::view
