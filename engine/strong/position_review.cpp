#include "strong/position_review.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "strong/strong_table.h"
#include "strong/threat_search.h"
#include "strong/time_manager.h"

namespace orvane::engine::strong {

static_assert(kWinBound == ORVANE_REVIEW_FORCED_VALUE, "a forced five is told apart alike");

namespace {

// As deep as the search at the root looks: a win of up to 16 fours, of up to 8 fours and threes.
constexpr ThreatLimits kFours{Threats::kFours, 16, 50'000'000};
constexpr ThreatLimits kFoursAndThrees{Threats::kFoursAndThrees, 8, 50'000'000};
// Where the strong search sees a forced five the threat search did not prove, the time the value
// left over goes to a deeper search by fours and threes, one attacking stone deeper at a time.
constexpr ThreatLimits kDeepFoursAndThrees{Threats::kFoursAndThrees, 16, 50'000'000};

// When each search ends, in percent of the budget: the fours first, the threes after them, and
// the value's search in the rest.
struct BudgetShares {
  int fours;
  int threes;
};
constexpr BudgetShares kWithValue{20, 50};
constexpr BudgetShares kWithoutValue{40, 100};

timing::Clock::time_point After(timing::Clock::time_point start, int budgetMs, int percent) {
  return start + std::chrono::microseconds(int64_t{budgetMs} * 10 * percent);
}

ThreatResult SearchThreats(Board& board, const PositionQuestion& question, ThreatLimits limits,
                           timing::Clock::time_point deadline) {
  limits.deadline = deadline;
  limits.stopped = question.stopped;
  limits.stoppedContext = question.stoppedContext;
  return FindThreatWin(board, question.colour, limits);
}

bool Stopped(const PositionQuestion& question) {
  return question.stopped != nullptr && question.stopped(question.stoppedContext);
}

// A win found is kept; a search cut short, by its deadline or by a stop, proves nothing.
void TakeThreats(const ThreatResult& result, ProvenWin kind, PositionFindings& findings,
                 bool& complete) {
  complete = result.complete;
  if (!result.wins) return;
  findings.win = kind;
  findings.line = result.line;
}

// The value of the position for the side to move. The search answers a forced reply without
// weighing it, so a block of a four is valued by the position after it, one ply further on.
int ValueOf(Board& board, int colour, const SearchOptions& options, StrongSearch& search) {
  const std::vector<int> theirFives = board.FiveCells(Other(colour));
  if (theirFives.size() > 1) return -(kWin - 2);
  if (theirFives.empty()) return search.ChooseMove(board, colour, options).value;
  board.Place(theirFives.front(), colour);
  const int after = search.ChooseMove(board, Other(colour), options).value;
  board.Remove(theirFives.front());
  // A five one ply further away from the position before the block.
  if (after >= kWinBound) return -(after - 1);
  if (after <= -kWinBound) return -(after + 1);
  return -after;
}

int MachineThreads() {
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// The request's cells, or the player's position, as the search's board; false when a cell holds
// no colour the game knows.
bool ReadBoard(const CPlayer& player, const int32_t* cells, Board& board) {
  for (int cell = 0; cell < kCells; ++cell) {
    const int stone =
        cells != nullptr ? cells[cell] : player.m_cell[RowOf(cell)][ColumnOf(cell)].stone;
    if (stone < 0 || stone > 2) return false;
    if (stone != 0) board.Place(cell, stone);
  }
  return true;
}

bool AskRequest(void* context) {
  const auto& request = *static_cast<const OrvaneReviewRequest*>(context);
  return request.stopped(request.stopped_context) != 0;
}

int32_t WinCode(ProvenWin win) {
  switch (win) {
    case ProvenWin::kByFours:
      return ORVANE_WIN_BY_FOURS;
    case ProvenWin::kByFoursAndThrees:
      return ORVANE_WIN_BY_FOURS_AND_THREES;
    case ProvenWin::kNone:
      break;
  }
  return ORVANE_WIN_NONE;
}

// The position's value from the strong search, on what is left of the budget.
int SearchValue(Board& board, const PositionQuestion& question, timing::Clock::time_point end,
                StrongSearch& search) {
  SearchOptions options;
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(end - timing::Clock::now());
  options.budgetMs = timing::ClampBudgetMs(left.count());
  options.threads = std::clamp(question.threads, 1, MachineThreads());
  options.stopped = question.stopped;
  options.stoppedContext = question.stoppedContext;
  return ValueOf(board, question.colour, options, search);
}

// A forced five the strong search saw, proven by the threat search in what is left of the budget
// when the strong search ended early.
void ProveForcedValue(Board& board, const PositionQuestion& question, timing::Clock::time_point end,
                      PositionFindings& findings) {
  if (!question.withThrees || findings.value < kWinBound || Stopped(question)) return;
  const ThreatResult deep = SearchThreats(board, question, kDeepFoursAndThrees, end);
  if (deep.wins) {
    findings.win = ProvenWin::kByFoursAndThrees;
    findings.line = deep.line;
  }
}

}  // namespace

PositionFindings ReviewBoard(Board& board, const PositionQuestion& question, StrongSearch& search) {
  const auto start = timing::Clock::now();
  const int budgetMs = timing::ClampBudgetMs(question.budgetMs);
  const BudgetShares shares = question.withValue ? kWithValue : kWithoutValue;
  PositionFindings findings;
  TakeThreats(SearchThreats(board, question, kFours, After(start, budgetMs, shares.fours)),
              ProvenWin::kByFours, findings, findings.foursComplete);
  if (findings.win == ProvenWin::kNone && question.withThrees && !Stopped(question)) {
    TakeThreats(
        SearchThreats(board, question, kFoursAndThrees, After(start, budgetMs, shares.threes)),
        ProvenWin::kByFoursAndThrees, findings, findings.threesComplete);
  }
  if (findings.win != ProvenWin::kNone) {
    // The line holds the defender's answers too: its length is the plies to the five.
    findings.value = kWin - static_cast<int>(findings.line.size());
  } else if (question.withValue && !Stopped(question)) {
    const auto end = After(start, budgetMs, 100);
    findings.value = SearchValue(board, question, end, search);
    ProveForcedValue(board, question, end, findings);
  }
  if (!Stopped(question)) return findings;
  PositionFindings stopped;
  stopped.stopped = true;
  return stopped;
}

bool ReviewRequestedPosition(const CPlayer& player, const OrvaneReviewRequest& request,
                             StrongSearch& search, OrvaneReview& review) {
  if (request.colour != 1 && request.colour != 2) return false;
  Board board;
  if (!ReadBoard(player, request.board, board) || board.Winner() != 0) return false;
  PositionQuestion question;
  question.colour = request.colour;
  question.withThrees = request.threats == ORVANE_WIN_BY_FOURS_AND_THREES;
  question.withValue = request.with_value != 0;
  question.budgetMs = request.budget_ms;
  question.threads = request.threads;
  if (request.stopped != nullptr) {
    question.stopped = AskRequest;
    question.stoppedContext = const_cast<OrvaneReviewRequest*>(&request);
  }
  const PositionFindings findings = ReviewBoard(board, question, search);
  review = OrvaneReview{};
  review.win = WinCode(findings.win);
  const size_t length = std::min<size_t>(findings.line.size(), ORVANE_REVIEW_LINE_CELLS);
  review.line_length = static_cast<int32_t>(length);
  std::copy_n(findings.line.begin(), length, review.line);
  review.fours_complete = findings.foursComplete ? 1 : 0;
  review.threes_complete = findings.threesComplete ? 1 : 0;
  review.value = findings.value;
  review.stopped = findings.stopped ? 1 : 0;
  return true;
}

}  // namespace orvane::engine::strong
