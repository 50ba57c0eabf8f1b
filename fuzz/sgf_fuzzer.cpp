// The SGF reader on arbitrary bytes: it must never crash or recurse, and every record it accepts
// must be written and read back to the same stones, in the same order, with the same properties,
// and to the same tree: every node, property, value and variation of the game, and of every game
// when the whole file is written.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/game_record.h"
#include "core/sgf_tree.h"
#include "sgf_canonical.h"

using namespace orvane::view;

namespace {

// Orvane writes every record in UTF-8 and says so.
const std::set<std::string> kRewritten = {"CA"};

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
         a.date == b.date && a.event == b.event && a.gameName == b.gameName &&
         a.setUpStones == b.setUpStones && a.toMove == b.toMove;
}

std::string GameOf(const RecordInfo& info) {
  const SgfTree& tree = *info.tree;
  return CanonicalSgf(tree, info.treeGame, tree.Tree(info.treeGame).end, kRewritten);
}

std::string WholeFile(const RecordInfo& info) {
  return CanonicalSgf(*info.tree, 0, info.tree->TreeCount(), kRewritten);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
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
  if (GameOf(reading.record.info) != GameOf(again.record.info)) Fail("the tree changed", written);
  const std::string whole = WriteSgf(reading.record, true);
  const RecordReading wholeAgain = ReadSgf(whole, 1);
  if (wholeAgain.games != reading.games) Fail("the file lost or gained games", whole);
  if (WholeFile(reading.record.info) != WholeFile(wholeAgain.record.info))
    Fail("the file's trees changed", whole);
  return 0;
}
