// What a game record tells beside its moves: kept from the record a game was opened from and
// written back when it is saved.
#pragma once

#include <cstdint>
#include <string>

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

// The name the record gives the player of a colour; empty when it gives none.
inline const std::string& PlayerName(const RecordInfo& info, int32_t colour) {
  return colour == 1 ? info.blackName : info.whiteName;
}

// The event and the game's name, as "Gomocup 2024, round 3"; empty when the record gives neither.
inline std::string GameTitle(const RecordInfo& info) {
  if (info.event.empty() || info.gameName.empty()) return info.event + info.gameName;
  return info.event + ", " + info.gameName;
}
