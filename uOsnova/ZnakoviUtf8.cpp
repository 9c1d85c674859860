/*
 * Writes code points as UTF-8 and reads texts back through the header's inline decoder, which
 * moves poz by at least one byte each call, so every decoding loop here ends. Invalid bytes become
 * U+FFFD or count as one character.
 */
#include "ZnakoviUtf8.h"

void DodajZnakUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    // Two bytes carry 11 bits. For U+010D: 0x10D >> 6 = 4 gives 0xC4, and 0x10D & 0x3F = 0x0D
    // gives 0x8D.
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::u32string Utf8UZnakove(std::string_view t) {
  std::u32string z;
  // Each decoded character takes at least one byte, so the byte count bounds the result.
  z.reserve(t.size());
  for (std::size_t poz = 0; poz < t.size();) z += SljedeciZnakUtf8(t, poz).value_or(ZamjenskiZnak);
  return z;
}

std::size_t BrojZnakovaUtf8(std::string_view t) {
  std::size_t n = 0;
  // Only the advance of poz matters here; the decoded value is dropped.
  for (std::size_t poz = 0; poz < t.size(); ++n) SljedeciZnakUtf8(t, poz);
  return n;
}

bool JednakoBezVelicine(std::string_view a, std::string_view b) {
  const auto malo = [](char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  };
  // Only ASCII letters are folded, byte for byte, so texts of different byte length can never
  // match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (malo(a[i]) != malo(b[i])) return false;
  return true;
}
