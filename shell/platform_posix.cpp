#include <cstdlib>

#include "platform.h"

void PrepareThePlatform() {}

void SetEnvironment(const char* name, const char* value) {
  setenv(name, value, 1);
}
