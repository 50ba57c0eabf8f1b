// Reads the system's font configuration on a thread of its own while the window's libraries load.
#pragma once

#include <thread>

namespace orvane::view {

// The font configuration (fontconfig's XML files and caches) is the largest single step of the
// window's start, and Qt needs it only once the window first measures its text. While this lives,
// a thread reads it, so that Qt, loaded and set up meanwhile, finds it ready. Fontconfig makes one
// configuration per process: should Qt ask before the thread is done, each reads its own and one
// is kept, so the cost is only the time this would have saved.
class FontConfigWarmUp {
 public:
  FontConfigWarmUp();
  ~FontConfigWarmUp();
  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

 private:
  std::thread m_thread;
};

}  // namespace orvane::view
