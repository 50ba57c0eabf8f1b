// The SGF reader on arbitrary bytes: it must never crash or recurse, and every record it accepts
// must be written and read back to the same stones, in the same order, with the same properties.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/game_record.h"

using namespace orvane::view;

namespace {

void Fail(const char* what, const std::string& written) {
  std::fprintf(stderr, "%s\nwritten as: %s\n", what, written.c_str());
  std::abort();
}

bool SameStones(const std::vector<Move>& a, const std::vector<Move>& b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    if (a[k].row != b[k].row || a[k].column != b[k].column || a[k].colour != b[k].colour)
      return false;
  }
  return true;
}

bool SameInfo(const RecordInfo& a, const RecordInfo& b) {
  return a.result == b.result && a.blackName == b.blackName && a.whiteName == b.whiteName &&
         a.date == b.date && a.event == b.event && a.gameName == b.gameName;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const RecordReading reading = ReadSgf(text, 1);
  if (!reading.error.empty()) {
    if (!reading.record.moves.empty()) Fail("a refused record left moves", "");
    return 0;
  }
  const std::string written = WriteSgf(reading.record);
  const RecordReading again = ReadSgf(written, 1);
  if (!again.error.empty()) Fail(("a written record is refused: " + again.error).c_str(), written);
  if (again.games != 1) Fail("a written record holds other than one game", written);
  if (!SameStones(reading.record.moves, again.record.moves)) Fail("the stones changed", written);
  if (!SameInfo(reading.record.info, again.record.info)) Fail("the properties changed", written);
  return 0;
}
