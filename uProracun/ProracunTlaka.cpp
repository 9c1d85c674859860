// Concrete bearing and the compressed side of the joint: the equivalent T-stub in compression
// under one column flange (HRN EN 1993-1-8, 6.2.5 and 6.2.6.9) and the column flange and web in
// compression (6.2.6.7). The joint is symmetric, so the values serve either flange. The
// concentration factor is a simplification of the areas of HRN EN 1992-1-1, 6.7, for a
// foundation concentric with the plate.
//
// fcd     design compressive strength of the concrete [MPa]
// Wpl     plastic section modulus of the column, strong axis [mm3]
// cPoj    outstand of the column flange in compression [mm]; cPojTf its slenderness c / tf [-]
// epsPoj  sqrt(235 / fy) of the column steel [-]
// RazredPoj  class of the flange outstand in compression, 1 to 4 [-]
// Iy, Wely   second moment of area and elastic modulus of the column, strong axis [mm4, mm3]
// McRd    moment resistance of the column section: plastic for class 1 and 2 flanges,
//         elastic for class 3 [Nmm]
// ar, br  overhangs of the foundation beyond the plate in x and y [mm]
// k       concentration factor, 1 <= k <= 3 [-]; kNaJedan when held at 1
// zPoj    lever arm between the flange centres, h - tf [mm]
// betaj   joint material coefficient, 2/3 [-]
// fcdg    design strength of the grout, alfacc fck,g / gamaC [MPa]
// fjd     design bearing strength of the joint [MPa]
// c       additional bearing width around the flange [mm]
// cv, cu  the parts of c outside the flange (towards the plate edge) and inside it [mm]
// beff    width of the compressed T-stub, across the flange (x) [mm]
// leff    length of the compressed T-stub, along the flange (y) [mm]
// FCplRd  concrete and plate in compression under one flange [N]
// FCfcRd  column flange and web in compression [N]
// FCRd    the compressed side of the joint [N]
//
// Anchors between the flanges (a nominally pinned base, 6.2.8.2): the whole column bears on the
// plate. The compressed area is an H, the two flange T-stubs above and a strip under the web
// between them:
// Lwc     length of the web strip, h - 2 tf - 2 cu, 0 where the strips merge [mm]
// Bwc     width of the web strip, min(tw + 2 c; bp) [mm]
// Aeff    area of the H, 2 beff leff + Lwc Bwc [mm2]
// NCRd    the compressed section, fjd Aeff, which is FCRd [N]
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Faze.h"

void ProracunTlaka(const TUlaz& U, TRez& R) {
  const double H = U.Profil.H;
  const double B = U.Profil.B;
  const double tw = U.Profil.Tw;
  const double tf = U.Profil.Tf;
  const double r = U.Profil.R;

  R.fcd = U.ACC * U.Fck / U.GC;

  // Wpl = (H - 2 tf)^2 tw / 4 + B tf (H - tf) + (4 - pi) r^2 (H/2 - tf - 0.2234 r):
  // web, flanges and the four root fillets, each of area (1 - pi/4) r^2 with its centroid
  // 0.2234 r from the inner face of its flange.
  const double hw = H - 2 * tf;
  R.Wpl = hw * hw * tw / 4 + B * tf * (H - tf) +
          (4 - std::numbers::pi) * r * r * (H / 2 - tf - 0.2234 * r);

  // Class of the flange outstand in compression: c = (b - tw - 2 r) / 2, eps = sqrt(235 / fy);
  // limits 9 eps, 10 eps and 14 eps of c / tf for classes 1, 2 and 3.
  R.cPoj = (B - tw - 2 * r) / 2;
  R.epsPoj = std::sqrt(235 / U.FyS);
  R.cPojTf = R.cPoj / tf;
  R.RazredPoj = R.cPojTf <= 9 * R.epsPoj    ? 1
                : R.cPojTf <= 10 * R.epsPoj ? 2
                : R.cPojTf <= 14 * R.epsPoj ? 3
                                            : 4;
  // Iy = [b h^3 - (b - tw)(h - 2 tf)^3] / 12 + 0.03 r^4 + 0.2146 r^2 (h - 2 tf - 0.4468 r)^2:
  // flanges and web, then the four root fillets about their own centroid and about the axis.
  const double yr = hw - 0.4468 * r;
  R.Iy = (B * H * H * H - (B - tw) * hw * hw * hw) / 12 + 0.03 * r * r * r * r +
         0.2146 * r * r * yr * yr;
  R.Wely = 2 * R.Iy / H;
  // Only class 1 and 2 flanges reach the plastic moment; a class 3 flange the elastic one.
  const double W = R.RazredPoj <= 2 ? R.Wpl : R.Wely;
  R.McRd = W * U.FyS / U.GM0;

  // k = min(1 + 2 ar/hp; 1 + 2 br/bp; 1 + hf/max(hp, bp); 3) >= 1, with ar, br the overhangs
  // of the foundation beyond the plate.
  R.ar = (U.Lf - U.Hp) / 2;
  R.br = (U.Bf - U.Bp) / 2;
  R.k = std::min({1 + 2 * R.ar / U.Hp, 1 + 2 * R.br / U.Bp, 1 + U.Hf / std::max(U.Hp, U.Bp), 3.0});
  R.kNaJedan = R.k < 1;
  if (R.kNaJedan) R.k = 1;

  // fjd = betaj k fcd with betaj = 2/3. A grout outside the conditions of 6.2.5(7) is not
  // covered by betaj: the bearing is then limited by the grout's own design strength, without
  // any spread, fjd = min(betaj k fcd; alfacc fck,g / gamaC).
  R.betaj = 2.0 / 3.0;
  R.fjd = R.betaj * R.k * R.fcd;
  R.PodlivakIzvanUvjeta = PodlivakIzvanUvjeta(U);
  R.fcdg = U.ACC * U.FckG / U.GC;
  if (R.PodlivakIzvanUvjeta) R.fjd = std::min(R.fjd, R.fcdg);

  // c = tp sqrt(fyp / (3 fjd gamaM0))
  R.c = U.Tp * std::sqrt(U.FyP / (3 * R.fjd * U.GM0));
  R.cv = std::min(R.c, (U.Hp - H) / 2);
  R.cu = std::min(R.c, hw / 2);
  R.beff = tf + R.cv + R.cu;
  R.leff = B + 2 * std::min(R.c, (U.Bp - B) / 2);

  R.FCplRd = R.fjd * R.beff * R.leff;
  // FCfcRd = McRd / (H - tf): the flange force of the plastic moment, lever arm between the
  // flange centres.
  R.zPoj = H - tf;
  R.FCfcRd = R.McRd / R.zPoj;
  R.FCRd = std::min(R.FCfcRd, R.FCplRd);

  if (IzmeduPojasnica(R.Raspored.Vrsta)) {
    // cu <= hw/2, so the strip's length is never negative: 0 once c reaches half the web.
    R.Lwc = hw - 2 * R.cu;
    R.Bwc = std::min(tw + 2 * R.c, U.Bp);
    R.Aeff = 2 * R.beff * R.leff + R.Lwc * R.Bwc;
    R.NCRd = R.fjd * R.Aeff;
    R.FCRd = R.NCRd;
  }
}
