/*
 * Translates between row and column indices, counted from 0 at the top left, and cell names, whose
 * numbers count up from the bottom. Both directions subtract from kSide, so each undoes the other.
 */
#include "core/notation.h"

#include <cctype>

#include "core/fill_in.h"
#include "core/text.h"
#include "core/translation.h"
#include "core/view_core.h"

namespace orvane::view {

std::string FormatCellName(int32_t row, int32_t column) {
  std::string name = std::to_string(kSide - row);
  name.insert(name.begin(), static_cast<char>('a' + column));
  return name;
}

std::optional<CellName> ParseCellName(std::string_view text) {
  text = Trim(text);
  // A letter and at least one more character; this also keeps front() off an empty view.
  if (text.size() < 2) return {};
  const int32_t column = std::tolower(static_cast<unsigned char>(text.front())) - 'a';
  const auto number = ParseNumber(text.substr(1));
  if (column < 0 || column >= kSide || !number || *number < 1 || *number > kSide) return {};
  // With 15 rows, "a1" gives row 15 - 1 = 14, column 0.
  return CellName{kSide - *number, column};
}

std::string CellNamingRule() {
  return FillIn(Translate("a letter a-{last letter} and a number 1-{side}"),
                {{"last letter", std::string(1, static_cast<char>('a' + kSide - 1))},
                 {"side", std::to_string(kSide)}});
}

}  // namespace orvane::view
