// Game records in SGF, as five-in-a-row programs write them: FF[4], GM[4], SZ[15], and the
// moves as B[..] and W[..] in SGF's letters, column first, from the top left corner. Reading takes
// the main line of any such file, setup stones (AB, AW) included, and ignores variations and
// every other property.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/view_core.h"

std::string WriteSgf(const Move* moves, int32_t count, Outcome outcome, int32_t computerColour);

struct RecordReading {
  std::vector<Move> moves;
  std::string error;  // empty when the record was read
  bool variationsIgnored = false;
};
RecordReading ReadSgf(std::string_view text);

// Files, with the path taken as given; the message says what happened, for the user. Opening
// changes the game only when the whole file was read.
bool SaveRecordFile(const std::string& path, const ViewCore& core, std::string* message);
bool OpenRecordFile(const std::string& path, ViewCore& core, std::string* message);
