/*
 * Parses SGF text in one pass with a single position, m_at, that all the methods move forward.
 * Read calls Game for each tree, Game calls Node after a ';', and Node calls Value at each '['. A
 * failure sets the error, drops the games read so far and returns false up the chain, so a result
 * holds either games or an error.
 */
#include "core/sgf_reader.h"

#include <cctype>

namespace orvane::view {

namespace {

// The cast matters: the character functions are undefined for negative values, which a plain char
// can hold.
bool IsSpace(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}
bool IsLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

std::string Described(char c) {
  if (std::isprint(static_cast<unsigned char>(c)) == 0) return "an unreadable character";
  std::string quoted = "'";
  quoted += c;
  quoted += '\'';
  return quoted;
}

class SgfReader {
 public:
  explicit SgfReader(std::string_view text) : m_text(text) {}

  SgfCollection Read() {
    SkipSpace();
    if (Peek() != '(') Fail("it is not a game record: an SGF record starts with '('");
    // Anything after the last game, such as a line a mail program added, is left alone.
    while (m_collection.error.empty() && (SkipSpace(), Peek() == '('))
      Game();
    // Moves the result out, so a reader serves for one Read.
    return std::move(m_collection);
  }

 private:
  // A zero byte in the text looks like the end here; AtEnd tells them apart.
  char Peek() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }
  bool AtEnd() const { return m_at >= m_text.size(); }
  void SkipSpace() {
    while (!AtEnd() && IsSpace(m_text[m_at]))
      ++m_at;
  }
  bool Fail(std::string error) {
    m_collection.error = std::move(error);
    m_collection.games.clear();
    return false;
  }

  // One game tree from its '(' to its matching ')'. The main line goes one tree deeper at each
  // first subtree and ends when its deepest tree closes; everything else is a variation.
  bool Game() {
    // In "(;A[x](;B[y])(;C[z]))" the second '(' takes mainDepth to 2, so B is kept; its ')' closes
    // the main line, so the third '(' marks a variation and C is dropped.
    SgfGame game;
    int depth = 0;
    int mainDepth = 0;
    bool mainLineOpen = true;
    do {
      SkipSpace();
      const char c = Peek();
      if (AtEnd()) return Fail("it is cut short: a game is not closed with ')'");
      ++m_at;
      if (c == '(') {
        if (++depth > kDeepestSgfNesting) {
          return Fail("its variations nest more than " + std::to_string(kDeepestSgfNesting) +
                      " deep, which no game record does");
        }
        if (mainLineOpen && depth == mainDepth + 1) {
          mainDepth = depth;
        } else {
          game.variations = true;
        }
      } else if (c == ')') {
        if (depth == mainDepth) mainLineOpen = false;
        --depth;
      } else if (c == ';') {
        const bool onMainLine = mainLineOpen && depth == mainDepth;
        // Nodes of a variation are still parsed, to move past them and find damage, but not
        // stored.
        if (!Node(onMainLine ? &game.mainLine : nullptr)) return false;
      } else {
        std::string message = "it is damaged: ";
        message += Described(c);
        message += " where a node or a game should be";
        return Fail(message);
      }
    } while (depth > 0);
    m_collection.games.push_back(std::move(game));
    return true;
  }

  // The properties of one node after its ';'; kept when `into` is given.
  bool Node(std::vector<SgfProperty>* into) {
    for (SkipSpace(); IsLetter(Peek()); SkipSpace()) {
      SgfProperty property;
      for (; IsLetter(Peek()); ++m_at) {
        // Lower-case letters are skipped: "Black" becomes "B".
        if (std::isupper(static_cast<unsigned char>(Peek()))) property.id.push_back(Peek());
      }
      // One property may carry several values: AB[hh][gg] gives two.
      for (SkipSpace(); Peek() == '['; SkipSpace()) {
        property.values.emplace_back();
        if (!Value(property.values.back())) return false;
      }
      if (property.values.empty())
        return Fail("it is damaged: property " + property.id + " has no value");
      if (into != nullptr) into->push_back(std::move(property));
    }
    return true;
  }

  bool Value(std::string& value) {
    ++m_at;  // '['
    for (; !AtEnd() && m_text[m_at] != ']'; ++m_at) {
      // A backslash is dropped and the next character taken as it is, so "a\]b" gives "a]b" and
      // does not end the value.
      if (m_text[m_at] == '\\' && m_at + 1 < m_text.size()) ++m_at;
      value.push_back(m_text[m_at]);
    }
    if (AtEnd()) return Fail("it is cut short: a property value is not closed with ']'");
    ++m_at;
    return true;
  }

  std::string_view m_text;
  size_t m_at = 0;
  SgfCollection m_collection;
};

}  // namespace

SgfCollection ReadSgfCollection(std::string_view text) {
  return SgfReader(text).Read();
}

}  // namespace orvane::view
