// The person's remembered choices, in one small text file that every face reads: a line
// "key=value" each, in the config folder. A missing file gives the defaults. The file is read
// within bounds, and only the keys listed below are taken from it: a line of any other key, a line
// that is not key=value and a line too long to be a setting are left out, the person is told, and
// they are gone from the file when it is next written. It is rewritten atomically when a value
// changes, and never when it could not be read.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/view_core.h"

namespace orvane::view {

// The keys, each in one place.
inline constexpr const char* kStrengthKey = "strength";  // "width,depth"
inline constexpr const char* kLevelKey = "level";  // the level's name; an own play's stands alone
inline constexpr const char* kRecordFolderKey = "record-folder";      // the last folder of a record
inline constexpr const char* kWindowGeometryKey = "window-geometry";  // as the window saves it
inline constexpr const char* kLanguageKey = "language";  // a language's code, as "de" or "zh_TW"
inline constexpr const char* kMoveNumbersKey = "move-numbers";  // "on" or "off"
// The review's search for each position, 1 to 60000 milliseconds; set by hand, never written.
inline constexpr const char* kReviewBudgetKey = "review-budget-ms";
// Every key the file holds: a key not listed here is left out when the file is read.
inline constexpr const char* kSettingKeys[] = {kStrengthKey,       kLevelKey,    kRecordFolderKey,
                                               kWindowGeometryKey, kLanguageKey, kMoveNumbersKey,
                                               kReviewBudgetKey};

class Settings {
 public:
  explicit Settings(std::filesystem::path file);
  // The store every face uses: "settings" in the config folder.
  static Settings ForPerson();

  // Empty when the key is not set.
  std::string Get(const std::string& key) const;
  // Answers the reason when the file could not be written, or when the value cannot be kept (a
  // line break in it, or too long for a line of the file).
  std::optional<std::string> Set(const std::string& key, const std::string& value);

  // What to tell the person about the file as it was read: that it could not be read, or that
  // lines were left out; nothing when it was read whole or was not there.
  const std::optional<std::string>& ReadingProblem() const { return m_readingProblem; }

  // The class, as a face restores it at its start and remembers it after a change.
  std::optional<Strength> RememberedStrength() const;
  std::optional<std::string> RememberStrength(Strength strength);

 private:
  // Takes the lines of the file's text that hold a known setting; answers false when any other
  // line, or the text past the end of a file cut short (not `whole`), was left out.
  bool TakeLines(std::string_view text, bool whole);

  std::filesystem::path m_file;
  std::map<std::string, std::string> m_values;
  std::optional<std::string> m_unreadable;  // why the file could not be read, when it was there
  std::optional<std::string> m_readingProblem;
};

}  // namespace orvane::view
