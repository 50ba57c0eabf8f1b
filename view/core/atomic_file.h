// Files a player trusts: a new file is written beside the old one, flushed, and renamed over it,
// so a crash at any moment leaves either the old file or the new one, never half of one. A file
// that cannot be read is moved aside, never deleted.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::view {

// The path a UTF-8 name stands for. Names typed or picked by the person are UTF-8 everywhere;
// on Windows a plain string would be read in the local code page instead.
std::filesystem::path PathOfUtf8(std::string_view name);

// Writes the text to the path through a temporary file beside it; answers the reason on failure.
// The temporary file is created anew under a name of its own, never opened where something
// already is (a symbolic link planted beside the target is never followed), and removed when the
// write fails. Only a regular file is replaced: a folder, a named pipe or a device at the path is
// refused by its kind, and so is a file the person may not write. A symbolic link at the path that
// names a regular file is replaced as a whole, the link itself, so that no file but the one named
// is ever written.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path,
                                               std::string_view text);

// The reason WriteFileAtomically would give for the path before writing anything (something other
// than a file there, a file the person may not write, a folder that is missing or cannot take a
// new file), found the same way without writing: a temporary file is made beside it and removed.
// Nothing when the write would get as far as writing.
std::optional<std::string> WhyCannotWrite(const std::filesystem::path& path);

// Moves an unreadable file to a free name beside it (name.damaged, name.damaged1, ...); answers
// that name, or nothing when it could not be moved.
std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& path);

}  // namespace orvane::view
