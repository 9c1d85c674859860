#include "Brojevi.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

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
    // Underflow reads as zero; a value beyond the range of a double is not a number.
    if (eksponent.empty() || eksponent[0] != '-') return std::nullopt;
    x = 0;
  } else if (greska != std::errc() || kraj != broj.data() + broj.size()) {
    return std::nullopt;
  }
  return negativan ? -x : x;
}

std::string BrojUTekst(double x, int decimala) {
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
  if (sljedeca >= '5') {
    int j = static_cast<int>(znamenke.size()) - 1;
    while (j >= 0 && znamenke[j] == '9') znamenke[j--] = '0';
    if (j >= 0)
      ++znamenke[j];
    else
      znamenke.insert(znamenke.begin(), '1');
  }
  const std::size_t cijelih = znamenke.size() - decimala;
  std::string rez = std::signbit(x) ? "-" : "";
  rez += znamenke.substr(0, cijelih);
  if (decimala > 0) rez += "," + znamenke.substr(cijelih);
  return rez;
}
