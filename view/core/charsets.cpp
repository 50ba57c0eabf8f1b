/*
 * Turns bytes in a named charset into UTF-8, replacing what cannot be read. ConvertToUtf8 folds
 * the name, looks it up in a fixed table, and then cleans the text as UTF-8, keeps it as it is, or
 * hands it to Converted, which has one body for Windows and one for iconv. Where text is taken as
 * UTF-8, Utf8CharacterLength judges it one character at a time.
 */
#include "core/charsets.h"

#include <cctype>
#include <cerrno>
#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace orvane::view {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// A charset Orvane converts, under the names records give it.
struct Charset {
  std::string_view names[4];  // upper-case, without '-', '_' or spaces
  const char* iconvName;      // a superset of the charset where glibc has one
  unsigned codePage;
};
// ConvertToUtf8 falls back to the first entry for text without a charset name, so ISO-8859-1 has
// to stay there.
constexpr Charset kCharsets[] = {
    {{"ISO88591", "LATIN1", "L1"}, "ISO-8859-1", 28591},
    {{"ISO88592", "LATIN2", "L2"}, "ISO-8859-2", 28592},
    {{"WINDOWS1250", "CP1250"}, "CP1250", 1250},
    {{"WINDOWS1252", "CP1252"}, "CP1252", 1252},
    {{"GB2312", "GBK", "CP936", "EUCCN"}, "GBK", 936},
    {{"SHIFTJIS", "SJIS", "CP932", "MSKANJI"}, "CP932", 932},
    {{"EUCKR", "CP949", "KSC5601", "UHC"}, "CP949", 949},
};

// "Shift_JIS" and "shift-jis" both give "SHIFTJIS". The casts keep bytes above 0x7F from reaching
// isalnum as negative values, which is undefined.
std::string Folded(std::string_view name) {
  std::string folded;
  for (char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0)
      folded.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  return folded;
}

const Charset* FindCharset(std::string_view name) {
  const std::string folded = Folded(name);
  for (const Charset& charset : kCharsets) {
    for (std::string_view known : charset.names) {
      // Unused places in `names` are empty; without the first test a name that folds to nothing
      // would match one of them.
      if (!known.empty() && known == folded) return &charset;
    }
  }
  return nullptr;
}

// The length of the valid UTF-8 character at the start of text, or 0.
size_t Utf8CharacterLength(std::string_view text) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  // The text must not be empty here; both callers test that first.
  const uint8_t lead = byte(0);
  // 0xC0 and 0xC1 could only start overlong forms, 0xF5 and above would lie beyond U+10FFFF, and
  // 0x80 to 0xBF only continue a character.
  const size_t length = lead < 0x80                   ? 1
                        : lead >= 0xC2 && lead < 0xE0 ? 2
                        : lead >= 0xE0 && lead < 0xF0 ? 3
                        : lead >= 0xF0 && lead < 0xF5 ? 4
                                                      : 0;
  if (length == 0 || length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
  }
  // No overlong form, no surrogate, nothing beyond U+10FFFF.
  if (length == 3 && ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0)))
    return 0;
  // F4 8F BF BF is U+10FFFF, so F4 90 is already too far; F0 8F would encode something that fits
  // in three bytes.
  if (length == 4 && ((lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) >= 0x90)))
    return 0;
  return length;
}

#ifdef _WIN32
std::string Converted(std::string_view text, const Charset& charset) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // Each conversion is called twice, first without a buffer to learn the size.
  const int wide = MultiByteToWideChar(charset.codePage, 0, text.data(), size, nullptr, 0);
  std::wstring utf16(static_cast<size_t>(wide), L'\0');
  MultiByteToWideChar(charset.codePage, 0, text.data(), size, utf16.data(), wide);
  const int narrow =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), wide, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(narrow), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), wide, utf8.data(), narrow, nullptr, nullptr);
  return utf8;
}
#else
// Runs the converter over the text, handing each piece of UTF-8 to `take`. A byte that is no
// character, or a character cut short at the end, becomes U+FFFD.
template <class Take>
void RunConverter(iconv_t converter, std::string_view text, Take take) {
  // Puts the converter back in its initial state, as Converted runs the same one twice.
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  char buffer[4096];
  char* in = const_cast<char*>(text.data());
  size_t left = text.size();
  while (left > 0) {
    char* out = buffer;
    size_t room = sizeof buffer;
    const size_t done = iconv(converter, &in, &left, &out, &room);
    take(std::string_view(buffer, static_cast<size_t>(out - buffer)));
    // E2BIG only means that the buffer is full: the next round goes on from `in` with an empty
    // one. On the other errors iconv leaves `in` at the offending bytes, so dropping one lets the
    // loop move on and end.
    if (done == static_cast<size_t>(-1) && errno != E2BIG) {
      take(kReplacement);
      ++in;
      --left;
    }
  }
}

// Converted twice, first to measure: the text takes exactly the room it needs.
std::string Converted(std::string_view text, const Charset& charset) {
  const iconv_t converter = iconv_open("UTF-8", charset.iconvName);
  if (converter == reinterpret_cast<iconv_t>(-1)) return ValidUtf8(std::string(text));
  size_t size = 0;
  RunConverter(converter, text, [&](std::string_view piece) { size += piece.size(); });
  std::string utf8;
  utf8.reserve(size);
  RunConverter(converter, text, [&](std::string_view piece) { utf8 += piece; });
  iconv_close(converter);
  return utf8;
}
#endif

bool IsValidUtf8(std::string_view text) {
  for (size_t length; !text.empty(); text.remove_prefix(length)) {
    length = Utf8CharacterLength(text);
    if (length == 0) return false;
  }
  return true;
}

}  // namespace

std::string ConvertToUtf8(std::string text, std::string_view charset, bool* known) {
  const std::string folded = Folded(charset);
  const Charset* found = FindCharset(charset);
  *known = folded.empty() || folded == "UTF8" || found != nullptr;
  if (folded == "UTF8") return ValidUtf8(std::move(text));
  // A lone E9 is not valid UTF-8, so it is read as ISO-8859-1 and gives C3 A9. A name made only of
  // punctuation counts as none too.
  if (folded.empty()) {
    if (IsValidUtf8(text)) return text;
    return Converted(text, kCharsets[0]);
  }
  if (found == nullptr) return ValidUtf8(std::move(text));
  return Converted(text, *found);
}

std::string ValidUtf8(std::string text) {
  if (IsValidUtf8(text)) return text;
  std::string valid;
  std::string_view rest = text;
  valid.reserve(rest.size());
  while (!rest.empty()) {
    const size_t length = Utf8CharacterLength(rest);
    if (length == 0) {
      valid += kReplacement;
      // Only one byte goes, so that a character starting at the next one is kept: E2 41 gives
      // U+FFFD and "A", and a cut-short E2 82 gives U+FFFD twice.
      rest.remove_prefix(1);
    } else {
      valid.append(rest.substr(0, length));
      rest.remove_prefix(length);
    }
  }
  return valid;
}

}  // namespace orvane::view
