#include "core/game_record.h"
#include "orvane_version.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <optional>
#include <utility>

#include "core/atomic_file.h"
#include "core/bounded_file.h"
#include "core/charsets.h"
#include "core/messages.h"
#include "core/review_messages.h"
#include "core/review_record.h"
#include "core/sgf_reader.h"
#include "core/sgf_writer.h"
#include "core/user_folders.h"

namespace orvane::view {

namespace {

// The properties beside the moves that a record keeps, in the order they are written.
struct InfoProperty {
  const char* id;
  // Points at the member of the record's info that holds this property, so reading and writing can
  // share one loop and a new property needs only a new table row.
  std::string RecordInfo::*field;
};
constexpr InfoProperty kInfoProperties[] = {
    {"GN", &RecordInfo::gameName},  {"EV", &RecordInfo::event},     {"DT", &RecordInfo::date},
    {"PB", &RecordInfo::blackName}, {"PW", &RecordInfo::whiteName}, {"RE", &RecordInfo::result},
};

// Which of kInfoProperties the identifier is, or -1.
int InfoIndex(const std::string& id) {
  for (size_t k = 0; k < std::size(kInfoProperties); ++k) {
    if (id == kInfoProperties[k].id) return static_cast<int>(k);
  }
  return -1;
}

// The rules, as RU names them, that are the game Orvane plays: five or more in a row wins.
constexpr std::string_view kFreestyleRules[] = {"FREESTYLE", "FREE", "GOMOKU", "FREESTYLEGOMOKU"};

// The texts beside the moves are simple text: a line break or any other control character reads
// as a space, so that a name never breaks the line that shows it.
std::string SimpleText(std::string text) {
  // The cast keeps bytes from 0x80 up, as in UTF-8 names, from counting as negative and being
  // blanked.
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  return text;
}

// SGF puts the column first and counts rows from the top, as the core does: row 7, column 3
// becomes "dh", the cell shown as d8.
std::string SgfPoint(const Move& move) {
  return {static_cast<char>('a' + move.column), static_cast<char>('a' + move.row)};
}

std::optional<CellName> ReadPoint(std::string_view value) {
  if (value.size() != 2) return {};
  const int32_t column = std::tolower(static_cast<unsigned char>(value[0])) - 'a';
  const int32_t row = std::tolower(static_cast<unsigned char>(value[1])) - 'a';
  if (!IsOnBoard(row, column)) return {};
  return CellName{row, column};
}

// The cells a value names: one point, or in a list of setup stones the rectangle between two
// corners, as "aa:cc".
std::optional<std::vector<CellName>> ReadPoints(const std::string& value, bool list,
                                                std::string* error) {
  if (value.empty() || value == "tt") {
    *error = RecordPasses();
    return {};
  }
  const size_t colon = list ? value.find(':') : std::string::npos;
  const auto first = ReadPoint(std::string_view(value).substr(0, colon));
  const auto last =
      colon == std::string::npos ? first : ReadPoint(std::string_view(value).substr(colon + 1));
  if (!first || !last) {
    *error = RecordMoveOffBoard(value);
    return {};
  }
  std::vector<CellName> cells;
  for (int32_t row = std::min(first->row, last->row); row <= std::max(first->row, last->row);
       ++row) {
    for (int32_t column = std::min(first->column, last->column);
         column <= std::max(first->column, last->column); ++column)
      cells.push_back({row, column});
  }
  return cells;
}

// The game and the board a record is of, or why it is of another.
std::string CheckGameAndBoard(const std::string& id, const std::string& first) {
  if (id == "GM" && first != "4") return RecordOfAnotherGame(first);
  if (id == "SZ" && first != ORVANE_BOARD_SIDE_TEXT &&
      first != ORVANE_BOARD_SIDE_TEXT ":" ORVANE_BOARD_SIDE_TEXT)
    return RecordOfAnotherBoard(first);
  return {};
}

bool IsFreestyle(const std::string& rule) {
  std::string folded;
  for (char c : rule) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0)
      folded.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  return folded.empty() || std::find(std::begin(kFreestyleRules), std::end(kFreestyleRules),
                                     folded) != std::end(kFreestyleRules);
}

// Takes the stones of the main line in order. Stones set up (AB, AW) and taken off (AE) before
// the first move are the starting position; moves alternate, setup stones later may come
// anywhere and let either colour move next, no cell is played twice and nothing follows a five.
class StoneReader {
 public:
  explicit StoneReader(RecordReading& reading) : m_reading(reading) {}

  bool Take(const SgfTree& tree, uint32_t node, uint32_t property, const std::string& id) {
    const bool move = id == "B" || id == "W";
    const bool setup = id == "AB" || id == "AW";
    if (id == "PL") {
      const std::string side = tree.Value(property, 0);
      m_toMove = side == "B" || side == "b" || side == "1" ? 1 : 2;
      return true;
    }
    if (!move && !setup && id != "AE") return true;
    for (uint32_t k = 0; k < tree.ValueCount(property); ++k) {
      const auto cells = ReadPoints(tree.Value(property, k), !move, &m_reading.error);
      if (!cells) return false;
      for (const CellName& cell : *cells) {
        const bool taken =
            id == "AE" ? TakeOff(cell) : TakeStone(cell, id.back() == 'B' ? 1 : 2, move, node);
        if (!taken) return false;
      }
    }
    return true;
  }

  // After the last node: what the start and the side to move are.
  void Finish() {
    RecordInfo& info = m_reading.record.info;
    info.setUpStones = m_firstMoveSeen ? m_setUpStones : Count();
    info.toMove = m_toMove;
  }

 private:
  int32_t Count() const { return static_cast<int32_t>(m_reading.record.moves.size()); }
  std::string Where() const {
    return RecordWhere(m_firstMoveSeen ? Count() - m_setUpStones + 1 : 0);
  }

  bool TakeStone(const CellName& cell, int32_t colour, bool move, uint32_t node) {
    std::string& error = m_reading.error;
    if (move && !m_firstMoveSeen) {
      m_firstMoveSeen = true;
      m_setUpStones = Count();
    }
    const std::string name = FormatCellName(cell.row, cell.column);
    bool fives[kCells];
    if (MarkFives(m_board, fives) != 0) {
      error = RecordGoesOnAfterFive(Where());
    } else if (m_board[cell.row * kSide + cell.column] != 0) {
      error = RecordPlaysTwice(name, Where());
    } else if (move && colour == m_lastMoveColour) {
      error = RecordSameColourAgain(Count() - m_setUpStones + 1, name, colour);
    }
    if (!error.empty()) return false;
    // After setup stones either colour may move.
    m_lastMoveColour = move ? colour : 0;
    if (move) m_toMove = 0;
    m_board[cell.row * kSide + cell.column] = colour;
    m_reading.record.moves.push_back(Move{cell.row, cell.column, colour, false});
    m_reading.record.info.stones.push_back({cell.row, cell.column, colour, node});
    return true;
  }

  bool TakeOff(const CellName& cell) {
    if (m_firstMoveSeen) {
      m_reading.error = RecordTakesStonesOff();
      return false;
    }
    std::vector<Move>& moves = m_reading.record.moves;
    std::vector<RecordStone>& stones = m_reading.record.info.stones;
    for (size_t k = 0; k < moves.size(); ++k) {
      if (moves[k].row == cell.row && moves[k].column == cell.column) {
        moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(k));
        stones.erase(stones.begin() + static_cast<std::ptrdiff_t>(k));
        break;
      }
    }
    m_board[cell.row * kSide + cell.column] = 0;
    return true;
  }

  RecordReading& m_reading;
  int32_t m_board[kCells] = {};
  int32_t m_lastMoveColour = 0;
  bool m_firstMoveSeen = false;
  int32_t m_setUpStones = 0;
  int32_t m_toMove = 0;
};

void ReadGame(const SgfTree& tree, uint32_t game, RecordReading& reading) {
  StoneReader stones(reading);
  // A text given twice is read where it stands first, where it is written back.
  bool infoSeen[std::size(kInfoProperties)] = {};
  SgfMainLine(tree, game).ForEach([&](uint32_t node) {
    if (!reading.error.empty()) return;
    for (uint32_t property = tree.FirstProperty(node); property < tree.EndProperty(node);
         ++property) {
      const std::string id = tree.Id(property);
      // Only the short values Orvane reads are decoded: a comment may be most of the file.
      const bool read = id == "GM" || id == "SZ" || id == "RU" || InfoIndex(id) >= 0;
      const std::string first = read ? tree.Value(property, 0) : std::string();
      reading.error = CheckGameAndBoard(id, first);
      if (!reading.error.empty() || !stones.Take(tree, node, property, id)) return;
      const int k = InfoIndex(id);
      if (k >= 0 && !std::exchange(infoSeen[k], true))
        reading.record.info.*kInfoProperties[k].field = SimpleText(first);
      if (id == "RU" && !IsFreestyle(first)) {
        reading.notes += OtherRuleNote(SimpleText(first));
      }
    }
  });
  stones.Finish();
}

// The result as the game now stands: a five decides it; otherwise the record's own is kept while
// the game is the record's, and a game played on from it has none yet.
std::string ResultOf(const ViewCore& core) {
  const Outcome outcome = core.GameOutcome();
  const Move* last = core.LastMove();
  if (last == nullptr || (outcome != Outcome::kPersonWon && outcome != Outcome::kComputerWon))
    return IsAsRecorded(core) ? core.Info().result : std::string();
  const std::string winner = last->colour == 1 ? "B+" : "W+";
  return core.Info().result.rfind(winner, 0) == 0 ? core.Info().result : winner;
}

// The nodes of the moves from `from` on, as Orvane writes them. A stone of the same colour as the
// one before was set up, not played: it is written as a setup stone, in its place, so that the
// moves alternate as every reader expects.
std::string NodesOf(const std::vector<Move>& moves, size_t from, int32_t previousColour) {
  std::string nodes;
  for (size_t k = from; k < moves.size(); ++k) {
    const Move& move = moves[k];
    const bool setup = move.colour == previousColour;
    nodes += std::string("\n;") + (setup ? "A" : "") + (move.colour == 1 ? "B[" : "W[");
    nodes += SgfPoint(move) + "]";
    previousColour = move.colour;
  }
  return nodes;
}

std::string WriteNewSgf(const GameRecord& record) {
  std::string sgf =
      "(;FF[4]GM[4]SZ[" ORVANE_BOARD_SIDE_TEXT "]CA[UTF-8]AP[Orvane:" ORVANE_VERSION "]";
  for (const InfoProperty& info : kInfoProperties) {
    const std::string& value = record.info.*info.field;
    if (!value.empty()) sgf += std::string(info.id) + "[" + EscapedSgfValue(value) + "]";
  }
  // The starting position is set up in the first node.
  const auto start = static_cast<size_t>(record.info.setUpStones);
  for (const int32_t colour : {1, 2}) {
    std::string points;
    for (size_t k = 0; k < start; ++k) {
      if (record.moves[k].colour != colour) continue;
      points += '[';
      points += SgfPoint(record.moves[k]);
      points += ']';
    }
    if (points.empty()) continue;
    sgf += colour == 1 ? "AB" : "AW";
    sgf += points;
  }
  return sgf + NodesOf(record.moves, start, 0) + ")\n";
}

// The node of the game's main line where a property stands first, or the game's first node.
uint32_t NodeOfProperty(const SgfTree& tree, const SgfMainLine& mainLine, const char* id) {
  uint32_t found = SgfMainLine::kNoNode;
  mainLine.ForEach([&](uint32_t node) {
    if (found == SgfMainLine::kNoNode && tree.FirstValue(node, id)) found = node;
  });
  return found != SgfMainLine::kNoNode ? found : mainLine.First();
}

// The properties whose values the player changed: the names Orvane sets and the result.
void AddValueChanges(const GameRecord& record, const SgfMainLine& mainLine,
                     SgfGameChanges& changes) {
  const SgfTree& tree = *record.info.tree;
  changes.values.push_back({mainLine.First(), "CA", "UTF-8"});
  for (const InfoProperty& info : kInfoProperties) {
    const uint32_t node = NodeOfProperty(tree, mainLine, info.id);
    const std::string was = SimpleText(tree.FirstValue(node, info.id).value_or(""));
    const std::string& now = record.info.*info.field;
    if (now != was) changes.values.push_back({node, info.id, EscapedSgfValue(now)});
  }
}

}  // namespace

size_t MatchingStones(const std::vector<Move>& moves, const std::vector<RecordStone>& stones) {
  size_t k = 0;
  while (k < moves.size() && k < stones.size() && moves[k].row == stones[k].row &&
         moves[k].column == stones[k].column && moves[k].colour == stones[k].colour)
    ++k;
  return k;
}

bool IsAsRecorded(const ViewCore& core) {
  const std::vector<Move> moves(core.History(), core.History() + core.MoveCount());
  const std::vector<RecordStone>& stones = core.Info().stones;
  return MatchingStones(moves, stones) == moves.size() && moves.size() == stones.size();
}

int32_t GameNumberOf(const RecordInfo& info) {
  if (info.tree == nullptr) return 1;
  for (uint32_t k = 0; k < info.tree->GameCount(); ++k) {
    if (info.tree->GameTreeAt(k) == info.treeGame) return static_cast<int32_t>(k) + 1;
  }
  return 1;
}

std::string ShownComment(const ViewCore& core) {
  const RecordInfo& info = core.Info();
  if (info.tree == nullptr) return {};
  const SgfTree& tree = *info.tree;
  const auto shown = static_cast<size_t>(core.ShownMoveCount());
  const std::vector<Move> moves(core.History(), core.History() + shown);
  if (MatchingStones(moves, info.stones) < shown) return {};
  const SgfTree::GameTree& game = tree.Tree(info.treeGame);
  if (game.firstNode == game.endNode) return {};
  const bool atStart = shown <= static_cast<size_t>(info.setUpStones);
  const uint32_t node = shown == 0 ? game.firstNode : info.stones[shown - 1].node;
  std::string comment = tree.FirstValue(node, "C").value_or("");
  if (comment.empty() && atStart) comment = tree.FirstValue(game.firstNode, "GC").value_or("");
  return comment;
}

std::string ShownCommentLine(const ViewCore& core) {
  const MoveReview* reviewed = core.ReviewOfMove(core.ShownMoveCount() - 1);
  const std::string claims = reviewed != nullptr ? ReviewCommentOf(*reviewed) : "";
  const std::string comment =
      reviewed != nullptr ? PlayersComment(ShownComment(core)) : ShownComment(core);
  std::string line = claims.empty() ? "" : ReviewLine(SimpleText(claims));
  if (!comment.empty()) {
    if (!line.empty()) line += ' ';
    line += CommentLine(SimpleText(comment));
  }
  return line;
}

GameRecord RecordOf(const ViewCore& core) {
  GameRecord record{{core.History(), core.History() + core.MoveCount()}, core.Info()};
  const int32_t orvane = core.ComputerColour();
  // Orvane names the side it plays where the record names no one, once the game has gone on from
  // the record: a record saved unchanged stays as it was, and no player's name is ever replaced.
  if (!IsAsRecorded(core) && (orvane == 1 || orvane == 2)) {
    std::string& orvaneSide = orvane == 1 ? record.info.blackName : record.info.whiteName;
    std::string& personSide = orvane == 1 ? record.info.whiteName : record.info.blackName;
    if (orvaneSide.empty()) orvaneSide = kOrvanePlayerName;
    // Orvane's name on the person's side is its own from before the sides changed.
    if (personSide == kOrvanePlayerName) personSide.clear();
  }
  record.info.result = ResultOf(core);
  return record;
}

std::string RecordTextOf(const ViewCore& core, bool wholeFile) {
  const GameRecord record = RecordOf(core);
  const std::optional<GameReview> review = core.ReviewOfGame();
  return review ? WriteReviewedSgf(record, *review, wholeFile) : WriteSgf(record, wholeFile);
}

std::string WriteSgf(const GameRecord& record, bool wholeFile) {
  if (record.info.tree == nullptr) return WriteNewSgf(record);
  const SgfTree& tree = *record.info.tree;
  const SgfMainLine mainLine(tree, record.info.treeGame);
  SgfGameChanges changes{record.info.treeGame, {}, kNoBranch, {}, wholeFile};
  // A game of no node holds nothing to change, and no moves.
  if (mainLine.Empty()) return WriteSgfTree(tree, changes);
  AddValueChanges(record, mainLine, changes);
  const std::vector<RecordStone>& stones = record.info.stones;
  size_t from = MatchingStones(record.moves, stones);
  if (from == stones.size()) {
    if (from < record.moves.size()) changes.branchAfter = mainLine.Last();
  } else {
    // Play went on from before the node of the first stone that differs: that node's stones are
    // all written again.
    const uint32_t differs = stones[from].node;
    while (from > 0 && stones[from - 1].node == differs)
      --from;
    changes.branchAfter = mainLine.Before(differs);
    // A game that differs from its first node on is no longer the record's game.
    if (changes.branchAfter == SgfMainLine::kNoNode) return WriteNewSgf(record);
  }
  if (changes.branchAfter != kNoBranch) {
    const auto start = static_cast<size_t>(record.info.setUpStones);
    const int32_t previous = from > start ? record.moves[from - 1].colour : 0;
    changes.newNodes = NodesOf(record.moves, from, previous);
  }
  return WriteSgfTree(tree, changes);
}

RecordReading ReadSgf(std::string text, int32_t game) {
  RecordReading reading;
  const std::string charset = DeclaredCharset(text);
  bool known = true;
  SgfReading sgf = ReadSgfTree(ConvertToUtf8(std::move(text), charset, &known));
  reading.error = sgf.error;
  reading.games = sgf.tree ? static_cast<int32_t>(sgf.tree->GameCount()) : 0;
  if (reading.error.empty() && (game < 1 || game > reading.games)) {
    reading.noSuchGame = true;
    reading.error = RecordHasNoSuchGame(reading.games);
  }
  if (!reading.error.empty()) return reading;
  const uint32_t chosen = sgf.tree->GameTreeAt(static_cast<uint32_t>(game - 1));
  if (!known) {
    reading.notes += UnknownCharsetNote(SimpleText(charset));
  }
  ReadGame(*sgf.tree, chosen, reading);
  if (sgf.tree->HasVariations(chosen)) reading.notes += VariationsNote();
  if (!reading.error.empty()) {
    reading.record = {};
    reading.notes.clear();
    return reading;
  }
  reading.record.info.tree = std::move(sgf.tree);
  reading.record.info.treeGame = chosen;
  return reading;
}

namespace {

constexpr int32_t kLargestRecordMebibytes = static_cast<int32_t>(kLargestRecordBytes >> 20);

}  // namespace

RecordReading ReadRecordFile(const std::string& path, int32_t game) {
  RecordReading reading;
  const std::string named = "'" + path + "'";
  const BoundedReading file = ReadBoundedFile(PathOfUtf8(path), kLargestRecordBytes);
  switch (file.result) {
    case BoundedReading::Result::kNotAFile:
      reading.error = RecordNotAFile(named, file.reason);
      return reading;
    case BoundedReading::Result::kMissing:
    case BoundedReading::Result::kFailed:
      reading.error = CouldNotOpenRecord(named, file.reason);
      return reading;
    case BoundedReading::Result::kTooLarge:
      reading.error = RecordTooLarge(named, kLargestRecordMebibytes);
      return reading;
    case BoundedReading::Result::kRead:
      break;
  }
  if (file.text.find_first_not_of(" \t\r\n") == std::string::npos) {
    reading.error = RecordEmpty(named);
    return reading;
  }
  const size_t size = file.text.size();
  reading = ReadSgf(std::move(file.text), game);
  if (reading.noSuchGame) {
    reading.error = RecordLacksGame(named, game, reading.error);
  } else if (!reading.error.empty()) {
    reading.error = RecordUnreadable(named, reading.error);
  } else if (size + kRoomToPlayOn > kLargestRecordBytes) {
    // Saving back to this file writes all of its games, about as long as they were read.
    reading.notes += CloseToLargestNote(kLargestRecordMebibytes);
  }
  return reading;
}

std::optional<std::string> WriteRecordText(const std::filesystem::path& path,
                                           const std::string& text) {
  if (text.size() > kLargestRecordBytes) {
    return TooLargeToOpenAgain(kLargestRecordMebibytes);
  }
  return WriteFileAtomically(path, text);
}

namespace {

// A path ending in a separator has no file name and counts as a folder even when nothing exists
// there.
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
  // "game" becomes "game.sgf", but "game.txt" stays as typed, and so does "game.v2", whose ".v2"
  // counts as an extension.
  return PathOfUtf8(typed).extension().empty() ? typed + ".sgf" : typed;
}

std::string OpenPath(const std::string& typed) {
  const std::string saved = RecordPath(typed);
  // The name as typed wins when both files exist. When neither does, it is returned too, so the
  // error that follows names what the person typed.
  return !Exists(typed) && Exists(saved) ? saved : typed;
}

bool SavesBack(const std::string& path, const ViewCore& core) {
  std::error_code error;
  const std::string& source = core.Info().path;
  return !source.empty() &&
         std::filesystem::equivalent(PathOfUtf8(path), PathOfUtf8(source), error);
}

bool SaveRecordFile(const std::string& path, const ViewCore& core, std::string* message) {
  if (IsFolder(path)) {
    *message = SaveToFolderMessage(path, Utf8OfPath(PathOfUtf8(path) / "game.sgf"));
    return false;
  }
  const auto failure = WriteRecordText(PathOfUtf8(path), RecordTextOf(core, SavesBack(path, core)));
  *message = failure ? CouldNotWriteRecord(path, *failure) : SavedRecordMessage(path);
  return !failure;
}

bool OpenRecordFile(const std::string& path, ViewCore& core, std::string* message, int32_t game) {
  RecordReading reading = ReadRecordFile(path, game);
  if (!reading.error.empty()) {
    *message = reading.error;
    return false;
  }
  reading.record.info.path = path;
  const std::vector<Move>& moves = reading.record.moves;
  core.OpenRecord(moves.data(), static_cast<int32_t>(moves.size()), reading.record.info);
  *message = core.Message();
  if (reading.games > 1) {
    *message += GameOfGamesNote(game, reading.games);
  }
  *message += reading.notes;
  return true;
}

}  // namespace orvane::view
