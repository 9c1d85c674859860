// Numbers shared by the calculation and the report: the unit factors between the internal units
// and the display units, the utilisation given to a check without a resistance, and the factors
// of headed anchors in cracked and uncracked concrete (HRN EN 1992-4).
#pragma once

#include "Ulaz.h"

// Newtons in a kilonewton, newton-millimetres in a kilonewton-metre.
inline constexpr double NuKN = 1000;
inline constexpr double NmmUKNm = 1e6;

// The utilisation of an action against a resistance that is zero or negative: far above 1, so
// the check reads as failing. It also caps the interaction sums.
inline constexpr double EtaBezNosivosti = 99;

// A resistance or a denominator at or below this counts as none: far below any force in N or
// length in mm of a joint, far above the rounding left where a difference should be zero.
inline constexpr double Zanemarivo = 1e-9;

// A resistance that counts as none. A value that is not a number does not count as none, so it
// reaches the check for non-finite results instead of being hidden by the cap.
inline constexpr bool BezNosivosti(double Rd) {
  return Rd <= Zanemarivo;
}

// The factors of the concrete failure modes of headed anchors:
//   k1  concrete cone, N0Rk,c = k1 sqrt(fck) hef^1.5
//   k2  pull-out, NRk,p = k2 Ah fck
//   k5  blow-out, N0Rk,cb = k5 c1 sqrt(Ah) sqrt(fck)
//   k9  concrete edge, V0Rk,c = k9 d^alfa lf^beta sqrt(fck) c1^1.5
struct TFaktoriBetona {
  double k1, k2, k5, k9;
};
inline constexpr TFaktoriBetona FaktoriRaspucalog{8.9, 7.5, 8.7, 1.7};
inline constexpr TFaktoriBetona FaktoriNeraspucalog{12.7, 10.5, 12.2, 2.4};

inline constexpr const TFaktoriBetona& FaktoriBetona(bool Raspucali) {
  return Raspucali ? FaktoriRaspucalog : FaktoriNeraspucalog;
}

// The splitting check may be left out for splitting reinforcement only when the cone (in
// tension and in pry-out) and the pull-out resistances are those of cracked concrete
// (HRN EN 1992-4, 7.2.1.7): with the reinforcement they take the cracked factors whatever the
// concrete.
inline bool RaspucaliZaStozacICupanje(const TUlaz& U) {
  return U.Rasp || U.ArmCij;
}
// The factors of the cone and pull-out (k1, k2) of this joint.
inline const TFaktoriBetona& FaktoriStoscaICupanja(const TUlaz& U) {
  return FaktoriBetona(RaspucaliZaStozacICupanje(U));
}
