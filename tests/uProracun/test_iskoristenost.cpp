// How every output writes a utilisation: the cap of an exhausted resistance never shows as a
// number.
#include "Iskoristenost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Brojevi.h"
#include "Katalozi.h"
#include "Proracun.h"

namespace {
TEST(Iskoristenost, TekstoviIskoristenosti) {
  const struct {
    const char* Opis;
    std::string Dobiveno, Ocekivano;
  } redovi[] = {
      {"eta", TekstIskoristenosti(0.8724), "0,872"},
      {"eta just above 1 rounds up", TekstIskoristenosti(1.0004), "1,001"},
      {"eta below the cap is a number", TekstIskoristenosti(98.9994), "99,000"},
      {"the cap", TekstIskoristenosti(EtaBezNosivosti), "> 1"},
      {"no minus zero", TekstIskoristenosti(-0.0), "0,000"},
      {"two decimals", TekstIskoristenosti(2.2466, 2), "2,25"},
      {"capped interaction sum", TekstDjelovanja(EtaBezNosivosti, "-"), "> 1"},
      {"interaction sum", TekstDjelovanja(0.8349, "-"), "0,83"},
      {"a force of 99 kN is a force", TekstDjelovanja(99, "kN"), "99,00"},
      {"verdict", TekstNajveceIskoristenosti(0.8624, "Var hrpta"), "0,862"},
      {"exhausted verdict", TekstNajveceIskoristenosti(EtaBezNosivosti, "Var hrpta"),
       "> 1 (nosivost iscrpljena: Var hrpta)"},
      {"exhausted verdict without a row", TekstNajveceIskoristenosti(EtaBezNosivosti, ""),
       "> 1 (nosivost iscrpljena)"},
      {"reason", EtaURazlogu(1.2621), "eta = 1,27"},
      {"exhausted reason", EtaURazlogu(EtaBezNosivosti), "eta > 1"},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Opis);
    EXPECT_EQ(r.Dobiveno, r.Ocekivano);
  }
}

// A failing utilisation rounds up at the digits printed, so that its text is above 1 whenever the
// verdict says the check fails; a passing one rounds to nearest. Once 1.0004 printed "1,000"
// beside "NE ZADOVOLJAVA".
TEST(Iskoristenost, NeuspjelaSeZaokruzujeNavise) {
  const struct {
    double Eta;
    int Decimala;
    const char* Tekst;
  } redovi[] = {
      {1.0004, 3, "1,001"},
      {1.00049, 3, "1,001"},
      {std::nextafter(1.0, 2.0), 3, "1,001"},
      {std::nextafter(1.0, 2.0), 2, "1,01"},
      {1.0004, 1, "1,1"},
      {1.0004, 0, "2"},
      {1.2341, 3, "1,235"},
      {1.2341, 2, "1,24"},
      {1.25, 2, "1,25"},
      {1.999999, 3, "2,000"},
      {1.0, 3, "1,000"},      // passes: eta <= 1
      {0.99951, 3, "1,000"},  // passes, rounded to nearest
      {0.9994, 3, "0,999"},
      {0.0005, 3, "0,001"},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(std::to_string(r.Eta) + " / " + std::to_string(r.Decimala));
    const std::string t = TekstIskoristenosti(r.Eta, r.Decimala);
    EXPECT_EQ(t, r.Tekst);
    // The text of a failing eta never reads as a passing one.
    if (r.Eta > 1) {
      EXPECT_GT(*TekstUBroj(t), 1.0);
      EXPECT_EQ(EtaURazlogu(r.Eta, r.Decimala), "eta = " + t);
    }
  }
}

// The default joint with MEd = 150 kNm: the anchor's tension exceeds its steel resistance, so no
// lever-arm shear resistance is left and the steel interaction reaches its cap.
TEST(Iskoristenost, IscrpljenaNosivostSpoja) {
  TUlaz U = ZadaniUlaz();
  U.MEd = 150;
  TRez R;
  Proracun(U, R);
  ASSERT_TRUE(R.Ok);
  EXPECT_TRUE(NosivostIscrpljena(R.MaxEta));
  const int i = MjerodavnaProvjera(R);
  ASSERT_GE(i, 0);
  EXPECT_EQ(R.Provjere[i].Naziv, "Sidro: slom čelika, posmik");
  EXPECT_EQ(R.Provjere[i].Rd, 0);
  EXPECT_EQ(TekstNajveceIskoristenosti(R.MaxEta, R.Provjere[i].Naziv),
            "> 1 (nosivost iscrpljena: Sidro: slom čelika, posmik)");
}

// The first relevant row that reaches the largest utilisation governs; none when nothing is
// loaded.
TEST(Iskoristenost, MjerodavnaProvjera) {
  TRez R;
  R.Ok = true;
  const double eta[] = {0.5, 0.9, 0.9, 0.95};
  const bool mjerodavna[] = {true, true, true, false};
  for (int i = 0; i < 4; ++i) {
    R.Provjere[i].Eta = eta[i];
    R.Provjere[i].Mjerodavna = mjerodavna[i];
  }
  R.BrojProvjera = 4;
  R.MaxEta = 0.9;
  EXPECT_EQ(MjerodavnaProvjera(R), 1);
  R.MaxEta = 0;
  EXPECT_EQ(MjerodavnaProvjera(R), -1);
}
}  // namespace
