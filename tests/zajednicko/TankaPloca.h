// A joint of the tests of the plate and the stiffness: a thin plate where prying develops.
#pragma once

#include "Katalozi.h"
#include "Ulaz.h"

// HEB 300 on a 500 x 400 x 15 mm plate, M20 8.8 at ax = 200, ay = 150 mm, hole 22 mm,
// C30/37, NEd = 100 kN, MEd = 35 kNm, VEd = 30 kN: Lb = 217 mm is below Lb*, so prying
// develops.
inline void TankaPloca(TUlaz& U) {
  PostaviProfil(U, 27);
  U.Tp = 15;
  IzvediCelike(U);
  U.Hp = 500;
  U.Bp = 400;
  U.Ax = 200;
  U.Ay = 150;
  PostaviSidro(U, 2);
  U.D0 = 22;
  PostaviBeton(U, 2);
  U.NEd = 100;
  U.MEd = 35;
  U.VEd = 30;
}
