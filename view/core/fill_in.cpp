#include "core/fill_in.h"

#include "core/translation.h"
#include "core/wrapped_text.h"

namespace orvane::view {

namespace {

const Blank* Named(std::string_view name, std::initializer_list<Blank> blanks) {
  for (const Blank& blank : blanks) {
    if (blank.name == name) return &blank;
  }
  return nullptr;
}

}  // namespace

std::string FillIn(std::string_view text, std::initializer_list<Blank> blanks) {
  std::string filled;
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find('{', at);
    const size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) break;
    const Blank* blank = Named(text.substr(open + 1, close - open - 1), blanks);
    filled += text.substr(at, open - at);
    filled +=
        blank != nullptr ? std::string_view(blank->value) : text.substr(open, close - open + 1);
    at = close + 1;
  }
  filled += text.substr(at);
  return filled;
}

std::string Counted(const char* singular, const char* plural, int64_t count) {
  return FillIn(TranslatePlural(singular, plural, static_cast<uint64_t>(count)),
                {{"count", std::to_string(count)}});
}

namespace {

// Whether the text ends in a character of the CJK Symbols and Punctuation block (U+3000 to
// U+303F) or in the punctuation of the full-width forms (U+FF01 to U+FF60 less its letters and
// digits), which carry their own space.
bool EndsInWidePunctuation(const std::string& text) {
  const char32_t last = LastCharacter(text);
  const bool letterOrDigit = (last >= U'\uFF10' && last <= U'\uFF19') ||
                             (last >= U'\uFF21' && last <= U'\uFF3A') ||
                             (last >= U'\uFF41' && last <= U'\uFF5A');
  return (last >= U'\u3000' && last <= U'\u303F') ||
         (last >= U'\uFF01' && last <= U'\uFF60' && !letterOrDigit);
}

}  // namespace

std::string JoinSentences(const std::string& first, const std::string& second) {
  if (first.empty() || second.empty()) return first + second;
  return first + (EndsInWidePunctuation(first) ? "" : " ") + second;
}

}  // namespace orvane::view
