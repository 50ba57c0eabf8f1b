// What start-up does that depends on the platform.
#pragma once

// Windows: the common controls are set up before anything else. Elsewhere nothing.
void PrepareThePlatform();
// Sets an environment variable for the view, which reads its choice there.
void SetEnvironment(const char* name, const char* value);
