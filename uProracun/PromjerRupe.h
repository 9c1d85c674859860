// Clearance holes in the fixture: the limit for anchors in shear (HRN EN 1992-4, table 6.1) and
// the normal clearance hole of execution (EN 1090-2, table 11).
#pragma once

// The largest hole diameter df [mm] with which every anchor of diameter d [mm] takes its
// share of the shear.
double PromjerRupe(double d);

// The normal round clearance hole d0 [mm] for a fastener of diameter d [mm]: d + 1 for M12 and
// M14, d + 2 from M16 to M24, d + 3 from M27. A larger hole lowers the bearing resistance of the
// plate (HRN EN 1993-1-8, table 3.4).
inline constexpr double NormalnaRupa(double d) {
  if (d <= 14) return d + 1;
  if (d <= 24) return d + 2;
  return d + 3;
}
