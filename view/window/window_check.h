// Why the window could not open here, found before Qt is asked to: Qt ends the whole program when
// it finds no display or no platform plugin, and the program should say so itself instead.
#pragma once

#include <optional>
#include <string>

namespace orvane::view {

// The cause and the remedy in one line, or nothing when the window can start.
std::optional<std::string> WhyWindowCannotStart();

}  // namespace orvane::view
