/*
 * Holds the settings in a map that is filled once from the file and answers every Get. Set changes
 * the map first and then rewrites the whole file from it. Strengths pass through the same text
 * store as "width,depth".
 */
#include "core/settings.h"

#include <fstream>

#include "core/atomic_file.h"
#include "core/text.h"
#include "core/user_folders.h"

namespace orvane::view {

namespace {

// A settings file is a few lines; anything larger is not one.
constexpr std::streamsize kLargestSettings = 64 << 10;

}  // namespace

Settings::Settings(std::filesystem::path file) : m_file(std::move(file)) {
  // A missing file leaves the stream failed, so the loop ends at once and the map stays empty.
  std::ifstream in(m_file, std::ios::binary);
  std::string line;
  for (std::streamsize read = 0; read < kLargestSettings && std::getline(in, line);) {
    read += static_cast<std::streamsize>(line.size()) + 1;
    // Binary mode keeps the '\r' of a Windows line ending.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t equals = line.find('=');
    if (equals == std::string::npos || equals == 0) continue;
    // The first '=' splits the line: "a=b=c" gives key "a" and value "b=c". A repeated key takes
    // its last value.
    m_values[std::string(Trim(line.substr(0, equals)))] = line.substr(equals + 1);
  }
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
  // An unset key reads as empty, so setting it to empty writes nothing.
  if (Get(key) == value) return {};
  m_values[key] = value;
  if (m_file.empty()) return kNoPersonFolder;
  std::string text;
  for (const auto& [name, setting] : m_values)
    text += name + "=" + setting + "\n";
  std::error_code error;
  std::filesystem::create_directories(m_file.parent_path(), error);
  return WriteFileAtomically(m_file, text);
}

std::optional<Strength> Settings::RememberedStrength() const {
  const auto numbers = ParseNumbers(Get(kStrengthKey), 2);
  if (!numbers) return {};
  return Strength{(*numbers)[0], (*numbers)[1]};
}

std::optional<std::string> Settings::RememberStrength(Strength strength) {
  return Set(kStrengthKey, std::to_string(strength.width) + "," + std::to_string(strength.depth));
}

}  // namespace orvane::view
