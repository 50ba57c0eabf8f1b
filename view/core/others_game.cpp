#include "core/others_game.h"

#include "core/game_record.h"
#include "core/view_core.h"

namespace orvane::view {

namespace {

std::string NameOf(const RecordInfo& info, int32_t colour) {
  const std::string& name = colour == 1 ? info.blackName : info.whiteName;
  if (!name.empty()) return name;
  return colour == 1 ? "Black" : "White";
}

// How RE says a game was won after "B+" or "W+".
std::string WonHow(const std::string& how) {
  if (how == "R" || how == "Resign") return " by resignation";
  if (how == "T" || how == "Time") return " on time";
  if (how == "F" || how == "Forfeit") return " by forfeit";
  return "";
}

}  // namespace

std::string PlayerLabel(const RecordInfo& info, int32_t colour) {
  return std::string(StoneGlyph(colour)) + " " + NameOf(info, colour);
}

std::string ResultInNames(const RecordInfo& info, int32_t fiveColour) {
  if (fiveColour != 0) return NameOf(info, fiveColour) + " wins with five in a row";
  const std::string& result = info.result;
  if (result.size() >= 2 && result[1] == '+' && (result[0] == 'B' || result[0] == 'W'))
    return NameOf(info, result[0] == 'B' ? 1 : 2) + " wins" + WonHow(result.substr(2));
  if (result == "0" || result == "Draw" || result == "D") return "A draw";
  if (result == "Void") return "No result";
  return "";
}

std::string ResultInNames(const ViewCore& core) {
  bool fives[kCells];
  int32_t board[kCells];
  for (int32_t cell = 0; cell < kCells; ++cell)
    board[cell] = core.ShownStoneAt(cell / kSide, cell % kSide);
  // A game taken back or played on from its record no longer has the record's result.
  RecordInfo info = core.Info();
  if (!IsAsRecorded(core)) info.result.clear();
  return ResultInNames(info, MarkFives(board, fives));
}

std::string OthersGameMessage(const RecordInfo& info, int32_t fiveColour) {
  const std::string result = ResultInNames(info, fiveColour);
  return NameOf(info, 1) + " played " + StoneGlyph(1) + ", " + NameOf(info, 2) + " played " +
         StoneGlyph(2) + (result.empty() ? "" : ": " + result) +
         ". To play on from a move, choose a side first.";
}

std::string SideChosenMessage(int32_t personColour, const RecordInfo& info) {
  return "You play " + PlayerLabel(info, personColour) + ", the computer plays " +
         PlayerLabel(info, 3 - personColour) + ".";
}

std::string SideQuestion() {
  return "Play on from here as which side?";
}

std::string SideQuestionWithKeys(const RecordInfo& info, const char* blackKey, const char* whiteKey,
                                 const char* neitherKey) {
  return SideQuestion() + " " + blackKey + ": " + PlayerLabel(info, 1) + ", " + whiteKey + ": " +
         PlayerLabel(info, 2) + ", " + neitherKey + ": neither.";
}

}  // namespace orvane::view
