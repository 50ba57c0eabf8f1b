// Where the view keeps what it keeps for the person: the game in progress in the state folder and
// the remembered choices in the config folder, as the XDG base directories name them (on Windows
// both are the local application data folder). The engine and the controller keep nothing.
#pragma once

#include <filesystem>
#include <string>

namespace orvane::view {

// $XDG_STATE_HOME/orvane, or ~/.local/state/orvane; %LOCALAPPDATA%\Orvane on Windows. Each is
// empty when the environment names no absolute folder to start from.
std::filesystem::path StateFolder();
// $XDG_CONFIG_HOME/orvane, or ~/.config/orvane; %LOCALAPPDATA%\Orvane on Windows.
std::filesystem::path ConfigFolder();

// Why nothing can be kept when the folders above are empty.
inline constexpr const char* kNoPersonFolder = "no home folder is set (HOME) to keep it in";

// A path as a person types it: a leading ~ stands for the home folder.
std::string ExpandHome(const std::string& typed);

}  // namespace orvane::view
