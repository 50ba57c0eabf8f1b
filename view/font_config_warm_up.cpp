#include "font_config_warm_up.h"

#include <dlfcn.h>

#include <cstdlib>

namespace orvane::view {

namespace {

// Fontconfig by its library's name, as Qt's own libraries load it: this library does not link it,
// since only the window uses it. It stays loaded for Qt.
void ReadFontConfig() {
  void* fontconfig = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
  if (fontconfig == nullptr) return;
  using InitFn = int (*)();
  if (auto init = reinterpret_cast<InitFn>(dlsym(fontconfig, "FcInit"))) init();
}

}  // namespace

// With no display named the window cannot open, and says so without any font.
FontConfigWarmUp::FontConfigWarmUp() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0'))
    m_thread = std::thread(ReadFontConfig);
}

FontConfigWarmUp::~FontConfigWarmUp() {
  if (m_thread.joinable()) m_thread.join();
}

}  // namespace orvane::view
