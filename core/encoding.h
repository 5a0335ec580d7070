// Conversion between UTF-8 at the edges and the engine's Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quaternionen {

// Text that is not valid UTF-8 is taken as Windows-1252 bytes as it stands; a character that
// Windows-1252 cannot hold becomes "?", which is no operator of the expression language. Typed in
// UTF-8, π reads as "PI", the minus sign U+2212 as "-" and the multiplication sign × as "*".
std::string Utf8ToCp1252(std::string_view utf8);

// The same conversion for a batch of texts: an ASCII text is returned as it stands, any other is
// converted into storage, whose capacity the next call reuses.
std::string_view Utf8ToCp1252(std::string_view utf8, std::string& storage);

// Where a 1-based position in the Windows-1252 text converted from utf8 lies in utf8, counted in
// characters as typed: π, two characters for the engine, counts as one. A position past the end
// gives one past the last character, 0 stays 0, and text that is not UTF-8 counts in bytes.
std::int32_t TypedCharacterPosition(std::string_view utf8, std::int32_t enginePosition);

std::string Cp1252ToUtf8(std::string_view cp1252);

// Appends the UTF-8 form of a Windows-1252 text.
void AppendCp1252AsUtf8(std::string& out, std::string_view cp1252);

}  // namespace quaternionen
