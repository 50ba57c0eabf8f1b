/*
 * Reads the plural rule out of a catalog header and evaluates it for a count. FromHeader cuts out
 * the Plural-Forms line, FieldOf finds its two fields, and Parser turns the expression into a tree
 * of Nodes, which FormFor walks anew for each count. A fault in parsing sets a flag that is never
 * cleared, so the parser can unwind without checking every step, and Whole then returns null
 * instead of a tree. Evaluation has a result for every count, as division by zero gives 0 and a
 * form out of range becomes form 0.
 */
#include "core/plural_rule.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace orvane::view {

namespace {

// Operators by their text, from the longest, so that "<=" is not read as "<".
constexpr std::string_view kOperators[] = {"&&", "||", "==", "!=", "<=", ">=", "<", ">",
                                           "+",  "-",  "*",  "/",  "%",  "!",  "?", ":"};
// A rule deeper than this is no catalog's: the parser stops instead of exhausting the stack.
constexpr int32_t kDeepestNesting = 64;

}  // namespace

struct PluralRule::Node {
  std::string_view op;  // empty: a number or n
  bool isCount = false;
  uint64_t number = 0;
  std::unique_ptr<Node> first, second, third;

  // Computes in uint64_t as C would, with comparisons giving 0 or 1, so they can serve as form
  // numbers: "n != 1" gives 0 for 1 and 1 for 5. Operands are not checked for null, because Join
  // fails the parse when one is missing.
  uint64_t Value(uint64_t n) const {
    if (op.empty()) return isCount ? n : number;
    const uint64_t a = first->Value(n);
    if (op == "?") return a != 0 ? second->Value(n) : third->Value(n);
    if (op == "!") return a == 0;
    // Named "neg" to keep it apart from the binary "-". It wraps: the negative of 1 is the largest
    // uint64_t, which FormFor turns into form 0.
    if (op == "neg") return 0 - a;
    if (op == "&&") return a != 0 && second->Value(n) != 0;
    if (op == "||") return a != 0 || second->Value(n) != 0;
    return Binary(a, second->Value(n));
  }

  uint64_t Binary(uint64_t a, uint64_t b) const {
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
    if (op == "+") return a + b;
    if (op == "-") return a - b;
    if (op == "*") return a * b;
    // Zero divisors are caught here because n itself may be the divisor, and dividing by zero is
    // undefined in C++.
    if (op == "/") return b == 0 ? 0 : a / b;
    return b == 0 ? 0 : a % b;  // "%"
  }
};

namespace {

using Node = PluralRule::Node;
using NodePtr = std::unique_ptr<Node>;

// A recursive descent over the expression's text, by C's precedence; any fault leaves it failed.
class Parser {
 public:
  explicit Parser(std::string_view text) : m_text(text) {}

  NodePtr Whole() {
    NodePtr node = Conditional();
    SkipSpaces();
    // Anything left over except a closing ';' is a fault, so "n 1" is refused rather than read as
    // "n".
    if (m_at != m_text.size() && m_text[m_at] != ';') m_failed = true;
    return m_failed ? nullptr : std::move(node);
  }

 private:
  NodePtr Conditional() {
    // Conditional and Unary both count towards the depth, so each pair of parentheses costs two: n
    // inside 31 pairs reaches exactly 64 and still passes.
    if (++m_depth > kDeepestNesting) m_failed = true;
    NodePtr condition = Binary(0);
    if (!m_failed && Take("?")) {
      NodePtr then = Conditional();
      if (!Take(":")) m_failed = true;
      // Parsing a whole conditional here makes chains group to the right: "a ? 0 : b ? 1 : 2" is a
      // ? 0 : (b ? 1 : 2).
      NodePtr otherwise = Conditional();
      condition = Join("?", std::move(condition), std::move(then), std::move(otherwise));
    }
    --m_depth;
    return condition;
  }

  // The binary operators' levels, the loosest first.
  NodePtr Binary(size_t level) {
    // Shorter rows are filled up with empty views, which the loop below has to skip, since Take
    // would accept an empty token without moving on.
    static constexpr std::string_view kLevels[][4] = {
        {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
    if (level == std::size(kLevels)) return Unary();
    NodePtr left = Binary(level + 1);
    for (;;) {
      std::string_view found;
      for (std::string_view op : kLevels[level])
        if (!op.empty() && Take(op)) {
          found = op;
          break;
        }
      if (found.empty() || m_failed) return left;
      // The tree so far becomes the left operand, so equal operators group to the left: 10 - 4 - 3
      // is (10 - 4) - 3 = 3.
      left = Join(found, std::move(left), Binary(level + 1));
    }
  }

  NodePtr Unary() {
    if (++m_depth > kDeepestNesting) {
      // Returning without lowering m_depth does no harm, as the parse has already failed for good.
      m_failed = true;
      return nullptr;
    }
    NodePtr node;
    if (Take("!"))
      node = Join("!", Unary());
    else if (Take("-"))
      node = Join("neg", Unary());
    else
      node = Primary();
    --m_depth;
    return node;
  }

  NodePtr Primary() {
    SkipSpaces();
    if (Take("(")) {
      NodePtr inner = Conditional();
      if (!Take(")")) m_failed = true;
      return inner;
    }
    auto node = std::make_unique<Node>();
    if (m_at < m_text.size() && m_text[m_at] == 'n') {
      ++m_at;
      node->isCount = true;
      return node;
    }
    if (m_at >= m_text.size() || !std::isdigit(static_cast<unsigned char>(m_text[m_at]))) {
      m_failed = true;
      return node;
    }
    while (m_at < m_text.size() && std::isdigit(static_cast<unsigned char>(m_text[m_at])))
      node->number = node->number * 10 + static_cast<uint64_t>(m_text[m_at++] - '0');
    return node;
  }

  // Takes the operator or parenthesis when it comes next; "<" is not taken from "<=", nor "!"
  // from "!=".
  bool Take(std::string_view token) {
    SkipSpaces();
    // m_at never passes the end of the text, so substr cannot throw; near the end it gives a
    // shorter view that does not match.
    if (m_text.substr(m_at, token.size()) != token) return false;
    if (token.size() == 1 && token != "(" && token != ")") {
      for (std::string_view op : kOperators)
        if (op.size() == 2 && m_text.substr(m_at, 2) == op) return false;
    }
    m_at += token.size();
    return true;
  }

  void SkipSpaces() {
    while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
      ++m_at;
  }

  NodePtr Join(std::string_view op, NodePtr first, NodePtr second = nullptr,
               NodePtr third = nullptr) {
    // The node is still built after a fault, so callers can carry on; Whole discards it.
    if (first == nullptr || (op != "!" && op != "neg" && second == nullptr) ||
        (op == "?" && third == nullptr))
      m_failed = true;
    auto node = std::make_unique<Node>();
    // op views one of the literals in this code, not the parsed text, so the tree may outlive the
    // header.
    node->op = op;
    node->first = std::move(first);
    node->second = std::move(second);
    node->third = std::move(third);
    return node;
  }

  std::string_view m_text;
  size_t m_at = 0;
  int32_t m_depth = 0;
  bool m_failed = false;
};

// The value of the field "name=value" among the header line's fields, which ';' ends.
std::optional<std::string_view> FieldOf(std::string_view line, std::string_view name) {
  while (!line.empty()) {
    const size_t end = std::min(line.find(';'), line.size());
    std::string_view field = line.substr(0, end);
    // The clamp covers the last field, which may have no ';' after it.
    line.remove_prefix(std::min(end + 1, line.size()));
    while (!field.empty() && field.front() == ' ')
      field.remove_prefix(1);
    if (!field.starts_with(name)) continue;
    field.remove_prefix(name.size());
    while (!field.empty() && field.front() == ' ')
      field.remove_prefix(1);
    // A longer name with the same beginning has no '=' here and is passed over; "nplurals" never
    // matches "plural", as the match is at the field's start.
    if (!field.empty() && field.front() == '=') return field.substr(1);
  }
  return std::nullopt;
}

}  // namespace

PluralRule::PluralRule(int32_t forms, std::unique_ptr<Node> expression)
    : m_forms(forms), m_expression(std::move(expression)) {}
// These are defined here because unique_ptr needs the complete Node to delete it, and the header
// only declares it.
PluralRule::PluralRule(PluralRule&&) noexcept = default;
PluralRule& PluralRule::operator=(PluralRule&&) noexcept = default;
PluralRule::~PluralRule() = default;

std::optional<PluralRule> PluralRule::FromHeader(std::string_view header) {
  const size_t start = header.find("Plural-Forms:");
  if (start == std::string_view::npos) return std::nullopt;
  std::string_view line = header.substr(start + std::string_view("Plural-Forms:").size());
  line = line.substr(0, line.find('\n'));
  const auto forms = FieldOf(line, "nplurals");
  const auto expression = FieldOf(line, "plural");
  if (!forms || !expression) return std::nullopt;
  int32_t count = 0;
  for (char c : *forms) {
    if (c == ' ') continue;
    // Testing count before the multiplication keeps it at 109 at most, so a long row of digits
    // cannot overflow.
    if (!std::isdigit(static_cast<unsigned char>(c)) || count > 10) return std::nullopt;
    count = count * 10 + (c - '0');
  }
  if (count < 1 || count > 10) return std::nullopt;
  NodePtr tree = Parser(*expression).Whole();
  if (tree == nullptr) return std::nullopt;
  return PluralRule(count, std::move(tree));
}

PluralRule PluralRule::English() {
  // The optional can be dereferenced unchecked because this fixed text is one the parser accepts.
  return std::move(*FromHeader("Plural-Forms: nplurals=2; plural=(n != 1);"));
}

int32_t PluralRule::FormFor(uint64_t count) const {
  const uint64_t form = m_expression->Value(count);
  // Compared at full width before narrowing, so a huge value cannot be cut down to a form that
  // looks valid.
  return form < static_cast<uint64_t>(m_forms) ? static_cast<int32_t>(form) : 0;
}

}  // namespace orvane::view
