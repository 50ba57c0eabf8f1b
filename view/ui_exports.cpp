// The four view operations. UIRun chooses the face: the terminal when standard input and output
// are terminals, the text protocol otherwise; ORVANE_VIEW=terminal or protocol forces either.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "protocol_face.h"
#include "terminal_face.h"
#include "ui_api.h"
#include "view_core.h"

namespace {

ViewCore g_core;

enum class Face { kTerminal, kProtocol, kUnknown };

Face ChooseFace() {
  const char* forced = std::getenv("ORVANE_VIEW");
  if (forced == nullptr || *forced == '\0') {
    return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) ? Face::kTerminal : Face::kProtocol;
  }
  if (std::strcmp(forced, "terminal") == 0) return Face::kTerminal;
  if (std::strcmp(forced, "protocol") == 0) return Face::kProtocol;
  return Face::kUnknown;
}

}  // namespace

extern "C" {

void UIAttach(int32_t* block, GameCommandProcFn proc) {
  g_core.Attach(block, proc);
}

void UIShowStone(int32_t row, int32_t column, int32_t) {
  g_core.OnStoneShown(row, column);
}

void UIGameOver(int32_t colour) {
  g_core.OnGameOver(colour);
}

void UIRun(void) {
  switch (ChooseFace()) {
    case Face::kTerminal: {
      if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::fputs("Orvane: ORVANE_VIEW=terminal needs a terminal on standard input and output\n",
                   stderr);
        std::exit(2);
      }
      TerminalFace face(g_core);
      face.Run();
      break;
    }
    case Face::kProtocol:
      ProtocolFace(g_core, STDIN_FILENO, stdout).Run();
      break;
    case Face::kUnknown:
      std::fputs("Orvane: ORVANE_VIEW must be 'terminal' or 'protocol'\n", stderr);
      std::exit(2);
  }
}

}  // extern "C"
