// The whole of a file as the tests compare it; empty when there is none.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string FileContents(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}
