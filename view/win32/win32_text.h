// The view core's text is UTF-8; Windows' wide functions take UTF-16. Every text the window shows
// or reads passes through these, so stones, dashes and file names read as they are written.
#pragma once

#include <string>
#include <string_view>

namespace orvane::view {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace orvane::view
