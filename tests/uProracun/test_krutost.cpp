// The rotational stiffness of the joint and its classification against hand-worked values, and
// table 6.12 of HRN EN 1993-1-8 against the mechanics it comes from: a rigid plate on two
// springs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "Katalozi.h"
#include "Proracun.h"
#include "TankaPloca.h"

namespace {
constexpr double E = 210000;
constexpr double kNm = 1e6;  // Nmm in a kNm
// The engineer reads four or five digits of a stiffness: 0.05 % of the value.
constexpr double Relativno = 5e-4;

TRez Izracunaj(const std::function<void(TUlaz&)>& izmjena) {
  TUlaz U = ZadaniUlaz();
  if (izmjena) izmjena(U);
  TRez R;
  Proracun(U, R);
  return R;
}

void Blizu(double dobiveno, double ocekivano, const char* ime) {
  EXPECT_NEAR(dobiveno, ocekivano, Relativno * std::abs(ocekivano)) << ime;
}

std::function<void(TUlaz&)> Opterecenje(double NEd, double MEd, double VEd = 20) {
  return [=](TUlaz& U) {
    U.NEd = NEd;
    U.MEd = MEd;
    U.VEd = VEd;
  };
}

struct TKoeficijenti {
  const char* Naziv;
  std::function<void(TUlaz&)> Izmjena;
  bool Odvajanje;
  double Ec, k13, k15, k16, kT;  // [MPa], [mm]
};

// Default joint (C25/30, no prying): k13 = 31 000 sqrt(beff leff) / (1.275 E) and
// k15 = 0.425 leff1 tp^3 / mx^3, k16 = 2.0 As / Lb. The thin plate with prying:
// mx = 200 - 150 - 0.8 * 7 sqrt(2) = 42.080, leff1 = e + 2 mx + 0.625 ex = 165.41,
// k15 = 0.85 * 165.41 * 15^3 / 42.080^3 = 6.3682, Lb = 8 * 20 + 30 + 15 + 3 + 18 / 2 = 217,
// k16 = 1.6 * 245 / 217 = 1.8065.
TEST(Krutost, KoeficijentiKomponenata) {
  const std::vector<TKoeficijenti> redovi = {
      {"default joint", {}, false, 31000, 18.602, 7.051, 2.697, 1.951},
      {"thin plate with prying", TankaPloca, true, 33000, 0, 6.3682, 1.8065, 1.40726},
  };
  for (const TKoeficijenti& r : redovi) {
    SCOPED_TRACE(r.Naziv);
    const TRez R = Izracunaj(r.Izmjena);
    ASSERT_TRUE(R.Ok);
    EXPECT_EQ(R.Odvajanje, r.Odvajanje);
    Blizu(R.Ec, r.Ec, "Ec");
    if (r.k13 > 0) Blizu(R.k13, r.k13, "k13");
    Blizu(R.k15, r.k15, "k15");
    Blizu(R.k16, r.k16, "k16");
    Blizu(R.kT, r.kT, "kT");
    EXPECT_EQ(R.kC, R.k13);
  }
}

// The catalogue's Ecm is table 3.1 of HRN EN 1992-1-1; a strength between the classes takes
// the table's formula.
TEST(Krutost, EcmBetona) {
  const struct {
    double fck, Ecm;
  } redovi[] = {{20, 30000}, {25, 31000}, {30, 33000}, {35, 34000},
                {40, 35000}, {45, 36000}, {50, 37000}, {28, 32308}};
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.fck);
    EXPECT_NEAR(EcmBetona(r.fck), r.Ecm, 1);
  }
}

struct TKrutost {
  const char* Naziv;
  std::function<void(TUlaz&)> Izmjena;
  char Slucaj;
  double Sjini;              // [kNm/rad]
  std::optional<double> Sj;  // [kNm/rad], none where MEd > Mj,Rd
  double mi;                 // [-], 0 where Sj is not determined
  double SjKruti;            // the rigid limit [kNm/rad], 0 where lambda0 <= 0.5 decides
  bool Kruti;
};

// With zT = 160, zC = 92.5, kT = 1.95099, kC = 18.6024 of the default joint:
//  e = zT (case A at the boundary): Sj,ini = E z kT zT = 16 552
//  e = -zC: Sj,ini = E z kC zC = 91 241
//  M = 0 in tension (case B): 2 E zT^2 kT = 20 977; in compression (case C): 2 E zC^2 kC = 66 850
// The column HEB 200 S235: Ic = 5696e4 mm4, A = 7808 mm2; E Ic / Lc = 2392.3 kNm at 5 m.
TEST(Krutost, VrijednostiIKlasifikacija) {
  const auto pridrzan = [](double Lc, std::function<void(TUlaz&)> dalje = {}) {
    return [=](TUlaz& U) {
      if (dalje) dalje(U);
      U.Pridrzan = true;
      U.Lc = Lc;
    };
  };
  const auto nepridrzan = [](double Lc) { return [=](TUlaz& U) { U.Lc = Lc; }; };
  const std::vector<TKrutost> redovi = {
      {"default joint", {}, 'A', 28530, 14182, 2.012, 71772, false},
      {"NEd = -100, MEd = 10", Opterecenje(-100, 10), 'B', 20977, 20977, 1, 71772, false},
      {"NEd = 800, MEd = 30", Opterecenje(800, 30, 40), 'C', 66850, 61220, 1.092, 71772, false},
      {"pure bending, beyond Mj,Rd", Opterecenje(0, 60, 40), 'A', 23642, std::nullopt, 0, 71772,
       false},
      {"pure bending", Opterecenje(0, 30), 'A', 23642, 23642, 1, 71772, false},
      {"e = zT", Opterecenje(-100, 16), 'A', 16552, 16552, 1, 71772, false},
      {"e = -zC", Opterecenje(400, 37), 'A', 91241, 91241, 1, 71772, true},
      {"M = 0 in tension", Opterecenje(-100, 0), 'B', 20977, 20977, 1, 71772, false},
      {"M = 0 in compression", Opterecenje(300, 0), 'C', 66850, 66850, 1, 71772, false},
      {"MEd > Mj,Rd", Opterecenje(150, 100, 40), 'A', 26350, std::nullopt, 0, 71772, false},
      {"unbraced, Lc = 3 m", nepridrzan(3000), 'A', 28530, 14182, 2.012, 119616, false},
      {"unbraced, Lc = 20 m", nepridrzan(20000), 'A', 28530, 14182, 2.012, 17942, true},
      {"braced, lambda0 = 0.623", pridrzan(5000), 'A', 28530, 14182, 2.012, 4131, true},
      {"braced, Lc = 4 m: lambda0 = 0.499", pridrzan(4000), 'A', 28530, 14182, 2.012, 0, true},
      {"braced, Lc = 20 m: lambda0 = 2.49", pridrzan(20000), 'A', 28530, 14182, 2.012, 16690, true},
      {"braced, Lc = 40 m: lambda0 = 4.99", pridrzan(40000, Opterecenje(-100, 10)), 'B', 20977,
       20977, 1, 14354, true},
  };
  for (const TKrutost& r : redovi) {
    SCOPED_TRACE(r.Naziv);
    const TRez R = Izracunaj(r.Izmjena);
    ASSERT_TRUE(R.Ok);
    EXPECT_EQ(R.Slucaj, r.Slucaj);
    Blizu(R.Sjini, r.Sjini * kNm, "Sj,ini");
    Blizu(R.Sjini3, r.Sjini * kNm / 3, "Sj,ini / 3");
    EXPECT_EQ(R.SjOdredjen, r.Sj.has_value());
    Blizu(R.Sj, r.Sj.value_or(0) * kNm, "Sj");
    Blizu(R.mi, r.mi, "mi");
    Blizu(R.SjKruti, r.SjKruti * kNm, "limit");
    EXPECT_EQ(R.Kruti, r.Kruti);
  }
}

// The lever arms and the eccentricities of the three worked joints.
TEST(Krutost, KrakoviIEkscentricitet) {
  const struct {
    const char* Naziv;
    std::function<void(TUlaz&)> Izmjena;
    double z, e, ek;
    bool eBeskonacan;
  } redovi[] = {
      {"default joint", {}, 252.5, -400, 68.53, false},
      {"NEd = -100, MEd = 10", Opterecenje(-100, 10), 320, 100, 0, false},
      {"NEd = 800, MEd = 30", Opterecenje(800, 30), 185, -37.5, 0, false},
      {"N = 0", Opterecenje(0, 30), 252.5, 0, 68.53, true},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Naziv);
    const TRez R = Izracunaj(r.Izmjena);
    Blizu(R.z, r.z, "z");
    Blizu(R.eM, r.e, "e");
    Blizu(R.ek, r.ek, "ek");
    EXPECT_EQ(R.eBeskonacan, r.eBeskonacan);
  }
}

// A rigid plate on springs E kT at x = +zT and E kC at x = -zC (case A), or on two equal
// springs at +-zT (case B) or +-zC (case C), loaded by N at the axis and M: equilibrium
// [sum K, sum K x; sum K x, sum K x^2] (u, phi) = (N, M), and S = M / phi. Table 6.12 must give
// the same stiffness for every load.
TEST(Krutost, ModelOpruga) {
  const struct {
    double NEd, MEd;
  } opterecenja[] = {{150, 60},  {-100, 10}, {800, 30}, {0, 30},   {-50, 80},
                     {500, 120}, {-300, 5},  {20, 15},  {-20, 15}, {1000, 20}};
  for (const auto& o : opterecenja) {
    SCOPED_TRACE(testing::Message() << "NEd = " << o.NEd << ", MEd = " << o.MEd);
    const TRez R = Izracunaj(Opterecenje(o.NEd, o.MEd));
    ASSERT_TRUE(R.Ok);
    double x1 = R.zT, x2 = -R.zC, K1 = E * R.kT, K2 = E * R.kC;
    if (R.Slucaj == 'B') x2 = -R.zT, K2 = K1;
    if (R.Slucaj == 'C') x1 = R.zC, K1 = K2;
    const double N = -1000 * o.NEd, M = 1e6 * o.MEd;
    const double a = K1 + K2, b = K1 * x1 + K2 * x2, c = K1 * x1 * x1 + K2 * x2 * x2;
    const double phi = (a * M - b * N) / (a * c - b * b);
    Blizu(R.Sjini, M / phi, "Sj,ini");
  }
}
}  // namespace
