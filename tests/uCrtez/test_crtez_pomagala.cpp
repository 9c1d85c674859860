// The drawing helpers shared by the sketches: number texts, the arrow, the dimension lines and
// the column section, checked through the recording surface.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Platno.h"
#include "Pomagala.h"
#include "ZapisSkice.h"

namespace {

// CijeliMm rounds to whole millimetres with halves going away from zero (2.5 gives "3", -2.5 gives
// "-3"). A tiny negative such as -0.4 or -1e-300 gives "0", never "-0". The largest double below
// 0.5 must give "0", which floor(v + 0.5) would turn into 1.
TEST(CijeliMm, PolovineOdNule) {
  struct {
    double v;
    const char* tekst;
  } redovi[] = {
      {419.5, "420"}, {2.5, "3"},
      {-2.5, "-3"},   {320.4, "320"},
      {-0.4, "0"},    {0.49999999999999994, "0"},
      {1400, "1400"}, {1234567.5, "1234568"},
      {-1e-300, "0"},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.v);
    EXPECT_EQ(CijeliMm(r.v), r.tekst);
  }
}

// The coordinates of the written pictures and transcripts: ties away from zero on the exact
// binary value (as every number of the program), trailing zeros dropped, never "-0", and nothing
// for what is not finite.
TEST(BrojKoordinate, PolovinaOdNuleBezSuvisnihNula) {
  // NaN and the infinities must give std::nullopt, which is why the expected text is optional.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double v;
    int decimala;
    std::optional<std::string> tekst;
  } redovi[] = {
      {182, 3, "182"},
      {23.4, 3, "23.4"},
      {-6.2314372, 6, "-6.231437"},
      {0.0625, 3, "0.063"},  // an exact tie goes away from zero, as the user's numbers
      {0.1875, 3, "0.188"},
      {0.0078125, 6, "0.007813"},
      {2.5, 0, "3"},
      {-0.0625, 3, "-0.063"},
      {1e-7, 6, "0"},
      {-1e-7, 6, "0"},
      {-0.0, 3, "0"},
      {100, 0, "100"},
      {1e20, 3, "100000000000000000000"},
      {nan, 3, std::nullopt},
      {inf, 6, std::nullopt},
      {-inf, 6, std::nullopt},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.v);
    EXPECT_EQ(BrojKoordinate(r.v, r.decimala), r.tekst);
  }
}

// Halves go to the even neighbour here, unlike CijeliMm: 2.5 gives 2 and 3.5 gives 4. Huge or
// infinite values are clamped to ±100000000, and NaN gives 0. The row 8.64 → 9 is the text height
// at scale 432/1200 (24 × 0.36).
TEST(ZaokruziParno, PolovinePrelazeNaParnogSusjeda) {
  const double inf = std::numeric_limits<double>::infinity();
  struct {
    double v;
    int p;
  } redovi[] = {
      {2.5, 2},         {3.5, 4},           {-2.5, -2},
      {-3.5, -4},       {0.5, 0},           {1.5, 2},
      {44.999, 45},     {45.0, 45},         {-0.4, 0},
      {8.64, 9},        {1e300, 100000000}, {-1e300, -100000000},
      {inf, 100000000}, {-inf, -100000000}, {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.v);
    EXPECT_EQ(ZaokruziParno(r.v), r.p);
  }
}

// Runs a drawing callback on a fresh recording surface and returns one transcript line per
// primitive it drew.
std::vector<std::string> Nacrtano(const std::function<void(TPlatno&)>& crtaj) {
  TZapisPlatno p;
  crtaj(p);
  return p.Redovi();
}

// The sizes are asserted first so the loop never indexes past the shorter list. Each pair is then
// compared by IstiPoziv within the numeric tolerance, and SCOPED_TRACE names the failing call.
void UsporediRedove(const std::vector<std::string>& ocekivano,
                    const std::vector<std::string>& redovi, double tolerancija) {
  ASSERT_EQ(redovi.size(), ocekivano.size());
  for (std::size_t i = 0; i < redovi.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(IstiPoziv(ocekivano[i], redovi[i], tolerancija));
  }
}

// Each arrow is a shaft followed by two barbs, all of width 3. Each barb is about 16 long
// (hypot(14.74, 6.23) ≈ 16) and is drawn back from the head.
TEST(Strelica, TijeloIDvaKrakaDebljine3) {
  struct {
    double x1, y1, x2, y2;
    std::vector<std::string> redovi;
  } slucajevi[] = {
      {0,
       0,
       100,
       0,
       {"Linija boja=4 debljina=3 0 0 100 0 crtkano=0",
        "Linija boja=4 debljina=3 100 0 85.26 6.23 crtkano=0",
        "Linija boja=4 debljina=3 100 0 85.26 -6.23 crtkano=0"}},
      // Pointing up, Y downward: the barbs hang below the head.
      {0,
       100,
       0,
       0,
       {"Linija boja=4 debljina=3 0 100 0 0 crtkano=0",
        "Linija boja=4 debljina=3 0 0 6.23 14.74 crtkano=0",
        "Linija boja=4 debljina=3 0 0 -6.23 14.74 crtkano=0"}},
  };
  // The expected barbs are written to two decimals, so the tolerance is half of their last digit.
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.y1);
    UsporediRedove(s.redovi,
                   Nacrtano([&](TPlatno& p) { Strelica(p, bPlava, s.x1, s.y1, s.x2, s.y2); }),
                   0.005);
  }
}

// KotaX draws two 12-long ticks centred on y = 60, then the line between them. The label is
// centred at (182 + 938) / 2 = 560, 34 above the line.
TEST(Kote, CrticeLinijaIOznaka) {
  UsporediRedove({"Linija boja=0 debljina=1 182 54 182 66 crtkano=0",
                  "Linija boja=0 debljina=1 938 54 938 66 crtkano=0",
                  "Linija boja=0 debljina=1 182 60 938 60 crtkano=0",
                  "Tekst boja=0 560 26 centrirano=1 \"hp = 420\""},
                 Nacrtano([](TPlatno& p) { KotaX(p, "hp = 420", 182, 938, 60); }), 1e-9);
  // KotaY draws the same parts upright. Its label is left-aligned 10 right of the line (1038) and
  // 10 above the midpoint (130 + 670) / 2 = 400.
  UsporediRedove({"Linija boja=0 debljina=1 1022 130 1034 130 crtkano=0",
                  "Linija boja=0 debljina=1 1022 670 1034 670 crtkano=0",
                  "Linija boja=0 debljina=1 1028 130 1028 670 crtkano=0",
                  "Tekst boja=0 1038 390 centrirano=0 \"bp = 300\""},
                 Nacrtano([](TPlatno& p) { KotaY(p, "bp = 300", 130, 670, 1028); }), 1e-9);
}

// At scale 1.8 about (560, 400), the depth 200 runs along x from 380 to 740. Each flange is 15 ×
// 1.8 = 27 thick and 360 high (220 to 580). The web, 9 × 1.8 = 16.2 thick, lies centred on y =
// 400.
TEST(NacrtajProfil, PojaseviPaHrbatCelicnoSivi) {
  const TProfil heb200{"HEB 200", 200, 200, 9, 15, 18};
  UsporediRedove(
      {"Pravokutnik ispuna=6 rub=0 380 220 407 580", "Pravokutnik ispuna=6 rub=0 713 220 740 580",
       "Pravokutnik ispuna=6 rub=0 407 391.9 713 408.1"},
      Nacrtano([&](TPlatno& p) { NacrtajProfil(p, heb200, 560, 400, 1.8); }), 1e-9);
}

// Indices 0 to 10 come from the table. Every index from 11 up to 255 gives the mid grey of index
// 6.
TEST(BojaRGB, TablicaISivaIznad10) {
  struct {
    int indeks;
    int r, g, b;
  } redovi[] = {{0, 0, 0, 0},        {1, 128, 128, 128}, {2, 255, 255, 255}, {3, 192, 0, 0},
                {4, 0, 64, 192},     {5, 220, 220, 220}, {6, 176, 176, 176}, {7, 255, 216, 216},
                {8, 0, 128, 0},      {9, 224, 112, 0},   {10, 128, 0, 160},  {11, 176, 176, 176},
                {255, 176, 176, 176}};
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.indeks);
    const TRGB c = BojaRGB(static_cast<TBoja>(r.indeks));
    EXPECT_EQ(c.r, r.r);
    EXPECT_EQ(c.g, r.g);
    EXPECT_EQ(c.b, r.b);
  }
}

// The recorder quotes the text and escapes quotes and backslashes. The newline becomes \x0A, while
// č stays UTF-8, and RastaviPoziv undoes all of it. A y of -0.0000001 prints as "0".
TEST(ZapisPlatno, TekstUNavodnicimaSZamjenama) {
  TZapisPlatno p;
  p.Tekst("a \"b\" \\ č\n", bCrna, 1.5, -0.0000001, true);
  ASSERT_EQ(p.Redovi().size(), 1u);
  EXPECT_EQ(p.Redovi()[0], "Tekst boja=0 1.5 0 centrirano=1 \"a \\\"b\\\" \\\\ č\\x0A\"");
  EXPECT_EQ(RastaviPoziv(p.Redovi()[0]).Tekst, "a \"b\" \\ č\n");
}

}  // namespace
