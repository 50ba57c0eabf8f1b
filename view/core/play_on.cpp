/*
 * Offers and applies the choice of side and level before play goes on from a replayed move.
 * PresentPlayOnChoice gives the starting choice, the text functions word it, and TakePlayOnChoice
 * changes the core only where the choice differs or the game still belongs to others.
 * ComputerOpensAfterChoice is to be asked after that, since it reads the person's colour from the
 * core.
 */
#include "core/play_on.h"

#include "core/levels.h"
#include "core/messages.h"
#include "core/others_game.h"

namespace orvane::view {

bool ChoosesBeforePlacing(const ViewCore& core, int32_t row, int32_t column) {
  return core.Replaying() && core.CanPlaceOnShown(row, column) == Status::kDone;
}

PlayOnChoice PresentPlayOnChoice(const ViewCore& core) {
  const Level* level = FindLevel(core.LevelNameNow());
  if (!core.ShowsOthersGame()) return {core.PersonColour(), level};
  // In a game between others the person has no colour yet: the one to move keeps every move shown.
  return {core.ShownColourToMove(), level};
}

std::vector<const Level*> PlayOnLevels(const ViewCore& core) {
  std::vector<const Level*> levels;
  if (FindLevel(core.LevelNameNow()) == nullptr) levels.push_back(nullptr);
  for (const Level& level : Levels()) {
    if (IsClassLevel(level) || core.OffersOwnPlay()) levels.push_back(&level);
  }
  return levels;
}

std::string PlayOnLevelText(const ViewCore& core, const Level* level) {
  if (level == nullptr) return core.StrengthText();
  return LevelAndDetail(Translate(level->name), LevelDetail(*level));
}

std::string PlayOnSideText(const ViewCore& core, int32_t colour) {
  // An empty RecordInfo has no names, so the label falls back to the colour.
  return PlayerLabel(core.ShowsOthersGame() ? core.Info() : RecordInfo{}, colour);
}

std::string PlayOnQuestionOf(const ViewCore& core, const PlayOnChoice& choice) {
  // The kept count includes the stones set up, which are no moves: 10 kept with 4 set up gives 6.
  const int32_t from = core.MovesKeptOnPlay(3 - choice.personColour) - core.SetUpStones();
  return PlayOnChoiceQuestion(from, PlayOnSideText(core, choice.personColour),
                              PlayOnLevelText(core, choice.level));
}

void TakePlayOnChoice(ViewCore& core, const PlayOnChoice& choice) {
  // Read before SetLevel, so both comparisons are with the state before the choice.
  const PlayOnChoice present = PresentPlayOnChoice(core);
  if (choice.level != nullptr && choice.level != present.level) core.SetLevel(*choice.level);
  // A game between others is theirs until the person chooses: its moves become the sides'.
  if (core.ShowsOthersGame()) {
    core.ChooseSide(choice.personColour);
  } else if (choice.personColour != present.personColour) {
    core.TakeColour(choice.personColour);
  }
}

bool ComputerOpensAfterChoice(const ViewCore& core) {
  const int32_t kept = core.MovesKeptOnPlay();
  // kept is also the index of the first history entry dropped, so it must be below MoveCount()
  // before History() is indexed.
  return core.Replaying() && kept < core.MoveCount() &&
         core.History()[kept].colour != core.PersonColour();
}

}  // namespace orvane::view
