// A record of a game between two other people (IsOthersGame): the players by their names, the
// result in their names, and the choice of a side before playing on, in the words of messages.h.
#pragma once

#include <cstdint>
#include <string>

#include "core/record_info.h"

namespace orvane::view {

class ViewCore;

// The player of a colour as shown beside the stones: "● Alice", or "● Black" when unnamed.
std::string PlayerLabel(const RecordInfo& info, int32_t colour);
// The result in the players' names, as "Bob wins by resignation": from a five on the board
// (fiveColour, 0 for none), otherwise from the record's RE; empty when neither tells.
std::string ResultInNames(const RecordInfo& info, int32_t fiveColour);
// The result of the game shown in the core, as ResultInNames tells it.
std::string ResultInNames(const ViewCore& core);
// What opening such a record says after the count of moves.
std::string OthersGameMessage(const RecordInfo& info, int32_t fiveColour);
// What choosing a side says.
std::string SideChosenMessage(int32_t personColour, const RecordInfo& info);
// The question before playing on (SideQuestion() for a dialog) with the keys that answer it, as
// "b", "w" and "Esc", for a message line or a box of buttons.
std::string SideQuestionWithKeys(const RecordInfo& info, const char* blackKey, const char* whiteKey,
                                 const char* neitherKey);

}  // namespace orvane::view
