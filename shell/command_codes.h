// The commands the view sends to GameCommandProc.
#pragma once

#include <cstdint>

enum CommandCode : int32_t {
  CMD_PLACE = 100,     // x row, y column: the person's stone, then the computer's answer
  CMD_BACK = 101,      // x row, y column: the engine takes the stone back
  CMD_NEWGAME = 102,   // the engine returns to the empty position
  CMD_COMPUTER = 103,  // the computer places a stone of the colour to move
  CMD_SETCLASS = 104,  // x width, y depth
  CMD_GETCLASS = 105,  // x, y: addresses that receive the width and the depth
};
