// One language's translations, read from a compiled gettext catalog (a .mo file, as msgfmt makes
// it from the language's .po file). The same file serves on every system: a message is looked up
// by its English text, with a context where one English text has two meanings, and a message with
// plural forms gives the form the catalog's rule chooses for a count.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/plural_rule.h"

namespace orvane::view {

class MessageCatalog {
 public:
  // The catalog in the file, or nothing when there is no such file or it is not a whole catalog.
  static std::optional<MessageCatalog> Load(const std::filesystem::path& file);
  // The catalog in a .mo file's bytes, or nothing when they are not a whole catalog.
  static std::optional<MessageCatalog> FromBytes(std::string bytes);

  // The translation of the English text, or nothing where the catalog has none.
  std::optional<std::string_view> Find(std::string_view english) const;
  std::optional<std::string_view> Find(std::string_view context, std::string_view english) const;
  // The translation of the form for the count, or nothing where the catalog has none.
  std::optional<std::string_view> FindPlural(std::string_view english, uint64_t count) const;

  int32_t MessageCount() const { return m_count; }

 private:
  MessageCatalog(std::string bytes, bool swapped, uint32_t count, uint32_t originals,
                 uint32_t translations);
  uint32_t Word(uint32_t offset) const;
  std::string_view Original(uint32_t index) const;
  std::string_view Translation(uint32_t index) const;
  std::optional<uint32_t> IndexOf(std::string_view key) const;

  std::string m_bytes;
  bool m_swapped;
  int32_t m_count;
  uint32_t m_originals;
  uint32_t m_translations;
  PluralRule m_plural = PluralRule::English();
};

}  // namespace orvane::view
