// The five sketches through the recording surface: the calls of the default joint against the
// golden transcripts, the coordinates the drawing rules give for it, and the parts that depend
// on the load case and the results.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Katalozi.h"
#include "Okvir.h"
#include "Proracun.h"
#include "RadniSpojevi.h"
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
  NacrtajSkicu(p, broj, U, R);
  return p.Redovi();
}

std::vector<TPozivZapisa> Pozivi(int broj, const TUlaz& U, const TRez& R) {
  std::vector<TPozivZapisa> v;
  for (const std::string& red : Skica(broj, U, R)) v.push_back(RastaviPoziv(red));
  return v;
}

const std::string Pozadina = "Pravokutnik ispuna=2 rub=2 0 0 1200 800";

TEST(NaziviSkica, PetNazivaRedom) {
  EXPECT_EQ(NaziviSkica[0], "Tlocrt ploče");
  EXPECT_EQ(NaziviSkica[1], "Presjek spoja, opterećenja i unutarnje sile");
  EXPECT_EQ(NaziviSkica[2], "Tlocrt temelja i projekcija betonskog stošca");
  EXPECT_EQ(NaziviSkica[3], "T-element u vlaku i T-element u tlaku");
  EXPECT_EQ(NaziviSkica[4], "Slom ruba betona pri posmiku");
}

TEST(NacrtajSkicu, DrugiBrojeviINeuspjeliProracunSamoPozadina) {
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
TEST(NacrtajSkicu, ZadaniSpojKaoZapisi) {
  const auto& z = Zadani();
  for (int broj = 1; broj <= 5; ++broj) {
    SCOPED_TRACE("sketch " + std::to_string(broj));
    EXPECT_TRUE(KaoZapisSkice(Skica(broj, z.U, z.R), broj));
  }
}

// The worked joints of the layouts between the flanges and of shear along y, every sketch
// against its transcript in tests/data/skice/<name>N.txt (DUNVEK_OBNOVI_ZLATNE=1 rewrites them).
TEST(NacrtajSkicu, RadniSpojeviKaoZapisi) {
  const struct {
    const char* ime;
    TUlaz (*spoj)();
    TVrstaRasporeda vrsta;
    bool vlak;
    std::vector<int> skice;
  } redovi[] = {
      // Two anchors on the axis with uplift: one row, the T-stub around the web in tension.
      {"j1_skica", SpojJ1, rsDvaIzmedu, true, {1, 2, 3, 4, 5}},
      // Four anchors between the flanges with uplift: two rows, the group cone.
      {"j2_skica", SpojJ2, rsCetiriIzmedu, true, {1, 2, 3, 4, 5}},
      // The same in compression: the H-shaped area bears, the T-stub around the web has no load.
      {"j2c_skica", SpojJ2c, rsCetiriIzmedu, false, {1, 2, 3, 4, 5}},
      // Anchors outside the flanges with shear along y: the plan's two shear arrows and the edge
      // towards x with its share; the other sketches are the default joint's.
      {"j3_skica", SpojJ3, rsIzvanPojasnica, true, {1, 5}},
      // The default joint with an anticlockwise moment: the tension row on the right in every
      // sketch (the plan's ax - h/2, the section, the cone of one row and cx).
      {"minus_m_skica",
       [] {
         TUlaz U = ZadaniUlaz();
         U.MEd = -60;
         return U;
       },
       rsIzvanPojasnica,
       true,
       {1, 2, 3, 4, 5}},
  };
  for (const auto& r : redovi) {
    const TUlaz U = r.spoj();
    TRez R;
    Proracun(U, R);
    ASSERT_TRUE(R.Ok) << r.ime;
    ASSERT_EQ(R.Raspored.Vrsta, r.vrsta) << r.ime;
    ASSERT_EQ(R.Vlak, r.vlak) << r.ime;
    for (int broj : r.skice) {
      SCOPED_TRACE(std::string(r.ime) + std::to_string(broj));
      EXPECT_TRUE(KaoZapisSkice(Skica(broj, U, R), broj, r.ime));
    }
  }
}

// The sketches agree on the side of the tension row for either sense of the moment: the section's
// FT arrow, the plan's ax - h/2 dimension, the foundation plan's cone of one row and its cx all
// stand on the same side of the column's axis; a moment that lifts both rows centres the cone.
TEST(NacrtajSkicu, StranaVlakaJednakaUSvimSkicama) {
  const struct {
    const char* opis;
    double NEd, MEd;
    double strana;  // -1 left, +1 right
    bool jedanRed;  // the cone of one row, not of the group
  } redovi[] = {
      {"clockwise moment", 150, 60, -1, true},
      {"anticlockwise moment", 150, -60, 1, true},
      {"no moment, compression", 900, 0, -1, true},
      {"anticlockwise, both rows in tension", -400, -20, 1, false},
  };
  // The X of a text's centre in a sketch, from its leading words.
  auto sredina = [](const std::vector<TPozivZapisa>& p, const std::string& pocetak) {
    for (const auto& c : p)
      if (c.Vrsta == "Tekst" && c.Tekst.rfind(pocetak, 0) == 0) {
        const TOkvir o =
            OkvirTeksta(c.Tekst, c.Brojevi[0], c.Brojevi[1], c.Kljucevi.at("centrirano") == "1");
        return (o.X1 + o.X2) / 2;
      }
    ADD_FAILURE() << "no label " << pocetak;
    return 0.0;
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.opis);
    TUlaz U = ZadaniUlaz();
    U.NEd = r.NEd;
    U.MEd = r.MEd;
    TRez R;
    Proracun(U, R);
    ASSERT_TRUE(R.Ok);
    ASSERT_EQ(R.Slucaj != 'B', r.jedanRed);
    const auto presjek = Pozivi(2, U, R), tlocrt = Pozivi(1, U, R), temelj = Pozivi(3, U, R);
    if (R.FTEd > 0) {
      EXPECT_EQ(sredina(presjek, "FT") > 480, r.strana > 0) << "the section's FT";
    }
    EXPECT_EQ(sredina(presjek, "zT = ") > 480, r.strana > 0) << "zT";
    EXPECT_EQ(sredina(tlocrt, "ax - h/2 = ") > 560, r.strana > 0) << "ax - h/2";
    EXPECT_EQ(sredina(temelj, "cx = ") > 560, r.strana > 0) << "cx";
    ASSERT_EQ(temelj[2].Kljucevi.at("ispuna"), "7");
    const double sredinaStosca = (temelj[2].Brojevi[0] + temelj[2].Brojevi[2]) / 2;
    if (r.jedanRed) {
      EXPECT_EQ(sredinaStosca > 560, r.strana > 0) << "the cone of one row";
    } else {
      EXPECT_NEAR(sredinaStosca, 560, 1e-6) << "the group's cone";
    }
  }
}

// What the plan shows of each layout: the H-shaped area that bears under the whole section only
// between the flanges, the shear arrows with their labels for a pinned base or shear along y,
// the spacing 2·ax only for two rows, the dimension ax - h/2 only outside the flanges.
TEST(NacrtajTlocrtPloce, TlacnaPovrsinaPosmikIKotePoRasporedu) {
  const struct {
    const char* opis;
    TUlaz (*spoj)();
    int plavihPravokutnika;  // rectangles outlined in the colour of compression
    std::vector<std::string> tekstovi;
    std::vector<std::string> bezTekstova;
  } redovi[] = {
      {"outside the flanges, no shear along y",
       ZadaniUlaz,
       0,
       {"2·ax = 320", "ax - h/2 = 60"},
       {"VEd = 40,00 kN", "VEd,y = 0,00 kN", "Aeff"}},
      {"outside the flanges, shear along y",
       SpojJ3,
       0,
       {"2·ax = 320", "ax - h/2 = 60", "VEd = 40,00 kN", "VEd,y = 25,00 kN"},
       {"Aeff"}},
      // c = 32.5 mm spreads the flange strips well past the flanges: the name fits.
      {"two anchors on the axis",
       SpojJ1,
       3,
       {"VEd = 15,00 kN", "VEd,y = 10,00 kN", "Aeff"},
       {"2·ax = ", "ax - h/2 = "}},
      {"four anchors between the flanges",
       SpojJ2,
       3,
       {"2·ax = 140", "VEd = 40,00 kN", "VEd,y = 30,00 kN", "Aeff"},
       {"ax - h/2 = "}},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.opis);
    const TUlaz U = r.spoj();
    TRez R;
    Proracun(U, R);
    ASSERT_TRUE(R.Ok);
    const auto p = Pozivi(1, U, R);
    int plavih = 0;
    std::vector<std::string> tekstovi;
    for (const auto& c : p) {
      if (c.Vrsta == "Pravokutnik" && c.Kljucevi.at("rub") == "4") ++plavih;
      if (c.Vrsta == "Tekst") tekstovi.push_back(c.Tekst);
    }
    EXPECT_EQ(plavih, r.plavihPravokutnika);
    for (const std::string& t : r.tekstovi)
      EXPECT_NE(std::find(tekstovi.begin(), tekstovi.end(), t), tekstovi.end()) << t;
    for (const std::string& t : r.bezTekstova)
      for (const std::string& tekst : tekstovi) EXPECT_NE(tekst.rfind(t, 0), 0u) << tekst;
  }
}

// Coordinates that the drawing rules give for the default joint (HEB 200, plate 420 x 300 x 25,
// ax = 160, ay = 100, d0 = 26, foundation 1400 x 1400 x 800, grout 30, hef = 400, dh = 60),
// with the position of the call in its sketch.
TEST(NacrtajSkicu, KoordinateZadanogSpoja) {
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
      // ax - h/2 on the tension side, left of the column for a clockwise moment.
      {1, 31, "Linija boja=0 debljina=1 272 112 380 112 crtkano=0"},
      {1, 32, "Tekst boja=0 326 78 centrirano=1 \"ax - h/2 = 60\""},
      {1, 35, "Linija boja=0 debljina=1 1028 130 1028 670 crtkano=0"},
      {1, 36, "Tekst boja=0 1038 390 centrirano=0 \"bp = 300\""},
      // w: the line 40 left of the plate, its label ending 10 left of it (84.73 wide).
      {1, 39, "Linija boja=0 debljina=1 142 220 142 580 crtkano=0"},
      {1, 40, "Tekst boja=0 47.273 390 centrirano=0 \"w = 200\""},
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
      // zT from the column's axis (dashed through the stub) to the left row's axis, 6 above the
      // anchor's top; its label (94.06 wide) ends 10 left of the anchor. The plate's label
      // stands 16 right of the plate, on the compression side.
      {2, 21, "Linija boja=1 debljina=1 480 120 480 300 crtkano=1"},
      {2, 24, "Linija boja=0 debljina=1 417.455 276 480 276 crtkano=0"},
      {2, 25, "Tekst boja=0 313.4 263 centrirano=0 \"zT = 160\""},
      {2, 26, "Tekst boja=0 578.091 270 centrirano=0 \"tp = 25, podlivka tg = 30\""},
      // The loads: NEd down onto the column, VEd's label ending 8 left of the column (168.77
      // wide), MEd's right of its arc about (480 + 39.09 + 70, 215).
      {2, 27, "Linija boja=4 debljina=3 480 40 480 114 crtkano=0"},
      {2, 30, "Tekst boja=4 492 40 centrirano=0 \"NEd = 150,00 kN\""},
      {2, 34, "Tekst boja=4 264.136 116 centrirano=0 \"VEd = 40,00 kN\""},
      {2, 55, "Tekst boja=4 633.091 202 centrirano=0 \"MEd = 60,00 kNm\""},
      // Sketch 3: s = 600/1400.
      {3, 1, "Pravokutnik ispuna=5 rub=0 260 110 860 710"},
      {3, 3, "Pravokutnik ispuna=6 rub=0 470 345.714 650 474.286"},
      {3, 4, "Krug ispuna=3 rub=0 491.429 367.143 6"},
      {3, 5, "Krug ispuna=3 rub=0 491.429 452.857 6"},
      {3, 6, "Krug ispuna=3 rub=0 628.571 367.143 6"},
      {3, 7, "Krug ispuna=3 rub=0 628.571 452.857 6"},
      // cx: 48 below the foundation, its label clear of the edge.
      {3, 10, "Linija boja=0 debljina=1 260 758 491.429 758 crtkano=0"},
      {3, 11, "Tekst boja=0 375.714 724 centrirano=1 \"cx = 540\""},
      {3, 14, "Linija boja=0 debljina=1 876 110 876 367.143 crtkano=0"},
      {3, 15, "Tekst boja=0 886 228.571 centrirano=0 \"cy = 600\""},
      {3, 17, "Tekst boja=0 560 70 centrirano=1 \"Lf x Bf = 1400 x 1400 mm\""},
      // Sketch 4, left half: mx = 52.08, ex = 50, s1 = 2.621, t = 65.53.
      {4, 1, "Tekst boja=0 300 40 centrirano=1 \"T-element u vlaku\""},
      {4, 2, "Pravokutnik ispuna=6 rub=0 120 300 407.58 365.53"},
      {4, 3, "Pravokutnik ispuna=2 rub=0 120 180 140 300"},
      {4, 4, "Linija boja=3 debljina=4 276.51 270 276.51 475.53 crtkano=0"},
      {4, 16, "Tekst boja=0 208.26 222 centrirano=1 \"mx = 52,1\""},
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

TEST(NacrtajSlomRuba, TemeljUMjeriluSaStvarnomISmanjenomUdaljenoscuRuba) {
  // Lf = Bf = 1400: s = 460/1400; the edge at X = 260, the anchor row c1 = 540 from it.
  const auto& z = Zadani();
  const double s = 460.0 / 1400.0;
  const double Xa = 260 + 540 * s;
  struct {
    const char* opis;
    bool uski;
    double c1;
    std::vector<std::string> kote;  // the dimension labels
  } redovi[] = {
      {"wide member", false, 540, {"c1 = 540"}},
      {"narrow thin member", true, 400, {"c1 = 540", "c'1 = 400"}},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.opis);
    TRez R = z.R;
    R.RubX.c1Zad = 540;
    R.RubX.c1 = r.c1;
    R.RubX.Uski = r.uski;
    R.RubX.AcV = std::min(1.5 * r.c1, 800.0) * 1000;  // a failure area 1000 mm wide
    const auto p = Pozivi(5, z.U, R);
    ASSERT_GE(p.size(), 4u);
    const double temelj[] = {260, 390 - 700 * s, 260 + 1400 * s, 390 + 700 * s};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(p[3].Brojevi[k], temelj[k], 1e-5) << "the foundation";
    EXPECT_EQ(p[4].Kljucevi.at("ispuna"), "7");
    EXPECT_NEAR(p[4].Brojevi[0], 260, 1e-5);
    EXPECT_NEAR(p[4].Brojevi[2], Xa, 1e-5);
    EXPECT_NEAR(p[4].Brojevi[3] - p[4].Brojevi[1], 1000 * s, 1e-5);
    std::vector<std::string> kote;
    bool crtkano = false;
    for (const auto& c : p) {
      if (c.Vrsta == "Tekst" && c.Tekst.rfind("c", 0) == 0) kote.push_back(c.Tekst);
      if (c.Vrsta == "Linija" && c.Kljucevi.at("crtkano") == "1") {
        crtkano = true;
        EXPECT_NEAR(c.Brojevi[0], Xa - r.c1 * s, 1e-5) << "the reduced edge";
      }
    }
    EXPECT_EQ(kote, r.kote);
    EXPECT_EQ(crtkano, r.uski);
  }
}

// The arrows of sketch 2 for the internal forces: the tag under each, the X of its shaft and
// whether it points down (tension on the plate) or up (compression on it).
struct TSilaSkice {
  std::string oznaka;
  double x;
  bool dolje;
  bool operator==(const TSilaSkice&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TSilaSkice& s) {
  return os << s.oznaka << " x=" << s.x << (s.dolje ? " down" : " up");
}

std::vector<TSilaSkice> SileSkice2(const TUlaz& U, const TRez& R) {
  const auto p = Pozivi(2, U, R);
  std::vector<TSilaSkice> sile;
  // A tag stands right after the shaft and two barbs of its arrow.
  for (std::size_t i = 3; i < p.size(); ++i) {
    const auto& t = p[i];
    if (t.Vrsta != "Tekst" || (t.Tekst.rfind("FT", 0) != 0 && t.Tekst.rfind("FC", 0) != 0))
      continue;
    if (t.Tekst.find('=') != std::string::npos) continue;  // the list of values
    const auto& osovina = p[i - 3].Brojevi;
    sile.push_back({t.Tekst, std::round(osovina[0] * 1000) / 1000, osovina[3] > osovina[1]});
  }
  return sile;
}

TEST(NacrtajPresjek, UnutarnjeSileSlijedeSlucajOpterecenjaISmisaoMomenta) {
  const auto& z = Zadani();
  const double s = 430.0 / 1100.0;
  const double zC = 80;
  auto x = [](double v) { return std::round(v * 1000) / 1000; };
  // A tension arrow stands with its tag 6 units clear of its anchor line.
  const double xT = x(480 - 160 * s - 6 - SirinaTeksta("FT") / 2);
  const double xT2 = x(480 + 160 * s + 6 + SirinaTeksta("FT2") / 2);
  const double xTd = x(480 + 160 * s + 6 + SirinaTeksta("FT") / 2);
  const double xC = x(480 + zC * s), xC2 = x(480 - zC * s);
  struct {
    const char* slucaj;
    double MEd;
    double FTEd, FT2, FCEd, FC2;
    std::vector<TSilaSkice> sile;
  } redovi[] = {
      // One side in tension, the other in compression; a clockwise moment lifts the left side.
      {"A", 60, 100, 0, 200, 0, {{"FT", xT, true}, {"FC", xC, false}}},
      {"A, MEd < 0", -60, 100, 0, 200, 0, {{"FT", xTd, true}, {"FC", xC2, false}}},
      // Both rows in tension, the left one more.
      {"B", 60, 100, 40, 0, 0, {{"FT", xT, true}, {"FT2", xT2, true}}},
      // Both sides in compression, the right one more.
      {"C", 60, 0, 0, 200, 150, {{"FC", xC, false}, {"FC2", xC2, false}}},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.slucaj);
    TUlaz U = z.U;
    U.MEd = r.MEd;
    TRez R = z.R;
    R.FTEd = r.FTEd;
    R.FT2 = r.FT2;
    R.FCEd = r.FCEd;
    R.FC2 = r.FC2;
    R.zC = zC;
    EXPECT_EQ(SileSkice2(U, R), r.sile);
  }
}

// zT is the tension row's lever arm: its dimension runs from the column's axis to that row's
// anchor (on the left for a clockwise moment, on the right otherwise), level with the anchor's
// top, and its label stands beyond the anchor, away from the column; the plate's label moves to
// the compression side. Between the flanges there is no lever arm and no dimension.
TEST(NacrtajPresjek, KotaZTOdOsiStupaDoVlacnogSidra) {
  const struct {
    const char* opis;
    TUlaz (*spoj)();
    double MEd;
    const char* zT;  // the label, or nullptr where none is drawn
    double strana;   // the side of the tension row: -1 left, +1 right
  } redovi[] = {
      {"clockwise moment", ZadaniUlaz, 60, "zT = 160", -1},
      {"anticlockwise moment", ZadaniUlaz, -60, "zT = 160", 1},
      {"no moment", ZadaniUlaz, 0, "zT = 160", -1},
      {"deep column, anticlockwise",
       [] {
         TUlaz U = ZadaniUlaz();
         PostaviProfil(U, ZadaniProfil + 8);  // HEB 360
         U.Hp = 800, U.Bp = 450, U.Ax = 330, U.Ay = 150, U.Lf = 1800, U.Bf = 1400;
         return U;
       },
       -60, "zT = 330", 1},
      {"two anchors between the flanges", SpojJ1, 0, nullptr, -1},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.opis);
    TUlaz U = r.spoj();
    U.MEd = r.MEd;
    TRez R;
    Proracun(U, R);
    ASSERT_TRUE(R.Ok);
    const double s = std::min(620 / U.Lf, 430 / (U.Hf + 300));
    const double xS = 480 + r.strana * R.Raspored.ax * s;  // the tension row's axis
    const auto p = Pozivi(2, U, R);
    const auto oznaka = std::find_if(p.begin(), p.end(), [](const TPozivZapisa& c) {
      return c.Vrsta == "Tekst" && c.Tekst.rfind("zT", 0) == 0;
    });
    const auto ploca = std::find_if(p.begin(), p.end(), [](const TPozivZapisa& c) {
      return c.Vrsta == "Tekst" && c.Tekst.rfind("tp = ", 0) == 0;
    });
    ASSERT_NE(ploca, p.end());
    const TOkvir op = OkvirTeksta(ploca->Tekst, ploca->Brojevi[0], ploca->Brojevi[1], false);
    EXPECT_TRUE(r.strana < 0 ? op.X1 > 480 : op.X2 < 480) << "the plate's label";
    if (!r.zT) {
      EXPECT_EQ(oznaka, p.end());
      continue;
    }
    ASSERT_NE(oznaka, p.end());
    EXPECT_EQ(oznaka->Tekst, r.zT);
    const TOkvir o = OkvirTeksta(oznaka->Tekst, oznaka->Brojevi[0], oznaka->Brojevi[1], false);
    EXPECT_NEAR(r.strana < 0 ? xS - o.X2 : o.X1 - xS, 10, 1e-6) << "beyond the anchor";
    // The dimension line, 6 above the anchor's top (282), from the anchor to the axis.
    const auto kota = std::find_if(p.begin(), oznaka, [&](const TPozivZapisa& c) {
      return c.Vrsta == "Linija" && c.Brojevi[1] == 276 && c.Brojevi[3] == 276;
    });
    ASSERT_NE(kota, oznaka);
    EXPECT_NEAR(kota->Brojevi[0], xS, 1e-6);
    EXPECT_NEAR(kota->Brojevi[2], 480, 1e-6);
    EXPECT_NEAR(std::fabs(kota->Brojevi[2] - kota->Brojevi[0]), R.zT * s, 1e-6);
    EXPECT_LT(o.Y1, 276);
    EXPECT_GT(o.Y2, 276);
  }
}

// The arrows of the loads point the way the loads act on the column; the labels carry the values
// with two decimals and their signs as typed.
TEST(NacrtajPresjek, StreliceOpterecenjaSlijedePredznak) {
  const auto& z = Zadani();
  const double hH = 200 * (430.0 / 1100.0) / 2;
  struct {
    const char* opis;
    double NEd, VEd, MEd;
    std::vector<std::string> tekstovi;
    std::vector<std::vector<double>> strelice;  // shafts that must be drawn
  } redovi[] = {
      {"compression, shear to the right",
       150,
       40,
       60,
       {"NEd = 150,00 kN", "VEd = 40,00 kN", "MEd = 60,00 kNm"},
       {{480, 40, 480, 114}, {480 - hH - 144, 150, 480 - hH - 4, 150}}},
      {"tension, shear to the left",
       -50,
       -12.34,
       -0.04,
       {"NEd = -50,00 kN", "VEd = -12,34 kN", "MEd = -0,04 kNm"},
       {{480, 114, 480, 40}, {480 + hH + 144, 150, 480 + hH + 4, 150}}},
      {"no loads", 0, 0, 0, {"NEd = 0,00 kN", "VEd = 0,00 kN", "MEd = 0,00 kNm"}, {}},
      {"loads that round to zero",
       -0.001,
       -0.004,
       0,
       {"NEd = 0,00 kN", "VEd = 0,00 kN", "MEd = 0,00 kNm"},
       {}},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.opis);
    TUlaz U = z.U;
    U.NEd = r.NEd;
    U.VEd = r.VEd;
    U.MEd = r.MEd;
    const auto p = Pozivi(2, U, z.R);
    std::vector<std::string> tekstovi;
    int plavih = 0;
    for (const auto& c : p) {
      if (c.Vrsta == "Tekst") tekstovi.push_back(c.Tekst);
      if (c.Vrsta == "Linija" && c.Kljucevi.at("boja") == "4" && c.Brojevi[1] < 300) ++plavih;
    }
    for (const std::string& t : r.tekstovi)
      EXPECT_NE(std::find(tekstovi.begin(), tekstovi.end(), t), tekstovi.end()) << t;
    for (const auto& osovina : r.strelice) {
      const auto it = std::find_if(p.begin(), p.end(), [&](const TPozivZapisa& c) {
        if (c.Vrsta != "Linija") return false;
        for (int i = 0; i < 4; ++i)
          if (std::fabs(c.Brojevi[i] - osovina[i]) > 1e-3) return false;
        return true;
      });
      EXPECT_NE(it, p.end()) << osovina[0] << " " << osovina[1];
    }
    if (r.NEd == 0 && r.VEd == 0 && r.MEd == 0) {
      EXPECT_EQ(plavih, 0) << "a zero load has no arrow";
    }
  }
}

// The curved arrow of the moment: its head (the last shaft before the two barbs) goes down on
// the right of the circle for a clockwise moment, down on its left for an anticlockwise one.
TEST(NacrtajPresjek, StrelicaMomentaPokazujeSmisao) {
  const auto& z = Zadani();
  const double xM = 480 + 200 * (430.0 / 1100.0) / 2 + 70;
  for (double MEd : {60.0, -60.0}) {
    SCOPED_TRACE(MEd);
    TUlaz U = z.U;
    U.MEd = MEd;
    const auto p = Pozivi(2, U, z.R);
    const auto oznaka = std::find_if(
        p.begin(), p.end(), [](const TPozivZapisa& c) { return c.Tekst.rfind("MEd = ", 0) == 0; });
    ASSERT_NE(oznaka, p.end());
    ASSERT_GE(oznaka - p.begin(), 3);
    const auto& glava = (oznaka - 3)->Brojevi;
    EXPECT_GT(glava[3], glava[1]) << "the head goes down";
    EXPECT_EQ(glava[2] > xM, MEd > 0) << "on the right when clockwise";
    EXPECT_NEAR(std::hypot(glava[2] - xM, glava[3] - 215), 30, 1e-5);
  }
}

// Sketch 4: the flange pulls the plate up with FT,Ed, the anchor holds it down, the concrete
// pushes the plate end up with Q, and the flange of the compressed T-stub presses down.
TEST(NacrtajTElemente, SileDjelujuNaTElementKakoVuku) {
  const auto& z = Zadani();
  TRez R = z.R;
  R.FTEd = 182670;
  R.Q = 20000;
  R.FCEd = 203400;
  const auto p = Pozivi(4, z.U, R);
  auto strelica = [&](const std::string& pocetak) {
    const auto it = std::find_if(p.begin(), p.end(), [&](const TPozivZapisa& c) {
      return c.Vrsta == "Tekst" && c.Tekst.rfind(pocetak, 0) == 0;
    });
    EXPECT_NE(it, p.end()) << pocetak;
    if (it == p.end() || it - p.begin() < 3) return std::make_pair(std::string(), 0.0);
    const auto& o = (it - 3)->Brojevi;
    return std::make_pair(it->Tekst, o[3] - o[1]);  // positive: the arrow points down
  };
  const auto ft = strelica("FT,Ed = ");
  EXPECT_EQ(ft.first, "FT,Ed = 182,67 kN");
  EXPECT_LT(ft.second, 0) << "up";
  const auto sidro = strelica("FT,Ed + Q = ");
  EXPECT_EQ(sidro.first, "FT,Ed + Q = 202,67 kN");
  EXPECT_GT(sidro.second, 0) << "down";
  const auto q = strelica("Q = ");
  EXPECT_EQ(q.first, "Q = 20,00 kN");
  EXPECT_LT(q.second, 0) << "up";
  const auto fc = strelica("FC,Ed = ");
  EXPECT_EQ(fc.first, "FC,Ed = 203,40 kN");
  EXPECT_GT(fc.second, 0) << "down";
}

TEST(NacrtajPresjek, TankaPlocaIBezPodlivkeNajmanjaDebljina) {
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

TEST(NacrtajTlocrtPloce, MalaRupaImaPolumjerPet) {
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

// A hole of 1e308 mm would have a circle of infinite radius: the sketch leaves that primitive
// out and every number it draws is finite. The calculation refuses such a hole (it cuts into the
// flange weld), so the sketch is given it beside the default joint's result.
TEST(NacrtajSkicu, OblikSNekonacnimBrojevimaSeIzostavlja) {
  TUlaz U = ZadaniUlaz();
  TRez R;
  Proracun(U, R);
  ASSERT_TRUE(R.Ok);
  U.D0 = 1e308;
  for (int broj = 1; broj <= 5; ++broj) {
    SCOPED_TRACE(broj);
    for (const auto& c : Pozivi(broj, U, R))
      for (double b : c.Brojevi) EXPECT_TRUE(std::isfinite(b)) << c.Vrsta;
  }
  int krugova = 0;
  for (const auto& c : Pozivi(1, U, R)) krugova += c.Vrsta == "Krug";
  EXPECT_EQ(krugova, 0);
}

TEST(TKonacnoPlatno, PropustaKonacnePoziveIOdbacujeOstale) {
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

TEST(NacrtajTemelj, PolozajPodrucjaStosca) {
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

TEST(NacrtajTElemente, StrelicaOdvajanjaSamoSPozitivnimQ) {
  const auto& z = Zadani();
  for (double Q : {0.0, -5.0, 1.0, 25000.0}) {
    SCOPED_TRACE(Q);
    TRez R = z.R;
    R.Q = Q;
    const auto p = Pozivi(4, z.U, R);
    const auto q = std::find_if(
        p.begin(), p.end(), [](const TPozivZapisa& c) { return c.Tekst.rfind("Q = ", 0) == 0; });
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

TEST(NacrtajTElemente, OgranicenaMjerilaIZadebljaneTankePloce) {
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

TEST(NacrtajSlomRuba, VisinaPloheSloma) {
  const auto& z = Zadani();
  for (const auto& [c1, hc] : {std::pair{30.0, "45"}, std::pair{540.0, "800"}}) {
    SCOPED_TRACE(c1);
    TRez R = z.R;
    R.RubX.c1 = c1;
    R.RubX.c1Zad = c1;
    R.RubX.AcV = 1.5 * c1 * 90.0;
    const auto p = Pozivi(5, z.U, R);
    EXPECT_EQ(p[2].Tekst, std::string("Visina plohe sloma u presjeku: ") + hc + " mm");
  }
}

TEST(NacrtajSlomRuba, BezUdaljenostiRubaSamoPozadina) {
  const auto& z = Zadani();
  TRez R = z.R;
  R.RubX = TSlomRuba{};
  EXPECT_EQ(Skica(5, z.U, R), std::vector<std::string>{Pozadina});
}

// A table of joints that move the labels about: every sketch keeps each label clear of every
// other label and of every outline (lines and rectangle edges) but the arrows and dimension lines
// that end at it.
struct TSpojTablice {
  const char* opis;
  void (*promijeni)(TUlaz&);
};

const TSpojTablice SpojeviTablice[] = {
    {"default", [](TUlaz&) {}},
    {"tension", [](TUlaz& U) { U.NEd = -150; }},
    {"both rows in tension", [](TUlaz& U) { U.NEd = -400, U.MEd = 20; }},
    {"both flanges in compression", [](TUlaz& U) { U.NEd = 900, U.MEd = 10; }},
    {"negative moment and shear", [](TUlaz& U) { U.MEd = -60, U.VEd = -40; }},
    {"no loads", [](TUlaz& U) { U.NEd = 0, U.MEd = 0, U.VEd = 0; }},
    {"thin plate, no grout", [](TUlaz& U) { U.Tp = 10, U.Tg = 0; }},
    {"large loads", [](TUlaz& U) { U.NEd = -1234.56, U.MEd = 987.65, U.VEd = 345.67; }},
    {"wide plate", [](TUlaz& U) { U.Hp = 600, U.Bp = 450, U.Ax = 250, U.Ay = 170; }},
    {"narrow thin foundation: c'1", [](TUlaz& U) { U.Lf = 2000, U.Bf = 700, U.Hf = 500; }},
    {"small foundation", [](TUlaz& U) { U.Lf = 700, U.Bf = 600, U.Hf = 600, U.Hef = 300; }},
    {"small foundation, anticlockwise moment",
     [](TUlaz& U) { U.Lf = 700, U.Bf = 600, U.Hf = 600, U.Hef = 300, U.MEd = -60; }},
    {"deep column",
     [](TUlaz& U) {
       PostaviProfil(U, ZadaniProfil + 8);  // HEB 360
       U.Hp = 800, U.Bp = 450, U.Ax = 330, U.Ay = 150, U.Lf = 1800, U.Bf = 1400;
     }},
    {"two anchors between the flanges, uplift", [](TUlaz& U) { U = SpojJ1(); }},
    {"two anchors between the flanges, compression",
     [](TUlaz& U) {
       U = SpojJ1();
       U.NEd = 150;
     }},
    {"four anchors between the flanges, uplift", [](TUlaz& U) { U = SpojJ2(); }},
    {"four anchors between the flanges, compression", [](TUlaz& U) { U = SpojJ2c(); }},
    {"outside the flanges, shear along y", [](TUlaz& U) { U = SpojJ3(); }},
    {"small column, long anchors",
     [](TUlaz& U) {
       PostaviProfil(U, ZadaniProfil - 5);  // HEB 100
       U.Hp = 300, U.Bp = 220, U.Ax = 110, U.Ay = 70, U.Hef = 700, U.Hf = 900;
     }},
};

std::vector<TOkvir> OkviriTekstova(const std::vector<TPozivZapisa>& p) {
  std::vector<TOkvir> v;
  for (const auto& c : p)
    if (c.Vrsta == "Tekst")
      v.push_back(
          OkvirTeksta(c.Tekst, c.Brojevi[0], c.Brojevi[1], c.Kljucevi.at("centrirano") == "1"));
  return v;
}

TEST(NacrtajSkicu, NijednuOznakuNeSijeceDrugaOznakaIliObris) {
  for (const auto& spoj : SpojeviTablice) {
    TUlaz U = ZadaniUlaz();
    spoj.promijeni(U);
    TRez R;
    Proracun(U, R);
    ASSERT_TRUE(R.Ok) << spoj.opis;
    for (int broj = 1; broj <= 5; ++broj) {
      SCOPED_TRACE(std::string(spoj.opis) + ", sketch " + std::to_string(broj));
      const auto p = Pozivi(broj, U, R);
      const auto okviri = OkviriTekstova(p);
      std::vector<std::string> tekstovi;
      for (const auto& c : p)
        if (c.Vrsta == "Tekst") tekstovi.push_back(c.Tekst);
      for (std::size_t i = 0; i < okviri.size(); ++i) {
        EXPECT_TRUE(okviri[i].X1 >= 0 && okviri[i].Y1 >= 0 && okviri[i].X2 <= SirinaPlatna &&
                    okviri[i].Y2 <= VisinaPlatna)
            << '"' << tekstovi[i] << "\" leaves the drawing space";
      }
      for (std::size_t i = 0; i < okviri.size(); ++i)
        for (std::size_t j = i + 1; j < okviri.size(); ++j)
          EXPECT_FALSE(Preklapaju(okviri[i], okviri[j]))
              << '"' << tekstovi[i] << "\" and \"" << tekstovi[j] << '"';
      // Outlines: every line and every edge of a rectangle but the background, against the
      // label's cell shrunk by a unit (a line may touch a cell).
      for (std::size_t i = 0; i < okviri.size(); ++i) {
        const TOkvir o{okviri[i].X1 + 1, okviri[i].Y1 + 1, okviri[i].X2 - 1, okviri[i].Y2 - 1};
        for (std::size_t k = 1; k < p.size(); ++k) {
          const auto& c = p[k];
          const auto& b = c.Brojevi;
          std::vector<std::array<double, 4>> duzi;
          if (c.Vrsta == "Linija") duzi.push_back({b[0], b[1], b[2], b[3]});
          if (c.Vrsta == "Pravokutnik")
            duzi = {{b[0], b[1], b[2], b[1]},
                    {b[2], b[1], b[2], b[3]},
                    {b[2], b[3], b[0], b[3]},
                    {b[0], b[3], b[0], b[1]}};
          for (const auto& d : duzi)
            EXPECT_FALSE(SijeceOkvir(d[0], d[1], d[2], d[3], o))
                << '"' << tekstovi[i] << "\" crossed by call " << k << ": " << c.Vrsta << " "
                << d[0] << " " << d[1] << " " << d[2] << " " << d[3];
        }
      }
    }
  }
}

// The crop box holds every primitive but the background, with its margin, inside the drawing
// space; a sketch that draws nothing keeps the whole space.
TEST(OkvirSkice, DrziCrtezSRubom) {
  for (const auto& spoj : SpojeviTablice) {
    TUlaz U = ZadaniUlaz();
    spoj.promijeni(U);
    TRez R;
    Proracun(U, R);
    for (int broj = 1; broj <= 5; ++broj) {
      SCOPED_TRACE(std::string(spoj.opis) + ", sketch " + std::to_string(broj));
      const TOkvir o = OkvirSkice(broj, U, R);
      EXPECT_GE(o.X1, 0);
      EXPECT_GE(o.Y1, 0);
      EXPECT_LE(o.X2, SirinaPlatna);
      EXPECT_LE(o.Y2, VisinaPlatna);
      EXPECT_EQ(o.X1, std::floor(o.X1));
      EXPECT_EQ(o.Y2, std::ceil(o.Y2));
      TOkvirPlatno okvir;
      NacrtajSkicu(okvir, broj, U, R);
      ASSERT_FALSE(okvir.Prazan());
      const TOkvir& c = okvir.Okvir();
      EXPECT_LE(o.X1, std::max(c.X1 - 12, 0.0));
      EXPECT_LE(o.Y1, std::max(c.Y1 - 12, 0.0));
      EXPECT_GE(o.X2, std::min(c.X2 + 12, double(SirinaPlatna)));
      EXPECT_GE(o.Y2, std::min(c.Y2 + 12, double(VisinaPlatna)));
      // The figures of the report lose their blank bands.
      EXPECT_LT(o.Sirina() * o.Visina(), SirinaPlatna * VisinaPlatna);
    }
  }
  const TOkvir prazno = OkvirSkice(0, ZadaniUlaz(), TRez{});
  EXPECT_EQ(prazno.X2, SirinaPlatna);
  EXPECT_EQ(prazno.Y2, VisinaPlatna);
}

TEST(OkvirTeksta, SirineArialaUEmuPlatna) {
  // "H" is 1479 font units wide, "č" as wide as "c" (1024); 24 units to the em of 2048.
  EXPECT_NEAR(SirinaTeksta("H"), 1479 * 24.0 / 2048, 1e-9);
  EXPECT_NEAR(SirinaTeksta("č"), SirinaTeksta("c"), 1e-9);
  EXPECT_NEAR(SirinaTeksta("\xff"), SirinaTeksta("?"), 1e-9) << "a byte that is no character";
  const TOkvir o = OkvirTeksta("HH", 100, 50, true);
  EXPECT_NEAR(o.X1, 100 - 1479 * 24.0 / 2048, 1e-9);
  EXPECT_NEAR(o.X2, 100 + 1479 * 24.0 / 2048, 1e-9);
  EXPECT_EQ(o.Y1, 50);
  EXPECT_NEAR(o.Y2, 50 + 2288 * 24.0 / 2048, 1e-9);
  EXPECT_TRUE(SijeceOkvir(0, 60, 200, 60, o));
  EXPECT_FALSE(SijeceOkvir(0, 40, 200, 40, o));
  EXPECT_FALSE(SijeceOkvir(100, 0, 100, 49, o));
}

}  // namespace
