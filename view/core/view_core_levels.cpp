// The levels: classes through the program's commands, the engine's own plays through SetPlay,
// each game with its own seed.
#include <algorithm>

#include "core/levels.h"
#include "core/view_core.h"
#include "strong/time_manager.h"

namespace orvane::view {

namespace {

// Levels in order, twice their index, so a class between two levels lies at an odd number.
int32_t LevelPosition(const Level& level) {
  // The address is subtracted from the start of the table, so `level` must be an element of
  // Levels() itself; a copy would give a meaningless number. The level at index 3 gets 6.
  return 2 * static_cast<int32_t>(&level - Levels().data());
}

// Width decides and depth only breaks ties: width 4, depth 2 outranks width 3, depth 9.
bool Stronger(Strength a, Strength b) {
  return a.width > b.width || (a.width == b.width && a.depth > b.depth);
}

// A custom class lies just above the strongest class level it beats.
int32_t ClassPosition(Strength strength) {
  // One below the first level's 0, so that a class weaker than every class level can still step up
  // to the start of the table.
  int32_t position = -1;
  for (const Level& level : Levels()) {
    if (!IsClassLevel(level)) continue;
    if (level.strength.width == strength.width && level.strength.depth == strength.depth)
      return LevelPosition(level);
    // Later matches overwrite earlier ones, so this relies on the class levels standing weakest
    // first. A class that beats the one at index 2 but not the next class level gets 5.
    if (Stronger(strength, level.strength)) position = LevelPosition(level) + 1;
  }
  return position;
}

}  // namespace

bool ViewCore::SetLevel(const Level& level) {
  m_hint.reset();
  // A refusal clears the hint and sets the message, but leaves the strength and m_ownLevel as they
  // were.
  if (!IsClassLevel(level) && !OffersOwnPlay()) {
    m_message = std::string("The level ") + level.name + " needs the engine's own play.";
    return false;
  }
  SetStrength(level.strength.width, level.strength.depth);
  // The address is kept, not a copy, because LevelPosition later measures it against the table.
  // ApplyPlay and StrengthText read this field, so it is set before both.
  m_ownLevel = IsClassLevel(level) ? nullptr : &level;
  ApplyPlay();
  m_message = "Strength: " + StrengthText() + ".";
  return true;
}

// Only the sign of `step` counts, and 0 finds nothing. Going up keeps the first level above `now`,
// going down the last one below it: from 5, up gives the level at 6 and down the one at 4, passing
// over own-play levels the engine does not offer.
const Level* ViewCore::NeighbourLevel(int32_t step) const {
  const int32_t now =
      m_ownLevel != nullptr ? LevelPosition(*m_ownLevel) : ClassPosition(m_strength);
  const Level* target = nullptr;
  for (const Level& level : Levels()) {
    if (!IsClassLevel(level) && !OffersOwnPlay()) continue;
    const int32_t position = LevelPosition(level);
    if (step > 0 && position > now && target == nullptr) target = &level;
    if (step < 0 && position < now) target = &level;
  }
  return target;
}

void ViewCore::StepLevel(int32_t step) {
  GetStrength();
  const Level* target = NeighbourLevel(step);
  if (target == nullptr) {
    m_hint.reset();
    m_message =
        std::string(step > 0 ? "Already the strongest level: " : "Already the weakest level: ") +
        StrengthText() + ".";
    return;
  }
  SetLevel(*target);
}

const char* ViewCore::LevelNameNow() const {
  return m_ownLevel != nullptr ? m_ownLevel->name : LevelName(m_strength);
}

std::string ViewCore::StrengthDetail() const {
  return m_ownLevel != nullptr ? LevelDetail(*m_ownLevel)
                               : "width " + std::to_string(m_strength.width) + ", depth " +
                                     std::to_string(m_strength.depth);
}

std::string ViewCore::StrengthText() const {
  return std::string(LevelNameNow()) + " (" + StrengthDetail() + ")";
}

void ViewCore::SetSeed(uint64_t seed) {
  m_seed = seed;
  ApplyPlay();
}

void ViewCore::CapMoveTime(int32_t milliseconds) {
  m_moveTimeCap = std::max(0, milliseconds);
  ApplyPlay();
}

void ViewCore::CapThreads(int32_t threads) {
  m_threadCap = std::max(0, threads);
  ApplyPlay();
}

// Under a class level nothing is sent; the seed and the caps wait in their fields until SetLevel
// picks a level of the engine's own play.
void ViewCore::ApplyPlay() {
  if (m_ownLevel != nullptr) ApplyPlay(m_ownLevel->play);
}

void ViewCore::ApplyPlay(const OrvanePlay& play) {
  // Changes go to a copy, so the level's entry in the table keeps its own budget and threads, and
  // a cap lifted later has its full effect.
  OrvanePlay seeded = play;
  seeded.seed = m_seed;
  if (seeded.style == ORVANE_PLAY_STRONG)
    seeded.budget_ms = timing::MoveBudgetMs(seeded.budget_ms, m_moveTimeCap);
  // A cap of 0 means no cap; otherwise it can only lower the count: 8 threads under a cap of 4
  // become 4, and 2 stay 2.
  if (m_threadCap > 0) seeded.threads = std::min(seeded.threads, m_threadCap);
  m_setPlay(&seeded);
}

}  // namespace orvane::view
