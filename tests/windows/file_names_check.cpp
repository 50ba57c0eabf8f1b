// Writes a game record under a name with letters outside ASCII and reads it back through the
// record functions, as the window does with a name picked in its dialog (UTF-8 in the program,
// UTF-16 to Windows). Prints the name and the moves read; exits with status 1 when either fails.
#include <cstdio>
#include <string>

#include "core/atomic_file.h"
#include "core/game_record.h"

using namespace orvane::view;

int main() {
  const std::string name = "partie d\u2019\u00E9t\u00E9 \u25CF.sgf";
  const std::string record = "(;GM[4]FF[4]SZ[15];B[hh];W[ii])";
  if (const auto failure = WriteFileAtomically(PathOfUtf8(name), record)) {
    std::printf("could not write %s: %s\n", name.c_str(), failure->c_str());
    return 1;
  }
  const RecordReading reading = ReadRecordFile(name);
  std::printf("%s: %zu moves %s\n", name.c_str(), reading.record.moves.size(),
              reading.error.c_str());
  return reading.error.empty() && reading.record.moves.size() == 2 ? 0 : 1;
}
