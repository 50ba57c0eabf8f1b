// What start-up does that depends on the platform.
#pragma once

#include <string>

namespace orvane::shell {

// Windows: the common controls are set up before anything else. Elsewhere nothing.
void PrepareThePlatform();
// Windows: a window program started from a console has no standard output or error of its own;
// it writes them to that console, so --help, --version and the messages reach the person who
// typed the command. Elsewhere nothing.
void ReachTheConsole();
// Sets an environment variable for the view, which reads its choice there.
void SetEnvironment(const char* name, const char* value);
// The name the program was started under, as argv[0] gives it: without its folder, and on
// Windows without ".exe" and in lower case, since Windows names ignore case.
std::string ProgramName(const char* path);
// The address of an optional export of the engine ("Player") or the view ("UI"), by name, or on
// Windows by ordinal; null when the library lacks it.
void* FindOptionalExport(const char* library, const char* name, int ordinal);

}  // namespace orvane::shell
