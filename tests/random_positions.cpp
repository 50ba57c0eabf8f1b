#include "random_positions.h"

#include <vector>

#include "engine_support.h"

namespace orvane::engine {

namespace {

int32_t Below(std::mt19937& random, int32_t bound) {
  return static_cast<int32_t>(random() % static_cast<uint32_t>(bound));
}

// Places a stone near an existing one most of the time, as games do; a stone that would
// complete five is taken back again unless fives are allowed.
void PlayRandomStones(CPlayer& player, std::mt19937& random, int32_t stones, bool allowFive) {
  std::vector<Stone> placed;
  int32_t colour = 1 + Below(random, 2);
  for (int32_t attempt = 0; attempt < stones * 20 && static_cast<int32_t>(placed.size()) < stones;
       ++attempt) {
    int32_t row = Below(random, kBoardSize), column = Below(random, kBoardSize);
    if (!placed.empty() && Below(random, 10) < 8) {
      const Stone& near =
          placed[static_cast<size_t>(Below(random, static_cast<int32_t>(placed.size())))];
      row = near.row + Below(random, 5) - 2;
      column = near.column + Below(random, 5) - 2;
    }
    if (!player.Go(row, column, colour)) continue;
    if (player.m_winner != 0 && !allowFive) {
      player.Back(row, column);
      continue;
    }
    placed.push_back({row, column, colour});
    if (player.m_winner != 0) return;
    if (Below(random, 10) < 8) colour = 3 - colour;
  }
}

// A run of three or four stones of one colour with both ends open where the board allows.
void PlaceRun(CPlayer& player, std::mt19937& random) {
  constexpr int32_t kSteps[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
  const auto& step = kSteps[Below(random, 4)];
  const int32_t length = 3 + Below(random, 2);
  const int32_t colour = 1 + Below(random, 2);
  const int32_t row = 2 + Below(random, 11), column = 2 + Below(random, 11);
  for (int32_t k = 0; k < length; ++k) {
    player.Go(row + k * step[0], column + k * step[1], colour);
    if (player.m_winner != 0) player.Back(row + k * step[0], column + k * step[1]);
  }
}

void TakeBackRandomStones(CPlayer& player, std::mt19937& random, int32_t count) {
  for (int32_t k = 0; k < count * 50 && count > 0; ++k) {
    const int32_t row = Below(random, kBoardSize), column = Below(random, kBoardSize);
    if (player.Back(row, column)) --count;
  }
}

void FillBoard(CPlayer& player) {
  for (int32_t row = 0; row < kBoardSize; ++row) {
    for (int32_t column = 0; column < kBoardSize; ++column) {
      player.Go(row, column, FullBoardColour(row, column));
    }
  }
}

}  // namespace

RandomPosition MakeRandomPosition(std::mt19937& random, bool searched) {
  RandomPosition position{CPlayer(), 1 + Below(random, 2)};
  CPlayer& player = position.player;
  // Now and then an engine that was never reset, whose scores do not start from the board's.
  if (searched || Below(random, 25) != 0) player.Initialize(nullptr);
  const int32_t kind = Below(random, searched ? 18 : 20);
  if (kind < 12) {
    PlayRandomStones(player, random, (searched ? 1 : 0) + Below(random, 121), false);
  } else if (kind < 15) {
    PlayRandomStones(player, random, Below(random, 30), false);
    for (int32_t runs = 1 + Below(random, 3); runs > 0; --runs)
      PlaceRun(player, random);
  } else if (kind < 18) {
    PlayRandomStones(player, random, 30 + Below(random, 70), false);
    TakeBackRandomStones(player, random, 3 + Below(random, 15));
  } else if (kind < 19) {
    FillBoard(player);
    TakeBackRandomStones(player, random, Below(random, 8));
  } else {
    PlayRandomStones(player, random, 60, true);
  }
  // Priorities from an earlier ranking, which the ranking for colour 0 reads.
  if (Below(random, 2) == 0) {
    Candidate list[kMaxWidth];
    player.RankCandidates(list, 1 + Below(random, 2));
  }
  const int32_t colourKind = searched ? 19 : Below(random, 20);
  if (colourKind < 2) position.colour = 0;
  if (colourKind == 2) position.colour = 3;
  return position;
}

}  // namespace orvane::engine
