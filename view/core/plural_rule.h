// A catalog's rule for choosing among the plural forms of a message, as gettext writes it in the
// catalog's header: "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 &&
// (n%100<10 || n%100>=20) ? 1 : 2);". The expression is C's, over the one variable n: numbers,
// parentheses, ! and unary -, * / %, + -, < <= > >=, == !=, &&, || and ?:.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace orvane::view {

class PluralRule {
 public:
  // The rule of a catalog's header; nothing when the header gives none or one that cannot be
  // read, in which case the caller uses English's: the first form for one, the second otherwise.
  static std::optional<PluralRule> FromHeader(std::string_view header);
  // English's rule: nplurals=2; plural=(n != 1).
  static PluralRule English();

  PluralRule(PluralRule&&) noexcept;
  PluralRule& operator=(PluralRule&&) noexcept;
  ~PluralRule();

  int32_t FormCount() const { return m_forms; }
  // The form for the count, always within 0 to FormCount() - 1.
  int32_t FormFor(uint64_t count) const;

  struct Node;

 private:
  PluralRule(int32_t forms, std::unique_ptr<Node> expression);
  int32_t m_forms;
  std::unique_ptr<Node> m_expression;
};

}  // namespace orvane::view
