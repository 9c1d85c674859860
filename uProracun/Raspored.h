// Where the anchors stand: the one description of the anchor layout that the stages, the
// sketches, the bounds of the design search and the report read instead of spelling out the
// layout themselves. It is built once from the input at the start of a calculation and kept in
// the result (TRez::Raspored).
//
// Coordinates from the column axis: x along the plate length hp (the plane of the moment), y
// across it. A row is the anchors on one line across x (one x); the anchors of a row stand
// symmetric about the x axis.
//
//   nS         anchors of the joint                                            [-]
//   Sidra      their positions, row after row in ascending x, within a row in
//              ascending y                                                     [mm]
//   nRedova    rows                                                            [-]
//   nURedu     anchors in one row                                              [-]
//   nRedovaT   rows of one T-stub in tension (nb of the prying limit)          [-]
//   ax, ay     distance of the outer anchors from the column axes y and x      [mm]
//   zT         distance of an outer row from the column axis: the lever arm
//              of a row in tension; 0 between the flanges, where the whole
//              layout is one T-stub around the web                             [mm]
//   sx         spacing of the rows along x (0 for one row)                     [mm]
//   sy         spacing of the anchors of a row along y, w                      [mm]
//   ex, ey     outer anchor axis to the plate edge in x and in y               [mm]
//   cx, cy     outer anchor axis to the foundation face in x and in y          [mm]
//   cxd        an outer row to the far foundation face in x                    [mm]
#pragma once

#include <array>
#include <string_view>

#include "Ulaz.h"

// The layouts the calculation knows, numbered as the input's list.
enum TVrstaRasporeda : int {
  rsIzvanPojasnica = 0,  // (+-ax, +-ay): a row of two outside each flange
  rsDvaIzmedu,           // (0, +-ay): one row of two on the x axis, either side of the web
  rsCetiriIzmedu,        // (+-ax, +-ay): two rows of two between the flanges
};
inline constexpr int BrojVrstaRasporeda = rsCetiriIzmedu + 1;
// The layouts' names, as the input's list shows them.
inline constexpr std::array<std::string_view, BrojVrstaRasporeda> NaziviRasporeda = {
    "2 + 2 sidra izvan pojasnica", "2 sidra između pojasnica", "4 sidra između pojasnica"};

// The anchors stand between the flanges: a nominally pinned base, the plate a T-stub around
// the web.
inline constexpr bool IzmeduPojasnica(TVrstaRasporeda v) {
  return v != rsIzvanPojasnica;
}

inline constexpr int MaxSidara = 4;

struct TTockaSidra {
  double x = 0;  // [mm]
  double y = 0;  // [mm]
};

// A fixed record without a string, so that it costs a calculation neither an allocation nor more
// than a copy; a fresh one is all zeros, as the result it lives in.
struct TRaspored {
  TVrstaRasporeda Vrsta = rsIzvanPojasnica;
  int nS = 0;
  std::array<TTockaSidra, MaxSidara> Sidra{};
  int nRedova = 0;
  int nURedu = 0;
  int nRedovaT = 0;
  double ax = 0, ay = 0;
  double zT = 0, sx = 0, sy = 0;
  double ex = 0, ey = 0;
  double cx = 0, cy = 0, cxd = 0;

  // The x of row r (0 <= r < nRedova).
  double xReda(int r) const { return Sidra[static_cast<std::size_t>(r * nURedu)].x; }
};

// The layout of the joint U. Never fails: an input that validation refuses gives its numbers all
// the same (the plate distances of a refused joint are still shown). A layout number outside the
// list reads as 0, as a list's row does.
TRaspored RasporedSidara(const TUlaz& U);

// The layout of U's list row, rsIzvanPojasnica for a number outside the list.
inline constexpr TVrstaRasporeda VrstaRasporeda(const TUlaz& U) {
  return U.Raspored >= 0 && U.Raspored < BrojVrstaRasporeda
             ? static_cast<TVrstaRasporeda>(U.Raspored)
             : rsIzvanPojasnica;
}
