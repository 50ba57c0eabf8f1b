// What a game record tells beside its moves: kept from the record a game was opened from and
// written back when it is saved.
#pragma once

#include <string>

namespace orvane::view {

struct RecordInfo {
  std::string result;  // RE, as B+, W+R or W+1
  std::string blackName;
  std::string whiteName;
  std::string date;
  std::string event;
  std::string gameName;
};

// The name Orvane gives its own side in the records it writes.
inline constexpr const char* kOrvanePlayerName = "Orvane";

}  // namespace orvane::view
