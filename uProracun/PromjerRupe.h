// Holes in the fixture: the clearance limit of HRN EN 1992-4, table 6.1, and the normal
// clearance hole of EN 1090-2.
#pragma once

// The largest hole diameter df [mm] with which every anchor of diameter d [mm] takes its
// share of the shear.
double PromjerRupe(double d);

// The normal clearance hole d0 [mm] of a bolt of diameter d [mm]: d + 2 mm up to M24, d + 3 mm
// above. A larger hole lowers the bearing resistance (HRN EN 1993-1-8, table 3.4).
inline constexpr double NormalnaRupa(double d) {
  return d + (d <= 24 ? 2 : 3);
}
