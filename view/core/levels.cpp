/*
 * Holds the table of levels and answers from it by name, by class and in words. The order of the
 * rows carries meaning: StrongestLevel takes the last one. The style of a level's play decides how
 * LevelDetail describes it and whether LevelName may answer with it.
 */
#include "core/levels.h"

#include <algorithm>
#include <cctype>

#include "core/messages.h"
#include "core/translation.h"
#include "strong/time_manager.h"

namespace orvane::view {

namespace {

constexpr OrvanePlay kClassPlay = {ORVANE_PLAY_CLASS, 0, 0, 0, 0, 0, 0};

constexpr OrvanePlay Fallible(int32_t mistakePercent, bool missesFours) {
  return {ORVANE_PLAY_FALLIBLE, mistakePercent, missesFours ? 1 : 0, 0, 0, 0, 0};
}

constexpr OrvanePlay Strong(int32_t budgetMs, bool foursOnly, int32_t threads) {
  return {ORVANE_PLAY_STRONG, 0, 0, budgetMs, 0, foursOnly ? 1 : 0, threads};
}

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // tolower is undefined for negative values other than EOF, which a plain char outside ASCII
    // can be; hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::span<const Level> Levels() {
  // Static, because FindLevel and StrongestLevel hand out pointers and references into the table.
  static const Level kLevels[] = {
      {ORVANE_N_("Child"), {1, 1}, Fallible(40, true)},
      {ORVANE_N_("Novice"), {1, 1}, Fallible(20, false)},
      {ORVANE_N_("Beginner"), {1, 1}, kClassPlay},
      {ORVANE_N_("Club"), {3, 6}, kClassPlay},
      {ORVANE_N_("Expert"), {4, 10}, kClassPlay},
      {ORVANE_N_("Master"), {4, 10}, Strong(timing::kMasterMs, true, 1)},
      {ORVANE_N_("Grandmaster"), {4, 10}, Strong(timing::kGrandmasterMs, false, 2)},
  };
  return kLevels;
}

bool IsClassLevel(const Level& level) {
  return level.play.style == ORVANE_PLAY_CLASS;
}

const Level* FindLevel(std::string_view name) {
  for (const Level& level : Levels()) {
    if (SameName(level.name, name)) return &level;
  }
  return nullptr;
}

const Level& StrongestLevel() {
  return Levels().back();
}

std::string LevelDetail(const Level& level) {
  switch (level.play.style) {
    case ORVANE_PLAY_FALLIBLE:
      return MistakesDetail(level.play.mistake_percent);
    case ORVANE_PLAY_STRONG:
      return SearchTimeDetail(level.play.budget_ms);
    default:
      return ClassDetail(level.strength);
  }
}

const char* LevelName(Strength strength) {
  for (const Level& level : Levels()) {
    // Child, Novice and Beginner all have width 1 and depth 1. Without the check for a class, that
    // strength would be named "Child", the first row that matches, and not "Beginner".
    if (IsClassLevel(level) && level.strength.width == strength.width &&
        level.strength.depth == strength.depth)
      return level.name;
  }
  return ORVANE_N_("Custom");
}

}  // namespace orvane::view
