// The five sketches through the recording surface: the calls of the default joint against the
// golden transcripts, the coordinates the drawing rules give for it, and the parts that depend
// on the load case and the results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Katalozi.h"
#include "Proracun.h"
#include "Skice.h"
#include "ZapisSkice.h"

namespace {

struct TZadaniSpoj {
  TUlaz U = ZadaniUlaz();
  TRez R;
  TZadaniSpoj() { Proracun(U, R); }
};

const TZadaniSpoj& Zadani() {
  static const TZadaniSpoj z;
  return z;
}

std::vector<std::string> Skica(int broj, const TUlaz& U, const TRez& R) {
  TZapisPlatno p;
  NacrtajSkicu(p, broj, U, R, ".");
  return p.Redovi();
}

std::vector<TPozivZapisa> Pozivi(int broj, const TUlaz& U, const TRez& R) {
  std::vector<TPozivZapisa> v;
  for (const std::string& red : Skica(broj, U, R)) v.push_back(RastaviPoziv(red));
  return v;
}

const std::string Pozadina = "Pravokutnik ispuna=2 rub=2 0 0 1200 800";

TEST(NaziviSkica, FiveNamesInOrder) {
  EXPECT_EQ(NaziviSkica[0], "Tlocrt ploče");
  EXPECT_EQ(NaziviSkica[1], "Presjek spoja, opterećenja i unutarnje sile");
  EXPECT_EQ(NaziviSkica[2], "Tlocrt temelja i projekcija betonskog stošca");
  EXPECT_EQ(NaziviSkica[3], "T-element u vlaku i T-element u tlaku");
  EXPECT_EQ(NaziviSkica[4], "Slom ruba betona pri posmiku");
}

TEST(NacrtajSkicu, OtherNumbersAndFailedResultsDrawOnlyTheBackground) {
  const auto& z = Zadani();
  ASSERT_TRUE(z.R.Ok);
  for (int broj : {0, 6, -1, 1000}) {
    SCOPED_TRACE(broj);
    EXPECT_EQ(Skica(broj, z.U, z.R), std::vector<std::string>{Pozadina});
  }
  TUlaz los = z.U;
  los.Hp = 0;
  TRez R;
  Proracun(los, R);
  ASSERT_FALSE(R.Ok);
  for (int broj = 1; broj <= 5; ++broj)
    EXPECT_EQ(Skica(broj, los, R), std::vector<std::string>{Pozadina});
}

// The default joint, call by call, against the transcripts in tests/data/skice (written by
// "dunvek-cli skica N --format zapis").
TEST(NacrtajSkicu, DefaultJointMatchesTheGoldenTranscripts) {
  const auto& z = Zadani();
  for (int broj = 1; broj <= 5; ++broj) {
    SCOPED_TRACE("sketch " + std::to_string(broj));
    const std::vector<std::string> zlatni = ReciDatoteke(
        std::string(DUNVEK_TEST_DATA) + "/skice/skica" + std::to_string(broj) + ".txt");
    const std::vector<std::string> redovi = Skica(broj, z.U, z.R);
    ASSERT_FALSE(zlatni.empty());
    ASSERT_EQ(redovi.size(), zlatni.size());
    for (std::size_t i = 0; i < redovi.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(IstiPoziv(zlatni[i], redovi[i], 1e-4));
    }
  }
}

// Coordinates that the drawing rules give for the default joint (HEB 200, plate 420 x 300 x 25,
// ax = 160, ay = 100, d0 = 26, foundation 1400 x 1400 x 800, grout 30, hef = 400, dh = 60),
// with the position of the call in its sketch.
TEST(NacrtajSkicu, DefaultJointCoordinates) {
  struct {
    int skica;
    int indeks;
    const char* red;
  } redovi[] = {
      // Sketch 1: s = 1.8.
      {1, 1, "Pravokutnik ispuna=2 rub=0 182 130 938 670"},
      {1, 9, "Krug ispuna=5 rub=0 272 220 23.4"},
      {1, 10, "Linija boja=3 debljina=1 258 220 286 220 crtkano=0"},
      {1, 12, "Krug ispuna=5 rub=0 272 580 23.4"},
      {1, 15, "Krug ispuna=5 rub=0 848 220 23.4"},
      {1, 18, "Krug ispuna=5 rub=0 848 580 23.4"},
      {1, 23, "Linija boja=0 debljina=1 182 60 938 60 crtkano=0"},
      {1, 24, "Tekst boja=0 560 26 centrirano=1 \"hp = 420\""},
      {1, 27, "Linija boja=0 debljina=1 272 720 848 720 crtkano=0"},
      {1, 28, "Tekst boja=0 560 686 centrirano=1 \"2·ax = 320\""},
      {1, 31, "Linija boja=0 debljina=1 740 112 848 112 crtkano=0"},
      {1, 32, "Tekst boja=0 794 78 centrirano=1 \"ax - h/2\""},
      {1, 35, "Linija boja=0 debljina=1 1028 130 1028 670 crtkano=0"},
      {1, 36, "Tekst boja=0 1038 390 centrirano=0 \"bp = 300\""},
      {1, 39, "Linija boja=0 debljina=1 72 220 72 580 crtkano=0"},
      {1, 40, "Tekst boja=0 82 390 centrirano=0 \"w = 200\""},
      {1, 41, "Tekst boja=0 560 760 centrirano=1 \"HEB 200,  ploča t = 25 mm\""},
      // Sketch 2: s = 430/1100, t = 9.77, g = 11.73, Yf = 321.5.
      {2, 1, "Pravokutnik ispuna=5 rub=0 206.364 321.5 753.636 634.227"},
      {2, 2, "Pravokutnik ispuna=2 rub=1 397.909 309.773 562.091 321.5"},
      {2, 3, "Pravokutnik ispuna=6 rub=0 397.909 300 562.091 309.773"},
      {2, 4, "Pravokutnik ispuna=2 rub=0 440.909 120 519.091 300"},
      {2, 5, "Linija boja=3 debljina=3 417.455 282 417.455 477.864 crtkano=0"},
      {2, 6, "Linija boja=3 debljina=4 405.727 477.864 429.182 477.864 crtkano=0"},
      {2, 7, "Linija boja=3 debljina=3 542.545 282 542.545 477.864 crtkano=0"},
      {2, 19, "Linija boja=0 debljina=1 206.364 678.227 753.636 678.227 crtkano=0"},
      {2, 20, "Tekst boja=0 480 644.227 centrirano=1 \"Lf = 1400\""},
      {2, 29, "Tekst boja=4 490 40 centrirano=0 \"NEd = 150.0 kN\""},
      {2, 33, "Tekst boja=4 240 128 centrirano=0 \"VEd = 40.0 kN\""},
      {2, 34, "Tekst boja=4 533.091 130 centrirano=0 \"MEd = 60.0 kNm\""},
      // Sketch 3: s = 600/1400.
      {3, 1, "Pravokutnik ispuna=5 rub=0 260 110 860 710"},
      {3, 3, "Pravokutnik ispuna=6 rub=0 470 345.714 650 474.286"},
      {3, 4, "Krug ispuna=3 rub=0 491.429 367.143 6"},
      {3, 5, "Krug ispuna=3 rub=0 491.429 452.857 6"},
      {3, 6, "Krug ispuna=3 rub=0 628.571 367.143 6"},
      {3, 7, "Krug ispuna=3 rub=0 628.571 452.857 6"},
      {3, 10, "Linija boja=0 debljina=1 260 738 491.429 738 crtkano=0"},
      {3, 11, "Tekst boja=0 375.714 704 centrirano=1 \"cx = 540\""},
      {3, 14, "Linija boja=0 debljina=1 876 110 876 367.143 crtkano=0"},
      {3, 15, "Tekst boja=0 886 228.571 centrirano=0 \"cy = 600\""},
      {3, 17, "Tekst boja=0 560 70 centrirano=1 \"Lf x Bf = 1400 x 1400 mm\""},
      // Sketch 4, left half: mx = 52.08, ex = 50, s1 = 2.621, t = 65.53.
      {4, 1, "Tekst boja=0 300 40 centrirano=1 \"T-element u vlaku\""},
      {4, 2, "Pravokutnik ispuna=6 rub=0 120 300 407.58 365.53"},
      {4, 3, "Pravokutnik ispuna=2 rub=0 120 180 140 300"},
      {4, 4, "Linija boja=3 debljina=4 276.51 270 276.51 475.53 crtkano=0"},
      {4, 16, "Tekst boja=0 208.26 222 centrirano=1 \"mx = 52.1\""},
      {4, 20, "Tekst boja=0 342.05 222 centrirano=1 \"ex = 50\""},
      {4, 23, "Linija boja=0 debljina=1 421.58 300 421.58 365.53 crtkano=0"},
  };
  const auto& z = Zadani();
  ASSERT_TRUE(z.R.Ok);
  std::vector<std::string> skice[6];
  for (int broj = 1; broj <= 5; ++broj) skice[broj] = Skica(broj, z.U, z.R);
  for (const auto& r : redovi) {
    SCOPED_TRACE("sketch " + std::to_string(r.skica) + ", call " + std::to_string(r.indeks));
    const auto& s = skice[r.skica];
    ASSERT_LT(static_cast<std::size_t>(r.indeks), s.size());
    EXPECT_TRUE(IstiPoziv(r.red, s[r.indeks], 0.01));
  }
}

TEST(NacrtajSlomRuba, CoordinatesOfAnAnchorPair) {
  // c1 = 540, s2 = 200, Hf = 800, Ac,V = 1 120 000 mm2: s = 300/1820 (the third term governs),
  // hc = 800, b = 230.77.
  const char* redovi[] = {
      "Pravokutnik ispuna=2 rub=2 0 0 1200 800",
      "Tekst boja=0 600 40 centrirano=1 \"Pogled na rub temelja u smjeru x\"",
      "Pravokutnik ispuna=5 rub=0 180 284.615 940 515.385",
      "Pravokutnik ispuna=7 rub=3 180 284.615 269.011 515.385",
      "Krug ispuna=3 rub=0 269.011 383.516 7",
      "Krug ispuna=3 rub=0 269.011 416.484 7",
      "Linija boja=4 debljina=3 389.011 400 277.011 400 crtkano=0",
      "Linija boja=4 debljina=3 277.011 400 291.748 393.77 crtkano=0",
      "Linija boja=4 debljina=3 277.011 400 291.748 406.23 crtkano=0",
      "Tekst boja=4 309.011 370 centrirano=0 \"VEd\"",
      "Linija boja=0 debljina=1 180 549.385 180 561.385 crtkano=0",
      "Linija boja=0 debljina=1 269.011 549.385 269.011 561.385 crtkano=0",
      "Linija boja=0 debljina=1 180 555.385 269.011 555.385 crtkano=0",
      "Tekst boja=0 224.505 521.385 centrirano=1 \"c1 = 540\"",
      "Linija boja=0 debljina=1 950 284.615 962 284.615 crtkano=0",
      "Linija boja=0 debljina=1 950 515.385 962 515.385 crtkano=0",
      "Linija boja=0 debljina=1 956 284.615 956 515.385 crtkano=0",
      "Tekst boja=0 966 390 centrirano=0 \"sirina plohe\"",
      "Tekst boja=3 182 250.615 centrirano=0 \"Ploha sloma (tlocrt)\"",
      "Tekst boja=0 600 700 centrirano=1 \"Visina plohe sloma u presjeku: 800 mm\"",
  };
  const auto& z = Zadani();
  TRez R = z.R;
  R.RubX.c1 = 540;
  R.RubX.s2 = 200;
  R.RubX.AcV = 1120000;
  const std::vector<std::string> s = Skica(5, z.U, R);
  ASSERT_EQ(s.size(), std::size(redovi));
  for (std::size_t i = 0; i < s.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(IstiPoziv(redovi[i], s[i], 0.01));
  }
}

// The texts and arrows that sketch 2 draws for the internal forces.
struct TSileSkice {
  std::vector<double> FT;  // X of the "FT" labels
  std::vector<double> FC;  // X of the "FC" labels
};

TSileSkice SileSkice2(const TUlaz& U, const TRez& R) {
  TSileSkice s;
  for (const TPozivZapisa& p : Pozivi(2, U, R)) {
    if (p.Vrsta != "Tekst") continue;
    if (p.Tekst == "FT") s.FT.push_back(p.Brojevi[0]);
    if (p.Tekst == "FC") s.FC.push_back(p.Brojevi[0]);
  }
  return s;
}

TEST(NacrtajPresjek, InternalForcesFollowTheLoadCase) {
  const auto& z = Zadani();
  const double s = 430.0 / 1100.0;
  const double zC = 80;
  struct {
    const char* slucaj;
    double FTEd, FCEd, FC2;
    std::vector<double> FT, FC;
  } redovi[] = {
      // One side in tension, the other in compression: FT left, FC right.
      {"A", 100, 200, 0, {480 - 160 * s + 6}, {480 + zC * s + 6}},
      // Both sides in tension: FT left only.
      {"B", 100, 0, 0, {480 - 160 * s + 6}, {}},
      // Both sides in compression: FC on both sides, no FT.
      {"C", 0, 200, 150, {}, {480 + zC * s + 6, 480 - zC * s + 6}},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.slucaj);
    TRez R = z.R;
    R.FTEd = r.FTEd;
    R.FCEd = r.FCEd;
    R.FC2 = r.FC2;
    R.zC = zC;
    const TSileSkice sile = SileSkice2(z.U, R);
    ASSERT_EQ(sile.FT.size(), r.FT.size());
    ASSERT_EQ(sile.FC.size(), r.FC.size());
    for (std::size_t i = 0; i < r.FT.size(); ++i) EXPECT_NEAR(sile.FT[i], r.FT[i], 1e-6);
    for (std::size_t i = 0; i < r.FC.size(); ++i) EXPECT_NEAR(sile.FC[i], r.FC[i], 1e-6);
  }
}

TEST(NacrtajPresjek, CompressionArrowsPointUpTensionDown) {
  const auto& z = Zadani();
  TRez R = z.R;
  R.FTEd = 1;
  R.FCEd = 1;
  R.FC2 = 1;
  const auto p = Pozivi(2, z.U, R);
  // The shafts of the last three arrows: FT, FC right, FC left; each shaft is followed by two
  // barbs and a label.
  const double Yf = 321.5;
  ASSERT_GE(p.size(), 12u);
  const auto& ft = p[p.size() - 12].Brojevi;
  const auto& fc1 = p[p.size() - 8].Brojevi;
  const auto& fc2 = p[p.size() - 4].Brojevi;
  EXPECT_NEAR(ft[1], Yf + 2, 1e-3);
  EXPECT_NEAR(ft[3], Yf + 72, 1e-3);
  EXPECT_EQ(p[p.size() - 12].Kljucevi.at("boja"), "3");
  for (const auto* fc : {&fc1, &fc2}) {
    EXPECT_NEAR((*fc)[1], Yf + 72, 1e-3);
    EXPECT_NEAR((*fc)[3], Yf + 2, 1e-3);
  }
  EXPECT_EQ(p[p.size() - 8].Kljucevi.at("boja"), "4");
}

TEST(NacrtajPresjek, LoadLabelsKeepTheirSignArrowsDoNot) {
  const auto& z = Zadani();
  TUlaz U = z.U;
  U.NEd = -50;
  U.VEd = -12.34;
  U.MEd = -0.04;
  const auto p = Pozivi(2, U, z.R);
  std::vector<std::string> tekstovi;
  for (const auto& c : p)
    if (c.Vrsta == "Tekst") tekstovi.push_back(c.Tekst);
  for (const char* t : {"NEd = -50.0 kN", "VEd = -12.3 kN", "MEd = 0.0 kNm"})
    EXPECT_NE(std::find(tekstovi.begin(), tekstovi.end(), t), tekstovi.end()) << t;
  // The NEd arrow still points down onto the column.
  const auto it = std::find_if(p.begin(), p.end(), [](const TPozivZapisa& c) {
    return c.Vrsta == "Linija" && c.Brojevi == std::vector<double>{480, 40, 480, 114};
  });
  EXPECT_NE(it, p.end());
}

TEST(NacrtajPresjek, ThinPlateAndNoGroutKeepMinimumThickness) {
  const auto& z = Zadani();
  TUlaz U = z.U;
  U.Tp = 1;
  U.Tg = 0;
  const auto p = Pozivi(2, U, z.R);
  // Foundation top at 300 + 6 + 5; grout strip from 306 to 311; plate from 300 to 306.
  EXPECT_NEAR(p[1].Brojevi[1], 311, 1e-9);
  EXPECT_NEAR(p[2].Brojevi[1], 306, 1e-9);
  EXPECT_NEAR(p[2].Brojevi[3], 311, 1e-9);
  EXPECT_NEAR(p[3].Brojevi[3], 306, 1e-9);
}

TEST(NacrtajTlocrtPloce, SmallHoleHasRadiusFive) {
  const auto& z = Zadani();
  TUlaz U = z.U;
  U.D0 = 2;
  const auto p = Pozivi(1, U, z.R);
  int krugova = 0;
  for (const auto& c : p)
    if (c.Vrsta == "Krug") {
      ++krugova;
      EXPECT_EQ(c.Brojevi[2], 5);
    }
  EXPECT_EQ(krugova, 4);
}

// A hole of 1e308 mm still passes the calculation (it only warns), but its circle would have an
// infinite radius: the sketch leaves that primitive out and every number it draws is finite.
TEST(NacrtajSkicu, PrimitivesWithNonFiniteNumbersAreLeftOut) {
  TUlaz U = ZadaniUlaz();
  U.D0 = 1e308;
  TRez R;
  Proracun(U, R);
  ASSERT_TRUE(R.Ok);
  for (int broj = 1; broj <= 5; ++broj) {
    SCOPED_TRACE(broj);
    for (const auto& c : Pozivi(broj, U, R))
      for (double b : c.Brojevi) EXPECT_TRUE(std::isfinite(b)) << c.Vrsta;
  }
  int krugova = 0;
  for (const auto& c : Pozivi(1, U, R)) krugova += c.Vrsta == "Krug";
  EXPECT_EQ(krugova, 0);
}

TEST(TKonacnoPlatno, PassesFiniteCallsAndDropsTheOthers) {
  constexpr double Inf = std::numeric_limits<double>::infinity();
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* opis;
    void (*crtaj)(TPlatno&, double);
  } redovi[] = {
      {"Linija x1", [](TPlatno& p, double v) { p.Linija(bCrna, 1, v, 0, 1, 1, false); }},
      {"Linija y1", [](TPlatno& p, double v) { p.Linija(bCrna, 1, 0, v, 1, 1, false); }},
      {"Linija x2", [](TPlatno& p, double v) { p.Linija(bCrna, 1, 0, 0, v, 1, false); }},
      {"Linija y2", [](TPlatno& p, double v) { p.Linija(bCrna, 1, 0, 0, 1, v, true); }},
      {"Pravokutnik x1", [](TPlatno& p, double v) { p.Pravokutnik(bCrna, bSiva, v, 0, 1, 1); }},
      {"Pravokutnik y1", [](TPlatno& p, double v) { p.Pravokutnik(bCrna, bSiva, 0, v, 1, 1); }},
      {"Pravokutnik x2", [](TPlatno& p, double v) { p.Pravokutnik(bCrna, bSiva, 0, 0, v, 1); }},
      {"Pravokutnik y2", [](TPlatno& p, double v) { p.Pravokutnik(bCrna, bSiva, 0, 0, 1, v); }},
      {"Krug x", [](TPlatno& p, double v) { p.Krug(bCrna, bSiva, v, 0, 1); }},
      {"Krug y", [](TPlatno& p, double v) { p.Krug(bCrna, bSiva, 0, v, 1); }},
      {"Krug r", [](TPlatno& p, double v) { p.Krug(bCrna, bSiva, 0, 0, v); }},
      {"Tekst x", [](TPlatno& p, double v) { p.Tekst("a", bCrna, v, 0, false); }},
      {"Tekst y", [](TPlatno& p, double v) { p.Tekst("a", bCrna, 0, v, true); }},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.opis);
    TZapisPlatno zapis;
    TKonacnoPlatno p(zapis);
    r.crtaj(p, 2.5);
    EXPECT_EQ(zapis.Redovi().size(), 1u);
    for (double los : {Inf, -Inf, NaN}) r.crtaj(p, los);
    EXPECT_EQ(zapis.Redovi().size(), 1u);
    EXPECT_EQ(p.Izostavljeno(), 3);
  }
}

TEST(NacrtajTemelj, ConeAreaPlacement) {
  const auto& z = Zadani();
  const double s = 600.0 / 1400.0;
  struct {
    char slucaj;
    double ccrN;
    double X1;
  } redovi[] = {
      // Both rows in tension: centred on the column axis.
      {'B', 600, 560 - 1500 * s / 2},
      // cx = 540 < ccrN: starts on the left edge of the foundation.
      {'A', 600, 260},
      // ccrN < cx: starts ccrN left of the left anchors.
      {'C', 300, 560 - 160 * s - 300 * s},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.slucaj);
    TRez R = z.R;
    R.Slucaj = r.slucaj;
    R.Stozac.ccrN = r.ccrN;
    R.Stozac.lx = 1500;
    R.Stozac.ly = 1200;
    const auto p = Pozivi(3, z.U, R);
    ASSERT_EQ(p[2].Vrsta, "Pravokutnik");
    EXPECT_EQ(p[2].Kljucevi.at("ispuna"), "7");
    EXPECT_NEAR(p[2].Brojevi[0], r.X1, 1e-4);
    EXPECT_NEAR(p[2].Brojevi[2], r.X1 + 1500 * s, 1e-4);
    EXPECT_NEAR(p[2].Brojevi[1], 410 - 1200 * s / 2, 1e-4);
    EXPECT_NEAR(p[2].Brojevi[3], 410 + 1200 * s / 2, 1e-4);
    // The label "Ac,N" sits inside the top-left corner of the area.
    const auto& t = p[16];
    EXPECT_EQ(t.Tekst, "Ac,N");
    EXPECT_NEAR(t.Brojevi[0], r.X1 + 8, 1e-4);
  }
}

TEST(NacrtajTElemente, PryingArrowOnlyWithPositiveQ) {
  const auto& z = Zadani();
  for (double Q : {0.0, -5.0, 1.0, 25000.0}) {
    SCOPED_TRACE(Q);
    TRez R = z.R;
    R.Q = Q;
    const auto p = Pozivi(4, z.U, R);
    const auto q =
        std::find_if(p.begin(), p.end(), [](const TPozivZapisa& c) { return c.Tekst == "Q"; });
    if (Q > 0) {
      ASSERT_NE(q, p.end());
      // The arrow ends just under the plate at its end, pointing up.
      const auto& osovina = (q - 3)->Brojevi;
      const double s1 = std::min(320 / (R.mx + R.ex + 20), 3.0);
      const double t = std::max(z.U.Tp * s1, 10.0);
      const double Xe = 140 + (R.mx + R.ex) * s1;
      EXPECT_NEAR(osovina[0], Xe - 4, 1e-4);
      EXPECT_NEAR(osovina[1], 300 + t + 60, 1e-4);
      EXPECT_NEAR(osovina[3], 300 + t + 2, 1e-4);
    } else {
      EXPECT_EQ(q, p.end());
    }
  }
}

TEST(NacrtajTElemente, ScalesCappedAndThinPlatesThickened) {
  const auto& z = Zadani();
  TUlaz U = z.U;
  U.Tp = 1;
  TRez R = z.R;
  R.mx = 30;  // mx + ex <= 86.67: the scale is capped at 3
  R.ex = 40;
  const auto p = Pozivi(4, U, R);
  // Left plate: to 140 + 70 * 3, 10 units thick.
  EXPECT_NEAR(p[2].Brojevi[2], 140 + 70 * 3, 1e-9);
  EXPECT_NEAR(p[2].Brojevi[3], 310, 1e-9);
  // Right plate (after the title and the flange of the right half) also 10 units thick.
  const auto desnaPloca = std::find_if(p.begin(), p.end(), [](const TPozivZapisa& c) {
    return c.Vrsta == "Pravokutnik" && c.Brojevi[1] == 330;
  });
  ASSERT_NE(desnaPloca, p.end());
  EXPECT_NEAR(desnaPloca->Brojevi[3], 340, 1e-9);
}

TEST(NacrtajSlomRuba, SingleAnchorDrawsBothCirclesOnOnePoint) {
  const auto& z = Zadani();
  TRez R = z.R;
  R.RubX.c1 = 30;
  R.RubX.s2 = 0;
  R.RubX.AcV = 45.0 * 90.0;
  const auto p = Pozivi(5, z.U, R);
  // 560/75 and 300/90 are both above 3: the scale is capped at 3.
  const double Xa = 180 + 30 * 3;
  ASSERT_EQ(p[4].Vrsta, "Krug");
  ASSERT_EQ(p[5].Vrsta, "Krug");
  EXPECT_EQ(p[4].Brojevi, (std::vector<double>{Xa, 400, 7}));
  EXPECT_EQ(p[5].Brojevi, (std::vector<double>{Xa, 400, 7}));
  EXPECT_EQ(p.back().Tekst, "Visina plohe sloma u presjeku: 45 mm");
}

TEST(NacrtajSlomRuba, NoEdgeDistanceDrawsOnlyTheBackground) {
  const auto& z = Zadani();
  TRez R = z.R;
  R.RubX = TSlomRuba{};
  EXPECT_EQ(Skica(5, z.U, R), std::vector<std::string>{Pozadina});
}

}  // namespace
