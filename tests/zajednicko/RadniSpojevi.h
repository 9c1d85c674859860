// The worked joints of the anchors between the flanges and of shear along y, shared by the
// calculation's tests and the sketches' tests.
//
// The joints (S235 throughout, gamaC 1.5, gamaM2 1.25, Cf,d 0.2, cracked concrete with
// splitting reinforcement, fck,g 40):
//   J1  two anchors on the axis: HEA 200, plate 300 x 300 x 20, af 5, aw 4, M20 4.6, d0 22,
//       hef 300, ax 0, ay 60, foundation 800 x 800 x 600 C25/30, NEd -60, VEd 15, VEd,y 10
//   J2  four anchors: HEB 300, plate 400 x 400 x 25, af 7, aw 5, M24 8.8, d0 26, hef 350,
//       ax 70, ay 80, foundation 1000 x 1000 x 700 C30/37, NEd -180, VEd 40, VEd,y 30
//   J2c J2 in compression with friction: NEd 900, VEd 60, VEd,y 45
//   J0  the default joint, J3 the default joint with VEd,y 25
#pragma once

#include "Katalozi.h"
#include "Ulaz.h"

inline TUlaz SpojJ1() {
  TUlaz U = ZadaniUlaz();
  U.Raspored = rsDvaIzmedu;
  PostaviProfil(U, 5);  // HEA 200
  U.Hp = 300, U.Bp = 300, U.Tp = 20, U.Af = 5, U.Aw = 4;
  PostaviSidro(U, 2);        // M20
  PostaviRazredSidra(U, 0);  // 4.6
  U.D0 = 22, U.Hef = 300, U.Dh = 40, U.Th = 12;
  U.Ax = 0, U.Ay = 60;
  U.Lf = 800, U.Bf = 800, U.Hf = 600, U.Hmin = 400, U.Tg = 10;
  PostaviBeton(U, 1);  // C25/30
  U.NEd = -60, U.MEd = 0, U.VEd = 15, U.VEdy = 10;
  return U;
}

inline TUlaz SpojJ2() {
  TUlaz U = ZadaniUlaz();
  U.Raspored = rsCetiriIzmedu;
  PostaviProfil(U, 27);  // HEB 300
  U.Hp = 400, U.Bp = 400, U.Tp = 25, U.Af = 7, U.Aw = 5;
  PostaviSidro(U, 3);        // M24
  PostaviRazredSidra(U, 2);  // 8.8
  U.D0 = 26, U.Hef = 350, U.Dh = 60, U.Th = 15;
  U.Ax = 70, U.Ay = 80;
  U.Lf = 1000, U.Bf = 1000, U.Hf = 700, U.Hmin = 500, U.Tg = 30;
  PostaviBeton(U, 2);  // C30/37
  U.NEd = -180, U.MEd = 0, U.VEd = 40, U.VEdy = 30;
  return U;
}

inline TUlaz SpojJ2c() {
  TUlaz U = SpojJ2();
  U.NEd = 900, U.VEd = 60, U.VEdy = 45, U.Trenje = true;
  return U;
}

inline TUlaz SpojJ3() {
  TUlaz U = ZadaniUlaz();
  U.VEdy = 25;
  return U;
}
