// Start-up: answers --help and --version and takes --view, --language or --review, then gives the
// game block its start-up values, resets the engine, hands the block and GameCommandProc to the
// view (and the engine's SetPlay, SetMaxMemory and ReviewPosition, when both offer them), and lets
// the view run the game.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "controller.h"
#include "game_block.h"
#include "game_facts.h"
#include "orvane_ordinals.h"
#include "orvane_version.h"
#include "platform.h"
#include "player_api.h"
#include "ui_api.h"

namespace orvane::shell {
namespace {

// The board's side and the managers' name are spliced in by joining string literals, so those
// macros must expand to literals. The options and the budget's range are spelled out by hand: a
// change in main or TakeReviewArguments has to be repeated here.
constexpr const char* kUsage =
    "Usage: Orvane [--view window|terminal|protocol] [--language CODE] | --help | --version\n"
    "       Orvane --review IN.sgf --output OUT.sgf [--budget MS]\n"
    "\n"
    "Five in a row on a " ORVANE_BOARD_SIDE_TEXT " x " ORVANE_BOARD_SIDE_TEXT
    " board against the computer.\n"
    "\n"
    "Views:\n"
    "  window     a desktop window: click a cell to play\n"
    "  terminal   the board in this terminal: press ? in the game for the keys\n"
    "  protocol   the Gomocup engine protocol on standard input and output, for gomoku\n"
    "             managers and other programs\n"
    "Without --view, Orvane speaks the protocol when standard input is a pipe or a file (a\n"
    "manager started it), opens a window when a display is present (DISPLAY or\n"
    "WAYLAND_DISPLAY), and plays in the terminal otherwise. Started as\n" ORVANE_MANAGER_NAME
    ", its name for gomoku managers, it always speaks the protocol.\n"
    "\n"
    "Options:\n"
    "  --view V        play in view V\n"
    "  --language L    speak language L (as de, ja or zh_TW) in place of the one the\n"
    "                  settings or the environment choose\n"
    "  --review IN     review the first game of the record IN: every position is searched for\n"
    "                  forced wins, and each missed win, each move that allows a win and the\n"
    "                  deciding move are marked; needs no display or terminal, and tells its\n"
    "                  progress on standard error, in English as the record's marks are\n"
    "  --output OUT    with --review: where the reviewed record is written (SGF: C, BM, TE\n"
    "                  and V on the moves); OUT may be IN\n"
    "  --budget MS     with --review: the search's time per position, 1 to 60000 ms\n"
    "                  (default 300)\n"
    "  -h, --help      show this help and exit\n"
    "  -v, --version   show the version and exit\n"
    "\n"
    "Environment:\n"
    "  ORVANE_VIEW=V   the view, as --view (which sets it)\n"
    "  ORVANE_LANGUAGE=L  the language, as --language (which sets it)\n"
    "  LANGUAGE, LC_ALL, LC_MESSAGES, LANG  the language, when neither --language nor the\n"
    "                  settings name one\n"
    "  NO_COLOR        the terminal view draws without colour\n"
    "\n"
    "Exit status: 0 when the game was closed or the review written, 1 when the record could\n"
    "not be read, reviewed or written, 2 on a wrong argument or when the view cannot start.\n";

// The status 2 that the usage text promises for a wrong argument.
constexpr int kUsageError = 2;

// Orvane's own additions: an engine's addition reaches the view when both libraries have them.
template <typename Addition>
void HandOver(const char* name, int ordinal, const char* attachName, int attachOrdinal) {
  using AttachFn = void (*)(Addition);
  // The casts switch off the compiler's check, so Addition must be the export's exact function
  // type, and attach must take one argument of that type.
  const auto addition = reinterpret_cast<Addition>(FindOptionalExport("Player", name, ordinal));
  const auto attach =
      reinterpret_cast<AttachFn>(FindOptionalExport("UI", attachName, attachOrdinal));
  // With either side missing nothing is called and nothing is reported: the game runs without that
  // addition.
  if (addition != nullptr && attach != nullptr) attach(addition);
}

// Each pair is looked up on its own, so a library that lacks one addition still gets or gives the
// others.
void OfferOwnPlay() {
  HandOver<SetPlayFn>("SetPlay", ORVANE_ORDINAL_SetPlay, "UIAttachPlay",
                      ORVANE_ORDINAL_UIAttachPlay);
  HandOver<SetMaxMemoryFn>("SetMaxMemory", ORVANE_ORDINAL_SetMaxMemory, "UIAttachMaxMemory",
                           ORVANE_ORDINAL_UIAttachMaxMemory);
  HandOver<ReviewPositionFn>("ReviewPosition", ORVANE_ORDINAL_ReviewPosition, "UIAttachReview",
                             ORVANE_ORDINAL_UIAttachReview);
}

// The order matters: the block and the engine must hold their start-up values before UIAttach
// gives the view access to both, and the additions are handed over before UIRun lets the view
// play.
int RunGame() {
  PrepareThePlatform();
  ResetGameBlock();
  Initialize(nullptr);
  UIAttach(g_gameBlock, GameCommandProc);
  OfferOwnPlay();
  UIRun();
  // The view leaves its exit status in the block. A -1 there counts as no status and becomes 0;
  // any other value is returned as it stands.
  return g_gameBlock[UI_EXIT_STATUS_INDEX] == -1 ? 0 : g_gameBlock[UI_EXIT_STATUS_INDEX];
}

// An option in its long form or its one-letter short form.
bool IsOption(const char* argument, const char* longForm, const char* shortForm) {
  return std::strcmp(argument, longForm) == 0 || std::strcmp(argument, shortForm) == 0;
}

// Returns the status as well as printing, so a caller can report and leave in one statement. For
// "unknown argument" and "--foo" the first line reads: Orvane: unknown argument '--foo'.
int UsageError(const char* problem, const char* argument) {
  std::fprintf(stderr, "Orvane: %s '%s'\nOrvane --help lists the views and options.\n", problem,
               argument);
  return kUsageError;
}

// --review IN --output OUT [--budget MS], in any order: the view reads them from the
// environment, as it reads --view. Answers the usage error's status, or 0 when they are right.
int TakeReviewArguments(int argc, char** argv) {
  // Shares its index with kOptions: 0 is the input, 1 the output, 2 the budget. Null means not
  // given.
  const char* values[3] = {nullptr, nullptr, nullptr};
  constexpr const char* kOptions[3] = {"--review", "--output", "--budget"};
  // Arguments are taken in pairs, and a value is never tested as an option: in "--review --output"
  // the second word is the input's name, and the missing output is reported below.
  for (int k = 1; k < argc; k += 2) {
    int option = 0;
    while (option < 3 && std::strcmp(argv[k], kOptions[option]) != 0)
      ++option;
    if (option == 3) return UsageError("unknown argument", argv[k]);
    if (k + 1 >= argc) return UsageError("a value is missing after", argv[k]);
    // A repeat is refused here, whereas main lets a later --view replace an earlier one.
    if (values[option] != nullptr) return UsageError("given twice:", argv[k]);
    values[option] = argv[k + 1];
  }
  // main calls this only when argv[1] is one of the three options, so argv[1] exists here.
  if (values[0] == nullptr)
    return UsageError("--output and --budget go with --review, not alone:", argv[1]);
  if (values[1] == nullptr)
    return UsageError("--review needs --output FILE for the reviewed record, after", values[0]);
  if (values[2] != nullptr) {
    char* end = nullptr;
    const long budget = std::strtol(values[2], &end, 10);
    // strtol stops at the first character that is no digit, so "300ms" leaves end at the "m" and
    // is refused. A number too large for long comes back as the largest long and fails the range
    // test.
    if (*values[2] == '\0' || *end != '\0' || budget < 1 || budget > 60000)
      return UsageError("--budget needs milliseconds from 1 to 60000, not", values[2]);
    SetEnvironment("ORVANE_REVIEW_BUDGET_MS", values[2]);
  }
  // Every check has passed by now, so a refused command line changes no review variable.
  SetEnvironment("ORVANE_REVIEW_INPUT", values[0]);
  SetEnvironment("ORVANE_REVIEW_OUTPUT", values[1]);
  return 0;
}

// Any of the three may come first, so "--output OUT --review IN" is a review too. main tests only
// the first argument with this.
bool AsksForReview(const char* argument) {
  return std::strcmp(argument, "--review") == 0 || std::strcmp(argument, "--output") == 0 ||
         std::strcmp(argument, "--budget") == 0;
}

// Started under the managers' name, the program is an engine for them, whatever its input is.
bool StartedAsManagerEngine(const char* path) {
  return ProgramName(path) == ORVANE_MANAGER_NAME;
}

}  // namespace
}  // namespace orvane::shell

int main(int argc, char** argv) {
  using namespace orvane::shell;
  ReachTheConsole();
  // Help and version count only as the sole argument; followed by another word they reach the loop
  // below and are refused as unknown.
  if (argc == 2 && IsOption(argv[1], "--help", "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc == 2 && IsOption(argv[1], "--version", "-v")) {
    std::printf("Orvane %s\n", ORVANE_VERSION);
    return 0;
  }
  if (argc > 1 && AsksForReview(argv[1])) {
    const int status = TakeReviewArguments(argc, argv);
    if (status != 0) return status;
    return RunGame();
  }
  // The view's interface takes no arguments: the choices reach it through the environment.
  for (int k = 1; k < argc; k += 2) {
    const bool view = std::strcmp(argv[k], "--view") == 0;
    if (!view && std::strcmp(argv[k], "--language") != 0)
      return UsageError("unknown argument", argv[k]);
    // The option is the last word, so argv[k + 1] would be the null that ends argv.
    if (k + 1 == argc) {
      return view ? UsageError("--view needs one of window|terminal|protocol after", argv[k])
                  : UsageError("--language needs a language's code after", argv[k]);
    }
    SetEnvironment(view ? "ORVANE_VIEW" : "ORVANE_LANGUAGE", argv[k + 1]);
  }
  // Set after the loop so that the program's name wins over --view and over an inherited
  // ORVANE_VIEW. argv[0] may be null when argc is 0.
  if (argc > 0 && StartedAsManagerEngine(argv[0])) SetEnvironment("ORVANE_VIEW", "protocol");
  return RunGame();
}
