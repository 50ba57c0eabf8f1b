/*
 * Writes the window's normal rectangle and whether it is maximized as one line of text, and reads
 * it back. The window saves the text as it closes; at the next start a text that is refused leaves
 * it at the default place.
 */
#include "win32/win32_placement.h"

#include <cstdio>

namespace orvane::view {

namespace {

// Smaller than this the board and the panel have no room.
constexpr LONG kSmallestSide = 200;

}  // namespace

std::string PlacementText(HWND window) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  if (!GetWindowPlacement(window, &placement)) return "";
  const RECT& place = placement.rcNormalPosition;
  return std::to_string(place.left) + "," + std::to_string(place.top) + "," +
         std::to_string(place.right) + "," + std::to_string(place.bottom) + "," +
         (placement.showCmd == SW_SHOWMAXIMIZED ? "1" : "0");
}

std::optional<WINDOWPLACEMENT> PlacementOf(const std::string& text) {
  long left = 0, top = 0, right = 0, bottom = 0;
  int maximized = 0;
  char rest = 0;
  // The final %c catches anything after the fifth number: "0,0,900,700,1" converts 5 fields,
  // "0,0,900,700,1x" 6, and a shorter text fewer than 5.
  if (std::sscanf(text.c_str(), "%ld,%ld,%ld,%ld,%d%c", &left, &top, &right, &bottom, &maximized,
                  &rest) != 5)
    return std::nullopt;
  const RECT place{left, top, right, bottom};
  if (right - left < kSmallestSide || bottom - top < kSmallestSide ||
      MonitorFromRect(&place, MONITOR_DEFAULTTONULL) == nullptr)
    return std::nullopt;
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  placement.showCmd = maximized == 1 ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
  placement.rcNormalPosition = place;
  return placement;
}

}  // namespace orvane::view
