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

// Every number of the record, by name.
TBrojevi SviBrojevi(const TRez& R) {
  TBrojevi v;
  ZaSvakiBroj(R, [&v](const TImeBroja& ime, double x) {
    std::string blok = ime.Blok;
    if (ime.Red >= 0) blok += "[" + std::to_string(ime.Red) + "]";
    v.emplace_back("R." + (blok.empty() ? "" : blok + ".") + ime.Polje, x);
  });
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
