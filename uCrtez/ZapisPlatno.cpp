/*
 * Records each drawing call of the surface as one text line in FRedovi, in call order, so tests
 * can compare the lines one by one. Numbers go through BrojZapisa, colours as their enum's
 * integer, flags as 0 or 1, and text is quoted by Navodnici.
 */
#include "ZapisPlatno.h"

#include <cmath>
#include <cstdio>

std::string BrojZapisa(double v) {
  // Values that are not finite get their own words before BrojKoordinate is asked; the question
  // mark stands only where BrojKoordinate gives no value.
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  return BrojKoordinate(v, 6).value_or("?");
}

namespace {

// The colour's enum value as a decimal integer, not its RGB.
std::string Boja(TBoja b) {
  return std::to_string(static_cast<int>(b));
}

std::string Navodnici(const std::string& tekst) {
  std::string r = "\"";
  for (const char c : tekst) {
    // Unsigned, so that bytes 0x80 and up of UTF-8 sequences are not seen as negative; they fall
    // to the last branch and pass through unchanged.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      r += '\\';
      r += c;
    } else if (u < 0x20 || u == 0x7f) {
      char hex[8];
      // A tab (0x09) becomes \x09: four characters and the terminator fit the buffer.
      std::snprintf(hex, sizeof hex, "\\x%02X", u);
      r += hex;
    } else {
      r += c;
    }
  }
  return r + "\"";
}

}  // namespace

void TZapisPlatno::Linija(TBoja boja, int debljina, double x1, double y1, double x2, double y2,
                          bool crtkano) {
  FRedovi.push_back("Linija boja=" + Boja(boja) + " debljina=" + std::to_string(debljina) + " " +
                    BrojZapisa(x1) + " " + BrojZapisa(y1) + " " + BrojZapisa(x2) + " " +
                    BrojZapisa(y2) + " crtkano=" + (crtkano ? "1" : "0"));
}

void TZapisPlatno::Pravokutnik(TBoja ispuna, TBoja rub, double x1, double y1, double x2,
                               double y2) {
  FRedovi.push_back("Pravokutnik ispuna=" + Boja(ispuna) + " rub=" + Boja(rub) + " " +
                    BrojZapisa(x1) + " " + BrojZapisa(y1) + " " + BrojZapisa(x2) + " " +
                    BrojZapisa(y2));
}

void TZapisPlatno::Krug(TBoja ispuna, TBoja rub, double x, double y, double r) {
  FRedovi.push_back("Krug ispuna=" + Boja(ispuna) + " rub=" + Boja(rub) + " " + BrojZapisa(x) +
                    " " + BrojZapisa(y) + " " + BrojZapisa(r));
}

void TZapisPlatno::Tekst(const std::string& tekst, TBoja boja, double x, double y,
                         bool centrirano) {
  // The text comes last, so everything after the flag is the quoted string, spaces included.
  FRedovi.push_back("Tekst boja=" + Boja(boja) + " " + BrojZapisa(x) + " " + BrojZapisa(y) +
                    " centrirano=" + (centrirano ? "1" : "0") + " " + Navodnici(tekst));
}
