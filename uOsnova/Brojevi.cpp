#include "Brojevi.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {
// The power of ten of the first significant digit of the number cijeli.decimale e eksponent
// (0 for 1 to 9.99..., -1 for 0.1 to 0.99...); very long exponents saturate, which keeps the
// sign of the result right. Only called for a value that is not zero.
long long DekadskiRed(const std::string& cijeli, const std::string& decimale,
                      const std::string& eksponent) {
  constexpr long long Granica = 1'000'000'000'000LL;
  long long e = 0;
  for (char c : eksponent)
    if (c >= '0' && c <= '9') e = std::min(Granica, e * 10 + (c - '0'));
  if (!eksponent.empty() && eksponent[0] == '-') e = -e;
  const std::size_t prva = cijeli.find_first_not_of('0');
  if (prva != std::string::npos) return e + static_cast<long long>(cijeli.size() - prva) - 1;
  const std::size_t prvaDecimala = decimale.find_first_not_of('0');
  return e - static_cast<long long>(prvaDecimala == std::string::npos ? 0 : prvaDecimala) - 1;
}
}  // namespace

std::optional<double> TekstUBroj(std::string_view tekst) {
  // Trim every character with a code of 32 or lower from both ends.
  while (!tekst.empty() && static_cast<unsigned char>(tekst.front()) <= 32) tekst.remove_prefix(1);
  while (!tekst.empty() && static_cast<unsigned char>(tekst.back()) <= 32) tekst.remove_suffix(1);

  // Recognise [+-] digits [. digits] [(e|E) [+-] digits], every comma read as a point, and
  // rebuild it in a form std::from_chars takes (it is locale-free and exact, but refuses a
  // leading "+" and a bare point).
  std::string broj;
  std::size_t i = 0;
  const std::size_t n = tekst.size();
  bool negativan = false;
  if (i < n && (tekst[i] == '+' || tekst[i] == '-')) negativan = tekst[i++] == '-';
  std::string cijeli, decimale;
  bool tocka = false;
  for (; i < n; ++i) {
    const char c = tekst[i];
    if (c >= '0' && c <= '9') {
      (tocka ? decimale : cijeli) += c;
    } else if (c == '.' || c == ',') {
      if (tocka) return std::nullopt;
      tocka = true;
    } else {
      break;
    }
  }
  if (cijeli.empty() && !tocka) return std::nullopt;  // empty, or only a sign
  std::string eksponent;
  if (i < n && (tekst[i] == 'e' || tekst[i] == 'E')) {
    ++i;
    if (i < n && (tekst[i] == '+' || tekst[i] == '-')) eksponent += tekst[i++];
    const std::size_t pocetak = i;
    while (i < n && tekst[i] >= '0' && tekst[i] <= '9') eksponent += tekst[i++];
    if (i == pocetak) return std::nullopt;
  }
  if (i != n) return std::nullopt;

  broj = (cijeli.empty() ? "0" : cijeli) + "." + (decimale.empty() ? "0" : decimale);
  if (!eksponent.empty()) broj += "e" + eksponent;
  double x = 0;
  const auto [kraj, greska] =
      std::from_chars(broj.data(), broj.data() + broj.size(), x, std::chars_format::general);
  if (greska == std::errc::result_out_of_range) {
    // Underflow reads as zero; a value beyond the range of a double is not a number. Which of
    // the two it is follows from the magnitude, not from the exponent's sign alone: "1" with
    // 400 zeros and "e-1" is far too large.
    if (DekadskiRed(cijeli, decimale, eksponent) >= 0) return std::nullopt;
    x = 0;
  } else if (greska != std::errc() || kraj != broj.data() + broj.size()) {
    return std::nullopt;
  }
  return negativan ? -x : x;
}

std::optional<int> TekstUCijeliBroj(std::string_view s) {
  // from_chars takes a "-" but not a "+"; a second sign after the first is no number.
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (s.empty() || s.front() == '+' || s.front() == '-') return std::nullopt;
  }
  int n = 0;
  const auto [kraj, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc() || kraj != s.data() + s.size()) return std::nullopt;
  return n;
}

namespace {
// Fixed-point text of x, rounding the exact binary value half away from zero, or (navise)
// toward plus infinity: any digit other than 0 past the kept ones rounds a positive value up.
std::string FiksniTekst(double x, int decimala, bool navise) {
  if (std::isnan(x)) return "Nan";
  if (std::isinf(x)) return x > 0 ? "+Inf" : "-Inf";
  if (decimala < 0) decimala = 0;
  if (decimala > 15) decimala = 15;

  // The exact decimal expansion of |x| (to_chars writes the exact binary value and, unlike
  // printf, never takes the decimal separator from the process locale); a value with more
  // fractional digits than this is far below any half of the last kept decimal.
  char tocno[512];
  const auto kraj =
      std::to_chars(tocno, tocno + sizeof tocno, std::fabs(x), std::chars_format::fixed, 120);
  std::string s(tocno, kraj.ptr);
  const std::size_t tockaPoz = s.find('.');
  std::string znamenke = s.substr(0, tockaPoz) + s.substr(tockaPoz + 1, decimala);
  const char sljedeca = s[tockaPoz + 1 + decimala];

  // Half away from zero: working on the magnitude, a following digit of 5 or more rounds up.
  // Toward plus infinity: the magnitude of a positive value grows when anything follows, that of
  // a negative one is cut.
  const bool gore = navise
                        ? !std::signbit(x) &&
                              s.find_first_not_of('0', tockaPoz + 1 + decimala) != std::string::npos
                        : sljedeca >= '5';
  if (gore) {
    int j = static_cast<int>(znamenke.size()) - 1;
    while (j >= 0 && znamenke[j] == '9') znamenke[j--] = '0';
    if (j >= 0)
      ++znamenke[j];
    else
      znamenke.insert(znamenke.begin(), '1');
  }
  const std::size_t cijelih = znamenke.size() - decimala;
  std::string rez = std::signbit(x) ? "-" : "";
  // Appended piece by piece: a concatenation of temporaries here draws a false -Wrestrict from
  // GCC 12 at -O3.
  rez.append(znamenke, 0, cijelih);
  if (decimala > 0) {
    rez += ',';
    rez.append(znamenke, cijelih);
  }
  return rez;
}
}  // namespace

std::string BrojUTekst(double x, int decimala) {
  return FiksniTekst(x, decimala, false);
}

std::string BrojUTekstNavise(double x, int decimala) {
  return FiksniTekst(x, decimala, true);
}

std::string BrojZnacajnih(double x, int znamenki) {
  if (!std::isfinite(x)) return BrojUTekst(x, 0);
  if (x == 0) return "0";
  // The power of ten of the first digit; the decimals that leave `znamenki` digits, or, for a
  // larger number, the whole tens, hundreds ... it is rounded to.
  const int red = static_cast<int>(std::floor(std::log10(std::fabs(x))));
  const int decimala = znamenki - 1 - red;
  if (decimala >= 0) return BrojZaPrikaz(x, decimala);
  const double korak = std::pow(10.0, -decimala);
  return BrojZaPrikaz(std::round(x / korak) * korak, 0);
}

std::string BrojZaPrikaz(double x, int decimala, std::string_view separator) {
  std::string t = BrojUTekst(x, decimala);
  if (t.size() > 1 && t[0] == '-' && t.find_first_not_of("-0,") == std::string::npos) t.erase(0, 1);
  if (const std::size_t zarez = t.find(','); zarez != std::string::npos && separator != ",")
    t.replace(zarez, 1, separator);
  return t;
}
