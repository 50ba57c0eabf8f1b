// A face of the view: one way of showing the game to the user and taking the user's input. Every
// face drives the game only through the view core; the registry in faces.cpp lists them all, so
// adding a face means implementing this interface and adding one line there.
#pragma once

#include <memory>
#include <span>

#include "core/view_core.h"

namespace orvane::view {

// The exit status of a program whose face could not start.
inline constexpr int kFaceCannotStart = 2;

class Face {
 public:
  virtual ~Face() = default;
  // Plays until the user leaves and answers the program's exit status: 0, or kFaceCannotStart
  // after one line on standard error that says why and what to do instead.
  virtual int Run(ViewCore& core) = 0;
};

struct FaceEntry {
  const char* name;  // as given to --view and ORVANE_VIEW
  std::unique_ptr<Face> (*make)();
};

// Every face, in the order --help lists them.
std::span<const FaceEntry> Faces();

}  // namespace orvane::view
