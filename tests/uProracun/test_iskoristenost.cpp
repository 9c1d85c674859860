// How every output writes a utilisation: the cap of an exhausted resistance never shows as a
// number.
#include "Iskoristenost.h"

#include <gtest/gtest.h>

#include <string>

#include "Katalozi.h"
#include "Proracun.h"

namespace {
TEST(Iskoristenost, TekstoviIskoristenosti) {
  const struct {
    const char* Opis;
    std::string Dobiveno, Ocekivano;
  } redovi[] = {
      {"eta", TekstIskoristenosti(0.8724), "0,872"},
      {"eta just above 1 rounds to 1,000", TekstIskoristenosti(1.0004), "1,000"},
      {"eta below the cap is a number", TekstIskoristenosti(98.9994), "98,999"},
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
      {"reason", EtaURazlogu(1.2621), "eta = 1,26"},
      {"exhausted reason", EtaURazlogu(EtaBezNosivosti), "eta > 1"},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Opis);
    EXPECT_EQ(r.Dobiveno, r.Ocekivano);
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
  EXPECT_EQ(R.Provjere[i].Naziv, "Sidro: slom celika, posmik");
  EXPECT_EQ(R.Provjere[i].Rd, 0);
  EXPECT_EQ(TekstNajveceIskoristenosti(R.MaxEta, R.Provjere[i].Naziv),
            "> 1 (nosivost iscrpljena: Sidro: slom celika, posmik)");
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
