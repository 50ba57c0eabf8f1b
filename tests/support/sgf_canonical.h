// Records in one canonical line, to compare them property by property: every game, node,
// property and value, in UTF-8 with escapes undone, and the variations in their places.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "core/sgf_tree.h"

namespace orvane::view {

// The game trees from `first` up to `end`, with the properties named in `left` left out.
std::string CanonicalSgf(const SgfTree& tree, uint32_t first, uint32_t end,
                         const std::set<std::string>& left);
// A whole file, read in the charset it names, or why it cannot be read.
std::string CanonicalSgf(const std::string& text, const std::set<std::string>& left);

}  // namespace orvane::view
