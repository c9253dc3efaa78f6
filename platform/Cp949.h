// Code page 949 at the edges: input and output lines are CP949 bytes, everything inside is UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zur::cp949 {

// UTF-8 -> CP949 bytes; std::nullopt when a character has no CP949 form.
std::optional<std::string> fromUtf8(std::string_view utf8);
// CP949 bytes -> UTF-8; std::nullopt when the bytes are not valid CP949.
std::optional<std::string> toUtf8(std::string_view bytes);

// Length in CP949 bytes of a UTF-8 text (characters without a CP949 form count 2).
size_t byteLength(std::string_view utf8);

// The first n CP949 bytes of a UTF-8 text, without splitting a double-byte character:
// a character that would straddle the cut is left out. Result is UTF-8.
std::string cutBytes(std::string_view utf8, size_t n);

// Byte slice of a CP949 line: bytes [pos, pos+len) (pos 0-based), clipped to the line.
std::string_view slice(std::string_view bytes, size_t pos, size_t len);

// True when every byte sequence of the text is valid CP949.
bool isValid(std::string_view bytes);

}  // namespace zur::cp949
