/*
 * Runs a game review without a screen, from environment variables to an exit status. The request
 * is built first, and running it then checks the search function and the output path, reads the
 * record, reviews its moves and writes the result. Each failing step prints one line to standard
 * error and ends the run, so later steps can rely on the earlier ones.
 */
#include "review_command.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/atomic_file.h"
#include "core/game_record.h"
#include "core/game_review.h"
#include "core/review_messages.h"
#include "core/review_record.h"
#include "core/text.h"

namespace orvane::view {

namespace {

bool ErrorsGoToATerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stderr)) != 0;
#else
  return isatty(STDERR_FILENO) == 1;
#endif
}

void Say(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
}

// On a terminal the progress stays on one line; elsewhere a line at every tenth of the review.
void ShowProgress(const ReviewProgress& progress) {
  const bool terminal = ErrorsGoToATerminal();
  // With 45 positions the step is 4, so lines come at 4, 8 and so on to 44, then at 45 as the
  // last. Under 10 positions the division gives 0, and the floor of 1 keeps the remainder below
  // from dividing by zero.
  const int32_t step = std::max(1, progress.positions / 10);
  const bool last = progress.positionsDone == progress.positions;
  if (terminal) {
    std::fprintf(stderr, "\r%s%s", ReviewProgressLine(progress).c_str(), last ? "\n" : "");
  } else if (last || progress.positionsDone % step == 0) {
    Say(ReviewProgressLine(progress));
  }
}

// Unset or empty text gives the default budget; text that is no number, or lies outside 1 to
// kLongestReviewBudgetMs, gives nothing, which the caller also turns into the default. The range
// check comes before the narrowing cast.
std::optional<int32_t> BudgetOf(const char* text) {
  if (text == nullptr || *text == '\0') return ReviewOptions{}.budgetMs;
  const auto number = ParseNumber(text);
  if (!number || *number < 1 || *number > kLongestReviewBudgetMs) return {};
  return static_cast<int32_t>(*number);
}

}  // namespace

std::optional<ReviewCommand> ReviewCommandFromEnvironment() {
  const char* input = std::getenv("ORVANE_REVIEW_INPUT");
  const char* output = std::getenv("ORVANE_REVIEW_OUTPUT");
  if (input == nullptr || output == nullptr) return {};
  const auto budget = BudgetOf(std::getenv("ORVANE_REVIEW_BUDGET_MS"));
  return ReviewCommand{input, output, budget.value_or(ReviewOptions{}.budgetMs)};
}

int RunReviewCommand(const ReviewCommand& command, ReviewPositionFn search) {
  if (search == nullptr) {
    Say(ReviewCannotSearch());
    return kReviewFailed;
  }
  // An output the review could never be written to is refused before the search, in the words
  // the write would use.
  if (const auto failure = WhyCannotWrite(PathOfUtf8(command.output))) {
    Say(ReviewCouldNotWrite(command.output, *failure));
    return kReviewFailed;
  }
  RecordReading reading = ReadRecordFile(command.input);
  if (!reading.error.empty()) {
    Say(ReviewCouldNotRead(reading.error));
    return kReviewFailed;
  }
  const GameRecord& record = reading.record;
  // The moves include the set-up stones: with 5 of them, a record of 5 moves has nothing to review
  // and one of 6 has a single move.
  if (record.moves.size() <= static_cast<size_t>(record.info.setUpStones)) {
    Say(ReviewNothingToReview(command.input));
    return kReviewFailed;
  }
  ReviewOptions options;
  options.budgetMs = command.budgetMs;
  const std::atomic<bool> never{false};
  const auto start = std::chrono::steady_clock::now();
  const std::optional<GameReview> review = ReviewGame(
      record.moves, record.info.setUpStones, WinnerOfGame(record.moves, record.info.result), search,
      options, ShowProgress, never);
  if (!review) {
    Say(ReviewCannotSearch());
    return kReviewFailed;
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  // Claims and summary are printed before the write, so they still reach the user if it fails.
  std::fputs(
      ReviewClaimLines(*review, record.moves, static_cast<size_t>(record.info.setUpStones)).c_str(),
      stderr);
  Say(ReviewSummary(*review, took.count()));
  const auto failure =
      WriteRecordText(PathOfUtf8(command.output), WriteReviewedSgf(record, *review, true));
  if (failure) {
    Say(ReviewCouldNotWrite(command.output, *failure));
    return kReviewFailed;
  }
  Say(ReviewWrittenLine(command.output));
  return 0;
}

}  // namespace orvane::view
