// The concrete blocks of the anchor checks, each computed alone from a hand-filled joint:
// the concrete cone in tension, blow-out at a side face, concrete edge failure in shear and
// the clearance-hole table.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Katalozi.h"
#include "PromjerRupe.h"
#include "ProracunIzboja.h"
#include "ProracunRuba.h"
#include "ProracunStosca.h"

namespace {

// One expected value of a block, with a tolerance matching the digits an engineer reads.
template <class TBlok>
struct TOcekivano {
  const char* Ime;
  // A plain function pointer: the lambda built by POLJE captures nothing, so it converts to one.
  double (*Polje)(const TBlok&);
  double Vrijednost;
  // Absolute difference allowed by EXPECT_NEAR; 0 asks for an exact match, used for counts and
  // flags.
  double Tol;
};

// #polje turns the field name into Ime, and the cast to double lets int and bool fields such as n,
// Umanjen or Uski go through the same EXPECT_NEAR.
#define POLJE(Blok, polje, vrijednost, tol)                                             \
  TOcekivano<Blok> {                                                                    \
#polje, [](const Blok& B) { return static_cast<double>(B.polje); }, vrijednost, tol \
  }

template <class TBlok>
void Usporedi(const TBlok& B, const std::vector<TOcekivano<TBlok>>& ocekivano) {
  // Only the listed fields are checked; any other field of the block may hold any value.
  for (const auto& o : ocekivano) EXPECT_NEAR(o.Polje(B), o.Vrijednost, o.Tol) << o.Ime;
}

// The default joint with only the foundation's plan dimensions replaced, so the edge distances
// change and nothing else.
TUlaz Temelj(double Lf, double Bf) {
  TUlaz U = ZadaniUlaz();
  U.Lf = Lf;
  U.Bf = Bf;
  return U;
}

// ---------------------------------------------------------------------------------------
// Concrete cone

struct TSlucajStosca {
  const char* Naziv;
  TUlaz U;
  // Grupa and eN are arguments of ProracunStosca, not read from U.
  bool Grupa;
  double eN;
  std::vector<TOcekivano<TStozac>> Ocekivano;
};

#define S(polje, vrijednost, tol) POLJE(TStozac, polje, vrijednost, tol)

// In the first case ccrN = 1.5 hef = 600 and scrN = 3 hef = 1200, so AcN0 = 1200² = 1440000. The
// nearest edge at 540 mm gives lx = 540 + 600 = 1140 and psisN = 0.7 + 0.3 · 540 / 600 = 0.97.
// NRkc0 = 8.9 · 5 · 8000 = 356000, so NRkc = 356000 · 1596000 / 1440000 · 0.97 = 382.73 kN.
TEST(ProracunStosca, PodrucjaIFaktori) {
  TUlaz UArmRaz = ZadaniUlaz();
  // With Hef = 60, psireN = 0.5 + 60 / 200 = 0.8 without ArmRaz, and 1 with it.
  UArmRaz.Hef = 60;
  UArmRaz.ArmRaz = true;
  TUlaz UPlitko = UArmRaz;
  UPlitko.ArmRaz = false;
  TUlaz UNeraspucan = ZadaniUlaz();
  // Uncracked concrete without splitting reinforcement raises k1 from the default 8.9 to 12.7.
  UNeraspucan.Rasp = false;
  UNeraspucan.ArmCij = false;
  // Splitting reinforcement brings back the cracked factor.
  TUlaz UNeraspucanArm = UNeraspucan;
  UNeraspucanArm.ArmCij = true;

  // Where the depth is reduced it becomes cmax / 1.5: 510 / 1.5 = 340 for one row in 700 x 700,
  // 250 / 1.5 for the group, and 599 / 1.5 in 700 x 1398. An edge at exactly 600 = 1.5 hef does
  // not count as close, so 700 x 1400 keeps hef = 400.
  const std::vector<TSlucajStosca> slucajevi = {
      {"one row, large foundation: one close edge",
       ZadaniUlaz(),
       false,
       0,
       {S(hef, 400, 1e-9), S(ccrN, 600, 1e-9), S(scrN, 1200, 1e-9), S(lx, 1140, 1e-9),
        S(ly, 1400, 1e-9), S(AcN, 1596000, 1e-6), S(AcN0, 1440000, 1e-6), S(psisN, 0.97, 1e-9),
        S(psireN, 1, 1e-12), S(psiecN, 1, 1e-12), S(eN, 0, 0), S(NRkc0, 356.0e3, 50),
        S(NRkc, 382.73e3, 5), S(NRdc, 255.15e3, 5), S(Umanjen, 0, 0)}},
      {"one row, 700 x 700: four close edges, reduced depth",
       Temelj(700, 700),
       false,
       0,
       {S(Umanjen, 1, 0), S(hef, 340, 1e-9), S(ccrN, 510, 1e-9), S(lx, 700, 1e-9), S(ly, 700, 1e-9),
        S(psisN, 0.8118, 5e-5), S(NRkc0, 278.98e3, 5), S(NRkc, 106.66e3, 5)}},
      {"group, 700 x 700: smax governs neither, cmax = cy",
       Temelj(700, 700),
       true,
       0,
       {S(Umanjen, 1, 0), S(hef, 250.0 / 600 * 400, 1e-9), S(lx, 700, 1e-9), S(ly, 700, 1e-9),
        S(psisN, 0.928, 1e-9), S(psireN, 1, 1e-12)}},
      {"an edge exactly at 1.5 hef is not close: two close edges",
       Temelj(700, 1400),
       false,
       0,
       {S(Umanjen, 0, 0), S(hef, 400, 1e-9), S(ly, 1400, 1e-9)}},
      {"one millimetre closer: three close edges, the nearest-to-ccrN governs",
       Temelj(700, 1398),
       false,
       0,
       {S(Umanjen, 1, 0), S(hef, 599.0 / 600 * 400, 1e-9)}},
      {"eccentricity scrN/2 halves the resistance, its sign ignored",
       ZadaniUlaz(),
       false,
       -600,
       {S(eN, 600, 0), S(psiecN, 0.5, 1e-12), S(NRkc, 382.73e3 / 2, 10)}},
      {"shallow anchor without the reinforcement spacing: shell spalling",
       UPlitko,
       false,
       0,
       {S(psireN, 0.8, 1e-12), S(psisN, 1, 1e-12)}},
      {"reinforcement spacing at least 150 mm: no shell spalling",
       UArmRaz,
       false,
       0,
       {S(psireN, 1, 1e-12)}},
      {"uncracked concrete: k1 = 12.7", UNeraspucan, false, 0, {S(NRkc0, 12.7 * 5 * 8000, 1e-6)}},
      {"uncracked concrete with splitting reinforcement: k1 = 8.9",
       UNeraspucanArm,
       false,
       0,
       {S(NRkc0, 8.9 * 5 * 8000, 1e-6)}},
  };
  for (const TSlucajStosca& s : slucajevi) {
    SCOPED_TRACE(s.Naziv);
    TStozac B;
    // The anchor layout is derived from the same input, and 1.5 is the partial factor.
    ProracunStosca(s.U, RasporedSidara(s.U), s.Grupa, s.eN, 1.5, B);
    Usporedi(B, s.Ocekivano);
    // Two relations are checked for every case, listed or not: the projected area is the rectangle
    // lx · ly, and the design resistance is the characteristic one over the factor 1.5 passed
    // above.
    EXPECT_NEAR(B.AcN, B.lx * B.ly, 1e-6);
    EXPECT_NEAR(B.NRdc, B.NRkc / 1.5, 1e-6);
  }
}

// ---------------------------------------------------------------------------------------
// Blow-out

struct TSlucajIzboja {
  const char* Naziv;
  TUlaz U;
  int n;
  const char* Smjer;
  // The distances, spacing, tension and eccentricity are passed to ProracunIzboja as given, not
  // derived from U.
  double c1, c2, s2, NEd, eN;
  std::vector<TOcekivano<TIzboj>> Ocekivano;
};

#define I(polje, vrijednost, tol) POLJE(TIzboj, polje, vrijednost, tol)

TEST(ProracunIzboja, JednoIDvaSidra) {
  // A ring of 60 mm outer and 24 mm inner diameter: π/4 · (3600 − 576) ≈ 2375 mm².
  const double Ah = std::numbers::pi / 4 * (60.0 * 60 - 24.0 * 24);
  TUlaz UPlitko = Temelj(700, 600);
  UPlitko.Hf = 450;
  UPlitko.Rasp = false;

  // In the first case AcNb0 = (4 · 190)² = 577600 and Eta = 182.67 / 237.38 = 0.770. The corner
  // case has one anchor, psisNb = 0.7 + 0.3 · 190 / (2 · 200) = 0.8425 and no group factor. In the
  // shallow case the 1.25 in NRdcb is the area ratio 800 · 250 / (4 · 100)².
  const std::vector<TSlucajIzboja> slucajevi = {
      {"700 x 600, the tension row at the x face",
       Temelj(700, 600),
       2,
       "x",
       190,
       200,
       200,
       182.67e3,
       0,
       {I(Potrebna, 1, 0), I(n, 2, 0), I(c1, 190, 0), I(c2, 200, 0), I(s2, 200, 0),
        I(AcNb, 456000, 1e-6), I(AcNb0, 577600, 1e-6), I(psigNb, 1.305, 5e-4), I(psiecNb, 1, 0),
        I(NRdcb, 237.38e3, 5), I(NEd, 182.67e3, 0), I(Eta, 0.770, 5e-4)}},
      // psi_ec,Nb = 1 / (1 + 2 * 100 / (4 * 190)) = 0.7917 of the same resistance.
      {"700 x 600, the x face with the resultant 100 mm off the centre",
       Temelj(700, 600),
       2,
       "x",
       190,
       200,
       200,
       182.67e3,
       100,
       {I(eN, 100, 0), I(psiecNb, 0.7917, 5e-5), I(NRdcb, 237.38e3 * 0.79167, 10),
        I(Eta, 0.972, 5e-4)}},
      {"700 x 600, the corner anchor at the y face",
       Temelj(700, 600),
       1,
       "y",
       200,
       190,
       0,
       91.34e3,
       0,
       {I(n, 1, 0), I(AcNb, 472000, 1e-6), I(psisNb, 0.8425, 1e-9), I(psigNb, 1, 1e-12),
        I(NRdcb, 175.63e3, 5), I(Eta, 0.520, 5e-4)}},
      {"uncracked, little concrete under the head, wide spacing: no group effect",
       UPlitko,
       2,
       "x",
       100,
       250,
       500,
       100e3,
       0,
       {I(NRkcb0, 12.2 * 100 * std::sqrt(Ah) * 5, 1e-6), I(AcNb, 800 * 250, 1e-6),
        I(AcNb0, 160000, 1e-6), I(psisNb, 1, 1e-12), I(psigNb, 1, 1e-12),
        I(NRdcb, 12.2 * 100 * std::sqrt(Ah) * 5 * 1.25 / 1.5, 1e-6)}},
  };
  for (const TSlucajIzboja& s : slucajevi) {
    SCOPED_TRACE(s.Naziv);
    TIzboj B;
    // The same Ah and partial factor 1.5 serve every case.
    ProracunIzboja(s.U, s.n, s.Smjer, s.c1, s.c2, s.s2, s.NEd, s.eN, Ah, 1.5, B);
    // The result records the face it was computed for.
    EXPECT_EQ(B.Smjer, s.Smjer);
    Usporedi(B, s.Ocekivano);
  }
}

// ---------------------------------------------------------------------------------------
// Concrete edge failure

struct TSlucajRuba {
  const char* Naziv;
  TUlaz U;
  bool Par;
  // Par selects two anchors; alfaV is in radians, 0 for shear towards the edge and π/2 for shear
  // parallel to it, where psialfaV reaches 2.
  double c1, c21, c22, s2, alfaV, VEd;
  std::vector<TOcekivano<TSlomRuba>> Ocekivano;
};

#define R(polje, vrijednost, tol) POLJE(TSlomRuba, polje, vrijednost, tol)

// Only the anchor diameter and effective depth change. lf is 12 d = 288 for M24, 300 for M30
// (where 8 d = 240 and 12 d = 360) and 8 d = 384 for M48, each capped by hef, so hef = 250 governs
// the short anchor.
TUlaz SaSidrom(double d, double Hef) {
  TUlaz U = ZadaniUlaz();
  U.D = d;
  U.Hef = Hef;
  return U;
}

// Only the member thickness changes, moving the narrow-member limit 1.5 c1 against it.
TUlaz SVisinom(double Hf) {
  TUlaz U = ZadaniUlaz();
  U.Hf = Hf;
  return U;
}

// In the default case 1.5 · 540 = 810 exceeds the 800 mm thickness and both sides at 600 are below
// 810, so c1 becomes 800 / 1.5 = 533.3. Then AcV = 800 · (600 + 200 + 600) = 1120000, AcV0 = 4.5 ·
// 533.3² = 1280000 and psisV = 0.7 + 0.3 · 600 / 800 = 0.925.
TEST(ProracunRuba, UskiElementIFaktori) {
  const double pola = std::numbers::pi / 2;
  // For one anchor c22 still gives psisV = 0.7 + 0.3 · 50 / 300 = 0.75 but not the width, which is
  // 100 + 300. In the thin member the sides at 1000 leave it not narrow, the width is 900 + 200 +
  // 900, and psihV = √(900 / 300) = √3.
  const std::vector<TSlucajRuba> slucajevi = {
      {"default joint, towards the x face: narrow member",
       ZadaniUlaz(),
       true,
       540,
       600,
       600,
       200,
       0,
       40e3,
       {R(Potrebna, 1, 0), R(c1Zad, 540, 0), R(Uski, 1, 0), R(c1, 800.0 / 1.5, 1e-9), R(lf, 288, 0),
        R(alfa, 0.0735, 5e-5), R(beta, 0.0538, 5e-5), R(VRkc0, 179.31e3, 5), R(AcV, 1120000, 1e-6),
        R(AcV0, 1280000, 1e-6), R(psisV, 0.925, 1e-9), R(psihV, 1, 1e-12), R(psialfaV, 1, 1e-12),
        R(VRkc, 145.13e3, 5), R(VRdc, 96.75e3, 5), R(Eta, 0.413, 5e-4)}},
      {"default joint, along the y face: shear parallel to the edge",
       ZadaniUlaz(),
       true,
       600,
       540,
       540,
       320,
       pola,
       20e3,
       {R(c1Zad, 600, 0), R(Uski, 1, 0), R(c1, 800.0 / 1.5, 1e-9), R(psisV, 0.9025, 1e-9),
        R(psialfaV, 2, 1e-9), R(alfaV, pola, 0), R(VRdc, 188.80e3, 5), R(VEd, 20e3, 0),
        R(Eta, 0.106, 5e-4)}},
      {"700 x 700, towards the x face: not narrow, fails",
       Temelj(700, 700),
       true,
       190,
       250,
       250,
       200,
       0,
       40e3,
       {R(Uski, 0, 0), R(c1, 190, 0), R(VRdc, 37.75e3, 5), R(Eta, 1.060, 5e-4)}},
      {"1.5 c1 equal to the member thickness is not narrow",
       SVisinom(600),
       true,
       400,
       100,
       100,
       200,
       0,
       0,
       {R(Uski, 0, 0), R(c1, 400, 0), R(Eta, 0, 0)}},
      {"one millimetre thinner is narrow",
       SVisinom(599),
       true,
       400,
       100,
       100,
       200,
       0,
       0,
       {R(Uski, 1, 0), R(c1, 599 / 1.5, 1e-9)}},
      {"one anchor: the far side is not cut by c22",
       ZadaniUlaz(),
       false,
       200,
       100,
       50,
       0,
       0,
       10e3,
       {R(Uski, 0, 0), R(AcV, 300 * 400, 1e-6), R(AcV0, 180000, 1e-6), R(psisV, 0.75, 1e-9)}},
      {"thin member with wide sides: psi_h,V above 1",
       SVisinom(300),
       true,
       600,
       1000,
       1000,
       200,
       0,
       10e3,
       {R(Uski, 0, 0), R(AcV, 300 * 2000, 1e-6), R(psisV, 1, 1e-12),
        R(psihV, std::sqrt(3.0), 1e-12)}},
      {"M24: lf = min(hef; 12 d)",
       SaSidrom(24, 500),
       true,
       540,
       600,
       600,
       200,
       0,
       0,
       {R(lf, 288, 0)}},
      {"M30: lf = min(hef; 300)",
       SaSidrom(30, 500),
       true,
       540,
       600,
       600,
       200,
       0,
       0,
       {R(lf, 300, 0)}},
      {"M48: lf = min(hef; 8 d)",
       SaSidrom(48, 500),
       true,
       540,
       600,
       600,
       200,
       0,
       0,
       {R(lf, 384, 0)}},
      {"short anchor: lf = hef",
       SaSidrom(48, 250),
       true,
       540,
       600,
       600,
       200,
       0,
       0,
       {R(lf, 250, 0)}},
  };
  for (const TSlucajRuba& s : slucajevi) {
    SCOPED_TRACE(s.Naziv);
    TSlomRuba B;
    // c1 is passed as given; whether the member is narrow, and the reduced c1, are decided inside
    // from it and the member's dimensions.
    ProracunRuba(s.U, s.Par, s.c1, s.c21, s.c22, s.s2, s.alfaV, s.VEd, 1.5, B);
    Usporedi(B, s.Ocekivano);
    EXPECT_NEAR(B.VRdc, B.VRkc / 1.5, 1e-6);
  }
}

// ---------------------------------------------------------------------------------------
// Clearance hole

TEST(PromjerRupe, TablicaPoPromjeru) {
  struct {
    double d, df;
  } const redovi[] = {{5, 7},   {6, 7},   {6.5, 9}, {12, 14}, {16, 18}, {20, 22}, {24, 26},
                      {25, 30}, {27, 30}, {30, 33}, {36, 39}, {42, 45}, {48, 51}};
  // 6.5 and 25 lie between the sizes listed around them and fix the hole returned there, 9 and 30;
  // EXPECT_EQ compares the doubles exactly.
  for (const auto& r : redovi) EXPECT_EQ(PromjerRupe(r.d), r.df) << "d = " << r.d;
}

// The normal round clearance hole of EN 1090-2, table 11, over the anchors of the catalogue
// and the sizes between: d + 1 for M12 and M14, d + 2 from M16 to M24, d + 3 from M27.
TEST(NormalnaRupa, TablicaPoPromjeru) {
  struct {
    double d, d0;
  } const redovi[] = {{12, 13}, {14, 15}, {16, 18}, {20, 22}, {22, 24}, {24, 26},
                      {27, 30}, {30, 33}, {36, 39}, {42, 45}, {48, 51}};
  // EXPECT_EQ asks for the exact double, so each d0 must come out as a whole number of
  // millimetres.
  for (const auto& r : redovi) EXPECT_EQ(NormalnaRupa(r.d), r.d0) << "d = " << r.d;
}

}  // namespace
