// Messages fitted into the few lines a terminal has for them.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "core/text.h"
#include "core/wrapped_text.h"

using namespace orvane::view;

namespace {

// One row of the table: the text and the limits given to WrapWords, and the exact lines it must
// answer. The name becomes the last part of the test's name, so it has to be unique and made of
// letters and digits.
struct WrapCase {
  const char* name;
  std::string text;
  int32_t columns;
  int32_t maxLines;
  std::vector<std::string> lines;
};

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of WrapCase; a
// failure then shows the case's name, not the bytes of the struct.
void PrintTo(const WrapCase& c, std::ostream* os) {
  *os << c.name;
}

class Wrapping : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, FitsTheLinesAndKeepsTheEnd) {
  const WrapCase& c = GetParam();
  const std::vector<std::string> lines = WrapWords(c.text, c.columns, c.maxLines);
  EXPECT_EQ(lines, c.lines);
  // Checked apart from the exact comparison, so a row whose expected line is itself too wide fails
  // as well.
  for (const std::string& line : lines)
    EXPECT_LE(Columns(line), c.columns) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, Wrapping,
    ::testing::Values(
        WrapCase{"FitsOnOneLine", "Your move.", 80, 2, {"Your move."}},
        WrapCase{"BreaksBetweenWords",
                 "Computer played h8. Your move.",
                 20,
                 2,
                 {"Computer played h8.", "Your move."}},
        WrapCase{"SpacesCollapse", "  a   b  ", 10, 1, {"a b"}},
        WrapCase{"GlyphsAreOneColumn",
                 "\u25CF you \u25CB computer",
                 16,
                 1,
                 {"\u25CF you \u25CB computer"}},
        WrapCase{"AWordLongerThanALineLosesItsMiddle", "x abcdefghij", 6, 3, {"x", "ab\u2026hij"}},
        // A long path is shortened in its middle, and the question after it stays whole.
        WrapCase{"LongPathKeepsTheQuestion",
                 "'/home/someone/records/2026/december/match-against-yixin.sgf' exists: "
                 "overwrite it? y/n",
                 30,
                 2,
                 {"'/home/someone\u2026inst-yixin.sgf'", "exists: overwrite it? y/n"}},
        // Short words only: the first lines go, marked as cut.
        WrapCase{"ManyShortWordsKeepTheLastLines",
                 "one two three four five six seven",
                 10,
                 2,
                 {"\u2026ive six", "seven"}}),
    [](const auto& info) { return info.param.name; });

// The mark takes one of the columns and an odd one left over goes to the end: 6 columns for
// "abcdefghij" leave 5, two before the mark and three after. Columns counts characters, so the
// last string is 4 wide though it takes 8 bytes.
TEST(ShortenMiddle, KeepsBothEndsAndCountsCharacters) {
  EXPECT_EQ(ShortenMiddle("abcdefghij", 10), "abcdefghij");
  EXPECT_EQ(ShortenMiddle("abcdefghij", 5), "ab\u2026ij");
  EXPECT_EQ(ShortenMiddle("\u25CF\u25CF\u25CF\u25CB\u25CB", 3), "\u25CF\u2026\u25CB");
  EXPECT_EQ(ShortenMiddle("abc", 0), "");
  EXPECT_EQ(Columns("\u25CF a\u2026"), 4);
}

// Text typed at a prompt stays UTF-8: characters outside ASCII are added whole and Backspace
// removes a whole character, never a part of one; the end of a long one shows.
TEST(TypedText, KeepsWholeCharacters) {
  std::string typed;
  for (const char32_t character :
       {U'~', U'/', U'c', U'a', U'f', U'\u00E9', U'\u25CF', U'\U0001F600'})
    AppendCharacter(typed, character);
  EXPECT_EQ(typed, "~/caf\u00E9\u25CF\U0001F600");
  EXPECT_EQ(Columns(typed), 8);
  EXPECT_EQ(ShortenStart(typed, 4), "\u2026\u00E9\u25CF\U0001F600");
  EXPECT_EQ(ShortenStart(typed, 8), typed);
  const char* const afterEachRemoval[] = {"~/caf\u00E9\u25CF", "~/caf\u00E9", "~/caf", "~/ca"};
  for (const char* expected : afterEachRemoval) {
    RemoveLastCharacter(typed);
    EXPECT_EQ(typed, expected);
  }
  typed.clear();
  RemoveLastCharacter(typed);
  EXPECT_EQ(typed, "");
}

// In a terminal's UTF-8 locale the wide characters of Chinese, Japanese and Korean take two columns
// each, as wcwidth counts them, and lines break between them, which those languages write without
// spaces.
class WideCharacters : public ::testing::Test {
 protected:
  void SetUp() override {
    m_before = std::setlocale(LC_CTYPE, nullptr);
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
  }
  void TearDown() override { std::setlocale(LC_CTYPE, m_before.c_str()); }

 private:
  std::string m_before;
};

TEST_F(WideCharacters, TakeTwoColumns) {
  EXPECT_EQ(Columns("五目並べ"), 8);
  EXPECT_EQ(Columns("오목 h8"), 7);
  EXPECT_EQ(Columns("【x】"), 5);    // the pseudo-language's brackets
  EXPECT_EQ(Columns("e\u0301"), 1);  // a combining accent takes none
  EXPECT_EQ(Columns("● é"), 3);
  EXPECT_EQ(PadToColumns("手", 4), "手  ");
  EXPECT_EQ(PadToColumns("abcdef", 4), "abcdef");
}

TEST_F(WideCharacters, ShortenByColumns) {
  // 一二三四五六七八 in 7 columns: as much as fits in three columns of head, an ellipsis, and as
  // much as fits in three of tail: no character is cut in half.
  const std::string numbers = "一二三四五六七八";
  EXPECT_EQ(ShortenMiddle(numbers, 7), "一…八");
  EXPECT_LE(Columns(ShortenMiddle(numbers, 7)), 7);
  EXPECT_EQ(ShortenStart(numbers, 5), "…七八");
}

TEST_F(WideCharacters, BreakBetweenThemWithoutSpaces) {
  // "Your move. Place a stone." in lines of 10 columns: four lines of five characters, of which
  // the first goes, marked as cut, so that the end always shows.
  const std::string text = "あなたの番です。石を置いてください。";
  const std::vector<std::string> expected = {"…す。石を", "置いてくだ", "さい。"};
  EXPECT_EQ(WrapWords(text, 10, 3), expected);
  EXPECT_EQ(WrapWords("h8 です ok", 6, 2), (std::vector<std::string>{"h8 で", "す ok"}));
}

TEST_F(WideCharacters, KeepPunctuationWithItsTextAndKoreanWordsWhole) {
  // No line starts with the comma or the full stop, nor ends with an opening bracket.
  EXPECT_EQ(WrapWords("一二三四、五六。", 8, 3),
            (std::vector<std::string>{"一二三", "四、五", "六。"}));
  EXPECT_EQ(WrapWords("一二三「四五」", 8, 3), (std::vector<std::string>{"一二三", "「四五」"}));
  // Korean breaks between its words only.
  EXPECT_EQ(WrapWords("흑으로 먼저 둡니다", 10, 3),
            (std::vector<std::string>{"흑으로", "먼저", "둡니다"}));
}

}  // namespace
