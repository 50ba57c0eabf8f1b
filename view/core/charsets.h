// Text of a record in the charset its CA property names, converted into UTF-8 with the system's
// converter: iconv on Linux, the code pages of MultiByteToWideChar on Windows.
#pragma once

#include <string>
#include <string_view>

namespace orvane::view {

// The text in UTF-8. Bytes that are not text in the charset become U+FFFD, and so does every
// invalid byte when the charset is not one Orvane knows, which `known` then tells. Text that
// names no charset is UTF-8 where it is valid UTF-8, and otherwise ISO-8859-1, which SGF takes
// when none is named.
std::string ConvertToUtf8(std::string text, std::string_view charset, bool* known);
// UTF-8 text with every byte that is not part of a valid UTF-8 character replaced by U+FFFD.
std::string ValidUtf8(std::string text);

}  // namespace orvane::view
