// The library's exports, each handing its call to the one engine object; GetBestPos answers in
// the play style last set, which every SetClass returns to the class's search. Beside the engine
// object lives what Orvane's own search keeps for the whole game: its table, which a new position
// from Initialize empties, and its helper threads, which end when the library is unloaded.
#include <memory>

#include "exports.h"
#include "player.h"
#include "player_api.h"
#include "strong/play_styles.h"
#include "strong/position_review.h"

namespace {
orvane::engine::CPlayer g_player;
// Owned so that the end of a process on Windows can leave it alone: see LeaveTheSearchAlone.
std::unique_ptr<orvane::engine::strong::StrongSearch> g_strongSearchOwner =
    std::make_unique<orvane::engine::strong::StrongSearch>();
orvane::engine::strong::StrongSearch& g_strongSearch = *g_strongSearchOwner;
constexpr OrvanePlay kClassPlay = {ORVANE_PLAY_CLASS, 0, 0, 0, 0, 0, 0};
OrvanePlay g_play = kClassPlay;
}  // namespace

void orvane::engine::LeaveTheSearchAlone() {
  // Kept from its end on purpose: the process is ending, and the memory goes with it.
  static_cast<void>(g_strongSearchOwner.release());
}

extern "C" {

void Initialize(const int32_t* board) {
  g_player.Initialize(board);
  g_strongSearch.NewGame();
}
bool Go(int32_t row, int32_t column, int32_t colour) {
  return g_player.Go(row, column, colour);
}
bool Back(int32_t row, int32_t column) {
  return g_player.Back(row, column);
}
bool GetBestPos(int32_t* out, int32_t colour) {
  if (orvane::engine::strong::IsOwnStyle(g_play))
    return orvane::engine::strong::ChooseStyleMove(g_player, g_play, colour, g_strongSearch, out);
  return g_player.GetBestPos(out, colour);
}
bool IsWin(int32_t colour) {
  return g_player.IsWin(colour);
}
void SetClass(int32_t width, int32_t depth) {
  g_player.SetClass(width, depth);
  g_play = kClassPlay;
}
void GetClass(int32_t* width, int32_t* depth) {
  g_player.GetClass(width, depth);
}

void SetPlay(const OrvanePlay* play) {
  g_play = play != nullptr ? *play : kClassPlay;
}

void SetMaxMemory(int64_t max_memory) {
  g_strongSearch.LimitMemory(max_memory);
}

bool ReviewPosition(const OrvaneReviewRequest* request, OrvaneReview* review) {
  return request != nullptr && review != nullptr &&
         orvane::engine::strong::ReviewRequestedPosition(g_player, *request, g_strongSearch,
                                                         *review);
}

}  // extern "C"
