// The exhaustive move search: a depth-limited min-max over the best m_width replies of each side,
// looking for nothing but five in a row, examining every line. It is the reference that the fast
// search in search.cpp answers exactly like, down to every priority field it leaves behind.
#include "player.h"
#include "search.h"

namespace orvane::engine {

namespace {
constexpr int32_t kRefused = -1;
}  // namespace

bool CPlayer::GetBestPosExhaustive(int32_t* out, int32_t colour) {
  Candidate list[kMaxWidth];
  bool settled = false;
  const int32_t count = OpenSearch(out, colour, list, &settled);
  if (count < 0) return settled;

  // The best value starts at -1 and must be beaten strictly: a losing candidate is never chosen
  // over entry 0, and of equal values the one listed first wins.
  int32_t bestValue = -1;
  int32_t bestIndex = 0;
  for (int32_t k = 0; k < count; ++k) {
    const int32_t value = Search(list[k].row, list[k].column, colour, 0);
    if (value > bestValue) {
      bestValue = value;
      bestIndex = k;
    }
  }
  out[0] = list[bestIndex].row;
  out[1] = list[bestIndex].column;
  return true;
}

int32_t CPlayer::Search(int32_t row, int32_t column, int32_t colour, int32_t ply) {
  if (m_cell[row][column].stone != 0 || colour == 0) return kRefused;
  CountSearchNode();
  const bool moversStone = ply % 2 == 0;
  int32_t value = moversStone ? m_depth + 1 : -(m_depth + 1);
  const int32_t replier = ReplierOf(colour);

  Go(row, column, colour);
  if (m_winner != 0) {
    value = FiveValue(m_depth, ply);
  } else if (ply == m_depth) {
    value = 0;
  } else {
    Candidate list[kMaxWidth];
    const int32_t count = RankCandidates(list, replier);
    for (int32_t k = 0; k < count; ++k) {
      const int32_t reply = Search(list[k].row, list[k].column, replier, ply + 1);
      // After the mover's stone the opponent picks its best reply, and the other way round.
      if (moversStone ? reply < value : reply > value) value = reply;
    }
  }
  Back(row, column);
  return value;
}

}  // namespace orvane::engine
