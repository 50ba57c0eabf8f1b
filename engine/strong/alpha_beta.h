// The alpha-beta search below the root of Orvane's own search: negamax with an empty window for
// every move after the first, over the candidate moves (fewer the deeper), with a transposition
// table shared by the searching threads. A block of a four costs no depth, and at the horizon a
// win by fours is looked for before the position is weighed. Every thread stops at one signal:
// the deadline, or the deciding thread being done.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "strong/strong_board.h"
#include "strong/strong_table.h"

namespace orvane::engine::strong {

using Clock = std::chrono::steady_clock;

// When the searching threads stop: at the deadline, or when the one that decides is done.
class StopSignal {
 public:
  // `stopped`, when given, is asked with the clock: true stops as the deadline does.
  explicit StopSignal(Clock::time_point deadline, bool (*stopped)(void* context) = nullptr,
                      void* stoppedContext = nullptr)
      : m_deadline(deadline), m_stopped(stopped), m_stoppedContext(stoppedContext) {}
  bool Check() {
    if (Clock::now() >= m_deadline || (m_stopped != nullptr && m_stopped(m_stoppedContext)))
      Raise();
    return Raised();
  }
  void Raise() { m_raised.store(true, std::memory_order_relaxed); }
  bool Raised() const { return m_raised.load(std::memory_order_relaxed); }

 private:
  const Clock::time_point m_deadline;
  bool (*const m_stopped)(void* context);
  void* const m_stoppedContext;
  std::atomic<bool> m_raised{false};
};

class AlphaBeta {
 public:
  AlphaBeta(Board& board, StrongTable& table, StopSignal& stop, bool foursAtHorizon)
      : m_board(board), m_table(table), m_stop(stop), m_foursAtHorizon(foursAtHorizon) {}

  // The value of the colour's move at `cell` for the colour, searched `depth` plies deep, within
  // (alpha, beta); meaningless once Stopped.
  int ValueOfMove(int cell, int colour, int depth, int alpha, int beta) {
    m_board.Place(cell, colour);
    const int value = -Search(Other(colour), depth - 1, 1, -beta, -alpha);
    m_board.Remove(cell);
    return value;
  }
  bool Stopped() const { return m_stop.Raised(); }
  int64_t Nodes() const { return m_nodes; }

 private:
  // Negamax value of the position for the side to move, within (alpha, beta).
  int Search(int colour, int depth, int ply, int alpha, int beta);
  // The value for `colour` of its move at `cell`, searched below the node at `ply`.
  int ChildValue(int cell, bool first, int colour, int childDepth, int ply, int alpha, int beta);
  int QuietValue(int colour) const;
  // Counts the node; the clock is read every 1024 of them.
  bool TimeUp() {
    if ((++m_nodes & 1023) == 0) return m_stop.Check();
    return m_stop.Raised();
  }

  Board& m_board;
  StrongTable& m_table;
  StopSignal& m_stop;
  bool m_foursAtHorizon;
  int64_t m_nodes = 0;
};

// The root of one iteration: every candidate gets its value or is shown to be worse than the
// best; among those equal to the best one is drawn at random.
struct RootResult {
  int cell = kNoCell;
  int value = -kWin;
};

RootResult SearchRoot(AlphaBeta& search, const std::vector<int>& moves, int colour, int depth,
                      std::mt19937_64& random);

}  // namespace orvane::engine::strong
