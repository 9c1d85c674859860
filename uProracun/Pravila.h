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

// The outer toe of the flange weld on the plate, from the column axis: h/2 + sqrt(2) af, the
// full leg of a fillet weld with throat af.
inline constexpr double RubVaraPojasnice(double h, double af) {
  return h / 2 + std::numbers::sqrt2 * af;
}
// The anchor hole (diameter d0 at ax) must not reach the flange or its weld:
// ax - d0/2 >= h/2 + sqrt(2) af.
inline constexpr bool RupaIzvanVara(double ax, double d0, double h, double af) {
  return ax - d0 / 2 >= RubVaraPojasnice(h, af);
}
// Room between the anchor axis and the flange weld for the washer, the nut and a wrench:
// 0.75 s + 10 mm, s the nut's width across flats.
inline constexpr double MjestoZaKljuc(double s) {
  return 0.75 * s + 10;
}
inline constexpr bool DovoljnoMjestaZaKljuc(double ax, double s, double h, double af) {
  return ax - RubVaraPojasnice(h, af) >= MjestoZaKljuc(s);
}

// A thread cut rather than made to EN 1090 takes 0.85 of the thread resistances
// (HRN EN 1993-1-8, 3.6.1(3)).
inline constexpr double FaktorRezanogNavoja = 0.85;

// Anchors between the flanges. The toe of the web weld on the plate, from the column axis:
// tw/2 + sqrt(2) aw, the full leg of a fillet weld with throat aw; the toe of the flange weld
// from the anchor row at ax: h/2 - tf - sqrt(2) af - ax.
inline constexpr double RubVaraHrpta(double tw, double aw) {
  return tw / 2 + std::numbers::sqrt2 * aw;
}
inline constexpr double OdSidraDoVaraPojasnice(double ax, double h, double tf, double af) {
  return h / 2 - tf - std::numbers::sqrt2 * af - ax;
}
// The hole of an anchor at ay must not reach the web or its weld: ay - d0/2 >= tw/2 + sqrt(2) aw;
// nor the flange or its weld: h/2 - tf - sqrt(2) af - ax >= d0/2.
inline constexpr bool RupaIzvanVaraHrpta(double ay, double d0, double tw, double aw) {
  return ay - d0 / 2 >= RubVaraHrpta(tw, aw);
}
inline constexpr bool RupaIzvanVaraPojasnica(double ax, double d0, double h, double tf, double af) {
  return OdSidraDoVaraPojasnice(ax, h, tf, af) >= d0 / 2;
}
