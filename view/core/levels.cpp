#include "core/levels.h"

std::span<const Level> Levels() {
  static const Level kLevels[] = {
      {"Beginner", {1, 1}}, {"Casual", {2, 4}},  {"Club", {3, 6}},
      {"Expert", {3, 8}},   {"Master", {4, 10}},
  };
  return kLevels;
}

const char* LevelName(Strength strength) {
  for (const Level& level : Levels()) {
    if (level.strength.width == strength.width && level.strength.depth == strength.depth)
      return level.name;
  }
  return "Custom";
}
