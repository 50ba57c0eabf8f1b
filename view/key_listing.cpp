// orvane-keys: prints the keys of the terminal or of the window, from the same tables the faces
// use, as rows of the man page's tables or as the README's Markdown tables; and the how-to-play
// text as man page paragraphs. The manual and the README thus never disagree with the game.
//
//   orvane-keys terminal|window [markdown]
//   orvane-keys how-to-play
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/how_to_play.h"
#include "terminal/terminal_keys.h"

namespace orvane::view {
namespace {

// A man page line must not start with a dot or an apostrophe, a backslash starts an escape, and
// other characters than ASCII are written as groff's escapes, as \[u00D7] for the times sign.
std::string Roff(const std::string& text) {
  std::string roff = !text.empty() && (text[0] == '.' || text[0] == '\'') ? "\\&" : "";
  for (size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      roff.push_back(text[at]);
      if (byte == '\\') roff.push_back('\\');
      continue;
    }
    // A lead byte of UTF-8 and its continuation bytes.
    const int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
    unsigned point = byte & (0x3F >> extra);
    for (int k = 0; k < extra && at + 1 < text.size(); ++k)
      point = (point << 6) | (static_cast<unsigned char>(text[++at]) & 0x3F);
    char escape[16];
    std::snprintf(escape, sizeof escape, "\\[u%04X]", point);
    roff += escape;
  }
  return roff;
}

// Each key in backticks: "Ctrl+N, N" is `Ctrl+N`, `N`, and "[ ]" is `[` `]`.
std::string MarkdownKeys(const std::string& keys) {
  std::string markdown, token;
  const auto close = [&] {
    if (token.empty()) return;
    const bool comma = token.back() == ',';
    if (comma) token.pop_back();
    markdown += (markdown.empty() ? "`" : " `") + token + "`" + (comma ? "," : "");
    token.clear();
  };
  for (char c : keys) {
    if (c == ' ') {
      close();
    } else {
      token.push_back(c);
    }
  }
  close();
  return markdown;
}

std::vector<KeyListingRow> WindowRows() {
  std::vector<KeyListingRow> rows;
  for (const CommandInfo& info : Commands()) {
    std::string keys;
    for (const std::string& name : KeyNames(info, kWindowFace))
      keys += (keys.empty() ? "" : ", ") + name;
    if (!keys.empty()) rows.push_back({keys, PlainLabel(info)});
  }
  return rows;
}

void PrintRows(const std::vector<KeyListingRow>& rows, bool markdown) {
  if (markdown) std::printf("| Key | Does |\n|---|---|\n");
  for (const KeyListingRow& row : rows) {
    if (markdown) {
      std::printf("| %s | %s |\n", MarkdownKeys(row.keys).c_str(), row.does.c_str());
    } else {
      std::printf(".TP\n.B %s\n%s\n", Roff(row.keys).c_str(), Roff(row.does).c_str());
    }
  }
}

void PrintHowToPlay() {
  for (const HelpParagraph& paragraph : HowToPlay())
    std::printf(".SS %s\n%s\n", Roff(paragraph.title).c_str(), Roff(paragraph.text).c_str());
}

}  // namespace
}  // namespace orvane::view

int main(int argc, char** argv) {
  using namespace orvane::view;
  const bool markdown = argc == 3 && std::strcmp(argv[2], "markdown") == 0;
  if (argc == 2 && std::strcmp(argv[1], "how-to-play") == 0) {
    PrintHowToPlay();
    return 0;
  }
  if ((argc == 2 || markdown) && std::strcmp(argv[1], "terminal") == 0) {
    PrintRows(TerminalKeyListing(), markdown);
    return 0;
  }
  if ((argc == 2 || markdown) && std::strcmp(argv[1], "window") == 0) {
    PrintRows(WindowRows(), markdown);
    return 0;
  }
  std::fputs("usage: orvane-keys terminal|window [markdown] | how-to-play\n", stderr);
  return 2;
}
