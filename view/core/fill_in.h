// A translated sentence with its blanks filled in: the text names each value in braces, as
// "Hint: {cell}.", so that a translation may put the values where its language wants them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace orvane::view {

struct Blank {
  std::string_view name;
  std::string value;
};

// The text with every "{name}" of a blank given its value; braces naming no blank stay as they are.
std::string FillIn(std::string_view text, std::initializer_list<Blank> blanks);
// The form of a sentence with a count that the language gives the count, with the count in its
// blank {count}.
std::string Counted(const char* singular, const char* plural, int64_t count);
// Two sentences one after the other, as the language writes them: with a space between, but none
// after the full-width punctuation of Chinese and Japanese ("。", "！", "）"). Either may be empty.
std::string JoinSentences(const std::string& first, const std::string& second);

}  // namespace orvane::view
