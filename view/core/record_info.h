// What a game record tells beside its moves: kept from the record a game was opened from and
// written back when it is saved.
#pragma once

#include <cstdint>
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

// The name to show beside a colour's stones: the record's, or none when it gives none or gives
// Orvane's own, which the computer's side shows anyway (a kept game carries it too).
inline std::string PlayerName(const RecordInfo& info, int32_t colour) {
  const std::string& name = colour == 1 ? info.blackName : info.whiteName;
  return name == kOrvanePlayerName ? std::string() : name;
}

// Whether the record names a player worth showing.
inline bool NamesPlayers(const RecordInfo& info) {
  return !PlayerName(info, 1).empty() || !PlayerName(info, 2).empty();
}

// The event and the game's name, as "Gomocup 2024, round 3"; empty when the record gives neither.
inline std::string GameTitle(const RecordInfo& info) {
  if (info.event.empty() || info.gameName.empty()) return info.event + info.gameName;
  return info.event + ", " + info.gameName;
}

}  // namespace orvane::view
