// Sketch 1, the plate in plan, and sketch 2, the section through the joint with the loads and
// the internal forces. Scales s are logical units per millimetre.
#include <algorithm>

#include "Pomagala.h"
#include "SkiceDijelovi.h"

void NacrtajTlocrtPloce(TPlatno& p, const TUlaz& U, const TRez& R) {
  // Plate centre at (560, 400); X along the plate length Hp, Y along its width Bp.
  const double s = std::min(800 / U.Hp, 540 / U.Bp);
  const double hx = U.Hp * s / 2;
  const double hy = U.Bp * s / 2;

  p.Pravokutnik(bBijela, bCrna, 560 - hx, 400 - hy, 560 + hx, 400 + hy);
  NacrtajProfil(p, U.Profil, 560, 400, s);
  p.Linija(bSiva, 1, 560 - hx - 30, 400, 560 + hx + 30, 400, true);
  p.Linija(bSiva, 1, 560, 400 - hy - 30, 560, 400 + hy + 30, true);
  p.Tekst("x", bCrna, 560 + hx + 34, 388, false);
  p.Tekst("y", bCrna, 566, 400 - hy - 44, false);

  // Anchors left-top, left-bottom, right-top, right-bottom; a tiny hole still shows (r >= 5).
  const double r = std::max(U.D0 * s / 2, 5.0);
  for (int i = 0; i <= 1; ++i)
    for (int j = 0; j <= 1; ++j) {
      const double x = 560 + (2 * i - 1) * U.Ax * s;
      const double y = 400 + (2 * j - 1) * U.Ay * s;
      p.Krug(bSvijetloSiva, bCrna, x, y, r);
      p.Linija(bCrvena, 1, x - 14, y, x + 14, y, false);
      p.Linija(bCrvena, 1, x, y - 14, x, y + 14, false);
    }

  KotaX(p, "hp = " + CijeliBroj(U.Hp), 560 - hx, 560 + hx, 400 - hy - 70);
  KotaX(p, "2·ax = " + CijeliBroj(2 * U.Ax), 560 - U.Ax * s, 560 + U.Ax * s, 400 + hy + 50);
  KotaX(p, "ax - h/2", 560 + U.Profil.H * s / 2, 560 + U.Ax * s, 400 - hy - 18);
  KotaY(p, "bp = " + CijeliBroj(U.Bp), 400 - hy, 400 + hy, 560 + hx + 90);
  KotaY(p, "w = " + CijeliBroj(R.w), 400 - U.Ay * s, 400 + U.Ay * s, 560 - hx - 110);
  p.Tekst(U.Profil.Naziv + ",  ploča t = " + CijeliBroj(U.Tp) + " mm", bCrna, 560, 400 + hy + 90,
          true);
}

void NacrtajPresjek(TPlatno& p, const TUlaz& U, const TRez& R, const std::string& decimalniZnak) {
  // Column axis at X = 480, top of the plate at Y = 300; the column stub is a fixed 180 units
  // high whatever the scale.
  const double s = std::min(620 / U.Lf, 430 / (U.Hf + 300));
  const double t = std::max(U.Tp * s, 6.0);  // plate, at least 6 units
  const double g = std::max(U.Tg * s, 5.0);  // grout, at least 5 units (also without grout)
  const double Yf = 300 + t + g;             // top of the foundation
  const double hf = U.Hf * s;
  const double hL = U.Lf * s / 2;
  const double hP = U.Hp * s / 2;
  const double hH = U.Profil.H * s / 2;
  const double xA = U.Ax * s;

  p.Pravokutnik(bSvijetloSiva, bCrna, 480 - hL, Yf, 480 + hL, Yf + hf);
  p.Pravokutnik(bBijela, bSiva, 480 - hP, 300 + t, 480 + hP, Yf);
  p.Pravokutnik(bSrednjeSiva, bCrna, 480 - hP, 300, 480 + hP, 300 + t);
  p.Pravokutnik(bBijela, bCrna, 480 - hH, 120, 480 + hH, 300);

  const double yGlava = Yf + U.Hef * s;
  for (int i = 0; i <= 1; ++i) {
    const double x = 480 + (2 * i - 1) * xA;
    p.Linija(bCrvena, 3, x, 282, x, yGlava, false);
    p.Linija(bCrvena, 4, x - U.Dh * s / 2, yGlava, x + U.Dh * s / 2, yGlava, false);
  }

  KotaY(p, "hef = " + CijeliBroj(U.Hef), Yf, yGlava, 480 + xA + 26);
  KotaY(p, "Hf = " + CijeliBroj(U.Hf), Yf, Yf + hf, 480 + hL + 22);
  KotaX(p, "Lf = " + CijeliBroj(U.Lf), 480 - hL, 480 + hL, Yf + hf + 44);
  KotaX(p, "zT", 480 - xA, 480, Yf + hf - 24);
  p.Tekst("tp, podlivka tg", bCrna, 480 + hP + 16, 294, false);

  // The load arrows always point down and right; the sign of a load shows only in its label.
  Strelica(p, bPlava, 480, 40, 480, 114);
  p.Tekst("NEd = " + JednaDecimala(U.NEd, decimalniZnak) + " kN", bPlava, 490, 40, false);
  Strelica(p, bPlava, 310, 160, 480 - hH - 4, 160);
  p.Tekst("VEd = " + JednaDecimala(U.VEd, decimalniZnak) + " kN", bPlava, 240, 128, false);
  p.Tekst("MEd = " + JednaDecimala(U.MEd, decimalniZnak) + " kNm", bPlava, 480 + hH + 14, 130,
          false);

  // Internal forces: tension of the left anchor row, compression under one or both flanges.
  if (R.FTEd > 0) {
    Strelica(p, bCrvena, 480 - xA, Yf + 2, 480 - xA, Yf + 72);
    p.Tekst("FT", bCrvena, 480 - xA + 6, Yf + 40, false);
  }
  const double xC = R.zC * s;
  if (R.FCEd > 0) {
    Strelica(p, bPlava, 480 + xC, Yf + 72, 480 + xC, Yf + 2);
    p.Tekst("FC", bPlava, 480 + xC + 6, Yf + 40, false);
  }
  if (R.FC2 > 0) {
    Strelica(p, bPlava, 480 - xC, Yf + 72, 480 - xC, Yf + 2);
    p.Tekst("FC", bPlava, 480 - xC + 6, Yf + 40, false);
  }
}
