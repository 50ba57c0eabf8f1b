// The review from the command line, Orvane --review IN --output OUT [--budget MS]: the program
// passes the files through the environment (as it passes --view), and the view reviews the
// record's first game with no display or terminal, telling its progress on standard error, and
// writes the reviewed record atomically. Nothing is written when the record cannot be read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "player_api.h"

namespace orvane::view {

struct ReviewCommand {
  std::string input;
  std::string output;
  int32_t budgetMs;
};

// The exit status when the record cannot be read, reviewed or written.
inline constexpr int kReviewFailed = 1;

// The review the program asked for, if it asked for one.
std::optional<ReviewCommand> ReviewCommandFromEnvironment();
// Reviews and writes; answers the exit status: 0, or kReviewFailed after a line on standard
// error that says why.
int RunReviewCommand(const ReviewCommand& command, ReviewPositionFn search);

}  // namespace orvane::view
