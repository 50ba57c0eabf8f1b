#include "core/game_review.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace orvane::view {

namespace {

using Cells = std::array<int32_t, kCells>;
using Clock = std::chrono::steady_clock;

int32_t IndexOf(const CellName& cell) {
  return cell.row * kSide + cell.column;
}

CellName CellAt(int32_t index) {
  return {index / kSide, index % kSide};
}

// Whether a stone of the colour on the empty cell makes five or more in a row.
bool MakesFive(const Cells& cells, int32_t index, int32_t colour) {
  const CellName cell = CellAt(index);
  const auto stone = [&](int32_t row, int32_t column) {
    return IsOnBoard(row, column) ? cells[row * kSide + column] : 0;
  };
  for (const Step& step : kLineSteps) {
    int32_t length = 1;
    for (const int32_t sign : {1, -1}) {
      for (int32_t k = 1;
           stone(cell.row + sign * k * step.row, cell.column + sign * k * step.column) == colour;
           ++k)
        ++length;
    }
    if (length >= kFiveLength) return true;
  }
  return false;
}

std::vector<int32_t> FiveCells(const Cells& cells, int32_t colour) {
  std::vector<int32_t> found;
  for (int32_t index = 0; index < kCells; ++index) {
    if (cells[index] == 0 && MakesFive(cells, index, colour)) found.push_back(index);
  }
  return found;
}

Cells CellsOf(const std::vector<Move>& moves, size_t count) {
  Cells cells{};
  for (size_t k = 0; k < count; ++k)
    cells[moves[k].row * kSide + moves[k].column] = moves[k].colour;
  return cells;
}

bool Contains(const std::vector<int32_t>& cells, int32_t index) {
  return std::find(cells.begin(), cells.end(), index) != cells.end();
}

// The fours of a line, each answered at its block: false at the first stone that breaks it.
bool FoursPlayOut(Cells& cells, int32_t attacker, const std::vector<CellName>& line) {
  std::vector<int32_t> blocks;
  for (size_t k = 0; k + 1 < line.size(); ++k) {
    const int32_t index = IndexOf(line[k]);
    if (k % 2 == 1) {
      if (!Contains(blocks, index)) return false;
      cells[index] = 3 - attacker;
      continue;
    }
    cells[index] = attacker;
    blocks = FiveCells(cells, attacker);
    if (blocks.empty() || !FiveCells(cells, 3 - attacker).empty()) return false;
  }
  return true;
}

// A defence found for the side to move against the other side's win.
enum class Defence { kHeld, kAllLose, kUnknown };
struct DefenceSearch {
  Defence defence = Defence::kUnknown;
  CellName held{};
  WinKind worst = WinKind::kByFours;  // of the wins against every move, when all lose
};

// Whether a review of the position proved a win, and of what kind.
bool Proves(const OrvaneReview& review) {
  return review.win != ORVANE_WIN_NONE;
}
bool ProvesNoWin(const OrvaneReview& review, WinKind kind) {
  return !Proves(review) && review.fours_complete != 0 &&
         (kind == WinKind::kByFours || review.threes_complete != 0);
}
WinKind KindOf(const OrvaneReview& review) {
  return review.win == ORVANE_WIN_BY_FOURS ? WinKind::kByFours : WinKind::kByFoursAndThrees;
}
ProvenLine LineOf(const OrvaneReview& review) {
  ProvenLine line{KindOf(review), {}};
  for (int32_t k = 0; k < review.line_length; ++k)
    line.cells.push_back(CellAt(review.line[k]));
  return line;
}

// Each defence is searched on a share of the position's budget, and all of them together within
// a few budgets: a claim that would take longer is not made.
constexpr int32_t kDefenceShare = 5;
constexpr int32_t kFewestDefenceMs = 10;
constexpr int32_t kDefenceBudgets = 8;
constexpr int32_t kLongestDefencesMs = 2000;
// A forced five the strong search saw is proven again on a few budgets, within a few seconds.
constexpr int32_t kProofBudgets = 4;
constexpr int32_t kLongestProofMs = 4000;

int32_t AskRaised(void* context) {
  return static_cast<const std::atomic<bool>*>(context)->load(std::memory_order_relaxed) ? 1 : 0;
}

class GameReviewer {
 public:
  GameReviewer(const std::vector<Move>& moves, int32_t setUpStones, int32_t winner,
               ReviewPositionFn search, const ReviewOptions& options,
               const std::atomic<bool>& cancel)
      : m_moves(moves),
        m_setUp(static_cast<size_t>(setUpStones)),
        m_played(static_cast<int32_t>(moves.size() - m_setUp)),
        m_winner(winner),
        m_search(search),
        m_options(options),
        m_cancel(cancel),
        m_answers(static_cast<size_t>(m_played) + 1),
        m_answered(static_cast<size_t>(m_played) + 1, false),
        m_askedAgain(static_cast<size_t>(m_played) + 1, false),
        m_defences(static_cast<size_t>(m_played) + 1) {}

  bool SearchPositions(const std::function<void(const ReviewProgress&)>& progress) {
    for (int32_t j = 0; j <= m_played; ++j) {
      if (m_cancel.load()) return false;
      const int32_t toMove = ToMove(j);
      if (toMove != 0) {
        m_answered[j] = Ask(CellsAt(j), toMove, true, m_options.budgetMs, m_answers[j]);
        if (m_answered[j]) ProveForcedValue(j);
      }
      if (progress) progress({j + 1, m_played + 1});
    }
    return !m_cancel.load();
  }

  std::optional<GameReview> Judge() {
    GameReview review;
    review.moves.resize(static_cast<size_t>(m_played));
    // The deciding move first: the wins it proves on more time count for the other claims too.
    MarkDecidingMove(review);
    for (int32_t i = 0; i < m_played; ++i) {
      MoveReview& move = review.moves[i];
      move.value = ValueAfter(i);
      move.missedWin = MissedWin(i);
      JudgeAllowed(i, move);
      if (m_cancel.load()) return {};
    }
    return review;
  }

 private:
  Cells CellsAt(int32_t position) const {
    return CellsOf(m_moves, m_setUp + static_cast<size_t>(position));
  }
  std::vector<Move> MovesAt(int32_t position) const {
    return {m_moves.begin(), m_moves.begin() + static_cast<std::ptrdiff_t>(m_setUp + position)};
  }
  const Move& Played(int32_t i) const { return m_moves[m_setUp + static_cast<size_t>(i)]; }

  // The colour to move in the position after the first `position` moves; 0 once a five stands.
  int32_t ToMove(int32_t position) const {
    if (position < m_played) return Played(position).colour;
    bool fives[kCells];
    if (m_moves.empty() ||
        MarkFivesOfMoves(m_moves.data(), static_cast<int32_t>(m_moves.size()), fives) != 0)
      return 0;
    return 3 - m_moves.back().colour;
  }

  bool Ask(const Cells& cells, int32_t colour, bool withValue, int32_t budgetMs,
           OrvaneReview& answer, int32_t threats = ORVANE_WIN_BY_FOURS_AND_THREES) {
    OrvaneReviewRequest request{cells.data(), colour,
                                threats,      withValue ? 1 : 0,
                                budgetMs,     m_options.threads,
                                AskRaised,    const_cast<std::atomic<bool>*>(&m_cancel)};
    answer = OrvaneReview{};
    const bool answered = m_search(&request, &answer) && answer.stopped == 0;
    if (!answered) answer = OrvaneReview{};
    return answered;
  }

  // Where the strong search saw a forced five that the threat search did not prove within the
  // position's budget, the threat searches alone are asked again on a few budgets.
  void ProveForcedValue(int32_t position) {
    if (m_answers[position].value >= ORVANE_REVIEW_FORCED_VALUE) AskAgain(position);
  }

  // A position whose win was not proven asked again on a few budgets, once: a win found is kept
  // as the position's, and so is a search that now ran to its full depth; the value stays.
  void AskAgain(int32_t position) {
    OrvaneReview& kept = m_answers[position];
    if (m_askedAgain[position] || !m_answered[position] || Proves(kept)) return;
    m_askedAgain[position] = true;
    OrvaneReview again;
    const int32_t budgetMs = std::min(kLongestProofMs, kProofBudgets * m_options.budgetMs);
    if (!Ask(CellsAt(position), ToMove(position), false, budgetMs, again)) return;
    kept.win = again.win;
    kept.line_length = again.line_length;
    std::copy_n(again.line, again.line_length, kept.line);
    kept.fours_complete |= again.fours_complete;
    kept.threes_complete |= again.threes_complete;
  }

  // The proven win of the side to move, when its line plays out.
  std::optional<ProvenLine> WinAt(int32_t position) const {
    const OrvaneReview& answer = m_answers[position];
    if (!Proves(answer)) return {};
    ProvenLine line = LineOf(answer);
    if (!LinePlaysOut(MovesAt(position), ToMove(position), line)) return {};
    return line;
  }

  std::optional<int32_t> ValueAfter(int32_t i) const {
    const int32_t position = i + 1;
    const int32_t toMove = ToMove(position);
    if (toMove == 0) return Played(i).colour == 1 ? kFiveValue : -kFiveValue;
    if (!m_answered[position]) return {};
    const int32_t value = m_answers[position].value;
    return toMove == 1 ? value : -value;
  }

  // The mover had a win and the move let it go: the other side then wins, or after its answer
  // the mover has no win left.
  std::optional<ProvenLine> MissedWin(int32_t i) const {
    const int32_t mover = Played(i).colour;
    const std::optional<ProvenLine> win = WinAt(i);
    if (!win || (win->First().row == Played(i).row && win->First().column == Played(i).column))
      return {};
    if (ToMove(i + 1) != 3 - mover) return {};
    if (WinAt(i + 1)) return win;
    const bool answered = i + 2 <= m_played && ToMove(i + 2) == mover;
    // The strong search may still see a forced five where the threat search sees none.
    if (answered && m_answered[i + 2] && ProvesNoWin(m_answers[i + 2], win->kind) &&
        m_answers[i + 2].value < ORVANE_REVIEW_FORCED_VALUE)
      return win;
    return {};
  }

  // After the move the other side wins, and a move in its place would have held.
  void JudgeAllowed(int32_t i, MoveReview& move) {
    if (ToMove(i + 1) != 3 - Played(i).colour) return;
    const std::optional<ProvenLine> theirs = WinAt(i + 1);
    if (!theirs) return;
    const DefenceSearch& defence = DefenceAt(i);
    if (defence.defence != Defence::kHeld) return;
    move.allowedWin = theirs;
    move.heldBy = defence.held;
  }

  // The moves tried against the other side's win: its line's cells first, then the cells
  // nearest the stones; the move played, which is known to lose, is left out.
  std::vector<int32_t> DefenceCandidates(int32_t position, const Cells& cells) const {
    std::vector<int32_t> candidates;
    if (position < m_played) {
      if (const std::optional<ProvenLine> theirs = WinAt(position + 1)) {
        for (const CellName& cell : theirs->cells) {
          if (cells[IndexOf(cell)] == 0 && !Contains(candidates, IndexOf(cell)))
            candidates.push_back(IndexOf(cell));
        }
      }
    }
    std::vector<std::pair<int32_t, int32_t>> rest;  // distance to the nearest stone, cell
    for (int32_t index = 0; index < kCells; ++index) {
      if (cells[index] == 0 && !Contains(candidates, index))
        rest.push_back({DistanceToStones(cells, index), index});
    }
    std::sort(rest.begin(), rest.end());
    for (const auto& [distance, index] : rest)
      candidates.push_back(index);
    if (position < m_played) {
      const int32_t played = IndexOf({Played(position).row, Played(position).column});
      candidates.erase(std::remove(candidates.begin(), candidates.end(), played), candidates.end());
    }
    return candidates;
  }

  static int32_t DistanceToStones(const Cells& cells, int32_t index) {
    int32_t nearest = kSide;
    for (int32_t other = 0; other < kCells; ++other) {
      if (cells[other] == 0) continue;
      nearest = std::min(nearest, std::max(std::abs(other / kSide - index / kSide),
                                           std::abs(other % kSide - index % kSide)));
    }
    return nearest;
  }

  // What the search proves of one defence, the attacker to move.
  struct Verdict {
    bool holds = false;
    bool loses = false;
    WinKind kind = WinKind::kByFours;
  };

  // Whether the side to move at the position has a move after which the other side has no
  // proven win, or whether every move loses; searched once per position.
  const DefenceSearch& DefenceAt(int32_t position) {
    std::optional<DefenceSearch>& found = m_defences[position];
    if (!found) found = SearchDefence(position);
    return *found;
  }

  DefenceSearch SearchDefence(int32_t position) {
    const std::optional<ProvenLine> theirs =
        position < m_played ? WinAt(position + 1) : std::optional<ProvenLine>();
    const WinKind against = theirs ? theirs->kind : WinKind::kByFoursAndThrees;
    const std::vector<ProvenLine> lines = LinesToBreak(position, theirs);
    DefenceSearch search;
    std::vector<int32_t> unknown;
    const auto deadline =
        Clock::now() + std::chrono::milliseconds(
                           std::max(kLongestDefencesMs, kDefenceBudgets * m_options.budgetMs));
    for (const int32_t index : DefenceCandidates(position, CellsAt(position))) {
      if (m_cancel.load() || Clock::now() >= deadline) return {};
      const Verdict verdict = LeavesALine(position, index, lines)
                                  ? Verdict{false, true, WinKind::kByFours}
                                  : JudgeDefenceAt(position, index, against, DefenceMs());
      if (verdict.holds) return {Defence::kHeld, CellAt(index)};
      if (!Tally(verdict, search)) unknown.push_back(index);
    }
    if (!unknown.empty() && LostByValue(position)) {
      if (const auto held = SettleUnknown(position, against, unknown, search))
        return {Defence::kHeld, *held};
    }
    search.defence = unknown.empty() ? Defence::kAllLose : Defence::kUnknown;
    return search;
  }

  // Whether the verdict proves the defence lost, keeping the worst kind of win against them.
  static bool Tally(const Verdict& verdict, DefenceSearch& search) {
    if (verdict.loses && verdict.kind == WinKind::kByFoursAndThrees)
      search.worst = WinKind::kByFoursAndThrees;
    return verdict.loses;
  }

  // Whether the strong search saw the side to move at the position lose by force.
  bool LostByValue(int32_t position) const {
    return m_answered[position] && m_answers[position].value <= -ORVANE_REVIEW_FORCED_VALUE;
  }

  // The defences the search did not settle on their share, searched again in their order on a few
  // budgets each, within a few seconds in all: a defence found to hold is answered; the ones
  // proven lost leave `unknown`, which is emptied only when all are.
  std::optional<CellName> SettleUnknown(int32_t position, WinKind against,
                                        std::vector<int32_t>& unknown, DefenceSearch& search) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(kLongestProofMs);
    const int32_t eachMs = std::min(kLongestProofMs, kProofBudgets * m_options.budgetMs);
    std::vector<int32_t> unsettled;
    for (const int32_t index : unknown) {
      if (m_cancel.load() || Clock::now() >= deadline) {
        unsettled.push_back(index);
        continue;
      }
      const Verdict verdict = JudgeDefenceAt(position, index, against, eachMs);
      if (verdict.holds) return CellAt(index);
      if (!Tally(verdict, search)) unsettled.push_back(index);
    }
    unknown = std::move(unsettled);
    return {};
  }

  // The verdict on the side to move at the position playing the cell, on a budget.
  Verdict JudgeDefenceAt(int32_t position, int32_t index, WinKind against, int32_t budgetMs) {
    const int32_t defender = ToMove(position);
    Cells cells = CellsAt(position);
    if (MakesFive(cells, index, defender)) return {true, false};
    cells[index] = defender;
    return JudgeDefence(cells, 3 - defender, against, budgetMs);
  }

  // The other side's wins by fours that a defence must break: its win after the move played, and
  // its win were the side to move to pass. Only the cells of such a line and the defender's own
  // fours can break one; every other defence is proven lost by playing the line out.
  std::vector<ProvenLine> LinesToBreak(int32_t position, const std::optional<ProvenLine>& theirs) {
    std::vector<ProvenLine> lines;
    if (theirs && theirs->kind == WinKind::kByFours) lines.push_back(*theirs);
    const int32_t attacker = 3 - ToMove(position);
    OrvaneReview answer;
    if (!Ask(CellsAt(position), attacker, false, DefenceMs(), answer, ORVANE_WIN_BY_FOURS) ||
        answer.win != ORVANE_WIN_BY_FOURS)
      return lines;
    ProvenLine passed = LineOf(answer);
    if (LinePlaysOut(MovesAt(position), attacker, passed)) lines.push_back(std::move(passed));
    return lines;
  }

  // Whether one of the lines still plays out with the defender's stone on the cell.
  bool LeavesALine(int32_t position, int32_t index, const std::vector<ProvenLine>& lines) const {
    std::vector<Move> moves = MovesAt(position);
    moves.push_back({index / kSide, index % kSide, ToMove(position), false});
    return std::any_of(lines.begin(), lines.end(), [&](const ProvenLine& line) {
      return LinePlaysOut(moves, 3 - ToMove(position), line);
    });
  }

  int32_t DefenceMs() const {
    return std::max(kFewestDefenceMs, m_options.budgetMs / kDefenceShare);
  }

  // A defence holds when the attacker has no win of the kind it had, and none of the other kind
  // was found. A defence that makes a four only puts the question off: the attacker blocks it,
  // and the defender moves again. It holds when the attacker, even with that move to spare, has
  // no win; otherwise nothing is proven.
  Verdict JudgeDefence(Cells& cells, int32_t attacker, WinKind against, int32_t eachMs) {
    if (!FiveCells(cells, attacker).empty()) return {false, true, WinKind::kByFours};
    const std::vector<int32_t> fours = FiveCells(cells, 3 - attacker);
    if (fours.size() > 1) return {true, false};
    if (fours.size() == 1) cells[fours.front()] = attacker;
    OrvaneReview answer;
    const bool answered = Ask(cells, attacker, false, eachMs, answer);
    if (fours.size() == 1) cells[fours.front()] = 0;
    if (answered && ProvesNoWin(answer, against)) return {true, false};
    if (!answered || !Proves(answer) || !fours.empty()) return {};
    return {false, true, KindOf(answer)};
  }

  // Whether the winner's win was forced in the position, as far as the search proves it.
  bool Forced(int32_t position) {
    const int32_t toMove = ToMove(position);
    if (toMove == 0) return true;
    if (toMove != m_winner) return DefenceAt(position).defence == Defence::kAllLose;
    if (!WinAt(position)) AskAgain(position);
    return WinAt(position).has_value();
  }

  // Whether the search proved that the winner's win was not yet forced in the position; a search
  // of the winner's that was cut short is run once more on a few budgets.
  bool ProvenOpen(int32_t position, WinKind kind) {
    const int32_t toMove = ToMove(position);
    if (toMove != m_winner) return DefenceAt(position).defence == Defence::kHeld;
    AskAgain(position);
    return m_answered[position] && ProvesNoWin(m_answers[position], kind);
  }

  WinKind ForcedKind(int32_t position) {
    const int32_t toMove = ToMove(position);
    if (toMove == 0) return WinKind::kByFours;
    if (toMove == m_winner) return WinAt(position)->kind;
    return DefenceAt(position).worst;
  }

  // The winner's forced win runs back from the end to the first position of the run: the move
  // before it decided the game, when the position before that move was proven still open.
  void MarkDecidingMove(GameReview& review) {
    if (m_winner == 0 || m_played == 0) return;
    int32_t first = m_played + 1;
    while (first > 0 && !m_cancel.load() && Forced(first - 1))
      --first;
    if (first > m_played || first == 0) return;
    const WinKind kind = ForcedKind(first);
    if (!ProvenOpen(first - 1, kind)) return;
    MoveReview& move = review.moves[first - 1];
    move.decidesFor = m_winner;
    move.decidingKind = kind;
  }

  const std::vector<Move>& m_moves;
  const size_t m_setUp;
  const int32_t m_played;
  const int32_t m_winner;
  const ReviewPositionFn m_search;
  const ReviewOptions m_options;
  const std::atomic<bool>& m_cancel;
  std::vector<OrvaneReview> m_answers;  // of each position, for the side to move
  std::vector<bool> m_answered;
  std::vector<bool> m_askedAgain;
  std::vector<std::optional<DefenceSearch>> m_defences;
};

}  // namespace

bool LinePlaysOut(const std::vector<Move>& moves, int32_t attacker, const ProvenLine& line) {
  if (line.cells.size() % 2 == 0) return false;
  Cells cells = CellsOf(moves, moves.size());
  for (const CellName& cell : line.cells) {
    if (!IsOnBoard(cell.row, cell.column)) return false;
  }
  for (size_t k = 0; k < line.cells.size(); ++k) {
    for (size_t before = 0; before < k; ++before) {
      if (IndexOf(line.cells[before]) == IndexOf(line.cells[k])) return false;
    }
    if (cells[IndexOf(line.cells[k])] != 0) return false;
  }
  if (line.kind == WinKind::kByFours && !FoursPlayOut(cells, attacker, line.cells)) return false;
  if (line.kind == WinKind::kByFoursAndThrees) {
    for (size_t k = 0; k + 1 < line.cells.size(); ++k)
      cells[IndexOf(line.cells[k])] = k % 2 == 0 ? attacker : 3 - attacker;
  }
  return MakesFive(cells, IndexOf(line.cells.back()), attacker);
}

std::optional<GameReview> ReviewGame(const std::vector<Move>& moves, int32_t setUpStones,
                                     int32_t winner, ReviewPositionFn search,
                                     const ReviewOptions& options,
                                     const std::function<void(const ReviewProgress&)>& progress,
                                     const std::atomic<bool>& cancel) {
  if (search == nullptr || setUpStones < 0 || static_cast<size_t>(setUpStones) > moves.size())
    return {};
  GameReviewer reviewer(moves, setUpStones, winner, search, options, cancel);
  if (!reviewer.SearchPositions(progress)) return {};
  return reviewer.Judge();
}

int32_t WinnerOfGame(const std::vector<Move>& moves, const std::string& result) {
  bool fives[kCells];
  const int32_t five = MarkFivesOfMoves(moves.data(), static_cast<int32_t>(moves.size()), fives);
  if (five != 0) return five;
  if (result.rfind("B+", 0) == 0) return 1;
  if (result.rfind("W+", 0) == 0) return 2;
  return 0;
}

}  // namespace orvane::view
