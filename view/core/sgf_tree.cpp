/*
 * Answers questions about a filled SgfTree by arithmetic on its number tables, cutting text out of
 * m_text only when asked. Moving to a tree's `end` skips everything nested in it, while moving to
 * the next number enters its first subtree; the game, subtree and main line walks all rest on
 * these two steps. Indexes are not checked, so callers must keep them in range.
 */
#include "core/sgf_tree.h"

#include <cctype>

namespace orvane::view {

uint32_t SgfTree::GameCount() const {
  uint32_t games = 0;
  for (uint32_t tree = 0; tree < TreeCount(); tree = m_trees[tree].end)
    ++games;
  return games;
}

// Walks from the first game each time, so the cost grows with the index.
uint32_t SgfTree::GameTreeAt(uint32_t index) const {
  uint32_t tree = 0;
  for (; index > 0; --index)
    tree = m_trees[tree].end;
  return tree;
}

std::vector<uint32_t> SgfTree::Subtrees(uint32_t tree) const {
  std::vector<uint32_t> subtrees;
  for (uint32_t subtree = tree + 1; subtree < m_trees[tree].end; subtree = m_trees[subtree].end)
    subtrees.push_back(subtree);
  return subtrees;
}

// While each tree has a single subtree, all ends are equal. A first subtree that ends before its
// parent has a sibling: with ends 3, 2, 3 the first comparison, 2 < 3, answers true.
bool SgfTree::HasVariations(uint32_t game) const {
  for (uint32_t tree = game; tree + 1 < m_trees[game].end; ++tree) {
    if (m_trees[tree + 1].end < m_trees[tree].end) return true;
  }
  return false;
}

std::string SgfTree::Id(uint32_t property) const {
  return IdAt(m_text, m_propertyIds[property]);
}

// Stops at the first character that is not a letter, so "SiZe[19]" gives "SZ".
std::string SgfTree::IdAt(std::string_view text, size_t start) {
  std::string id;
  for (size_t at = start; at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]));
       ++at) {
    if (std::isupper(static_cast<unsigned char>(text[at])) != 0) id.push_back(text[at]);
  }
  return id;
}

// The view points into m_text and is good only as long as the tree lives.
std::string_view SgfTree::RawValue(uint32_t property, uint32_t value) const {
  const Span& span = m_values[m_propertyValues[property] + value];
  return std::string_view(m_text).substr(span.offset, span.length);
}

std::string SgfTree::Value(uint32_t property, uint32_t value) const {
  return Decoded(RawValue(property, value));
}

std::string SgfTree::Decoded(std::string_view raw) {
  std::string text;
  for (size_t at = 0; at < raw.size(); ++at) {
    // A backslash with nothing after it escapes nothing and is kept.
    if (raw[at] != '\\' || at + 1 == raw.size()) {
      text.push_back(raw[at]);
      continue;
    }
    const char next = raw[++at];
    if (next != '\n' && next != '\r') {
      text.push_back(next);
      continue;
    }
    // A soft line break: an escaped line end, of one or two characters, is no text.
    const char pair = next == '\n' ? '\r' : '\n';
    // Takes CR LF or LF CR as one line end; of two equal characters only the first is dropped.
    if (at + 1 < raw.size() && raw[at + 1] == pair) ++at;
  }
  return text;
}

std::string_view SgfTree::RawProperty(uint32_t property) const {
  // The next property's first value, less one, is this one's last. For "C[a\]b]" at 0 the length
  // is 2 + 4 + 1 - 0 = 7, with the ']'.
  const Span& last = m_values[m_propertyValues[property + 1] - 1];
  const uint32_t start = m_propertyIds[property];
  return std::string_view(m_text).substr(start, last.offset + last.length + 1 - start);
}

std::optional<std::string> SgfTree::FirstValue(uint32_t node, std::string_view id) const {
  for (uint32_t property = FirstProperty(node); property < EndProperty(node); ++property) {
    if (ValueCount(property) > 0 && Id(property) == id) return Value(property, 0);
  }
  return {};
}

SgfMainLine::SgfMainLine(const SgfTree& tree, uint32_t game) {
  for (uint32_t t = game;; ++t) {
    const SgfTree::GameTree& run = tree.Tree(t);
    // Trees without nodes of their own add no run, which lets Last and Before take end - 1.
    if (run.firstNode < run.endNode) m_runs.push_back({run.firstNode, run.endNode});
    if (t + 1 >= run.end) return;
  }
}

uint32_t SgfMainLine::Before(uint32_t node) const {
  for (size_t k = 0; k < m_runs.size(); ++k) {
    if (node < m_runs[k].first || node >= m_runs[k].end) continue;
    if (node > m_runs[k].first) return node - 1;
    // The first node of a run follows the last node of the run before it, whose number need not be
    // node - 1.
    return k > 0 ? m_runs[k - 1].end - 1 : kNoNode;
  }
  return kNoNode;
}

}  // namespace orvane::view
