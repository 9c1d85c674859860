#include "Raspored.h"

TRaspored RasporedSidara(const TUlaz& U) {
  TRaspored Rs;
  Rs.Vrsta = VrstaRasporeda(U);
  switch (Rs.Vrsta) {
    case rsIzvanPojasnica:
      // 2 + 2 outside the flanges: a row of two anchors at x = -ax and one at x = +ax, each the
      // tension row of its side of the joint.
      Rs.nS = 4;
      Rs.nRedova = 2;
      Rs.nURedu = 2;
      Rs.nRedovaT = 1;
      Rs.Sidra = {{{-U.Ax, -U.Ay}, {-U.Ax, U.Ay}, {U.Ax, -U.Ay}, {U.Ax, U.Ay}}};
      Rs.zT = U.Ax;
      break;
    case rsDvaIzmedu:
      // Two anchors on the x axis, one each side of the web: one row, the T-stub around the web.
      // Validation holds ax at 0; the anchors stand at the ax given all the same, so that a
      // refused joint is drawn as entered.
      Rs.nS = 2;
      Rs.nRedova = 1;
      Rs.nURedu = 2;
      Rs.nRedovaT = 1;
      Rs.Sidra = {{{U.Ax, -U.Ay}, {U.Ax, U.Ay}, {}, {}}};
      break;
    case rsCetiriIzmedu:
      // Four anchors between the flanges: two rows across the web, both in the one T-stub.
      Rs.nS = 4;
      Rs.nRedova = 2;
      Rs.nURedu = 2;
      Rs.nRedovaT = 2;
      Rs.Sidra = {{{-U.Ax, -U.Ay}, {-U.Ax, U.Ay}, {U.Ax, -U.Ay}, {U.Ax, U.Ay}}};
      break;
  }
  Rs.ax = U.Ax;
  Rs.ay = U.Ay;
  Rs.sx = Rs.nRedova > 1 ? 2 * U.Ax : 0;
  Rs.sy = 2 * U.Ay;
  Rs.ex = U.Hp / 2 - U.Ax;
  Rs.ey = U.Bp / 2 - U.Ay;
  Rs.cx = U.Lf / 2 - U.Ax;
  Rs.cy = U.Bf / 2 - U.Ay;
  // The row at +ax sees the face at -Lf/2 at Lf/2 + ax = Lf - cx.
  Rs.cxd = U.Lf - Rs.cx;
  return Rs;
}
