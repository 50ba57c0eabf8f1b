#include "core/sgf_writer.h"

namespace orvane::view {

namespace {

constexpr const char* kCharsetId = "CA";
constexpr const char* kUtf8 = "UTF-8";

class SgfWriter {
 public:
  SgfWriter(const SgfTree& tree, const SgfGameChanges& changes)
      : m_tree(tree), m_changes(changes) {}

  std::string Write() {
    m_out.reserve(m_tree.Text().size() + m_changes.newNodes.size() + 64);
    if (!m_changes.wholeCollection) {
      Tree(m_changes.game);
    } else {
      for (uint32_t game = 0; game < m_tree.TreeCount(); game = m_tree.Tree(game).end) {
        Tree(game);
        m_out += '\n';
      }
    }
    if (m_out.empty() || m_out.back() != '\n') m_out += '\n';
    return std::move(m_out);
  }

 private:
  // A game tree; its depth is bounded by the reader's limit on nesting.
  void Tree(uint32_t tree) {
    m_out += '(';
    From(tree, m_tree.Tree(tree).firstNode);
    m_out += ')';
  }

  // The rest of a tree from one of its nodes: that node, the ones after it and the subtrees.
  void From(uint32_t tree, uint32_t first) {
    const uint32_t end = m_tree.Tree(tree).endNode;
    for (uint32_t node = first; node < end; ++node) {
      Node(node);
      if (node == m_changes.branchAfter) return Branch(tree, node);
    }
    for (uint32_t subtree : m_tree.Subtrees(tree))
      Tree(subtree);
  }

  // The moves played on become the main line, and what followed the node a variation.
  void Branch(uint32_t tree, uint32_t node) {
    const bool restInTree = node + 1 < m_tree.Tree(tree).endNode;
    const std::vector<uint32_t> subtrees = m_tree.Subtrees(tree);
    if (!restInTree && subtrees.empty()) {
      m_out += m_changes.newNodes;
      return;
    }
    // A main line that stops here, before the old one, is an empty node.
    m_out += "(" + (m_changes.newNodes.empty() ? std::string(";") : m_changes.newNodes) + ")";
    if (restInTree) {
      m_out += '(';
      From(tree, node + 1);
      m_out += ')';
    } else {
      for (uint32_t subtree : subtrees)
        Tree(subtree);
    }
  }

  void Node(uint32_t node) {
    if (!m_out.empty() && m_out.back() != '(') m_out += '\n';
    m_out += ';';
    std::vector<bool> changed(m_changes.values.size(), false);
    for (uint32_t property = m_tree.FirstProperty(node); property < m_tree.EndProperty(node);
         ++property) {
      const std::string id = m_tree.Id(property);
      const SgfValueChange* change = ChangeOf(node, id, changed);
      if (change == nullptr && id == kCharsetId) {
        // The text was read into UTF-8, and every game of it is written so.
        m_out += std::string(kCharsetId) + "[" + kUtf8 + "]";
      } else if (change == nullptr) {
        m_out += m_tree.RawProperty(property);
      } else if (!change->value.empty()) {
        m_out += change->id + "[" + change->value + "]";
      }
    }
    for (size_t k = 0; k < m_changes.values.size(); ++k) {
      const SgfValueChange& change = m_changes.values[k];
      if (change.node == node && !changed[k] && !change.value.empty())
        m_out += change.id + "[" + change.value + "]";
    }
  }

  const SgfValueChange* ChangeOf(uint32_t node, const std::string& id,
                                 std::vector<bool>& changed) const {
    for (size_t k = 0; k < m_changes.values.size(); ++k) {
      if (m_changes.values[k].node == node && m_changes.values[k].id == id) {
        changed[k] = true;
        return &m_changes.values[k];
      }
    }
    return nullptr;
  }

  const SgfTree& m_tree;
  const SgfGameChanges& m_changes;
  std::string m_out;
};

}  // namespace

std::string WriteSgfTree(const SgfTree& tree, const SgfGameChanges& changes) {
  return SgfWriter(tree, changes).Write();
}

std::string EscapedSgfValue(const std::string& value) {
  std::string escaped;
  for (char c : value) {
    if (c == ']' || c == '\\') escaped.push_back('\\');
    escaped.push_back(c);
  }
  return escaped;
}

}  // namespace orvane::view
