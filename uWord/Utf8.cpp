#include "Utf8.h"

#include "ZnakoviUtf8.h"

namespace {
constexpr char32_t Zamjenski = 0xFFFD;

bool DopustenUXml(char32_t c) {
  if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  return c != 0xFFFE && c != 0xFFFF && c <= 0x10FFFF;
}
}  // namespace

std::u32string Utf8UZnakove(std::string_view tekst) {
  std::u32string z;
  z.reserve(tekst.size());
  size_t i = 0;
  while (i < tekst.size()) {
    const auto b = static_cast<unsigned char>(tekst[i]);
    int ostatak = 0;
    char32_t c = 0, najmanji = 0;
    if (b < 0x80) {
      z += b;
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      ostatak = 1, c = b & 0x1F, najmanji = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      ostatak = 2, c = b & 0x0F, najmanji = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      ostatak = 3, c = b & 0x07, najmanji = 0x10000;
    } else {
      z += Zamjenski;
      ++i;
      continue;
    }
    size_t j = i + 1;
    for (; j < tekst.size() && j <= i + ostatak; ++j) {
      const auto n = static_cast<unsigned char>(tekst[j]);
      if ((n & 0xC0) != 0x80) break;
      c = (c << 6) | (n & 0x3F);
    }
    if (j != i + ostatak + 1 || c < najmanji || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      z += Zamjenski;
      i = j > i + 1 ? j : i + 1;
      continue;
    }
    z += c;
    i = j;
  }
  return z;
}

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
  if (samoAscii) return std::string(tekst);
  std::string s;
  s.reserve(tekst.size());
  for (char32_t c : Utf8UZnakove(tekst)) {
    if (c == 0x09 || c == 0x0A || c == 0x0D) c = U' ';
    if (DopustenUXml(c)) DodajZnakUtf8(s, c);
  }
  return s;
}
