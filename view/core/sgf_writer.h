// Writes a collection read into an SgfTree back as SGF text, with one game changed: a few of its
// properties given new values, and the moves played on from a node of its main line. Every
// other property is written as the file spelled it; only the spaces between nodes may differ.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/sgf_tree.h"

namespace orvane::view {

struct SgfValueChange {
  uint32_t node;
  std::string id;
  std::string value;  // as it is to stand between the brackets, escaped; empty: removed
};

struct SgfGameChanges {
  uint32_t game;  // the game's tree
  std::vector<SgfValueChange> values;
  // The nodes played on, as ";B[hh];W[hi]", go on from this node of the main line; the main line
  // that went on from it is kept as a variation. kNoBranch: the main line is as read.
  uint32_t branchAfter;
  std::string newNodes;
  bool wholeCollection;  // every game of the file, or this one alone
};

inline constexpr uint32_t kNoBranch = UINT32_MAX;

std::string WriteSgfTree(const SgfTree& tree, const SgfGameChanges& changes);

// A value escaped to stand between brackets.
std::string EscapedSgfValue(const std::string& value);

}  // namespace orvane::view
