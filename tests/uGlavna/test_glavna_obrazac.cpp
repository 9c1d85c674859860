// The form model: the start-up form and the reading of the form into the input record, step by
// step, with the first bad field stopping the writing and every bad field listed.
#include "Obrazac.h"

#include <gtest/gtest.h>

#include "Katalozi.h"

namespace {

const std::string PorukaBroja = "Neispravan broj u polju: ";

// The record field of each numeric text field 2..32, in field order.
const std::array<double TUlaz::*, BrojPolja> BrojcanaPolja = {
    nullptr,     nullptr,     &TUlaz::Hp,    &TUlaz::Bp,   &TUlaz::Tp,   &TUlaz::Af, &TUlaz::Aw,
    &TUlaz::Ax,  &TUlaz::Ay,  &TUlaz::Hef,   &TUlaz::Dh,   &TUlaz::Th,   &TUlaz::D0, &TUlaz::Lf,
    &TUlaz::Bf,  &TUlaz::Hf,  &TUlaz::Hmin,  &TUlaz::Smin, &TUlaz::Cmin, &TUlaz::Tg, &TUlaz::FckG,
    &TUlaz::NEd, &TUlaz::MEd, &TUlaz::VEd,   &TUlaz::GM0,  &TUlaz::GM2,  &TUlaz::GC, &TUlaz::GInst,
    &TUlaz::ACC, &TUlaz::Cfd, &TUlaz::AlfaM, &TUlaz::Lc,   &TUlaz::VEdy};

// A record that no step would write: every number -1, every text "staro", the flags mixed.
TUlaz StariUlaz() {
  TUlaz U;
  U.Grad = U.Ozn = U.CelikS = U.CelikP = U.Razred = U.Beton = "staro";
  U.Profil.Naziv = "staro";
  U.Profil.Tf = -1;
  for (int i = 2; i < BrojPolja; ++i) U.*BrojcanaPolja[i] = -1;
  U.FyS = U.FuS = U.FyP = U.FuP = U.D = U.As = U.Mn = U.Tpod = U.Smat = U.Fub = U.Fyb = U.Fck = -1;
  U.Rasp = U.ArmCij = false;
  U.ArmRaz = U.Trenje = U.Pridrzan = U.RezaniNavoj = U.BezKontakta = true;
  U.Raspored = 2;
  return U;
}

void OcekujIsto(const TUlaz& a, const TUlaz& b) {
  EXPECT_EQ(a.Grad, b.Grad);
  EXPECT_EQ(a.Ozn, b.Ozn);
  EXPECT_EQ(a.Profil.Naziv, b.Profil.Naziv);
  EXPECT_EQ(a.Profil.H, b.Profil.H);
  EXPECT_EQ(a.Profil.B, b.Profil.B);
  EXPECT_EQ(a.Profil.Tw, b.Profil.Tw);
  EXPECT_EQ(a.Profil.Tf, b.Profil.Tf);
  EXPECT_EQ(a.Profil.R, b.Profil.R);
  for (int i = 2; i < BrojPolja; ++i) {
    SCOPED_TRACE(std::string(KljuceviPolja[i]));
    EXPECT_EQ(a.*BrojcanaPolja[i], b.*BrojcanaPolja[i]);
  }
  EXPECT_EQ(a.FyS, b.FyS);
  EXPECT_EQ(a.FuS, b.FuS);
  EXPECT_EQ(a.CelikS, b.CelikS);
  EXPECT_EQ(a.FyP, b.FyP);
  EXPECT_EQ(a.FuP, b.FuP);
  EXPECT_EQ(a.CelikP, b.CelikP);
  EXPECT_EQ(a.D, b.D);
  EXPECT_EQ(a.As, b.As);
  EXPECT_EQ(a.Mn, b.Mn);
  EXPECT_EQ(a.Tpod, b.Tpod);
  EXPECT_EQ(a.Smat, b.Smat);
  EXPECT_EQ(a.Fub, b.Fub);
  EXPECT_EQ(a.Fyb, b.Fyb);
  EXPECT_EQ(a.Razred, b.Razred);
  EXPECT_EQ(a.Fck, b.Fck);
  EXPECT_EQ(a.Beton, b.Beton);
  EXPECT_EQ(a.Rasp, b.Rasp);
  EXPECT_EQ(a.ArmCij, b.ArmCij);
  EXPECT_EQ(a.ArmRaz, b.ArmRaz);
  EXPECT_EQ(a.Trenje, b.Trenje);
  EXPECT_EQ(a.Pridrzan, b.Pridrzan);
  EXPECT_EQ(a.RezaniNavoj, b.RezaniNavoj);
  EXPECT_EQ(a.BezKontakta, b.BezKontakta);
  EXPECT_EQ(a.Raspored, b.Raspored);
}

TEST(Obrazac, ZadaniObrazacSeCitaUZadaniSpoj) {
  const TObrazac O = ZadaniObrazac();
  TUlaz U = StariUlaz();
  ASSERT_TRUE(PrikupiUlaz(O, U).empty());
  OcekujIsto(U, ZadaniUlaz());
  EXPECT_EQ(U.Odabir.Profil, 22);
  EXPECT_EQ(U.Odabir.Sidro, 3);
  EXPECT_EQ(U.Odabir.Beton, 1);
}

// The start-up texts are written from the default joint; the window, the project file and its
// fall-backs show exactly these.
TEST(Obrazac, ZadaniTekstoviPolja) {
  const std::array<std::string_view, BrojPolja> Ocekivano = {
      "Hala", "S1", "420",  "300",  "25",  "7",   "5",   "160", "100", "400",  "60",
      "15",   "26", "1400", "1400", "800", "500", "0",   "0",   "30",  "40",   "150",
      "60",   "40", "1,0",  "1,25", "1,5", "1,0", "1,0", "0,2", "2,0", "5000", "0"};
  const TObrazac& O = ZadaniObrazac();
  for (int i = 0; i < BrojPolja; ++i) {
    SCOPED_TRACE(std::string(KljuceviPolja[i]));
    EXPECT_EQ(O.Polja[i], Ocekivano[i]);
  }
}

TEST(Obrazac, TabliceOpisaIKljuceva) {
  EXPECT_EQ(OpisiPolja[0].Opis, "Građevina");
  EXPECT_EQ(OpisiPolja[4].Opis, "tp - debljina ploče [mm]");
  EXPECT_EQ(OpisiPolja[30].Opis, "alfaM - upetost sidra");
  EXPECT_EQ(OpisiPolja[24].Broj, &TUlaz::GM0);
  EXPECT_EQ(OpisiPolja[20].Kartica, 2);
  EXPECT_EQ(OpisiPolja[21].Kartica, 3);
  EXPECT_EQ(KljuceviPolja[20], "FckG");
  EXPECT_EQ(KljuceviPolja[27], "GInst");
  // the product's conditions of use follow hmin on the foundation's tab
  EXPECT_EQ(OpisiPolja[plSmin].Opis, "smin - najmanji razmak sidara [mm]");
  EXPECT_EQ(OpisiPolja[plCmin].Opis, "cmin - najmanji rubni razmak [mm]");
  EXPECT_EQ(OpisiPolja[plSmin].Kartica, 2);
  EXPECT_EQ(OpisiPolja[plCmin].Kartica, 2);
  EXPECT_EQ(plSmin, plHmin + 1);
  EXPECT_EQ(plCmin, plHmin + 2);
  EXPECT_EQ(KljuceviPolja[plSmin], "Smin");
  EXPECT_EQ(KljuceviPolja[plCmin], "Cmin");
  EXPECT_EQ(KljuceviPopisa[pRazredSidra], "Razred");
  EXPECT_EQ(KljuceviKvacica[kTrenje], "Trenje");
  EXPECT_EQ(OpisiPolja[plLc].Opis, "Lc - visina stupa [mm]");
  EXPECT_EQ(OpisiPolja[plLc].Kartica, 0);
  EXPECT_EQ(KljuceviPolja[plLc], "Lc");
  EXPECT_EQ(KljuceviKvacica[kPridrzan], "Pridrzan");
  EXPECT_EQ(KljuceviKvacica[kRezaniNavoj], "RezaniNavoj");
  EXPECT_EQ(KljuceviKvacica[kBezKontakta], "BezKontakta");
  EXPECT_EQ(NaziviKartica[3], "Opterećenja");
  const TObrazac O = ZadaniObrazac();
  EXPECT_EQ(OpisiPolja[plVEdy].Opis, "VEd,y [kN]");
  EXPECT_EQ(OpisiPolja[plVEdy].Kartica, 3);
  EXPECT_EQ(KljuceviPolja[plVEdy], "VEdy");
  EXPECT_EQ(KljuceviPopisa[pRaspored], "Raspored");
  EXPECT_EQ(DuljinePopisa[pRaspored], 3);
  EXPECT_EQ(O.Polja[plVEdy], "0");
  EXPECT_EQ(O.Odabir, (std::array<int, BrojPopisa>{22, 0, 0, 3, 2, 0, 1}));
  EXPECT_EQ(O.Oznake,
            (std::array<bool, BrojKvacica>{true, true, false, false, false, false, false}));
}

// The first bad field stops the writing: every step before it has written its fields, every
// step from it on has not. The catalogue steps sit between the number steps: the plate steel
// after field 4, the anchor after field 6, the concrete and the check boxes after fck,g.
TEST(Obrazac, PrviNeispravanBrojZaustavljaCitanje) {
  for (int los = 2; los < BrojPolja; ++los) {
    SCOPED_TRACE("neispravno polje " + std::to_string(los));
    TObrazac O = ZadaniObrazac();
    O.Polja[0] = "Most";
    O.Polja[1] = "S9";
    O.Odabir[pProfil] = 30;
    O.Odabir[pCelikStupa] = 1;
    O.Polja[los] = "12 kN";
    TUlaz U = StariUlaz();
    const std::vector<TGreskaPolja> greske = PrikupiUlaz(O, U);
    ASSERT_EQ(greske.size(), 1u);
    EXPECT_EQ(greske[0].Polje, los);
    EXPECT_EQ(greske[0].Poruka, PorukaBroja + std::string(OpisiPolja[los].Opis));

    EXPECT_EQ(U.Grad, "Most");
    EXPECT_EQ(U.Ozn, "S9");
    EXPECT_EQ(U.Profil.Naziv, "HEB 360");
    EXPECT_EQ(U.CelikS, "S275");
    EXPECT_EQ(U.FyS, 275);
    const TUlaz Z = ZadaniUlaz();
    for (int i = 2; i < BrojPolja; ++i) {
      SCOPED_TRACE("polje " + std::to_string(i));
      EXPECT_EQ(U.*BrojcanaPolja[i], i < los ? Z.*BrojcanaPolja[i] : -1);
    }
    EXPECT_EQ(U.CelikP, los > 4 ? "S235" : "staro");
    EXPECT_EQ(U.D, los > 6 ? 24 : -1);
    EXPECT_EQ(U.Razred, los > 6 ? "8.8" : "staro");
    EXPECT_EQ(U.Beton, los > plFckG ? "C25/30" : "staro");
    EXPECT_EQ(U.Rasp, los > plFckG);
    EXPECT_EQ(U.Trenje, los <= plFckG);
    EXPECT_EQ(U.Pridrzan, los <= plFckG);
    EXPECT_EQ(U.RezaniNavoj, los <= plFckG);
    EXPECT_EQ(U.BezKontakta, los <= plFckG);
    // The layout is read with VEd,y, after every other field.
    EXPECT_EQ(U.Raspored, los > plLc ? 0 : 2);
  }
}

// Every bad field is listed in field order; the first is the one the window and the command
// line report.
TEST(Obrazac, SvaNeispravnaPoljaRedomPolja) {
  TObrazac O = ZadaniObrazac();
  O.Polja[plAlfaM] = "";
  O.Polja[plTp] = "abc";
  O.Polja[plHp] = "";
  TUlaz U;
  const std::vector<TGreskaPolja> greske = PrikupiUlaz(O, U);
  ASSERT_EQ(greske.size(), 3u);
  EXPECT_EQ(greske[0].Polje, plHp);
  EXPECT_EQ(greske[0].Poruka, "Neispravan broj u polju: hp - duljina ploče (x) [mm]");
  EXPECT_EQ(greske[1].Polje, plTp);
  EXPECT_EQ(greske[1].Poruka, "Neispravan broj u polju: tp - debljina ploče [mm]");
  EXPECT_EQ(greske[2].Polje, plAlfaM);
  EXPECT_EQ(greske[2].Poruka, "Neispravan broj u polju: alfaM - upetost sidra");
}

// A number larger than a double stays no number even when its exponent is negative.
TEST(Obrazac, PrevelikBrojSNegativnimEksponentom) {
  TObrazac O = ZadaniObrazac();
  O.Polja[plHp] = "1" + std::string(400, '0') + "e-1";
  TUlaz U;
  const std::vector<TGreskaPolja> greske = PrikupiUlaz(O, U);
  ASSERT_EQ(greske.size(), 1u);
  EXPECT_EQ(greske[0].Poruka, "Neispravan broj u polju: hp - duljina ploče (x) [mm]");
}

TEST(Obrazac, BrojIzPolja) {
  TObrazac O = ZadaniObrazac();
  O.Polja[plTp] = "abc";
  EXPECT_EQ(BrojIzPolja(O, plTp), std::nullopt);
  EXPECT_EQ(BrojIzPolja(O, plGM2), 1.25);
}

struct TSlucaj {
  const char* Opis;
  void (*Promijeni)(TObrazac&);
  void (*Provjeri)(const TUlaz&);
};

const TSlucaj Slucajevi[] = {
    {"tp 25,5 ostaje S235", [](TObrazac& O) { O.Polja[4] = " 25,5 "; },
     [](const TUlaz& U) {
       EXPECT_EQ(U.Tp, 25.5);
       EXPECT_EQ(U.FyP, 235);
     }},
    {"tp 25,5 od S355", [](TObrazac& O) { O.Polja[4] = "25,5", O.Odabir[pCelikPloce] = 2; },
     [](const TUlaz& U) {
       EXPECT_EQ(U.FyP, 355);
       EXPECT_EQ(U.FuP, 490);
       EXPECT_EQ(U.CelikP, "S355");
     }},
    {"tp 45 od S355", [](TObrazac& O) { O.Polja[4] = "45", O.Odabir[pCelikPloce] = 2; },
     [](const TUlaz& U) {
       EXPECT_EQ(U.FyP, 335);
       EXPECT_EQ(U.FuP, 470);
     }},
    {"vlak ostaje u kN", [](TObrazac& O) { O.Polja[plNEd] = "-80"; },
     [](const TUlaz& U) { EXPECT_EQ(U.NEd, -80); }},
    {"razred 5.6", [](TObrazac& O) { O.Odabir[pRazredSidra] = 1; },
     [](const TUlaz& U) {
       EXPECT_EQ(U.Fub, 500);
       EXPECT_EQ(U.Fyb, 300);
       EXPECT_EQ(U.Razred, "5.6");
     }},
    {"sidro M36, beton C50/60", [](TObrazac& O) { O.Odabir[pSidro] = 6, O.Odabir[pBeton] = 6; },
     [](const TUlaz& U) {
       EXPECT_EQ(U.D, 36);
       EXPECT_EQ(U.As, 817);
       EXPECT_EQ(U.Mn, 31);
       EXPECT_EQ(U.Tpod, 5);
       EXPECT_EQ(U.Smat, 55);
       EXPECT_EQ(U.Fck, 50);
       EXPECT_EQ(U.Beton, "C50/60");
     }},
    {"prazni tekstovi se primaju", [](TObrazac& O) { O.Polja[0] = O.Polja[1] = ""; },
     [](const TUlaz& U) {
       EXPECT_EQ(U.Grad, "");
       EXPECT_EQ(U.Ozn, "");
     }},
    {"kvacice",
     [](TObrazac& O) {
       O.Oznake = {false, false, true, true};
     },
     [](const TUlaz& U) {
       EXPECT_FALSE(U.Rasp);
       EXPECT_FALSE(U.ArmCij);
       EXPECT_TRUE(U.ArmRaz);
       EXPECT_TRUE(U.Trenje);
     }},
    // A form can hold a row outside a list only when built by hand; the list's start-up row is
    // taken, never a row outside the catalogue.
    {"odabir izvan popisa", [](TObrazac& O) { O.Odabir = {44, -1, 3, 9, -5, 3, 7}; },
     [](const TUlaz& U) {
       EXPECT_EQ(U.Profil.Naziv, "HEB 200");
       EXPECT_EQ(U.CelikS, "S235");
       EXPECT_EQ(U.CelikP, "S235");
       EXPECT_EQ(U.D, 24);
       EXPECT_EQ(U.Razred, "8.8");
       EXPECT_EQ(U.Beton, "C25/30");
       EXPECT_EQ(U.Odabir.Profil, 22);
       EXPECT_EQ(U.Odabir.CelikP, 0);
       EXPECT_EQ(U.Odabir.Beton, 1);
       EXPECT_EQ(U.Raspored, 0);
     }},
    {"odabir se pamti", [](TObrazac& O) { O.Odabir = {30, 1, 2, 4, 1, 2, 5}; },
     [](const TUlaz& U) {
       EXPECT_EQ(U.Odabir.Profil, 30);
       EXPECT_EQ(U.Odabir.CelikS, 1);
       EXPECT_EQ(U.Odabir.CelikP, 2);
       EXPECT_EQ(U.Odabir.Sidro, 4);
       EXPECT_EQ(U.Odabir.Razred, 1);
       EXPECT_EQ(U.Odabir.Beton, 5);
       EXPECT_EQ(U.Raspored, 2);
     }},
};

TEST(Obrazac, CitanjePolja) {
  for (const TSlucaj& s : Slucajevi) {
    SCOPED_TRACE(s.Opis);
    TObrazac O = ZadaniObrazac();
    s.Promijeni(O);
    TUlaz U;
    const std::vector<TGreskaPolja> greske = PrikupiUlaz(O, U);
    ASSERT_TRUE(greske.empty()) << greske.front().Poruka;
    s.Provjeri(U);
  }
}

}  // namespace
