#include "core/fill_in.h"

#include "core/translation.h"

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

}  // namespace orvane::view
