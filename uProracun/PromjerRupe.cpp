// Clearance-hole limit of HRN EN 1992-4, table 6.1: up to this hole diameter df every anchor
// of the group takes shear. d and df in mm.
#include "PromjerRupe.h"

double PromjerRupe(double d) {
  struct TRed {
    double d;   // anchor diameter up to [mm]
    double df;  // hole diameter [mm]
  };
  static constexpr TRed Tablica[] = {{6, 7},   {8, 9},   {10, 12}, {12, 14}, {14, 16}, {16, 18},
                                     {18, 20}, {20, 22}, {22, 24}, {24, 26}, {27, 30}, {30, 33}};
  for (const TRed& r : Tablica)
    if (d <= r.d) return r.df;
  return d + 3;
}
