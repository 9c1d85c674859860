/*
 * Encodes code points as UTF-8 and decodes UTF-8 one character at a time. The whole-text
 * conversion and the character count both step through the text with the same decoder, so a bad
 * byte is skipped alone in both: it becomes U+FFFD in one and counts as one character in the
 * other.
 */
#include "ZnakoviUtf8.h"

void DodajZnakUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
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

std::optional<char32_t> SljedeciZnakUtf8(std::string_view t, std::size_t& poz) {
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
  // This is tested before any continuation byte is read, so a sequence cut short at the end of the
  // text never reads past it.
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
  // For example, C0 80 decodes to 0, which is below najmanji 0x80, so this overlong form is
  // rejected.
  if (c < najmanji || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++poz;
    return std::nullopt;
  }
  poz += duljina;
  return c;
}

std::u32string Utf8UZnakove(std::string_view t) {
  std::u32string z;
  z.reserve(t.size());
  for (std::size_t poz = 0; poz < t.size();) z += SljedeciZnakUtf8(t, poz).value_or(ZamjenskiZnak);
  return z;
}

std::size_t BrojZnakovaUtf8(std::string_view t) {
  std::size_t n = 0;
  // Each call moves poz by at least one byte, so the loop ends.
  for (std::size_t poz = 0; poz < t.size(); ++n) SljedeciZnakUtf8(t, poz);
  return n;
}
