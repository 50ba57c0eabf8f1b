// What a game record tells beside its moves: kept from the record a game was opened from and
// written back when it is saved.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvane::view {

class SgfTree;

// A stone of the record's main line as read, with the node that holds it.
struct RecordStone {
  int32_t row;
  int32_t column;
  int32_t colour;
  uint32_t node;
};

struct RecordInfo {
  std::string result;  // RE, as B+, W+R or W+1
  std::string blackName;
  std::string whiteName;
  std::string date;
  std::string event;
  std::string gameName;
  // The stones set up before the first move (AB, AW, less AE): the first stones of the history,
  // which are the starting position and never taken back.
  int32_t setUpStones = 0;
  int32_t toMove = 0;  // PL, where no move follows it; 0 when the record does not say
  // The whole file the game was read from, kept to be written back with what the player changed,
  // and the game's tree in it; null for a game that comes from no record.
  std::shared_ptr<const SgfTree> tree;
  uint32_t treeGame = 0;
  std::vector<RecordStone> stones;
  std::string path;  // the file opened, or empty
};

// The name Orvane gives its own side in the records it writes.
inline constexpr const char* kOrvanePlayerName = "Orvane";

// The name to show beside a colour's stones: the record's, or none when it gives none or gives
// Orvane's own, which the computer's side shows anyway (a kept game carries it too).
inline std::string PlayerName(const RecordInfo& info, int32_t colour) {
  const std::string& name = colour == 1 ? info.blackName : info.whiteName;
  return name == kOrvanePlayerName ? std::string() : name;
}

// Whether the record is of a game between two other people: it names a player, and neither
// side is Orvane.
inline bool IsOthersGame(const RecordInfo& info) {
  return (!info.blackName.empty() || !info.whiteName.empty()) &&
         info.blackName != kOrvanePlayerName && info.whiteName != kOrvanePlayerName;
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
