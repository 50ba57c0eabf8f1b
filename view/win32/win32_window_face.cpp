// The window face on Windows: the Win32 window, in UI.dll itself.
#include <cstdio>

#include "face.h"
#include "win32/win32_window.h"

namespace orvane::view {

namespace {

class Win32WindowFace final : public Face {
 public:
  int Run(ViewCore& core) override {
    Win32Window window(core);
    if (window.Run()) return 0;
    std::fputs("Orvane: the window cannot start: Windows refused to create it\n", stderr);
    return kFaceCannotStart;
  }
};

}  // namespace

std::unique_ptr<Face> MakeWindowFace() {
  return std::make_unique<Win32WindowFace>();
}

}  // namespace orvane::view
