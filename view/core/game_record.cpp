#include "core/game_record.h"
#include "orvane_version.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

// Files larger than this are no game record of a 15 x 15 board.
constexpr std::streamsize kLargestRecord = 1 << 20;

std::string SgfPoint(const Move& move) {
  return {static_cast<char>('a' + move.column), static_cast<char>('a' + move.row)};
}

// Reads one SGF game tree's main line into properties in the order they come.
class SgfReader {
 public:
  explicit SgfReader(std::string_view text) : m_text(text) {}

  struct Property {
    std::string id;
    std::vector<std::string> values;
  };

  // The properties of the main line's nodes, or an error.
  std::optional<std::vector<Property>> MainLine(std::string* error, bool* variations) {
    std::vector<Property> properties;
    SkipSpace();
    if (!Take('(')) {
      *error = "it does not start with '(', as an SGF record does";
      return {};
    }
    if (!Tree(properties, error, variations)) return {};
    return properties;
  }

 private:
  char Peek() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++m_at;
    return true;
  }
  void SkipSpace() {
    while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
      ++m_at;
  }

  // Nodes up to the first subtree or the end of this tree.
  bool Sequence(std::vector<Property>& properties, std::string* error) {
    SkipSpace();
    if (Peek() != ';') {
      *error = "a game tree holds no node";
      return false;
    }
    while (SkipSpace(), Take(';')) {
      for (SkipSpace(); std::isalpha(static_cast<unsigned char>(Peek())); SkipSpace()) {
        Property property;
        while (std::isalpha(static_cast<unsigned char>(Peek()))) {
          // Old files spell identifiers with lower-case letters in them, which do not count.
          if (std::isupper(static_cast<unsigned char>(Peek()))) property.id.push_back(Peek());
          ++m_at;
        }
        for (SkipSpace(); Peek() == '['; SkipSpace()) {
          std::string value;
          if (!Value(value, error)) return false;
          property.values.push_back(value);
        }
        if (property.values.empty()) {
          *error = "property " + property.id + " has no value";
          return false;
        }
        properties.push_back(std::move(property));
      }
    }
    return true;
  }

  bool Value(std::string& value, std::string* error) {
    ++m_at;  // '['
    for (; m_at < m_text.size() && m_text[m_at] != ']'; ++m_at) {
      if (m_text[m_at] == '\\' && m_at + 1 < m_text.size()) ++m_at;
      value.push_back(m_text[m_at]);
    }
    if (!Take(']')) {
      *error = "a property value is not closed with ']'";
      return false;
    }
    return true;
  }

  // A game tree after its '(': its nodes, then its first subtree, which goes on with the main
  // line, and its other subtrees, which are variations; then its ')'.
  bool Tree(std::vector<Property>& properties, std::string* error, bool* variations) {
    if (!Sequence(properties, error)) return false;
    SkipSpace();
    if (Take('(') && !Tree(properties, error, variations)) return false;
    for (SkipSpace(); Peek() == '('; SkipSpace()) {
      *variations = true;
      if (!SkipTree(error)) return false;
    }
    if (!Take(')')) {
      *error = "the game tree is not closed with ')'";
      return false;
    }
    return true;
  }

  bool SkipTree(std::string* error) {
    int depth = 0;
    for (; m_at < m_text.size(); ++m_at) {
      const char c = m_text[m_at];
      if (c == '[') {
        std::string ignored;
        if (!Value(ignored, error)) return false;
        --m_at;
      } else if (c == '(') {
        ++depth;
      } else if (c == ')' && --depth == 0) {
        ++m_at;
        return true;
      }
    }
    *error = "a variation is not closed with ')'";
    return false;
  }

  std::string_view m_text;
  size_t m_at = 0;
};

std::optional<Move> ReadPoint(const std::string& value, int32_t colour, std::string* error) {
  if (value.empty() || value == "tt") {
    *error = "it passes, which five in a row does not allow";
    return {};
  }
  const int32_t column = std::tolower(static_cast<unsigned char>(value[0])) - 'a';
  const int32_t row =
      value.size() == 2 ? std::tolower(static_cast<unsigned char>(value[1])) - 'a' : -1;
  if (!IsOnBoard(row, column)) {
    *error = "move [" + value +
             "] is off the " ORVANE_BOARD_SIDE_TEXT " x " ORVANE_BOARD_SIDE_TEXT " board";
    return {};
  }
  return Move{row, column, colour, false};
}

}  // namespace

std::string WriteSgf(const Move* moves, int32_t count, Outcome outcome, int32_t computerColour) {
  std::string sgf =
      "(;FF[4]GM[4]SZ[" ORVANE_BOARD_SIDE_TEXT "]CA[UTF-8]AP[Orvane:" ORVANE_VERSION "]";
  if (computerColour != 0) sgf += computerColour == 1 ? "PB[Orvane]" : "PW[Orvane]";
  if (outcome == Outcome::kPersonWon || outcome == Outcome::kComputerWon) {
    const bool firstWon = count > 0 && moves[count - 1].colour == 1;
    sgf += firstWon ? "RE[B+]" : "RE[W+]";
  }
  for (int32_t k = 0; k < count; ++k) {
    sgf += moves[k].colour == 1 ? ";B[" : ";W[";
    sgf += SgfPoint(moves[k]) + "]";
  }
  return sgf + ")\n";
}

RecordReading ReadSgf(std::string_view text) {
  RecordReading reading;
  const auto properties = SgfReader(text).MainLine(&reading.error, &reading.variationsIgnored);
  if (!properties) return reading;
  int32_t board[kCells] = {};
  for (const auto& property : *properties) {
    const std::string& first = property.values.front();
    if (property.id == "GM" && first != "4") {
      reading.error = "it records game GM[" + first + "], not five in a row (GM[4])";
    } else if (property.id == "SZ" && first != ORVANE_BOARD_SIDE_TEXT &&
               first != ORVANE_BOARD_SIDE_TEXT ":" ORVANE_BOARD_SIDE_TEXT) {
      reading.error = "its board is " + first +
                      ", and Orvane plays on " ORVANE_BOARD_SIDE_TEXT " x " ORVANE_BOARD_SIDE_TEXT;
    }
    const bool move = property.id == "B" || property.id == "W";
    const bool setup = property.id == "AB" || property.id == "AW";
    if (!reading.error.empty()) break;
    if (!move && !setup) continue;
    const int32_t colour = property.id.back() == 'B' ? 1 : 2;
    for (const std::string& value : property.values) {
      const auto stone = ReadPoint(value, colour, &reading.error);
      if (!stone) break;
      bool fives[kCells];
      if (MarkFives(board, fives) != 0) {
        reading.error = "it goes on after five in a row";
      } else if (board[stone->row * kSide + stone->column] != 0) {
        reading.error = "it plays " + FormatCellName(stone->row, stone->column) + " twice";
      }
      if (!reading.error.empty()) break;
      board[stone->row * kSide + stone->column] = colour;
      reading.moves.push_back(*stone);
    }
    if (!reading.error.empty()) break;
  }
  if (!reading.error.empty()) reading.moves.clear();
  return reading;
}

bool SaveRecordFile(const std::string& path, const ViewCore& core, std::string* message) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << WriteSgf(core.History(), core.MoveCount(), core.GameOutcome(), core.ComputerColour());
  file.close();
  *message = file ? "Saved the game to " + path + "." : "Could not write " + path + ".";
  return static_cast<bool>(file);
}

bool OpenRecordFile(const std::string& path, ViewCore& core, std::string* message) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    *message = "Could not open " + path + ".";
    return false;
  }
  std::string text(kLargestRecord + 1, '\0');
  file.read(text.data(), kLargestRecord + 1);
  if (file.gcount() > kLargestRecord) {
    *message = path + " is too large for a game record.";
    return false;
  }
  text.resize(static_cast<size_t>(file.gcount()));
  const RecordReading reading = ReadSgf(text);
  if (!reading.error.empty()) {
    *message = path + " is not a game Orvane can open: " + reading.error + ".";
    return false;
  }
  core.OpenRecord(reading.moves.data(), static_cast<int32_t>(reading.moves.size()));
  *message = core.Message() + (reading.variationsIgnored ? " Its variations were left out." : "");
  return true;
}
