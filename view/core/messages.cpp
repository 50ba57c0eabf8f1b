#include "core/messages.h"

#include <cctype>

#include "game_facts.h"

namespace orvane::view {

const char* StoneGlyph(int32_t colour) {
  return colour == 1 ? "\u25CF" : "\u25CB";
}

const char* StoneInWords(int32_t colour) {
  return colour == 1 ? "black stone" : "white stone";
}

std::string MovesText(int32_t count) {
  return std::to_string(count) + (count == 1 ? " move" : " moves");
}

const char* StatusMessage(Status status) {
  switch (status) {
    case Status::kDone:
      return "";
    case Status::kOffBoard:
      return "That cell is off the board.";
    case Status::kOccupied:
      return "That cell is taken: choose an empty one.";
    case Status::kGameOver:
      return "The game is over: take back a move or start a new game.";
    case Status::kNothingToTakeBack:
      return "There is nothing to take back.";
    case Status::kNotAStone:
      return "There is no stone on that cell.";
    case Status::kRefused:
      return "The engine refused that move.";
    case Status::kStartingStone:
      return "That stone is part of the starting position: it cannot be taken back.";
  }
  return "";
}

const char* OutcomeMessage(Outcome outcome) {
  switch (outcome) {
    case Outcome::kInPlay:
      return "";
    case Outcome::kPersonWon:
      return "Five in a row: you win!";
    case Outcome::kComputerWon:
      return "Five in a row: the computer wins.";
    case Outcome::kNoMoveLeft:
      return "The computer has no move left: the game is over without a winner.";
  }
  return "";
}

const char* OutcomeSummary(Outcome outcome) {
  switch (outcome) {
    case Outcome::kPersonWon:
      return "Game over: you win";
    case Outcome::kComputerWon:
      return "Game over: the computer wins";
    case Outcome::kNoMoveLeft:
      return "Game over: no move left, no winner";
    case Outcome::kInPlay:
      break;
  }
  return "Game over";
}

std::string PlayMessage(bool sidesChanged, int32_t personColour, int32_t computerColour,
                        const Move* computersMove, Outcome outcome) {
  std::string message;
  if (sidesChanged) {
    message = std::string("Sides changed: you now play ") + StoneGlyph(personColour) +
              ", the computer plays " + StoneGlyph(computerColour) + ". ";
  }
  if (computersMove != nullptr)
    message +=
        "Computer played " + FormatCellName(computersMove->row, computersMove->column) + ". ";
  return message + (outcome != Outcome::kInPlay ? OutcomeMessage(outcome) : YourMoveMessage());
}

const char* YourMoveMessage() {
  return "Your move.";
}

const char* TakenBackMessage() {
  return "Taken back. Your move.";
}

const char* NewGameMessage() {
  return "New game: place a stone, or let the computer open.";
}

std::string OpenedMessage(int32_t playedMoves) {
  return "Opened a game of " + MovesText(playedMoves) + ". ";
}

std::string HintMessage(CellName cell, bool wins) {
  return "Hint: " + FormatCellName(cell.row, cell.column) +
         (wins ? " wins: it makes five in a row." : ".");
}

const char* NoHintMessage() {
  return "No hint: the computer sees no move.";
}

std::string ReplayMessage(bool live, int32_t shown, int32_t played, bool startingPosition) {
  if (live) return "The game as it stands.";
  if (shown == 0 && startingPosition) return "The starting position: playing goes on from here.";
  return "Move " + std::to_string(shown) + " of " + std::to_string(played) +
         ": playing goes on from here.";
}

std::string StrengthMessage(const std::string& strengthText) {
  return "Strength: " + strengthText + ".";
}

std::string StrengthLimitMessage(int32_t widthStep, int32_t depthStep,
                                 const std::string& strengthText) {
  const char* limit = widthStep > 0   ? "Already the widest search: "
                      : widthStep < 0 ? "Already the narrowest search: "
                      : depthStep > 0 ? "Already the deepest search: "
                                      : "Already the shallowest search: ";
  return limit + strengthText + ".";
}

std::string LevelLimitMessage(int32_t step, const std::string& strengthText) {
  return std::string(step > 0 ? "Already the strongest level: " : "Already the weakest level: ") +
         strengthText + ".";
}

std::string LevelNeedsOwnPlayMessage(const char* level) {
  return std::string("The level ") + level + " needs the engine's own play.";
}

std::string ClassDetail(Strength strength) {
  return "width " + std::to_string(strength.width) + ", depth " + std::to_string(strength.depth);
}

std::string MistakesDetail(int32_t percent) {
  return std::to_string(percent) + "% mistakes";
}

std::string SearchTimeDetail(int32_t budgetMs) {
  return std::to_string(budgetMs) + " ms search";
}

std::string LevelAndDetail(const char* level, const std::string& detail) {
  return std::string(level) + " (" + detail + ")";
}

namespace {

std::string ThisGame(int32_t moves) {
  return "this one of " + MovesText(moves);
}

}  // namespace

std::string NewGameQuestion(int32_t moves) {
  return "Start a new game and drop " + ThisGame(moves) + "?";
}

std::string OpenRecordQuestion(int32_t moves) {
  return "Open another game and drop " + ThisGame(moves) + "?";
}

std::string QuitQuestion(int32_t moves) {
  return "Quit and lose your game of " + MovesText(moves) + "? It could not be kept for next time.";
}

std::string PlayOnQuestion(int32_t kept, int32_t dropped) {
  const std::string from = kept == 0 ? "the empty board" : "move " + std::to_string(kept);
  return "Play on from " + from + " and drop the " + MovesText(dropped) + " after it?";
}

std::string FiveFromTo(CellName first, CellName last) {
  return " from " + FormatCellName(first.row, first.column) + " to " +
         FormatCellName(last.row, last.column);
}

std::string FiveThrough(CellName cell) {
  return " through " + FormatCellName(cell.row, cell.column);
}

std::string YouWinBanner(const std::string& where) {
  return "You win: five in a row" + where + ".";
}

std::string ComputerWinsBanner(const std::string& where) {
  return "The computer wins: five in a row" + where + ".";
}

std::string ResultBanner(const std::string& result, const std::string& where) {
  return result + where + ".";
}

std::string ResultSummary(const std::string& result) {
  return "Game over: " + result;
}

const char* UnnamedPlayer(int32_t colour) {
  return colour == 1 ? "Black" : "White";
}

std::string WinsWithFive(const std::string& name) {
  return name + " wins with five in a row";
}

std::string RecordedWin(const std::string& name, const std::string& how) {
  const char* way = how == "R" || how == "Resign"    ? " by resignation"
                    : how == "T" || how == "Time"    ? " on time"
                    : how == "F" || how == "Forfeit" ? " by forfeit"
                                                     : "";
  return name + " wins" + way;
}

const char* DrawResult() {
  return "A draw";
}

const char* VoidResult() {
  return "No result";
}

std::string OthersGameMessage(const std::string& black, const std::string& white,
                              const std::string& result) {
  return black + " played " + StoneGlyph(1) + ", " + white + " played " + StoneGlyph(2) +
         (result.empty() ? "" : ": " + result) + ". To play on from a move, choose a side first.";
}

std::string SideChosenMessage(const std::string& person, const std::string& computer) {
  return "You play " + person + ", the computer plays " + computer + ".";
}

const char* SideQuestion() {
  return "Play on from here as which side?";
}

std::string SideQuestionWithKeys(const std::string& black, const std::string& white,
                                 const char* blackKey, const char* whiteKey,
                                 const char* neitherKey) {
  return std::string(SideQuestion()) + " " + blackKey + ": " + black + ", " + whiteKey + ": " +
         white + ", " + neitherKey + ": neither.";
}

const char* RecordPasses() {
  return "it passes, which five in a row does not allow";
}

std::string RecordMoveOffBoard(const std::string& value) {
  return "move [" + value +
         "] is off the " ORVANE_BOARD_SIDE_TEXT " x " ORVANE_BOARD_SIDE_TEXT " board";
}

std::string RecordOfAnotherGame(const std::string& gameNumber) {
  return gameNumber == "1" ? "this is a record of another game (go), not five in a row"
                           : "this is a record of another game (GM[" + gameNumber +
                                 "]), not five in a row (GM[4])";
}

std::string RecordOfAnotherBoard(const std::string& size) {
  return "its board is " + size +
         ", and Orvane plays on " ORVANE_BOARD_SIDE_TEXT " x " ORVANE_BOARD_SIDE_TEXT;
}

std::string RecordWhere(int32_t move) {
  return move == 0 ? "in its starting position" : "at move " + std::to_string(move);
}

std::string RecordGoesOnAfterFive(const std::string& where) {
  return "it goes on after five in a row, " + where;
}

std::string RecordPlaysTwice(const std::string& cell, const std::string& where) {
  return "it plays " + cell + " twice, " + where;
}

std::string RecordSameColourAgain(int32_t move, const std::string& cell, int32_t colour) {
  return "move " + std::to_string(move) + " (" + cell + ") is " +
         (colour == 1 ? "black" : "white") + " again: the moves must alternate";
}

const char* RecordTakesStonesOff() {
  return "it takes stones off the board (AE) after the first move";
}

std::string RecordHasNoSuchGame(int32_t games) {
  return games == 1 ? "it holds one game only"
                    : "it holds " + std::to_string(games) + " games: choose one from 1 to " +
                          std::to_string(games);
}

const char* SgfNotARecord() {
  return "it is not a game record: an SGF record starts with '('";
}

const char* SgfGameNotClosed() {
  return "it is cut short: a game is not closed with ')'";
}

std::string SgfNestsTooDeep(size_t deepest) {
  return "its variations nest more than " + std::to_string(deepest) +
         " deep, which no game record does";
}

const char* SgfNodeAfterVariations() {
  return "it is damaged: a node follows the variations of its game tree";
}

std::string SgfMisplaced(char c) {
  const std::string what = std::isprint(static_cast<unsigned char>(c)) == 0
                               ? std::string("an unreadable character")
                               : std::string("'") + c + "'";
  return "it is damaged: " + what + " where a node or a game should be";
}

std::string SgfPropertyWithoutValue(const std::string& property) {
  return "it is damaged: property " + property + " has no value";
}

const char* SgfValueNotClosed() {
  return "it is cut short: a property value is not closed with ']'";
}

std::string OtherRuleNote(const std::string& rule) {
  return " It was played under another rule, " + rule +
         "; Orvane plays freestyle, where five or more in a row wins.";
}

std::string UnknownCharsetNote(const std::string& charset) {
  return " Its texts are in a charset Orvane does not know (" + charset +
         "): they were read as UTF-8.";
}

const char* VariationsNote() {
  return " It has variations: they are kept, and its main line is shown.";
}

std::string CloseToLargestNote(int32_t mebibytes) {
  return " It is close to the largest record Orvane saves (" + std::to_string(mebibytes) +
         " MiB): a game played on from it may be too large to save.";
}

std::string RecordNotAFile(const std::string& named, const std::string& kind) {
  return named + " is " + kind + ", not a game record.";
}

std::string CouldNotOpenRecord(const std::string& named, const std::string& reason) {
  return "Could not open " + named + ": " + reason + ".";
}

std::string RecordTooLarge(const std::string& named, int32_t mebibytes) {
  return named + " is too large: Orvane opens game records of at most " +
         std::to_string(mebibytes) + " MiB.";
}

std::string RecordEmpty(const std::string& named) {
  return named + " is empty: it holds no game record.";
}

std::string RecordLacksGame(const std::string& named, int32_t game, const std::string& why) {
  return named + " has no game " + std::to_string(game) + ": " + why + ".";
}

std::string RecordUnreadable(const std::string& named, const std::string& why) {
  return named + " is not a game Orvane can open: " + why + ".";
}

std::string TooLargeToOpenAgain(int32_t mebibytes) {
  return "the game would be too large to open again (" + std::to_string(mebibytes) +
         " MiB at most)";
}

std::string SaveToFolderMessage(const std::string& folder, const std::string& example) {
  return "'" + folder + "' is a folder: give a file name, as " + example + ".";
}

std::string CouldNotWriteRecord(const std::string& path, const std::string& failure) {
  return "Could not write '" + path + "': " + failure + ".";
}

std::string SavedRecordMessage(const std::string& path) {
  return "Saved the game to " + path + ".";
}

std::string GameOfGamesNote(int32_t game, int32_t games) {
  return " (Game " + std::to_string(game) + " of " + std::to_string(games) + ".)";
}

std::string NotRememberedMessage(const std::string& problem) {
  return "Could not remember your choices: " + problem + ".";
}

std::string NotKeptWarning(const std::string& failure) {
  return "Your game is not kept: " + failure + ".";
}

std::string CouldNotKeepMessage(const std::string& file, const std::string& failure) {
  return "Could not keep your game" + (file.empty() ? "" : " in " + file) + ": " + failure + ".";
}

std::string NotResumedMessage(const std::string& error, const std::string& aside) {
  return "Your last game could not be resumed. " + error +
         (!aside.empty()
              ? " It was set aside as " + aside + "."
              : " It could not be set aside, so it is left as it is and never written over.");
}

std::string OthersToOpenMessage(const std::string& files, size_t count) {
  return (count == 1 ? "Another kept game can be opened: " : "Other kept games can be opened: ") +
         files + ".";
}

std::string ResumedYourGameMessage(int32_t moves) {
  return "Resumed your game of " + MovesText(moves);
}

std::string ResumedOthersGameMessage(const std::string& black, const std::string& white,
                                     int32_t moves) {
  return "Resumed the game of " + black + " and " + white + ", " + MovesText(moves);
}

const char* HeldElsewhereMessage() {
  return "Another Orvane is running with your kept game.";
}

std::string KeptInMessage(const std::string& file) {
  return "This Orvane keeps its game in " + file + ".";
}

std::string SettingsLeftOutMessage(const std::string& file) {
  return "Some of your settings in " + file +
         " were left out: lines of no setting Orvane knows, or too long.";
}

std::string SettingsUnreadableMessage(const std::string& file, const std::string& reason) {
  return "Your settings in " + file + " could not be read: " + reason + ".";
}

std::string NotAFileReason(const std::string& what) {
  return "it is " + what + ", not a file";
}

const char* FileKindWords(std::filesystem::file_type type) {
  switch (type) {
    case std::filesystem::file_type::directory:
      return "a folder";
    case std::filesystem::file_type::fifo:
      return "a named pipe (FIFO)";
    case std::filesystem::file_type::character:
      return "a character device";
    case std::filesystem::file_type::block:
      return "a block device";
    case std::filesystem::file_type::socket:
      return "a socket";
    default:
      return "a special file";
  }
}

const char* TerminalWelcome() {
  return "Your move: place a stone, or press c to let the computer open.";
}

const char* TerminalNewGameKeyNote() {
  return "; n starts a new one.";
}

const char* KeyDoesNothing() {
  return "That key does nothing: press ? for the keys.";
}

const char* GoOnPlaying() {
  return "Go on playing.";
}

const char* Cancelled() {
  return "Cancelled.";
}

std::string NameTheFile(const char* command) {
  return std::string("Name the file, as in :") + command + " game.sgf";
}

std::string NotACell(const std::string& typed, const std::string& namingRule) {
  return "'" + typed + "' is not a cell: type " + namingRule +
         ", as h8, or save FILE, or open FILE.";
}

std::string OverwriteQuestion(const std::string& path) {
  return "'" + path + "' exists: overwrite it?";
}

const char* NotSaved() {
  return "Not saved.";
}

const char* KeysBoxTitle() {
  return "Orvane: five in a row wins (six or more counts too).";
}

const char* BackToTheGame() {
  return "Press any key to go back to the game.";
}

std::string TerminalTooSmall(const char* needs, int columns, int lines) {
  return "The terminal is too small for Orvane: it needs " + std::string(needs) + ", this one is " +
         std::to_string(columns) + " x " + std::to_string(lines) +
         ". Enlarge it, or press q to quit.";
}

const char* CellPromptLabel() {
  return "Cell as h8, save FILE or open FILE (Esc cancels): ";
}

}  // namespace orvane::view
