// The hint: the computer plays the colour to move, and the stone is taken back at once. With the
// engine's own play it searches as the strongest level does, on a short budget, whatever level
// the computer plays at.
#include "core/levels.h"
#include "core/view_core.h"
#include "strong/time_manager.h"

#include <cassert>

namespace orvane::view {

Status ViewCore::FindHint() {
  BeginRequest();
  if (IsOver()) {
    m_message = StatusMessage(Status::kGameOver);
    return Status::kGameOver;
  }
  const int32_t turn = Turn();
  m_findingHint = true;
  m_hintShown.reset();
  m_hintWins = false;
  if (OffersOwnPlay()) {
    OrvanePlay hintPlay = StrongestLevel().play;
    hintPlay.budget_ms = timing::HintBudgetMs(hintPlay.budget_ms);
    ApplyPlay(hintPlay);
  }
  m_proc(CMD_COMPUTER, 0, 0);
  // Back to the play in force: its own, or the class, which SetClass restores.
  if (OffersOwnPlay()) {
    if (m_ownLevel != nullptr) {
      ApplyPlay();
    } else {
      m_proc(CMD_SETCLASS, m_strength.width, m_strength.depth);
    }
  }
  m_findingHint = false;
  if (!m_hintShown) {
    // The engine has no move; the controller left the turn as it was.
    m_message = "No hint: the computer sees no move.";
    return Status::kRefused;
  }
  const CellName cell = *m_hintShown;
  // The controller refuses only an off-board or empty cell, and this one holds the hint's stone.
  [[maybe_unused]] const int32_t refused = m_proc(CMD_BACK, cell.row, cell.column);
  assert(refused == 0);
  m_block[cell.row * kSide + cell.column] = 0;
  SetTurn(turn);
  m_hint = cell;
  m_message = "Hint: " + FormatCellName(cell.row, cell.column) +
              (m_hintWins ? " wins: it makes five in a row." : ".");
  return Status::kDone;
}

}  // namespace orvane::view
