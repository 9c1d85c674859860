// Input validation: the errors that stop the calculation, the warnings on detailing, and what the
// driver leaves in the record when the input is refused.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Faze.h"
#include "Katalozi.h"
#include "Proracun.h"

namespace {
// The error texts by their number; the order of the list is the order of the tests.
const char* const Greska[] = {
    "",
    "Ploča mora biti veća od poprečnog presjeka stupa.",
    "Sidra moraju biti izvan pojasnice (mx > 0). Za sidra između pojasnica odabrati raspored "
    "sidara između pojasnica.",
    "Sidra su izvan ploče u smjeru x.",
    "Sidra su izvan ploče u smjeru y.",
    "Temelj mora biti veći od ploče.",
    "Sidra su izvan temelja.",
    "Dubina sidrenja hef mora biti manja od visine temelja.",
    "Promjer glave sidra mora biti veći od promjera sidra.",
    "Neispravna čvrstoća betona.",
    "Debljina ploče tp mora biti veća od nule.",
    "Debljine varova af i aw moraju biti veće od nule.",
    "Dubina sidrenja hef mora biti veća od nule.",
    "Minimalna visina temelja hmin mora biti veća od nule.",
    "Parcijalni koeficijenti i alfaCC moraju biti veći od nule.",
    "Debljina podlivke tg ne smije biti negativna.",
    "Sidra moraju biti razmaknuta u smjeru y (ay > 0, w = 2 ay > 0).",
    "Promjer rupe d0 mora biti veći od promjera sidra.",
    "Debljina glave sidra th mora biti veća od nule.",
    "Koeficijent trenja Cf,d ne smije biti negativan.",
    "Koeficijent upetosti alfaM mora biti veći od nule.",
    "Visina stupa Lc mora biti veća od nule.",
    "Najmanji razmak smin i rubni razmak cmin ne smiju biti negativni.",
    "Rupa sidra zadire u pojasnicu stupa ili njezin var: povećati ax.",
};

const char* const Upozorenje[] = {
    "",
    "Razmak sidra od ruba ploče ex < 1,2 d0 (HRN EN 1993-1-8, tablica 3.3).",
    "Razmak sidra od ruba ploče e < 1,2 d0 (HRN EN 1993-1-8, tablica 3.3).",
    "Razmak sidara w < 2,2 d0 (HRN EN 1993-1-8, tablica 3.3).",
    "Debljina podlivke veća je od 0,2 min(hp; bp): koeficijent betaj = 2/3 nije pokriven i "
    "podlivku treba zasebno provjeriti.",
    "Čvrstoća podlivke manja je od 0,2 fck: koeficijent betaj = 2/3 nije pokriven i podlivku "
    "treba zasebno provjeriti.",
    "Ispod glave sidra ostaje malo betona - provjeriti zaštitni sloj.",
    "dh > 6 th + d: za proračun čupanja glava je previše tanka (HRN EN 1992-4).",
    // 8: a grout thicker than 50 mm and weaker than the concrete, raised after 5.
    "Podlivka je deblja od 50 mm, a čvrstoća podlivke manja je od čvrstoće betona: koeficijent "
    "betaj = 2/3 nije pokriven i podlivku treba zasebno provjeriti (HRN EN 1993-1-8, 6.2.5).",
    // 9: cracked factors for splitting reinforcement in uncracked concrete, raised last.
    "Cijepanje se ne provjerava zbog armature, pa su stožac, odlom i čupanje računati kao za "
    "raspucali beton (HRN EN 1992-4, 7.2.1.7).",
    // 10: no room for the wrench, raised after every other warning of the input.
    "Premalo mjesta za podlošku, maticu i ključ između sidra i pojasnice (potrebno 0,75 s + 10 "
    "mm od vara).",
};

std::vector<std::string> Lista(const auto& tekstovi, int broj) {
  return std::vector<std::string>(tekstovi.begin(), tekstovi.begin() + broj);
}

// The messages of the record's errors, in order.
std::vector<std::string> Poruke(const TRez& R) {
  std::vector<std::string> v;
  for (int i = 0; i < R.BrojGresaka; ++i) v.emplace_back(PorukaGreske(R.Greske[i]));
  return v;
}

std::vector<std::string> Tekstovi(const char* const* tablica, std::vector<int> brojevi) {
  std::vector<std::string> v;
  for (int b : brojevi) v.push_back(tablica[b]);
  return v;
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// One changed joint and the numbers of the messages it must give, in order.
struct TRed {
  const char* opis;
  std::function<void(TUlaz&)> izmjena;
  std::vector<int> poruke;
};
}  // namespace

TEST(Validacija, ZadaniSpojJeIspravan) {
  TRez R;
  Proracun(ZadaniUlaz(), R);
  EXPECT_TRUE(R.Ok);
  EXPECT_EQ(R.BrojGresaka, 0);
}

// Each row changes the default joint so that it breaks one rule (or a few that go together);
// the errors must come with their exact texts and in the order of the tests.
TEST(Validacija, Greske) {
  const TRed redovi[] = {
      // the plate may be exactly as wide as the flange, but not as long as the section depth
      {"bp = b", [](TUlaz& U) { U.Bp = 200, U.Ay = 60; }, {}},
      {"hp = h", [](TUlaz& U) { U.Hp = 200; }, {1, 3}},
      {"bp < b", [](TUlaz& U) { U.Bp = 190, U.Ay = 60; }, {1}},
      {"sidra na pojasnici", [](TUlaz& U) { U.Ax = 105; }, {2, 23}},
      {"ex = 0", [](TUlaz& U) { U.Ax = 210; }, {3}},
      {"e = 0", [](TUlaz& U) { U.Ay = 150; }, {4}},
      {"temelj kraci od ploče", [](TUlaz& U) { U.Lf = 400; }, {5}},
      {"temelj uzi od ploče, sidra izvan", [](TUlaz& U) { U.Bf = 180; }, {5, 6}},
      {"temelj jednak ploči", [](TUlaz& U) { U.Lf = 420, U.Bf = 300; }, {}},
      {"hef = hf", [](TUlaz& U) { U.Hef = 800; }, {7}},
      {"dh = d", [](TUlaz& U) { U.Dh = 24; }, {8}},
      {"fck = 0", [](TUlaz& U) { U.Fck = 0; }, {9}},
      {"tp = 0", [](TUlaz& U) { U.Tp = 0; }, {10}},
      {"af = 0", [](TUlaz& U) { U.Af = 0; }, {11}},
      {"aw < 0", [](TUlaz& U) { U.Aw = -3; }, {11}},
      {"hef = 0", [](TUlaz& U) { U.Hef = 0; }, {12}},
      {"hmin = 0", [](TUlaz& U) { U.Hmin = 0; }, {13}},
      {"gamaC = 0", [](TUlaz& U) { U.GC = 0; }, {14}},
      {"gamaInst = 0", [](TUlaz& U) { U.GInst = 0; }, {14}},
      {"gamaM0 = 0", [](TUlaz& U) { U.GM0 = 0; }, {14}},
      {"gamaM2 < 0", [](TUlaz& U) { U.GM2 = -1.25; }, {14}},
      {"alfaCC = 0", [](TUlaz& U) { U.ACC = 0; }, {14}},
      {"tg < 0", [](TUlaz& U) { U.Tg = -1; }, {15}},
      {"tg = 0", [](TUlaz& U) { U.Tg = 0; }, {}},
      {"ay = 0", [](TUlaz& U) { U.Ay = 0; }, {16}},
      {"ay < 0", [](TUlaz& U) { U.Ay = -100; }, {16}},
      {"d0 = d", [](TUlaz& U) { U.D0 = 24; }, {17}},
      {"d0 < d", [](TUlaz& U) { U.D0 = 20; }, {17}},
      {"d0 tek veći od d", [](TUlaz& U) { U.D0 = 24.5; }, {}},
      {"d0 nije broj", [](TUlaz& U) { U.D0 = NaN; }, {17, 23}},
      {"th = 0", [](TUlaz& U) { U.Th = 0; }, {18}},
      {"th < 0", [](TUlaz& U) { U.Th = -2; }, {18}},
      {"cf,d < 0", [](TUlaz& U) { U.Cfd = -0.2; }, {19}},
      {"cf,d = 0", [](TUlaz& U) { U.Cfd = 0; }, {}},
      {"cf,d nije broj", [](TUlaz& U) { U.Cfd = NaN; }, {19}},
      {"alfaM = 0", [](TUlaz& U) { U.AlfaM = 0; }, {20}},
      {"alfaM < 0", [](TUlaz& U) { U.AlfaM = -1; }, {20}},
      {"Lc = 0", [](TUlaz& U) { U.Lc = 0; }, {21}},
      {"Lc < 0", [](TUlaz& U) { U.Lc = -5000; }, {21}},
      {"Lc nije broj", [](TUlaz& U) { U.Lc = NaN; }, {21}},
      {"alfaM = 0 i Lc = 0", [](TUlaz& U) { U.AlfaM = 0, U.Lc = 0; }, {20, 21}},
      // 0 stands for a product without the limit
      {"smin = cmin = 0", [](TUlaz& U) { U.Smin = 0, U.Cmin = 0; }, {}},
      {"smin < 0", [](TUlaz& U) { U.Smin = -1; }, {22}},
      {"cmin < 0", [](TUlaz& U) { U.Cmin = -0.5; }, {22}},
      {"smin nije broj", [](TUlaz& U) { U.Smin = NaN; }, {22}},
      // the hole of d0 = 26 mm against the weld's toe at h/2 + sqrt(2) af = 109.90 mm
      {"rupa tik do vara", [](TUlaz& U) { U.Ax = 123; }, {}},
      {"rupa zadire u var", [](TUlaz& U) { U.Ax = 122.8; }, {23}},
      {"veca rupa zadire u var", [](TUlaz& U) { U.D0 = 102; }, {23}},
      {"deblji var pojasnice", [](TUlaz& U) { U.Af = 34; }, {23}},
      {"smin < 0 i rupa u varu", [](TUlaz& U) { U.Smin = -1, U.Ax = 120; }, {22, 23}},
      {"ay = 0 i nove cetiri",
       [](TUlaz& U) { U.Ay = 0, U.D0 = 24, U.Th = 0, U.Cfd = -1, U.AlfaM = 0; },
       {16, 17, 18, 19, 20}},
      // a value that is not a number fails every test it takes part in
      {"hp nije broj", [](TUlaz& U) { U.Hp = NaN; }, {1, 3, 5}},
      {"tp nije broj", [](TUlaz& U) { U.Tp = NaN; }, {10}},
      {"sve odjednom",
       [](TUlaz& U) {
         U.Hp = 200, U.Ax = 95, U.Ay = 0, U.Lf = 100, U.Hef = 900, U.Dh = 20, U.Fck = 0, U.Tp = 0,
         U.Af = 0, U.Hmin = 0, U.GC = 0, U.Tg = -5;
       },
       {1, 2, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 23}},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.opis);
    TUlaz U = ZadaniUlaz();
    r.izmjena(U);
    TRez R;
    Proracun(U, R);
    EXPECT_EQ(R.Ok, r.poruke.empty());
    EXPECT_EQ(Poruke(R), Tekstovi(Greska, r.poruke));
    if (!R.Ok) {
      // Refused input: no warnings, no rows, nothing computed.
      EXPECT_EQ(R.BrojUpozorenja, 0);
      EXPECT_EQ(R.BrojProvjera, 0);
      EXPECT_EQ(R.MaxEta, 0);
    }
  }
}

// An input with two errors: the record holds the errors and the four plate distances only.
TEST(Validacija, OdbijeniUlazCuvaUdaljenostiPloce) {
  TUlaz U = ZadaniUlaz();
  U.Fck = 0;
  U.Dh = 20;
  U.D0 = 100;  // would raise three warnings on an accepted joint
  TRez R;
  Proracun(U, R);
  EXPECT_FALSE(R.Ok);
  EXPECT_EQ(R.BrojGresaka, 2);
  EXPECT_EQ(Poruke(R), Tekstovi(Greska, {8, 9}));
  EXPECT_EQ(R.BrojUpozorenja, 0);
  EXPECT_EQ(R.BrojProvjera, 0);
  EXPECT_EQ(R.MaxEta, 0);
  EXPECT_NEAR(R.mx, 52.08, 0.005);
  EXPECT_EQ(R.ex, 50);
  EXPECT_EQ(R.e, 50);
  EXPECT_EQ(R.w, 200);
  EXPECT_EQ(R.fcd, 0);
  EXPECT_EQ(R.N, 0);
  EXPECT_EQ(R.Slucaj, 0);
  EXPECT_EQ(R.FTplRd, 0);
}

// The record is reset on every call: neither an accepted nor a refused result leaves a trace
// in the next one.
TEST(Validacija, DvaPozivaZaRedom) {
  TUlaz Los = ZadaniUlaz();
  Los.Fck = 0;
  Los.Tp = 0;
  TRez Svjez;
  Proracun(ZadaniUlaz(), Svjez);

  TRez R;
  Proracun(Los, R);
  Proracun(ZadaniUlaz(), R);
  EXPECT_TRUE(R.Ok);
  EXPECT_EQ(R.BrojGresaka, 0);
  EXPECT_EQ(R.BrojUpozorenja, Svjez.BrojUpozorenja);
  EXPECT_EQ(Lista(R.Upozorenja, R.BrojUpozorenja), Lista(Svjez.Upozorenja, Svjez.BrojUpozorenja));
  EXPECT_EQ(R.BrojProvjera, Svjez.BrojProvjera);
  EXPECT_EQ(R.MaxEta, Svjez.MaxEta);
  EXPECT_EQ(R.FTplRd, Svjez.FTplRd);

  Proracun(ZadaniUlaz(), R);
  EXPECT_EQ(R.BrojUpozorenja, Svjez.BrojUpozorenja);
  EXPECT_EQ(R.BrojProvjera, Svjez.BrojProvjera);

  Proracun(Los, R);
  EXPECT_FALSE(R.Ok);
  EXPECT_EQ(R.BrojGresaka, 2);
  EXPECT_EQ(R.BrojUpozorenja, 0);
  EXPECT_EQ(R.BrojProvjera, 0);
  EXPECT_EQ(R.MaxEta, 0);
  EXPECT_EQ(R.fcd, 0);
  EXPECT_EQ(R.FTEd, 0);
}

// Warnings of the input, each row crossing (or just not crossing) one limit. D0 = 26 mm.
TEST(Validacija, Upozorenja) {
  const TRed redovi[] = {
      {"zadani spoj", [](TUlaz&) {}, {}},
      {"ex = 32", [](TUlaz& U) { U.Hp = 384; }, {}},
      {"ex = 31", [](TUlaz& U) { U.Hp = 382; }, {1}},
      {"e = 32", [](TUlaz& U) { U.Bp = 264; }, {}},
      {"e = 31", [](TUlaz& U) { U.Bp = 262; }, {2}},
      {"w = 58", [](TUlaz& U) { U.Ay = 29; }, {}},
      {"w = 57", [](TUlaz& U) { U.Ay = 28.5; }, {3}},
      {"ploča 370 x 300, tg = 59", [](TUlaz& U) { U.Hp = 370, U.Ax = 150, U.Tg = 59; }, {}},
      {"ploča 370 x 300, tg = 61", [](TUlaz& U) { U.Hp = 370, U.Ax = 150, U.Tg = 61; }, {4}},
      {"fck,g = 0,2 fck", [](TUlaz& U) { U.FckG = 5; }, {}},
      {"fck,g < 0,2 fck", [](TUlaz& U) { U.FckG = 4.9; }, {5}},
      {"hef + th + 40 = hf", [](TUlaz& U) { U.Hef = 745; }, {}},
      {"hef + th + 40 > hf", [](TUlaz& U) { U.Hef = 746; }, {6}},
      {"dh = 6 th + d", [](TUlaz& U) { U.Th = 6; }, {}},
      {"dh > 6 th + d", [](TUlaz& U) { U.Th = 5; }, {7}},
      {"tg = 50, fck,g < fck", [](TUlaz& U) { U.Tg = 50, U.FckG = 20; }, {}},
      {"tg = 51, fck,g < fck", [](TUlaz& U) { U.Tg = 51, U.FckG = 20; }, {8}},
      {"tg = 51, fck,g = fck", [](TUlaz& U) { U.Tg = 51, U.FckG = 25; }, {}},
      {"neraspucani beton s armaturom za cijepanje", [](TUlaz& U) { U.Rasp = false; }, {9}},
      {"neraspucani beton bez armature za cijepanje",
       [](TUlaz& U) { U.Rasp = false, U.ArmCij = false; },
       {}},
      {"raspucali beton bez armature za cijepanje", [](TUlaz& U) { U.ArmCij = false; }, {}},
      {"sva upozorenja",
       [](TUlaz& U) { U.D0 = 100, U.Tg = 61, U.FckG = 1, U.Hef = 760, U.Dh = 200, U.Rasp = false; },
       {1, 2, 3, 4, 5, 8, 6, 7, 9}},
      // the M24 nut, s = 36 mm, needs 0.75 s + 10 = 37 mm from the weld's toe at 109.90 mm
      {"mjesto za kljuc tocno", [](TUlaz& U) { U.Ax = 147; }, {}},
      {"premalo mjesta za kljuc", [](TUlaz& U) { U.Ax = 146.8; }, {10}},
      {"M12 treba manje mjesta", [](TUlaz& U) { PostaviSidro(U, 0), U.D0 = 13, U.Ax = 134; }, {}},
      {"premalo mjesta, neraspucani beton", [](TUlaz& U) { U.Rasp = false, U.Ax = 140; }, {9, 10}},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.opis);
    TUlaz U = ZadaniUlaz();
    r.izmjena(U);
    TRez R;
    PocetakProracuna(U, R);
    ASSERT_TRUE(R.Ok) << PorukaGreske(R.Greske[0]);
    UpozorenjaUlaza(U, R);
    EXPECT_EQ(Lista(R.Upozorenja, R.BrojUpozorenja), Tekstovi(Upozorenje, r.poruke));

    // The driver puts them first, before the warnings of the later stages.
    TRez P;
    Proracun(U, P);
    ASSERT_GE(P.BrojUpozorenja, R.BrojUpozorenja);
    EXPECT_EQ(Lista(P.Upozorenja, R.BrojUpozorenja), Lista(R.Upozorenja, R.BrojUpozorenja));
  }
}
