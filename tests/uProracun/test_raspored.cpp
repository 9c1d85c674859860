// The anchor layout the calculation builds from a joint: where the anchors stand, the rows and
// the distances to the plate edges and the foundation faces that every stage, sketch and bound
// reads from it.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "Katalozi.h"
#include "Proracun.h"
#include "Raspored.h"

namespace {

// Every number of a layout, in the order of the record's visitor.
std::vector<double> Brojevi(const TRaspored& Rs) {
  std::vector<double> v;
  auto f = [&v](const TImeBroja&, double x) { v.push_back(x); };
  ZaSvakiBroj(Rs, "Raspored", f);
  return v;
}

struct TRedRasporeda {
  const char* opis;
  double Ax, Ay, Hp, Bp, Lf, Bf;
  double cx, cy, cxd, ex, ey;  // expected [mm]
};

const TRedRasporeda RedoviRasporeda[] = {
    {"zadani spoj", 160, 100, 420, 300, 1400, 1400, 540, 600, 860, 50, 50},
    {"temelj duzi u smjeru y", 200, 80, 500, 260, 900, 1200, 250, 520, 650, 50, 50},
    {"sidra uz rubove ploče i temelja", 185, 135, 400, 300, 400, 300, 15, 15, 385, 15, 15},
};

}  // namespace

TEST(Raspored, DvaPlusDvaIzvanPojasnica) {
  for (const TRedRasporeda& r : RedoviRasporeda) {
    SCOPED_TRACE(r.opis);
    TUlaz U = ZadaniUlaz();
    U.Ax = r.Ax, U.Ay = r.Ay, U.Hp = r.Hp, U.Bp = r.Bp, U.Lf = r.Lf, U.Bf = r.Bf;
    const TRaspored Rs = RasporedSidara(U);

    EXPECT_EQ(Rs.Vrsta, rsIzvanPojasnica);
    ASSERT_EQ(Rs.nS, 4);
    ASSERT_EQ(Rs.nRedova, 2);
    ASSERT_EQ(Rs.nURedu, 2);
    EXPECT_EQ(Rs.nRedovaT, 1);
    ASSERT_EQ(Rs.nRedova * Rs.nURedu, Rs.nS);

    // Row by row in ascending x, within a row in ascending y: the sketches draw them in this
    // order.
    const std::pair<double, double> polozaji[] = {
        {-r.Ax, -r.Ay}, {-r.Ax, r.Ay}, {r.Ax, -r.Ay}, {r.Ax, r.Ay}};
    for (int i = 0; i < Rs.nS; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Rs.Sidra[static_cast<std::size_t>(i)].x, polozaji[i].first);
      EXPECT_EQ(Rs.Sidra[static_cast<std::size_t>(i)].y, polozaji[i].second);
    }
    EXPECT_EQ(Rs.xReda(0), -r.Ax);
    EXPECT_EQ(Rs.xReda(1), r.Ax);

    EXPECT_EQ(Rs.ax, r.Ax);
    EXPECT_EQ(Rs.ay, r.Ay);
    EXPECT_EQ(Rs.zT, r.Ax);
    EXPECT_EQ(Rs.sx, 2 * r.Ax);
    EXPECT_EQ(Rs.sy, 2 * r.Ay);
    EXPECT_EQ(Rs.cx, r.cx);
    EXPECT_EQ(Rs.cy, r.cy);
    EXPECT_EQ(Rs.cxd, r.cxd);
    EXPECT_EQ(Rs.ex, r.ex);
    EXPECT_EQ(Rs.ey, r.ey);

    // The distances agree with the positions: each is the least over the anchors of the
    // distance to that face, and the extents and spacings are those of the anchors.
    double cx = INFINITY, cy = INFINITY, ex = INFINITY, ey = INFINITY, ax = 0, ay = 0;
    for (int i = 0; i < Rs.nS; ++i) {
      const TTockaSidra& a = Rs.Sidra[static_cast<std::size_t>(i)];
      cx = std::min(cx, U.Lf / 2 - std::fabs(a.x));
      cy = std::min(cy, U.Bf / 2 - std::fabs(a.y));
      ex = std::min(ex, U.Hp / 2 - std::fabs(a.x));
      ey = std::min(ey, U.Bp / 2 - std::fabs(a.y));
      ax = std::max(ax, std::fabs(a.x));
      ay = std::max(ay, std::fabs(a.y));
    }
    EXPECT_EQ(Rs.cx, cx);
    EXPECT_EQ(Rs.cy, cy);
    EXPECT_EQ(Rs.ex, ex);
    EXPECT_EQ(Rs.ey, ey);
    EXPECT_EQ(Rs.ax, ax);
    EXPECT_EQ(Rs.ay, ay);
    EXPECT_EQ(Rs.sx, Rs.xReda(1) - Rs.xReda(0));
    EXPECT_EQ(Rs.sy, Rs.Sidra[1].y - Rs.Sidra[0].y);
  }
}

// The calculation builds the layout of its input first and keeps it, like the plate distances,
// also when it refuses the input or turns a result that is not finite into an error.
TEST(Raspored, ProracunGaCuvaURezultatu) {
  struct TRed {
    const char* opis;
    void (*izmjena)(TUlaz&);
    const char* greska;  // the first error, "" for none
  };
  const TRed redovi[] = {
      {"prihvacen spoj", [](TUlaz&) {}, ""},
      {"odbijen spoj", [](TUlaz& U) { U.Fck = 0; }, "Neispravna čvrstoća betona."},
      {"rezultat nije konačan", [](TUlaz& U) { U.Fck = 1e308; },
       "Ulazni podaci izvan su područja proračuna: rezultat nije konačan broj."},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.opis);
    TUlaz U = ZadaniUlaz();
    r.izmjena(U);
    TRez R;
    Proracun(U, R);
    EXPECT_EQ(R.BrojGresaka > 0 ? PorukaGreske(R.Greske[0]) : "", r.greska);
    EXPECT_EQ(Brojevi(R.Raspored), Brojevi(RasporedSidara(U)));
  }
}
