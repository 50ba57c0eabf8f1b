// The levels: classes through the program's commands, the engine's own plays through SetPlay,
// each game with its own seed.
#include "core/play_settings.h"

#include <algorithm>
#include <chrono>

#include "core/levels.h"
#include "core/messages.h"
#include "core/translation.h"
#include "game_facts.h"
#include "strong/time_manager.h"

namespace orvane::view {

namespace {

// Levels in order, twice their index, so a class between two levels lies at an odd number.
int32_t LevelPosition(const Level& level) {
  // The index comes from the address, so the level must be an element of Levels() itself, not a
  // copy.
  return 2 * static_cast<int32_t>(&level - Levels().data());
}

// Width decides before depth: width 4, depth 2 counts as stronger than width 3, depth 9.
bool Stronger(Strength a, Strength b) {
  return a.width > b.width || (a.width == b.width && a.depth > b.depth);
}

// A custom class lies just above the strongest class level it beats.
int32_t ClassPosition(Strength strength) {
  // Stays -1 for a class that beats no class level, which puts it below the first level's 0.
  int32_t position = -1;
  for (const Level& level : Levels()) {
    if (!IsClassLevel(level)) continue;
    if (level.strength.width == strength.width && level.strength.depth == strength.depth)
      return LevelPosition(level);
    // Later levels overwrite earlier ones, so this relies on the list running from weakest to
    // strongest. Beating the level at index 2 gives 5, between 4 and 6.
    if (Stronger(strength, level.strength)) position = LevelPosition(level) + 1;
  }
  return position;
}

}  // namespace

void PlaySettings::Attach(GameCommandProcFn proc) {
  m_proc = proc;
  m_seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The strength and the own level stay, so a detached copy can still name the level in force, while
// OffersOwnPlay() turns false.
void PlaySettings::Detach() {
  m_proc = nullptr;
  m_setPlay = nullptr;
  m_setMaxMemory = nullptr;
}

Strength PlaySettings::SetStrength(int32_t width, int32_t depth) {
  m_ownLevel = nullptr;
  m_proc(CMD_SETCLASS, width, depth);
  // Read back, so m_strength holds the class the program reports, not the one asked for.
  return GetStrength();
}

Strength PlaySettings::GetStrength() {
  m_proc(CMD_GETCLASS, reinterpret_cast<intptr_t>(&m_strength.width),
         reinterpret_cast<intptr_t>(&m_strength.depth));
  return m_strength;
}

bool PlaySettings::CanChangeStrength(int32_t widthStep, int32_t depthStep) const {
  const int32_t width = m_strength.width + widthStep, depth = m_strength.depth + depthStep;
  return width >= 1 && width <= kMaxWidth && depth >= 1 && depth <= kMaxDepth;
}

bool PlaySettings::ChangeStrength(int32_t widthStep, int32_t depthStep) {
  // Refreshes m_strength, which CanChangeStrength measures the step from.
  const Strength before = GetStrength();
  // At a limit nothing changes, not even a level of the engine's own play in force.
  if (!CanChangeStrength(widthStep, depthStep)) return false;
  SetStrength(before.width + widthStep, before.depth + depthStep);
  return true;
}

bool PlaySettings::CanPlay(const Level& level) const {
  return IsClassLevel(level) || OffersOwnPlay();
}

bool PlaySettings::SetLevel(const Level& level) {
  if (!CanPlay(level)) return false;
  SetStrength(level.strength.width, level.strength.depth);
  // Must follow SetStrength, which clears m_ownLevel. For a class level it stays null and
  // ApplyPlay does nothing.
  m_ownLevel = IsClassLevel(level) ? nullptr : &level;
  ApplyPlay();
  return true;
}

const Level* PlaySettings::NeighbourLevel(int32_t step) const {
  const int32_t now =
      m_ownLevel != nullptr ? LevelPosition(*m_ownLevel) : ClassPosition(m_strength);
  const Level* target = nullptr;
  for (const Level& level : Levels()) {
    if (!CanPlay(level)) continue;
    const int32_t position = LevelPosition(level);
    // The list ascends, so going up takes the first level above and going down the last one below.
    // From a custom class at 5, with all levels available, up gives the level at 6 and down the
    // one at 4.
    if (step > 0 && position > now && target == nullptr) target = &level;
    if (step < 0 && position < now) target = &level;
  }
  return target;
}

const char* PlaySettings::LevelNameNow() const {
  return m_ownLevel != nullptr ? m_ownLevel->name : LevelName(m_strength);
}

std::string PlaySettings::StrengthDetail() const {
  return m_ownLevel != nullptr ? LevelDetail(*m_ownLevel) : ClassDetail(m_strength);
}

std::string PlaySettings::StrengthText() const {
  return LevelAndDetail(Translate(LevelNameNow()), StrengthDetail());
}

PlaySettings::InForce PlaySettings::PlayInForce() {
  return {GetStrength(), m_ownLevel};
}

void PlaySettings::Restore(const InForce& play) {
  SetStrength(play.strength.width, play.strength.depth);
  // Set after SetStrength for the same reason as in SetLevel.
  m_ownLevel = play.ownLevel;
  ApplyPlay();
}

void PlaySettings::PlayForHint() {
  if (!OffersOwnPlay()) return;
  // Works on a copy and leaves m_ownLevel and m_strength alone, so that PlayAfterHint still knows
  // what to bring back.
  OrvanePlay hintPlay = StrongestLevel().play;
  hintPlay.budget_ms = timing::HintBudgetMs(hintPlay.budget_ms);
  ApplyPlay(hintPlay);
}

void PlaySettings::PlayAfterHint() {
  if (!OffersOwnPlay()) return;
  // Back to the play in force: its own, or the class, which SetClass restores.
  if (m_ownLevel != nullptr) {
    ApplyPlay();
  } else {
    m_proc(CMD_SETCLASS, m_strength.width, m_strength.depth);
  }
}

void PlaySettings::SetSeed(uint64_t seed) {
  m_seed = seed;
  ApplyPlay();
}

void PlaySettings::NextGame() {
  // With a class in force ApplyPlay sends nothing; the new seed then waits in m_seed for the next
  // own play or hint.
  ++m_seed;
  ApplyPlay();
}

void PlaySettings::CapMoveTime(int32_t milliseconds) {
  // A negative cap becomes 0, which means none.
  m_moveTimeCap = std::max(0, milliseconds);
  ApplyPlay();
}

void PlaySettings::CapThreads(int32_t threads) {
  m_threadCap = std::max(0, threads);
  ApplyPlay();
}

void PlaySettings::ApplyPlay() {
  if (m_ownLevel != nullptr) ApplyPlay(m_ownLevel->play);
}

void PlaySettings::ApplyPlay(const OrvanePlay& play) {
  OrvanePlay seeded = play;
  seeded.seed = m_seed;
  // The cap on a move's time touches only the strong style; the seed and the thread cap apply to
  // every style.
  if (seeded.style == ORVANE_PLAY_STRONG)
    seeded.budget_ms = timing::MoveBudgetMs(seeded.budget_ms, m_moveTimeCap);
  // The cap only lowers: with a cap of 4, a level asking for 8 threads gets 4 and one asking for 2
  // keeps 2.
  if (m_threadCap > 0) seeded.threads = std::min(seeded.threads, m_threadCap);
  m_setPlay(&seeded);
}

}  // namespace orvane::view
