// The hint: the computer plays the colour to move, and the stone is taken back at once. With the
// engine's own play it searches as the strongest level does, on a short budget, whatever level
// the computer plays at.
#include <cassert>

#include "core/game.h"
#include "core/play_settings.h"

namespace orvane::view {

Status Game::FindHint(PlaySettings& settings) {
  BeginRequest(settings);
  if (IsOver()) return Status::kGameOver;
  const int32_t turn = Turn();
  m_findingHint = true;
  m_hintShown.reset();
  m_hintWins = false;
  settings.PlayForHint();
  m_proc(CMD_COMPUTER, 0, 0);
  settings.PlayAfterHint();
  m_findingHint = false;
  // No stone: the engine has no move, and the controller left the turn as it was.
  if (!m_hintShown) return Status::kRefused;
  const CellName cell = *m_hintShown;
  // The controller refuses only an off-board or empty cell, and this one holds the hint's stone.
  [[maybe_unused]] const int32_t refused = m_proc(CMD_BACK, cell.row, cell.column);
  assert(refused == 0);
  m_block[cell.row * kSide + cell.column] = 0;
  SetTurn(turn);
  m_hint = cell;
  return Status::kDone;
}

}  // namespace orvane::view
