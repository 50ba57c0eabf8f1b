#include "core/wrapped_text.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#ifndef _WIN32
#include <cwchar>
#endif

namespace orvane::view {

namespace {

constexpr char kEllipsis[] = "\u2026";
// A word is not shortened below this: the text loses its first lines instead.
constexpr int32_t kShortestWord = 9;

struct Character {
  size_t at;
  size_t size;
  int32_t columns;
  char32_t code;
};

// The columns a character takes, as the terminal's locale counts them (wcwidth): two for the wide
// characters of Chinese, Japanese and Korean, none for a combining accent; one where the locale
// does not know it.
int32_t CharacterColumns(char32_t code) {
#ifdef _WIN32
  (void)code;
  return 1;
#else
  const int columns = wcwidth(static_cast<wchar_t>(code));
  return columns < 0 ? 1 : columns;
#endif
}

// The characters of UTF-8 text; a byte that starts no character of UTF-8 stands alone.
std::vector<Character> Characters(std::string_view text) {
  std::vector<Character> characters;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t size = lead < 0x80    ? 1
                        : lead >= 0xF0 ? 4
                        : lead >= 0xE0 ? 3
                        : lead >= 0xC0 ? 2
                                       : 1;
    char32_t code = size == 1 ? lead : lead & (0x3F >> (size - 1));
    bool whole = at + size <= text.size();
    for (size_t k = 1; whole && k < size; ++k) {
      const auto next = static_cast<unsigned char>(text[at + k]);
      whole = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    if (!whole) {
      characters.push_back({at, 1, 1, lead});
      ++at;
      continue;
    }
    characters.push_back({at, size, CharacterColumns(code), code});
    at += size;
  }
  return characters;
}

// The longest start, and the longest end, of the text that fit in the columns.
std::string_view Start(std::string_view text, int32_t columns) {
  size_t end = 0;
  for (const Character& character : Characters(text)) {
    if ((columns -= character.columns) < 0) break;
    end = character.at + character.size;
  }
  return text.substr(0, end);
}

std::string_view End(std::string_view text, int32_t columns) {
  const std::vector<Character> characters = Characters(text);
  size_t start = text.size();
  for (auto character = characters.rbegin(); character != characters.rend(); ++character) {
    if ((columns -= character->columns) < 0) break;
    start = character->at;
  }
  return text.substr(start);
}

// Korean is written with spaces between its words, though its syllables are wide.
bool IsHangul(char32_t code) {
  return (code >= 0x1100 && code <= 0x11FF) || (code >= 0x3130 && code <= 0x318F) ||
         (code >= 0xAC00 && code <= 0xD7AF);
}

// Punctuation that no line starts with, and punctuation that no line ends with.
bool ClosesText(char32_t code) {
  return std::u32string_view(
             U"、。，．！？：；）」』"
             U"】〕〉》’”…,.!?:;)]}")
             .find(code) != std::u32string_view::npos;
}
bool OpensText(char32_t code) {
  return std::u32string_view(U"（「『【〔〈《‘“([{").find(code) != std::u32string_view::npos;
}

// A piece of text a line may break before: a word, or in a word of wide characters (which
// Chinese and Japanese write without spaces) each of them, except before punctuation that closes
// and after punctuation that opens.
struct Piece {
  std::string text;
  bool spaceBefore;
};

std::vector<Piece> Pieces(std::string_view text) {
  std::istringstream stream{std::string(text)};
  std::vector<Piece> pieces;
  for (std::string word; stream >> word;) {
    bool spaceBefore = true, afterWide = false, afterOpening = false;
    for (const Character& character : Characters(word)) {
      const bool wide = character.columns > 1 && !IsHangul(character.code);
      const bool breaks = (wide || afterWide) && !ClosesText(character.code) && !afterOpening;
      if (spaceBefore || breaks) pieces.push_back({"", spaceBefore});
      pieces.back().text += word.substr(character.at, character.size);
      spaceBefore = false;
      afterWide = wide;
      afterOpening = OpensText(character.code);
    }
  }
  return pieces;
}

std::vector<std::string> Fill(const std::vector<Piece>& pieces, int32_t columns) {
  std::vector<std::string> lines(1);
  for (const Piece& piece : pieces) {
    const bool space = piece.spaceBefore && !lines.back().empty();
    if (!lines.back().empty() &&
        Columns(lines.back()) + (space ? 1 : 0) + Columns(piece.text) > columns)
      lines.emplace_back();
    lines.back() += (piece.spaceBefore && !lines.back().empty() ? " " : "") + piece.text;
  }
  return lines;
}

}  // namespace

int32_t Columns(std::string_view text) {
  int32_t columns = 0;
  for (const Character& character : Characters(text))
    columns += character.columns;
  return columns;
}

char32_t LastCharacter(std::string_view text) {
  const std::vector<Character> characters = Characters(text);
  return characters.empty() ? 0 : characters.back().code;
}

std::string ShortenMiddle(std::string_view text, int32_t columns) {
  if (Columns(text) <= columns) return std::string(text);
  if (columns <= 0) return "";
  const int32_t head = (columns - 1) / 2, tail = columns - 1 - head;
  return std::string(Start(text, head)) + kEllipsis + std::string(End(text, tail));
}

std::string ShortenStart(std::string_view text, int32_t columns) {
  if (Columns(text) <= columns) return std::string(text);
  if (columns <= 0) return "";
  return kEllipsis + std::string(End(text, columns - 1));
}

std::string PadToColumns(std::string text, int32_t columns) {
  text.append(static_cast<size_t>(std::max(0, columns - Columns(text))), ' ');
  return text;
}

std::vector<std::string> WrapWords(std::string_view text, int32_t columns, int32_t maxLines) {
  columns = std::max(columns, 1);
  maxLines = std::max(maxLines, 1);
  // A word longer than a line, such as a path, loses its middle rather than break.
  std::vector<Piece> pieces = Pieces(text);
  for (Piece& piece : pieces)
    piece.text = ShortenMiddle(piece.text, columns);
  for (;;) {
    std::vector<std::string> lines = Fill(pieces, columns);
    const int32_t excess = static_cast<int32_t>(lines.size()) - maxLines;
    if (excess <= 0) return lines;
    const auto longest = std::max_element(pieces.begin(), pieces.end(), [](auto& a, auto& b) {
      return Columns(a.text) < Columns(b.text);
    });
    const int32_t length = Columns(longest->text);
    if (length <= kShortestWord) {
      // Too many words: the last lines stay, the first marked as cut.
      lines.erase(lines.begin(), lines.begin() + excess);
      const std::string_view first = lines.front();
      lines.front() = kEllipsis + std::string(first.substr(Characters(first).front().size));
      return lines;
    }
    longest->text = ShortenMiddle(longest->text, length - 1);
  }
}

}  // namespace orvane::view
