#include "core/game_record.h"
#include "orvane_version.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/atomic_file.h"
#include "core/sgf_reader.h"
#include "core/user_folders.h"

namespace orvane::view {

namespace {

// Files larger than this are no game record of a 15 x 15 board, even with every comment.
constexpr std::streamsize kLargestRecord = 4 << 20;

// The properties beside the moves that a record keeps, in the order they are written.
struct InfoProperty {
  const char* id;
  std::string RecordInfo::*field;
};
constexpr InfoProperty kInfoProperties[] = {
    {"GN", &RecordInfo::gameName},  {"EV", &RecordInfo::event},     {"DT", &RecordInfo::date},
    {"PB", &RecordInfo::blackName}, {"PW", &RecordInfo::whiteName}, {"RE", &RecordInfo::result},
};

// The texts beside the moves are simple text: a line break or any other control character reads
// as a space, so that a name never breaks the line that shows it.
std::string SimpleText(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  return text;
}

std::string SgfPoint(const Move& move) {
  return {static_cast<char>('a' + move.column), static_cast<char>('a' + move.row)};
}

std::string Escaped(const std::string& value) {
  std::string escaped;
  for (char c : value) {
    if (c == ']' || c == '\\') escaped.push_back('\\');
    escaped.push_back(c);
  }
  return escaped;
}

const char* ColourWord(int32_t colour) {
  return colour == 1 ? "black" : "white";
}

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

// The game and the board a record is of, or why it is of another.
std::string CheckGameAndBoard(const SgfProperty& property) {
  const std::string& first = property.values.front();
  if (property.id == "GM" && first != "4") {
    return first == "1"
               ? "this is a record of another game (go), not five in a row"
               : "this is a record of another game (GM[" + first + "]), not five in a row (GM[4])";
  }
  if (property.id == "SZ" && first != ORVANE_BOARD_SIDE_TEXT &&
      first != ORVANE_BOARD_SIDE_TEXT ":" ORVANE_BOARD_SIDE_TEXT)
    return "its board is " + first +
           ", and Orvane plays on " ORVANE_BOARD_SIDE_TEXT " x " ORVANE_BOARD_SIDE_TEXT;
  return {};
}

// Takes the stones of the main line in order: moves alternate, setup stones may come anywhere and
// let either colour move next, no cell is played twice and nothing follows a five.
class StoneReader {
 public:
  explicit StoneReader(RecordReading& reading) : m_reading(reading) {}

  bool Take(const SgfProperty& property) {
    const bool move = property.id == "B" || property.id == "W";
    const bool setup = property.id == "AB" || property.id == "AW";
    if (!move && !setup) return true;
    const int32_t colour = property.id.back() == 'B' ? 1 : 2;
    for (const std::string& value : property.values) {
      if (!TakeStone(value, colour, move)) return false;
    }
    return true;
  }

 private:
  bool TakeStone(const std::string& value, int32_t colour, bool move) {
    std::string& error = m_reading.error;
    const auto stone = ReadPoint(value, colour, &error);
    if (!stone) return false;
    const int32_t number = static_cast<int32_t>(m_reading.record.moves.size()) + 1;
    const std::string cell = FormatCellName(stone->row, stone->column);
    bool fives[kCells];
    if (MarkFives(m_board, fives) != 0) {
      error = "it goes on after five in a row, at move " + std::to_string(number);
    } else if (m_board[stone->row * kSide + stone->column] != 0) {
      error = "it plays " + cell + " twice, at move " + std::to_string(number);
    } else if (move && colour == m_lastMoveColour) {
      error = "move " + std::to_string(number) + " (" + cell + ") is " + ColourWord(colour) +
              " again: the moves must alternate";
    }
    if (!error.empty()) return false;
    // After setup stones either colour may move.
    m_lastMoveColour = move ? colour : 0;
    m_board[stone->row * kSide + stone->column] = colour;
    m_reading.record.moves.push_back(*stone);
    return true;
  }

  RecordReading& m_reading;
  int32_t m_board[kCells] = {};
  int32_t m_lastMoveColour = 0;
};

void ReadGame(const SgfGame& game, RecordReading& reading) {
  StoneReader stones(reading);
  for (const SgfProperty& property : game.mainLine) {
    reading.error = CheckGameAndBoard(property);
    if (!reading.error.empty() || !stones.Take(property)) return;
    for (const InfoProperty& info : kInfoProperties) {
      if (property.id == info.id)
        reading.record.info.*info.field = SimpleText(property.values.front());
    }
  }
}

// The result as the game now stands: a five decides it; otherwise the record's own is kept.
std::string ResultOf(const ViewCore& core) {
  const Outcome outcome = core.GameOutcome();
  const Move* last = core.LastMove();
  if (last == nullptr || (outcome != Outcome::kPersonWon && outcome != Outcome::kComputerWon))
    return core.Info().result;
  const std::string winner = last->colour == 1 ? "B+" : "W+";
  return core.Info().result.rfind(winner, 0) == 0 ? core.Info().result : winner;
}

}  // namespace

GameRecord RecordOf(const ViewCore& core) {
  GameRecord record{{core.History(), core.History() + core.MoveCount()}, core.Info()};
  const int32_t orvane = core.ComputerColour();
  if (orvane == 1 && record.info.blackName.empty()) record.info.blackName = kOrvanePlayerName;
  if (orvane == 2 && record.info.whiteName.empty()) record.info.whiteName = kOrvanePlayerName;
  record.info.result = ResultOf(core);
  return record;
}

std::string WriteSgf(const GameRecord& record) {
  std::string sgf =
      "(;FF[4]GM[4]SZ[" ORVANE_BOARD_SIDE_TEXT "]CA[UTF-8]AP[Orvane:" ORVANE_VERSION "]";
  for (const InfoProperty& info : kInfoProperties) {
    const std::string& value = record.info.*info.field;
    if (!value.empty()) sgf += std::string(info.id) + "[" + Escaped(value) + "]";
  }
  // A stone of the same colour as the one before was set up, not played: it is written as a
  // setup stone, in its place, so that the moves alternate as every reader expects.
  int32_t previousColour = 0;
  for (const Move& move : record.moves) {
    const bool setup = move.colour == previousColour;
    sgf += std::string("\n;") + (setup ? "A" : "") + (move.colour == 1 ? "B[" : "W[");
    sgf += SgfPoint(move) + "]";
    previousColour = move.colour;
  }
  return sgf + ")\n";
}

RecordReading ReadSgf(std::string_view text, int32_t game) {
  RecordReading reading;
  const SgfCollection collection = ReadSgfCollection(text);
  reading.error = collection.error;
  reading.games = static_cast<int32_t>(collection.games.size());
  if (reading.error.empty() && (game < 1 || game > reading.games)) {
    reading.noSuchGame = true;
    reading.error = reading.games == 1
                        ? "it holds one game only"
                        : "it holds " + std::to_string(reading.games) +
                              " games: choose one from 1 to " + std::to_string(reading.games);
  }
  if (!reading.error.empty()) return reading;
  const SgfGame& chosen = collection.games[static_cast<size_t>(game - 1)];
  reading.variationsIgnored = chosen.variations;
  ReadGame(chosen, reading);
  if (!reading.error.empty()) reading.record = {};
  return reading;
}

RecordReading ReadRecordFile(const std::string& path, int32_t game) {
  RecordReading reading;
  const std::string named = "'" + path + "'";
  std::error_code error;
  if (std::filesystem::is_directory(PathOfUtf8(path), error)) {
    reading.error = named + " is a folder, not a game record.";
    return reading;
  }
  std::ifstream file(PathOfUtf8(path), std::ios::binary);
  if (!file) {
    reading.error = "Could not open " + named + ": " + std::strerror(errno) + ".";
    return reading;
  }
  std::string text(kLargestRecord + 1, '\0');
  file.read(text.data(), kLargestRecord + 1);
  text.resize(static_cast<size_t>(file.gcount()));
  if (text.size() > kLargestRecord) {
    reading.error = named + " is too large for a game record.";
  } else if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    reading.error = named + " is empty: it holds no game record.";
  } else {
    reading = ReadSgf(text, game);
    if (reading.noSuchGame) {
      reading.error = named + " has no game " + std::to_string(game) + ": " + reading.error + ".";
    } else if (!reading.error.empty()) {
      reading.error = named + " is not a game Orvane can open: " + reading.error + ".";
    }
  }
  return reading;
}

namespace {

bool IsFolder(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(PathOfUtf8(path), error) || !PathOfUtf8(path).has_filename();
}

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(PathOfUtf8(path), error);
}

}  // namespace

std::string RecordPath(const std::string& typed) {
  if (IsFolder(typed)) return typed;
  return PathOfUtf8(typed).extension().empty() ? typed + ".sgf" : typed;
}

std::string OpenPath(const std::string& typed) {
  const std::string saved = RecordPath(typed);
  return !Exists(typed) && Exists(saved) ? saved : typed;
}

bool SaveRecordFile(const std::string& path, const ViewCore& core, std::string* message) {
  if (IsFolder(path)) {
    *message = "'" + path + "' is a folder: give a file name, as " +
               Utf8OfPath(PathOfUtf8(path) / "game.sgf") + ".";
    return false;
  }
  const auto failure = WriteFileAtomically(PathOfUtf8(path), WriteSgf(RecordOf(core)));
  *message = failure ? "Could not write '" + path + "': " + *failure + "."
                     : "Saved the game to " + path + ".";
  return !failure;
}

bool OpenRecordFile(const std::string& path, ViewCore& core, std::string* message, int32_t game) {
  const RecordReading reading = ReadRecordFile(path, game);
  if (!reading.error.empty()) {
    *message = reading.error;
    return false;
  }
  const std::vector<Move>& moves = reading.record.moves;
  core.OpenRecord(moves.data(), static_cast<int32_t>(moves.size()), reading.record.info);
  *message = core.Message();
  if (reading.games > 1) {
    *message += " (Game " + std::to_string(game) + " of " + std::to_string(reading.games) + ".)";
  }
  if (reading.variationsIgnored) *message += " Its variations were left out.";
  return true;
}

}  // namespace orvane::view
