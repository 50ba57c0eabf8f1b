/*
 * Puts the players' names into the texts about a recorded game. A stone's colour picks the
 * recorded name, or a name for the colour where the record leaves it empty, and the result and the
 * side messages are built from that. The functions given a RecordInfo use it as it stands; the one
 * given a ViewCore first reads the shown board for a five, which goes before the recorded result.
 */
#include "core/others_game.h"

#include "core/game_record.h"
#include "core/messages.h"
#include "core/view_core.h"

namespace orvane::view {

namespace {

std::string NameOf(const RecordInfo& info, int32_t colour) {
  const std::string& name = colour == 1 ? info.blackName : info.whiteName;
  return !name.empty() ? name : UnnamedPlayer(colour);
}

}  // namespace

std::string PlayerLabel(const RecordInfo& info, int32_t colour) {
  return std::string(StoneGlyph(colour)) + " " + NameOf(info, colour);
}

std::string ResultInNames(const RecordInfo& info, int32_t fiveColour) {
  if (fiveColour != 0) return WinsWithFive(NameOf(info, fiveColour));
  const std::string& result = info.result;
  // The size check comes before result[1] is read. "W+R" gives white's name and "R"; a bare "B+"
  // passes an empty remainder.
  if (result.size() >= 2 && result[1] == '+' && (result[0] == 'B' || result[0] == 'W'))
    return RecordedWin(NameOf(info, result[0] == 'B' ? 1 : 2), result.substr(2));
  if (result == "0" || result == "Draw" || result == "D") return DrawResult();
  if (result == "Void") return VoidResult();
  return "";
}

std::string ResultInNames(const ViewCore& core) {
  bool fives[kCells];
  int32_t board[kCells];
  for (int32_t cell = 0; cell < kCells; ++cell)
    board[cell] = core.ShownStoneAt(cell / kSide, cell % kSide);
  // A game taken back or played on from its record no longer has the record's result.
  RecordInfo info = core.Info();
  // Only the local copy is cleared, so the core keeps its record.
  if (!IsAsRecorded(core)) info.result.clear();
  return ResultInNames(info, MarkFives(board, fives));
}

std::string OthersGameMessage(const RecordInfo& info, int32_t fiveColour) {
  return OthersGameMessage(NameOf(info, 1), NameOf(info, 2), ResultInNames(info, fiveColour));
}

std::string SideChosenMessage(int32_t personColour, const RecordInfo& info) {
  // Colours are 1 and 2, so 3 minus one is the other.
  return SideChosenMessage(PlayerLabel(info, personColour), PlayerLabel(info, 3 - personColour));
}

std::string SideQuestionWithKeys(const RecordInfo& info, const char* blackKey, const char* whiteKey,
                                 const char* neitherKey) {
  return SideQuestionWithKeys(PlayerLabel(info, 1), PlayerLabel(info, 2), blackKey, whiteKey,
                              neitherKey);
}

}  // namespace orvane::view
