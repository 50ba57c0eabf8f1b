// Games played to a five over the protocol: Orvane against a scripted opponent, and two Orvane
// processes against each other through a small manager.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "child_process.h"

namespace {

constexpr int kSide = 15;

// An independent record of the game, so legality and the five are not judged by the program under
// test. Cells are indexed row first, [y][x], and 0 means empty.
class Board {
 public:
  // Places a stone; false when the cell is off the board or taken.
  bool Place(int x, int y, int colour) {
    // The bounds come before the cell is read, because the short-circuit keeps the index inside
    // the array.
    if (x < 0 || y < 0 || x >= kSide || y >= kSide || m_cells[y][x] != 0) return false;
    m_cells[y][x] = colour;
    return true;
  }
  bool Empty(int x, int y) const { return m_cells[y][x] == 0; }

  // Looks only at the lines through one occupied cell. Calling it after each placed stone is
  // enough, since a new five must contain the newest stone.
  bool MakesFive(int x, int y) const {
    const int colour = m_cells[y][x];
    constexpr int kSteps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (const auto& step : kSteps) {
      // Counts the stone itself once, then adds both directions: with stones at x 3, 4, 6 and 7, a
      // new one at 5 gives 1+2+2 = 5.
      int run = 1;
      for (int sign : {-1, 1}) {
        for (int k = 1;; ++k) {
          const int cx = x + sign * k * step[0], cy = y + sign * k * step[1];
          if (cx < 0 || cy < 0 || cx >= kSide || cy >= kSide || m_cells[cy][cx] != colour) break;
          ++run;
        }
      }
      if (run >= 5) return true;
    }
    return false;
  }

 private:
  int m_cells[kSide][kSide] = {};
};

bool ParseMove(const std::string& line, int& x, int& y) {
  char end = 0;
  // The trailing %c catches anything after the second number: "7,7" converts two items, "7,7x"
  // three and is rejected.
  return std::sscanf(line.c_str(), "%d,%d%c", &x, &y, &end) == 2;
}

std::string Cell(int x, int y) {
  return std::to_string(x) + "," + std::to_string(y);
}

TEST(ProtocolMatch, OrvaneBeatsAnOpponentThatPlaysTheEdges) {
  ChildProcess engine(ORVANE_PROGRAM);
  std::string line;
  engine.Send("START 15\nBEGIN\n");
  ASSERT_TRUE(engine.ReadLine(line));
  ASSERT_EQ(line, "OK");
  Board board;
  int opponentIndex = 0;
  for (int move = 0; move < 60; ++move) {
    ASSERT_TRUE(engine.ReadLine(line));
    int x = 0, y = 0;
    ASSERT_TRUE(ParseMove(line, x, y)) << line;
    ASSERT_TRUE(board.Place(x, y, 1)) << "illegal move " << line;
    if (board.MakesFive(x, y)) {
      engine.Send("TURN 0,14\n");
      ASSERT_TRUE(engine.ReadLine(line));
      EXPECT_EQ(line.rfind("ERROR", 0), 0u) << "play after the five must be refused: " << line;
      engine.Send("END\n");
      EXPECT_EQ(engine.Wait(), 0);
      return;
    }
    // The opponent walks along the top edge, then the bottom one, skipping taken cells.
    int ox = 0, oy = 0;
    // Indices 0 to 14 give the top edge and later ones the bottom: 17 becomes 2,14. The index
    // advances even for a taken cell, so the search moves on.
    do {
      ox = opponentIndex % kSide;
      oy = opponentIndex / kSide == 0 ? 0 : kSide - 1;
      ++opponentIndex;
    } while (!board.Empty(ox, oy));
    ASSERT_TRUE(board.Place(ox, oy, 2));
    engine.Send("TURN " + Cell(ox, oy) + "\n");
  }
  FAIL() << "Orvane did not complete five";
}

TEST(ProtocolMatch, TwoOrvanesPlayFromAnEmptyBoardToAFive) {
  ChildProcess strong(ORVANE_PROGRAM), weak(ORVANE_PROGRAM);
  ChildProcess* players[2] = {&strong, &weak};
  std::string line;
  strong.Send("START 15\nINFO width 4\nINFO max_depth 4\n");
  weak.Send("START 15\nINFO width 1\nINFO max_depth 1\n");
  for (ChildProcess* player : players) {
    ASSERT_TRUE(player->ReadLine(line));
    ASSERT_EQ(line, "OK");
  }
  Board board;
  // Only the first player gets BEGIN; the other starts on its first TURN. Each answer is checked,
  // then passed on as the opponent's TURN, so exactly one process owes a move at a time.
  strong.Send("BEGIN\n");
  for (int move = 0; move < kSide * kSide; ++move) {
    ChildProcess& mover = *players[move % 2];
    ASSERT_TRUE(mover.ReadLine(line)) << "no answer at move " << move;
    int x = 0, y = 0;
    ASSERT_TRUE(ParseMove(line, x, y)) << "move " << move << ": " << line;
    ASSERT_TRUE(board.Place(x, y, move % 2 + 1)) << "illegal move " << move << ": " << line;
    if (board.MakesFive(x, y)) {
      for (ChildProcess* player : players) {
        player->Send("END\n");
        EXPECT_EQ(player->Wait(), 0);
      }
      return;
    }
    players[(move + 1) % 2]->Send("TURN " + Cell(x, y) + "\n");
  }
  FAIL() << "the board filled without a five";
}

}  // namespace
