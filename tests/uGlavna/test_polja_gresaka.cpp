// The controls of the form an input error of the calculation marks: every error of the table
// raised from a joint, and the fields and lists its keys name.
#include "PoljaGresaka.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "Katalozi.h"
#include "Proracun.h"

namespace {
struct TRed {
  const char* Opis;
  std::function<void(TUlaz&)> Izmjena;  // of the default joint
  TIdGreske Greska;                     // an error the joint raises
  std::vector<TPolje> Polja;            // the controls it marks, in the order of its keys
  std::vector<TPopis> Popisi;
};

const TRed Redovi[] = {
    {"ploča uža od stupa",
     [](TUlaz& U) { U.Bp = 190, U.Ay = 60; },
     igPlocaManjaOdStupa,
     {plHp, plBp},
     {pProfil}},
    {"sidra na pojasnici", [](TUlaz& U) { U.Ax = 105; }, igSidraNaPojasnici, {plAx}, {pProfil}},
    {"ex = 0", [](TUlaz& U) { U.Ax = 210; }, igSidraIzvanPloceX, {plAx, plHp}, {}},
    {"e = 0", [](TUlaz& U) { U.Ay = 150; }, igSidraIzvanPloceY, {plAy, plBp}, {}},
    {"temelj kraći od ploče",
     [](TUlaz& U) { U.Lf = 400; },
     igTemeljManjiOdPloce,
     {plLf, plBf, plHp, plBp},
     {}},
    {"temelj uži od razmaka sidara",
     [](TUlaz& U) { U.Bf = 180; },
     igSidraIzvanTemelja,
     {plAx, plAy, plLf, plBf},
     {}},
    {"hef = hf", [](TUlaz& U) { U.Hef = 800; }, igHefNijeManjiOdHf, {plHef, plHf}, {}},
    {"dh = d", [](TUlaz& U) { U.Dh = 24; }, igGlavaNijeVecaOdSidra, {plDh}, {pSidro}},
    {"fck = 0", [](TUlaz& U) { U.Fck = 0; }, igCvrstocaBetona, {}, {pBeton}},
    {"tp = 0", [](TUlaz& U) { U.Tp = 0; }, igDebljinaPloce, {plTp}, {}},
    {"aw < 0", [](TUlaz& U) { U.Aw = -3; }, igDebljineVarova, {plAf, plAw}, {}},
    {"hef = 0", [](TUlaz& U) { U.Hef = 0; }, igDubinaSidrenja, {plHef}, {}},
    {"hmin = 0", [](TUlaz& U) { U.Hmin = 0; }, igVisinaHmin, {plHmin}, {}},
    {"gamaInst = 0",
     [](TUlaz& U) { U.GInst = 0; },
     igParcijalniKoeficijenti,
     {plGM0, plGM2, plGC, plGInst, plACC},
     {}},
    {"tg < 0", [](TUlaz& U) { U.Tg = -1; }, igDebljinaPodlivke, {plTg}, {}},
    {"fck,g = 0", [](TUlaz& U) { U.FckG = 0; }, igCvrstocaPodlivke, {plFckG, plTg}, {}},
    {"ay = 0", [](TUlaz& U) { U.Ay = 0; }, igRazmakSidaraY, {plAy}, {}},
    {"d0 = d", [](TUlaz& U) { U.D0 = 24; }, igPromjerRupe, {plD0}, {pSidro}},
    {"th = 0", [](TUlaz& U) { U.Th = 0; }, igDebljinaGlave, {plTh}, {}},
    {"cf,d < 0", [](TUlaz& U) { U.Cfd = -0.2; }, igKoeficijentTrenja, {plCfd}, {}},
    {"alfaM = 0", [](TUlaz& U) { U.AlfaM = 0; }, igKoeficijentUpetosti, {plAlfaM}, {}},
    {"Lc = 0", [](TUlaz& U) { U.Lc = 0; }, igVisinaStupa, {plLc}, {}},
    {"cmin < 0", [](TUlaz& U) { U.Cmin = -1; }, igUvjetiPrimjeneNegativni, {plSmin, plCmin}, {}},
    {"rupa u varu pojasnice",
     [](TUlaz& U) { U.Ax = 120; },
     igRupaUVaru,
     {plAx, plD0, plAf},
     {pProfil}},
    // Anchors between the flanges, on HEB 200 (h 200, tw 9, tf 15) with af 7, aw 5, d0 26.
    {"moment na zglobnom spoju",
     [](TUlaz& U) { U.Raspored = rsCetiriIzmedu, U.Ax = 40; },
     igZglobniMoment,
     {plMEd},
     {pRaspored}},
    {"dva sidra izvan osi",
     [](TUlaz& U) { U.Raspored = rsDvaIzmedu, U.MEd = 0, U.Ax = 20; },
     igDvaSidraIzvanOsi,
     {plAx},
     {pRaspored}},
    {"četiri sidra na osi",
     [](TUlaz& U) { U.Raspored = rsCetiriIzmedu, U.MEd = 0, U.Ax = 0; },
     igCetiriSidraBezRazmaka,
     {plAx},
     {pRaspored}},
    {"sidra na varu hrpta",
     [](TUlaz& U) { U.Raspored = rsDvaIzmedu, U.MEd = 0, U.Ax = 0, U.Ay = 10; },
     igSidraNaVaruHrpta,
     {plAy, plAw},
     {pProfil}},
    {"sidra na varu pojasnica",
     [](TUlaz& U) { U.Raspored = rsCetiriIzmedu, U.MEd = 0, U.Ax = 80; },
     igSidraNaVaruPojasnica,
     {plAx, plAf},
     {pProfil}},
    {"rupa u varu hrpta",
     [](TUlaz& U) { U.Raspored = rsDvaIzmedu, U.MEd = 0, U.Ax = 0, U.Ay = 20; },
     igRupaUHrptu,
     {plAy, plD0, plAw},
     {pProfil}},
    {"rupa u varu pojasnice, sidra između pojasnica",
     [](TUlaz& U) { U.Raspored = rsCetiriIzmedu, U.MEd = 0, U.Ax = 70; },
     igRupaUPojasnici,
     {plAx, plD0, plAf},
     {pProfil}},
    // No single value makes a result infinite: the window marks the combination's loads instead.
    {"golemi moment", [](TUlaz& U) { U.MEd = 1e308; }, igNekonacanRezultat, {}, {}},
};
}  // namespace

TEST(PoljaGresaka, SvakaGreskaOznacavaSvojaPolja) {
  std::set<TIdGreske> pokrivene;
  for (const TRed& r : Redovi) {
    SCOPED_TRACE(r.Opis);
    TUlaz U = ZadaniUlaz();
    r.Izmjena(U);
    TRez R;
    Proracun(U, R);
    ASSERT_FALSE(R.Ok);
    const auto kraj = R.Greske.begin() + R.BrojGresaka;
    EXPECT_NE(std::find(R.Greske.begin(), kraj, r.Greska), kraj) << PorukaGreske(r.Greska);
    const TPoljaGreske kontrole = PoljaGreske(r.Greska);
    EXPECT_EQ(kontrole.Polja, r.Polja);
    EXPECT_EQ(kontrole.Popisi, r.Popisi);
    pokrivene.insert(r.Greska);
  }
  EXPECT_EQ(pokrivene.size(), static_cast<std::size_t>(BrojVrstaGresaka))
      << "every error of the table has a row";
}

// Every key of the table names a control of the form: a key the form does not know would leave
// its value unmarked without a word.
TEST(PoljaGresaka, SvakiKljucJeKontrolaObrasca) {
  for (int g = 0; g < BrojVrstaGresaka; ++g) {
    const TIdGreske id = static_cast<TIdGreske>(g);
    SCOPED_TRACE(PorukaGreske(id));
    const TPoljaGreske kontrole = PoljaGreske(id);
    EXPECT_EQ(kontrole.Polja.size() + kontrole.Popisi.size(), KljuceviGreske(id).size());
  }
}
