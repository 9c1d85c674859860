// Detailing rules that the validation, the stages, the design search and its diagrams all apply:
// each is written here once, so that a corrected rule cannot leave an old copy behind.
//
//   d0      hole diameter in the plate       [mm]
//   a       throat of a fillet weld          [mm]
//   hef, th, hf  embedment, head thickness, foundation height  [mm]
#pragma once

#include <numbers>

// Concrete left below the anchor head: hef + th + 40 mm <= hf, so that the head has cover and
// the cone forms above it.
inline constexpr double ZastitniSlojIspodGlave = 40;
inline constexpr bool DovoljnoBetonaIspodGlave(double hef, double th, double hf) {
  return hef + th + ZastitniSlojIspodGlave <= hf;
}

// HRN EN 1993-1-8, table 3.3: an anchor axis at least 1.2 d0 from a plate edge, and the anchors
// at least 2.2 d0 apart.
inline constexpr double NajmanjiRubniRazmak(double d0) {
  return 1.2 * d0;
}
inline constexpr double NajmanjiRazmak(double d0) {
  return 2.2 * d0;
}

// The weld toe counted from the face of the welded part: 0.8 of the leg a sqrt(2) of a fillet
// weld with throat a (HRN EN 1993-1-8, figure 6.8).
inline constexpr double UdaljenostNoziceVara(double a) {
  return 0.8 * a * std::numbers::sqrt2;
}
