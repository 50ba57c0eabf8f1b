// Small text helpers for commands typed or read from a line: trimming, splitting, and strict number
// parsing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::view {

std::string_view Trim(std::string_view text);
std::string ToUpper(std::string_view text);
// The first word (upper-cased) and the rest of the line, trimmed.
std::pair<std::string, std::string_view> SplitCommand(std::string_view line);
// A whole decimal number with optional sign and spaces around it; nothing else.
std::optional<int32_t> ParseNumber(std::string_view text);
// Exactly `count` comma-separated numbers, or nothing.
std::optional<std::vector<int32_t>> ParseNumbers(std::string_view text, size_t count);
// Typed text is kept in UTF-8: a character typed is added whole, and removed whole.
void AppendCharacter(std::string& text, char32_t character);
void RemoveLastCharacter(std::string& text);

}  // namespace orvane::view
