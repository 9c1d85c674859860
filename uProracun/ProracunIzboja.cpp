// Blow-out (side-face failure) of headed anchors near a foundation face, HRN EN 1992-4,
// 7.2.1.8.
//
//   c1, c2       distance to the side face and to the perpendicular face   [mm]
//   s2           spacing of the anchors along the side face                [mm]
//   n            anchors at the side face, 1 or 2                          [-]
//   Ah           bearing area of one anchor head                           [mm2]
//   AcNb, AcNb0  projected area of the group and of one anchor             [mm2]
//   psisNb, psigNb  edge and group factors                                 [-]
//   eN           eccentricity of the tension along the side face           [mm]
//   psiecNb      eccentricity factor                                       [-]
//   NRkcb0, NRkcb, NRdcb  resistances                                      [N]
#include "ProracunIzboja.h"

#include <algorithm>
#include <cmath>

#include "Konstante.h"

void ProracunIzboja(const TUlaz& U, int n, std::string_view Smjer, double c1, double c2, double s2,
                    double NEd, double eN, double Ah, double gama, TIzboj& B) {
  B.Potrebna = true;
  B.Smjer = Smjer;
  B.c1 = c1;
  B.c2 = c2;
  B.s2 = s2;
  B.n = n;
  B.NEd = NEd;

  // N0Rk,cb = k5 c1 sqrt(Ah) sqrt(fck), k5 = 8.7 cracked, 12.2 uncracked
  const double k5 = FaktoriBetona(U.Rasp).k5;
  B.NRkcb0 = k5 * c1 * std::sqrt(Ah) * std::sqrt(U.Fck);
  B.AcNb0 = (4 * c1) * (4 * c1);

  // The failure area reaches 2 c1 above the head and at most 2 c1 below it, within the
  // concrete left under the head.
  const double f = 2 * c1 + std::min(2 * c1, U.Hf - U.Hef);
  const double c2uc = std::min(c2, 2 * c1);
  const double s2uc = std::min(s2, 4 * c1);
  B.AcNb = (n == 1 ? c2uc + 2 * c1 : 2 * c2uc + s2uc) * f;

  // psi_s,Nb = 0.7 + 0.3 c2 / (2 c1) <= 1
  B.psisNb = std::min(1.0, 0.7 + 0.3 * c2 / (2 * c1));
  // psi_g,Nb = sqrt(n) + (1 - sqrt(n)) s2 / (4 c1) >= 1
  const double kn = std::sqrt(static_cast<double>(n));
  B.psigNb = std::max(1.0, kn + (1 - kn) * s2uc / (4 * c1));

  // psi_ec,Nb = 1 / (1 + 2 eN / (4 c1)): the anchors at the face carry unequal forces, their
  // resultant eN off their centre.
  B.eN = eN;
  B.psiecNb = 1 / (1 + 2 * eN / (4 * c1));

  B.NRkcb = B.NRkcb0 * B.AcNb / B.AcNb0 * B.psisNb * B.psigNb * B.psiecNb;
  B.NRdcb = B.NRkcb / gama;
  B.Eta = BezNosivosti(B.NRdcb) ? EtaBezNosivosti : NEd / B.NRdcb;
}
