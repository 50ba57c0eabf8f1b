/*
 * Turns key names into curses key codes and looks up what a pressed code does. A lookup walks the
 * shared commands first and the terminal's own table after them, so a shared command wins a code
 * that both hold. The help listing reads the same two sources in the same order and the footer is
 * cut from it, so a table change reaches the key handling and the help together.
 */
#include "terminal/terminal_keys.h"

#include <curses.h>

#include <cctype>

#include "core/translation.h"
#include "terminal/terminal_face.h"

namespace orvane::view {

namespace {

struct OwnKey {
  int codes[2];      // unused places are 0
  const char* keys;  // as the help screen shows them; null: listed with the entry before
  const char* does;
  const char* footer;  // the footer's words; null: not in the footer
  void (TerminalFace::*run)();
};

// The texts pass through Translate only when the listing is built, because this table is fixed at
// compile time and the language is not.
constexpr OwnKey kOwnKeys[] = {
    {{':'},
     ":",
     ORVANE_N_("type a cell such as h8, or save FILE / open FILE [GAME]"),
     ORVANE_N_("type a cell"),
     &TerminalFace::PromptForCell},
    {{KEY_PPAGE},
     "PgUp PgDn",
     ORVANE_N_("scroll the move list back / forward"),
     nullptr,
     &TerminalFace::MovesBack},
    {{KEY_NPAGE}, nullptr, nullptr, nullptr, &TerminalFace::MovesForward},
    {{KEY_MOUSE}, nullptr, nullptr, nullptr, &TerminalFace::Click},
    {{KEY_RESIZE, 12}, nullptr, nullptr, nullptr, &TerminalFace::Redraw},
};

struct NamedKey {
  const char* name;
  int codes[3];
};

constexpr NamedKey kNamedKeys[] = {
    {"Left", {KEY_LEFT}}, {"Right", {KEY_RIGHT}},
    {"Up", {KEY_UP}},     {"Down", {KEY_DOWN}},
    {"Home", {KEY_HOME}}, {"End", {KEY_END}},
    {"Space", {' '}},     {"Return", {'\n', '\r', KEY_ENTER}},
};

}  // namespace

std::vector<int> TerminalCodes(const std::string& name) {
  if (name.size() == 1) {
    const auto c = static_cast<unsigned char>(name[0]);
    // A letter answers in both cases: "u" gives 117 and 85, while "?" gives 63 alone.
    if (std::isalpha(c)) return {std::tolower(c), std::toupper(c)};
    return {c};
  }
  for (const NamedKey& key : kNamedKeys) {
    if (name != key.name) continue;
    std::vector<int> codes;
    for (int code : key.codes) {
      if (code != 0) codes.push_back(code);
    }
    return codes;
  }
  return {};
}

std::optional<TerminalAction> FindTerminalKey(int code) {
  for (const CommandInfo& info : Commands()) {
    for (const std::string& name : KeyNames(info, kTerminalFace)) {
      for (int candidate : TerminalCodes(name)) {
        if (candidate == code) return TerminalAction{info.command};
      }
    }
  }
  for (const OwnKey& key : kOwnKeys) {
    for (int candidate : key.codes) {
      // Unfilled places hold 0; without the first test a code of 0 would match the ':' entry and
      // open the prompt.
      if (candidate != 0 && candidate == code) return TerminalAction{std::nullopt, key.run};
    }
  }
  return std::nullopt;
}

std::vector<KeyListingRow> TerminalKeyListing() {
  std::vector<KeyListingRow> rows = KeyListing(kTerminalFace);
  for (const OwnKey& key : kOwnKeys) {
    // Entries without keys, such as KEY_NPAGE, still work but get no row. A null footer stays
    // null, which TerminalFooter tests for.
    if (key.keys != nullptr)
      rows.push_back({key.keys, Translate(key.does), key.footer ? Translate(key.footer) : nullptr});
  }
  return rows;
}

std::vector<std::string> TerminalFooter() {
  std::vector<std::string> footer;
  for (const KeyListingRow& row : TerminalKeyListing()) {
    if (row.footer != nullptr) footer.push_back(row.keys + " " + row.footer);
  }
  return footer;
}

}  // namespace orvane::view
