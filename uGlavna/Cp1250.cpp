#include "Cp1250.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "ZnakoviUnicode.h"
#include "ZnakoviUtf8.h"

namespace {

// Bytes 0x80..0xFF; 0 marks a byte the code page leaves undefined. Bytes below 0x80 are ASCII.
constexpr std::array<char16_t, 128> GornjaPolovica = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 0x88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // 0xF8
};

}  // namespace

char32_t ZnakCp1250(unsigned char b) {
  return b < 0x80 ? b : GornjaPolovica[b - 0x80];
}

std::optional<std::string> Cp1250UUtf8(std::string_view tekst, std::size_t* los) {
  std::string s;
  s.reserve(tekst.size() + tekst.size() / 8);
  for (std::size_t i = 0; i < tekst.size(); ++i) {
    const auto b = static_cast<unsigned char>(tekst[i]);
    const char32_t c = ZnakCp1250(b);
    if (c == 0 && b != 0) {
      if (los) *los = i;
      return std::nullopt;
    }
    DodajZnakUtf8(s, c);
  }
  return s;
}

std::optional<std::string> Utf8UCp1250(std::string_view tekst, std::size_t* los) {
  std::string s;
  s.reserve(tekst.size());
  std::size_t poz = 0;
  while (poz < tekst.size()) {
    const std::size_t pocetak = poz;
    const std::optional<char32_t> c = SljedeciZnakUtf8(tekst, poz);
    bool nasao = false;
    if (c && *c < 0x80) {
      s += static_cast<char>(*c);
      nasao = true;
    } else if (c) {
      for (int k = 0; k < 128; ++k) {
        if (GornjaPolovica[k] != 0 && GornjaPolovica[k] == *c) {
          s += static_cast<char>(0x80 + k);
          nasao = true;
          break;
        }
      }
    }
    if (!nasao) {
      if (los) *los = pocetak;
      return std::nullopt;
    }
  }
  return s;
}

std::string Utf8ZnakNa(std::string_view tekst, std::size_t poz) {
  if (poz >= tekst.size()) return {};
  // An invalid byte moves `kraj` by one, so the message shows that byte.
  std::size_t kraj = poz;
  SljedeciZnakUtf8(tekst, kraj);
  return std::string(tekst.substr(poz, kraj - poz));
}

std::string BajtUPoruci(unsigned char b) {
  char t[8];
  std::snprintf(t, sizeof t, "0x%02X", b);
  return t;
}

bool IspravanUtf8(std::string_view tekst) {
  std::size_t poz = 0;
  while (poz < tekst.size())
    if (!SljedeciZnakUtf8(tekst, poz)) return false;
  return true;
}

bool CitaSeKaoUtf8(std::string_view bajtovi) {
  bool ascii = true, dugiZnak = false;
  for (char c : bajtovi) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x80) ascii = false;
    if (b >= 0xE0) dugiZnak = true;  // the lead byte of three or four
  }
  if (ascii || !IspravanUtf8(bajtovi)) return false;
  // An editor may save a letter as its base and a combining mark ("c" U+030C); composed, it is
  // the letter of the code page.
  return dugiZnak || !Cp1250UUtf8(bajtovi) || Utf8UCp1250(SastavljeniZnakovi(bajtovi)).has_value();
}

namespace {

// The line ("redak N") of byte `poz`: CRLF, LF and a lone CR each end one line.
std::string RedakBajta(std::string_view bajtovi, std::size_t poz) {
  std::size_t redak = 1;
  for (std::size_t i = 0; i < poz; ++i)
    if (bajtovi[i] == '\n' || (bajtovi[i] == '\r' && bajtovi[i + 1] != '\n')) ++redak;
  return "redak " + std::to_string(redak);
}

// Whether c is a letter of the Croatian alphabet beyond ASCII (č ć đ š ž and their capitals).
bool HrvatskoSlovo(char32_t c) {
  switch (c) {
    case 0x010C:
    case 0x010D:
    case 0x0106:
    case 0x0107:
    case 0x0110:
    case 0x0111:
    case 0x0160:
    case 0x0161:
    case 0x017D:
    case 0x017E:
      return true;
    default:
      return false;
  }
}

// For bytes that are not UTF-8 as a whole: the position of the first byte that makes them a
// mixture of code page 1250 and UTF-8, or none. A Croatian letter in UTF-8 is two bytes that in
// code page 1250 read as a letter and a sign ("č" C4 8D is "ÄŤ") which Croatian text never
// holds, so such a pair beside a byte that is no UTF-8 means a file edited in two encodings:
// read as 1250 it would garble those letters without a word. The mixed byte is the first one
// of the encoding that appears second.
std::optional<std::size_t> MijesaniBajt(std::string_view bajtovi, std::size_t& prvi) {
  std::optional<std::size_t> utf8, cp1250;
  for (std::size_t poz = 0; poz < bajtovi.size();) {
    const std::size_t pocetak = poz;
    const std::optional<char32_t> c = SljedeciZnakUtf8(bajtovi, poz);
    if (!c) {
      if (!cp1250) cp1250 = pocetak;
    } else if (HrvatskoSlovo(*c)) {
      if (!utf8) utf8 = pocetak;
    } else {
      continue;
    }
    if (utf8 && cp1250) {
      prvi = std::min(*utf8, *cp1250);
      return std::max(*utf8, *cp1250);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> TekstIzBajtova(std::string_view bajtovi, std::string& razlog) {
  razlog.clear();
  // A text file holds no byte 0; its line tells where a damaged file went wrong.
  if (const std::size_t nula = bajtovi.find('\0'); nula != std::string_view::npos) {
    razlog = RedakBajta(bajtovi, nula) + " sadrži bajt 0x00, pa nije tekstna datoteka";
    return std::nullopt;
  }
  if (bajtovi.substr(0, OznakaUtf8.size()) == OznakaUtf8) {
    // Saved by an editor as UTF-8: read it as such rather than turning its first line into
    // something unknown.
    const std::string_view tekst = bajtovi.substr(OznakaUtf8.size());
    for (std::size_t poz = 0; poz < tekst.size();) {
      const std::size_t pocetak = poz;
      if (!SljedeciZnakUtf8(tekst, poz)) {
        const std::size_t los = OznakaUtf8.size() + pocetak;
        razlog = "počinje oznakom UTF-8, a " + RedakBajta(bajtovi, los) + " sadrži bajt " +
                 BajtUPoruci(static_cast<unsigned char>(bajtovi[los])) +
                 ", koji nije dio ispravnog znaka UTF-8";
        return std::nullopt;
      }
    }
    return std::string(tekst);
  }
  if (CitaSeKaoUtf8(bajtovi)) return std::string(bajtovi);
  std::size_t prvi = 0;
  if (const std::optional<std::size_t> mijesani = MijesaniBajt(bajtovi, prvi)) {
    const auto opis = [&](std::size_t poz) {
      std::size_t kraj = poz;
      return SljedeciZnakUtf8(bajtovi, kraj)
                 ? "slovo \"" + Utf8ZnakNa(bajtovi, poz) + "\" u UTF-8"
                 : "bajt " + BajtUPoruci(static_cast<unsigned char>(bajtovi[poz])) +
                       " kodne stranice 1250";
    };
    razlog = RedakBajta(bajtovi, *mijesani) + " sadrži " + opis(*mijesani) + ", a " +
             RedakBajta(bajtovi, prvi) + " " + opis(prvi) +
             ": datoteka miješa dva kodiranja, pa se ne zna koje vrijedi";
    return std::nullopt;
  }
  std::size_t los = 0;
  std::optional<std::string> t = Cp1250UUtf8(bajtovi, &los);
  if (!t)
    razlog = RedakBajta(bajtovi, los) + " sadrži bajt " +
             BajtUPoruci(static_cast<unsigned char>(bajtovi[los])) +
             ", koji nije znak kodne stranice 1250";
  return t;
}
