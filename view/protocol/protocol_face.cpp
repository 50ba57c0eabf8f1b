/*
 * Turns lines of text from a gomoku manager into calls on the view core and writes the answers
 * back, one line each. Run reads a line and HandleLine looks its first word up in a table of
 * handlers; BOARD and SWAP2BOARD go on reading from the same input up to their DONE. Handlers
 * check arguments, rule and game state before they change the game, and those that ask for a move
 * end in ReplyWithMove, which takes the answer from the core's last move. The started flag, the
 * rule and the time limits outlive a single command, so INFO lines may come before START.
 */
#include "protocol/protocol_face.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/levels.h"
#include "core/text.h"
#include "face.h"
#include "orvane_version.h"
#include "protocol/game_rule.h"

namespace orvane::view {

namespace {

// BOARD fields: 1 the program's own stone, 2 the opponent's, 3 a stone of a winning line.
constexpr int32_t kOwnStone = 1;
constexpr int32_t kWinningLineStone = 3;  // counts as the opponent's, as in continuous games

// Takes the row first but writes the column first, as the protocol's x,y: row 8, column 7 becomes
// "7,8".
std::string FormatCell(int32_t row, int32_t column) {
  return std::to_string(column) + "," + std::to_string(row);
}

// A word from the input as it may be echoed: printable characters only, and not too many.
std::string Printable(const std::string& word) {
  // Counted in bytes: a word of 33 bytes shows its first 32 and "...". Each byte of a character
  // beyond ASCII becomes its own '?'.
  constexpr size_t kLongest = 32;
  std::string shown;
  for (char c : word.substr(0, kLongest))
    shown.push_back(c >= 0x20 && c < 0x7F ? c : '?');
  return word.size() > kLongest ? shown + "..." : shown;
}

// x is the column and y the row, so calls that take row and column get y first.
struct BoardStone {
  int32_t x, y, field;
};

class Protocol final : public Face {
 public:
  int Run(ViewCore& core) override {
    ProtocolFace(core, STDIN_FILENO, stdout).Run();
    return 0;
  }
};

}  // namespace

std::unique_ptr<Face> MakeProtocolFace() {
  return std::make_unique<Protocol>();
}

// HandleLine takes the first entry whose word is equal. INFO, ABOUT and END work without a game;
// RESTART needs one, so it cannot stand in for the first START.
const ProtocolFace::Command ProtocolFace::kCommands[] = {
    {"START", &ProtocolFace::Start, false},      {"RECTSTART", &ProtocolFace::RectStart, false},
    {"RESTART", &ProtocolFace::Restart, true},   {"BEGIN", &ProtocolFace::Begin, true},
    {"TURN", &ProtocolFace::Turn, true},         {"BOARD", &ProtocolFace::Board, true},
    {"TAKEBACK", &ProtocolFace::TakeBack, true}, {"INFO", &ProtocolFace::Info, false},
    {"ABOUT", &ProtocolFace::About, false},      {"SWAP2BOARD", &ProtocolFace::Swap2Board, false},
    {"END", &ProtocolFace::End, false},
};

// A manager meets the strongest level, when the engine offers its own play.
ProtocolFace::ProtocolFace(ViewCore& core, int inputFd, FILE* output)
    : m_core(core), m_input(inputFd), m_output(output) {
  if (m_core.OffersOwnPlay()) m_core.SetLevel(StrongestLevel());
}

void ProtocolFace::Run() {
  std::string line;
  while (m_running) {
    const LineReader::Result result = m_input.Next(line);
    if (result == LineReader::Result::kEnd) return;
    if (result == LineReader::Result::kTooLong) {
      // The reader has skipped the rest of the long line, so the next read begins at a fresh
      // command.
      Reply("ERROR line too long");
      continue;
    }
    HandleLine(line);
  }
}

void ProtocolFace::HandleLine(const std::string& line) {
  const auto [word, arguments] = SplitCommand(line);
  if (word.empty()) return;
  for (const Command& command : kCommands) {
    if (word != command.word) continue;
    // BOARD and SWAP2BOARD blocks are read to DONE even when refused, so no stone line is
    // taken for a command.
    if (command.needsGame && !m_started && word != "BOARD") {
      Reply("ERROR no game started: send START " ORVANE_BOARD_SIDE_TEXT " first");
      return;
    }
    (this->*command.handler)(arguments);
    return;
  }
  Reply("UNKNOWN command '" + Printable(word) + "' is not supported");
}

void ProtocolFace::Reply(const std::string& text) {
  std::fputs(text.c_str(), m_output);
  std::fputc('\n', m_output);
  // Output to a pipe is buffered in blocks, so without the flush the manager would wait for an
  // answer still held here.
  std::fflush(m_output);
}

// A rule asked for in an earlier game still holds: the manager's log says so before the OK.
void ProtocolFace::NewGame() {
  m_core.NewGame();
  m_started = true;
  // The game starts even under a rule that is not played; RefuseMoveCommand then turns down the
  // commands that ask for a move. An INFO rule of 0 sent afterwards lifts that without another
  // START.
  if (const std::string why = WhyRuleIsNotPlayed(m_rule); !why.empty()) Reply("MESSAGE " + why);
}

void ProtocolFace::Start(std::string_view arguments) {
  const auto size = ParseNumber(arguments);
  if (!size)
    return Reply("ERROR START needs the board size, as in START " ORVANE_BOARD_SIDE_TEXT "");
  if (*size != kSide)
    return Reply("ERROR unsupported board size " + std::to_string(*size) +
                 ": only " ORVANE_BOARD_SIDE_TEXT " is supported");
  NewGame();
  Reply("OK");
}

void ProtocolFace::RectStart(std::string_view arguments) {
  const auto size = ParseNumbers(arguments, 2);
  if (!size)
    return Reply("ERROR RECTSTART needs width,height, as in RECTSTART " ORVANE_BOARD_SIDE_TEXT
                 "," ORVANE_BOARD_SIDE_TEXT "");
  if ((*size)[0] != kSide || (*size)[1] != kSide) {
    return Reply("ERROR unsupported board size: only " ORVANE_BOARD_SIDE_TEXT
                 "," ORVANE_BOARD_SIDE_TEXT " is supported");
  }
  NewGame();
  Reply("OK");
}

void ProtocolFace::Restart(std::string_view) {
  NewGame();
  Reply("OK");
}

// True means the refusal has already been sent, so the caller must return without a reply of its
// own.
bool ProtocolFace::RefuseMoveCommand() {
  const std::string why = WhyRuleIsNotPlayed(m_rule);
  if (why.empty()) return false;
  Reply("ERROR " + why);
  return true;
}

void ProtocolFace::ReplyWithMove() {
  if (m_core.GameOutcome() == Outcome::kNoMoveLeft) return PlayAnyFreeCell();
  const Move* last = m_core.LastMove();
  // Looked at before the lost game, so a computer's stone that ends the game is still sent as its
  // move.
  if (last != nullptr && last->byComputer) return Reply(FormatCell(last->row, last->column));
  if (m_core.GameOutcome() == Outcome::kPersonWon) {
    return Reply("ERROR game over: the opponent's stone completed five in a row");
  }
  Reply("ERROR the engine could not move");
}

// The engine offers no move when neither side can make five any more, so every free cell is as
// good as another: play the one nearest the centre, as a manager expects a move while one is free.
void ProtocolFace::PlayAnyFreeCell() {
  std::optional<CellName> nearest;
  // More than any distance on the board, so the first free cell is always taken. Distance is rows
  // plus columns from the centre, and the strict comparison keeps the earliest cell of equals,
  // lowest row first.
  int32_t nearestDistance = kCells;
  for (int32_t row = 0; row < kSide; ++row) {
    for (int32_t column = 0; column < kSide; ++column) {
      const int32_t distance = std::abs(row - kBoardCentre) + std::abs(column - kBoardCentre);
      if (m_core.StoneAt(row, column) == 0 && distance < nearestDistance) {
        nearest = CellName{row, column};
        nearestDistance = distance;
      }
    }
  }
  if (!nearest) return Reply("ERROR no move left: the board is full");
  m_core.PlaceComputerStoneAt(nearest->row, nearest->column);
  Reply(FormatCell(nearest->row, nearest->column));
}

void ProtocolFace::Begin(std::string_view) {
  if (RefuseMoveCommand()) return;
  if (m_core.MoveCount() != 0) return Reply("ERROR BEGIN needs an empty board");
  m_core.ComputerMove();
  ReplyWithMove();
}

// An empty result means the error has been sent. "7,8" is read as x 7, y 8 and gives row 8, column
// 7.
std::optional<CellName> ProtocolFace::ReadCell(std::string_view arguments, const char* command) {
  const auto numbers = ParseNumbers(arguments, 2);
  if (!numbers) {
    Reply(std::string("ERROR ") + command + " needs x,y, as in " + command + " 7,8");
    return {};
  }
  const int32_t x = (*numbers)[0], y = (*numbers)[1];
  if (!IsOnBoard(y, x)) {
    Reply("ERROR " + FormatCell(y, x) + " is off the board");
    return {};
  }
  return CellName{y, x};
}

void ProtocolFace::Turn(std::string_view arguments) {
  const auto cell = ReadCell(arguments, "TURN");
  if (!cell || RefuseMoveCommand()) return;
  if (m_core.IsOver()) return Reply("ERROR the game is over: start a new one");
  if (m_core.StoneAt(cell->row, cell->column) != 0) {
    return Reply("ERROR " + FormatCell(cell->row, cell->column) + " is occupied");
  }
  m_core.PlaceOpponentStone(cell->row, cell->column);
  ReplyWithMove();
}

// The visitor gets each line that is not blank, and an empty optional for one that was too long,
// so that it can count that line as an error. DONE is accepted in any case of letters.
template <typename Visit>
bool ProtocolFace::ReadBlock(Visit&& visit) {
  std::string line;
  for (;;) {
    const LineReader::Result result = m_input.Next(line);
    if (result == LineReader::Result::kEnd) return false;
    const std::string_view text = Trim(line);
    if (result == LineReader::Result::kLine && ToUpper(text) == "DONE") return true;
    if (result == LineReader::Result::kTooLong) {
      visit(std::optional<std::string_view>());
    } else if (!text.empty()) {
      visit(std::optional<std::string_view>(text));
    }
  }
}

void ProtocolFace::Board(std::string_view) {
  std::vector<BoardStone> stones;
  std::string problem;
  bool taken[kCells] = {};
  const bool complete = ReadBlock([&](std::optional<std::string_view> text) {
    // The first problem is the one reported; later lines are still read, up to DONE, but no longer
    // looked at.
    if (!problem.empty()) return;
    const auto fields = text ? ParseNumbers(*text, 3) : std::nullopt;
    if (!fields) {
      problem = "BOARD lines must be x,y,field";
      return;
    }
    const BoardStone stone{(*fields)[0], (*fields)[1], (*fields)[2]};
    if (!IsOnBoard(stone.y, stone.x)) {
      problem = FormatCell(stone.y, stone.x) + " is off the board";
    } else if (stone.field < kOwnStone || stone.field > kWinningLineStone) {
      problem = "field must be 1, 2 or 3";
    } else if (taken[stone.y * kSide + stone.x]) {
      problem = FormatCell(stone.y, stone.x) + " is given twice";
    } else {
      taken[stone.y * kSide + stone.x] = true;
      stones.push_back(stone);
    }
  });
  // The input ended inside the block: nothing is played or answered, and Run's loop stops.
  if (!complete) {
    m_running = false;
    return;
  }
  // HandleLine lets BOARD through without a game so that its block is read; the refusal it held
  // back is made here.
  if (!m_started)
    return Reply("ERROR no game started: send START " ORVANE_BOARD_SIDE_TEXT " first");
  if (!problem.empty()) return Reply("ERROR " + problem);
  if (RefuseMoveCommand()) return;

  int32_t own = 0;
  for (const BoardStone& stone : stones)
    own += stone.field == kOwnStone;
  const int32_t opponents = static_cast<int32_t>(stones.size()) - own;
  // Stone 1 moves first, so more opponent's stones mean the opponent began: 3 against 2 makes the
  // engine 2. With 2 against 2, or an empty board, the engine is 1 and has the move.
  const int32_t engine = opponents > own ? 2 : 1;

  std::vector<Move> moves;
  for (const BoardStone& stone : stones) {
    const bool ownStone = stone.field == kOwnStone;
    // 3 - engine is the other side's stone: 2 for 1, and 1 for 2. Field 3 falls on the opponent's
    // side here, as in the count above.
    moves.push_back({stone.y, stone.x, ownStone ? engine : 3 - engine, ownStone});
  }
  m_core.SetUpGame(moves.data(), static_cast<int32_t>(moves.size()), engine, engine);
  // Checked before the search, so no move is asked for in a finished position.
  if (m_core.IsOver()) return Reply("ERROR the game is over: the position holds five in a row");
  m_core.ComputerMove();
  ReplyWithMove();
}

void ProtocolFace::TakeBack(std::string_view arguments) {
  const auto cell = ReadCell(arguments, "TAKEBACK");
  if (!cell) return;
  if (m_core.TakeBackCell(cell->row, cell->column) != Status::kDone) {
    return Reply("ERROR there is no stone on " + FormatCell(cell->row, cell->column));
  }
  Reply("OK");
}

void ProtocolFace::Info(std::string_view arguments) {
  const auto [key, value] = SplitCommand(arguments);
  // Handled before the number is parsed, since a level may be given by name. A failed LEVEL is the
  // one INFO line that gets an answer; other values that are not numbers are dropped in silence.
  if (key == "LEVEL") {
    const Level* level = FindLevel(value);
    if (level == nullptr || !m_core.SetLevel(*level))
      Reply("ERROR unknown level '" + Printable(std::string(value)) + "'");
    return;
  }
  const auto number = ParseNumber(value);
  if (!number) return;
  if (key == "RULE") {
    m_rule = *number;
    return;
  }
  if (key == "TIMEOUT_TURN") m_limits.turnMs = *number;
  if (key == "TIMEOUT_MATCH") m_limits.matchMs = *number;
  if (key == "TIME_LEFT") m_limits.leftMs = *number;
  // A count of 0 or less becomes one thread.
  if (key == "THREAD_NUM") m_core.CapThreads(std::max(*number, 1));
  if (key == "MAX_MEMORY") m_core.LimitEngineMemory(*number);
  // Worked out again from all the limits kept so far, so they may arrive in any order.
  m_core.CapMoveTime(timing::MoveCapMs(m_limits));
  // A class chosen by width or depth is played exactly, in place of any level.
  const Strength strength = m_core.GetStrength();
  // Each key replaces its own half and hands the other back as it was: with width 8 and depth 10,
  // MAX_DEPTH 6 asks for 8 and 6.
  if (key == "MAX_DEPTH") m_core.SetStrength(strength.width, *number);
  if (key == "WIDTH") m_core.SetStrength(*number, strength.depth);
}

void ProtocolFace::About(std::string_view) {
  Reply(R"(name="Orvane", version=")" ORVANE_VERSION R"(", author=")" ORVANE_AUTHOR
        R"(", country="EU")");
}

void ProtocolFace::Swap2Board(std::string_view) {
  if (!ReadBlock([](std::optional<std::string_view>) {})) {
    m_running = false;
    return;
  }
  Reply("ERROR swap2 openings are not supported");
}

void ProtocolFace::End(std::string_view) {
  // Sends no reply; Run sees the flag once this handler returns and leaves its loop.
  m_running = false;
}

}  // namespace orvane::view
