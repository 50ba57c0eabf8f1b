// Cell names in the usual gomoku notation: columns a to o from left to right, rows 15 to 1 from
// top to bottom, so row 7, column 7 (the centre) is h8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::view {

struct CellName {
  int32_t row;
  int32_t column;
};

std::string FormatCellName(int32_t row, int32_t column);
// Accepts a letter a to o (either case) and a number 1 to 15, with spaces around them.
std::optional<CellName> ParseCellName(std::string_view text);
// How a cell is named, for messages: "a letter a-o and a number 1-15".
std::string CellNamingRule();

}  // namespace orvane::view
