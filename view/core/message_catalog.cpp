#include "core/message_catalog.h"

#include "core/bounded_file.h"

namespace orvane::view {

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kMagicSwapped = 0xde120495;
// A catalog of every message of the game in any language is far smaller than this.
constexpr size_t kLargestCatalogBytes = 8 * 1024 * 1024;
// gettext joins a context and its text with this character.
constexpr char kContextSeparator = '\x04';

uint32_t ReadWord(const std::string& bytes, size_t at, bool swapped) {
  uint32_t word = 0;
  for (int32_t i = 0; i < 4; ++i) {
    const auto byte = static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    word |= byte << (swapped ? 8 * (3 - i) : 8 * i);
  }
  return word;
}

// Whether every string of the table at `table` lies inside the bytes and ends with a NUL, as
// msgfmt writes them.
bool TableFits(const std::string& bytes, uint32_t table, uint32_t count, bool swapped) {
  if (table > bytes.size() || (bytes.size() - table) / 8 < count) return false;
  for (uint32_t i = 0; i < count; ++i) {
    const uint64_t length = ReadWord(bytes, table + 8 * i, swapped);
    const uint64_t offset = ReadWord(bytes, table + 8 * i + 4, swapped);
    if (offset + length >= bytes.size() || bytes[offset + length] != '\0') return false;
  }
  return true;
}

}  // namespace

MessageCatalog::MessageCatalog(std::string bytes, bool swapped, uint32_t count, uint32_t originals,
                               uint32_t translations)
    : m_bytes(std::move(bytes)),
      m_swapped(swapped),
      m_count(static_cast<int32_t>(count)),
      m_originals(originals),
      m_translations(translations) {}

std::optional<MessageCatalog> MessageCatalog::Load(const std::filesystem::path& file) {
  BoundedReading reading = ReadBoundedFile(file, kLargestCatalogBytes);
  if (reading.result != BoundedReading::Result::kRead) return std::nullopt;
  return FromBytes(std::move(reading.text));
}

std::optional<MessageCatalog> MessageCatalog::FromBytes(std::string bytes) {
  if (bytes.size() < 20) return std::nullopt;
  const uint32_t magic = ReadWord(bytes, 0, false);
  if (magic != kMagic && magic != kMagicSwapped) return std::nullopt;
  const bool swapped = magic == kMagicSwapped;
  const uint32_t count = ReadWord(bytes, 8, swapped);
  const uint32_t originals = ReadWord(bytes, 12, swapped);
  const uint32_t translations = ReadWord(bytes, 16, swapped);
  if (count > static_cast<uint32_t>(INT32_MAX) || !TableFits(bytes, originals, count, swapped) ||
      !TableFits(bytes, translations, count, swapped))
    return std::nullopt;
  MessageCatalog catalog(std::move(bytes), swapped, count, originals, translations);
  if (const auto header = catalog.Find(""))
    if (auto rule = PluralRule::FromHeader(*header)) catalog.m_plural = std::move(*rule);
  return catalog;
}

uint32_t MessageCatalog::Word(uint32_t offset) const {
  return ReadWord(m_bytes, offset, m_swapped);
}

// An original of a message with plural forms holds its singular and plural joined by a NUL: the
// singular alone is its key.
std::string_view MessageCatalog::Original(uint32_t index) const {
  const char* text = m_bytes.data() + Word(m_originals + 8 * index + 4);
  return std::string_view(text);
}

std::string_view MessageCatalog::Translation(uint32_t index) const {
  return std::string_view(m_bytes.data() + Word(m_translations + 8 * index + 4),
                          Word(m_translations + 8 * index));
}

// msgfmt sorts the originals by their bytes, so a binary search finds the key.
std::optional<uint32_t> MessageCatalog::IndexOf(std::string_view key) const {
  uint32_t low = 0;
  uint32_t high = static_cast<uint32_t>(m_count);
  while (low < high) {
    const uint32_t middle = low + (high - low) / 2;
    const int order = Original(middle).compare(key);
    if (order == 0) return middle;
    if (order < 0)
      low = middle + 1;
    else
      high = middle;
  }
  return std::nullopt;
}

std::optional<std::string_view> MessageCatalog::Find(std::string_view english) const {
  const auto index = IndexOf(english);
  if (!index) return std::nullopt;
  const std::string_view translation = Translation(*index);
  if (translation.empty()) return std::nullopt;
  // A plural message's first form serves where a text is asked for without a count.
  return translation.substr(0, translation.find('\0'));
}

std::optional<std::string_view> MessageCatalog::Find(std::string_view context,
                                                     std::string_view english) const {
  std::string key(context);
  key += kContextSeparator;
  key += english;
  return Find(key);
}

std::optional<std::string_view> MessageCatalog::FindPlural(std::string_view english,
                                                           uint64_t count) const {
  const auto index = IndexOf(english);
  if (!index) return std::nullopt;
  std::string_view forms = Translation(*index);
  for (int32_t form = m_plural.FormFor(count); form > 0; --form) {
    const size_t end = forms.find('\0');
    if (end == std::string_view::npos) return std::nullopt;
    forms.remove_prefix(end + 1);
  }
  forms = forms.substr(0, forms.find('\0'));
  if (forms.empty()) return std::nullopt;
  return forms;
}

}  // namespace orvane::view
