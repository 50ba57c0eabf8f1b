/*
 * Turns SGF text into the flat tables of an SgfTree, or into an error saying why it cannot. Build
 * runs one walk twice, first with a null tree to check and count, then to fill, so both passes
 * must take the same path for the reserved sizes to fit. Read goes from game to game, Game through
 * brackets and nodes, Node and Value down to properties and values, all sharing m_at and the
 * running counts. The first failure sets m_error and ends the walk. The charset lookup reuses
 * these parts but stops after one node.
 */
#include "core/sgf_reader.h"

#include <cctype>
#include <vector>

#include "core/messages.h"

namespace orvane::view {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The cast must stay: UTF-8 bytes above 0x7F are negative where char is signed, and std::isspace
// is undefined for such values.
bool IsSpace(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool IsLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// The mark is stepped over, not cut off, so every offset still counts from the true start of the
// text.
size_t StartOfRecord(std::string_view text) {
  return text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
}

}  // namespace

// Walks the text once. Without a tree it only counts what it finds; with one, it fills the tree,
// whose vectors the counting pass has sized.
class SgfTreeBuilder {
 public:
  // The whole collection, or why it cannot be read.
  static SgfReading Build(std::string text) {
    SgfTreeBuilder counter(text, nullptr);
    if (std::string error = counter.Read(); !error.empty()) return {nullptr, std::move(error)};
    const SgfTreeBuilder::Counts& counts = counter.Found();
    auto tree = std::make_shared<SgfTree>();
    tree->m_trees.reserve(counts.trees);
    tree->m_nodeProperties.reserve(counts.nodes + 1);
    tree->m_propertyIds.reserve(counts.properties);
    tree->m_propertyValues.reserve(counts.properties + 1);
    tree->m_values.reserve(counts.values);
    tree->m_text = std::move(text);
    // This pass views the tree's own string, since the moved-from one no longer holds the text.
    // Its result is not checked because the counting pass has just read the same text without
    // error.
    SgfTreeBuilder(tree->m_text, tree.get()).Read();
    return {std::move(tree), {}};
  }

  // The value of CA in the first node, or empty.
  static std::string FirstNodeCharset(std::string_view text) {
    // Only the tables of this tree are filled and its m_text stays empty, so identifiers and
    // values are cut from `text` through the static helpers.
    SgfTree firstNode;
    SgfTreeBuilder builder(text, &firstNode);
    builder.ReadFirstNode();
    const std::vector<uint32_t>& starts = firstNode.m_propertyIds;
    for (size_t property = 0; property < starts.size(); ++property) {
      const uint32_t value = firstNode.m_propertyValues[property];
      // ReadFirstNode adds no closing entries, so ValueCount cannot be used here. A property whose
      // first value would lie past the end of m_values has none, as when the node broke off there.
      if (value == firstNode.m_values.size() || SgfTree::IdAt(text, starts[property]) != "CA")
        continue;
      const SgfTree::Span span = firstNode.m_values[value];
      return SgfTree::Decoded(text.substr(span.offset, span.length));
    }
    return {};
  }

 private:
  struct Counts {
    size_t trees = 0, nodes = 0, properties = 0, values = 0;
  };

  // The error, or empty when the text was read.
  std::string Read() {
    m_at = StartOfRecord(m_text);
    SkipSpace();
    if (Peek() != '(') return SgfNotARecord();
    // Anything after the last game, such as a line a mail program added, is left alone.
    while (m_error.empty() && (SkipSpace(), Peek() == '('))
      Game();
    // One closing entry in each table lets the last node and the last property find their end by
    // looking at index + 1, like all the others.
    if (m_error.empty() && m_tree != nullptr) {
      m_tree->m_nodeProperties.push_back(static_cast<uint32_t>(m_counts.properties));
      m_tree->m_propertyValues.push_back(static_cast<uint32_t>(m_counts.values));
    }
    return m_error;
  }

  // The first node's properties only: where CA stands.
  void ReadFirstNode() {
    m_at = StartOfRecord(m_text);
    SkipSpace();
    if (Peek() != '(') return;
    ++m_at;
    SkipSpace();
    if (Peek() != ';') return;
    ++m_at;
    Node();
  }

  const Counts& Found() const { return m_counts; }

  SgfTreeBuilder(std::string_view text, SgfTree* tree) : m_text(text), m_tree(tree) {}

  char Peek() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }
  bool AtEnd() const { return m_at >= m_text.size(); }
  void SkipSpace() {
    while (!AtEnd() && IsSpace(m_text[m_at]))
      ++m_at;
  }
  bool Fail(std::string error) {
    m_error = std::move(error);
    return false;
  }
  uint32_t Offset() const { return static_cast<uint32_t>(m_at); }

  // One game tree from its '(' to its matching ')', with a stack of the trees open.
  bool Game() {
    std::vector<size_t> open;
    do {
      SkipSpace();
      const char c = Peek();
      // Peek answers '\0' both at the end and for a NUL in the text; only AtEnd tells them apart.
      if (AtEnd()) return Fail(SgfGameNotClosed());
      ++m_at;
      if (c == '(') {
        if (open.size() == kDeepestSgfNesting) {
          return Fail(SgfNestsTooDeep(kDeepestSgfNesting));
        }
        // A tree's own nodes end at its first subtree. For "(;B[aa](;W[bb])(;W[cc]))" tree 0 gets
        // firstNode 0, endNode 1, end 3; tree 1 gets 1, 2, 2; tree 2 gets 2, 3, 3.
        if (!open.empty()) EndSequence(open.back());
        open.push_back(OpenTree());
      } else if (c == ')') {
        EndSequence(open.back());
        CloseTree(open.back());
        open.pop_back();
      } else if (c == ';') {
        if (SequenceEnded(open.back())) return Fail(SgfNodeAfterVariations());
        if (!Node()) return false;
      } else {
        return Fail(SgfMisplaced(c));
      }
    } while (!open.empty());
    return true;
  }

  size_t OpenTree() {
    if (m_tree != nullptr) {
      const auto node = static_cast<uint32_t>(m_counts.nodes);
      m_tree->m_trees.push_back({node, kOpen, kOpen});
    }
    m_sequenceEnded.push_back(false);
    return m_counts.trees++;
  }
  // Only the first call for a tree counts, so later variations and the closing ')' cannot move
  // endNode past nodes that belong to subtrees.
  void EndSequence(size_t tree) {
    if (m_sequenceEnded[tree]) return;
    m_sequenceEnded[tree] = true;
    if (m_tree != nullptr) m_tree->m_trees[tree].endNode = static_cast<uint32_t>(m_counts.nodes);
  }
  bool SequenceEnded(size_t tree) const { return m_sequenceEnded[tree]; }
  void CloseTree(size_t tree) {
    if (m_tree != nullptr) m_tree->m_trees[tree].end = static_cast<uint32_t>(m_counts.trees);
  }

  // The properties of one node after its ';'.
  bool Node() {
    if (m_tree != nullptr)
      m_tree->m_nodeProperties.push_back(static_cast<uint32_t>(m_counts.properties));
    ++m_counts.nodes;
    // Stops at the first character that cannot start a property and leaves it for Game to judge.
    for (SkipSpace(); IsLetter(Peek()); SkipSpace()) {
      if (m_tree != nullptr) {
        m_tree->m_propertyIds.push_back(Offset());
        m_tree->m_propertyValues.push_back(static_cast<uint32_t>(m_counts.values));
      }
      ++m_counts.properties;
      const size_t idStart = m_at;
      while (IsLetter(Peek()))
        ++m_at;
      const std::string_view spelled = m_text.substr(idStart, m_at - idStart);
      const size_t valuesBefore = m_counts.values;
      for (SkipSpace(); Peek() == '['; SkipSpace()) {
        if (!Value()) return false;
      }
      // Every property in a finished tree has at least one value; SgfTree::RawProperty relies on
      // it to find the closing bracket.
      if (m_counts.values == valuesBefore)
        return Fail(SgfPropertyWithoutValue(std::string(spelled)));
    }
    return true;
  }

  // Records the span between the brackets with escapes left in: "C[a\]b]" gives offset 2 and
  // length 4.
  bool Value() {
    const size_t start = ++m_at;  // after '['
    for (; !AtEnd() && m_text[m_at] != ']'; ++m_at) {
      // Steps over the escaped character, so that "\]" does not close the value.
      if (m_text[m_at] == '\\' && m_at + 1 < m_text.size()) ++m_at;
    }
    if (AtEnd()) return Fail(SgfValueNotClosed());
    if (m_tree != nullptr) {
      m_tree->m_values.push_back(
          {static_cast<uint32_t>(start), static_cast<uint32_t>(m_at - start)});
    }
    ++m_counts.values;
    ++m_at;
    return true;
  }

  // Holds the place of endNode and end until the tree's sequence ends and its ')' is met.
  static constexpr uint32_t kOpen = UINT32_MAX;

  std::string_view m_text;
  SgfTree* m_tree;
  size_t m_at = 0;
  Counts m_counts;
  std::vector<bool> m_sequenceEnded;  // of each tree met
  std::string m_error;
};

SgfReading ReadSgfTree(std::string text) {
  return SgfTreeBuilder::Build(std::move(text));
}

std::string DeclaredCharset(std::string_view text) {
  return SgfTreeBuilder::FirstNodeCharset(text);
}

}  // namespace orvane::view
