// Headed anchors in tension, HRN EN 1992-4, 7.2.1: steel failure, pull-out, concrete cone,
// splitting and blow-out. The anchors carry the row force increased by the prying force Q.
//
//   gamaMsN, gamaMc   partial factors for steel and for concrete in tension        [-]
//   NRks, NRds        steel resistance of one anchor                               [N]
//   dhef              head diameter that bears, min(dh; 6 th + d)                  [mm]
//   Ah                bearing area of the head, pi/4 (dhef^2 - d^2)                [mm2]
//   NRkp, NRdp        pull-out resistance of one anchor                            [N]
//   nv                anchors in tension: 0, 2 or 4                                [-]
//   NEds, NEdg        tension of the most loaded anchor and of the group           [N]
//   psihsp            member depth factor for splitting                            [-]
//   NRksp0, NRksp, NRdsp  splitting resistance                                     [N]
//   cx, cy            edge distances of the anchor rows to the foundation faces    [mm]
//   cxd, cmin         a row to the far face in x, and the smaller of cx and cy     [mm]
//   sx                spacing of the two rows in x, 2 ax                           [mm]
//
// Anchors between the flanges: the T-stub around the web loads every anchor alike, so the cone
// is the group's without eccentricity and each anchor carries (FT,Ed + Q) / nS.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Faze.h"
#include "Konstante.h"
#include "ProracunIzboja.h"
#include "ProracunStosca.h"

namespace {
// psi_h,sp = min(a^(2/3); max(1; b^(2/3)); 2). The power grows with its base, so the second one
// is needed only when b is not clearly above a (the margin dwarfs the rounding of either power).
double PsiHSp(double a, double b) {
  const double pa = std::pow(a, 2.0 / 3);
  if (b > a * (1 + 1e-9)) return std::min(pa, 2.0);
  return std::min({pa, std::max(1.0, std::pow(b, 2.0 / 3)), 2.0});
}
}  // namespace

void ProracunSidaraVlak(const TUlaz& U, TRez& R) {
  const TRaspored& Rs = R.Raspored;
  const double cx = Rs.cx;
  const double cy = Rs.cy;
  const double cmin = std::min(cx, cy);
  R.cmin = cmin;

  // Steel and pull-out, per anchor.
  // gamaMs,N = 1.2 fub / fyb >= 1.4
  R.gamaMsN = std::max(1.4, 1.2 * U.Fub / U.Fyb);
  R.NRks = U.As * U.Fub;
  // N_Rd,s = kn N_Rk,s / gamaMs,N: a cut thread keeps 0.85 of it.
  R.NRds = FaktorNavoja(U) * R.NRks / R.gamaMsN;
  // Only a head up to 6 th + d bears: Ah = pi/4 (dh,ef^2 - d^2), dh,ef = min(dh; 6 th + d),
  // for pull-out and blow-out alike.
  R.dhef = std::min(U.Dh, 6 * U.Th + U.D);
  R.Ah = std::numbers::pi / 4 * (R.dhef * R.dhef - U.D * U.D);
  // NRk,p = k2 Ah fck, k2 = 7.5 cracked, 10.5 uncracked; with splitting reinforcement always
  // the cracked value.
  R.NRkp = FaktoriStoscaICupanja(U).k2 * R.Ah * U.Fck;
  R.NRdp = R.NRkp / R.gamaMc;

  // The loads and the governing cone: one row in case A, the group of four in case B, with
  // the resultant of the two row forces off the centre of the group; between the flanges the
  // group of all the anchors.
  const bool izmedu = IzmeduPojasnica(Rs.Vrsta);
  ProracunStosca(U, Rs, izmedu, 0, R.gamaMc, R.StozacRed);
  R.Stozac = R.StozacRed;
  R.nv = 0;
  R.NEds = 0;
  R.NEdg = 0;
  if (R.Vlak && izmedu) {
    R.nv = Rs.nS;
    R.NEdg = R.FTEd + R.Q;
    R.NEds = (R.FTEd + R.Q) / Rs.nS;
  } else if (R.Vlak) {
    if (R.Slucaj == 'B') {
      R.nv = Rs.nS;
      // eN = (FT,Ed - FT2) / (FT,Ed + FT2) * zT
      const double eN = (R.FTEd - R.FT2) / (R.FTEd + R.FT2) * Rs.zT;
      ProracunStosca(U, Rs, true, eN, R.gamaMc, R.Stozac, &R.StozacRed);
      // The prying force of the more loaded row is taken on the second row too.
      R.NEdg = R.FTEd + R.FT2 + 2 * R.Q;
    } else {
      R.nv = Rs.nURedu;
      R.NEdg = R.FTEd + R.Q;
    }
    R.NEds = (R.FTEd + R.Q) / Rs.nURedu;
  }

  // Splitting. The check may be left out when every edge is at least 1.2 ccr,sp away (ccr,sp
  // taken as 1.5 hef, undiminished) and the member is at least hmin deep, or when
  // reinforcement limits the splitting cracks.
  R.Cijepanje = R.Vlak && !U.ArmCij && (1.2 * 1.5 * U.Hef > cmin || U.Hf < U.Hmin);
  // psi_h,sp = (h / hmin)^(2/3) <= max(1; ((hef + 1.5 c1) / hmin)^(2/3)) and <= 2
  R.psihsp = PsiHSp(U.Hf / U.Hmin, (U.Hef + 1.5 * cmin) / U.Hmin);
  R.NRksp0 = std::min(R.NRkp, R.Stozac.NRkc0);
  // The areas and factors of the governing cone are reused.
  const TStozac& S = R.Stozac;
  R.NRksp = R.NRksp0 * S.AcN / S.AcN0 * S.psisN * S.psireN * S.psiecN * R.psihsp;
  R.NRdsp = R.NRksp / R.gamaMc;

  // Blow-out, where a row stands within 0.5 hef of a face; of the x and the y face the one
  // with the larger utilisation governs, the x face on a tie.
  R.Izboj = TIzboj{};
  if (!R.Vlak) return;
  if (izmedu) {
    // The x face has the anchors of the row nearest it, w apart, with their share 2/nS of the
    // uplift; the y face one anchor of each row, 2 ax apart (one anchor in a single row).
    if (cx <= 0.5 * U.Hef)
      ProracunIzboja(U, Rs.nURedu, "x", cx, cy, Rs.sy, (R.FTEd + R.Q) * Rs.nURedu / Rs.nS, 0, R.Ah,
                     R.gamaMc, R.Izboj);
    if (cy <= 0.5 * U.Hef) {
      TIzboj Y;
      ProracunIzboja(U, Rs.nRedova, "y", cy, cx, Rs.sx, R.NEds * Rs.nRedova, 0, R.Ah, R.gamaMc, Y);
      if (!R.Izboj.Potrebna || Y.Eta > R.Izboj.Eta) R.Izboj = Y;
    }
    return;
  }
  // The anchors of the tension row carry equal forces.
  if (cx <= 0.5 * U.Hef)
    ProracunIzboja(U, Rs.nURedu, "x", cx, cy, Rs.sy, R.FTEd + R.Q, 0, R.Ah, R.gamaMc, R.Izboj);
  if (cy <= 0.5 * U.Hef) {
    TIzboj Y;
    if (R.Slucaj == 'B') {
      // One anchor of each row at the y face, each with its row's share: F1 = (FT,Ed + Q) / n
      // >= F2 = (FT2 + Q) / n, sx apart, so that their resultant lies
      // eN = (F1 - F2) / (F1 + F2) sx / 2 off their centre.
      const double F1 = (R.FTEd + R.Q) / Rs.nURedu, F2 = (R.FT2 + R.Q) / Rs.nURedu;
      ProracunIzboja(U, Rs.nRedova, "y", cy, cx, Rs.sx, F1 + F2, (F1 - F2) / (F1 + F2) * Rs.sx / 2,
                     R.Ah, R.gamaMc, Y);
    } else {
      // The corner anchor of the tension row.
      ProracunIzboja(U, 1, "y", cy, cx, 0, R.NEds, 0, R.Ah, R.gamaMc, Y);
    }
    if (!R.Izboj.Potrebna || Y.Eta > R.Izboj.Eta) R.Izboj = Y;
  }
}
