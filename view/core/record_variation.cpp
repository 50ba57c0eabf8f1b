#include "core/record_variation.h"

#include <vector>

#include "core/game_record.h"
#include "core/sgf_tree.h"

namespace orvane::view {

std::optional<RecordInfo> RecordHoldingEveryMove(const ViewCore& core) {
  const RecordInfo& info = core.Info();
  const std::vector<Move> moves(core.History(), core.History() + core.MoveCount());
  if (info.tree != nullptr && MatchingStones(moves, info.stones) == moves.size()) return info;
  // The game as it would be saved back to its file, every game of the file with it, read again.
  const std::string text = RecordTextOf(core, true);
  if (text.size() + kRoomToPlayOn > kLargestRecordBytes) return {};
  RecordReading reading = ReadSgf(text, GameNumberOf(info));
  RecordInfo& read = reading.record.info;
  const uint32_t games = info.tree != nullptr ? info.tree->GameCount() : 1;
  // A game that no longer starts as its record did is written alone: the file's other games would
  // be lost with it.
  if (!reading.error.empty() || static_cast<uint32_t>(reading.games) != games ||
      MatchingStones(moves, read.stones) != moves.size() || read.stones.size() != moves.size())
    return {};
  RecordInfo kept = info;
  kept.tree = std::move(read.tree);
  kept.treeGame = read.treeGame;
  kept.stones = std::move(read.stones);
  return kept;
}

}  // namespace orvane::view
