// The named levels of the computer's strength, weakest first, each winning clearly against the one
// below it as bench/ladder measures (see the README). Three are classes (width and depth); the
// others are the engine's own ways of playing, offered only when the program hands the view the
// engine's SetPlay: below the weakest class a person's kinds of mistakes, above the strongest
// class Orvane's own search with a time budget.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/play_settings.h"
#include "player_api.h"

namespace orvane::view {

struct Level {
  const char* name;   // in English, as the settings keep it; translated where it is shown
  Strength strength;  // the class, kept in the engine beside an own play too
  OrvanePlay play;    // ORVANE_PLAY_CLASS for a level that is a class
};

std::span<const Level> Levels();
bool IsClassLevel(const Level& level);
// The level named so (any case), or null.
const Level* FindLevel(std::string_view name);
// The strongest level; the hint searches with its play on a shorter budget.
const Level& StrongestLevel();
// How the level plays, in a few words: "width 3, depth 6", "20% mistakes", "1000 ms search".
std::string LevelDetail(const Level& level);
// The level's name for a class, or "Custom" for a class that is no level.
const char* LevelName(Strength strength);

}  // namespace orvane::view
