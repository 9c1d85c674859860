// Writing one character as UTF-8, shared by the code page conversion of the project file and the
// document writer.
#pragma once

#include <string>

// Appends code point c (at most U+10FFFF) to s as UTF-8.
void DodajZnakUtf8(std::string& s, char32_t c);
