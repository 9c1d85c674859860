// Concrete cone of one anchor, of a row of two or of the group of headed anchors in tension,
// HRN EN 1992-4, 7.2.1.4, in a rectangular foundation concentric with the column.
//
//   hef        embedment depth used: hef, or h'ef near three or more edges  [mm]
//   ccrN, scrN characteristic edge distance 1.5 hef and spacing 3 hef       [mm]
//   Grupa      the cone of the group of four, else of one row              [-]
//   cx, cxd    row to the near and to the far face in x                     [mm]
//   cmax, smax largest close edge distance and largest spacing, for h'ef    [mm]
//   cy         anchor to its own face in y                                  [mm]
//   AcN, AcN0  projected area of the cone and of one free anchor            [mm2]
//   psisN, psireN, psiecN   edge, shell spalling and eccentricity factors   [-]
//   NRkc0, NRkc, NRdc       resistances                                     [N]
#include "ProracunStosca.h"

#include <algorithm>
#include <cmath>

#include "Faze.h"
#include "Konstante.h"
#include "Potencija.h"

namespace {
// The cone with the given edges (the four edge distances), the largest spacing that counts for
// h'ef, and the two sides of Ac,N as functions of ccr,N and scr,N.
template <class Stranice>
void IzracunajStozac(const TUlaz& U, const double (&rubovi)[4], double smax, Stranice stranice,
                     bool Grupa, double cmin, double eN, double gama, TStozac& S,
                     const TStozac* Prethodni) {
  // Close edges are those nearer than 1.5 hef of the given depth.
  const double c0 = 1.5 * U.Hef;
  const double s0 = 3 * U.Hef;
  int blizu = 0;
  double cmax = 0;
  for (double c : rubovi) {
    if (c < c0) {
      ++blizu;
      cmax = std::max(cmax, c);
    }
  }
  S.Grupa = Grupa;
  S.Umanjen = blizu >= 3;
  S.cmax = cmax;

  // h'ef = min(hef; max(cmax / ccr,N * hef; smax / scr,N * hef))
  S.hef = U.Hef;
  S.smax = 0;
  if (S.Umanjen) {
    S.smax = smax;
    S.hef = std::min(U.Hef, std::max(cmax / c0 * U.Hef, S.smax / s0 * U.Hef));
  }
  S.ccrN = 1.5 * S.hef;
  S.scrN = 3 * S.hef;
  stranice(S);
  S.AcN = S.lx * S.ly;
  S.AcN0 = S.scrN * S.scrN;

  // psi_s,N = 0.7 + 0.3 c / ccr,N <= 1, with the smallest edge distance
  S.psisN = std::min(1.0, 0.7 + 0.3 * cmin / S.ccrN);
  // psi_re,N = 0.5 + hef / 200 <= 1, unless the reinforcement is at least 150 mm apart
  S.psireN = U.ArmRaz ? 1.0 : std::min(1.0, 0.5 + S.hef / 200);
  // psi_ec,N = 1 / (1 + 2 eN / scr,N) <= 1
  S.eN = std::fabs(eN);
  S.psiecN = std::min(1.0, 1 / (1 + 2 * S.eN / S.scrN));

  // N0Rk,c = k1 sqrt(fck) hef^1.5, k1 = 8.9 cracked, 12.7 uncracked; with splitting
  // reinforcement always the cracked value.
  // It depends on hef alone, so a cone of the same depth gives it without another power.
  const double k1 = FaktoriStoscaICupanja(U).k1;
  if (Prethodni && Prethodni->hef == S.hef)
    S.NRkc0 = Prethodni->NRkc0;
  else
    S.NRkc0 = k1 * std::sqrt(U.Fck) * PotencijaJedanIPol(S.hef);
  S.NRkc = S.NRkc0 * S.AcN / S.AcN0 * S.psisN * S.psireN * S.psiecN;
  S.NRdc = S.NRkc / gama;
}
}  // namespace

void ProracunStosca(const TUlaz& U, const TRaspored& Rs, bool Grupa, double eN, double gama,
                    TStozac& S, const TStozac* Prethodni) {
  const double cx = Rs.cx;
  const double cxd = Rs.cxd;
  const double cy = Rs.cy;
  // The group has its second x edge at cx too (the row at -ax); the row sees the far face at
  // cxd. A layout of one row has no spacing along x (sx = 0).
  const double rubovi[4] = {cx, Grupa ? cx : cxd, cy, cy};
  const double smax = Grupa ? std::max(Rs.sx, Rs.sy) : Rs.sy;
  const auto stranice = [&](TStozac& T) {
    if (Grupa)
      T.lx = 2 * std::min(T.ccrN, cx) + std::min(T.scrN, Rs.sx);
    else
      T.lx = std::min(cx, T.ccrN) + std::min(cxd, T.ccrN);
    T.ly = 2 * std::min(cy, T.ccrN) + std::min(Rs.sy, T.scrN);
  };
  IzracunajStozac(U, rubovi, smax, stranice, Grupa, std::min(cx, cy), eN, gama, S, Prethodni);
}

void ProracunStoscaSidra(const TUlaz& U, const TRaspored& Rs, double gama, TStozac& S,
                         const TStozac* Prethodni) {
  // The anchor at (ax, +ay) of a single row: cx to both x faces, cy to its own y face and
  // Bf - cy to the other.
  const double cx = Rs.cx;
  const double cy = Rs.cy;
  const double cyd = U.Bf - cy;
  const double rubovi[4] = {cx, cx, cy, cyd};
  const auto stranice = [&](TStozac& T) {
    T.lx = 2 * std::min(cx, T.ccrN);
    T.ly = std::min(cy, T.ccrN) + std::min(cyd, T.ccrN);
  };
  IzracunajStozac(U, rubovi, 0, stranice, false, std::min(cx, cy), 0, gama, S, Prethodni);
}
