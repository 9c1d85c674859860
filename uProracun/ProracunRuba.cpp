// Concrete edge failure of one anchor or a pair of anchors in shear, HRN EN 1992-4, 7.2.2.5,
// with the rule for narrow thin members.
//
//   d          anchor diameter                                            [mm]
//   h          member thickness, the foundation height Hf                 [mm]
//   c1         edge distance used: c1, or c'1 for a narrow thin member    [mm]
//   c21, c22   distances to the two faces at right angles to the edge     [mm]
//   s2         spacing of the anchors along the edge                      [mm]
//   lf         effective length of the anchor in shear                    [mm]
//   alfa, beta exponents of V0Rk,c                                        [-]
//   AcV, AcV0  projected area of the anchors and of one free anchor       [mm2]
//   psisV, psihV, psialfaV  edge, thickness and direction factors         [-]
//   alfaV      angle between the shear and the normal to the edge         [rad]
//   VRkc0, VRkc, VRdc  resistances                                        [N]
#include "ProracunRuba.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Konstante.h"
#include "Potencija.h"

namespace {
// psi_alfa,V = (1 / (cos^2 alfaV + (0.5 sin alfaV)^2))^0.5 >= 1, with its two terms.
void PsiAlfaV(double alfaV, TSlomRuba& B) {
  const auto psi = [&B](double cos2, double sin2) {
    B.cos2alfaV = cos2;
    B.sin2alfaV = sin2;
    B.psialfaV = std::max(1.0, 1 / std::sqrt(cos2 + sin2));
  };
  // The shear runs at 0 or at 90 degrees to the normal of the edge, whose terms are exactly 1 and
  // 0, 0 and 0.25 (cos(pi/2) of the double pi/2 is 6e-17, not 0): for these the compiler folds the
  // whole factor, which spares two library calls, a square root and a division per check.
  if (alfaV == 0) return psi(1.0, 0.0);
  if (alfaV == std::numbers::pi / 2) return psi(0.0, 0.25);
  const double cs = std::cos(alfaV), sn = 0.5 * std::sin(alfaV);
  psi(cs * cs, sn * sn);
}
}  // namespace

void ProracunRuba(const TUlaz& U, bool Par, double c1, double c21, double c22, double s2,
                  double alfaV, double VEd, double gama, TSlomRuba& B) {
  const double d = U.D;
  const double h = U.Hf;

  B.Potrebna = true;
  B.Par = Par;
  B.UzRub = alfaV > 0;
  B.c1Zad = c1;
  B.c21 = c21;
  B.c22 = c22;
  B.s2 = s2;
  B.alfaV = alfaV;
  B.VEd = VEd;

  // Narrow thin member: both side faces and the thickness lie within 1.5 c1; then
  // c'1 = max(c2,max / 1.5; h / 1.5; s2,max / 3), never more than c1.
  B.c2max = std::max(c21, c22);
  B.c2min = std::min(c21, c22);
  B.Uski = 1.5 * c1 > B.c2max && 1.5 * c1 > h;
  if (B.Uski) c1 = std::min(c1, std::max({B.c2max / 1.5, h / 1.5, s2 / 3}));
  B.c1 = c1;
  B.c15 = 1.5 * c1;
  B.c3 = 3 * c1;

  // lf = min(hef; 12 d) for d <= 24 mm, min(hef; max(8 d; 300 mm)) for larger anchors
  B.lf12d = d <= 24;
  B.lf = B.lf12d ? std::min(U.Hef, 12 * d) : std::min(U.Hef, std::max(8 * d, 300.0));
  // alfa = 0.1 (lf / c1)^0.5, beta = 0.1 (d / c1)^0.2
  B.alfa = 0.1 * std::sqrt(B.lf / c1);
  B.beta = 0.1 * std::pow(d / c1, 0.2);

  // V0Rk,c = k9 d^alfa lf^beta sqrt(fck) c1^1.5, k9 = 1.7 cracked, 2.4 uncracked
  const double k9 = FaktoriBetona(U.Rasp).k9;
  B.VRkc0 =
      k9 * std::pow(d, B.alfa) * std::pow(B.lf, B.beta) * std::sqrt(U.Fck) * PotencijaJedanIPol(c1);

  // Ac,V: depth min(1.5 c1; h) times the width, 1.5 c1 to each side cut by the faces; the
  // second side of a single anchor is not limited.
  const double desno = Par ? std::min(B.c15, c22) + std::min(B.c3, s2) : B.c15;
  B.hcV = std::min(B.c15, h);
  B.bcV = std::min(B.c15, c21) + desno;
  B.AcV = B.hcV * B.bcV;
  B.AcV0 = 4.5 * c1 * c1;

  // psi_s,V = 0.7 + 0.3 c2 / (1.5 c1) <= 1
  B.psisV = std::min(1.0, 0.7 + 0.3 * B.c2min / B.c15);
  // psi_h,V = (1.5 c1 / h)^0.5 >= 1
  B.psihV = std::max(1.0, std::sqrt(B.c15 / h));
  PsiAlfaV(alfaV, B);

  B.VRkc = B.VRkc0 * B.AcV / B.AcV0 * B.psisV * B.psihV * B.psialfaV;
  B.VRdc = B.VRkc / gama;
  B.Eta = BezNosivosti(B.VRdc) ? EtaBezNosivosti : VEd / B.VRdc;
}
