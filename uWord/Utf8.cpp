/*
 * Converts between code points, UTF-8 and UTF-16, and filters UTF-8 text down to the characters
 * XML 1.0 allows. Code points above U+FFFF become surrogate pairs.
 */
#include "Utf8.h"

namespace {
bool DopustenUXml(char32_t c) {
  if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  return c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}
}  // namespace

std::string ZnakoviUUtf8(std::u32string_view znakovi) {
  std::string s;
  s.reserve(znakovi.size());
  for (char32_t c : znakovi) DodajZnakUtf8(s, c);
  return s;
}

std::u16string Utf8UUtf16(std::string_view tekst) {
  std::u16string s;
  for (char32_t c : Utf8UZnakove(tekst)) {
    if (c < 0x10000) {
      s += static_cast<char16_t>(c);
    } else {
      // For example, U+1F600 minus 0x10000 is 0xF600, giving 0xD83D then 0xDE00.
      c -= 0x10000;
      s += static_cast<char16_t>(0xD800 + (c >> 10));
      s += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
  }
  return s;
}

std::string CistiZaXml(std::string_view tekst) {
  bool samoAscii = true;
  for (char c : tekst) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80 || b < 0x20) {
      samoAscii = false;
      break;
    }
  }
  // Text that is all printable ASCII needs no decoding and is returned as it is.
  if (samoAscii) return std::string(tekst);
  std::string s;
  s.reserve(tekst.size());
  for (char32_t c : Utf8UZnakove(tekst)) {
    // Tabs and line breaks become spaces, and other disallowed characters are dropped.
    if (c == 0x09 || c == 0x0A || c == 0x0D) c = U' ';
    if (DopustenUXml(c)) DodajZnakUtf8(s, c);
  }
  return s;
}
