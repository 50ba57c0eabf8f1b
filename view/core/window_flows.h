// The requests both windows run alike, from a click on the board to a record opened: what they
// ask the person, in which order, and what they tell the core and the kept game. A window gives
// its dialogs and its way of running a request; the flows are the same in both.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/drop_questions.h"
#include "core/kept_for_person.h"
#include "core/play_on.h"
#include "core/view_core.h"

namespace orvane::view {

class WindowDialogs {
 public:
  // True when the question is empty or answered yes; no is the default, so that Enter alone
  // never drops a game.
  virtual bool Confirmed(const std::string& question) = 0;
  // Which side the person takes in a game between others: 1 or 2, or 0 for neither.
  virtual int32_t AskForSide() = 0;
  // Before play goes on from a replayed move: the colour and the level (play_on.h), offered as
  // `present`, which Enter alone takes; nothing when the person cancels.
  virtual std::optional<PlayOnChoice> ChoosePlayOn(const PlayOnChoice& present) = 0;
  // The record to save to, the dialog opening at `offered` (a folder and a name); empty when the
  // person cancels. The dialog asks before a file is overwritten.
  virtual std::string FileToSave(const std::string& offered) = 0;
  // The record to open, the dialog opening in the folder (empty: where it would); empty when the
  // person cancels.
  virtual std::string FileToOpen(const std::string& folder) = 0;
  // Which game of a file of `games` to open, 1 to `games`; 0 when the person picks none.
  virtual int32_t GameToOpen(int32_t games) = 0;
  // Performs a request of the core; one that searches may run on the computer's thread while
  // the window paints a copy of the game.
  virtual void Ask(std::function<void()> request, bool searches) = 0;
  virtual void SetCursor(CellName cell) = 0;
  // After a request: the core's message and all the request may have changed, and the game kept.
  virtual void Refresh() = 0;
  virtual void ShowMessage(const std::string& message) = 0;

 protected:
  ~WindowDialogs() = default;
};

class WindowFlows {
 public:
  WindowFlows(ViewCore& core, KeptForPerson& kept, WindowDialogs& window)
      : m_core(core), m_kept(kept), m_window(window) {}

  // The person's stone at the cell: on a replayed move after the person chose the colour and the
  // level, in a game between others after the person chose a side, and after the question when
  // it drops moves.
  void Place(int32_t row, int32_t column);
  void NewGame();
  // The class of search, as the menus' items give it.
  void SetStrength(int32_t width, int32_t depth);
  void SaveGame();
  void OpenGame();
  // Asks the core's question before an action that drops moves; true when it may go ahead.
  bool MayDrop(Dropping action);

 private:
  // The name the Save dialog offers: the record the game came from or was last saved to, else a
  // new one in the folder of the last record; never the root, where a dialog with no folder may
  // open.
  std::string OfferedRecord() const;
  // After the game was saved to the record or opened from it.
  void InRecord(const std::string& path);

  ViewCore& m_core;
  KeptForPerson& m_kept;
  WindowDialogs& m_window;
  std::string m_savedTo;  // the record this game was last saved to; empty for none
};

}  // namespace orvane::view
