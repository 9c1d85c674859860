#include "Raspored.h"

TRaspored RasporedSidara(const TUlaz& U) {
  TRaspored Rs;
  // 2 + 2 outside the flanges: a row of two anchors at x = -ax and one at x = +ax, each the
  // tension row of its side of the joint.
  Rs.Vrsta = rsIzvanPojasnica;
  Rs.nS = 4;
  Rs.nRedova = 2;
  Rs.nURedu = 2;
  Rs.nRedovaT = 1;
  Rs.Sidra = {{{-U.Ax, -U.Ay}, {-U.Ax, U.Ay}, {U.Ax, -U.Ay}, {U.Ax, U.Ay}}};
  Rs.ax = U.Ax;
  Rs.ay = U.Ay;
  Rs.zT = U.Ax;
  Rs.sx = 2 * U.Ax;
  Rs.sy = 2 * U.Ay;
  Rs.ex = U.Hp / 2 - U.Ax;
  Rs.ey = U.Bp / 2 - U.Ay;
  Rs.cx = U.Lf / 2 - U.Ax;
  Rs.cy = U.Bf / 2 - U.Ay;
  // The row at +ax sees the face at -Lf/2 at Lf/2 + ax = Lf - cx.
  Rs.cxd = U.Lf - Rs.cx;
  return Rs;
}
