// The protocol face fed arbitrary bytes, in process, with the real controller and engine behind
// it. Every move it prints must be the computer's last stone, on a cell that was empty, and
// played while no five stood on the board.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core_harness.h"
#include "protocol/protocol_face.h"

using orvane::IsOnBoard;
using namespace orvane::view;

namespace {

ViewCore* g_core = nullptr;
std::string g_line;

void CheckMove(const std::string& line) {
  int x = -1, y = -1;
  char rest = 0;
  if (std::sscanf(line.c_str(), "%d,%d%c", &x, &y, &rest) != 2) return;
  const Move* last = g_core->LastMove();
  if (!IsOnBoard(y, x) || last == nullptr || last->row != y || last->column != x ||
      g_core->StoneAt(y, x) != last->colour) {
    std::fprintf(stderr, "printed %s, which is not the stone just played\n", line.c_str());
    std::abort();
  }
  int32_t board[kCells];
  for (int32_t cell = 0; cell < kCells; ++cell)
    board[cell] = g_core->StoneAt(cell / kSide, cell % kSide);
  board[y * kSide + x] = 0;
  bool fives[kCells];
  if (MarkFives(board, fives) != 0) {
    std::fprintf(stderr, "printed %s while a five stood on the board\n", line.c_str());
    std::abort();
  }
}

// Output written by the face, checked line by line as it is written.
ssize_t CheckOutput(void*, const char* data, size_t size) {
  for (size_t k = 0; k < size; ++k) {
    if (data[k] != '\n') {
      g_line.push_back(data[k]);
      continue;
    }
    CheckMove(g_line);
    g_line.clear();
  }
  return static_cast<ssize_t>(size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int input = memfd_create("protocol-input", 0);
  if (input < 0 || write(input, data, size) != static_cast<ssize_t>(size)) std::abort();
  lseek(input, 0, SEEK_SET);
  FILE* output = fopencookie(nullptr, "w", {nullptr, CheckOutput, nullptr, nullptr});
  ViewCore core;
  g_core = &core;
  g_line.clear();
  AttachToFreshGame(core);
  ProtocolFace(core, input, output).Run();
  std::fclose(output);
  close(input);
  return 0;
}
