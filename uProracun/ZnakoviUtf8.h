// UTF-8 in both directions, the one decoder and encoder of the program: the code page conversion
// of the project file, the document writer, the SVG writer, the text widths of the drawings and
// the names of the load combinations all read characters through it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Appends code point c (at most U+10FFFF) to s as UTF-8.
void DodajZnakUtf8(std::string& s, char32_t c);

// The character that starts at byte `poz` of `t`, with `poz` moved past it. No value when the
// bytes there are not a valid UTF-8 character (a stray continuation byte, a sequence cut short,
// an overlong form, a surrogate, a code point beyond U+10FFFF); `poz` then moves by exactly one
// byte, and the caller decides what that byte becomes. `poz` must be below t.size().
std::optional<char32_t> SljedeciZnakUtf8(std::string_view t, std::size_t& poz);

// The code points of a UTF-8 text; each byte that is not part of a valid character becomes
// U+FFFD, so a damaged label never stops a report or a drawing.
std::u32string Utf8UZnakove(std::string_view t);

// The number of characters of a UTF-8 text, as a column of fixed-width text counts them (a byte
// that is not part of a valid character counts as one).
std::size_t BrojZnakovaUtf8(std::string_view t);

// The replacement character U+FFFD.
constexpr char32_t ZamjenskiZnak = 0xFFFD;
