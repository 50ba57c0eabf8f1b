// How the board looks in every window face: the star points drawn on the grid and the colours of
// the wood, the lines, the stones and the marks, as plain RGB values each toolkit converts.
#pragma once

#include <array>
#include <cstdint>

#include "core/notation.h"
#include "game_facts.h"

namespace orvane::view {

struct Rgb {
  uint8_t red, green, blue;
  // Less than 0xFF lets what lies underneath show through.
  uint8_t opacity = 0xFF;
};

// The colour seen where `top` is painted over the opaque `under`, for toolkits that paint opaque
// colours only.
constexpr Rgb Over(Rgb top, Rgb under) {
  const auto mix = [&](uint8_t upper, uint8_t lower) {
    return static_cast<uint8_t>((upper * top.opacity + lower * (0xFF - top.opacity) + 0x7F) / 0xFF);
  };
  return {mix(top.red, under.red), mix(top.green, under.green), mix(top.blue, under.blue)};
}

inline constexpr Rgb kWoodColour{0xDC, 0xB3, 0x5C};
// The grid, the star points and the coordinates.
inline constexpr Rgb kLineColour{0x3A, 0x2A, 0x10};
inline constexpr Rgb kLastStoneMarkColour{0xD0, 0x20, 0x20};
inline constexpr Rgb kWinningOutlineColour{0xE0, 0x10, 0x10};
inline constexpr Rgb kCursorColour{0x10, 0x50, 0xD0};
inline constexpr Rgb kHintOutlineColour{0x10, 0x90, 0x30};
// The numbers of a review's winning line.
inline constexpr Rgb kReviewLineColour{0xC0, 0x10, 0x60};

// A stone lit from the upper left: brightest at its highlight, `body` over most of it, darkest
// at its far edge; a thin outline sets it off the wood.
struct StoneLook {
  Rgb highlight, body, shade;
};
inline constexpr StoneLook kBlackStoneLook{
    {0x70, 0x70, 0x70}, {0x10, 0x10, 0x10}, {0x05, 0x05, 0x05}};
inline constexpr StoneLook kWhiteStoneLook{
    {0xFF, 0xFF, 0xFF}, {0xF4, 0xF4, 0xF0}, {0xB8, 0xB8, 0xB0}};
inline constexpr Rgb kStoneOutlineColour{0x00, 0x00, 0x00, 120};

// A stone's move number: white on black and black on white; the last stone's in the colour of
// its mark, lighter on black, where the mark's own red reads poorly.
constexpr Rgb MoveNumberColour(int32_t stoneColour, bool last) {
  if (stoneColour == 1) return last ? Rgb{0xFF, 0x78, 0x78} : Rgb{0xFF, 0xFF, 0xFF};
  return last ? kLastStoneMarkColour : Rgb{0x00, 0x00, 0x00};
}

// Colour 1 is black, 2 white, as on the board.
constexpr const StoneLook& StoneLookOf(int32_t colour) {
  return colour == 1 ? kBlackStoneLook : kWhiteStoneLook;
}

// The star points lie on the fourth line from each edge, at the four corners it makes, and on the
// centre.
inline constexpr int32_t kStarPointLine = 3;
inline constexpr std::array<CellName, 5> kStarPoints = {{
    {kStarPointLine, kStarPointLine},
    {kStarPointLine, kBoardSide - 1 - kStarPointLine},
    {kBoardCentre, kBoardCentre},
    {kBoardSide - 1 - kStarPointLine, kStarPointLine},
    {kBoardSide - 1 - kStarPointLine, kBoardSide - 1 - kStarPointLine},
}};

}  // namespace orvane::view
