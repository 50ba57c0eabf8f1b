#include "face_choice.h"

#ifdef _WIN32
#include <windows.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "core/messages.h"

namespace orvane::view {

namespace {

#ifdef _WIN32
// Windows always has a display; a manager's pipes still mean the protocol.
bool DisplayPresent() {
  return true;
}

// A manager hands the program a pipe (or a file). Started from Explorer or a shortcut, a window
// program has no standard input at all, and from a console it has the console or NUL: none of
// those is a manager, so they count as the person's terminal.
Input StandardInput() {
  const DWORD type = GetFileType(GetStdHandle(STD_INPUT_HANDLE));
  return type == FILE_TYPE_PIPE || type == FILE_TYPE_DISK ? Input::kManager : Input::kTerminal;
}
#else
bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

bool DisplayPresent() {
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

Input StandardInput() {
  if (isatty(STDIN_FILENO) == 1) return Input::kTerminal;
  struct stat input {};
  if (fstat(STDIN_FILENO, &input) != 0) return Input::kNothing;
  const bool managers =
      S_ISFIFO(input.st_mode) || S_ISSOCK(input.st_mode) || S_ISREG(input.st_mode);
  return managers ? Input::kManager : Input::kNothing;
}
#endif

const FaceEntry* FindFace(const char* name) {
  for (const FaceEntry& entry : Faces()) {
    if (std::strcmp(entry.name, name) == 0) return &entry;
  }
  return nullptr;
}

}  // namespace

Surroundings ReadSurroundings() {
  const char* forced = std::getenv("ORVANE_VIEW");
  return {forced != nullptr && *forced != '\0' ? forced : nullptr, StandardInput(),
          isatty(STDOUT_FILENO) == 1, DisplayPresent()};
}

FaceChoice ChooseFace(const Surroundings& surroundings) {
  if (surroundings.forced != nullptr) {
    const FaceEntry* face = FindFace(surroundings.forced);
    if (face != nullptr) return {face, ""};
    return {nullptr, UnknownViewMessage(surroundings.forced, FaceNames())};
  }
  if (surroundings.input == Input::kManager) {
    return {FindFace("protocol"),
            surroundings.outputIsTerminal ? ProtocolNote(true, FaceNames()) : ""};
  }
  if (surroundings.display) return {FindFace("window"), ""};
  if (surroundings.input == Input::kNothing) {
    return {nullptr, NothingToPlayThrough()};
  }
  if (surroundings.outputIsTerminal) return {FindFace("terminal"), ""};
  return {FindFace("protocol"), ProtocolNote(false, FaceNames())};
}

std::string FaceNames() {
  std::string names;
  for (const FaceEntry& entry : Faces()) {
    if (!names.empty()) names += '|';
    names += entry.name;
  }
  return names;
}

}  // namespace orvane::view
