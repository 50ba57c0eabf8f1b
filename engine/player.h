// The move engine: one 15 x 15 position with, for every line of five cells (a tuple), how many
// stones of each colour it holds, and for every empty cell a threat score per colour derived from
// those counts.
//
// CPlayer keeps the tuple counts (m_tuple), the cells with their stones, scores and last ranking
// priority (m_cell), the weights of a live tuple by its stones (m_weight), the colour that has
// completed five (m_winner) and the search class (m_width, m_depth). Go and Back are the only ways
// in which stones enter and leave the position (the reset replays a board through Go); both update
// the counts and scores of the at most 20 tuples through the cell, so the ranking reads scores
// without recomputing anything. GetBestPos ranks the empty cells and searches the best few of
// them for forced fives, placing and taking back trial stones on the one position. Each object
// also owns what its searches remember: the transposition table of the fast search and the count
// of the lines they examined.
#pragma once

#include <cstdint>
#include <memory>

#include "game_facts.h"

namespace orvane::engine {

inline constexpr int32_t kBoardSize = kBoardSide;
inline constexpr int32_t kCellCount = kBoardCells;
inline constexpr int32_t kDirectionCount = kLineDirections;
// A tuple entry that holds a stone of the other colour: the tuple is dead for this colour.
inline constexpr int32_t kDead = -1;

enum Direction : int32_t {
  DIR_ANTIDIAG = 0,    // down and to the left; the start is the upper right end
  DIR_VERTICAL = 1,    // down
  DIR_DIAGONAL = 2,    // down and to the right
  DIR_HORIZONTAL = 3,  // to the right
};

// One cell of the engine's position. The four fields are also reached by number, 0 to 3 in
// declaration order, so that the score of colour c is field c and the other colour's is field
// 3 - c; the ranking relies on this (colour 0 reads the stone and the priority).
struct Cell {
  int32_t stone;     // 0 empty, else the colour 1 or 2 of its stone
  int32_t score1;    // threat score for colour 1
  int32_t score2;    // threat score for colour 2
  int32_t priority;  // the value the last ranking computed for this cell

  int32_t Field(int32_t number) const;
  int32_t& Score(int32_t colour) { return colour == 1 ? score1 : score2; }
  int32_t Score(int32_t colour) const { return colour == 1 ? score1 : score2; }
};

// The fields of Cell by number, 0 to 3.
inline constexpr int32_t Cell::*kCellFields[4] = {&Cell::stone, &Cell::score1, &Cell::score2,
                                                  &Cell::priority};

inline int32_t Cell::Field(int32_t number) const {
  return this->*kCellFields[number];
}

// The ranking's priority of an empty cell for a colour: attack counts one and a half times, so it
// is other + 1.5 * own, truncated toward zero. The scores are reached by field number, so for
// colour 0 this reads the stone (0) and the cell's own last priority.
inline int32_t PriorityOf(int32_t own, int32_t other) {
  return static_cast<int32_t>(static_cast<double>(other) + 1.5 * static_cast<double>(own));
}

inline int32_t RankingPriority(const Cell& cell, int32_t colour) {
  return PriorityOf(cell.Field(colour), cell.Field(3 - colour));
}

// A proposed cell, row first.
struct Candidate {
  int32_t row;
  int32_t column;
};

class TranspositionTable;

// The fast search's table, made at its first use. A copy of a position starts without one, since
// entries only live within one search.
class SearchTable {
 public:
  SearchTable();
  ~SearchTable();
  SearchTable(const SearchTable&) : SearchTable() {}
  SearchTable& operator=(const SearchTable&) { return *this; }

  TranspositionTable& Get();

 private:
  std::unique_ptr<TranspositionTable> m_table;
};

class CPlayer {
 public:
  CPlayer();

  // Resetting and the small operations
  void Initialize(const int32_t* board);
  bool IsWin(int32_t colour) const { return m_winner == colour; }
  void SetClass(int32_t width, int32_t depth);
  void GetClass(int32_t* width, int32_t* depth) const;

  // Placing and taking back stones
  bool Go(int32_t row, int32_t column, int32_t colour);
  bool Back(int32_t row, int32_t column);

  // Choosing a move. GetBestPos answers exactly as GetBestPosExhaustive, the plain min-max over
  // every line with Search, and leaves the same state behind, priorities included; it only
  // examines far fewer lines.
  bool GetBestPos(int32_t* out, int32_t colour);
  bool GetBestPosExhaustive(int32_t* out, int32_t colour);
  int32_t RankCandidates(Candidate* list, int32_t colour);
  // The list RankCandidates would give, without writing any priority.
  int32_t ListCandidates(Candidate* list, int32_t colour);
  int32_t Search(int32_t row, int32_t column, int32_t colour, int32_t ply);

  // What the searches remember: their table, and how many trial stones they have placed since
  // the count was last reset (the lines they examined)
  TranspositionTable& Table() { return m_table.Get(); }
  uint64_t SearchNodeCount() const { return m_searchNodes; }
  void ResetSearchNodeCount() { m_searchNodes = 0; }
  void CountSearchNode() { ++m_searchNodes; }

  int32_t m_tuple[2][kDirectionCount][kBoardSize][kBoardSize] = {};
  Cell m_cell[kBoardSize][kBoardSize] = {};
  int32_t m_weight[kFiveLength + 1] = {};
  int32_t m_winner = 0;
  int32_t m_width = 0;
  int32_t m_depth = 0;

 private:
  // Whether Initialize has run. Until then every score counts from 0 instead of the board's sums,
  // so a removal leaves the cell's scores as they were before its stone, which a removal in the
  // reverse order of placement relies on; afterwards it gives the cell its live tuples' sums.
  bool m_reset = false;
  SearchTable m_table;
  uint64_t m_searchNodes = 0;

  template <bool kWritePriorities>
  int32_t SelectCandidates(Candidate* list, int32_t colour);
  // What both searches do before searching: a won position is refused, an empty board answered
  // with the centre, and otherwise the root is ranked. Answers the number of root candidates, or
  // -1 when the call is settled, with its result in *settled.
  int32_t OpenSearch(int32_t* out, int32_t colour, Candidate* list, bool* settled);
  // Adds to the two scores of every empty cell of a tuple.
  void AddToEmptyCells(int32_t direction, int32_t startRow, int32_t startColumn, int32_t forColour1,
                       int32_t forColour2);
  int32_t RecountTuple(int32_t direction, int32_t startRow, int32_t startColumn,
                       int32_t colour) const;
  bool HasFive(int32_t colour) const;
  bool BoardIsEmpty() const;
};

}  // namespace orvane::engine

