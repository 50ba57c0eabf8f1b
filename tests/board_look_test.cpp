#include "core/board_look.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace orvane::view;

namespace {

TEST(BoardLook, StarPointsAreTheCentreAndTheCornersOfTheFourthLines) {
  const CellName expected[] = {{3, 3}, {3, 11}, {7, 7}, {11, 3}, {11, 11}};
  // Stops on a size mismatch, because the loop indexes expected up to the size of kStarPoints.
  ASSERT_EQ(kStarPoints.size(), std::size(expected));
  for (size_t k = 0; k < kStarPoints.size(); ++k) {
    EXPECT_EQ(kStarPoints[k].row, expected[k].row) << k;
    EXPECT_EQ(kStarPoints[k].column, expected[k].column) << k;
  }
}

TEST(BoardLook, AColourOverAnotherMixesByItsOpacity) {
  struct Case {
    Rgb top, under, seen;
  };
  // In the third row black lies at opacity 120 of 255, so blue becomes 92 * 135 / 255 = 48.7,
  // rounded to 49 (0x31).
  const Case cases[] = {
      {{10, 20, 30}, {200, 200, 200}, {10, 20, 30}},
      {{10, 20, 30, 0}, {200, 150, 100}, {200, 150, 100}},
      {{0, 0, 0, 120}, {0xDC, 0xB3, 0x5C}, {0x74, 0x5F, 0x31}},
      {{0xFF, 0xFF, 0xFF, 0x80}, {0, 0, 0}, {0x80, 0x80, 0x80}},
  };
  for (const Case& c : cases) {
    const Rgb seen = Over(c.top, c.under);
    EXPECT_EQ(seen.red, c.seen.red);
    EXPECT_EQ(seen.green, c.seen.green);
    EXPECT_EQ(seen.blue, c.seen.blue);
    EXPECT_EQ(seen.opacity, 0xFF);
  }
}

// The relative luminance of a colour, as the contrast of text is measured on screens.
double Luminance(Rgb colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

double Contrast(Rgb a, Rgb b) {
  const double lighter = std::max(Luminance(a), Luminance(b));
  const double darker = std::min(Luminance(a), Luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

// Every move number reads on its stone, the last one's too: at least the contrast that small text
// needs against the stone's body.
TEST(BoardLook, MoveNumbersReadOnTheirStones) {
  for (const int32_t colour : {1, 2}) {
    for (const bool last : {false, true}) {
      EXPECT_GE(Contrast(MoveNumberColour(colour, last), StoneLookOf(colour).body), 4.5)
          << "colour " << colour << (last ? ", the last stone" : "");
    }
  }
}

}  // namespace
