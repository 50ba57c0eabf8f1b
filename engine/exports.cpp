// The library's seven exports, each handing its call to the one engine object.
#include "player.h"
#include "player_api.h"

namespace {
CPlayer g_player;
}  // namespace

extern "C" {

void Initialize(const int32_t* board) {
  g_player.Initialize(board);
}
bool Go(int32_t row, int32_t column, int32_t colour) {
  return g_player.Go(row, column, colour);
}
bool Back(int32_t row, int32_t column) {
  return g_player.Back(row, column);
}
bool GetBestPos(int32_t* out, int32_t colour) {
  return g_player.GetBestPos(out, colour);
}
bool IsWin(int32_t colour) {
  return g_player.IsWin(colour);
}
void SetClass(int32_t width, int32_t depth) {
  g_player.SetClass(width, depth);
}
void GetClass(int32_t* width, int32_t* depth) {
  g_player.GetClass(width, depth);
}

}  // extern "C"
