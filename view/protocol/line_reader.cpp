/*
 * Cuts a byte stream into lines: ReadByte refills a buffer when it runs dry, and Next gathers
 * bytes up to a line end.
 */
#include "protocol/line_reader.h"

#include <unistd.h>
#include <cerrno>

namespace orvane::view {

int LineReader::ReadByte() {
  if (m_pos == m_size) {
    ssize_t got;
    do {
      got = read(m_fd, m_buffer, sizeof m_buffer);
    } while (got < 0 && errno == EINTR);
    if (got <= 0) return -1;
    m_size = static_cast<size_t>(got);
    m_pos = 0;
  }
  return static_cast<unsigned char>(m_buffer[m_pos++]);
}

LineReader::Result LineReader::Next(std::string& line) {
  line.clear();
  bool tooLong = false;
  for (;;) {
    const int byte = ReadByte();
    if (byte < 0) {
      // Input that stops without a line end still yields its last line; the end is reported by the
      // following call.
      if (line.empty() && !tooLong) return Result::kEnd;
      break;
    }
    if (m_skipNewline) {
      m_skipNewline = false;
      if (byte == '\n') continue;
    }
    if (byte == '\r' || byte == '\n') {
      // Waiting here for a possible \n could block, so the next call drops it.
      m_skipNewline = byte == '\r';
      break;
    }
    if (line.size() < kMaxLine) {
      line.push_back(static_cast<char>(byte));
    } else {
      tooLong = true;
    }
  }
  return tooLong ? Result::kTooLong : Result::kLine;
}

}  // namespace orvane::view
