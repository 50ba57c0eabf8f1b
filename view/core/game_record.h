// Game records in SGF, as five-in-a-row programs write them: FF[4], GM[4], SZ[15], the moves as
// B[..] and W[..] in SGF's letters, column first, from the top left corner, and the result, the
// players, the date and the event. Reading takes the main line of one game of a file, setup
// stones (AB, AW) included, keeps the record's order and colours, and ignores variations and
// every other property. A file may hold several games, as match managers write them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/record_info.h"
#include "core/view_core.h"

namespace orvane::view {

struct GameRecord {
  std::vector<Move> moves;
  RecordInfo info;
};

// The game in the core as a record: its history, and the record it came from with the names of
// the sides and the result brought up to date.
GameRecord RecordOf(const ViewCore& core);
std::string WriteSgf(const GameRecord& record);

struct RecordReading {
  GameRecord record;
  int32_t games = 0;        // how many games the file holds
  std::string error;        // empty when the record was read
  bool noSuchGame = false;  // the file was read, but holds no game of the number asked for
  bool variationsIgnored = false;
};
// Reads game `game` (from 1) of the text.
RecordReading ReadSgf(std::string_view text, int32_t game = 1);

// One size rule for records, in both directions: a record is read only when, played on to a full
// board and given Orvane's name for an unnamed side and a result, it still fits in
// kLargestRecordBytes; and no record is written that would not. Playing on never makes a record
// grow past what it was read with, so every record Orvane writes it reads back.
inline constexpr size_t kLargestRecordBytes = 4 << 20;
// The bytes the record takes when it is written after being played on to a full board.
size_t GrownRecordSize(const GameRecord& record);

// Reads game `game` of a file; the error says what is wrong in words for the person. Only a
// regular file is read, and no more of it than the size rule allows.
RecordReading ReadRecordFile(const std::string& path, int32_t game = 1);
// Writes the record atomically; answers the reason when it is not written.
std::optional<std::string> WriteRecordFile(const std::filesystem::path& path,
                                           const GameRecord& record);

// The path a record is saved to: ".sgf" is added to a name without an extension (not to a
// folder's, which saving refuses).
std::string RecordPath(const std::string& typed);
// The path a typed record name opens: as typed, or with ".sgf" where only that file exists, so
// that a game saved as "game" opens as "game".
std::string OpenPath(const std::string& typed);

// Files, with the path taken as given; the message says what happened, for the user. Opening
// changes the game only when the whole record was read; saving replaces a file atomically.
bool SaveRecordFile(const std::string& path, const ViewCore& core, std::string* message);
bool OpenRecordFile(const std::string& path, ViewCore& core, std::string* message,
                    int32_t game = 1);

}  // namespace orvane::view
