// Game records in SGF, as five-in-a-row programs write them: FF[4], GM[4], SZ[15], the moves as
// B[..] and W[..] in SGF's letters, column first, from the top left corner, and the result, the
// players, the date and the event. Reading plays the main line of one game of a file: its setup
// stones (AB, AW, AE, in point lists too) as the starting position, its moves in the record's
// order and colours, and the side to move (PL). The whole file is kept with the game (its other
// games, variations, comments and every property Orvane does not use) and written back with
// what the player changed: the moves played on, the names Orvane sets and the result. A file
// may hold several games, as match managers write them; its texts are read in the charset CA
// names and written in UTF-8.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/record_info.h"
#include "core/translation.h"
#include "core/view_core.h"

namespace orvane::view {

struct GameRecord {
  std::vector<Move> moves;
  RecordInfo info;
};

// The game in the core as a record: its history, and the record it came from with the names of
// the sides and the result brought up to date.
GameRecord RecordOf(const ViewCore& core);
// The game as SGF: the record's file it came from with the game changed, the whole file or this
// game alone, or a new record.
std::string WriteSgf(const GameRecord& record, bool wholeFile = false);
// The game as WriteSgf writes its record, with the review of its moves where it has one.
std::string RecordTextOf(const ViewCore& core, bool wholeFile = false);
// The number, from 1, of the record's game among the games of its file; 1 for a new record.
int32_t GameNumberOf(const RecordInfo& info);
// The comment (C) the record gives the position shown, with its line breaks: of the node of the
// last stone shown, or at the start of the first node's, or else the game's comment (GC); empty
// where the record has none or the game has left the record.
std::string ShownComment(const ViewCore& core);
// The same on one line, for a message line, after the review's claims on the move shown:
// "Review: Allows a win by ... Comment: ...", or empty.
std::string ShownCommentLine(const ViewCore& core);
inline constexpr char kCommentTitle[] = ORVANE_N_("Comment");
inline constexpr char kReviewTitle[] = ORVANE_N_("Review");

// How many of the first moves are the record's stones as read.
size_t MatchingStones(const std::vector<Move>& moves, const std::vector<RecordStone>& stones);
// Whether the game in the core is still the record's main line as read, stone for stone: the
// record's result holds only then.
bool IsAsRecorded(const ViewCore& core);

struct RecordReading {
  GameRecord record;
  int32_t games = 0;        // how many games the file holds
  std::string error;        // empty when the record was read
  bool noSuchGame = false;  // the file was read, but holds no game of the number asked for
  // Sentences for the person about what the record holds beyond the game shown: its rule, its
  // charset, its variations; empty, or each starting with a space.
  std::string notes;
};
// Reads game `game` (from 1) of the text.
RecordReading ReadSgf(std::string text, int32_t game = 1);

// One size rule for records, in both directions: no record larger than kLargestRecordBytes is read
// or written, so every record Orvane writes it reads back. A record without the room to be played
// on to a full board still opens, with a note that it may be too large to save.
inline constexpr size_t kLargestRecordBytes = 4 << 20;
// What playing on may add to a record: the stones of a full board at 16 bytes each (a setup stone
// with its line break, "\n;AB[hh]", takes 8), Orvane's name for a side, a result, the charset.
inline constexpr size_t kRoomToPlayOn = static_cast<size_t>(kCells) * 16 + 64;

// Reads game `game` of a file; the error says what is wrong in words for the person. Only a
// regular file is read, and no more of it than the size rule allows.
RecordReading ReadRecordFile(const std::string& path, int32_t game = 1);
// Writes a record's text atomically, unless it is larger than records may be; answers the reason
// when it is not written.
std::optional<std::string> WriteRecordText(const std::filesystem::path& path,
                                           const std::string& text);

// The path a record is saved to: ".sgf" is added to a name without an extension (not to a
// folder's, which saving refuses).
std::string RecordPath(const std::string& typed);
// The path a typed record name opens: as typed, or with ".sgf" where only that file exists, so
// that a game saved as "game" opens as "game".
std::string OpenPath(const std::string& typed);

// Files, with the path taken as given; the message says what happened, for the user. Opening
// changes the game only when the whole record was read; saving replaces a file atomically.
// Whether saving the game to the path writes the whole file it was opened from: when the path is
// that file, so that its other games stay; elsewhere the game goes alone.
bool SavesBack(const std::string& path, const ViewCore& core);
bool SaveRecordFile(const std::string& path, const ViewCore& core, std::string* message);
bool OpenRecordFile(const std::string& path, ViewCore& core, std::string* message,
                    int32_t game = 1);

}  // namespace orvane::view
