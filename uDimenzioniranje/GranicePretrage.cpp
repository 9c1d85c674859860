#include "GranicePretrage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "Faze.h"
#include "ProracunRuba.h"
#include "ProracunStosca.h"

namespace {
// Whether a check of Ed against Rd certainly fails: eta = Ed / Rd > 1, or Ed > 0 against no
// resistance (eta = EtaBezNosivosti). A value that is not a number never counts.
bool Premasuje(double Ed, double Rd) {
  return Ed > 0 && Ed > Rd * (1 + RezervaPravila);
}

// The force distribution of U for a compressed T-stub reaching cv and cu beyond the flange
// faces. The stage writes only the forces of the load case it finds, so the others are cleared;
// the layout is built here, as the calculation builds it before its first stage.
void Sile(const TUlaz& U, double cv, double cu, TRez& R) {
  R.Raspored = RasporedSidara(U);
  R.cv = cv;
  R.cu = cu;
  R.FTEd = R.FT2 = R.FCEd = R.FC2 = 0;
  ProracunSila(U, R);
}

// The anchors in shear with no tension on them: the shear per anchor VEds, the shear the edge
// takes VEd,sid and the steel resistances at their largest (NEds = 0).
void PosmikBezVlaka(const TUlaz& Uk, TRez& R) {
  R.gamaMc = Uk.GC * Uk.GInst;
  Sile(Uk, 0, 0, R);
  UdaljenostiPloce(Uk, R);
  R.NEds = 0;
  ProracunPosmika(Uk, R);
}
}  // namespace

// VEds = VEd,sid / nV with VEd,sid = VEd, or max(0; VEd - Cf,d Nc) when friction counts, and
// nV = 4, or 2 for a hole larger than df: none of these reads the plate or the positions. The
// steel resistance VRk,s = k6 As fub, or alfaM MRk,s / l with MRk,s = M0Rk,s (1 - NEds / NRds)
// and l = d/2 + tg + tp/2, is largest at NEds = 0. The bolt interaction
// VEds / Fvb,Rd + NEds / (1.4 Ft,Rd) is at least VEds / F2vb,Rd since Fvb,Rd <= F2vb,Rd.
bool SidroPucaUPosmiku(const TUlaz& Uk, TRez& R) {
  PosmikBezVlaka(Uk, R);
  return Premasuje(R.VEds, R.VRds) || Premasuje(R.VEds, R.F2vbRd);
}

TGranicaVlaka GranicaVlaka(const TUlaz& Uk) {
  TUlaz V = Uk;
  // ar = br = 0: k = 1, the least of any plate of this foundation (k >= 1 always).
  V.Hp = V.Lf;
  V.Bp = V.Bf;
  TRez R;
  R.gamaMc = V.GC * V.GInst;
  R.Raspored = RasporedSidara(V);
  UdaljenostiPloce(V, R);
  ProracunTlaka(V, R);
  ProracunTElementa(V, R);
  ProracunSidaraVlak(V, R);
  TGranicaVlaka G;
  // zC = H/2 + (cv - tf - cu)/2 with cv = min(c; (hp - H)/2) and cu = min(c; hw/2): for c <=
  // hw/2, cv - cu <= 0; above, cv - cu <= c - hw/2. Both grow with c.
  // A grout thicker than 0.2 min(hp; bp) breaks a condition of betaj on the smaller plates
  // only, and there limits fjd = min(betaj k fcd; fcdg) to the grout's design strength fcdg.
  // The least fjd of any plate is then min(betaj fcd; fcdg): the stage gives it on a plate
  // as small as the grout is thick (k >= 1), and with it c = tp sqrt(fy / (3 fjd gamaM0)) the
  // widest.
  double c = R.c;
  if (V.Tg > 0 && R.fcdg < R.fjd) {
    TUlaz M = V;
    M.Hp = M.Bp = M.Tg;
    TRez T;
    ProracunTlaka(M, T);
    c = T.c;
  }
  const double hw = V.Profil.H - 2 * V.Profil.Tf;
  G.cv = std::max(0.0, c - hw / 2);
  G.cu = 0;
  // The rigid plate: MEdp = FTEd mx > Mel = leff1 tp^2 / 6 fy / gamaM0 with leff1 <= leffcp <=
  // 2 pi mx, so it fails whenever FTEd > pi tp^2 fy / (3 gamaM0), whatever mx.
  const double Fel = std::numbers::pi * V.Tp * V.Tp * V.FyP / (3 * V.GM0);
  // The anchor carries NEds = (FTEd + Q) / n >= FTEd / n (Q >= 0) in steel and pull-out, n the
  // anchors of the row; the column flange FTEd against FTfcRd; the T-stub FTEd against FTplRd
  // <= FT3Rd = sum Ft,Rd.
  const int n = R.Raspored.nURedu;
  G.Fmax = std::min({Fel, n * R.NRds, n * R.NRdp, R.FTfcRd, R.SigmaFtRd});
  G.NRds = R.NRds;
  G.FtBpRd = R.FtBpRd;
  G.gamaMc = R.gamaMc;
  // The cone of the embedment as entered, far from every face and with the anchors at least
  // scr,N apart: Ac,N / Ac0,N at its largest (2 for a row, 4 for the group), psi_s,N = psi_ec,N
  // = 1 and no reduced h'ef, which would only lower N0Rk,c and psi_re,N.
  constexpr double Daleko = 1e7;
  V.Lf = V.Bf = 4 * Daleko;
  V.Ax = V.Ay = Daleko;
  const TRaspored Rs = RasporedSidara(V);
  TStozac S;
  ProracunStosca(V, Rs, false, 0, R.gamaMc, S);
  G.NRdcRed = S.NRdc;
  G.NRkcRed = S.NRkc;
  ProracunStosca(V, Rs, true, 0, R.gamaMc, S);
  G.NRdcGrupa = S.NRdc;
  G.NRkcGrupa = S.NRkc;
  G.NRdp = R.NRdp;
  return G;
}

// FTEd of the stage at zT = ax for N tension positive:
//   case A (FT >= 0, FC >= 0)  FT = (N zC + M) / (zT + zC),  dFT/dzC = -FC / z <= 0,
//                                                               dFT/dzT = -FT / z <= 0;
//   case B (FC < 0, N > 0)     FT = N/2 + M / (2 zT), independent of zC, falling with zT;
//   case C (FT < 0, N < 0)     no tension.
// For N > 0 the case follows from the sign of M - N zT alone; for N <= 0 a zC at most the
// longest is in case A whenever the longest is. So FTEd at the longest zC bounds FTEd from below
// on every plate, and the bound falls as ax grows.
//
// With it the anchor carries at least NEds = FTEd / 2, its share of the row (the prying force
// only adds), and the anchor in shear only weakens with tension: betaNs = NEds / NRds grows, and
// with a lever arm MRk,s = M0Rk,s (1 - NEds / NRds) falls, so betaVs = VEds / VRds grows. The
// steel interaction betaNs^2 + betaVs^2, the anchor in shear and the bolt interaction (with
// Fvb,Rd <= F2vb,Rd) at that NEds are thus below those of every plate and ay.
bool VlakPrevelikNaAx(const TGranicaVlaka& G, const TUlaz& Uk, TRez& R) {
  Sile(Uk, G.cv, G.cu, R);
  if (!(R.FTEd > 0)) return false;
  if (Premasuje(R.FTEd, G.Fmax)) return true;
  // The concrete cone carries NEdg = FTEd + Q of a row in case A, and FTEd + FT2 + 2 Q of the
  // group in case B (FTEd + FT2 = N there, whatever zC).
  const bool grupa = R.Slucaj == 'B';
  const double NEdg = grupa ? R.FTEd + R.FT2 : R.FTEd;
  // The cone at this ax bounds it as well (see NajveciStozacNaAx), with eN as the stage takes it.
  const double eN = grupa ? (R.FTEd - R.FT2) / (R.FTEd + R.FT2) * R.Raspored.zT : 0;
  const double NRdc =
      std::min(grupa ? G.NRdcGrupa : G.NRdcRed, NajveciStozacNaAx(Uk, grupa, eN, G.gamaMc));
  if (Premasuje(NEdg, NRdc)) return true;
  R.Vlak = true;
  R.NEds = R.FTEd / R.Raspored.nURedu;
  R.NRds = G.NRds;
  R.FtBpRd = G.FtBpRd;
  R.gamaMc = G.gamaMc;
  // The plate distances enter only the bearing of the plate F1vb,Rd, which is not used.
  UdaljenostiPloce(Uk, R);
  ProracunPosmika(Uk, R);
  R.FvbRd = R.F2vbRd;
  // The concrete at its strongest: the largest cones in tension and in pry-out (VRd,cp =
  // k8 NRk,c / gamaC of the anchors that take shear), no splitting or blow-out, and the edge
  // towards the x face at its largest resistance at this ax (see NajveciRubXNaAx and
  // RubPreslabNaAx), the y face none. betaN and betaV, and with them betaN^1.5 + betaV^1.5, are
  // then below those of every plate.
  R.NEdg = NEdg;
  R.Stozac.NRdc = NRdc;
  R.NRdp = G.NRdp;
  R.Cijepanje = false;
  R.Izboj.Potrebna = false;
  R.VRdcp = R.k8 * (R.nV == R.Raspored.nS ? G.NRkcGrupa : G.NRkcRed) / Uk.GC;
  R.RubX.Eta = R.RubX.VEd / (NajveciRubXNaAx(Uk) * R.RubX.psialfaV);
  R.RubY.Eta = 0;
  ProracunInterakcija(Uk, R);
  const bool posmikSidra = R.VEdsid > 0;
  return (posmikSidra && (Premasuje(R.VEds, R.VRds) || Premasuje(R.VEdsid, R.VRdcp) ||
                          Premasuje(R.InterakcijaCelik, 1) || Premasuje(R.InterakcijaBeton, 1))) ||
         Premasuje(R.InterakcijaVijak, 1);
}

// FC = max(FCEd; FC2) of the stage at zT = ax:
//   case A   FC = (M - N zT) / (zT + zC),  dFC/dzT = -FT / z <= 0;
//   case B   no compression;
//   case C   FC = -N/2 + M / (2 zC), independent of ax (the case, N zC + M < 0, is as well).
// For N > 0 a larger ax only moves case A towards B. FCRd = min(FCfcRd; fjd beff leff) reads
// the core and the plate only.
bool TlakPrevelikNaPloci(const TUlaz& Uk, TRez& R) {
  ProracunTlaka(Uk, R);
  Sile(Uk, R.cv, R.cu, R);
  return Premasuje(std::max(R.FCEd, R.FC2), R.FCRd);
}

// The stage gives NRk,c = k1 sqrt(fck) h^1.5 lx ly / (9 h^2) psi_s,N psi_re,N psi_ec,N at the
// depth h = h'ef it uses, with, at the row's edge distance cx = lf/2 - ax and cxd = lf - cx,
//   the row    lx = min(cx; 1.5 h) + min(cxd; 1.5 h),
//   the group  lx = 2 min(cx; 1.5 h) + min(2 ax; 3 h),
//   both       ly = 2 min(cy; 1.5 h) + min(2 ay; 3 h) <= min(2 cy + 2 ay; 6 h) = min(bf; 6 h),
// lx depending on ax alone. For h <= hef: lx and ly grow with h, so they are at most their value
// at hef; psi_re,N = min(1; 0.5 + h/200) and psi_ec,N = 1 / (1 + 2 eN / (3 h)) grow with h,
// psi_s,N <= 1; what is left, k1 sqrt(fck) / (9 sqrt(h)), is largest at the least depth.
// h'ef = min(hef; max(cmax / 1.5; smax / 3)) is used only when three of the four edge
// distances (cx, cxd or cx, cy, cy) are below 1.5 hef: with cx >= 1.5 hef only the two cy can be
// (cxd >= cx), so h = hef; else cx is one of them, cmax >= cx, and for the group smax >= 2 ax.
// Hence h >= hmin, and
//   NRk,c <= [the stage at hef with ly = 6 hef, far from the y faces] / psi_s,N
//            * min(bf; 6 hef) / (6 hef) * sqrt(hef / hmin).
double NajveciStozacNaAx(const TUlaz& Uk, bool Grupa, double eN, double gama) {
  const TRaspored Rs = RasporedSidara(Uk);
  const double cx = Rs.cx;
  if (!(cx > 0) || !(Rs.ax > 0) || !(Uk.Hef > 0) || !(Uk.Bf > 0))
    return std::numeric_limits<double>::infinity();
  const double c0 = 1.5 * Uk.Hef;
  double hmin = Uk.Hef;
  if (cx < c0) hmin = std::min(Uk.Hef, Grupa ? std::max(cx / 1.5, Rs.sx / 3) : cx / 1.5);
  TUlaz V = Uk;
  constexpr double Daleko = 1e7;
  V.Bf = 4 * Daleko;
  V.Ay = Daleko;
  TStozac S;
  ProracunStosca(V, RasporedSidara(V), Grupa, eN, gama, S);
  if (S.Umanjen || !(S.psisN > 0) || !(S.ly > 0)) return std::numeric_limits<double>::infinity();
  return S.NRdc / S.psisN * (std::min(Uk.Bf, S.ly) / S.ly) * std::sqrt(Uk.Hef / hmin);
}

// The tension of the row or the group at the longest zC bounds that of every plate from below
// (see the tension rule), and so does the case: B on one plate is B on all of them. In case B
// the resultant lies at eN = (FT - FT2) / (FT + FT2) ax = MEd / N of every plate, where the
// stage takes the group's cone with it; in case A the row's cone has no eccentricity.
bool StozacPreslabNaAx(const TGranicaVlaka& G, const TUlaz& Uk, TRez& R) {
  Sile(Uk, G.cv, G.cu, R);
  if (!(R.FTEd > 0)) return false;
  const bool grupa = R.Slucaj == 'B';
  const double NEdg = grupa ? R.FTEd + R.FT2 : R.FTEd;
  const double eN = grupa ? (R.FTEd - R.FT2) / (R.FTEd + R.FT2) * R.Raspored.zT : 0;
  return Premasuje(NEdg, NajveciStozacNaAx(Uk, grupa, eN, G.gamaMc));
}

// The stage gives VRk,c = k9 d^alfa lf^beta sqrt(fck) c^1.5 AcV / (4.5 c^2) psi_s,V psi_h,V
// psi_alfa,V at the edge distance c it uses, with alfa = 0.1 (lf / c)^0.5, beta = 0.1 (d / c)^0.2,
// lf reading d and hef only, and, towards the x face (c21 = c22 = cy, s2 = w = 2 ay),
//   AcV = min(1.5 c; h) W,  W = 2 min(1.5 c; cy) + min(3 c; 2 ay) <= min(2 cy + 2 ay; 6 c),
// so W <= min(bf; 6 cx) for c <= cx; psi_s,V <= 1 and psi_alfa,V = 1 (alfaV = 0). What is left,
// c^-0.5 min(1.5 c; h) max(1; sqrt(1.5 c / h)), is 1.5 sqrt(c) up to 1.5 c = h and sqrt(1.5 h)
// above: it never falls, so it is at most its value at cx. d^alfa and lf^beta fall as c grows
// (d, lf > 1 mm), so they are at most their values at the least c. The stage uses c = cx, or in
// a narrow thin member (only when 1.5 cx > h) c'1 = min(cx; max(c2,max / 1.5; h / 1.5; s2 / 3))
// >= h / 1.5. Hence, with cmin = h / 1.5 when 1.5 cx > h and cx otherwise,
//   VRk,c <= [the stage at cx, psi_s,V = 1 and W = 6 cx] * min(bf; 6 cx) / (6 cx)
//            * d^(alfa(cmin) - alfa(cx)) * lf^(beta(cmin) - beta(cx)).
double NajveciRubXNaAx(const TUlaz& Uk) {
  const double cx = RasporedSidara(Uk).cx;
  if (!(cx > 0) || !(Uk.Hf > 0) || !(Uk.Bf > 0) || !(Uk.D > 1))
    return std::numeric_limits<double>::infinity();
  const double cmin = 1.5 * cx > Uk.Hf ? Uk.Hf / 1.5 : cx;
  TSlomRuba B, Bmin;
  ProracunRuba(Uk, true, cx, 1.5 * cx, 1.5 * cx, 3 * cx, 0, 0, Uk.GC, B);
  ProracunRuba(Uk, true, cmin, 1.5 * cmin, 1.5 * cmin, 3 * cmin, 0, 0, Uk.GC, Bmin);
  if (B.Uski || !(B.lf > 1) || !(B.VRdc > 0)) return std::numeric_limits<double>::infinity();
  return B.VRdc * (std::min(Uk.Bf, 6 * cx) / (6 * cx)) * std::pow(Uk.D, Bmin.alfa - B.alfa) *
         std::pow(B.lf, Bmin.beta - B.beta);
}

// VEd,sid = V, or max(0; V - Cf,d Nc) when friction counts, V = sqrt(VEd^2 + VEd,y^2), as in
// the shear rule. The edge towards the x face takes sqrt(V_perp^2 + V_par^2) of it at the angle
// alfaV, both fixed by the loads and nV alone, and psi_alfa,V is the only factor of VRk,c that
// reads alfaV: the stage's own V and psi_alfa,V with the bound of VRk,c at alfaV = 0. Without
// shear along y they are VEd,sid and 1.
bool RubPreslabNaAx(const TUlaz& Uk, TRez& R) {
  PosmikBezVlaka(Uk, R);
  return Premasuje(R.RubX.VEd, NajveciRubXNaAx(Uk) * R.RubX.psialfaV);
}

// cv = min(c; (hp - H)/2) and cu = min(c; hw/2) with c from fjd = betaj k fcd (k read off the
// plate's distances to the foundation's faces): the stage reads no ax, ay or load for them.
// The rigid plate: MEdp = FTEd mx > Mel = leff1 tp^2 / 6 fy / gamaM0 with leff1 = min(leffnc;
// leffcp) at most leffcp1 = 2 pi mx, leffnc1 = 4 mx + 1.25 ex and leffnc3 = 0.5 bp, none of
// which reads ay: FTEd above that Mel / mx fails on every ay of the row.
bool RedPadaNaPloci(const TGranicaVlaka& G, const TUlaz& Uk, TRez& R) {
  ProracunTlaka(Uk, R);
  TGranicaVlaka P = G;
  P.cv = R.cv;
  P.cu = R.cu;
  R.Raspored = RasporedSidara(Uk);
  UdaljenostiPloce(Uk, R);
  const double mx = R.mx, ex = R.ex;
  if (mx > 0) {
    const double leff = std::min({2 * std::numbers::pi * mx, 4 * mx + 1.25 * ex, 0.5 * Uk.Bp});
    P.Fmax = std::min(P.Fmax, leff * Uk.Tp * Uk.Tp * Uk.FyP / (6 * Uk.GM0 * mx));
  }
  return VlakPrevelikNaAx(P, Uk, R) || StozacPreslabNaAx(P, Uk, R) || RubPreslabNaAx(Uk, R);
}
