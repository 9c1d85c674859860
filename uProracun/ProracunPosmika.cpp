// Shear of the joint in the plane of the moment.
// HRN EN 1993-1-8, 6.2.2: friction under the plate plus the anchors that take shear, each the
// smaller of the bearing of the plate and the anchor as a bolt in shear.
// HRN EN 1992-4, 7.2.2: the share of the shear the anchors take, steel failure with or without
// lever arm (6.2.2.3), pry-out, and concrete edge failure towards the x face and along the
// y face.
//
//   FfRd               friction resistance under the plate, Cf,d * compression   [N]
//   alfad, alfab, k1b  factors of the bearing of the plate at the anchor         [-]
//   alfabc             shear factor of the anchor as a bolt                      [-]
//   F1vbRd             bearing resistance of the plate at one anchor, Fb,Rd      [N]
//   F2vbRd, FvbRd      shear of one anchor as a bolt, and the smaller of the two [N]
//   FvRd               shear resistance of the joint                             [N]
//   df                 largest hole with which every anchor takes shear          [mm]
//   d0Normalna         normal clearance hole of the anchor                       [mm]
//   nV                 anchors that take the shear, 4 or 2                       [-]
//   VEdsid, VEds       shear on the anchors and on one anchor                    [N]
//   gamaMsV            partial factor for steel failure in shear                 [-]
//   gamaMsVStalan      gamaMsV fixed at 1.5 (fub > 800 MPa or fyb / fub > 0.8)   [-]
//   ds                 diameter of the stressed section of the anchor            [mm]
//   la                 lever arm of the shear                                    [mm]
//   Wel                elastic section modulus of the anchor                     [mm3]
//   MRks0, MRks        bending resistance of the anchor, reduced by the tension  [Nmm]
//   VRks, VRds         steel resistance of one anchor in shear                   [N]
//   k6, k8             factors of the steel and of the pry-out resistance        [-]
//   VRkcp, VRdcp       pry-out resistance of the anchors that take shear         [N]
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Faze.h"
#include "PromjerRupe.h"
#include "Proracun.h"
#include "ProracunRuba.h"
#include "ProracunStosca.h"

void ProracunPosmika(const TUlaz& U, TRez& R) {
  const TRaspored& Rs = R.Raspored;
  // Friction and bolts.
  R.FfRd = R.NcEd > 0 ? U.Cfd * R.NcEd : 0;

  // A hole larger than the limit of the table lets only the row nearest the edge take shear.
  R.df = PromjerRupe(U.D);
  const bool velikaRupa = U.D0 > R.df;
  R.nV = velikaRupa ? Rs.nURedu : Rs.nS;
  if (velikaRupa)
    DodajUpozorenje(R, vuVelikaRupa,
                    "Rupa u ploči veća je od dopuštene (HRN EN 1992-4, tablica 6.1): posmik "
                    "preuzima samo red od 2 sidra.");

  // F1,vb,Rd is the bearing of the plate at the anchor, Fb,Rd = k1 alfab fu,P d tp / gamaM2
  // (table 3.4). The shear acts along x: end distance ex, spacing along x of the rows; across it
  // the edge distance e and the spacing w.
  const double d0 = U.D0;
  // alfad = min(ex / (3 d0); 2 ax / (3 d0) - 1/4), alfab = min(alfad; fub / fu,P; 1)
  R.alfad = std::min(R.ex / (3 * d0), Rs.sx / (3 * d0) - 0.25);
  R.alfab = std::min({R.alfad, U.Fub / U.FuP, 1.0});
  // k1 = min(2.8 e / d0 - 1.7; 1.4 w / d0 - 1.7; 2.5) >= 0, times 0.8 for a hole larger than
  // the normal clearance hole.
  R.k1b = std::max(0.0, std::min({2.8 * R.e / d0 - 1.7, 1.4 * R.w / d0 - 1.7, 2.5}));
  R.d0Normalna = NormalnaRupa(U.D);
  R.RupaVecaOdNormalne = d0 > R.d0Normalna;
  if (R.RupaVecaOdNormalne) R.k1b *= 0.8;
  R.F1vbRd = R.k1b * R.alfab * U.FuP * U.D * U.Tp / U.GM2;
  // alfa_bc = 0.44 - 0.0003 fyb
  R.alfabc = 0.44 - 0.0003 * U.Fyb;
  // F2,vb,Rd = kn alfa_bc fub As / gamaM2: the anchor's shear through its thread, 0.85 of it
  // for a cut thread; the plate's bearing F1,vb,Rd is no thread resistance.
  R.F2vbRd = FaktorNavoja(U) * R.alfabc * U.Fub * U.As / U.GM2;
  R.FvbRd = std::min(R.F1vbRd, R.F2vbRd);
  // Fv,Rd = Ff,Rd + nV Fvb,Rd: only the anchors that take shear count.
  R.FvRd = R.FfRd + R.nV * R.FvbRd;
  R.VEdsid = U.Trenje ? std::max(0.0, R.VEd - R.FfRd) : R.VEd;
  R.VEds = R.VEdsid / R.nV;

  // gamaMs,V = 1.5 for fub > 800 MPa or fyb / fub > 0.8, else fub / fyb >= 1.25; the 0.001
  // keeps class 8.8 (fyb / fub exactly 0.8) in the second branch.
  R.gamaMsVStalan = U.Fub > 800 || U.Fyb > 0.8 * U.Fub + 0.001;
  R.gamaMsV = R.gamaMsVStalan ? 1.5 : std::max(1.25, U.Fub / U.Fyb);
  R.k6Do500 = U.Fub <= 500;
  R.k6 = R.k6Do500 ? 0.6 : 0.5;

  // Without lever arm only on grout at most d/2 thick and at least 30 MPa strong.
  R.SKrakom = U.D / 2 < U.Tg || U.FckG < 30;
  R.la = R.ds = R.Wel = R.MRks0 = R.MRks = 0;
  if (R.SKrakom) {
    // l = a3 + e1 with a3 = 0.5 d and e1 = tg + tp / 2
    R.la = 0.5 * U.D + U.Tg + 0.5 * U.Tp;
    // ds = sqrt(4 As / pi), Wel = pi ds^3 / 32
    R.ds = std::sqrt(4 * U.As / std::numbers::pi);
    R.Wel = std::numbers::pi * R.ds * R.ds * R.ds / 32;
    R.MRks0 = 1.2 * R.Wel * U.Fub;
    // MRk,s = M0Rk,s (1 - NEd / NRd,s), never negative
    R.MRks = R.MRks0 * std::max(0.0, 1 - Omjer(R.NEds, R.NRds));
    // VRk,s = alfaM MRk,s / l
    R.VRks = U.AlfaM * R.MRks / R.la;
  } else {
    R.VRks = R.k6 * U.As * U.Fub;
  }
  R.VRds = R.VRks / R.gamaMsV;

  // Pry-out: k8 times the cone of the anchors that take the shear, without eccentricity.
  // gamaInst does not apply to concrete failure in shear.
  R.k8 = U.Hef >= 60 ? 2.0 : 1.0;
  ProracunStosca(U, Rs, R.nV == Rs.nS, 0, R.gamaMc, R.StozacCp, &R.StozacRed);
  R.VRkcp = R.k8 * R.StozacCp.NRkc;
  R.VRdcp = R.VRkcp / U.GC;

  // Concrete edge failure. Towards the x face the row nearest it takes the whole shear; at the
  // y face the shear runs along the edge and the anchors there, one of each row that takes
  // shear, take a row's share of it.
  const double cx = Rs.cx;
  const double cy = Rs.cy;
  const double VEdY = R.VEdsid / Rs.nURedu;
  ProracunRuba(U, true, cx, cy, cy, Rs.sy, 0, R.VEdsid, U.GC, R.RubX);
  if (R.nV == Rs.nS)
    ProracunRuba(U, true, cy, cx, cx, Rs.sx, std::numbers::pi / 2, VEdY, U.GC, R.RubY);
  else
    ProracunRuba(U, false, cy, cx, cx, 0, std::numbers::pi / 2, VEdY, U.GC, R.RubY);
}
