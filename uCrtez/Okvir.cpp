/*
 * Measures text by summing Arial advance widths, turns a Tekst call into its cell, and tests boxes
 * against boxes and segments against boxes. TOkvirPlatno turns each primitive into a box widened
 * by its pen or outline and hands it to Dodaj, which grows one running box.
 */
#include "Okvir.h"

#include <algorithm>
#include <cmath>

#include "SirineArial.h"
#include "ZnakoviUtf8.h"

namespace {
// Arial's ascender and descender (usWinAscent 1854, usWinDescent 434) in ems.
constexpr double VisinaCelije = (1854.0 + 434.0) / JediniceEmaArial;
}  // namespace

double SirinaTeksta(const std::string& tekst) {
  // Widths are summed in font units and scaled once at the end; SljedeciZnakUtf8 must move i
  // forward, as the loop has no other increment.
  long long jedinica = 0;
  // A byte that is not part of a valid character is as wide as the question mark.
  for (std::size_t i = 0; i < tekst.size();)
    jedinica += SirinaZnakaArial(SljedeciZnakUtf8(tekst, i).value_or(U'?'));
  return static_cast<double>(jedinica) * VisinaTekstaPlatna / JediniceEmaArial;
}

TOkvir OkvirTeksta(const std::string& tekst, double x, double y, bool centrirano) {
  const double w = SirinaTeksta(tekst);
  const double lijevo = centrirano ? x - w / 2 : x;
  return {lijevo, y, lijevo + w, y + VisinaCelije * VisinaTekstaPlatna};
}

bool Preklapaju(const TOkvir& a, const TOkvir& b) {
  return a.X1 < b.X2 && b.X1 < a.X2 && a.Y1 < b.Y2 && b.Y1 < a.Y2;
}

bool SijeceOkvir(double x1, double y1, double x2, double y2, const TOkvir& o) {
  // Liang-Barsky clipping of the segment against the open box.
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - o.X1, o.X2 - x1, y1 - o.Y1, o.Y2 - y1};
  // Example: box 0..10 square, segment (-5,5) to (15,5): the left edge gives t0 = 0.25, the right
  // t1 = 0.75, and the horizontal edges have p = 0 with q = 5 > 0, so the segment crosses. A
  // single point passes only if strictly inside.
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  return t0 < t1;
}

void TOkvirPlatno::Dodaj(const TOkvir& o) {
  // The first box replaces the zero box outright; uniting with it would drag the result to the
  // origin.
  if (FPrazan) {
    FOkvir = o;
    FPrazan = false;
    return;
  }
  FOkvir = {std::min(FOkvir.X1, o.X1), std::min(FOkvir.Y1, o.Y1), std::max(FOkvir.X2, o.X2),
            std::max(FOkvir.Y2, o.Y2)};
}

void TOkvirPlatno::Linija(TBoja, int debljina, double x1, double y1, double x2, double y2, bool) {
  // A pen width below 1 counts as 1; a width of 2 adds 1 on each side.
  const double d = std::max(debljina, 1) / 2.0;
  Dodaj({std::min(x1, x2) - d, std::min(y1, y2) - d, std::max(x1, x2) + d, std::max(y1, y2) + d});
}

void TOkvirPlatno::Pravokutnik(TBoja ispuna, TBoja rub, double x1, double y1, double x2,
                               double y2) {
  if (ispuna == bBijela && rub == bBijela) return;
  Dodaj({std::min(x1, x2) - 0.5, std::min(y1, y2) - 0.5, std::max(x1, x2) + 0.5,
         std::max(y1, y2) + 0.5});
}

void TOkvirPlatno::Krug(TBoja, TBoja, double x, double y, double r) {
  const double a = std::fabs(r) + 0.5;
  Dodaj({x - a, y - a, x + a, y + a});
}

void TOkvirPlatno::Tekst(const std::string& tekst, TBoja, double x, double y, bool centrirano) {
  // Empty text adds nothing, not even a zero-width box at (x, y).
  if (!tekst.empty()) Dodaj(OkvirTeksta(tekst, x, y, centrirano));
}
