// The window face as libUI.so sees it: the window itself lives in libUIWindow.so beside this
// library, loaded only when the window is chosen, so that the terminal and the protocol never
// load Qt.
#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "face.h"
#include "font_config_warm_up.h"
#include "window/window_entry.h"

namespace orvane::view {

namespace {

// The folder this library was loaded from, with its final slash.
std::string OwnFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&OwnFolder), &info) == 0 || info.dli_fname == nullptr)
    return "";
  const std::string path = info.dli_fname;
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

int CannotStart(const std::string& cause) {
  std::fprintf(stderr, "Orvane: the window cannot start: %s\n", cause.c_str());
  return kFaceCannotStart;
}

class WindowLoader final : public Face {
 public:
  int Run(ViewCore& core) override {
    const FontConfigWarmUp fonts;
    const std::string path = OwnFolder() + kWindowLibrary;
    // Qt stays loaded until the program ends: its exit handlers may still run.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      return CannotStart(std::string(dlerror()) +
                         "; install Qt 6 (Debian: libqt6widgets6) or play with --view terminal");
    }
    auto run = reinterpret_cast<RunWindowFn>(dlsym(library, kRunWindowSymbol));
    if (run == nullptr) return CannotStart(path + " has no " + kRunWindowSymbol);
    return run(&core);
  }
};

}  // namespace

std::unique_ptr<Face> MakeWindowFace() {
  return std::make_unique<WindowLoader>();
}

}  // namespace orvane::view
