// A collection of SGF game trees kept whole: every game, node, property and variation, with each
// property's identifier and values as they stand in the file's text, which the tree holds once.
// The tree is lean: a node, a property and a value are each a few numbers into that text, so even
// a file of empty nodes takes a few times its own size.
//
// Game trees are numbered in the order their '(' stand in the text, so that a tree's subtrees
// follow it: its first subtree is the next tree, and each subtree's end is the next one's start.
// Nodes and properties are numbered in the order of the text too, so a tree's own sequence is a
// run of nodes and a node's properties are a run of properties.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::view {

class SgfTree {
 public:
  struct Span {
    uint32_t offset;
    uint32_t length;
  };
  struct GameTree {
    uint32_t firstNode;
    uint32_t endNode;  // one past the last node of its own sequence
    uint32_t end;      // one past the last game tree within it
  };

  // Games and trees
  uint32_t TreeCount() const { return static_cast<uint32_t>(m_trees.size()); }
  const GameTree& Tree(uint32_t tree) const { return m_trees[tree]; }
  // The games: the trees outside any other, in order. Each game's tree is the one after the
  // previous game's last.
  uint32_t GameCount() const;
  // The tree of game `index` (from 0), which is less than GameCount().
  uint32_t GameTreeAt(uint32_t index) const;
  // The subtrees of a tree, in order; the first continues the main line.
  std::vector<uint32_t> Subtrees(uint32_t tree) const;
  bool HasVariations(uint32_t game) const;

  // Nodes and properties
  uint32_t FirstProperty(uint32_t node) const { return m_nodeProperties[node]; }
  uint32_t EndProperty(uint32_t node) const { return m_nodeProperties[node + 1]; }
  // The identifier in upper-case letters only: old files spell identifiers with lower-case ones.
  std::string Id(uint32_t property) const;
  uint32_t ValueCount(uint32_t property) const {
    return m_propertyValues[property + 1] - m_propertyValues[property];
  }
  // A value as the text spells it, escapes included, between its brackets.
  std::string_view RawValue(uint32_t property, uint32_t value) const;
  // A value with its escapes undone and its soft line breaks removed.
  std::string Value(uint32_t property, uint32_t value) const;
  // The property as the text spells it, from its identifier to its last value's ']'.
  std::string_view RawProperty(uint32_t property) const;
  // The first value of the node's property of this identifier, if it has one.
  std::optional<std::string> FirstValue(uint32_t node, std::string_view id) const;

  const std::string& Text() const { return m_text; }

  // An identifier's upper-case letters, from where it starts in a text.
  static std::string IdAt(std::string_view text, size_t start);
  // A value as the text spells it with its escapes undone and its soft line breaks removed.
  static std::string Decoded(std::string_view raw);

 private:
  friend class SgfTreeBuilder;
  std::string m_text;
  std::vector<GameTree> m_trees;
  // The first property of each node, and one past the last node's: a node's properties run to
  // the next node's first.
  std::vector<uint32_t> m_nodeProperties;
  std::vector<uint32_t> m_propertyIds;  // where each identifier starts in the text
  // The first value of each property, and one past the last property's.
  std::vector<uint32_t> m_propertyValues;
  std::vector<Span> m_values;
};

// The nodes of a game's main line: its sequence, then its first subtree's, and so on; kept as runs
// of node numbers, a few numbers for each subtree however many nodes the line holds.
class SgfMainLine {
 public:
  SgfMainLine(const SgfTree& tree, uint32_t game);
  bool Empty() const { return m_runs.empty(); }
  uint32_t First() const { return m_runs.front().first; }
  uint32_t Last() const { return m_runs.back().end - 1; }
  // The node before this one on the line; kNoNode for the first, or for a node not on the line.
  uint32_t Before(uint32_t node) const;
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const Run& run : m_runs) {
      for (uint32_t node = run.first; node < run.end; ++node)
        visit(node);
    }
  }

  static constexpr uint32_t kNoNode = UINT32_MAX;

 private:
  struct Run {
    uint32_t first, end;
  };
  std::vector<Run> m_runs;  // none empty
};

}  // namespace orvane::view
