// Sketch 3, the foundation plan with the projected cone area; sketch 4, the T-stubs in tension
// and in compression; sketch 5, the concrete edge failure in shear. Scales s are logical units
// per millimetre.
#include <algorithm>

#include "Pomagala.h"
#include "SkiceDijelovi.h"

void NacrtajTemelj(TPlatno& p, const TUlaz& U, const TRez& R) {
  // Foundation centre at (560, 410); X along Lf, Y along Bf.
  const double s = std::min(860 / U.Lf, 600 / U.Bf);
  const double hx = U.Lf * s / 2;
  const double hy = U.Bf * s / 2;
  const double xA = U.Ax * s;
  const double yA = U.Ay * s;

  p.Pravokutnik(bSvijetloSiva, bCrna, 560 - hx, 410 - hy, 560 + hx, 410 + hy);

  // The projected area Ac,N: the cone of all four anchors centred on the column when both rows
  // are in tension, otherwise the cone of the left row, beginning ccrN left of it or at the
  // foundation edge when that is closer.
  const double ly = R.Stozac.ly * s / 2;
  double X1, X2;
  if (R.Slucaj == 'B') {
    X1 = 560 - R.Stozac.lx * s / 2;
    X2 = 560 + R.Stozac.lx * s / 2;
  } else {
    X1 = (560 - xA) - std::min(R.Stozac.ccrN, U.Lf / 2 - U.Ax) * s;
    X2 = X1 + R.Stozac.lx * s;
  }
  p.Pravokutnik(bRuzicasta, bCrvena, X1, 410 - ly, X2, 410 + ly);

  p.Pravokutnik(bSrednjeSiva, bCrna, 560 - U.Hp * s / 2, 410 - U.Bp * s / 2, 560 + U.Hp * s / 2,
                410 + U.Bp * s / 2);
  for (int i = 0; i <= 1; ++i)
    for (int j = 0; j <= 1; ++j)
      p.Krug(bCrvena, bCrna, 560 + (2 * i - 1) * xA, 410 + (2 * j - 1) * yA, 6);

  KotaX(p, "cx = " + CijeliBroj(U.Lf / 2 - U.Ax), 560 - hx, 560 - xA, 410 + hy + 28);
  KotaY(p, "cy = " + CijeliBroj(U.Bf / 2 - U.Ay), 410 - hy, 410 - yA, 560 + hx + 16);
  p.Tekst("Ac,N", bCrvena, X1 + 8, 410 - ly + 6, false);
  p.Tekst("Lf x Bf = " + CijeliBroj(U.Lf) + " x " + CijeliBroj(U.Bf) + " mm", bCrna, 560,
          410 - hy - 40, true);
}

namespace {

// The T-stub in tension: the plate outside one flange, the flange (a fixed 20 x 120 units,
// anchor side at X = 140), one anchor and the forces; top of the plate at Y = 300.
void NacrtajVlacniT(TPlatno& p, const TUlaz& U, const TRez& R, const std::string& decimalniZnak) {
  const double s1 = std::min(320 / (R.mx + R.ex + 20), 3.0);
  const double t = std::max(U.Tp * s1, 10.0);
  const double Xa = 140 + R.mx * s1;           // anchor
  const double Xe = 140 + (R.mx + R.ex) * s1;  // plate end

  p.Tekst("T-element u vlaku", bCrna, 300, 40, true);
  p.Pravokutnik(bSrednjeSiva, bCrna, 120, 300, Xe, 300 + t);
  p.Pravokutnik(bBijela, bCrna, 120, 180, 140, 300);
  p.Linija(bCrvena, 4, Xa, 270, Xa, 300 + t + 110, false);
  Strelica(p, bPlava, 130, 100, 130, 176);
  p.Tekst("FT,Ed", bPlava, 146, 100, false);
  Strelica(p, bCrvena, Xa, 300 + t + 40, Xa, 300 + t + 110);
  p.Tekst("Ft", bCrvena, Xa + 8, 300 + t + 70, false);
  KotaX(p, "mx = " + JednaDecimala(R.mx, decimalniZnak), 140, Xa, 256);
  KotaX(p, "ex = " + CijeliBroj(R.ex), Xa, Xe, 256);
  KotaY(p, "tp", 300, 300 + t, Xe + 14);
  if (R.Q > 0) {
    Strelica(p, bPlava, Xe - 4, 300 + t + 60, Xe - 4, 300 + t + 2);
    p.Tekst("Q", bPlava, Xe - 30, 300 + t + 64, false);
  }
}

// The T-stub in compression: the flange (axis at X = 860) on the plate and the bearing strip of
// width beff under it, cu inward (left) and cv outward (right); top of the plate at Y = 330.
void NacrtajTlacniT(TPlatno& p, const TUlaz& U, const TRez& R, const std::string& decimalniZnak) {
  const double s2 =
      std::min(std::min(400 / (U.Profil.H / 2 + R.cv + 20), 3.0), 400 / (R.beff + 40));
  const double tf = U.Profil.Tf * s2;
  const double v = R.cv * s2;
  const double u = R.cu * s2;
  const double t2 = std::max(U.Tp * s2, 10.0);
  const double xL = 860 - tf / 2 - u;  // left edge of the bearing strip
  const double xD = 860 + tf / 2 + v;  // right edge of the bearing strip

  p.Tekst("T-element u tlaku", bCrna, 860, 40, true);
  p.Pravokutnik(bBijela, bCrna, 860 - tf / 2, 170, 860 + tf / 2, 330);
  p.Pravokutnik(bSrednjeSiva, bCrna, xL - 60, 330, xD + 60, 330 + t2);
  p.Pravokutnik(bSvijetloSiva, bPlava, xL, 330 + t2, xD, 330 + t2 + 60);
  Strelica(p, bPlava, 860, 330 + t2 + 122, 860, 330 + t2 + 62);
  p.Tekst("fjd", bPlava, 870, 330 + t2 + 96, false);
  KotaX(p, "beff = " + CijeliBroj(R.beff), xL, xD, 318);
  p.Tekst("c = " + JednaDecimala(R.c, decimalniZnak) + " mm", bCrna, 860, 330 + t2 + 150, true);
}

}  // namespace

void NacrtajTElemente(TPlatno& p, const TUlaz& U, const TRez& R, const std::string& decimalniZnak) {
  // Two drawings side by side, each to its own scale.
  NacrtajVlacniT(p, U, R, decimalniZnak);
  NacrtajTlacniT(p, U, R, decimalniZnak);
}

void NacrtajSlomRuba(TPlatno& p, const TUlaz& U, const TRez& R) {
  // The edge toward x is the line X = 180 with the concrete to its right; the anchor pair
  // stands c1 from it, symmetric about Y = 400, and the shear acts toward the edge.
  const TSlomRuba& rub = R.RubX;
  const double c1 = rub.c1;
  // The scale and the width divide by c1; without a positive edge distance there is nothing
  // to draw (a successful calculation always has one).
  if (!(c1 > 0) || !(U.Hf > 0)) return;
  double s = std::min(560 / (2.5 * c1), 3.0);
  s = std::min(s, 300 / std::max(3 * c1 + rub.s2, 1.0));
  const double hc = std::min(1.5 * c1, U.Hf);  // height of the failure surface [mm]
  const double b = (rub.AcV / hc) * s;         // its width along the edge, Ac,V / hc
  const double Xa = 180 + c1 * s;

  p.Tekst("Pogled na rub temelja u smjeru x", bCrna, 600, 40, true);
  p.Pravokutnik(bSvijetloSiva, bCrna, 180, 400 - b / 2, 940, 400 + b / 2);
  p.Pravokutnik(bRuzicasta, bCrvena, 180, 400 - b / 2, Xa, 400 + b / 2);
  p.Krug(bCrvena, bCrna, Xa, 400 - rub.s2 * s / 2, 7);
  p.Krug(bCrvena, bCrna, Xa, 400 + rub.s2 * s / 2, 7);
  Strelica(p, bPlava, Xa + 120, 400, Xa + 8, 400);
  p.Tekst("VEd", bPlava, Xa + 40, 370, false);
  KotaX(p, "c1 = " + CijeliBroj(c1), 180, Xa, 400 + b / 2 + 40);
  KotaY(p, "sirina plohe", 400 - b / 2, 400 + b / 2, 956);
  p.Tekst("Ploha sloma (tlocrt)", bCrvena, 182, 400 - b / 2 - 34, false);
  p.Tekst("Visina plohe sloma u presjeku: " + CijeliBroj(hc) + " mm", bCrna, 600, 700, true);
}
