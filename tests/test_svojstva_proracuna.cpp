// Property of the calculation over many random valid joints across the catalogues: every
// number of the result is finite and no utilisation is negative. The driver turns a
// non-finite result into an error; valid joints must never reach it. A record reused from an
// earlier joint gives the same result as a fresh one.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Katalozi.h"
#include "Proracun.h"
#include "SlucajniSpoj.h"

namespace {

using TBrojevi = std::vector<std::pair<std::string, double>>;

#define B(x) \
  { #x, static_cast < double>(x) }

void Dodaj(TBrojevi& v, const std::string& blok, const TStozac& S) {
  for (auto [ime, x] :
       TBrojevi{B(S.hef), B(S.ccrN), B(S.scrN), B(S.lx), B(S.ly), B(S.AcN), B(S.AcN0), B(S.psisN),
                B(S.psireN), B(S.psiecN), B(S.eN), B(S.NRkc0), B(S.NRkc), B(S.NRdc)})
    v.emplace_back(blok + ime, x);
}

void Dodaj(TBrojevi& v, const std::string& blok, const TSlomRuba& S) {
  for (auto [ime, x] :
       TBrojevi{B(S.c1Zad), B(S.c1), B(S.c21), B(S.c22), B(S.s2), B(S.lf), B(S.alfa), B(S.beta),
                B(S.VRkc0), B(S.AcV), B(S.AcV0), B(S.psisV), B(S.psihV), B(S.psialfaV), B(S.VRkc),
                B(S.VRdc), B(S.VEd), B(S.Eta), B(S.alfaV)})
    v.emplace_back(blok + ime, x);
}

// Every number of the record, by name.
TBrojevi SviBrojevi(const TRez& R) {
  TBrojevi v = {B(R.fcd),
                B(R.k),
                B(R.betaj),
                B(R.fjd),
                B(R.Wpl),
                B(R.McRd),
                B(R.cPoj),
                B(R.epsPoj),
                B(R.Iy),
                B(R.Wely),
                B(R.fu),
                B(R.betaw),
                B(R.fvwd),
                B(R.N),
                B(R.MEd),
                B(R.VEd),
                B(R.zT),
                B(R.zC),
                B(R.z),
                B(R.FTEd),
                B(R.FT2),
                B(R.FCEd),
                B(R.FC2),
                B(R.c),
                B(R.cv),
                B(R.cu),
                B(R.beff),
                B(R.leff),
                B(R.FCplRd),
                B(R.FCfcRd),
                B(R.FCRd),
                B(R.mx),
                B(R.ex),
                B(R.e),
                B(R.w),
                B(R.n),
                B(R.leffcp),
                B(R.leffnc),
                B(R.leff1),
                B(R.leff2),
                B(R.Mpl1Rd),
                B(R.Mpl2Rd),
                B(R.Lb),
                B(R.LbStar),
                B(R.Q),
                B(R.QKoef),
                B(R.I),
                B(R.FT1Rd),
                B(R.FT2Rd),
                B(R.FT3Rd),
                B(R.FT12Rd),
                B(R.FTplRd),
                B(R.FtRd),
                B(R.SigmaFtRd),
                B(R.FTfcRd),
                B(R.FTRd),
                B(R.MjRd),
                B(R.nv),
                B(R.NEds),
                B(R.NEdg),
                B(R.gamaMsN),
                B(R.NRks),
                B(R.NRds),
                B(R.dhef),
                B(R.Ah),
                B(R.gamaMc),
                B(R.NRkp),
                B(R.NRdp),
                B(R.psihsp),
                B(R.NRksp0),
                B(R.NRksp),
                B(R.NRdsp),
                B(R.FfRd),
                B(R.F1vbRd),
                B(R.F2vbRd),
                B(R.FvbRd),
                B(R.FvRd),
                B(R.alfabc),
                B(R.alfad),
                B(R.alfab),
                B(R.k1b),
                B(R.VEdsid),
                B(R.nV),
                B(R.df),
                B(R.VEds),
                B(R.gamaMsV),
                B(R.la),
                B(R.Wel),
                B(R.MRks0),
                B(R.MRks),
                B(R.VRks),
                B(R.VRds),
                B(R.k6),
                B(R.k8),
                B(R.VRkcp),
                B(R.VRdcp),
                B(R.betaNs),
                B(R.betaVs),
                B(R.InterakcijaCelik),
                B(R.betaN),
                B(R.betaV),
                B(R.InterakcijaBeton),
                B(R.InterakcijaVijak),
                B(R.Lwf),
                B(R.Lww),
                B(R.fwf),
                B(R.fww),
                B(R.Melp),
                B(R.MEdp),
                B(R.Apoj),
                B(R.Astup),
                B(R.FfEd),
                B(R.MaxEta),
                B(R.Izboj.c1),
                B(R.Izboj.c2),
                B(R.Izboj.s2),
                B(R.Izboj.n),
                B(R.Izboj.NRkcb0),
                B(R.Izboj.AcNb),
                B(R.Izboj.AcNb0),
                B(R.Izboj.psisNb),
                B(R.Izboj.psigNb),
                B(R.Izboj.NRkcb),
                B(R.Izboj.NRdcb),
                B(R.Izboj.NEd),
                B(R.Izboj.Eta)};
  Dodaj(v, "Stozac.", R.Stozac);
  Dodaj(v, "StozacRed.", R.StozacRed);
  Dodaj(v, "StozacCp.", R.StozacCp);
  Dodaj(v, "RubX.", R.RubX);
  Dodaj(v, "RubY.", R.RubY);
  for (int i = 0; i < R.BrojProvjera; ++i) {
    const TProvjera& P = R.Provjere[i];
    const std::string red = "Provjere[" + std::to_string(i) + "].";
    v.emplace_back(red + "Ed", P.Ed);
    v.emplace_back(red + "Rd", P.Rd);
    v.emplace_back(red + "Eta", P.Eta);
  }
  return v;
}

// Utilisations: none may be negative.
TBrojevi Iskoristenosti(const TRez& R) {
  TBrojevi v = {B(R.betaNs),
                B(R.betaVs),
                B(R.InterakcijaCelik),
                B(R.betaN),
                B(R.betaV),
                B(R.InterakcijaBeton),
                B(R.InterakcijaVijak),
                B(R.Izboj.Eta),
                B(R.RubX.Eta),
                B(R.RubY.Eta),
                B(R.MaxEta)};
  for (int i = 0; i < R.BrojProvjera; ++i)
    v.emplace_back("Provjere[" + std::to_string(i) + "].Eta", R.Provjere[i].Eta);
  return v;
}

// Same numbers (NaN equal to NaN) and same texts in every list.
bool IstiRezultat(const TRez& A, const TRez& B) {
  const TBrojevi a = SviBrojevi(A), b = SviBrojevi(B);
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].second != b[i].second && !(std::isnan(a[i].second) && std::isnan(b[i].second)))
      return false;
  if (A.Ok != B.Ok || A.BrojGresaka != B.BrojGresaka || A.BrojUpozorenja != B.BrojUpozorenja)
    return false;
  for (int i = 0; i < A.BrojGresaka; ++i)
    if (A.Greske[i] != B.Greske[i]) return false;
  for (int i = 0; i < A.BrojUpozorenja; ++i)
    if (A.Upozorenja[i] != B.Upozorenja[i]) return false;
  for (int i = 0; i < A.BrojProvjera; ++i)
    if (A.Provjere[i].Naziv != B.Provjere[i].Naziv ||
        A.Provjere[i].Mjerodavna != B.Provjere[i].Mjerodavna)
      return false;
  return A.Slucaj == B.Slucaj && A.Izboj.Smjer == B.Izboj.Smjer;
}

TEST(SvojstvaProracuna, SlucajniIspravniSpojeviDajuKonacneRezultate) {
  constexpr int Broj = 4000;
  TGenerator G(20240611);
  int ispravnih = 0;
  int sVlakom = 0, slucajB = 0, slucajC = 0, smanjenih = 0, uskih = 0, izboja = 0;
  TRez R;
  for (int i = 0; i < Broj; ++i) {
    const TUlaz U = G.Spoj();
    Proracun(U, R);
    // The record is reused from the previous joint; the result must be that of a fresh one.
    TRez Svjez;
    Proracun(U, Svjez);
    ASSERT_TRUE(IstiRezultat(R, Svjez)) << "joint " << i;
    if (!R.Ok) {
      // Only validation may refuse a joint, never the finiteness guard of the driver.
      for (int g = 0; g < R.BrojGresaka; ++g)
        ASSERT_EQ(R.Greske[g].find("konacan"), std::string::npos)
            << "joint " << i << ": " << R.Greske[g];
      continue;
    }
    ++ispravnih;
    sVlakom += R.Vlak;
    slucajB += R.Slucaj == 'B';
    slucajC += R.Slucaj == 'C';
    smanjenih += R.Stozac.Umanjen || R.StozacRed.Umanjen;
    uskih += R.RubX.Uski || R.RubY.Uski;
    izboja += R.Izboj.Potrebna;
    for (const auto& [ime, x] : SviBrojevi(R))
      ASSERT_TRUE(std::isfinite(x)) << "joint " << i << ": " << ime << " = " << x;
    for (const auto& [ime, x] : Iskoristenosti(R)) ASSERT_GE(x, 0) << "joint " << i << ": " << ime;
    ASSERT_TRUE(R.BrojProvjera == 19 || R.BrojProvjera == 17) << "joint " << i;
    ASSERT_EQ(R.BrojProvjera == 19, R.Vlak) << "joint " << i;
  }
  // The generator must mostly produce valid joints, and reach the branches that matter.
  EXPECT_GE(ispravnih, Broj * 9 / 10);
  EXPECT_GT(sVlakom, Broj / 4);
  EXPECT_GT(slucajB, Broj / 50);
  EXPECT_GT(slucajC, Broj / 50);
  EXPECT_GT(smanjenih, Broj / 50);
  EXPECT_GT(uskih, Broj / 50);
  EXPECT_GT(izboja, Broj / 50);
}

}  // namespace
