#include "core/settings.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/atomic_file.h"
#include "core/bounded_file.h"
#include "core/messages.h"
#include "core/text.h"
#include "core/user_folders.h"

namespace orvane::view {

namespace {

// A settings file is a few short lines; a folder's path is the longest value.
constexpr size_t kLargestSettings = 64 << 10;
constexpr size_t kLongestLine = 8 << 10;

bool IsSettingKey(std::string_view key) {
  return std::any_of(std::begin(kSettingKeys), std::end(kSettingKeys),
                     [key](const char* known) { return key == known; });
}

// The file's name as the person reads it in a message.
std::string Quoted(const std::filesystem::path& file) {
  std::string quoted(1, '\'');
  quoted += file.string();
  quoted += '\'';
  return quoted;
}

}  // namespace

Settings::Settings(std::filesystem::path file) : m_file(std::move(file)) {
  if (m_file.empty()) return;
  const BoundedReading reading = ReadBoundedFile(m_file, kLargestSettings);
  const std::string named = Quoted(m_file);
  switch (reading.result) {
    case BoundedReading::Result::kMissing:
      return;
    case BoundedReading::Result::kNotAFile:
      m_unreadable = NotAFileReason(reading.reason);
      break;
    case BoundedReading::Result::kFailed:
      m_unreadable = reading.reason;
      break;
    case BoundedReading::Result::kRead:
    case BoundedReading::Result::kTooLarge:
      if (!TakeLines(reading.text, reading.result == BoundedReading::Result::kRead)) {
        m_readingProblem = SettingsLeftOutMessage(named);
      }
      return;
  }
  m_readingProblem = SettingsUnreadableMessage(named, *m_unreadable);
}

bool Settings::TakeLines(std::string_view text, bool whole) {
  bool allTaken = whole;
  // A file cut at the limit ends in part of a line, which is left out with the rest.
  if (!whole) text = text.substr(0, text.rfind('\n') + 1);
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (Trim(line).empty()) continue;
    const size_t equals = line.find('=');
    const std::string_view key = Trim(line.substr(0, std::min(equals, line.size())));
    if (line.size() > kLongestLine || equals == std::string_view::npos || !IsSettingKey(key)) {
      allTaken = false;
      continue;
    }
    m_values[std::string(key)] = line.substr(equals + 1);
  }
  return allTaken;
}

Settings Settings::ForPerson() {
  const std::filesystem::path folder = ConfigFolder();
  return Settings(folder.empty() ? folder : folder / "settings");
}

std::string Settings::Get(const std::string& key) const {
  const auto found = m_values.find(key);
  return found == m_values.end() ? std::string() : found->second;
}

std::optional<std::string> Settings::Set(const std::string& key, const std::string& value) {
  if (Get(key) == value) return {};
  // Written only as it will be read back: one line of its own.
  if (value.find_first_of("\r\n") != std::string::npos || key.size() + value.size() >= kLongestLine)
    return SettingTooLongReason(kLongestLine >> 10);
  m_values[key] = value;
  if (m_file.empty()) return NoPersonFolderReason();
  const std::string named = Quoted(m_file);
  // A file that is there but could not be read is the person's to mend, not Orvane's to replace.
  if (m_unreadable) return named + ": " + *m_unreadable;
  std::string text;
  for (const auto& [name, setting] : m_values)
    text += name + "=" + setting + "\n";
  std::error_code error;
  std::filesystem::create_directories(m_file.parent_path(), error);
  if (const auto failure = WriteFileAtomically(m_file, text)) return named + ": " + *failure;
  return {};
}

std::optional<Strength> Settings::RememberedStrength() const {
  const auto numbers = ParseNumbers(Get(kStrengthKey), 2);
  if (!numbers) return {};
  // A class the engine does not have is no remembered choice: the start's class stays.
  const Strength strength{(*numbers)[0], (*numbers)[1]};
  if (strength.width < 1 || strength.width > kMaxWidth || strength.depth < 1 ||
      strength.depth > kMaxDepth)
    return {};
  return strength;
}

std::optional<std::string> Settings::RememberStrength(Strength strength) {
  return Set(kStrengthKey, std::to_string(strength.width) + "," + std::to_string(strength.depth));
}

}  // namespace orvane::view
