/*
 * Checks the text forms of cells and numbers in both directions, expecting malformed input to give
 * an empty result instead of a nearby value.
 */
#include <gtest/gtest.h>

#include "core/notation.h"
#include "core/text.h"

using namespace orvane::view;

namespace {

// Row 0 is the top, so the printed number is 15 minus the row: row 0 gives 15 and row 14 gives 1.
TEST(Notation, NamesCellsWithLettersLeftToRightAndRowsFromTheBottom) {
  EXPECT_EQ(FormatCellName(7, 7), "h8");
  EXPECT_EQ(FormatCellName(0, 0), "a15");
  EXPECT_EQ(FormatCellName(14, 14), "o1");
}

TEST(Notation, ParsesWhatItFormatsAndRejectsTheRest) {
  for (int32_t row = 0; row < 15; ++row) {
    for (int32_t column = 0; column < 15; ++column) {
      const auto cell = ParseCellName(FormatCellName(row, column));
      ASSERT_TRUE(cell);
      EXPECT_EQ(cell->row, row);
      EXPECT_EQ(cell->column, column);
    }
  }
  const auto upper = ParseCellName(" H8 ");
  ASSERT_TRUE(upper);
  EXPECT_EQ(upper->row, 7);
  // "p8" and "h16" lie just past the last column and row, "h0" just below the first.
  for (const char* bad : {"", "h", "8", "p8", "h0", "h16", "h8x", "hh", "h-1", "!8"}) {
    EXPECT_FALSE(ParseCellName(bad)) << bad;
  }
}

TEST(ProtocolText, ParsesNumbersStrictly) {
  EXPECT_EQ(ParseNumber(" 12 "), 12);
  EXPECT_EQ(ParseNumber("-3"), -3);
  // The last one does not fit in 32 bits and must be refused, not wrapped.
  for (const char* bad : {"", " ", "1x", "x1", "1 2", "99999999999"}) {
    EXPECT_FALSE(ParseNumber(bad)) << bad;
  }
  const auto pair = ParseNumbers(" 7 , 8 ", 2);
  ASSERT_TRUE(pair);
  EXPECT_EQ((*pair)[1], 8);
  EXPECT_FALSE(ParseNumbers("7,8,1", 2));
  EXPECT_FALSE(ParseNumbers("7,", 2));
  EXPECT_FALSE(ParseNumbers("7", 2));
}

}  // namespace
