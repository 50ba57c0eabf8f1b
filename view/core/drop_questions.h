// The one rule of both faces for actions that drop moves: a game in progress is not dropped, and
// moves are not taken back from replay, without asking first, unless a file holds them (playing
// on from replay keeps them in the record as a variation, unless the record is too large). A
// question is asked only where something would be lost. The core words the question; each face
// only asks it (a y/n prompt, a dialog) and goes on when the answer is yes.
#pragma once

#include <string>

#include "core/view_core.h"

namespace orvane::view {

enum class Dropping {
  kNewGame,
  kOpenRecord,
  kQuit,
  kPlayFromReplay,  // a stone or a request that plays, while an earlier move is shown
};

// Where the game as it stands is safe: in a record the person saved or opened, unchanged since,
// or in the game kept for the next start. Nothing known is nowhere.
struct GameSafety {
  bool inRecord = false;
  bool kept = false;
};

// The question to ask before the action, or empty when it drops nothing worth asking about. A
// new game or another record drops the kept game; quitting keeps it.
std::string QuestionBefore(const ViewCore& core, Dropping action, GameSafety safety = {});

// The question before the person's stone on the cell; none where the stone is refused anyway.
std::string QuestionBeforePlacing(const ViewCore& core, int32_t row, int32_t column,
                                  GameSafety safety = {});

}  // namespace orvane::view
