#include "BrojCelije.h"

#include "Brojevi.h"
#include "ZnakoviUnicode.h"
#include "ZnakoviUtf8.h"

namespace {

// The blanks a spreadsheet writes between groups of thousands and pads a cell with.
bool Praznina(char32_t c) {
  return c == ' ' || c == '\t' || c == 0xA0 || c == 0x202F || c == 0x2009;
}

// The minus signs of the exports: the hyphen, the minus of a typesetting spreadsheet (U+2212)
// and the dashes an autocorrection puts for it (figure dash, en dash, em dash, horizontal bar).
bool Minus(char32_t c) {
  return c == '-' || c == 0x2212 || (c >= 0x2012 && c <= 0x2015);
}

bool Znamenka(char32_t c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::string> BrojIzCelije(std::string_view celija, TDecimalniZnak decimalni,
                                        std::string& razlog) {
  razlog.clear();
  // A byte that is not UTF-8 becomes U+FFFD and is named as such; a place in the cell is the
  // index of its character plus one.
  const std::u32string z = Utf8UZnakove(celija);
  std::size_t i = 0, n = z.size();
  while (i < n && Praznina(z[i])) ++i;
  while (n > i && Praznina(z[n - 1])) --n;
  if (i == n) {
    if (!z.empty()) razlog = "ćelija sadrži samo praznine";
    return std::nullopt;
  }
  const auto strani = [&](std::size_t k) {
    razlog = std::to_string(k + 1) + ". znak " + ZnakUPoruci(z[k]) + " ne pripada broju";
    return std::nullopt;
  };
  const char32_t decimalniZnak = decimalni == TDecimalniZnak::Zarez ? ',' : '.';

  std::string t;
  if (z[i] == '+') {
    ++i;
  } else if (Minus(z[i])) {
    t += '-';
    ++i;
  }

  // The whole part, its digits perhaps grouped by thousands: the first group of one to three
  // digits, every further one of exactly three, all separated by the same kind of separator.
  std::size_t cijelih = 0;        // digits of the whole part
  std::size_t skupina = 0;        // digits since the last separator
  std::size_t razdjelnik = 0;     // the place of the last separator
  char32_t vrstaRazdjelnika = 0;  // 0 before the first one
  const auto losaSkupina = [&]() {
    razlog = "iza razdjelnika tisućica " + ZnakUPoruci(z[razdjelnik]) + " na " +
             std::to_string(razdjelnik + 1) + ". mjestu ne stoje tri znamenke";
    if (z[razdjelnik] == '.') razlog += " (uz decimalni zarez točka odvaja tisućice)";
    return std::nullopt;
  };
  for (; i < n; ++i) {
    const char32_t c = z[i];
    if (Znamenka(c)) {
      t += static_cast<char>(c);
      ++cijelih;
      ++skupina;
      continue;
    }
    const bool tockaTisucica = decimalni == TDecimalniZnak::Zarez && c == '.';
    if (!tockaTisucica && !Praznina(c)) break;
    // A separator stands between digits, all of one kind.
    if (skupina == 0 || (vrstaRazdjelnika != 0 && (c == '.') != (vrstaRazdjelnika == '.')))
      return strani(i);
    if (vrstaRazdjelnika == 0 && skupina > 3) {
      razlog = "ispred razdjelnika tisućica " + ZnakUPoruci(c) + " na " + std::to_string(i + 1) +
               ". mjestu stoji više od tri znamenke";
      return std::nullopt;
    }
    if (vrstaRazdjelnika != 0 && skupina != 3) return losaSkupina();
    vrstaRazdjelnika = c;
    razdjelnik = i;
    skupina = 0;
  }
  if (vrstaRazdjelnika != 0 && skupina != 3) {
    // "150 kN": the blank is no separator, what follows it is no digit.
    if (skupina == 0 && i < n) return strani(i);
    return losaSkupina();
  }

  std::size_t decimala = 0;
  if (i < n && z[i] == decimalniZnak) {
    t += static_cast<char>(decimalniZnak);
    for (++i; i < n && Znamenka(z[i]); ++i, ++decimala) t += static_cast<char>(z[i]);
  }
  if (cijelih + decimala == 0) {
    if (i < n) return strani(i);
    razlog = "nema nijedne znamenke";
    return std::nullopt;
  }

  if (i < n && (z[i] == 'e' || z[i] == 'E')) {
    t += 'e';
    ++i;
    if (i < n && z[i] == '+') {
      ++i;
    } else if (i < n && Minus(z[i])) {
      t += '-';
      ++i;
    }
    const std::size_t pocetak = i;
    for (; i < n && Znamenka(z[i]); ++i) t += static_cast<char>(z[i]);
    if (i == pocetak && i == n) {
      razlog = "iza eksponenta nema znamenki";
      return std::nullopt;
    }
  }
  if (i < n) return strani(i);
  if (!TekstUBroj(t)) {
    razlog = "vrijednost je izvan raspona brojeva";
    return std::nullopt;
  }
  return t;
}
