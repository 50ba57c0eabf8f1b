// The Win32 window's place and size, kept in the person's settings between runs as
// "left,top,right,bottom,maximized" (the normal place, in screen coordinates).
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace orvane::view {

std::string PlacementText(HWND window);
// The place the text gives, or nothing when it is not one or lies off every screen.
std::optional<WINDOWPLACEMENT> PlacementOf(const std::string& text);

}  // namespace orvane::view
