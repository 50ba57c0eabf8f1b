// Play that goes on from a replayed move keeps the moves after it: before they leave the game they
// are put in the game's record tree, so that saving writes them as a variation of the main line
// (standard SGF, which other viewers show) and the kept game holds them across a restart. A game
// that came from no record gets a tree of its own first.
#pragma once

#include <optional>

#include "core/record_info.h"
#include "core/view_core.h"

namespace orvane::view {

// The record with every move of the game on its main line, in a tree that keeps the file's other
// games and variations; the record as it is where it already holds every move. Nothing where
// the moves cannot be kept so: a record too large to play on, or one that cannot be read back.
std::optional<RecordInfo> RecordHoldingEveryMove(const ViewCore& core);

}  // namespace orvane::view
