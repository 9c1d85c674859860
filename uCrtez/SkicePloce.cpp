// Sketch 1, the plate in plan, and sketch 2, the section through the joint with the loads and
// the internal forces. Scales s are logical units per millimetre.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Brojevi.h"
#include "Konstante.h"
#include "Okvir.h"
#include "Pomagala.h"
#include "SkiceDijelovi.h"

namespace {

// The area under the whole section that bears when the anchors stand between the flanges: an H
// of the two flange strips (beff wide: cu inside and cv outside each flange, leff long across)
// and the strip under the web between them (Lwc x Bwc), all as the calculation found them. Its
// name stands in the top corner of the left strip, above the flange and the anchors, when it
// fits there.
void NacrtajTlacnuPovrsinu(TPlatno& p, const TUlaz& U, const TRez& R, double s, double r) {
  const double h = U.Profil.H * s / 2;
  const double xUn = h - (U.Profil.Tf + R.cu) * s;  // inner edge of a flange strip
  const double xVan = h + R.cv * s;                 // its outer edge
  const double l = R.leff * s / 2;
  const double x0 = std::max(xUn, 0.0);
  p.Pravokutnik(bSvijetloSiva, bPlava, 560 - xVan, 400 - l, 560 - x0, 400 + l);
  p.Pravokutnik(bSvijetloSiva, bPlava, 560 + x0, 400 - l, 560 + xVan, 400 + l);
  if (R.Lwc > 0)
    p.Pravokutnik(bSvijetloSiva, bPlava, 560 - R.Lwc * s / 2, 400 - R.Bwc * s / 2,
                  560 + R.Lwc * s / 2, 400 + R.Bwc * s / 2);
  const std::string oznaka = "Aeff";
  const double iznad = l - std::max(U.Profil.B * s / 2, R.Raspored.ay * s + r);
  if (R.beff * s >= SirinaTeksta(oznaka) + 8 &&
      iznad >= OkvirTeksta(oznaka, 0, 0, false).Visina() + 8)
    p.Tekst(oznaka, bPlava, 560 - xVan + 4, 400 - l + 4, false);
}

// The shear on the column in plan, along the top of the drawing: VEd along x (to the right when
// positive, as in the section) at the left, VEd,y along y (its sign is not used: up, the way of
// the y axis) at the right, each arrow before its label.
void NacrtajPosmikUTlocrtu(TPlatno& p, const TUlaz& U, const TRez& R) {
  const std::string vx = "VEd = " + BrojZaPrikaz(U.VEd, 2) + " kN";
  const std::string vy = "VEd,y = " + BrojZaPrikaz(R.VEdy / NuKN, 2) + " kN";
  if (U.VEd < 0) Strelica(p, bPlava, 76, 20, 16, 20);
  if (U.VEd > 0) Strelica(p, bPlava, 16, 20, 76, 20);
  p.Tekst(vx, bPlava, 84, 7, false);
  const double xy = SirinaPlatna - 16 - SirinaTeksta(vy) - 14;
  if (R.VEdy > 0) Strelica(p, bPlava, xy, 44, xy, 4);
  p.Tekst(vy, bPlava, xy + 14, 7, false);
}

}  // namespace

void NacrtajTlocrtPloce(TPlatno& p, const TUlaz& U, const TRez& R) {
  // Plate centre at (560, 400); X along the plate length Hp, Y along its width Bp.
  const double s = std::min(800 / U.Hp, 540 / U.Bp);
  const double hx = U.Hp * s / 2;
  const double hy = U.Bp * s / 2;
  const TRaspored& Rs = R.Raspored;
  const bool izmedu = IzmeduPojasnica(Rs.Vrsta);

  // A tiny hole still shows (r >= 5).
  const double r = std::max(U.D0 * s / 2, 5.0);

  p.Pravokutnik(bBijela, bCrna, 560 - hx, 400 - hy, 560 + hx, 400 + hy);
  if (izmedu) NacrtajTlacnuPovrsinu(p, U, R, s, r);
  NacrtajProfil(p, U.Profil, 560, 400, s);
  p.Linija(bSiva, 1, 560 - hx - 30, 400, 560 + hx + 30, 400, true);
  // The y axis ends short below the plate, where the label of 2·ax stands on it.
  p.Linija(bSiva, 1, 560, 400 - hy - 30, 560, 400 + hy + 12, true);
  p.Tekst("x", bCrna, 560 + hx + 34, 388, false);
  p.Tekst("y", bCrna, 566, 400 - hy - 44, false);

  // Every anchor at its place, row by row.
  for (int i = 0; i < Rs.nS; ++i) {
    const double x = 560 + Rs.Sidra[static_cast<std::size_t>(i)].x * s;
    const double y = 400 + Rs.Sidra[static_cast<std::size_t>(i)].y * s;
    p.Krug(bSvijetloSiva, bCrna, x, y, r);
    p.Linija(bCrvena, 1, x - 14, y, x + 14, y, false);
    p.Linija(bCrvena, 1, x, y - 14, x, y + 14, false);
  }

  KotaX(p, "hp = " + CijeliMm(U.Hp), 560 - hx, 560 + hx, 400 - hy - 70);
  // One row on the x axis has no spacing along x; between the flanges no anchor stands outside
  // the section.
  if (Rs.nRedova > 1)
    KotaX(p, "2·ax = " + CijeliMm(Rs.sx), 560 - Rs.ax * s, 560 + Rs.ax * s, 400 + hy + 50);
  // ax - h/2, the tension row's distance from the flange, on the tension side as in the section.
  if (!izmedu) {
    const double x1 = 560 + StranaVlaka(U) * U.Profil.H * s / 2;
    const double x2 = 560 + StranaVlaka(U) * Rs.ax * s;
    KotaX(p, "ax - h/2 = " + CijeliMm(Rs.ax - U.Profil.H / 2), std::min(x1, x2), std::max(x1, x2),
          400 - hy - 18);
  }
  KotaY(p, "bp = " + CijeliMm(U.Bp), 400 - hy, 400 + hy, 560 + hx + 90);
  // The label of w stands left of its line, clear of the plate and of the dashed x axis.
  KotaY(p, "w = " + CijeliMm(R.w), 400 - Rs.ay * s, 400 + Rs.ay * s, 560 - hx - 40, true);
  p.Tekst(U.Profil.Naziv + ",  ploča t = " + CijeliMm(U.Tp) + " mm", bCrna, 560, 400 + hy + 90,
          true);
  // Shear along y, and every load of a pinned base, shows in plan; a joint outside the flanges
  // without it keeps its plan as it was.
  if (izmedu || R.VEdy > 0) NacrtajPosmikUTlocrtu(p, U, R);
}

namespace {

// The scale and the heights and half-widths of the section's parts [logical units]: column axis
// at X = 480, top of the plate at Y = 300; the column stub is a fixed 180 units high whatever the
// scale.
struct TMjerePresjeka {
  double s;
  double t;   // plate, at least 6 units
  double g;   // grout, at least 5 units (also without grout)
  double Yf;  // top of the foundation
  double hf, hL, hP, hH, xA;
};

TMjerePresjeka MjerePresjeka(const TUlaz& U, const TRaspored& Rs) {
  const double s = std::min(620 / U.Lf, 430 / (U.Hf + 300));
  const double t = std::max(U.Tp * s, 6.0);
  const double g = std::max(U.Tg * s, 5.0);
  return {s,        t, g, 300 + t + g, U.Hf * s, U.Lf * s / 2, U.Hp * s / 2, U.Profil.H * s / 2,
          Rs.ax * s};
}

// The foundation, the grout, the plate, the column stub and the anchor rows with their heads.
void NacrtajDijelovePresjeka(TPlatno& p, const TUlaz& U, const TRaspored& Rs,
                             const TMjerePresjeka& M) {
  const auto& [s, t, g, Yf, hf, hL, hP, hH, xA] = M;
  p.Pravokutnik(bSvijetloSiva, bCrna, 480 - hL, Yf, 480 + hL, Yf + hf);
  p.Pravokutnik(bBijela, bSiva, 480 - hP, 300 + t, 480 + hP, Yf);
  p.Pravokutnik(bSrednjeSiva, bCrna, 480 - hP, 300, 480 + hP, 300 + t);
  p.Pravokutnik(bBijela, bCrna, 480 - hH, 120, 480 + hH, 300);

  const double yGlava = Yf + U.Hef * s;
  for (int i = 0; i < Rs.nRedova; ++i) {
    const double x = 480 + Rs.xReda(i) * s;
    p.Linija(bCrvena, 3, x, 282, x, yGlava, false);
    p.Linija(bCrvena, 4, x - U.Dh * s / 2, yGlava, x + U.Dh * s / 2, yGlava, false);
  }
}

// The dimensions hef, Hf, Lf and zT and the plate's label; gives the X of the Hf dimension,
// right of which the values of the internal forces stand.
double NacrtajKotePresjeka(TPlatno& p, const TUlaz& U, const TRaspored& Rs, const TMjerePresjeka& M,
                           double strana) {
  const auto& [s, t, g, Yf, hf, hL, hP, hH, xA] = M;
  const double yGlava = Yf + U.Hef * s;
  // hef beside the anchor when its label fits inside the foundation, otherwise outside it in
  // front of Hf.
  const std::string hef = "hef = " + CijeliMm(U.Hef);
  const std::string Hf = "Hf = " + CijeliMm(U.Hf);
  double xHf = 480 + hL + 22;
  if (480 + xA + 48 + 10 + SirinaTeksta(hef) <= 480 + hL - 6) {
    KotaY(p, hef, Yf, yGlava, 480 + xA + 48);
  } else {
    KotaY(p, hef, Yf, yGlava, xHf);
    xHf += 10 + SirinaTeksta(hef) + 16;
  }
  KotaY(p, Hf, Yf, Yf + hf, xHf);
  KotaX(p, "Lf = " + CijeliMm(U.Lf), 480 - hL, 480 + hL, Yf + hf + 44);
  // zT, the tension row's lever arm, runs from the column's axis to the anchor's axis level with
  // the anchor's top above the plate: the band between the plate and the loads is free, while
  // inside the foundation the force tags, the heads and the other row leave no room for a label
  // in a thin member. The label stands beyond the anchor, away from the column. Between the
  // flanges the anchors take the uplift about the axis: there is no lever arm.
  if (!IzmeduPojasnica(Rs.Vrsta)) {
    const double xS = 480 + strana * xA;
    const double yZ = 282 - 6;  // the tick at the anchor ends on its top
    p.Linija(bSiva, 1, 480, 120, 480, 300, true);
    KotaXBezOznake(p, xS, 480, yZ);
    const std::string zT = "zT = " + CijeliMm(Rs.zT);
    p.Tekst(zT, bCrna, strana < 0 ? xS - 10 - SirinaTeksta(zT) : xS + 10, yZ - 13, false);
  }
  // The plate's label above the plate on the side of the compression, clear of zT.
  const std::string tp = "tp = " + CijeliMm(U.Tp) + ", podlivka tg = " + CijeliMm(U.Tg);
  p.Tekst(tp, bCrna, strana < 0 ? 480 + hP + 16 : 480 - hP - 16 - SirinaTeksta(tp), 300 - 30,
          false);
  return xHf;
}

// The loads act on the column in the sense of their signs: NEd (compression positive) down onto
// its top or up away from it, VEd to the right onto its left face or to the left onto its right
// face, MEd clockwise when positive. A zero load has no arrow.
void NacrtajOpterecenjaPresjeka(TPlatno& p, const TUlaz& U, const TMjerePresjeka& M) {
  const double hH = M.hH;
  const std::string nEd = "NEd = " + BrojZaPrikaz(U.NEd, 2) + " kN";
  if (U.NEd > 0) Strelica(p, bPlava, 480, 40, 480, 114);
  if (U.NEd < 0) Strelica(p, bPlava, 480, 114, 480, 40);
  p.Tekst(nEd, bPlava, 492, 40, false);
  const std::string vEd = "VEd = " + BrojZaPrikaz(U.VEd, 2) + " kN";
  if (U.VEd < 0) {
    Strelica(p, bPlava, 480 + hH + 144, 150, 480 + hH + 4, 150);
    p.Tekst(vEd, bPlava, 480 + hH + 8, 116, false);
  } else {
    if (U.VEd > 0) Strelica(p, bPlava, 480 - hH - 144, 150, 480 - hH - 4, 150);
    p.Tekst(vEd, bPlava, 480 - hH - 8 - SirinaTeksta(vEd), 116, false);
  }
  const double xM = 480 + hH + 70;
  if (U.MEd != 0) ZakrivljenaStrelica(p, bPlava, xM, 215, 30, U.MEd > 0);
  p.Tekst("MEd = " + BrojZaPrikaz(U.MEd, 2) + " kNm", bPlava, xM + 44, 202, false);
}

// Internal forces on the plate: the anchor row's tension down, beside its anchors on the side
// away from the axis, the compression under a flange up. Short tags under the arrows, their
// values listed from xV right of the foundation.
void NacrtajSilePresjeka(TPlatno& p, const TRez& R, const TMjerePresjeka& M, double strana,
                         double xV) {
  const auto& [s, t, g, Yf, hf, hL, hP, hH, xA] = M;
  std::vector<std::pair<std::string, TBoja>> vrijednosti;
  const TRaspored& Rs = R.Raspored;
  const bool izmedu = IzmeduPojasnica(Rs.Vrsta);
  // Yf and s by init-captures: clang before version 16 refuses a lambda that captures a
  // structured binding, and the fuzz build compiles with clang 14.
  auto sila = [&, yf = Yf, sk = s](const char* oznaka, double F, double x, bool vlak) {
    if (!(F > 0)) return;
    // A tension arrow stands beside its anchor line, its tag 6 units clear of it.
    if (vlak) x += (x > 480 ? 1 : -1) * (6 + SirinaTeksta(oznaka) / 2);
    // Between the flanges the compression acts on the axis; where a row of anchors stands there
    // the arrow stands right of it in the same way.
    if (!vlak && izmedu)
      for (int i = 0; i < Rs.nRedova; ++i)
        if (std::fabs(x - (480 + Rs.xReda(i) * sk)) < 6 + SirinaTeksta(oznaka) / 2)
          x = 480 + Rs.xReda(i) * sk + 6 + SirinaTeksta(oznaka) / 2;
    if (vlak)
      Strelica(p, bCrvena, x, yf + 4, x, yf + 74);
    else
      Strelica(p, bPlava, x, yf + 74, x, yf + 4);
    p.Tekst(oznaka, vlak ? bCrvena : bPlava, x, yf + 80, true);
    vrijednosti.push_back(
        {std::string(oznaka) + " = " + BrojZaPrikaz(F / NuKN, 2) + " kN", vlak ? bCrvena : bPlava});
  };
  const double xC = R.zC * s;
  sila("FT", R.FTEd, 480 + strana * xA, true);
  sila("FT2", R.FT2, 480 - strana * xA, true);
  sila("FC", R.FCEd, 480 - strana * xC, false);
  sila("FC2", R.FC2, 480 + strana * xC, false);
  for (std::size_t i = 0; i < vrijednosti.size(); ++i)
    p.Tekst(vrijednosti[i].first, vrijednosti[i].second, xV, Yf + 4 + 30.0 * static_cast<double>(i),
            false);
}

}  // namespace

void NacrtajPresjek(TPlatno& p, const TUlaz& U, const TRez& R) {
  const TMjerePresjeka M = MjerePresjeka(U, R.Raspored);
  NacrtajDijelovePresjeka(p, U, R.Raspored, M);
  const double strana = StranaVlaka(U);
  const double xHf = NacrtajKotePresjeka(p, U, R.Raspored, M, strana);
  NacrtajOpterecenjaPresjeka(p, U, M);
  const double xV = xHf + 10 + SirinaTeksta("Hf = " + CijeliMm(U.Hf)) + 40;
  NacrtajSilePresjeka(p, R, M, strana, xV);
}
