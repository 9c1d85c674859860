// Sketch 3, the foundation plan with the projected cone area; sketch 4, the T-stubs in tension
// and in compression; sketch 5, the concrete edge failure in shear. Scales s are logical units
// per millimetre.
#include <algorithm>

#include "Brojevi.h"
#include "Konstante.h"
#include "Pomagala.h"
#include "SkiceDijelovi.h"

void NacrtajTemelj(TPlatno& p, const TUlaz& U, const TRez& R) {
  // Foundation centre at (560, 410); X along Lf, Y along Bf.
  const double s = std::min(860 / U.Lf, 600 / U.Bf);
  const double hx = U.Lf * s / 2;
  const double hy = U.Bf * s / 2;
  const TRaspored& Rs = R.Raspored;
  const double xA = Rs.ax * s;
  const double yA = Rs.ay * s;

  p.Pravokutnik(bSvijetloSiva, bCrna, 560 - hx, 410 - hy, 560 + hx, 410 + hy);

  // The projected area Ac,N: the cone of all the anchors centred on the column when both rows
  // are in tension or the anchors stand between the flanges (their group always takes the
  // uplift), otherwise the cone of the tension row (on the left for a clockwise moment, as in the
  // section), beginning ccrN beyond it or at the foundation edge when that is closer.
  const double strana = StranaVlaka(U);
  const double ly = R.Stozac.ly * s / 2;
  double X1, X2;
  if (R.Slucaj == 'B' || IzmeduPojasnica(Rs.Vrsta)) {
    X1 = 560 - R.Stozac.lx * s / 2;
    X2 = 560 + R.Stozac.lx * s / 2;
  } else if (strana < 0) {
    X1 = (560 - xA) - std::min(R.Stozac.ccrN, Rs.cx) * s;
    X2 = X1 + R.Stozac.lx * s;
  } else {
    X2 = (560 + xA) + std::min(R.Stozac.ccrN, Rs.cx) * s;
    X1 = X2 - R.Stozac.lx * s;
  }
  p.Pravokutnik(bRuzicasta, bCrvena, X1, 410 - ly, X2, 410 + ly);

  p.Pravokutnik(bSrednjeSiva, bCrna, 560 - U.Hp * s / 2, 410 - U.Bp * s / 2, 560 + U.Hp * s / 2,
                410 + U.Bp * s / 2);
  for (int i = 0; i < Rs.nS; ++i)
    p.Krug(bCrvena, bCrna, 560 + Rs.Sidra[static_cast<std::size_t>(i)].x * s,
           410 + Rs.Sidra[static_cast<std::size_t>(i)].y * s, 6);

  // cx from the tension row to the edge beyond it. The label's cell ends 7 units above the line:
  // 48 units keep it clear of the foundation edge.
  if (strana < 0)
    KotaX(p, "cx = " + CijeliMm(Rs.cx), 560 - hx, 560 - xA, 410 + hy + 48);
  else
    KotaX(p, "cx = " + CijeliMm(Rs.cx), 560 + xA, 560 + hx, 410 + hy + 48);
  KotaY(p, "cy = " + CijeliMm(Rs.cy), 410 - hy, 410 - yA, 560 + hx + 16);
  p.Tekst("Ac,N", bCrvena, X1 + 8, 410 - ly + 6, false);
  p.Tekst("Lf x Bf = " + CijeliMm(U.Lf) + " x " + CijeliMm(U.Bf) + " mm", bCrna, 560, 410 - hy - 40,
          true);
}

namespace {

// The T-stub in tension: the plate outside one flange, the flange (a fixed 20 x 120 units,
// anchor side at X = 140), one anchor and the forces; top of the plate at Y = 300. Between the
// flanges it is the T-stub around the web, cut across the web: the web in place of the flange,
// one side of it drawn (the plate goes on past the web to the anchor of the other side), m and e
// in place of mx and ex, each force the half that one side takes, and the effective length along
// the web below.
void NacrtajVlacniT(TPlatno& p, const TUlaz& U, const TRez& R) {
  const bool hrbat = IzmeduPojasnica(R.Raspored.Vrsta);
  const double m = hrbat ? R.m : R.mx;
  const double e = hrbat ? R.e : R.ex;
  const double dio = hrbat ? 2 : 1;  // the sides of the web that share the forces
  const double s1 = std::min(320 / (m + e + 20), 3.0);
  const double t = std::max(U.Tp * s1, 10.0);
  const double Xa = 140 + m * s1;        // anchor
  const double Xe = 140 + (m + e) * s1;  // plate end

  p.Tekst(hrbat ? "T-element oko hrpta u vlaku" : "T-element u vlaku", bCrna, 300, 40, true);
  p.Pravokutnik(bSrednjeSiva, bCrna, hrbat ? 100 : 120, 300, Xe, 300 + t);
  p.Pravokutnik(bBijela, bCrna, 120, 180, 140, 300);
  p.Linija(bCrvena, 4, Xa, 270, Xa, 300 + t + 110, false);
  // The forces on the T-stub cut free with its anchor: the flange pulls the plate up with the
  // row's tension, the anchor holds it down with the row's tension and the prying force, the
  // concrete pushes the plate's end up with the prying force.
  if (R.FTEd > 0) {
    Strelica(p, bPlava, 130, 176, 130, 100);
    p.Tekst((hrbat ? "FT,Ed/2 = " : "FT,Ed = ") + BrojZaPrikaz(R.FTEd / dio / NuKN, 2) + " kN",
            bPlava, 146, 100, false);
  }
  Strelica(p, bCrvena, Xa, 300 + t + 40, Xa, 300 + t + 110);
  const std::string ft =
      (hrbat ? "(FT,Ed + Q)/2 = " : "FT,Ed + Q = ") +
      BrojZaPrikaz((std::max(R.FTEd, 0.0) + std::max(R.Q, 0.0)) / dio / NuKN, 2) + " kN";
  p.Tekst(ft, bCrvena, Xa, 300 + t + 116, true);
  if (hrbat)
    p.Tekst("leff,1 = " + BrojZaPrikaz(R.leff1, 1) + " mm uzduž hrpta", bCrna, 300, 300 + t + 156,
            true);
  KotaX(p, (hrbat ? "m = " : "mx = ") + BrojZaPrikaz(m, 1), 140, Xa, 256);
  KotaX(p, (hrbat ? "e = " : "ex = ") + CijeliMm(e), Xa, Xe, 256);
  KotaY(p, "tp = " + CijeliMm(U.Tp), 300, 300 + t, Xe + 14);
  if (R.Q > 0) {
    Strelica(p, bPlava, Xe - 4, 300 + t + 60, Xe - 4, 300 + t + 2);
    p.Tekst((hrbat ? "Q/2 = " : "Q = ") + BrojZaPrikaz(R.Q / dio / NuKN, 2) + " kN", bPlava, Xe + 8,
            300 + t + 36, false);
  }
}

// The T-stub in compression: the flange (axis at X = 860) on the plate and the bearing strip of
// width beff under it, cu inward (left) and cv outward (right); top of the plate at Y = 330.
void NacrtajTlacniT(TPlatno& p, const TUlaz& U, const TRez& R) {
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
  // The flange presses the plate down, the concrete bears on it from below. Between the flanges
  // the compression bears on the whole H-shaped area, of which this strip is a part: its force
  // is not the flange's.
  if (R.FCEd > 0 && !IzmeduPojasnica(R.Raspored.Vrsta)) {
    Strelica(p, bPlava, 860, 90, 860, 166);
    p.Tekst("FC,Ed = " + BrojZaPrikaz(R.FCEd / NuKN, 2) + " kN", bPlava, 872, 90, false);
  }
  Strelica(p, bPlava, 860, 330 + t2 + 122, 860, 330 + t2 + 62);
  p.Tekst("fjd = " + BrojZaPrikaz(R.fjd, 2) + " MPa", bPlava, 870, 330 + t2 + 96, false);
  // The label of beff stands right of the flange, which would cross it in the middle.
  KotaXBezOznake(p, xL, xD, 318);
  p.Tekst("beff = " + CijeliMm(R.beff), bCrna, 860 + tf / 2 + 8, 318 - 34, false);
  p.Tekst("c = " + BrojZaPrikaz(R.c, 1) + " mm", bCrna, 860, 330 + t2 + 150, true);
}

}  // namespace

void NacrtajTElemente(TPlatno& p, const TUlaz& U, const TRez& R) {
  // Two drawings side by side, each to its own scale.
  NacrtajVlacniT(p, U, R);
  NacrtajTlacniT(p, U, R);
}

void NacrtajSlomRuba(TPlatno& p, const TUlaz& U, const TRez& R) {
  // The foundation in plan to scale, its edge toward x on the left at X = 260; the anchor row
  // nearest to it stands c1 (as given) from it. The failure area in plan reaches from that row
  // to the edge over the width Ac,V / hc, centred on the anchors; where the member is narrow and
  // thin, the reduced distance c'1 that the check uses is marked by a dashed line.
  const TSlomRuba& rub = R.RubX;
  const double c1 = rub.c1;
  // The scale and the width divide by c1 and by the foundation's sizes; without them there is
  // nothing to draw (a successful calculation always has them).
  if (!(c1 > 0) || !(U.Hf > 0) || !(U.Lf > 0) || !(U.Bf > 0)) return;
  const double s = std::min({700 / U.Lf, 460 / U.Bf, 3.0});
  const double X0 = 260;  // the edge
  const double Yc = 390;  // the foundation's axis along x
  const double c1Zad = rub.c1Zad > 0 ? rub.c1Zad : c1;
  const double hc = std::min(1.5 * c1, U.Hf);  // height of the failure surface [mm]
  const double bMm = rub.AcV / hc;             // its width along the edge, Ac,V / hc [mm]
  const double b = std::min(bMm, U.Bf) * s;
  const TRaspored& Rs = R.Raspored;
  const double Xa = X0 + c1Zad * s;  // the anchor row at the edge
  const double hy = U.Bf * s / 2;

  p.Tekst("Tlocrt temelja uz rub u smjeru x", bCrna, 600, 40, true);
  p.Tekst("Visina plohe sloma u presjeku: " + CijeliMm(hc) + " mm", bCrna, 600, 76, true);
  p.Pravokutnik(bSvijetloSiva, bCrna, X0, Yc - hy, X0 + U.Lf * s, Yc + hy);
  p.Pravokutnik(bRuzicasta, bCrvena, X0, Yc - b / 2, Xa, Yc + b / 2);
  if (rub.Uski && c1 < c1Zad)
    p.Linija(bCrvena, 1, Xa - c1 * s, Yc - b / 2, Xa - c1 * s, Yc + b / 2, true);
  // Every anchor, the row at the edge first: its place from that row.
  const double x0 = Rs.xReda(0);
  for (int i = 0; i < Rs.nS; ++i) {
    const TTockaSidra& a = Rs.Sidra[static_cast<std::size_t>(i)];
    p.Krug(bCrvena, bCrna, Xa + (a.x - x0) * s, Yc + a.y * s, 7);
  }
  Strelica(p, bPlava, Xa + 100, Yc, Xa + 10, Yc);
  // The label right of the arrow, or right of the foundation where the edge would cross it.
  const std::string vEd = "VEd = " + BrojZaPrikaz(rub.VEd / NuKN, 2) + " kN";
  const double Xd = X0 + U.Lf * s;
  const double xV = Xa + 108 + SirinaTeksta(vEd) <= Xd - 6 ? Xa + 108 : Xd + 12;
  p.Tekst(vEd, bPlava, xV, Yc - 13, false);

  KotaY(p, "širina = " + CijeliMm(bMm), Yc - b / 2, Yc + b / 2, X0 - 24, true);
  KotaX(p, "c1 = " + CijeliMm(c1Zad), X0, Xa, Yc + hy + 48);
  if (rub.Uski && c1 < c1Zad) KotaX(p, "c'1 = " + CijeliMm(c1), Xa - c1 * s, Xa, Yc + hy + 96);
  KotaX(p, "Lf = " + CijeliMm(U.Lf), X0, X0 + U.Lf * s, Yc - hy - 14);
}
