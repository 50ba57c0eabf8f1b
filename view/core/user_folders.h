// Where the view keeps what it keeps for the person: the game in progress in the state folder and
// the remembered choices in the config folder, as the XDG base directories name them (on Windows
// both are the local application data folder). The engine and the controller keep nothing. Paths
// stay wide on Windows from the environment to the file; they become UTF-8 only to be shown.
#pragma once

#include <filesystem>
#include <string>

namespace orvane::view {

// $XDG_STATE_HOME/orvane, or ~/.local/state/orvane; %LOCALAPPDATA%\Orvane on Windows. Each is
// empty when the environment names no absolute folder to start from.
std::filesystem::path StateFolder();
// $XDG_CONFIG_HOME/orvane, or ~/.config/orvane; %LOCALAPPDATA%\Orvane on Windows.
std::filesystem::path ConfigFolder();

// The folder the first Save or Open dialog shows: the person's Documents folder (the known folder
// on Windows; XDG_DOCUMENTS_DIR, from the environment or ~/.config/user-dirs.dirs, on Linux), else
// the home folder; empty when none of them is known.
std::filesystem::path DocumentsFolder();

// The path's name in UTF-8, as every text of the view is, whatever the system's code page.
std::string Utf8OfPath(const std::filesystem::path& path);
// The path as a person reads and types it: UTF-8, and the home folder as ~ where ~ is understood.
std::string ShownPath(const std::filesystem::path& path);

// Why nothing can be kept when the folders above are empty.

// A path as a person types it: a leading ~ stands for the home folder.
std::string ExpandHome(const std::string& typed);

}  // namespace orvane::view
