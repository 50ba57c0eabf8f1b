/*
 * Cuts typed lines into words and numbers, and edits UTF-8 text by whole characters. The parsers
 * build on Trim and on each other, ParseNumbers handing each piece to ParseNumber, and answer
 * nothing rather than a partial result. Views returned here point into the caller's text, which
 * must outlive them.
 */
#include "core/text.h"

#include <cctype>
#include <charconv>

namespace orvane::view {

std::string_view Trim(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isSpace(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back()))
    text.remove_suffix(1);
  return text;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// "  play  d4 " gives "PLAY" and "d4"; an empty line gives two empty parts.
std::pair<std::string, std::string_view> SplitCommand(std::string_view line) {
  line = Trim(line);
  const size_t end = line.find_first_of(" \t");
  if (end == std::string_view::npos) return {ToUpper(line), {}};
  return {ToUpper(line.substr(0, end)), Trim(line.substr(end))};
}

std::optional<int32_t> ParseNumber(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a minus sign but no plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses trailing characters, as in "12a", and numbers outside int32_t.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
  return value;
}

std::optional<std::vector<int32_t>> ParseNumbers(std::string_view text, size_t count) {
  std::vector<int32_t> numbers;
  for (;;) {
    const size_t comma = text.find(',');
    const auto number = ParseNumber(text.substr(0, comma));
    // An empty piece fails, so "1,2," is refused whatever the count.
    if (!number) return {};
    numbers.push_back(*number);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  if (numbers.size() != count) return {};
  return numbers;
}

// Lead byte first, then six bits a byte: U+00E9 becomes C3 A9. Values above 0x10FFFF add nothing.
void AppendCharacter(std::string& text, char32_t character) {
  const auto byte = [&text](char32_t bits) { text.push_back(static_cast<char>(bits)); };
  if (character < 0x80) {
    byte(character);
  } else if (character < 0x800) {
    byte(0xC0 | character >> 6);
    byte(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    byte(0xE0 | character >> 12);
    byte(0x80 | (character >> 6 & 0x3F));
    byte(0x80 | (character & 0x3F));
  } else if (character < 0x110000) {
    byte(0xF0 | character >> 18);
    byte(0x80 | (character >> 12 & 0x3F));
    byte(0x80 | (character >> 6 & 0x3F));
    byte(0x80 | (character & 0x3F));
  }
}

void RemoveLastCharacter(std::string& text) {
  // Continuation bytes have the form 10xxxxxx; they go first, then the lead byte or single ASCII
  // byte below them.
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
    text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace orvane::view
