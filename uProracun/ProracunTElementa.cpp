// The tension side of the joint: one row of two anchors outside a column flange acting with the
// plate as an equivalent T-stub in tension (HRN EN 1993-1-8, 6.2.4 and 6.2.6.11), effective
// lengths of table 6.6 for a bolt row outside the tension flange, prying per table 6.2 with the
// anchor elongation length of 6.2.6.12, and an elastic estimate of the prying force of the row.
//
// mx              anchor axis to the toe of the flange weld [mm]
// ex, e           anchor axis to the plate edge in x and in y [mm]
// w               spacing of the two anchors of a row [mm]
// n               lever arm of the prying force in mode 2, at most mx125 = 1.25 mx [mm]
// leffcp, leffnc  effective lengths, circular and non-circular yield patterns [mm], the
//                 smallest of their candidates leffcp1..3 and leffnc1..4
// leff1, leff2    effective lengths for modes 1 and 2 [mm]
// Mpl1Rd, Mpl2Rd  plastic moment of the plate over leff1, leff2 [Nmm]
// Lb, LbStar      anchor elongation length and the limit below which prying develops [mm]
// nb              anchor rows in tension in LbStar [-]
// kNavoj          0.85 for a cut thread (3.6.1(3)), else 1 [-]
// FtRd            tension resistance of one anchor as a bolt, table 3.4 [N]
// s, eMat, dm     nut width across flats and across corners, their mean [mm]
// BpRd            punching of the plate under the nut, table 3.4 [N]
// FtBpRd          the anchor's tension resistance, min(FtRd; BpRd) [N]; SigmaFtRd of a row [N]
// FT1Rd..FT3Rd    resistances of failure modes 1 (with the benefit of prying, which a base
//                 plate may not take: not used), 2, 3; FT12Rd modes 1-2 without prying [N]
// FTplRd          plate and anchors as a T-stub in tension [N]. Prying forces are not taken
//                 into account for the thickness of a base plate (6.2.6.11(2)): mode 1 is
//                 always FT12Rd; the prying force Q stays a load of the anchors.
// FTfcRd          column flange in tension [N]
// I               second moment of area of the plate strip of one anchor [mm4]
// QKoef, Q        prying force per unit row force [-] and prying force of the row [N]
//
// Anchors between the flanges: the plate is the flange of a T-stub whose web is the column web,
// a bolt row the two anchors at +-ay, one each side of the web; one row (nr = 1) or two rows
// p = 2 ax apart (nr = 2). Table 6.6 lengths of a row not next to a stiffener: the column
// flanges only add strength (a mechanism of the plate between them is one of the unstiffened
// plate with equal dissipation), so these lengths are a lower bound.
// m, m2           anchor axis to the toe of the web weld and of the flange weld [mm]
// beffwb, FtwbRd  the column web in tension (6.2.6.8): its effective width, leff1 capped at
//                 the web's clear length h - 2 tf on the safe side [mm], and resistance [N]
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Faze.h"
#include "Pravila.h"

void UdaljenostiPloce(const TUlaz& U, TRez& R) {
  // The T-stub's names for the distances of the tension row: mx = ax - H/2 - 0.8 af sqrt(2),
  // the weld toe lying 0.8 of the leg length af sqrt(2) beyond the flange face.
  const TRaspored& Rs = R.Raspored;
  R.mx = Rs.ax - U.Profil.H / 2 - UdaljenostNoziceVara(U.Af);
  R.ex = Rs.ex;
  R.e = Rs.ey;
  R.w = Rs.sy;
  if (IzmeduPojasnica(Rs.Vrsta)) {
    // m = ay - tw/2 - 0.8 aw sqrt(2) to the web weld, m2 = H/2 - tf - 0.8 af sqrt(2) - ax to
    // the flange weld.
    R.m = Rs.ay - U.Profil.Tw / 2 - UdaljenostNoziceVara(U.Aw);
    R.m2 = U.Profil.H / 2 - U.Profil.Tf - UdaljenostNoziceVara(U.Af) - Rs.ax;
  }
}

namespace {
// The anchor as a bolt in tension (table 3.4) and the punching of the plate under its nut.
void SidroKaoVijak(const TUlaz& U, TRez& R) {
  // Bolt rule of table 3.4: Ft,Rd = kn 0.9 fub As / gamaM2, kn = 0.85 for a cut thread
  // (3.6.1(3)).
  R.kNavoj = FaktorNavoja(U);
  R.FtRd = R.kNavoj * 0.9 * U.Fub * U.As / U.GM2;
  // Punching of the plate under the nut, table 3.4: Bp,Rd = 0.6 pi dm tp fu / gamaM2 with
  // dm = (s + e) / 2 the mean of the nut's widths across flats s and across corners
  // e = 2 s / sqrt(3), fu of the plate. The anchor resists tension as a bolt with the smaller.
  R.eMat = 2 * U.Smat / std::numbers::sqrt3;
  R.dm = (U.Smat + R.eMat) / 2;
  R.BpRd = 0.6 * std::numbers::pi * R.dm * U.Tp * U.FuP / U.GM2;
  R.FtBpRd = std::min(R.FtRd, R.BpRd);
}

// Elastic T-stub: the plate strip of one anchor is a beam fixed at the weld toe, the anchor a
// spring of length Lb, the prying force acts at n beyond the anchor; m the anchor axis to the
// weld toe.
// Q/FTEd = 3 (m^2 n As - 2 Lb I) / (2 n^2 As (3 m + n) + 3 Lb I), never negative: a negative
// numerator means an anchor stiff enough to stop the plate edge from bearing.
double KoeficijentOdvajanja(double m, double n, double As, double Lb, double I) {
  const double brojnik = 3 * (m * m * n * As - 2 * Lb * I);
  const double nazivnik = 2 * n * n * As * (3 * m + n) + 3 * Lb * I;
  return std::max(0.0, brojnik / nazivnik);
}

// The plate's T-stub once its effective lengths leff1, leff2 stand, with m and e of the anchors:
// Mpl,Rd = 0.25 leff tp^2 fy / gamaM0, n = min(e; 1.25 m), the stretching length
// Lb = 8 d + tg + tp + tpod + m/2 (8 d of it in the concrete), prying when Lb <= Lb* =
// 8.8 m^3 As nb / (leff1 tp^3) (nb the rows in tension: 8.8 already holds the two anchors of a
// row), sum Ft,Rd of the `sidara` anchors in tension, and the modes. Without prying modes 1 and
// 2 merge: FT,1-2,Rd = 2 Mpl,1,Rd / m. A base plate gets no benefit of prying, so this is its
// mode 1 also where prying develops; mode 2 then still bounds the plate with the anchors.
void OblikTElementa(const TUlaz& U, TRez& R, double m, double e, int nb, int sidara) {
  const double tp = U.Tp;
  const double tp3 = tp * tp * tp;
  R.Mpl1Rd = 0.25 * R.leff1 * tp * tp * U.FyP / U.GM0;
  R.Mpl2Rd = 0.25 * R.leff2 * tp * tp * U.FyP / U.GM0;
  R.mx125 = 1.25 * m;
  R.n = std::min(e, R.mx125);

  R.Lb = 8 * U.D + U.Tg + tp + U.Tpod + 0.5 * U.Mn;
  R.nb = nb;
  R.LbStar = 8.8 * m * m * m * U.As * R.nb / (R.leff1 * tp3);
  R.Odvajanje = R.Lb <= R.LbStar;

  SidroKaoVijak(U, R);
  R.SigmaFtRd = sidara * R.FtBpRd;

  R.FT1Rd = 4 * R.Mpl1Rd / m;
  // FT,2,Rd = (2 Mpl,2,Rd + n sum Ft,Rd) / (m + n)
  R.FT2Rd = (2 * R.Mpl2Rd + R.n * R.SigmaFtRd) / (m + R.n);
  R.FT3Rd = R.SigmaFtRd;
  R.FT12Rd = 2 * R.Mpl1Rd / m;
  R.FTplRd = R.Odvajanje ? std::min({R.FT12Rd, R.FT2Rd, R.FT3Rd}) : std::min(R.FT12Rd, R.FT3Rd);
}

// The prying force of the elastic T-stub from the plate strip of one anchor,
// I = (leff1 / anchors sharing it) tp^3 / 12.
void OdvajanjeTElementa(const TUlaz& U, TRez& R, double m, int sidaraNaDuljini) {
  const double tp = U.Tp;
  R.I = (R.leff1 / sidaraNaDuljini) * (tp * tp * tp) / 12;
  R.QKoef = R.Odvajanje ? KoeficijentOdvajanja(m, R.n, U.As, R.Lb, R.I) : 0;
  R.Q = R.Vlak ? R.QKoef * R.FTEd : 0;
}

// The T-stub around the web of anchors between the flanges.
void TElementUzHrbat(const TUlaz& U, TRez& R) {
  constexpr double pi = std::numbers::pi;
  const TRaspored& Rs = R.Raspored;
  const double m = R.m;
  const double e = R.e;
  const int nr = Rs.nRedova;

  if (nr == 1) {
    R.leffcp1 = 2 * pi * m;
    R.leffnc1 = 4 * m + 1.25 * e;
    R.leffcp = R.leffcp1;
    R.leffnc = R.leffnc1;
  } else {
    // Two rows p apart, each an end row: leff,cp = min(2 2 pi m; 2 (pi m + p)),
    // leff,nc = min(2 (4 m + 1.25 e); 2 (2 m + 0.625 e + 0.5 p)).
    const double p = Rs.sx;
    R.leffcp1 = 2 * (2 * pi * m);
    R.leffcp2 = 2 * (pi * m + p);
    R.leffnc1 = 2 * (4 * m + 1.25 * e);
    R.leffnc2 = 2 * (2 * m + 0.625 * e + 0.5 * p);
    R.leffcp = std::min(R.leffcp1, R.leffcp2);
    R.leffnc = std::min(R.leffnc1, R.leffnc2);
  }
  R.leff1 = std::min(R.leffnc, R.leffcp);
  R.leff2 = R.leffnc;

  OblikTElementa(U, R, m, e, nr, Rs.nS);

  // The web carries the uplift into the column: Ft,wb,Rd = beff,t,wb tw fy / gamaM0 with
  // beff,t,wb = leff1, held to the web's clear length.
  R.beffwb = std::min(R.leff1, U.Profil.H - 2 * U.Profil.Tf);
  R.FtwbRd = R.beffwb * U.Profil.Tw * U.FyS / U.GM0;

  // Each side of the web has leff1 and nr anchors.
  OdvajanjeTElementa(U, R, m, nr);
}
}  // namespace

void ProracunTElementa(const TUlaz& U, TRez& R) {
  if (IzmeduPojasnica(R.Raspored.Vrsta)) return TElementUzHrbat(U, R);
  constexpr double pi = std::numbers::pi;
  const double mx = R.mx;
  const double ex = R.ex;
  const double e = R.e;
  const double w = R.w;

  // Table 6.6, bolt row outside the tension flange.
  R.leffcp1 = 2 * pi * mx;
  R.leffcp2 = pi * mx + w;
  R.leffcp3 = pi * mx + 2 * e;
  R.leffcp = std::min({R.leffcp1, R.leffcp2, R.leffcp3});
  R.leffnc1 = 4 * mx + 1.25 * ex;
  R.leffnc2 = e + 2 * mx + 0.625 * ex;
  R.leffnc3 = 0.5 * U.Bp;
  R.leffnc4 = 0.5 * w + 2 * mx + 0.625 * ex;
  R.leffnc = std::min({R.leffnc1, R.leffnc2, R.leffnc3, R.leffnc4});
  R.leff1 = std::min(R.leffnc, R.leffcp);
  R.leff2 = R.leffnc;

  // The rows of one side in tension and the anchors of the tension row.
  OblikTElementa(U, R, mx, ex, R.Raspored.nRedovaT, R.Raspored.nURedu);

  // The column flange and web resistance serves the tension side as well.
  R.FTfcRd = R.FCfcRd;

  // The row's length shared by its two anchors.
  OdvajanjeTElementa(U, R, mx, R.Raspored.nURedu);
}
