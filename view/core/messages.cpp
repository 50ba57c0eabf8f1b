/*
 * Words what the faces tell the person, from a refused move to a damaged record or a terminal that
 * is too small. A fixed English text is translated first, and FillIn then puts the values into its
 * named places, so a translation can set them in its own order. Texts that depend on a count go
 * through Counted or TranslatePlural with an English singular and plural. Small pieces are built
 * into larger ones, a cell into a place and a reason into a message, so each piece has to bring
 * just the blanks, capitals and full stops its outer text expects. Translation happens at the
 * call, so a text kept over a switch of language stays in the old one.
 */
#include "core/messages.h"

#include <cctype>

#include "core/fill_in.h"
#include "core/game_record.h"
#include "game_facts.h"

namespace orvane::view {

namespace {

std::string Cell(CellName cell) {
  return FormatCellName(cell.row, cell.column);
}

// A sentence that follows another, after a space.
std::string AfterASpace(std::string sentence) {
  // Put in here, so that the translated texts need no leading blank that a translation could lose.
  sentence.insert(0, 1, ' ');
  return sentence;
}

}  // namespace

const char* StoneGlyph(int32_t colour) {
  // Colour 1 is black, the filled circle. Any other value gets the open circle, so an empty cell's
  // 0 must be sorted out before the call.
  return colour == 1 ? "\u25CF" : "\u25CB";
}

const char* StoneInWords(int32_t colour) {
  return colour == 1 ? Translate("black stone") : Translate("white stone");
}

const char* BoardInWords() {
  return Translate("Board");
}

std::string BoardDescription() {
  // The side is filled in from the board's own constant, so a board of another size needs no new
  // translation.
  return FillIn(Translate("{side} by {side} cells. The arrow keys move the cursor; Enter places a "
                          "stone."),
                {{"side", ORVANE_BOARD_SIDE_TEXT}});
}

std::string CellInWords(int32_t row, int32_t column, int32_t stone) {
  const std::string cell = FormatCellName(row, column);
  // Asked first, because StoneInWords would call a 0 a white stone.
  if (stone == 0) return FillIn(Translate("{cell}, empty"), {{"cell", cell}});
  return FillIn(Translate("{cell}, {stone}"), {{"cell", cell}, {"stone", StoneInWords(stone)}});
}

// Both English forms are handed over whole; the number decides between them and fills {count}.
std::string MovesText(int32_t count) {
  return Counted("{count} move", "{count} moves", count);
}

const char* StatusMessage(Status status) {
  switch (status) {
    case Status::kDone:
      return "";
    case Status::kOffBoard:
      return Translate("That cell is off the board.");
    case Status::kOccupied:
      return Translate("That cell is taken: choose an empty one.");
    case Status::kGameOver:
      return Translate("The game is over: take back a move or start a new game.");
    case Status::kNothingToTakeBack:
      return Translate("There is nothing to take back.");
    case Status::kNotAStone:
      return Translate("There is no stone on that cell.");
    case Status::kRefused:
      return Translate("The engine refused that move.");
    case Status::kStartingStone:
      return Translate("That stone is part of the starting position: it cannot be taken back.");
  }
  // Reached only by a value that has no case above. With no default in the switch, a compiler can
  // warn when a new Status is left without its message.
  return "";
}

const char* OutcomeMessage(Outcome outcome) {
  switch (outcome) {
    case Outcome::kInPlay:
      // PlayMessage does not use this empty text: while the game is in play it says
      // YourMoveMessage instead.
      return "";
    case Outcome::kPersonWon:
      return Translate("Five in a row: you win!");
    case Outcome::kComputerWon:
      return Translate("Five in a row: the computer wins.");
    case Outcome::kNoMoveLeft:
      return Translate("The computer has no move left: the game is over without a winner.");
  }
  return "";
}

const char* OutcomeSummary(Outcome outcome) {
  switch (outcome) {
    case Outcome::kPersonWon:
      return Translate("Game over: you win");
    case Outcome::kComputerWon:
      return Translate("Game over: the computer wins");
    case Outcome::kNoMoveLeft:
      return Translate("Game over: no move left, no winner");
    case Outcome::kInPlay:
      // A game in play falls to the plain "Game over" below, so the summary is true only when it
      // is asked for after the end.
      break;
  }
  return Translate("Game over");
}

// Builds the message from up to three parts in a fixed order: the change of sides, the computer's
// move, then the outcome or the call to move. The last part is there in either case. With no
// change of sides, a computer's move on h8 and the game still in play, the parts are "Computer
// played h8." and "Your move."
std::string PlayMessage(bool sidesChanged, int32_t personColour, int32_t computerColour,
                        const Move* computersMove, Outcome outcome) {
  std::string message;
  if (sidesChanged) {
    message = FillIn(Translate("Sides changed: you now play {you}, the computer plays {computer}."),
                     {{"you", StoneGlyph(personColour)}, {"computer", StoneGlyph(computerColour)}});
  }
  // A null move leaves the sentence out. When the sides did not change, the message is still empty
  // here and JoinSentences gets an empty first part.
  if (computersMove != nullptr) {
    message = JoinSentences(
        message, FillIn(Translate("Computer played {cell}."),
                        {{"cell", FormatCellName(computersMove->row, computersMove->column)}}));
  }
  return JoinSentences(message,
                       outcome != Outcome::kInPlay ? OutcomeMessage(outcome) : YourMoveMessage());
}

const char* YourMoveMessage() {
  return Translate("Your move.");
}

const char* TakenBackMessage() {
  return Translate("Taken back. Your move.");
}

const char* NewGameMessage() {
  return Translate("New game: place a stone, or let the computer open.");
}

std::string OpenedMessage(int32_t playedMoves) {
  // The answer ends in a space, ready for the next sentence to be added as it is.
  return Counted("Opened a game of {count} move.", "Opened a game of {count} moves.", playedMoves) +
         " ";
}

std::string HintMessage(CellName cell, bool wins) {
  // Each case has a whole sentence of its own, because a language may word a winning hint quite
  // differently from a plain one.
  return FillIn(
      wins ? Translate("Hint: {cell} wins: it makes five in a row.") : Translate("Hint: {cell}."),
      {{"cell", Cell(cell)}});
}

const char* NoHintMessage() {
  return Translate("No hint: the computer sees no move.");
}

// The game as it stands is answered first, whatever the numbers say. Otherwise `shown` is the move
// on view and `kept` the one playing goes on from: shown 7, kept 6 and played 14 give "Move 7 of
// 14: playing goes on from move 6."
std::string ReplayMessage(bool live, int32_t shown, int32_t kept, int32_t played,
                          bool startingPosition) {
  if (live) return Translate("The game as it stands.");
  if (shown == 0 && startingPosition)
    return Translate("The starting position: playing goes on from here.");
  // Equality is tested before zero. Shown 0 and kept 0 say "from here", while shown 1 and kept 0
  // say "from the start"; in the other order the first case would read as if another position were
  // meant.
  const char* text =
      kept == shown ? Translate("Move {shown} of {played}: playing goes on from here.")
      : kept == 0   ? Translate("Move {shown} of {played}: playing goes on from the start.")
                    : Translate("Move {shown} of {played}: playing goes on from move {kept}.");
  return FillIn(text, {{"shown", std::to_string(shown)},
                       {"kept", std::to_string(kept)},
                       {"played", std::to_string(played)}});
}

std::string StrengthMessage(const std::string& strengthText) {
  return FillIn(Translate("Strength: {strength}."), {{"strength", strengthText}});
}

// The sign of the step tells which limit was met. The width is looked at first, so depthStep
// counts only when widthStep is 0. With both at 0 the answer would be the shallowest search, so
// one of them must be a real step.
std::string StrengthLimitMessage(int32_t widthStep, int32_t depthStep,
                                 const std::string& strengthText) {
  const char* limit = widthStep > 0   ? Translate("Already the widest search: {strength}.")
                      : widthStep < 0 ? Translate("Already the narrowest search: {strength}.")
                      : depthStep > 0 ? Translate("Already the deepest search: {strength}.")
                                      : Translate("Already the shallowest search: {strength}.");
  return FillIn(limit, {{"strength", strengthText}});
}

// A step of 0 gives the text for the weakest level, as a negative one does.
std::string LevelLimitMessage(int32_t step, const std::string& strengthText) {
  return FillIn(step > 0 ? Translate("Already the strongest level: {strength}.")
                         : Translate("Already the weakest level: {strength}."),
                {{"strength", strengthText}});
}

std::string LevelNeedsOwnPlayMessage(const char* level) {
  return FillIn(Translate("The level {level} needs the engine's own play."), {{"level", level}});
}

std::string ClassDetail(Strength strength) {
  return FillIn(
      Translate("width {width}, depth {depth}"),
      {{"width", std::to_string(strength.width)}, {"depth", std::to_string(strength.depth)}});
}

// The percent sign and the letter after it can make xgettext take the text for a printf format.
// The comment inside keeps that mark off and has to stay right above the call it is meant for.
std::string MistakesDetail(int32_t percent) {
  // xgettext:no-c-format
  return FillIn(Translate("{percent}% mistakes"), {{"percent", std::to_string(percent)}});
}

std::string SearchTimeDetail(int32_t budgetMs) {
  return FillIn(Translate("{milliseconds} ms search"),
                {{"milliseconds", std::to_string(budgetMs)}});
}

// Both parts go in as they are given. The table of levels keeps its names in English, so a caller
// has to translate the name before it comes here. "Club" and "width 3, depth 6" give "Club (width
// 3, depth 6)".
std::string LevelAndDetail(const char* level, const std::string& detail) {
  return FillIn(Translate("{level} ({detail})"), {{"level", level}, {"detail", detail}});
}

std::string NewGameQuestion(int32_t moves) {
  return Counted("Start a new game and drop this one of {count} move?",
                 "Start a new game and drop this one of {count} moves?", moves);
}

std::string OpenRecordQuestion(int32_t moves) {
  return Counted("Open another game and drop this one of {count} move?",
                 "Open another game and drop this one of {count} moves?", moves);
}

// The second sentence stands in both forms, because a plural message is looked up and translated
// as one whole.
std::string QuitQuestion(int32_t moves) {
  return Counted("Quit and lose your game of {count} move? It could not be kept for next time.",
                 "Quit and lose your game of {count} moves? It could not be kept for next time.",
                 moves);
}

// The places are filled in two rounds. Counted chooses the form by the number of dropped moves,
// not of kept ones, and fills {count}; {kept} stays in the text until FillIn puts it in. Kept 6
// and dropped 1 give "Play on from move 6 and drop the 1 move after it?"
std::string PlayOnQuestion(int32_t kept, int32_t dropped) {
  const std::string question =
      kept == 0
          ? Counted("Play on from the empty board and drop the {count} move after it?",
                    "Play on from the empty board and drop the {count} moves after it?", dropped)
          : Counted("Play on from move {kept} and drop the {count} move after it?",
                    "Play on from move {kept} and drop the {count} moves after it?", dropped);
  return FillIn(question, {{"kept", std::to_string(kept)}});
}

// Move 0 is the start and gets a text without a number. The side and the level are put in as they
// come, so both must already be in the person's language.
std::string PlayOnChoiceQuestion(int32_t from, const std::string& side, const std::string& level) {
  const char* question = from == 0
                             ? Translate("Play on from the start as {side} against {level}?")
                             : Translate("Play on from move {from} as {side} against {level}?");
  return FillIn(question, {{"from", std::to_string(from)}, {"side", side}, {"level", level}});
}

// The names of the keys come from the caller, so a text does not change when a key does; the
// translation says only what each one is for.
std::string PlayOnPromptKeys(const char* enterKey, const char* sideKeys, const char* levelKeys,
                             const char* cancelKey) {
  return FillIn(
      Translate("{enterKey}: play on, {sideKeys}: your colour, {levelKeys}: level, {cancelKey}: "
                "cancel."),
      {{"enterKey", enterKey},
       {"sideKeys", sideKeys},
       {"levelKeys", levelKeys},
       {"cancelKey", cancelKey}});
}

// No does not give up here: it leads to another colour or level, and only the cancel key calls the
// whole thing off.
std::string PlayOnBoxKeys(const char* yesKey, const char* noKey, const char* cancelKey) {
  return FillIn(
      Translate("{yesKey}: play on, {noKey}: choose another colour or level, {cancelKey}: cancel."),
      {{"yesKey", yesKey}, {"noKey", noKey}, {"cancelKey", cancelKey}});
}

// Starts with a space and has no full stop, since it goes straight after "five in a row" in the
// banners. From a8 to e8, YouWinBanner gives "You win: five in a row from a8 to e8."; an empty
// place gives "You win: five in a row." A translation has to keep the leading space.
std::string FiveFromTo(CellName first, CellName last) {
  return FillIn(Translate(" from {first} to {last}"),
                {{"first", Cell(first)}, {"last", Cell(last)}});
}

// Has the same leading space as FiveFromTo, so either can be the {where} of a banner.
std::string FiveThrough(CellName cell) {
  return FillIn(Translate(" through {cell}"), {{"cell", Cell(cell)}});
}

std::string YouWinBanner(const std::string& where) {
  return FillIn(Translate("You win: five in a row{where}."), {{"where", where}});
}

std::string ComputerWinsBanner(const std::string& where) {
  return FillIn(Translate("The computer wins: five in a row{where}."), {{"where", where}});
}

// The result has to come without a full stop, as WinsWithFive, RecordedWin, DrawResult and
// VoidResult word it, because the banner sets its own after the place.
std::string ResultBanner(const std::string& result, const std::string& where) {
  return FillIn(Translate("{result}{where}."), {{"result", result}, {"where", where}});
}

std::string ResultSummary(const std::string& result) {
  return FillIn(Translate("Game over: {result}"), {{"result", result}});
}

// Looked up in the context "player", so that a language can name the player otherwise than the
// bare colour.
const char* UnnamedPlayer(int32_t colour) {
  return colour == 1 ? TranslateIn("player", "Black") : TranslateIn("player", "White");
}

std::string WinsWithFive(const std::string& name) {
  return FillIn(Translate("{name} wins with five in a row"), {{"name", name}});
}

// `how` is what follows the plus sign in an SGF result, which may be a letter or the full word.
// The comparison is exact: "T" and "Time" give a win on time, while "time", a score or an empty
// text gives the plain "{name} wins".
std::string RecordedWin(const std::string& name, const std::string& how) {
  const char* win = how == "R" || how == "Resign"    ? Translate("{name} wins by resignation")
                    : how == "T" || how == "Time"    ? Translate("{name} wins on time")
                    : how == "F" || how == "Forfeit" ? Translate("{name} wins by forfeit")
                                                     : Translate("{name} wins");
  return FillIn(win, {{"name", name}});
}

const char* DrawResult() {
  return Translate("A draw");
}

const char* VoidResult() {
  return Translate("No result");
}

std::string OthersGameMessage(const std::string& black, const std::string& white,
                              const std::string& result) {
  // Without a result the text has no place for it, so no colon is left with nothing behind it.
  const char* text =
      result.empty()
          ? Translate(
                "{black} played {blackStone}, {white} played {whiteStone}. To play on from a "
                "move, choose a side first.")
          : Translate(
                "{black} played {blackStone}, {white} played {whiteStone}: {result}. To play "
                "on from a move, choose a side first.");
  return FillIn(text, {{"black", black},
                       {"white", white},
                       {"blackStone", StoneGlyph(1)},
                       {"whiteStone", StoneGlyph(2)},
                       {"result", result}});
}

// Takes the two sides as ready text, where PlayMessage takes colours and turns them into glyphs
// itself.
std::string SideChosenMessage(const std::string& person, const std::string& computer) {
  return FillIn(Translate("You play {you}, the computer plays {computer}."),
                {{"you", person}, {"computer", computer}});
}

const char* SideQuestion() {
  return Translate("Play on from here as which side?");
}

const char* AnswerYes() {
  return Translate("Yes");
}

const char* AnswerNo() {
  return Translate("No");
}

const char* AnswerCancel() {
  return Translate("Cancel");
}

// The question and its keys are translated apart, so a face with buttons can show SideQuestion
// alone and both stay worded alike.
std::string SideQuestionWithKeys(const std::string& black, const std::string& white,
                                 const char* blackKey, const char* whiteKey,
                                 const char* neitherKey) {
  return JoinSentences(
      SideQuestion(),
      FillIn(Translate("{blackKey}: {black}, {whiteKey}: {white}, {neitherKey}: neither."),
             {{"blackKey", blackKey},
              {"black", black},
              {"whiteKey", whiteKey},
              {"white", white},
              {"neitherKey", neitherKey}}));
}

// This and the reasons after it, down to SgfValueNotClosed, begin small and have no full stop, so
// that they fit as the {why} of RecordUnreadable: "game.sgf is not a game Orvane can open: it
// passes, which five in a row does not allow."
const char* RecordPasses() {
  return Translate("it passes, which five in a row does not allow");
}

// Shows the value in brackets as the record has it, because a point off the board has no cell to
// name.
std::string RecordMoveOffBoard(const std::string& value) {
  return FillIn(Translate("move [{value}] is off the {side} x {side} board"),
                {{"value", value}, {"side", ORVANE_BOARD_SIDE_TEXT}});
}

// The number is the value of the record's GM property, compared as text. "1" is go and is called
// by its name; another one is shown as it is, so "2" gives "(GM[2]), not five in a row (GM[4])".
std::string RecordOfAnotherGame(const std::string& gameNumber) {
  return gameNumber == "1"
             ? Translate("this is a record of another game (go), not five in a row")
             : FillIn(Translate("this is a record of another game (GM[{game}]), not five in a row "
                                "(GM[4])"),
                      {{"game", gameNumber}});
}

std::string RecordOfAnotherBoard(const std::string& size) {
  return FillIn(Translate("its board is {size}, and Orvane plays on {side} x {side}"),
                {{"size", size}, {"side", ORVANE_BOARD_SIDE_TEXT}});
}

// Move 0 stands for the stones set up before the first move. The answer is the tail of another
// reason: for h8 and move 7, RecordPlaysTwice gives "it plays h8 twice, at move 7".
std::string RecordWhere(int32_t move) {
  return move == 0 ? Translate("in its starting position")
                   : FillIn(Translate("at move {move}"), {{"move", std::to_string(move)}});
}

std::string RecordGoesOnAfterFive(const std::string& where) {
  return FillIn(Translate("it goes on after five in a row, {where}"), {{"where", where}});
}

std::string RecordPlaysTwice(const std::string& cell, const std::string& where) {
  return FillIn(Translate("it plays {cell} twice, {where}"), {{"cell", cell}, {"where", where}});
}

// Each colour has a whole text, since in many languages a colour word filled in would have to
// change its ending with the sentence.
std::string RecordSameColourAgain(int32_t move, const std::string& cell, int32_t colour) {
  return FillIn(colour == 1
                    ? Translate("move {move} ({cell}) is black again: the moves must alternate")
                    : Translate("move {move} ({cell}) is white again: the moves must alternate"),
                {{"move", std::to_string(move)}, {"cell", cell}});
}

const char* RecordTakesStonesOff() {
  return Translate("it takes stones off the board (AE) after the first move");
}

std::string RecordHasNoSuchGame(int32_t games) {
  // One game has its own text, which spares the person a choice "from 1 to 1". The singular form
  // is needed all the same: other languages choose by their own rules, and in Russian 21 takes the
  // form of 1. The count must not be negative, as the cast would make it a huge number.
  return games == 1 ? Translate("it holds one game only")
                    : FillIn(TranslatePlural("it holds {count} game: choose one from 1 to {count}",
                                             "it holds {count} games: choose one from 1 to {count}",
                                             static_cast<uint64_t>(games)),
                             {{"count", std::to_string(games)}});
}

const char* SgfNotARecord() {
  return Translate("it is not a game record: an SGF record starts with '('");
}

const char* SgfGameNotClosed() {
  return Translate("it is cut short: a game is not closed with ')'");
}

std::string SgfNestsTooDeep(size_t deepest) {
  // English has the same words for both forms, but a language may bend the word after the number,
  // so the text still goes through the plural lookup.
  return FillIn(TranslatePlural("its variations nest more than {count} deep, which no game "
                                "record does",
                                "its variations nest more than {count} deep, which no game "
                                "record does",
                                deepest),
                {{"count", std::to_string(deepest)}});
}

const char* SgfNodeAfterVariations() {
  return Translate("it is damaged: a node follows the variations of its game tree");
}

std::string SgfMisplaced(char c) {
  // A character that cannot be shown, such as a control code, gets a text that does not quote it.
  // The cast is needed because isprint, like tolower, does not take the negative values a char can
  // have.
  if (std::isprint(static_cast<unsigned char>(c)) == 0)
    return Translate("it is damaged: an unreadable character where a node or a game should be");
  return FillIn(Translate("it is damaged: '{character}' where a node or a game should be"),
                {{"character", std::string(1, c)}});
}

std::string SgfPropertyWithoutValue(const std::string& property) {
  return FillIn(Translate("it is damaged: property {property} has no value"),
                {{"property", property}});
}

const char* SgfValueNotClosed() {
  return Translate("it is cut short: a property value is not closed with ']'");
}

// The rule's name goes in as given, so it is shown in the record's words whatever language is in
// force.
std::string OtherRuleNote(const std::string& rule) {
  return AfterASpace(FillIn(Translate("It was played under another rule, {rule}; Orvane plays "
                                      "freestyle, where five or more in a row wins."),
                            {{"rule", rule}}));
}

std::string UnknownCharsetNote(const std::string& charset) {
  return AfterASpace(
      FillIn(Translate("Its texts are in a charset Orvane does not know ({charset}): "
                       "they were read as UTF-8."),
             {{"charset", charset}}));
}

std::string VariationsNote() {
  return AfterASpace(Translate("It has variations: they are kept, and its main line is shown."));
}

// The limit comes from the caller in whole MiB, here as in RecordTooLarge and TooLargeToOpenAgain,
// so that no text holds a figure that could fall behind the real one.
std::string CloseToLargestNote(int32_t mebibytes) {
  return AfterASpace(
      FillIn(Translate("It is close to the largest record Orvane saves ({mebibytes} MiB): "
                       "a game played on from it may be too large to save."),
             {{"mebibytes", std::to_string(mebibytes)}}));
}

// `kind` brings its own article, as FileKindWords words it: "game.sgf is a folder, not a game
// record."
std::string RecordNotAFile(const std::string& named, const std::string& kind) {
  return FillIn(Translate("{file} is {kind}, not a game record."),
                {{"file", named}, {"kind", kind}});
}

// The name stands without quotation marks here, so a caller that wants them has to put them into
// `named`. CouldNotWriteRecord and SaveToFolderMessage have them in their texts.
std::string CouldNotOpenRecord(const std::string& named, const std::string& reason) {
  return FillIn(Translate("Could not open {file}: {reason}."),
                {{"file", named}, {"reason", reason}});
}

std::string RecordTooLarge(const std::string& named, int32_t mebibytes) {
  return FillIn(Translate("{file} is too large: Orvane opens game records of at most {mebibytes} "
                          "MiB."),
                {{"file", named}, {"mebibytes", std::to_string(mebibytes)}});
}

std::string RecordEmpty(const std::string& named) {
  return FillIn(Translate("{file} is empty: it holds no game record."), {{"file", named}});
}

// RecordHasNoSuchGame fits as the reason. Game 5 of a file with three gives "game.sgf has no game
// 5: it holds 3 games: choose one from 1 to 3."
std::string RecordLacksGame(const std::string& named, int32_t game, const std::string& why) {
  return FillIn(Translate("{file} has no game {game}: {why}."),
                {{"file", named}, {"game", std::to_string(game)}, {"why", why}});
}

std::string RecordUnreadable(const std::string& named, const std::string& why) {
  return FillIn(Translate("{file} is not a game Orvane can open: {why}."),
                {{"file", named}, {"why", why}});
}

// Worded as a reason, without capital or full stop, so it can be the failure in
// CouldNotWriteRecord.
std::string TooLargeToOpenAgain(int32_t mebibytes) {
  return FillIn(Translate("the game would be too large to open again ({mebibytes} MiB at most)"),
                {{"mebibytes", std::to_string(mebibytes)}});
}

std::string SaveToFolderMessage(const std::string& folder, const std::string& example) {
  return FillIn(Translate("'{folder}' is a folder: give a file name, as {example}."),
                {{"folder", folder}, {"example", example}});
}

std::string CouldNotWriteRecord(const std::string& path, const std::string& failure) {
  return FillIn(Translate("Could not write '{file}': {failure}."),
                {{"file", path}, {"failure", failure}});
}

std::string SavedRecordMessage(const std::string& path) {
  return FillIn(Translate("Saved the game to {file}."), {{"file", path}});
}

// The full stop is inside the brackets, so the note is complete in itself and nothing needs to be
// added after it.
std::string GameOfGamesNote(int32_t game, int32_t games) {
  return AfterASpace(FillIn(Translate("(Game {game} of {games}.)"),
                            {{"game", std::to_string(game)}, {"games", std::to_string(games)}}));
}

std::string NotRememberedMessage(const std::string& problem) {
  return FillIn(Translate("Could not remember your choices: {problem}."), {{"problem", problem}});
}

std::string NotKeptWarning(const std::string& failure) {
  return FillIn(Translate("Your game is not kept: {failure}."), {{"failure", failure}});
}

// An empty file name chooses the text without {file}, for a failure that has no file to name.
std::string CouldNotKeepMessage(const std::string& file, const std::string& failure) {
  return FillIn(file.empty() ? Translate("Could not keep your game: {failure}.")
                             : Translate("Could not keep your game in {file}: {failure}."),
                {{"file", file}, {"failure", failure}});
}

// The error stands between two sentences, so it has to be a whole one with its own full stop.
// `aside` is where the old game was moved, empty when that failed. The second text promises that
// the file is never written over; the caller has to keep that promise, as nothing here does.
std::string NotResumedMessage(const std::string& error, const std::string& aside) {
  return FillIn(!aside.empty()
                    ? Translate("Your last game could not be resumed. {error} It was set aside as "
                                "{aside}.")
                    : Translate("Your last game could not be resumed. {error} It could not be set "
                                "aside, so it is left as it is and never written over."),
                {{"error", error}, {"aside", aside}});
}

// `files` is the finished list of names. The count only chooses between "Another kept game" and
// "Other kept games" and is not shown.
std::string OthersToOpenMessage(const std::string& files, size_t count) {
  return FillIn(TranslatePlural("Another kept game can be opened: {files}.",
                                "Other kept games can be opened: {files}.", count),
                {{"files", files}});
}

// Ends without a full stop, as ResumedOthersGameMessage does, so a caller that goes on with
// another sentence has to set one.
std::string ResumedYourGameMessage(int32_t moves) {
  return Counted("Resumed your game of {count} move", "Resumed your game of {count} moves", moves);
}

std::string ResumedOthersGameMessage(const std::string& black, const std::string& white,
                                     int32_t moves) {
  // The count is filled in before the names, so a player whose name contains "{count}" keeps it
  // unchanged.
  return FillIn(Counted("Resumed the game of {black} and {white}, {count} move",
                        "Resumed the game of {black} and {white}, {count} moves", moves),
                {{"black", black}, {"white", white}});
}

const char* HeldElsewhereMessage() {
  return Translate("Another Orvane is running with your kept game.");
}

std::string KeptInMessage(const std::string& file) {
  return FillIn(Translate("This Orvane keeps its game in {file}."), {{"file", file}});
}

std::string SettingsLeftOutMessage(const std::string& file) {
  return FillIn(Translate("Some of your settings in {file} were left out: lines of no setting "
                          "Orvane knows, or too long."),
                {{"file", file}});
}

std::string SettingsUnreadableMessage(const std::string& file, const std::string& reason) {
  return FillIn(Translate("Your settings in {file} could not be read: {reason}."),
                {{"file", file}, {"reason", reason}});
}

// Takes the words of FileKindWords and makes a reason of them: "a folder" gives "it is a folder,
// not a file", which fits SettingsUnreadableMessage.
std::string NotAFileReason(const std::string& what) {
  return FillIn(Translate("it is {kind}, not a file"), {{"kind", what}});
}

// Fits as the failure in NotKeptWarning: "Your game is not kept: no home folder is set (HOME) to
// keep it in."
const char* NoPersonFolderReason() {
  return Translate("no home folder is set (HOME) to keep it in");
}

const char* EveryPlaceTakenReason() {
  return Translate("every place to keep it is taken by other copies of Orvane");
}

// One reason covers both refusals, a value too long and one with a line break, so the caller need
// not tell which it was.
std::string SettingTooLongReason(size_t kibibytes) {
  return FillIn(
      Translate("a value longer than {kibibytes} KiB, or with a line break, cannot be kept"),
      {{"kibibytes", std::to_string(kibibytes)}});
}

// The title is kept in English in a constant and translated here, when the line is made.
std::string CommentLine(const std::string& comment) {
  return FillIn(Translate("{title}: {comment}"),
                {{"title", Translate(kCommentTitle)}, {"comment", comment}});
}

std::string EitherKey(const std::string& key, const std::string& other) {
  return FillIn(Translate("{key} or {other}"), {{"key", key}, {"other", other}});
}

std::vector<FileKind> RecordFileKinds(bool allFiles) {
  // ORVANE_N_ marks the labels below for xgettext, which cannot see a text through a variable; the
  // translation itself happens here. The pattern goes both into the label, as in "Game records
  // (*.sgf)", and into the FileKind beside it.
  const auto kind = [](const char* label, const char* pattern) {
    return FileKind{FillIn(Translate(label), {{"pattern", pattern}}), pattern};
  };
  std::vector<FileKind> kinds = {kind(ORVANE_N_("Game records ({pattern})"), "*.sgf")};
  if (allFiles) kinds.push_back(kind(ORVANE_N_("All files ({pattern})"), "*"));
  return kinds;
}

std::string WhichGameQuestion(int32_t games) {
  return Counted("This file holds {count} game. Which one?",
                 "This file holds {count} games. Which one?", games);
}

// Uses the same text as CommentLine, so the two share one translation. The claims therefore go
// into the place named {comment}, and that name must change in both or in neither.
std::string ReviewLine(const std::string& claims) {
  return FillIn(Translate("{title}: {comment}"),
                {{"title", Translate(kReviewTitle)}, {"comment", claims}});
}

const char* SystemLanguageLabel() {
  return Translate("The system's language");
}

// Asked for after the switch, it is already in the new language, and LanguageNameInForce then
// gives the name to match.
std::string LanguageSwitchedMessage(const char* language) {
  return FillIn(Translate("Orvane now speaks {language}."), {{"language", language}});
}

const char* LanguageKeysNote() {
  return Translate("Press a language's letter to choose it; any other key goes back.");
}

// Each answer has its article, to fit into a sentence. A regular file or a missing one has no case
// and would be called "a special file", so ask only about a path known to be something else.
const char* FileKindWords(std::filesystem::file_type type) {
  switch (type) {
    case std::filesystem::file_type::directory:
      return Translate("a folder");
    case std::filesystem::file_type::fifo:
      return Translate("a named pipe (FIFO)");
    case std::filesystem::file_type::character:
      return Translate("a character device");
    case std::filesystem::file_type::block:
      return Translate("a block device");
    case std::filesystem::file_type::socket:
      return Translate("a socket");
    default:
      return Translate("a special file");
  }
}

const char* TerminalWelcome() {
  return Translate("Your move: place a stone, or press c to let the computer open.");
}

// Begins with a semicolon, so it belongs after a sentence whose full stop has been left off.
const char* TerminalNewGameKeyNote() {
  return Translate("; n starts a new one.");
}

const char* KeyDoesNothing() {
  return Translate("That key does nothing: press ? for the keys.");
}

// IsYesKey takes the first character of this text as the key for yes, so a translation must put
// yes first: "j/n" makes j the answer.
const char* YesNoKeys() {
  return TranslateIn("keys after a question", "y/n");
}

// Accepts y in either case in every language, and the translation's own letter besides: with "j/n"
// the keys y, Y, j and J all mean yes. Any other key counts as no yes, including the one named for
// no.
bool IsYesKey(int key) {
  const char yes = YesNoKeys()[0];
  const auto lower = [](int letter) {
    // Lowers A to Z alone, as 'A', 65, becomes 'a', 97. Other key codes pass unchanged, also those
    // above a byte, which std::tolower does not take.
    return letter >= 'A' && letter <= 'Z' ? letter + 32 : letter;
  };
  // In UTF-8 the first byte of a letter outside ASCII is only a part of it and could match a wrong
  // key; such a translation is left with y.
  const bool latin = (yes >= 'a' && yes <= 'z') || (yes >= 'A' && yes <= 'Z');
  return lower(key) == 'y' || (latin && lower(key) == lower(yes));
}

const char* GoOnPlaying() {
  return Translate("Go on playing.");
}

const char* Cancelled() {
  return Translate("Cancelled.");
}

// The colon is part of the text, so the command comes without it: "open" gives "Name the file, as
// in :open game.sgf".
std::string NameTheFile(const char* command) {
  return FillIn(Translate("Name the file, as in :{command} game.sgf"), {{"command", command}});
}

std::string NotACell(const std::string& typed, const std::string& namingRule) {
  return FillIn(Translate("'{typed}' is not a cell: type {rule}, as h8, or save FILE, or open "
                          "FILE."),
                {{"typed", typed}, {"rule", namingRule}});
}

std::string OverwriteQuestion(const std::string& path) {
  return FillIn(Translate("'{file}' exists: overwrite it?"), {{"file", path}});
}

const char* NotSaved() {
  return Translate("Not saved.");
}

const char* KeysBoxTitle() {
  return Translate("Orvane: five in a row wins (six or more counts too).");
}

const char* BackToTheGame() {
  return Translate("Press any key to go back to the game.");
}

// The size needed comes as ready text, the size at hand as numbers, columns before lines.
std::string TerminalTooSmall(const char* needs, int columns, int lines) {
  return FillIn(
      Translate("The terminal is too small for Orvane: it needs {needs}, this one is "
                "{columns} x {lines}. Enlarge it, or press q to quit."),
      {{"needs", needs}, {"columns", std::to_string(columns)}, {"lines", std::to_string(lines)}});
}

// The blank at the end belongs to the text and keeps what is typed apart from the prompt.
const char* CellPromptLabel() {
  return Translate("Cell as h8, save FILE or open FILE (Esc cancels): ");
}

const char* PanelTitle() {
  return Translate("Orvane - five in a row");
}

// The blanks set the stones of the panel below each other: "You" with seven and "Computer" with
// two both fill ten characters, as the labels of PanelTurn, PanelStrength and PanelReplay do.
// Nothing here pads a text, so a translation has to bring its own blanks.
std::string PanelSide(bool person, const char* stone) {
  return FillIn(person ? Translate("You       {stone} ") : Translate("Computer  {stone} "),
                {{"stone", stone}});
}

std::string PanelTurn(const char* stone, bool person) {
  return FillIn(
      person ? Translate("Turn      {stone} you") : Translate("Turn      {stone} computer"),
      {{"stone", stone}});
}

// Leaves out whose turn it is, where PanelTurn adds "you" or "computer" to the stone.
std::string PanelTurnOfColour(const char* stone) {
  return FillIn(Translate("Turn      {stone}"), {{"stone", stone}});
}

std::string PanelStrength(const std::string& strengthText) {
  return FillIn(Translate("Strength  {strength}"), {{"strength", strengthText}});
}

// The key End is named in the text itself, as PgUp and PgDn are in PanelMovesScrolled, so another
// key in the terminal needs a new text here too.
std::string PanelReplay(int32_t shown, int32_t played) {
  return FillIn(Translate("Replay    move {shown} of {played} (End: back)"),
                {{"shown", std::to_string(shown)}, {"played", std::to_string(played)}});
}

// The numbers are shown as given, so they must count the way the person does, from 1: 5, 12 and 30
// give "Moves 5-12 of 30 (PgUp PgDn)".
std::string PanelMovesScrolled(int32_t first, int32_t last, int32_t count) {
  return FillIn(Translate("Moves {first}-{last} of {count} (PgUp PgDn)"),
                {{"first", std::to_string(first)},
                 {"last", std::to_string(last)},
                 {"count", std::to_string(count)}});
}

std::string PanelMoves(int32_t played) {
  return FillIn(Translate("Moves ({count})"), {{"count", std::to_string(played)}});
}

std::string CursorLine(CellName cell) {
  return FillIn(Translate("Cursor {cell}"), {{"cell", Cell(cell)}});
}

const char* NeedsATerminal() {
  return Translate("Orvane: the terminal view needs a terminal on standard input and output");
}

// Puts the program's name in front, so the reason must come without it.
std::string TerminalCannotStart(const std::string& why) {
  return FillIn(Translate("Orvane: the terminal view cannot start: {why}"), {{"why", why}});
}

// Begins small because it fits as the reason in TerminalCannotStart, as TerminalCannotMoveCursor
// does.
std::string UnknownTerminalType(const std::string& type) {
  return FillIn(
      Translate("the terminal type '{type}' is unknown; set TERM to your terminal's type"),
      {{"type", type}});
}

std::string TerminalCannotMoveCursor(const std::string& type) {
  return FillIn(Translate("the terminal type '{type}' cannot move its cursor; run Orvane in a full "
                          "terminal"),
                {{"type", type}});
}

// Names one stream only, the input when inputPiped is true and the output otherwise. When neither
// is a terminal, the caller's flag decides which one the person reads about.
std::string ProtocolNote(bool inputPiped, const std::string& faceNames) {
  return FillIn(inputPiped
                    ? Translate("Orvane: standard input is not a terminal, so Orvane speaks the "
                                "gomoku protocol; choose another view with --view {views}")
                    : Translate("Orvane: standard output is not a terminal, so Orvane speaks the "
                                "gomoku protocol; choose another view with --view {views}"),
                {{"views", faceNames}});
}

std::string UnknownViewMessage(const std::string& view, const std::string& faceNames) {
  return FillIn(Translate("Orvane: unknown view '{view}': choose one of {views}"),
                {{"view", view}, {"views", faceNames}});
}

const char* NothingToPlayThrough() {
  return Translate(
      "Orvane: nothing to play through: standard input is neither a terminal nor a "
      "manager's pipe, and no display is set; start Orvane in a terminal, on a "
      "desktop or from a gomoku manager");
}

// English is written into the text itself, because a list such as ShippedLanguages names the
// translations, and ChoosableLanguages adds English apart from it in the same way.
std::string UnknownLanguageMessage(const std::string& code, const std::string& available) {
  return FillIn(
      Translate("Orvane: no translation into '{language}': choose en or one of {languages}"),
      {{"language", code}, {"languages", available}});
}

}  // namespace orvane::view
