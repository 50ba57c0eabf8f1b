// Text fitted into a few lines of a fixed width, as a terminal shows messages: wrapped at word
// boundaries, and shortened in the middle of its longest words (a path, say) where a word is longer
// than a line or the lines are too few, so that the end of a message, often the question it asks,
// always shows. Widths are counted in a terminal's columns, as its locale gives them (wcwidth): a
// wide character of Chinese, Japanese or Korean takes two, and a line may break between two of
// them, which those languages write without spaces. On Windows every character takes one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::view {

// How many columns the text takes.
int32_t Columns(std::string_view text);
// The code of the text's last character, read as UTF-8; 0 for an empty text.
char32_t LastCharacter(std::string_view text);
// The text in at most `columns` columns, its middle replaced by "…" when it is longer.
std::string ShortenMiddle(std::string_view text, int32_t columns);
// The text in at most `columns` columns, its start replaced by "…" when it is longer: the end of
// what is being typed.
std::string ShortenStart(std::string_view text, int32_t columns);
// The text with spaces after it up to the columns, as a column of a table.
std::string PadToColumns(std::string text, int32_t columns);
// The words of the text in lines of at most `columns` columns, and at most maxLines (at least
// one) of them.
std::vector<std::string> WrapWords(std::string_view text, int32_t columns, int32_t maxLines);

}  // namespace orvane::view
