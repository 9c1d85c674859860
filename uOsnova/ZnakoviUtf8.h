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
// Inline: it runs once a character in every text loop, where a call each time made the loop
// three times slower (bench_znakovi).
inline std::optional<char32_t> SljedeciZnakUtf8(std::string_view t, std::size_t& poz) {
  const auto b0 = static_cast<unsigned char>(t[poz]);
  if (b0 < 0x80) {
    ++poz;
    return b0;
  }
  // The lead byte gives the length, its free bits the top of the code point, and the smallest
  // code point that needs this length (anything below it is an overlong form).
  std::size_t duljina;
  char32_t c, najmanji;
  if ((b0 & 0xE0) == 0xC0) {
    duljina = 2, c = b0 & 0x1F, najmanji = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    duljina = 3, c = b0 & 0x0F, najmanji = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    duljina = 4, c = b0 & 0x07, najmanji = 0x10000;
  } else {
    ++poz;
    return std::nullopt;
  }
  if (t.size() - poz < duljina) {
    ++poz;
    return std::nullopt;
  }
  for (std::size_t k = 1; k < duljina; ++k) {
    const auto b = static_cast<unsigned char>(t[poz + k]);
    if ((b & 0xC0) != 0x80) {
      ++poz;
      return std::nullopt;
    }
    c = (c << 6) | (b & 0x3F);
  }
  if (c < najmanji || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++poz;
    return std::nullopt;
  }
  poz += duljina;
  return c;
}

// The code points of a UTF-8 text; each byte that is not part of a valid character becomes
// U+FFFD, so a damaged label never stops a report or a drawing.
std::u32string Utf8UZnakove(std::string_view t);

// The number of characters of a UTF-8 text, as a column of fixed-width text counts them (a byte
// that is not part of a valid character counts as one).
std::size_t BrojZnakovaUtf8(std::string_view t);

// Whether two texts are equal with the case of the ASCII letters aside: the rule of the keys,
// sections and column headings the program's files and command line are read by. Other bytes
// compare as they are.
bool JednakoBezVelicine(std::string_view a, std::string_view b);

// The replacement character U+FFFD.
constexpr char32_t ZamjenskiZnak = 0xFFFD;
