#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

#include "platform.h"

namespace orvane::shell {

void PrepareThePlatform() {}

void ReachTheConsole() {}

void SetEnvironment(const char* name, const char* value) {
  setenv(name, value, 1);
}

std::string ProgramName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash != nullptr ? slash + 1 : path;
}

// Both libraries are loaded with the program, so the global scope finds their symbols.
void* FindOptionalExport(const char*, const char* name, int) {
  return dlsym(RTLD_DEFAULT, name);
}

}  // namespace orvane::shell
