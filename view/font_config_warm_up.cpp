#include "font_config_warm_up.h"

#include <dlfcn.h>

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

FontConfigWarmUp::FontConfigWarmUp() : m_thread(ReadFontConfig) {}

FontConfigWarmUp::~FontConfigWarmUp() {
  m_thread.join();
}

}  // namespace orvane::view
