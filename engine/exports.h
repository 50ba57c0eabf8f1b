// What the library's entry point on Windows asks of the exports' objects.
#pragma once

namespace orvane::engine {

// The process is ending, and Windows has already ended every other thread: the strong search
// and its helper threads are left as they are rather than ended, since ending them there (joining
// the threads, destroying what they waited on) would wait forever.
void LeaveTheSearchAlone();

}  // namespace orvane::engine
