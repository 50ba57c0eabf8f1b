#include <dlfcn.h>

#include <cstdlib>

#include "platform.h"

void PrepareThePlatform() {}

void SetEnvironment(const char* name, const char* value) {
  setenv(name, value, 1);
}

// Both libraries are loaded with the program, so the global scope finds their symbols.
void* FindOptionalExport(const char*, const char* name, int) {
  return dlsym(RTLD_DEFAULT, name);
}
