// Rotational stiffness of the joint and its classification, HRN EN 1993-1-8, 6.3 and 5.2.2.5.
// The components are springs of stiffness E k (6.3.2, table 6.11), the two sides of the joint
// springs at their lever arms (6.3.4, table 6.12); the stiffness shares the T-stubs, the
// prying test and the load case of the resistance, so that one load has one model.
//
// E          modulus of the steel in every coefficient, 210 000 [MPa]
// Ec         Ecm of the concrete, HRN EN 1992-1-1 table 3.1 [MPa]
// k13        concrete in compression with the grout, Ec sqrt(beff leff) / (1.275 E) [mm]
// k15        plate in bending under tension, 0.85 (with prying) or 0.425 leff1 tp^3 / mx^3 [mm]
// k16        anchors in tension, 1.6 (with prying) or 2.0 As / Lb [mm]
// kT, kC     the tension side (k15 and k16 in series) and the compressed side (k13) [mm]
// zT, zC, z  lever arms of the anchor row, the compressed T-stub and the joint [mm]
// eM, ek     eccentricity MEd / N of the load and e_k of the joint [mm]
// mi         stiffness ratio: 1 up to 2/3 Mj,Rd, then (1.5 MEd / Mj,Rd)^2.7 (6.3.1(6)) [-]
// Sjini, Sj  initial and secant rotational stiffness [Nmm/rad]
// EIcLc      E Ic / Lc of the column, Ic the strong-axis second moment of area [Nmm]
// Ncr        pi^2 E Ic / Lc^2 [N]; lambda0 = sqrt(A fy / Ncr) [-]
// SjKruti    the least S_j,ini of a rigid joint, 0 where the slenderness alone decides [Nmm/rad]
// SjZglob    0.5 E Ic / Lc, the pinned limit of beam-to-column joints, information only
// A base with its anchors between the flanges is nominally pinned and keeps every field at 0.
#include <cmath>
#include <numbers>

#include "Faze.h"
#include "Katalozi.h"
#include "Proracun.h"

namespace {
constexpr double E = 210000;
}  // namespace

void ProracunKrutosti(const TUlaz& U, TRez& R) {
  // Anchors between the flanges make a nominally pinned base: no moment, so no rotational
  // stiffness to classify.
  if (IzmeduPojasnica(R.Raspored.Vrsta)) return;
  // Table 6.11: the concrete under the compressed T-stub of the resistance.
  R.Ec = EcmBetona(U.Fck);
  R.k13 = R.Ec * std::sqrt(R.beff * R.leff) / (1.275 * E);
  // The plate and the anchors with the prying decision of the resistance (Lb <= Lb*).
  const double m3 = R.mx * R.mx * R.mx;
  R.k15 = (R.Odvajanje ? 0.85 : 0.425) * R.leff1 * U.Tp * U.Tp * U.Tp / m3;
  R.k16 = (R.Odvajanje ? 1.6 : 2.0) * U.As / R.Lb;
  // The plate and the anchors carry the same row force: springs in series.
  R.kT = 1 / (1 / R.k15 + 1 / R.k16);
  R.kC = R.k13;

  // Table 6.12. z is the lever arm of the load case the resistance took.
  double brojnik = 0;  // 1/kT + 1/kC of the two springs the rotation stretches
  R.ek = 0;
  R.eFaktor = 1;
  switch (R.Slucaj) {
    case 'A': {
      R.ek = (R.zC * R.kC - R.zT * R.kT) / (R.kT + R.kC);
      brojnik = 1 / R.kT + 1 / R.kC;
      // e / (e + ek) written as M / (M + N ek), which holds N = 0 (infinite e, pure bending).
      // In case A e >= zT or e <= -zC while -zT < ek < zC, so M + N ek is zero only for an
      // unloaded joint, which is in pure bending as well.
      const double d = R.MEd + R.N * R.ek;
      R.eFaktor = d == 0 ? 1.0 : R.MEd / d;
      break;
    }
    case 'B':
      brojnik = 2 / R.kT;
      break;
    case 'C':
      brojnik = 2 / R.kC;
      break;
    default:
      break;
  }
  R.eBeskonacan = R.N == 0;
  R.eM = R.eBeskonacan ? 0.0 : R.MEd / R.N + 0.0;
  // Sj,ini = E z^2 / sum(1/k) e / (e + ek)
  R.Sjini = brojnik > 0 ? E * R.z * R.z / brojnik * R.eFaktor : 0.0;
  R.Sjini3 = R.Sjini / 3;

  // 6.3.1(6) with psi = 2.7 for a base plate; beyond Mj,Rd the stiffness is not defined.
  R.MjOmjer = R.MEd == 0 ? 0.0 : Kvocijent(R.MEd, R.MjRd);
  R.SjOdredjen = R.MjOmjer <= 1;
  R.mi = 0;
  R.Sj = 0;
  if (R.SjOdredjen) {
    R.mi = 3 * R.MjOmjer <= 2 ? 1.0 : std::pow(1.5 * R.MjOmjer, 2.7);
    R.Sj = R.Sjini / R.mi;
  }

  // 5.2.2.5(2): the column over its height Lc against the frame's sway.
  R.EIcLc = E * R.Iy / U.Lc;
  R.Ncr = std::numbers::pi * std::numbers::pi * R.EIcLc / U.Lc;
  R.lambda0 = std::sqrt(R.Astup * U.FyS / R.Ncr);
  R.SjZglob = 0.5 * R.EIcLc;
  R.Pridrzan = U.Pridrzan;
  if (!U.Pridrzan)
    R.SjKruti = 30 * R.EIcLc;
  else if (R.lambda0 <= 0.5)
    R.SjKruti = 0;
  else if (R.lambda0 < 3.93)
    R.SjKruti = 7 * (2 * R.lambda0 - 1) * R.EIcLc;
  else
    R.SjKruti = 48 * R.EIcLc;
  R.Kruti = (U.Pridrzan && R.lambda0 <= 0.5) || R.Sjini >= R.SjKruti;
}
