/*
 * Writes a parsed SGF tree back as one line of text, so that two records can be compared as
 * strings. The overload for raw text converts it to UTF-8 and parses it, then hands all its trees
 * to the other one.
 */
#include "sgf_canonical.h"

#include <vector>

#include "core/charsets.h"
#include "core/sgf_reader.h"

namespace orvane::view {

std::string CanonicalSgf(const SgfTree& tree, uint32_t first, uint32_t end,
                         const std::set<std::string>& left) {
  std::string canonical;
  std::vector<uint32_t> ends;  // of the trees open
  for (uint32_t t = first; t < end; ++t) {
    // Trees whose end is not past t are closed before t opens, so siblings follow each other and
    // variations nest: ends 3, 2 and 3 for trees 0 to 2 give (0(1)(2)).
    for (; !ends.empty() && ends.back() <= t; ends.pop_back())
      canonical += ')';
    canonical += '(';
    ends.push_back(tree.Tree(t).end);
    for (uint32_t node = tree.Tree(t).firstNode; node < tree.Tree(t).endNode; ++node) {
      canonical += ';';
      for (uint32_t p = tree.FirstProperty(node); p < tree.EndProperty(node); ++p) {
        if (left.count(tree.Id(p)) != 0) continue;
        canonical += tree.Id(p);
        for (uint32_t v = 0; v < tree.ValueCount(p); ++v) {
          canonical += '[';
          canonical += tree.Value(p, v);
          canonical += ']';
        }
      }
    }
  }
  return canonical + std::string(ends.size(), ')');
}

std::string CanonicalSgf(const std::string& text, const std::set<std::string>& left) {
  bool known = true;
  const SgfReading reading = ReadSgfTree(ConvertToUtf8(text, DeclaredCharset(text), &known));
  if (reading.tree == nullptr) return "unreadable: " + reading.error;
  return CanonicalSgf(*reading.tree, 0, reading.tree->TreeCount(), left);
}

}  // namespace orvane::view
