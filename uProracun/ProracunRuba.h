// Concrete edge failure of anchors in shear (HRN EN 1992-4, 7.2.2.5).
#pragma once

#include "Rez.h"
#include "Ulaz.h"

// Fills B for one anchor (Par false) or two anchors side by side along the edge (Par true):
// c1 their distance to the edge, c21 and c22 the distances to the two faces at right angles
// to it, s2 their spacing along the edge (0 for one anchor) [mm]; alfaV the angle between the
// shear and the normal to the edge [rad]; VEd the shear on these anchors [N]; gama divides the
// characteristic resistance.
void ProracunRuba(const TUlaz& U, bool Par, double c1, double c21, double c22, double s2,
                  double alfaV, double VEd, double gama, TSlomRuba& B);
