#include "Skice.h"

#include <algorithm>
#include <cmath>

#include "SkiceDijelovi.h"

void NacrtajSkicu(TPlatno& cilj, int broj, const TUlaz& U, const TRez& R) {
  // Extreme sizes can still make a scale or a coordinate infinite; such a primitive is left
  // out here, once for every surface.
  TKonacnoPlatno p(cilj);
  p.Pravokutnik(bBijela, bBijela, 0, 0, SirinaPlatna, VisinaPlatna);
  // The scales divide by sizes that only a successful calculation guarantees to be positive.
  if (!R.Ok) return;
  switch (broj) {
    case 1:
      NacrtajTlocrtPloce(p, U, R);
      break;
    case 2:
      NacrtajPresjek(p, U, R);
      break;
    case 3:
      NacrtajTemelj(p, U, R);
      break;
    case 4:
      NacrtajTElemente(p, U, R);
      break;
    case 5:
      NacrtajSlomRuba(p, U, R);
      break;
    default:
      break;
  }
}

TOkvir OkvirSkice(int broj, const TUlaz& U, const TRez& R) {
  constexpr double Rub = 12;
  TOkvirPlatno p;
  NacrtajSkicu(p, broj, U, R);
  if (p.Prazan()) return CijeloPlatno;
  const TOkvir& o = p.Okvir();
  return {std::max(std::floor(o.X1 - Rub), CijeloPlatno.X1),
          std::max(std::floor(o.Y1 - Rub), CijeloPlatno.Y1),
          std::min(std::ceil(o.X2 + Rub), CijeloPlatno.X2),
          std::min(std::ceil(o.Y2 + Rub), CijeloPlatno.Y2)};
}
