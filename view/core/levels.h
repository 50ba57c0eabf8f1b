// The named levels of the computer's strength, each a class (width and depth) that wins clearly
// against the one below it, as measured by bench/ladder (see the README).
#pragma once

#include <span>

#include "core/view_core.h"

struct Level {
  const char* name;
  Strength strength;
};

std::span<const Level> Levels();
// The level's name for a class, or "Custom" for a class between the levels.
const char* LevelName(Strength strength);
