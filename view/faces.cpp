/*
 * Pairs each face's name with its maker in a static table, so the returned span stays valid;
 * Windows gets no terminal entry.
 */
#include "face.h"

namespace orvane::view {

std::unique_ptr<Face> MakeWindowFace();
std::unique_ptr<Face> MakeTerminalFace();
std::unique_ptr<Face> MakeProtocolFace();

std::span<const FaceEntry> Faces() {
  static const FaceEntry kFaces[] = {
      {"window", MakeWindowFace},
#ifndef _WIN32
      {"terminal", MakeTerminalFace},
#endif
      {"protocol", MakeProtocolFace},
  };
  return kFaces;
}

}  // namespace orvane::view
