// Which face plays, from ORVANE_VIEW and from how the program was started.
#include <gtest/gtest.h>

#include <string>

#include "face_choice.h"

using namespace orvane::view;

namespace {

struct ChoiceCase {
  const char* name;
  // In order: the forced face name or null, whether input is a terminal, whether output is one,
  // and whether there is a display.
  Surroundings surroundings;
  const char* face;          // null: no face
  const char* noteMentions;  // null: no note
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name instead of the
// struct's raw bytes.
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
    // This must be fatal, because the next line reads through the pointer.
    ASSERT_NE(choice.face, nullptr);
    EXPECT_STREQ(choice.face->name, c.face);
  }
  if (c.noteMentions == nullptr) {
    EXPECT_EQ(choice.note, "");
  } else {
    EXPECT_NE(choice.note.find(c.noteMentions), std::string::npos) << choice.note;
    EXPECT_NE(choice.note.find("--view"), std::string::npos) << choice.note;
  }
}

// A forced name wins over everything else, even a window without a display, and an unknown one
// gives no face instead of a fallback. With no forced name, two terminals lead to the window or
// the terminal face depending on the display. Any pipe leads to protocol, with a note when only
// one side is piped.
INSTANTIATE_TEST_SUITE_P(
    Cases, FaceChoiceTest,
    ::testing::Values(
        ChoiceCase{
            "ForcedWindowWithoutDisplay", {"window", false, false, false}, "window", nullptr},
        ChoiceCase{"ForcedTerminal", {"terminal", true, true, true}, "terminal", nullptr},
        ChoiceCase{"ForcedUnknown", {"curses", true, true, false}, nullptr, nullptr},
        ChoiceCase{"PipesBothWays", {nullptr, false, false, true}, "protocol", nullptr},
        ChoiceCase{"PipedInputToATerminal", {nullptr, false, true, false}, "protocol", "input"},
        ChoiceCase{"TerminalWithDisplay", {nullptr, true, true, true}, "window", nullptr},
        ChoiceCase{"TerminalWithoutDisplay", {nullptr, true, true, false}, "terminal", nullptr},
        ChoiceCase{
            "PipedOutputWithoutDisplay", {nullptr, true, false, false}, "protocol", "output"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FaceChoice, NamesEveryFace) {
  EXPECT_EQ(FaceNames(), "window|terminal|protocol");
}

}  // namespace
