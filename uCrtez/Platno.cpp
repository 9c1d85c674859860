#include "Platno.h"

#include <cmath>
#include <iterator>

TRGB BojaRGB(TBoja boja) {
  static constexpr TRGB Boje[] = {
      {0, 0, 0},    {128, 128, 128}, {255, 255, 255}, {192, 0, 0},
      {0, 64, 192}, {220, 220, 220}, {176, 176, 176}, {255, 216, 216},
      {0, 128, 0},  {224, 112, 0},   {128, 0, 160},
  };
  return boja < std::size(Boje) ? Boje[boja] : TRGB{176, 176, 176};
}

bool TKonacnoPlatno::Konacni(std::initializer_list<double> brojevi) {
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
