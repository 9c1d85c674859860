// The conditions of use of the anchor product (HRN EN 1992-4 with the limits the manufacturer's
// approval gives): the member at least hmin thick, the anchors at least smin apart and at least
// cmin from an edge. The product may give no smin or cmin (0 in the input): that condition is
// left out, and the report says so.
//
//   sUvjet     provided spacing, min(2 ax; 2 ay); 2 ay for one row on the axis        [mm]
//   cUvjet     provided edge distance, min(Lf/2 - ax; Bf/2 - ay)                    [mm]
//   etaHmin, etaSmin, etaCmin   hmin / hf, smin / s, cmin / c (0 where left out)      [-]
//   UvjetEd, UvjetRd   required and provided value of the governing condition       [mm]
#include <algorithm>

#include "Faze.h"

void ProracunUvjetaSidra(const TUlaz& U, TRez& R) {
  const TRaspored& Rs = R.Raspored;
  // A single row (two anchors on the axis between the flanges) has only the spacing 2 ay.
  R.sUvjet = Rs.nRedova > 1 ? std::min(Rs.sx, Rs.sy) : Rs.sy;
  R.cUvjet = std::min(Rs.cx, Rs.cy);
  // Validation has made hf, s and c positive.
  R.etaHmin = U.Hmin / U.Hf;
  R.etaSmin = U.Smin > 0 ? U.Smin / R.sUvjet : 0;
  R.etaCmin = U.Cmin > 0 ? U.Cmin / R.cUvjet : 0;
  // The largest quotient governs; on a tie the first in the order hmin, smin, cmin.
  R.UvjetMjerodavan = usHmin;
  R.UvjetEd = U.Hmin;
  R.UvjetRd = U.Hf;
  if (R.etaSmin > R.etaHmin) {
    R.UvjetMjerodavan = usSmin;
    R.UvjetEd = U.Smin;
    R.UvjetRd = R.sUvjet;
  }
  if (R.etaCmin > std::max(R.etaHmin, R.etaSmin)) {
    R.UvjetMjerodavan = usCmin;
    R.UvjetEd = U.Cmin;
    R.UvjetRd = R.cUvjet;
  }
}
