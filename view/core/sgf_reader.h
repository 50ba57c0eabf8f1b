// The syntax of SGF files, read into a tree that keeps all of it (sgf_tree.h). The reader walks
// the text in one loop with a stack of open trees, so no nesting can exhaust the program's stack,
// and refuses nesting deeper than any real record needs. It walks the text twice, first counting
// the trees, nodes, properties and values, so that the tree takes exactly the room it needs.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/sgf_tree.h"

namespace orvane::view {

struct SgfReading {
  std::shared_ptr<const SgfTree> tree;  // null when the text could not be read
  std::string error;                    // empty when the text was read
};

inline constexpr int kDeepestSgfNesting = 1000;

// Reads a collection; a UTF-8 byte order mark at the start is skipped.
SgfReading ReadSgfTree(std::string text);

// The charset the first node of the text names with CA, or empty: read before the text is
// converted, so that the whole collection can be read in UTF-8.
std::string DeclaredCharset(std::string_view text);

}  // namespace orvane::view
