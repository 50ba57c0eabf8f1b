// The one entry of libUIWindow.so: runs the window face on the view core that libUI.so owns.
#pragma once

namespace orvane::view {

class ViewCore;

inline constexpr const char* kWindowLibrary = "libUIWindow.so";
inline constexpr const char* kRunWindowSymbol = "OrvaneRunWindow";

// Answers the program's exit status, as Face::Run does.
using RunWindowFn = int (*)(ViewCore* core);

}  // namespace orvane::view

extern "C" int OrvaneRunWindow(orvane::view::ViewCore* core);
