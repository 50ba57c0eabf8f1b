#include "core/notation.h"

#include <cctype>

#include "core/text.h"
#include "core/view_core.h"

namespace orvane::view {

std::string FormatCellName(int32_t row, int32_t column) {
  std::string name = std::to_string(kSide - row);
  name.insert(name.begin(), static_cast<char>('a' + column));
  return name;
}

std::optional<CellName> ParseCellName(std::string_view text) {
  text = Trim(text);
  if (text.size() < 2) return {};
  const int32_t column = std::tolower(static_cast<unsigned char>(text.front())) - 'a';
  const auto number = ParseNumber(text.substr(1));
  if (column < 0 || column >= kSide || !number || *number < 1 || *number > kSide) return {};
  return CellName{kSide - *number, column};
}

std::string CellNamingRule() {
  return std::string("a letter a-") + static_cast<char>('a' + kSide - 1) + " and a number 1-" +
         std::to_string(kSide);
}

}  // namespace orvane::view
