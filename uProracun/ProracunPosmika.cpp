// Shear of the joint along x (the plane of the moment) and along y.
// HRN EN 1993-1-8, 6.2.2: friction under the plate plus the anchors that take shear, each the
// smaller of the bearing of the plate and the anchor as a bolt in shear; friction and the anchors
// take the resultant of the two components.
// HRN EN 1992-4, 7.2.2: the share of the shear the anchors take, steel failure with or without
// lever arm (6.2.2.3), pry-out, and concrete edge failure towards the x face and towards the
// y face, each with the component at right angles to the face and the one along it
// (6.2.2.2 c, 7.2.2.5).
//
//   FfRd               friction resistance under the plate, Cf,d * compression   [N]
//   alfad, alfab, k1b  factors of the bearing of the plate at the anchor, shear
//                      along x; alfady, alfaby, k1by the same along y           [-]
//   alfabc             shear factor of the anchor as a bolt                      [-]
//   F1vbRd, Fby        bearing resistance of the plate at one anchor, Fb,Rd,
//                      along x and along y                                       [N]
//   FbRd               the bearing the shear's components meet                   [N]
//   F2vbRd, FvbRd      shear of one anchor as a bolt, and the smaller of the two [N]
//   FvRd               shear resistance of the joint                             [N]
//   df                 largest hole with which every anchor takes shear          [mm]
//   d0Normalna         normal clearance hole of the anchor                       [mm]
//   nV                 anchors that take the shear: all, or half of them         [-]
//   VEdsid, VEds       shear on the anchors and on one anchor                    [N]
//   VEdsidx, VEdsidy   the components of VEdsid along x and y                    [N]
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

namespace {
// The angle of the shear to the normal of an edge, from its component at right angles to the
// edge and the one along it; without shear the angle of the check's own direction. A shear along
// one axis gives exactly 0 or pi/2, which the edge factor folds without a library call.
double KutPosmika(double Vokomito, double Vuzduz, double bezPosmika) {
  if (Vokomito == 0 && Vuzduz == 0) return bezPosmika;
  if (Vuzduz == 0) return 0;
  if (Vokomito == 0) return std::numbers::pi / 2;
  return std::atan2(Vuzduz, Vokomito);
}
}  // namespace

void ProracunPosmika(const TUlaz& U, TRez& R) {
  const TRaspored& Rs = R.Raspored;
  const bool jedanRed = Rs.nRedova == 1;
  // Friction and bolts.
  R.FfRd = R.NcEd > 0 ? U.Cfd * R.NcEd : 0;

  // A hole larger than the limit of the table lets only the anchors nearest the edge take
  // shear: a row of two, or one of the two anchors of a single row.
  R.df = PromjerRupe(U.D);
  const bool velikaRupa = U.D0 > R.df;
  R.nV = velikaRupa ? Rs.nS / 2 : Rs.nS;
  if (velikaRupa)
    DodajUpozorenje(R, vuVelikaRupa,
                    jedanRed ? "Rupa u ploči veća je od dopuštene (HRN EN 1992-4, tablica 6.1): "
                               "posmik preuzima samo jedno sidro."
                             : "Rupa u ploči veća je od dopuštene (HRN EN 1992-4, tablica 6.1): "
                               "posmik preuzima samo red od 2 sidra.");

  // F1,vb,Rd is the bearing of the plate at the anchor, Fb,Rd = k1 alfab fu,P d tp / gamaM2
  // (table 3.4). Shear along x: end distance ex, spacing along x of the rows (none in a single
  // row); across it the edge distance e and the spacing w.
  const double d0 = U.D0;
  // alfad = min(ex / (3 d0); 2 ax / (3 d0) - 1/4), alfab = min(alfad; fub / fu,P; 1)
  R.alfad = jedanRed ? R.ex / (3 * d0) : std::min(R.ex / (3 * d0), Rs.sx / (3 * d0) - 0.25);
  R.alfab = std::min({R.alfad, U.Fub / U.FuP, 1.0});
  // k1 = min(2.8 e / d0 - 1.7; 1.4 w / d0 - 1.7; 2.5) >= 0, times 0.8 for a hole larger than
  // the normal clearance hole.
  R.k1b = std::max(0.0, std::min({2.8 * R.e / d0 - 1.7, 1.4 * R.w / d0 - 1.7, 2.5}));
  R.d0Normalna = NormalnaRupa(U.D);
  R.RupaVecaOdNormalne = d0 > R.d0Normalna;
  if (R.RupaVecaOdNormalne) R.k1b *= 0.8;
  R.F1vbRd = R.k1b * R.alfab * U.FuP * U.D * U.Tp / U.GM2;
  // Shear along y: the end distance is e and the spacing w; across it ex and the spacing of
  // the rows, none in a single row.
  // alfady = min(e / (3 d0); w / (3 d0) - 1/4), k1by = min(2.8 ex / d0 - 1.7;
  // 1.4 2 ax / d0 - 1.7; 2.5) >= 0
  R.alfady = std::min(R.e / (3 * d0), R.w / (3 * d0) - 0.25);
  R.alfaby = std::min({R.alfady, U.Fub / U.FuP, 1.0});
  const double k1Rub = 2.8 * R.ex / d0 - 1.7;
  R.k1by = std::max(
      0.0, jedanRed ? std::min(k1Rub, 2.5) : std::min({k1Rub, 1.4 * Rs.sx / d0 - 1.7, 2.5}));
  if (R.RupaVecaOdNormalne) R.k1by *= 0.8;
  R.Fby = R.k1by * R.alfaby * U.FuP * U.D * U.Tp / U.GM2;
  // alfa_bc = 0.44 - 0.0003 fyb
  R.alfabc = 0.44 - 0.0003 * U.Fyb;
  // F2,vb,Rd = kn alfa_bc fub As / gamaM2: the anchor's shear through its thread, 0.85 of it
  // for a cut thread; the plate's bearing F1,vb,Rd is no thread resistance.
  R.F2vbRd = FaktorNavoja(U) * R.alfabc * U.Fub * U.As / U.GM2;
  // The plate bears in the direction of each component that acts; with both, the smaller.
  R.FbRd = R.VEd > 0 && R.VEdy > 0 ? std::min(R.F1vbRd, R.Fby) : R.VEdy > 0 ? R.Fby : R.F1vbRd;
  R.FvbRd = std::min(R.FbRd, R.F2vbRd);
  // Fv,Rd = Ff,Rd + nV Fvb,Rd: only the anchors that take shear count.
  R.FvRd = R.FfRd + R.nV * R.FvbRd;
  R.VEdsid = U.Trenje ? std::max(0.0, R.VRez - R.FfRd) : R.VRez;
  R.VEds = R.VEdsid / R.nV;
  // The anchors' shear keeps the direction of the resultant.
  if (R.VEdy == 0) {
    R.VEdsidx = R.VEdsid;
    R.VEdsidy = 0;
  } else if (R.VEd == 0) {
    R.VEdsidx = 0;
    R.VEdsidy = R.VEdsid;
  } else {
    R.VEdsidx = R.VEdsid * R.VEd / R.VRez;
    R.VEdsidy = R.VEdsid * R.VEdy / R.VRez;
  }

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
  if (R.nV == 1)
    ProracunStoscaSidra(U, Rs, R.gamaMc, R.StozacCp, &R.StozacRed);
  else
    ProracunStosca(U, Rs, R.nV == Rs.nS, 0, R.gamaMc, R.StozacCp, &R.StozacRed);
  R.VRkcp = R.k8 * R.StozacCp.NRkc;
  R.VRdcp = R.VRkcp / U.GC;

  // Concrete edge failure. At each face the anchors nearest it take the whole component
  // towards it, and their share k / nV of the component along it, which all nV anchors share.
  // The x face: the pair of a row, w apart, or the one anchor of a single row that takes shear.
  // The y face: one anchor of each row, 2 ax apart, when both rows take shear, else one.
  const double cx = Rs.cx;
  const double cy = Rs.cy;
  const int kx = R.nV == 1 ? 1 : 2;
  const double VxOkomito = R.VEdsidx, VxUzduz = R.VEdsidy * kx / R.nV;
  if (kx == 2)
    ProracunRuba(U, true, cx, cy, cy, Rs.sy, KutPosmika(VxOkomito, VxUzduz, 0),
                 Rezultanta(VxOkomito, VxUzduz), U.GC, R.RubX);
  else
    ProracunRuba(U, false, cx, cy, U.Bf - cy, 0, KutPosmika(VxOkomito, VxUzduz, 0),
                 Rezultanta(VxOkomito, VxUzduz), U.GC, R.RubX);
  R.RubX.VOkomito = VxOkomito;
  R.RubX.VUzduz = VxUzduz;
  const int ky = R.nV == 4 ? 2 : 1;
  const double VyOkomito = R.VEdsidy, VyUzduz = R.VEdsidx * ky / R.nV;
  const double alfaVy = KutPosmika(VyOkomito, VyUzduz, std::numbers::pi / 2);
  if (ky == 2)
    ProracunRuba(U, true, cy, cx, cx, Rs.sx, alfaVy, Rezultanta(VyOkomito, VyUzduz), U.GC, R.RubY);
  else
    ProracunRuba(U, false, cy, cx, cx, 0, alfaVy, Rezultanta(VyOkomito, VyUzduz), U.GC, R.RubY);
  R.RubY.VOkomito = VyOkomito;
  R.RubY.VUzduz = VyUzduz;
}
