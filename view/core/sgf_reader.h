// The syntax of SGF files: a collection of game trees, of which only each game's main line is
// kept (a tree's nodes, then its first subtree, and so on); other subtrees are variations. The
// reader walks the text in one loop with a depth counter, so no nesting can exhaust the stack, and
// refuses nesting deeper than any real record needs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane::view {

struct SgfProperty {
  std::string id;  // upper-case letters only: old files spell identifiers with lower-case ones
  std::vector<std::string> values;
};

struct SgfGame {
  std::vector<SgfProperty> mainLine;  // in the order the file gives them
  bool variations = false;
};

struct SgfCollection {
  std::vector<SgfGame> games;
  std::string error;  // empty when the text was read
};

inline constexpr int kDeepestSgfNesting = 1000;

SgfCollection ReadSgfCollection(std::string_view text);

}  // namespace orvane::view
