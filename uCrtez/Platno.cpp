/*
 * Maps colour indices to RGB, formats and rounds coordinates for the surfaces that write files or
 * pixels, and implements TKonacnoPlatno, whose primitives check their numbers with Konacni before
 * forwarding them unchanged.
 */
#include "Platno.h"

#include <cmath>
#include <iterator>

#include "Brojevi.h"

TRGB BojaRGB(TBoja boja) {
  static constexpr TRGB Boje[] = {
      {0, 0, 0},    {128, 128, 128}, {255, 255, 255}, {192, 0, 0},
      {0, 64, 192}, {220, 220, 220}, {176, 176, 176}, {255, 216, 216},
      {0, 128, 0},  {224, 112, 0},   {128, 0, 160},
  };
  // The table follows the TBoja constants, index 0 to 10; an index past its end falls back to mid
  // grey.
  return boja < std::size(Boje) ? Boje[boja] : TRGB{176, 176, 176};
}

std::optional<std::string> BrojKoordinate(double v, int decimala) {
  if (!std::isfinite(v)) return std::nullopt;
  std::string s = BrojZaPrikaz(v, decimala, ".");
  // Trailing zeros are stripped only when a point is present, so 100 stays 100 while 1.50 becomes
  // 1.5 and 2.00 becomes 2.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

int ZaokruziParno(double v) {
  constexpr double Granica = 1e8;
  if (std::isnan(v)) return 0;
  if (v > Granica) return static_cast<int>(Granica);
  if (v < -Granica) return -static_cast<int>(Granica);
  const double f = std::floor(v);
  const double d = v - f;
  if (d > 0.5) return static_cast<int>(f) + 1;
  if (d < 0.5) return static_cast<int>(f);
  // A tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 has the odd floor -3, so
  // gives -2.
  return std::fmod(f, 2.0) == 0 ? static_cast<int>(f) : static_cast<int>(f) + 1;
}

bool TKonacnoPlatno::Konacni(std::initializer_list<double> brojevi) {
  // Stops at the first non-finite value, so a primitive counts once however many of its numbers
  // are bad.
  for (double b : brojevi)
    if (!std::isfinite(b)) {
      ++FIzostavljeno;
      return false;
    }
  return true;
}

void TKonacnoPlatno::Linija(TBoja boja, int debljina, double x1, double y1, double x2, double y2,
                            bool crtkano) {
  if (Konacni({x1, y1, x2, y2})) FCilj.Linija(boja, debljina, x1, y1, x2, y2, crtkano);
}

void TKonacnoPlatno::Pravokutnik(TBoja ispuna, TBoja rub, double x1, double y1, double x2,
                                 double y2) {
  if (Konacni({x1, y1, x2, y2})) FCilj.Pravokutnik(ispuna, rub, x1, y1, x2, y2);
}

void TKonacnoPlatno::Krug(TBoja ispuna, TBoja rub, double x, double y, double r) {
  if (Konacni({x, y, r})) FCilj.Krug(ispuna, rub, x, y, r);
}

void TKonacnoPlatno::Tekst(const std::string& tekst, TBoja boja, double x, double y,
                           bool centrirano) {
  if (Konacni({x, y})) FCilj.Tekst(tekst, boja, x, y, centrirano);
}
