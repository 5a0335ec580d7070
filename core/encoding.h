// Conversion between UTF-8 at the edges and the engine's Windows-1252 bytes.
#pragma once

#include <string>
#include <string_view>

// Text that is not valid UTF-8 is taken as Windows-1252 bytes as it stands; a character that
// Windows-1252 cannot hold becomes "?", which is no operator of the expression language.
std::string Utf8ToCp1252(std::string_view utf8);

std::string Cp1252ToUtf8(std::string_view cp1252);
