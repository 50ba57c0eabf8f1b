/*
 * Checks the list of star points, order included, and the blending of one colour over another,
 * whose result must be opaque.
 */
#include "core/board_look.h"

#include <gtest/gtest.h>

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

}  // namespace
