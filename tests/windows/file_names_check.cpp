// Writes a game record under a name with letters outside ASCII and reads it back through the
// record functions, as the window does with a name picked in its dialog (UTF-8 in the program,
// UTF-16 to Windows): once in the folder it runs in, and once in the person's Documents folder,
// where the first Save and Open dialogs start, under a profile folder that may itself have such
// letters. Prints each name and the moves read; exits with status 1 when any fails.
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/atomic_file.h"
#include "core/game_record.h"
#include "core/user_folders.h"

using namespace orvane::view;

namespace {

bool WritesAndReadsBack(const std::string& name) {
  const std::string record = "(;GM[4]FF[4]SZ[15];B[hh];W[ii])";
  if (const auto failure = WriteFileAtomically(PathOfUtf8(name), record)) {
    std::printf("could not write %s: %s\n", name.c_str(), failure->c_str());
    return false;
  }
  const RecordReading reading = ReadRecordFile(name);
  std::printf("%s: %zu moves %s\n", name.c_str(), reading.record.moves.size(),
              reading.error.c_str());
  return reading.error.empty() && reading.record.moves.size() == 2;
}

}  // namespace

int main() {
  const std::string name = "partie d\u2019\u00E9t\u00E9 \u25CF.sgf";
  const std::filesystem::path documents = DocumentsFolder();
  std::error_code error;
  if (!std::filesystem::is_directory(documents, error)) {
    std::printf("no Documents folder: '%s'\n", Utf8OfPath(documents).c_str());
    return 1;
  }
  const bool here = WritesAndReadsBack(name);
  const bool inDocuments = WritesAndReadsBack(Utf8OfPath(documents / PathOfUtf8(name)));
  return here && inDocuments ? 0 : 1;
}
