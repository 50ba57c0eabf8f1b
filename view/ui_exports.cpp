// The four view operations, and the optional hand-overs of the engine's SetPlay, SetMaxMemory and
// ReviewPosition. UIRun puts the language in force, chooses a face and lets it play, or reviews
// a record when the program asked for that (in English, as the record's marks are); a face that
// cannot start, or a review that fails, leaves its exit status in the block's first reserved
// field for the program.
#include <cstdio>

#include "core/language_choice.h"
#include "core/messages.h"
#include "core/translation.h"
#include "core/view_core.h"
#include "face_choice.h"
#include "review_command.h"
#include "ui_api.h"

using namespace orvane::view;

namespace {

ViewCore g_core;
int32_t* g_block = nullptr;

int RunChosenFace() {
  const LanguageSources languages = LanguageSourcesNow();
  if (!ChooseLanguage(languages, LocaleFolder())) {
    std::fprintf(stderr, "%s\n",
                 UnknownLanguageMessage(languages.chosen, ShippedLanguages()).c_str());
    return kFaceCannotStart;
  }
  const FaceChoice choice = ChooseFace(ReadSurroundings());
  if (!choice.note.empty()) std::fprintf(stderr, "%s\n", choice.note.c_str());
  if (choice.face == nullptr) return kFaceCannotStart;
  return choice.face->make()->Run(g_core);
}

}  // namespace

extern "C" {

void UIAttach(int32_t* block, GameCommandProcFn proc) {
  g_block = block;
  g_core.Attach(block, proc);
}

void UIShowStone(int32_t row, int32_t column, int32_t) {
  g_core.OnStoneShown(row, column);
}

void UIGameOver(int32_t colour) {
  g_core.OnGameOver(colour);
}

void UIAttachPlay(void (*setPlay)(const struct OrvanePlay* play)) {
  g_core.AttachPlay(setPlay);
}

void UIAttachMaxMemory(void (*setMaxMemory)(int64_t max_memory)) {
  g_core.AttachMaxMemory(setMaxMemory);
}

void UIAttachReview(bool (*reviewPosition)(const struct OrvaneReviewRequest* request,
                                           struct OrvaneReview* review)) {
  g_core.AttachReview(reviewPosition);
}

void UIRun(void) {
  const std::optional<ReviewCommand> review = ReviewCommandFromEnvironment();
  const int status = review ? RunReviewCommand(*review, g_core.ReviewSearch()) : RunChosenFace();
  if (status != 0) g_block[UI_EXIT_STATUS_INDEX] = status;
}

}  // extern "C"
