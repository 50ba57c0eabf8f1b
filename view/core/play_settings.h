// How the computer plays: the class (width and depth) through the program's commands, a level of
// the engine's own play through its SetPlay, each game's seed, the caps on a move's time and
// threads, and the memory the engine's own search may take. Only these settings reach the
// engine's play; the game itself is Game's.
#pragma once

#include <cstdint>
#include <string>

#include "player_api.h"
#include "ui_api.h"

namespace orvane::view {

struct Level;

struct Strength {
  int32_t width;
  int32_t depth;
};

// From this depth on a class's search may take long enough for the faces to say they think.
inline constexpr int32_t kLongSearchDepth = 8;

class PlaySettings {
 public:
  // The program's command procedure; the seed starts from the clock.
  void Attach(GameCommandProcFn proc);
  // The engine's SetPlay, when the program hands it over: the levels beyond the classes.
  void AttachPlay(SetPlayFn setPlay) { m_setPlay = setPlay; }
  // The engine's SetMaxMemory, when the program hands it over.
  void AttachMaxMemory(SetMaxMemoryFn setMaxMemory) { m_setMaxMemory = setMaxMemory; }
  // From now on nothing reaches the program nor the engine: a copy for painting.
  void Detach();

  // The class
  // Sets the class, which leaves any level of the engine's own play.
  Strength SetStrength(int32_t width, int32_t depth);
  // Asks the program for its class.
  Strength GetStrength();
  // The class as last asked or set, for drawing while a command runs.
  Strength KnownStrength() const { return m_strength; }
  // Whether the step stays within the engine's limits, from the class as last asked or set.
  bool CanChangeStrength(int32_t widthStep, int32_t depthStep) const;
  // Steps the width and the depth; false, changing nothing, at a limit.
  bool ChangeStrength(int32_t widthStep, int32_t depthStep);

  // Levels (the list in levels.h). A level of the engine's own play is available only with
  // SetPlay; a class chosen by width and depth leaves any such level.
  bool OffersOwnPlay() const { return m_setPlay != nullptr; }
  bool CanPlay(const Level& level) const;
  // Plays at the level from now on; false when it is not available.
  bool SetLevel(const Level& level);
  // The available level a step above or below the one in force (from the class as last asked or
  // set), or null at the strongest or the weakest.
  const Level* NeighbourLevel(int32_t step) const;
  // The level in force: an own play's name, a class level's, or "Custom".
  const char* LevelNameNow() const;
  // How the level in force plays, as "width 3, depth 6" or "1000 ms search".
  std::string StrengthDetail() const;
  // The level in force and how it plays, as "Club (width 3, depth 6)".
  std::string StrengthText() const;
  // Whether the computer's next search may take long: any level of the engine's own play, or a
  // deep class.
  bool SearchMayTakeLong() const {
    return m_ownLevel != nullptr || m_strength.depth >= kLongSearchDepth;
  }

  // The play in force, to be set again after stones were set up at the weakest class.
  struct InForce {
    Strength strength;
    const Level* ownLevel;
  };
  InForce PlayInForce();
  void Restore(const InForce& play);
  // The hint searches as the strongest level does on a short budget, when the engine offers its
  // own play; afterwards the play in force comes back.
  void PlayForHint();
  void PlayAfterHint();

  // Seeds and caps
  // The seed of the engine's draws among moves it values alike; every new game takes the next
  // one, so a game is repeated only with the same seed.
  void SetSeed(uint64_t seed);
  void NextGame();
  // At most this many milliseconds a move for the engine's own search (0: the level's budget).
  void CapMoveTime(int32_t milliseconds);
  // At most this many threads for the engine's own search (0: the level's number).
  void CapThreads(int32_t threads);
  // The memory the engine's own search may take, when the engine offers to limit it (0: none).
  void LimitEngineMemory(int64_t bytes) {
    if (m_setMaxMemory != nullptr) m_setMaxMemory(bytes);
  }

 private:
  // Gives the engine the play in force again, with this game's seed and the caps.
  void ApplyPlay();
  void ApplyPlay(const OrvanePlay& play);

  GameCommandProcFn m_proc = nullptr;
  SetPlayFn m_setPlay = nullptr;
  SetMaxMemoryFn m_setMaxMemory = nullptr;
  Strength m_strength = {0, 0};
  const Level* m_ownLevel = nullptr;  // the level of own play in force, or null for the class
  uint64_t m_seed = 0;
  int32_t m_moveTimeCap = 0;
  int32_t m_threadCap = 0;
};

}  // namespace orvane::view
