// The form model: the start-up form and the reading of the form into the input record, step by
// step, with the first bad field stopping it.
#include "Obrazac.h"

#include <gtest/gtest.h>

#include "Katalozi.h"

namespace {

// Every number-field error message is this prefix followed by the field's description from
// OpisiPolja, as the tests below compose it.
const std::string PorukaBroja = "Neispravan broj u polju: ";

// The record field of each numeric text field 2..28, in field order.
const std::array<double TUlaz::*, BrojPolja> BrojcanaPolja = {
    nullptr,      nullptr,       &TUlaz::Hp,  &TUlaz::Bp,  &TUlaz::Tp,   &TUlaz::Af,
    &TUlaz::Aw,   &TUlaz::Ax,    &TUlaz::Ay,  &TUlaz::Hef, &TUlaz::Dh,   &TUlaz::Th,
    &TUlaz::D0,   &TUlaz::Lf,    &TUlaz::Bf,  &TUlaz::Hf,  &TUlaz::Hmin, &TUlaz::Tg,
    &TUlaz::FckG, &TUlaz::NEd,   &TUlaz::MEd, &TUlaz::VEd, &TUlaz::GM0,  &TUlaz::GM2,
    &TUlaz::GC,   &TUlaz::GInst, &TUlaz::ACC, &TUlaz::Cfd, &TUlaz::AlfaM};

// A record that no step would write: every number -1, every text "staro", the flags mixed.
TUlaz StariUlaz() {
  // The record starts from a default TUlaz, and every field the form steps can write is then
  // overwritten with a marker value.
  TUlaz U;
  // All six texts get the same marker, so any text the reading writes, even an empty one, shows up
  // as changed.
  U.Grad = U.Ozn = U.CelikS = U.CelikP = U.Razred = U.Beton = "staro";
  U.Profil.Naziv = "staro";
  U.Profil.Tf = -1;
  // The loop starts at 2 because entries 0 and 1 of BrojcanaPolja are null; those two fields are
  // texts, not numbers.
  for (int i = 2; i < BrojPolja; ++i) U.*BrojcanaPolja[i] = -1;
  // These numbers come from the catalogues, not the text fields, so -1 also marks whether a
  // catalogue step ran.
  U.FyS = U.FuS = U.FyP = U.FuP = U.D = U.As = U.Mn = U.Tpod = U.Fub = U.Fyb = U.Fck = -1;
  // Each flag is set opposite to what the start-up boxes {true, true, false, false} would give, so
  // a written flag can always be told from the old one.
  U.Rasp = U.ArmCij = false;
  U.ArmRaz = U.Trenje = true;
  return U;
}

// Compares field by field with exact equality; the numeric text fields go through BrojcanaPolja,
// and the trace names the key of a field that differs.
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
  EXPECT_EQ(a.Fub, b.Fub);
  EXPECT_EQ(a.Fyb, b.Fyb);
  EXPECT_EQ(a.Razred, b.Razred);
  EXPECT_EQ(a.Fck, b.Fck);
  EXPECT_EQ(a.Beton, b.Beton);
  EXPECT_EQ(a.Rasp, b.Rasp);
  EXPECT_EQ(a.ArmCij, b.ArmCij);
  EXPECT_EQ(a.ArmRaz, b.ArmRaz);
  EXPECT_EQ(a.Trenje, b.Trenje);
}

// Reading over a record of markers must reproduce ZadaniUlaz exactly, which proves every field is
// written. The non-empty message must be cleared to "" on success.
TEST(Obrazac, ZadaniObrazacSeCitaUZadaniSpoj) {
  const TObrazac O = ZadaniObrazac();
  TUlaz U = StariUlaz();
  std::string poruka = "nešto";
  ASSERT_TRUE(PrikupiUlaz(O, U, poruka));
  EXPECT_EQ(poruka, "");
  OcekujIsto(U, ZadaniUlaz());
}

TEST(Obrazac, TabliceOpisaIKljuceva) {
  EXPECT_EQ(OpisiPolja[0].Opis, "Građevina");
  EXPECT_EQ(OpisiPolja[4].Opis, "tp - debljina ploče [mm]");
  EXPECT_EQ(OpisiPolja[28].Opis, "alfaM - upetost sidra");
  EXPECT_EQ(OpisiPolja[22].Zadano, "1,0");
  EXPECT_EQ(OpisiPolja[18].Kartica, 2);
  EXPECT_EQ(OpisiPolja[19].Kartica, 3);
  EXPECT_EQ(KljuceviPolja[18], "FckG");
  EXPECT_EQ(KljuceviPolja[25], "GInst");
  EXPECT_EQ(NaziviKartica[3], "Opterećenja");
  const TObrazac O = ZadaniObrazac();
  // The six list rows and four check boxes of the start-up form, in list and box order.
  EXPECT_EQ(O.Odabir, (std::array<int, BrojPopisa>{22, 0, 0, 3, 2, 1}));
  EXPECT_EQ(O.Oznake, (std::array<bool, BrojKvacica>{true, true, false, false}));
}

// The first bad field stops the reading: every step before it has written its fields, every
// step from it on has not. The catalogue steps sit between the number steps: the plate steel
// after field 4, the anchor after field 6, the concrete and the check boxes after field 18.
TEST(Obrazac, PrviNeispravanBrojZaustavljaCitanje) {
  // Each pass makes exactly one numeric field bad, from field 2 through the last one.
  for (int los = 2; los < BrojPolja; ++los) {
    SCOPED_TRACE("neispravno polje " + std::to_string(los));
    TObrazac O = ZadaniObrazac();
    O.Polja[0] = "Most";
    O.Polja[1] = "S9";
    // A profile row and column steel that differ from the start-up ones, so the expectations below
    // can tell that these steps were written.
    O.Odabir[pProfil] = 30;
    O.Odabir[pCelikStupa] = 1;
    // A number with trailing text is rejected as a whole.
    O.Polja[los] = "12 kN";
    TUlaz U = StariUlaz();
    std::string poruka;
    ASSERT_FALSE(PrikupiUlaz(O, U, poruka));
    EXPECT_EQ(poruka, PorukaBroja + std::string(OpisiPolja[los].Opis));

    // The texts, profile and column steel are read before field 2, so they are written whichever
    // field fails.
    EXPECT_EQ(U.Grad, "Most");
    EXPECT_EQ(U.Ozn, "S9");
    EXPECT_EQ(U.Profil.Naziv, "HEB 360");
    EXPECT_EQ(U.CelikS, "S275");
    EXPECT_EQ(U.FyS, 275);
    const TUlaz Z = ZadaniUlaz();
    for (int i = 2; i < BrojPolja; ++i) {
      SCOPED_TRACE("polje " + std::to_string(i));
      // Fields before the bad one hold their start-up values, and the bad field and every later
      // one keep the -1 marker.
      EXPECT_EQ(U.*BrojcanaPolja[i], i < los ? Z.*BrojcanaPolja[i] : -1);
    }
    // The plate steel is written only once field 4 has been read.
    EXPECT_EQ(U.CelikP, los > 4 ? "S235" : "staro");
    // The anchor step sets both the diameter and the class, so D and Razred share the same
    // threshold.
    EXPECT_EQ(U.D, los > 6 ? 24 : -1);
    EXPECT_EQ(U.Razred, los > 6 ? "8.8" : "staro");
    // Past field 18 the boxes are written from the start-up {true, true, false, false}, turning
    // Rasp on and Trenje off. Before that they keep the marker values false and true.
    EXPECT_EQ(U.Beton, los > 18 ? "C25/30" : "staro");
    EXPECT_EQ(U.Rasp, los > 18);
    EXPECT_EQ(U.Trenje, los <= 18);
  }
}

// Both fields are empty and so are not numbers, but only field 2 is named, because reading stops
// at the first bad field.
TEST(Obrazac, SamoPrvoNeispravnoPoljeSeJavlja) {
  TObrazac O = ZadaniObrazac();
  O.Polja[2] = "";
  O.Polja[28] = "";
  TUlaz U;
  std::string poruka;
  ASSERT_FALSE(PrikupiUlaz(O, U, poruka));
  EXPECT_EQ(poruka, "Neispravan broj u polju: hp - duljina ploče (x) [mm]");
}

// A number larger than a double stays no number even when its exponent is negative.
TEST(Obrazac, PrevelikBrojSNegativnimEksponentom) {
  TObrazac O = ZadaniObrazac();
  // A 1 followed by 400 zeros, times 10^-1, is 10^399, far beyond the largest double of about
  // 1.8e308.
  O.Polja[2] = "1" + std::string(400, '0') + "e-1";
  TUlaz U;
  std::string poruka;
  ASSERT_FALSE(PrikupiUlaz(O, U, poruka));
  EXPECT_EQ(poruka, "Neispravan broj u polju: hp - duljina ploče (x) [mm]");
}

// BrojIzPolja reports a bad field by throwing, with the same message that PrikupiUlaz returns.
TEST(Obrazac, BrojIzPoljaBaca) {
  TObrazac O = ZadaniObrazac();
  O.Polja[4] = "abc";
  try {
    BrojIzPolja(O, 4);
    FAIL() << "nije bacio";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Neispravan broj u polju: tp - debljina ploče [mm]");
  }
  // A good field returns its parsed value.
  EXPECT_EQ(BrojIzPolja(O, 23), 1.25);
}

// Each case changes a fresh start-up form and then checks the record read from it. Plain function
// pointers allow only captureless lambdas.
struct TSlucaj {
  const char* Opis;
  void (*Promijeni)(TObrazac&);
  void (*Provjeri)(const TUlaz&);
};

const TSlucaj Slucajevi[] = {
    {"tp 25,5 ostaje S235", [](TObrazac& O) { O.Polja[4] = " 25,5 "; },
     [](const TUlaz& U) {
       // A decimal comma and surrounding spaces are both accepted.
       EXPECT_EQ(U.Tp, 25.5);
       EXPECT_EQ(U.FyP, 235);
     }},
    {"tp 25,5 od S355", [](TObrazac& O) { O.Polja[4] = "25,5", O.Odabir[pCelikPloce] = 2; },
     [](const TUlaz& U) {
       // The plate strengths depend on thickness: S355 at 25.5 mm gives 355/490 but at 45 mm gives
       // 335/470. This is why the plate steel step runs after field 4 (tp).
       EXPECT_EQ(U.FyP, 355);
       EXPECT_EQ(U.FuP, 490);
       EXPECT_EQ(U.CelikP, "S355");
     }},
    {"tp 45 od S355", [](TObrazac& O) { O.Polja[4] = "45", O.Odabir[pCelikPloce] = 2; },
     [](const TUlaz& U) {
       EXPECT_EQ(U.FyP, 335);
       EXPECT_EQ(U.FuP, 470);
     }},
    {"vlak ostaje u kN", [](TObrazac& O) { O.Polja[19] = "-80"; },
     [](const TUlaz& U) { EXPECT_EQ(U.NEd, -80); }},
    {"razred 5.6", [](TObrazac& O) { O.Odabir[pRazredSidra] = 1; },
     [](const TUlaz& U) {
       // Choosing class 5.6 sets fub 500 and fyb 300.
       EXPECT_EQ(U.Fub, 500);
       EXPECT_EQ(U.Fyb, 300);
       EXPECT_EQ(U.Razred, "5.6");
     }},
    {"sidro M36, beton C50/60", [](TObrazac& O) { O.Odabir[pSidro] = 6, O.Odabir[pBeton] = 6; },
     [](const TUlaz& U) {
       // The M36 row supplies all four anchor values.
       EXPECT_EQ(U.D, 36);
       EXPECT_EQ(U.As, 817);
       EXPECT_EQ(U.Mn, 31);
       EXPECT_EQ(U.Tpod, 5);
       EXPECT_EQ(U.Fck, 50);
       EXPECT_EQ(U.Beton, "C50/60");
     }},
    {"prazni tekstovi se primaju", [](TObrazac& O) { O.Polja[0] = O.Polja[1] = ""; },
     [](const TUlaz& U) {
       // Text fields accept empty input, unlike number fields.
       EXPECT_EQ(U.Grad, "");
       EXPECT_EQ(U.Ozn, "");
     }},
    {"kvacice",
     [](TObrazac& O) {
       // The four boxes map in order to Rasp, ArmCij, ArmRaz and Trenje.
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
    {"odabir izvan popisa", [](TObrazac& O) { O.Odabir = {44, -1, 3, 9, -5, 7}; },
     [](const TUlaz& U) {
       // Rows past the end and negative rows alike fall back to the start-up row.
       EXPECT_EQ(U.Profil.Naziv, "HEB 200");
       EXPECT_EQ(U.CelikS, "S235");
       EXPECT_EQ(U.CelikP, "S235");
       EXPECT_EQ(U.D, 24);
       EXPECT_EQ(U.Razred, "8.8");
       EXPECT_EQ(U.Beton, "C25/30");
     }},
};

TEST(Obrazac, CitanjePolja) {
  for (const TSlucaj& s : Slucajevi) {
    SCOPED_TRACE(s.Opis);
    TObrazac O = ZadaniObrazac();
    s.Promijeni(O);
    TUlaz U;
    std::string poruka;
    // A failed read prints its message before the case's own checks run.
    ASSERT_TRUE(PrikupiUlaz(O, U, poruka)) << poruka;
    s.Provjeri(U);
  }
}

}  // namespace
