/*
 * Turns the flags of a requested rule into the one-line reason for refusing it, or into an empty
 * string, which callers take as leave to play.
 */
#include "protocol/game_rule.h"

namespace orvane::view {

namespace {

struct RuleFlag {
  int32_t bit;
  const char* name;
};

constexpr RuleFlag kRuleFlags[] = {
    {1, "exactly five"}, {2, "continuous game"}, {4, "renju"}, {8, "caro"}};

// The flags' names, as "exactly five, renju"; bits no manager defines are named too.
std::string FlagNames(int32_t rule) {
  std::string names;
  const auto add = [&names](const char* name) {
    names += (names.empty() ? "" : ", ") + std::string(name);
  };
  int32_t known = 0;
  for (const RuleFlag& flag : kRuleFlags) {
    known |= flag.bit;
    if ((rule & flag.bit) != 0) add(flag.name);
  }
  // Bits outside the table share one entry, so the rest stays readable: 9 gives "exactly five,
  // caro" and 20 gives "renju, unknown flags".
  if ((rule & ~known) != 0) add("unknown flags");
  return names;
}

}  // namespace

std::string WhyRuleIsNotPlayed(int32_t rule) {
  if (rule == kFreestyleRule) return "";
  return "rule " + std::to_string(rule) + " (" + FlagNames(rule) +
         ") is not played: Orvane plays freestyle, five or more in a row; send INFO rule 0";
}

}  // namespace orvane::view
