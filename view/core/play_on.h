// The choice before play goes on from a replayed move: the colour the person takes and the level
// the computer plays at, the present ones offered first so that one key goes on as before. Every
// face asks it before the person's stone goes on a replayed position (a dialog, a prompt) from
// what is here, and the choice takes effect before the stone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/view_core.h"

namespace orvane::view {

struct Level;

struct PlayOnChoice {
  int32_t personColour = 1;
  const Level* level = nullptr;  // null: the level in force, a class that is no named level
};

// Whether the person chooses before their stone on the cell: in replay, where it may go.
bool ChoosesBeforePlacing(const ViewCore& core, int32_t row, int32_t column);
// The choice that changes nothing: the person's colour and the level in force. In a game between
// others, where the person has none, the colour to move in the position shown.
PlayOnChoice PresentPlayOnChoice(const ViewCore& core);
// The levels offered, weakest first: those the computer can play, after null for the level in
// force where it is none of them.
std::vector<const Level*> PlayOnLevels(const ViewCore& core);
// A level as the choice shows it, "Club (width 3, depth 6)"; null: the level in force.
std::string PlayOnLevelText(const ViewCore& core, const Level* level);
// A colour as the choice shows it: "● Black", or in a game between others the player's name.
std::string PlayOnSideText(const ViewCore& core, int32_t colour);
// The question with the choice filled in, naming the move play goes on from with that colour.
std::string PlayOnQuestionOf(const ViewCore& core, const PlayOnChoice& choice);
// The choice takes effect: the level, then the sides; what is already so is left as it is.
void TakePlayOnChoice(ViewCore& core, const PlayOnChoice& choice);
// Whether, the choice taken, the computer opens rather than the person's stone going on: play
// goes on from the start, where the colour to move is the computer's.
bool ComputerOpensAfterChoice(const ViewCore& core);

}  // namespace orvane::view
