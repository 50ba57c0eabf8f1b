// orvane-keys: prints the keys of the terminal and of the window as rows of a man page's tables,
// from the same tables the faces use, so the manual never disagrees with the game.
//
//   orvane-keys terminal|window
#include <cstdio>
#include <cstring>
#include <string>

#include "core/commands.h"
#include "terminal/terminal_keys.h"

namespace {

// A man page line must not start with a dot or an apostrophe, and a backslash starts an escape.
std::string Roff(const std::string& text) {
  std::string roff = !text.empty() && (text[0] == '.' || text[0] == '\'') ? "\\&" : "";
  for (char c : text) {
    roff.push_back(c);
    if (c == '\\') roff.push_back('\\');
  }
  return roff;
}

void Row(const std::string& keys, const std::string& does) {
  std::printf(".TP\n.B %s\n%s\n", Roff(keys).c_str(), Roff(does).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "terminal") == 0) {
    for (const KeyListingRow& row : TerminalKeyListing())
      Row(row.keys, row.does);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "window") == 0) {
    for (const CommandInfo& info : Commands()) {
      std::string keys;
      for (const std::string& name : KeyNames(info, kWindowFace))
        keys += (keys.empty() ? "" : ", ") + name;
      if (!keys.empty()) Row(keys, PlainLabel(info));
    }
    return 0;
  }
  std::fputs("usage: orvane-keys terminal|window\n", stderr);
  return 2;
}
