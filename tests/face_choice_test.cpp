// Which face plays, from ORVANE_VIEW and from how the program was started.
#include <gtest/gtest.h>

#include <string>

#include "face_choice.h"

using namespace orvane::view;

namespace {

// Each row gives ChooseFace one set of surroundings and states the face and note it must answer;
// the parameterized test below runs the rows one by one. Surroundings reads in order as the forced
// view or null, the kind of standard input, whether standard output is a terminal, and whether
// there is a display. A separate test fixes the list of face names.
struct ChoiceCase {
  const char* name;
  Surroundings surroundings;
  const char* face;          // null: no face
  const char* noteMentions;  // null: no note
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of the struct's raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
  *os << c.name;
}

class FaceChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(FaceChoiceTest, ChoosesTheFaceAndSaysSoWhenInAndOutDisagree) {
  const ChoiceCase& c = GetParam();
  const FaceChoice choice = ChooseFace(c.surroundings);
  if (c.face == nullptr) {
    EXPECT_EQ(choice.face, nullptr);
  } else {
    // An ASSERT, because the next line reads through the pointer and must not run when it is null.
    ASSERT_NE(choice.face, nullptr);
    EXPECT_STREQ(choice.face->name, c.face);
  }
  if (c.noteMentions == nullptr) {
    // Checked for an exact empty text, so a row that expects silence also fails on an unexpected
    // note.
    EXPECT_EQ(choice.note, "");
  } else {
    EXPECT_NE(choice.note.find(c.noteMentions), std::string::npos) << choice.note;
    EXPECT_EQ(choice.note.find('\n'), std::string::npos) << "one line: " << choice.note;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FaceChoiceTest,
    ::testing::Values(
        ChoiceCase{"ForcedWindowWithoutDisplay",
                   {"window", Input::kManager, false, false},
                   "window",
                   nullptr},
        ChoiceCase{
            "ForcedTerminal", {"terminal", Input::kTerminal, true, true}, "terminal", nullptr},
        ChoiceCase{"ForcedUnknown",
                   {"curses", Input::kTerminal, true, false},
                   nullptr,
                   "unknown view 'curses': choose one of window|terminal|protocol"},
        ChoiceCase{"PipesBothWays", {nullptr, Input::kManager, false, true}, "protocol", nullptr},
        ChoiceCase{"PipedInputToATerminal",
                   {nullptr, Input::kManager, true, false},
                   "protocol",
                   "standard input is not a terminal, so Orvane speaks the gomoku protocol; "
                   "choose another view with --view"},
        ChoiceCase{
            "TerminalWithDisplay", {nullptr, Input::kTerminal, true, true}, "window", nullptr},
        ChoiceCase{"TerminalWithoutDisplay",
                   {nullptr, Input::kTerminal, true, false},
                   "terminal",
                   nullptr},
        ChoiceCase{"PipedOutputWithoutDisplay",
                   {nullptr, Input::kTerminal, false, false},
                   "protocol",
                   "standard output is not a terminal"},
        // A desktop launcher gives /dev/null as input: the window, where there is a display.
        ChoiceCase{
            "LauncherWithDisplay", {nullptr, Input::kNothing, false, true}, "window", nullptr},
        ChoiceCase{"NoTerminalNoDisplayNoManager",
                   {nullptr, Input::kNothing, true, false},
                   nullptr,
                   "nothing to play through"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FaceChoice, NamesEveryFace) {
  // The order counts: the ForcedUnknown row expects the same list, in the same order, inside its
  // note.
  EXPECT_EQ(FaceNames(), "window|terminal|protocol");
}

}  // namespace
