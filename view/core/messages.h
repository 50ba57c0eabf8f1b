// Every sentence the core says to the person, in one place, ready for translation: the answers to
// requests, the end of a game, the strength and the levels, replay, the questions before moves
// are dropped, and the notes on the kept game. The faces show them as they come; the protocol
// speaks English of its own and is not here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/play_settings.h"
#include "core/translation.h"

namespace orvane::view {

// What the faces show while the computer searches, translated where shown.
inline constexpr char kThinkingMessage[] = ORVANE_N_("Thinking\u2026");
// The mark of a stone of the starting position in a move list wide enough, in place of a number.
inline constexpr char kStartingStoneMark[] = ORVANE_N_("start");

// The stones as messages show them: ● for colour 1, ○ for colour 2, in UTF-8.
const char* StoneGlyph(int32_t colour);
// The stones in words, as a screen reader says them: "black stone" for colour 1, the first.
const char* StoneInWords(int32_t colour);
// The board as a screen reader reads it: its name, its size and how to play on it, and a cell
// with what is on it: "h8, black stone", "h8, empty".
const char* BoardInWords();
std::string BoardDescription();
std::string CellInWords(int32_t row, int32_t column, int32_t stone);
// "1 move", "14 moves".
std::string MovesText(int32_t count);

// The game
// One line for the person about a refused request or the end of a game.
const char* StatusMessage(Status status);
const char* OutcomeMessage(Outcome outcome);
// How the last game ended, short enough for a side panel: "Game over: you win".
const char* OutcomeSummary(Outcome outcome);
// After a stone was asked for and played: whether the sides changed (then the colour each now
// plays), the computer's answer if it made one, and the outcome.
std::string PlayMessage(bool sidesChanged, int32_t personColour, int32_t computerColour,
                        const Move* computersMove, Outcome outcome);
// The game goes on with the person's move.
const char* YourMoveMessage();
const char* TakenBackMessage();
const char* NewGameMessage();
// What opening a record says before the rest of the message.
std::string OpenedMessage(int32_t playedMoves);
std::string HintMessage(CellName cell, bool wins);
const char* NoHintMessage();
// Replay: the live game again, or the move shown of the moves played (0: the starting position
// of a record that has one), and the moves play goes on from: fewer than those shown where the
// computer is to move after them, so that the person's stone takes the place of the last.
std::string ReplayMessage(bool live, int32_t shown, int32_t kept, int32_t played,
                          bool startingPosition);

// The strength
std::string StrengthMessage(const std::string& strengthText);
// A step of the width or the depth beyond the engine's limits, naming the limit met.
std::string StrengthLimitMessage(int32_t widthStep, int32_t depthStep,
                                 const std::string& strengthText);
// A step of the level beyond the strongest or the weakest.
std::string LevelLimitMessage(int32_t step, const std::string& strengthText);
std::string LevelNeedsOwnPlayMessage(const char* level);
// How a level plays, in a few words.
std::string ClassDetail(Strength strength);      // "width 3, depth 6"
std::string MistakesDetail(int32_t percent);     // "20% mistakes"
std::string SearchTimeDetail(int32_t budgetMs);  // "1000 ms search"
// "Club (width 3, depth 6)".
std::string LevelAndDetail(const char* level, const std::string& detail);

// Questions before moves are dropped (drop_questions.h): the game in progress, of this many moves.
std::string NewGameQuestion(int32_t moves);
std::string OpenRecordQuestion(int32_t moves);
std::string QuitQuestion(int32_t moves);
// Playing on from move kept (0: the empty board) drops the moves after it.
std::string PlayOnQuestion(int32_t kept, int32_t dropped);
// Playing on from the move (0: the start) with the person's side and the computer's level
// (play_on.h): "Play on from move 12 as Black against Club (width 3, depth 6)?".
std::string PlayOnChoiceQuestion(int32_t from, const std::string& side, const std::string& level);
// How the terminal changes the choice before answering it.
std::string PlayOnPromptKeys(const char* enterKey, const char* sideKeys, const char* levelKeys,
                             const char* cancelKey);
// How a window's yes/no box takes the choice as it is or lets the person change it.
std::string PlayOnBoxKeys(const char* yesKey, const char* noKey, const char* cancelKey);

// The end of a game for a banner (game_over.h): the winner, and where the five lies.
std::string FiveFromTo(CellName first, CellName last);  // " from d8 to h8"
std::string FiveThrough(CellName cell);                 // " through h8"
std::string YouWinBanner(const std::string& where);
std::string ComputerWinsBanner(const std::string& where);
std::string ResultBanner(const std::string& result, const std::string& where);
std::string ResultSummary(const std::string& result);  // "Game over: Bob wins"

// A record between two other people (others_game.h), its players by name or colour.
const char* UnnamedPlayer(int32_t colour);  // "Black", "White"
std::string WinsWithFive(const std::string& name);
// A win as a record's RE gives it: how is its text after "B+" or "W+", as "R" or "Time".
std::string RecordedWin(const std::string& name, const std::string& how);
const char* DrawResult();
const char* VoidResult();
std::string OthersGameMessage(const std::string& black, const std::string& white,
                              const std::string& result);
// The players as labelled beside their stones, the person's first.
std::string SideChosenMessage(const std::string& person, const std::string& computer);
const char* SideQuestion();
// The answers' buttons of a question where the window names them itself.
const char* AnswerYes();
const char* AnswerNo();
const char* AnswerCancel();
std::string SideQuestionWithKeys(const std::string& black, const std::string& white,
                                 const char* blackKey, const char* whiteKey,
                                 const char* neitherKey);

// Game records (game_record.h). Why a record is not read, in words that follow "is not a game
// Orvane can open: ".
const char* RecordPasses();
std::string RecordMoveOffBoard(const std::string& value);
std::string RecordOfAnotherGame(const std::string& gameNumber);  // its GM
std::string RecordOfAnotherBoard(const std::string& size);       // its SZ
// Where in the record: in its starting position (move 0), or at a move.
std::string RecordWhere(int32_t move);
std::string RecordGoesOnAfterFive(const std::string& where);
std::string RecordPlaysTwice(const std::string& cell, const std::string& where);
std::string RecordSameColourAgain(int32_t move, const std::string& cell, int32_t colour);
const char* RecordTakesStonesOff();
std::string RecordHasNoSuchGame(int32_t games);
// The SGF text itself (sgf_reader.h).
const char* SgfNotARecord();
const char* SgfGameNotClosed();
std::string SgfNestsTooDeep(size_t deepest);
const char* SgfNodeAfterVariations();
// A character where none belongs: quoted, or "an unreadable character".
std::string SgfMisplaced(char c);
std::string SgfPropertyWithoutValue(const std::string& property);
const char* SgfValueNotClosed();
// Sentences about a record that was read, each starting with a space.
std::string OtherRuleNote(const std::string& rule);
std::string UnknownCharsetNote(const std::string& charset);
std::string VariationsNote();
std::string CloseToLargestNote(int32_t mebibytes);
// The file of a record, named as "'game.sgf'".
std::string RecordNotAFile(const std::string& named, const std::string& kind);
std::string CouldNotOpenRecord(const std::string& named, const std::string& reason);
std::string RecordTooLarge(const std::string& named, int32_t mebibytes);
std::string RecordEmpty(const std::string& named);
std::string RecordLacksGame(const std::string& named, int32_t game, const std::string& why);
std::string RecordUnreadable(const std::string& named, const std::string& why);
std::string TooLargeToOpenAgain(int32_t mebibytes);
std::string SaveToFolderMessage(const std::string& folder, const std::string& example);
std::string CouldNotWriteRecord(const std::string& path, const std::string& failure);
std::string SavedRecordMessage(const std::string& path);
std::string GameOfGamesNote(int32_t game, int32_t games);

// The kept game and the person's choices
std::string NotRememberedMessage(const std::string& problem);
std::string NotKeptWarning(const std::string& failure);
std::string CouldNotKeepMessage(const std::string& file, const std::string& failure);
// The kept game could not be read; aside: where it was moved, empty when it could not be.
std::string NotResumedMessage(const std::string& error, const std::string& aside);
std::string OthersToOpenMessage(const std::string& files, size_t count);
std::string ResumedYourGameMessage(int32_t moves);
std::string ResumedOthersGameMessage(const std::string& black, const std::string& white,
                                     int32_t moves);
const char* HeldElsewhereMessage();
std::string KeptInMessage(const std::string& file);
// The settings file: lines left out, or unreadable for the reason given.
std::string SettingsLeftOutMessage(const std::string& file);
std::string SettingsUnreadableMessage(const std::string& file, const std::string& reason);
std::string NotAFileReason(const std::string& what);  // "it is a folder, not a file"
// Why the game or the settings cannot be kept: no home folder, every slot taken, a value too long.
const char* NoPersonFolderReason();
const char* EveryPlaceTakenReason();
std::string SettingTooLongReason(size_t kibibytes);
// A move's comment in a record, under its title, as the faces show it.
std::string CommentLine(const std::string& comment);
// Two keys that do the same, as "r or Esc".
std::string EitherKey(const std::string& key, const std::string& other);
// A kind of file the Save and Open dialogs list: its label, which names its pattern too, and the
// pattern ("Game records (*.sgf)", "*.sgf").
struct FileKind {
  std::string label;
  std::string pattern;
};
// The records, with all files too where a record is opened.
std::vector<FileKind> RecordFileKinds(bool allFiles);
// Which game of a file of several to open.
std::string WhichGameQuestion(int32_t games);
// The review's claims on a move, on one line: "Review: ...".
std::string ReviewLine(const std::string& claims);
// The Language menu's entry that follows the system's languages, and what a choice says.
const char* SystemLanguageLabel();
std::string LanguageSwitchedMessage(const char* language);
// Under the terminal's list of languages.
const char* LanguageKeysNote();
// What a path holds that is not a file: "a folder", "a named pipe (FIFO)".
const char* FileKindWords(std::filesystem::file_type type);

// The terminal's own sentences, which name its keys.
const char* TerminalWelcome();
// After the note that a kept game was resumed.
const char* TerminalNewGameKeyNote();
const char* KeyDoesNothing();
// The keys a terminal's question names after it, "y/n" in English, "j/n" in German: y, and the
// language's own letter for yes before the slash where it is a Latin one, say yes; any other key
// says no.
const char* YesNoKeys();
bool IsYesKey(int key);
const char* GoOnPlaying();
const char* Cancelled();
// A :save or :open typed without a file.
std::string NameTheFile(const char* command);
std::string NotACell(const std::string& typed, const std::string& namingRule);
std::string OverwriteQuestion(const std::string& path);
const char* NotSaved();
const char* KeysBoxTitle();
const char* BackToTheGame();
std::string TerminalTooSmall(const char* needs, int columns, int lines);
const char* CellPromptLabel();
// The terminal's panel: its title, the sides, the turn, the strength, replay and the move list.
const char* PanelTitle();
std::string PanelSide(bool person, const char* stone);  // "You       ● "
std::string PanelTurn(const char* stone, bool person);  // "Turn      ● you"
std::string PanelTurnOfColour(const char* stone);       // "Turn      ●"
std::string PanelStrength(const std::string& strengthText);
std::string PanelReplay(int32_t shown, int32_t played);
std::string PanelMovesScrolled(int32_t first, int32_t last, int32_t count);
std::string PanelMoves(int32_t played);
std::string CursorLine(CellName cell);
// Why the terminal face cannot start, before it has a screen.
const char* NeedsATerminal();
std::string TerminalCannotStart(const std::string& why);
std::string UnknownTerminalType(const std::string& type);
std::string TerminalCannotMoveCursor(const std::string& type);
// The command line's own messages (face_choice.h).
// The protocol is spoken to a terminal because the input, or else the output, is piped.
std::string ProtocolNote(bool inputPiped, const std::string& faceNames);
std::string UnknownViewMessage(const std::string& view, const std::string& faceNames);
const char* NothingToPlayThrough();
// --language named a language without a catalog.
std::string UnknownLanguageMessage(const std::string& code, const std::string& available);

}  // namespace orvane::view
