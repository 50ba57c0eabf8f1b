// window-latency: how long the window takes from a click to the repainted board with the
// computer's answer, and how long the click keeps the window from answering anything else (a
// deep class searches on the computer's thread), over whole games at a given class, under Qt's
// offscreen platform (or any other that QT_QPA_PLATFORM names).
//
//   window-latency [WIDTH DEPTH]    (default 3 6)
//
// The person's stones go to the empty cell next to the last stone that comes first in a fixed
// order, so every run plays the same games.
#include <QApplication>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core_harness.h"
#include "window/board_widget.h"
#include "window/main_window.h"
#include "window/widget_geometry.h"

using namespace orvane;
using namespace orvane::view;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

CellName NextPersonCell(const ViewCore& core) {
  const Move* last = core.LastMove();
  const int32_t row = last != nullptr ? last->row : kSide / 2;
  const int32_t column = last != nullptr ? last->column : kSide / 2;
  for (int32_t distance = 1; distance < kSide; ++distance) {
    for (int32_t dr = -distance; dr <= distance; ++dr) {
      for (int32_t dc = -distance; dc <= distance; ++dc) {
        if (IsOnBoard(row + dr, column + dc) && core.StoneAt(row + dr, column + dc) == 0)
          return {row + dr, column + dc};
      }
    }
  }
  return {row, column};
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  const int32_t width = argc == 3 ? std::atoi(argv[1]) : 3;
  const int32_t depth = argc == 3 ? std::atoi(argv[2]) : 6;
  std::vector<double> milliseconds;
  std::vector<double> blocked;
  constexpr int kGames = 20;
  for (int game = 0; game < kGames; ++game) {
    ViewCore core;
    AttachToFreshGame(core);
    core.SetStrength(width, depth);
    MainWindow window(core);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    // Each game opens differently: the computer opens the odd ones.
    if (game % 2 == 1) core.ComputerMove();
    for (int move = game; !core.IsOver() && core.MoveCount() + 2 < kCells; ++move) {
      const CellName cell = NextPersonCell(core);
      const QPoint point =
          WidgetGeometry(window.Board()->size()).Centre(cell.row, cell.column).toPoint();
      const Clock::time_point start = Clock::now();
      QTest::mouseClick(window.Board(), Qt::LeftButton, {}, point);
      blocked.push_back(MillisecondsSince(start));
      // The board takes stones again once the answer is in.
      if (!QTest::qWaitFor([&window] { return window.Board()->isEnabled(); }, 600000)) return 1;
      window.Board()->repaint();
      milliseconds.push_back(MillisecondsSince(start));
    }
  }
  std::sort(milliseconds.begin(), milliseconds.end());
  std::sort(blocked.begin(), blocked.end());
  std::printf(
      "class %d/%d: %zu clicks over %d games, median %.2f ms, worst %.2f ms; the window "
      "kept busy by a click: median %.2f ms, worst %.2f ms\n",
      width, depth, milliseconds.size(), kGames, milliseconds[milliseconds.size() / 2],
      milliseconds.back(), blocked[blocked.size() / 2], blocked.back());
  return 0;
}
