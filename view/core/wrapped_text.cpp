#include "core/wrapped_text.h"

#include <algorithm>
#include <sstream>

namespace orvane::view {

namespace {

constexpr char kEllipsis[] = "\u2026";
// A word is not shortened below this: the text loses its first lines instead.
constexpr int32_t kShortestWord = 9;

bool StartsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Where the character at a column starts; the text's size past its end.
size_t ByteOf(std::string_view text, int32_t column) {
  for (size_t at = 0; at < text.size(); ++at) {
    if (StartsCharacter(text[at]) && column-- == 0) return at;
  }
  return text.size();
}

std::vector<std::string> Words(std::string_view text) {
  std::istringstream stream{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; stream >> word;)
    words.push_back(word);
  return words;
}

std::vector<std::string> Fill(const std::vector<std::string>& words, int32_t columns) {
  std::vector<std::string> lines(1);
  for (const std::string& word : words) {
    if (!lines.back().empty() && Columns(lines.back()) + 1 + Columns(word) > columns)
      lines.emplace_back();
    lines.back() += (lines.back().empty() ? "" : " ") + word;
  }
  return lines;
}

}  // namespace

int32_t Columns(std::string_view text) {
  return static_cast<int32_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

std::string ShortenMiddle(std::string_view text, int32_t columns) {
  const int32_t length = Columns(text);
  if (length <= columns) return std::string(text);
  if (columns <= 0) return "";
  const int32_t head = (columns - 1) / 2, tail = columns - 1 - head;
  return std::string(text.substr(0, ByteOf(text, head))) + kEllipsis +
         std::string(text.substr(ByteOf(text, length - tail)));
}

std::string ShortenStart(std::string_view text, int32_t columns) {
  const int32_t length = Columns(text);
  if (length <= columns) return std::string(text);
  if (columns <= 0) return "";
  return kEllipsis + std::string(text.substr(ByteOf(text, length - (columns - 1))));
}

std::vector<std::string> WrapWords(std::string_view text, int32_t columns, int32_t maxLines) {
  columns = std::max(columns, 1);
  maxLines = std::max(maxLines, 1);
  // A word longer than a line, such as a path, loses its middle rather than break.
  std::vector<std::string> words = Words(text);
  for (std::string& word : words)
    word = ShortenMiddle(word, columns);
  for (;;) {
    std::vector<std::string> lines = Fill(words, columns);
    const int32_t excess = static_cast<int32_t>(lines.size()) - maxLines;
    if (excess <= 0) return lines;
    const auto longest = std::max_element(words.begin(), words.end(),
                                          [](auto& a, auto& b) { return Columns(a) < Columns(b); });
    const int32_t length = Columns(*longest);
    if (length <= kShortestWord) {
      // Too many words: the last lines stay, the first marked as cut.
      lines.erase(lines.begin(), lines.begin() + excess);
      lines.front() = kEllipsis + lines.front().substr(ByteOf(lines.front(), 1));
      return lines;
    }
    *longest = ShortenMiddle(*longest, length - 1);
  }
}

}  // namespace orvane::view
