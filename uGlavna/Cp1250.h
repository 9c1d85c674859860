// Code page 1250 (Windows Central European) <-> UTF-8, by a table of our own, so that the project
// file reads and writes the same bytes on every system. Texts are UTF-8 in memory; code page
// 1250 exists only inside the project file's reader and writer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The character of code page 1250 byte `b`, or 0 for the five bytes the code page leaves
// undefined (0x81, 0x83, 0x88, 0x90, 0x98).
char32_t ZnakCp1250(unsigned char b);

// Code page 1250 to UTF-8. No value when a byte is undefined; `los` then gets its position.
std::optional<std::string> Cp1250UUtf8(std::string_view tekst, std::size_t* los = nullptr);

// UTF-8 to code page 1250. No value when the text is not valid UTF-8 or holds a character the
// code page does not have; `los` then gets the byte position of that character in `tekst`.
std::optional<std::string> Utf8UCp1250(std::string_view tekst, std::size_t* los = nullptr);

// The character that starts at byte `poz` of a UTF-8 text, as its UTF-8 bytes (one byte when the
// text is not valid there), for messages.
std::string Utf8ZnakNa(std::string_view tekst, std::size_t poz);

// Whether the text is valid UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IspravanUtf8(std::string_view tekst);
