// The person's remembered choices, in one small text file that every face reads: a line
// "key=value" each, in the config folder. A missing or damaged file gives the defaults; a line
// that is not key=value is passed over. The file is rewritten atomically when a value changes.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "core/view_core.h"

namespace orvane::view {

// The keys, each in one place.
inline constexpr const char* kStrengthKey = "strength";  // "width,depth"
inline constexpr const char* kLevelKey = "level";  // the level's name; an own play's stands alone
inline constexpr const char* kRecordFolderKey = "record-folder";      // the last folder of a record
inline constexpr const char* kWindowGeometryKey = "window-geometry";  // as the window saves it

class Settings {
 public:
  explicit Settings(std::filesystem::path file);
  // The store every face uses: "settings" in the config folder.
  static Settings ForPerson();

  // Empty when the key is not set.
  std::string Get(const std::string& key) const;
  // Answers the reason when the file could not be written.
  std::optional<std::string> Set(const std::string& key, const std::string& value);

  // The class, as a face restores it at its start and remembers it after a change.
  std::optional<Strength> RememberedStrength() const;
  std::optional<std::string> RememberStrength(Strength strength);

 private:
  std::filesystem::path m_file;
  std::map<std::string, std::string> m_values;
};

}  // namespace orvane::view
