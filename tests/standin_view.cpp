// A scripted stand-in for libUI.so. The real Orvane loads it in place of the product's view; its
// UIRun plays a script of commands and block writes from $ORVANE_STANDIN_SCRIPT and records, in
// $ORVANE_STANDIN_RECORD, the block as UIAttach received it, every result, and every
// UIShowStone and UIGameOver with what the block held at that moment.
//
// Script lines: cmd CODE X Y | place R C | back R C | backanswer | new | computer |
// setclass W D | getclass | cell R C V | turn V | quiet | loud. "backanswer" takes back the
// computer's answer of the last command, if it showed one, and clears its cell, as a view would;
// "quiet" stops recording until "loud".
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ui_api.h"

namespace {

int32_t* g_block = nullptr;
GameCommandProcFn g_proc = nullptr;
FILE* g_record = nullptr;
bool g_quiet = false;
// The stones shown during the last command, in order.
int32_t g_shown[2][2];
int32_t g_shownCount = 0;

int32_t StoneCount() {
  int32_t count = 0;
  for (int32_t cell = 0; cell < 225; ++cell)
    count += g_block[cell] != 0;
  return count;
}

void Record(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Record(const char* format, ...) {
  if (g_quiet || g_record == nullptr) return;
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(g_record, format, arguments);
  va_end(arguments);
  std::fflush(g_record);
}

void RecordResult(int32_t code, int32_t result) {
  Record("result %d %d turn=%d stones=%d\n", code, result, g_block[225], StoneCount());
}

void Command(int32_t code, intptr_t x, intptr_t y) {
  g_shownCount = 0;
  RecordResult(code, g_proc(code, x, y));
}

void RunLine(const char* line) {
  char word[16] = "";
  long a = 0, b = 0, c = 0;
  const int fields = std::sscanf(line, "%15s %ld %ld %ld", word, &a, &b, &c);
  if (fields < 1) return;
  if (std::strcmp(word, "cmd") == 0) return Command(static_cast<int32_t>(a), b, c);
  if (std::strcmp(word, "place") == 0) return Command(CMD_PLACE, a, b);
  if (std::strcmp(word, "back") == 0) return Command(CMD_BACK, a, b);
  if (std::strcmp(word, "new") == 0) return Command(CMD_NEWGAME, 0, 0);
  if (std::strcmp(word, "computer") == 0) return Command(CMD_COMPUTER, 0, 0);
  if (std::strcmp(word, "setclass") == 0) return Command(CMD_SETCLASS, a, b);
  if (std::strcmp(word, "getclass") == 0) {
    int32_t width = -1, depth = -1;
    const int32_t result = g_proc(CMD_GETCLASS, reinterpret_cast<intptr_t>(&width),
                                  reinterpret_cast<intptr_t>(&depth));
    Record("class %d %d\n", width, depth);
    return RecordResult(CMD_GETCLASS, result);
  }
  if (std::strcmp(word, "backanswer") == 0) {
    if (g_shownCount < 2) return;
    const int32_t row = g_shown[1][0], column = g_shown[1][1];
    if (g_proc(CMD_BACK, row, column) == 0) g_block[row * 15 + column] = 0;
    return;
  }
  if (std::strcmp(word, "cell") == 0) {
    g_block[a * 15 + b] = static_cast<int32_t>(c);
    return;
  }
  if (std::strcmp(word, "turn") == 0) {
    g_block[225] = static_cast<int32_t>(a);
    return;
  }
  if (std::strcmp(word, "quiet") == 0) g_quiet = true;
  if (std::strcmp(word, "loud") == 0) g_quiet = false;
}

}  // namespace

extern "C" {

void UIAttach(int32_t* block, GameCommandProcFn proc) {
  g_block = block;
  g_proc = proc;
  const char* path = std::getenv("ORVANE_STANDIN_RECORD");
  if (path != nullptr) g_record = std::fopen(path, "w");
  Record("attach turn=%d reserved=%d,%d stones=%d\n", block[225], block[226], block[227],
         StoneCount());
}

void UIShowStone(int32_t row, int32_t column, int32_t flag) {
  if (g_shownCount < 2) {
    g_shown[g_shownCount][0] = row;
    g_shown[g_shownCount][1] = column;
    ++g_shownCount;
  }
  Record("show %d %d %d cell=%d turn=%d stones=%d\n", row, column, flag, g_block[row * 15 + column],
         g_block[225], StoneCount());
}

#ifndef STANDIN_WITHOUT_GAME_OVER
void UIGameOver(int32_t colour) {
  Record("over %d turn=%d stones=%d\n", colour, g_block[225], StoneCount());
}
#endif

void UIRun(void) {
  const char* path = std::getenv("ORVANE_STANDIN_SCRIPT");
  FILE* script = path != nullptr ? std::fopen(path, "r") : nullptr;
  if (script == nullptr) return;
  char line[256];
  while (std::fgets(line, sizeof line, script) != nullptr)
    RunLine(line);
  std::fclose(script);
  Record("end\n");
  if (g_record != nullptr) std::fclose(g_record);
}

}  // extern "C"
