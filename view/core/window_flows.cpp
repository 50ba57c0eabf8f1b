/*
 * Carries out the person's requests by asking first and acting afterwards, so that a cancelled
 * dialog leaves the game as it was. Requests that may search are handed to the window's Ask, while
 * short changes go to the core directly. Opening and saving both report to the kept game through
 * InRecord, and only on success. m_savedTo ties the present game to its last saved file and is
 * cleared when another game takes its place.
 */
#include "core/window_flows.h"

#include <filesystem>

#include "core/atomic_file.h"
#include "core/game_record.h"

namespace orvane::view {

namespace {

constexpr char kNewRecordName[] = "game.sgf";

}  // namespace

void WindowFlows::Place(int32_t row, int32_t column) {
  // The cursor moves to the clicked cell even when the person then declines.
  m_window.SetCursor({row, column});
  if (!m_window.Confirmed(QuestionBeforePlacing(m_core, row, column, m_kept.Safety(m_core))))
    return;
  if (ChoosesBeforePlacing(m_core, row, column)) {
    const std::optional<PlayOnChoice> choice = m_window.ChoosePlayOn(PresentPlayOnChoice(m_core));
    if (!choice) return;
    TakePlayOnChoice(m_core, *choice);
    // When the computer is to open, the click only restarts play: its move is requested and the
    // person's stone is not placed.
    if (ComputerOpensAfterChoice(m_core))
      return m_window.Ask([this] { m_core.ComputerMove(); }, true);
  } else if (m_core.ShowsOthersGame()) {
    const int32_t person = m_window.AskForSide();
    if (person == 0) return;
    // Checked before the side is chosen, because choosing it may set the computer searching and
    // must then go through Ask. In that case the clicked stone is dropped; otherwise the side is
    // taken at once and the stone follows.
    if (m_core.ComputerMovesOnChoosing(person))
      return m_window.Ask([this, person] { m_core.ChooseSide(person); }, true);
    m_core.ChooseSide(person);
  }
  // The cell is captured by value, since the request may run after Place has returned.
  m_window.Ask([this, row, column] { m_core.PlacePersonStone(row, column); }, true);
}

void WindowFlows::NewGame() {
  if (!MayDrop(Dropping::kNewGame)) return;
  m_core.NewGame();
  // Otherwise the next save would offer the previous game's file for the new game.
  m_savedTo.clear();
  m_window.SetCursor({kBoardCentre, kBoardCentre});
  m_window.Refresh();
}

void WindowFlows::SetStrength(int32_t width, int32_t depth) {
  const Strength now = m_core.KnownStrength();
  // The core takes differences, not targets: from width 3, depth 6 to width 4, depth 8 it is given
  // 1 and 2.
  m_core.ChangeStrength(width - now.width, depth - now.depth);
  m_window.Refresh();
}

void WindowFlows::SaveGame() {
  const std::string path = m_window.FileToSave(OfferedRecord());
  if (path.empty()) return;
  // The path from RecordPath, not the one the dialog returned, is written, noted and remembered,
  // so all three agree.
  const std::string record = RecordPath(path);
  std::string message;
  if (SaveRecordFile(record, m_core, &message)) {
    InRecord(record);
    m_savedTo = record;
  }
  m_window.ShowMessage(message);
}

void WindowFlows::OpenGame() {
  if (!MayDrop(Dropping::kOpenRecord)) return;
  const std::string path = m_window.FileToOpen(m_kept.RecordFolder());
  if (path.empty()) return;
  const int32_t games = ReadRecordFile(path).games;
  // The person is asked only when there is a choice. A count of 0 goes on as game 1, and
  // OpenRecordFile's message tells the outcome.
  const int32_t game = games <= 1 ? 1 : m_window.GameToOpen(games);
  if (game == 0) return;
  std::string message;
  if (OpenRecordFile(path, m_core, &message, game)) {
    InRecord(path);
    // With this empty, OfferedRecord falls back to the path in the core's record information.
    m_savedTo.clear();
  }
  m_window.Refresh();
  m_window.ShowMessage(message);
}

bool WindowFlows::MayDrop(Dropping action) {
  return m_window.Confirmed(QuestionBefore(m_core, action, m_kept.Safety(m_core)));
}

std::string WindowFlows::OfferedRecord() const {
  if (!m_savedTo.empty()) return m_savedTo;
  if (!m_core.Info().path.empty()) return m_core.Info().path;
  const std::string folder = m_kept.RecordFolder();
  return folder.empty() ? kNewRecordName : folder + "/" + kNewRecordName;
}

void WindowFlows::InRecord(const std::string& path) {
  const std::filesystem::path record = PathOfUtf8(path);
  m_kept.NoteInRecord(m_core, record);
  m_kept.RememberRecordFolder(record);
}

}  // namespace orvane::view
