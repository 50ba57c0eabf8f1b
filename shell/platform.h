// What start-up does that depends on the platform.
#pragma once

// Windows: the common controls are set up before anything else. Elsewhere nothing.
void PrepareThePlatform();
// Sets an environment variable for the view, which reads its choice there.
void SetEnvironment(const char* name, const char* value);
// The address of an optional export of the engine ("Player") or the view ("UI"), by name, or on
// Windows by ordinal; null when the library lacks it.
void* FindOptionalExport(const char* library, const char* name, int ordinal);
