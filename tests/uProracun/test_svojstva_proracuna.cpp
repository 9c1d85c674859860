// Property of the calculation over many random valid joints across the catalogues: every
// number of the result is finite and no utilisation is negative. The driver turns a
// non-finite result into an error; valid joints must never reach it. A record reused from an
// earlier joint gives the same result as a fresh one.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Katalozi.h"
#include "Pomoc.h"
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

// Every field of the record that is not among the numbers of the visitor, as text: the flags,
// the load case, the list lengths, every entry of the lists (also past their lengths, where a
// fresh record has empty texts and zero rows) and the rows' numbers by their bits.
std::string OstaloPolja(const TRez& R) {
  std::ostringstream o;
  o << "Ok " << R.Ok << " vrste " << R.VrsteUpozorenja << " greske " << R.BrojGresaka
    << " upozorenja " << R.BrojUpozorenja << " provjere " << R.BrojProvjera << " slucaj "
    << static_cast<int>(R.Slucaj) << " vlak " << R.Vlak << " odvajanje " << R.Odvajanje
    << " cijepanje " << R.Cijepanje << " velikaRupa " << R.RupaVecaOdNormalne << " sKrakom "
    << R.SKrakom << " umanjen " << R.Stozac.Umanjen << R.StozacRed.Umanjen << R.StozacCp.Umanjen
    << " izboj " << R.Izboj.Potrebna << " '" << R.Izboj.Smjer << "' rubX " << R.RubX.Potrebna
    << R.RubX.Uski << " rubY " << R.RubY.Potrebna << R.RubY.Uski << "\n";
  for (int i = 0; i < MaxGresaka; ++i) o << "G" << i << " " << +R.Greske[i] << "\n";
  for (int i = 0; i < MaxUpozorenja; ++i) o << "U" << i << " " << R.Upozorenja[i] << "\n";
  for (int i = 0; i < MaxProvjera; ++i) {
    const TProvjera& P = R.Provjere[i];
    o << "P" << i << " " << +P.Id << " " << P.Naziv << " | " << P.Norma << " | " << P.Jedinica
      << " | " << P.Mjerodavna << " " << std::bit_cast<std::uint64_t>(P.Ed) << " "
      << std::bit_cast<std::uint64_t>(P.Rd) << " " << std::bit_cast<std::uint64_t>(P.Eta) << "\n";
  }
  return o.str();
}

// Same numbers, bit for bit, and the same of everything else.
bool IstiRezultat(const TRez& A, const TRez& B) {
  const TBrojevi a = SviBrojevi(A), b = SviBrojevi(B);
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::bit_cast<std::uint64_t>(a[i].second) != std::bit_cast<std::uint64_t>(b[i].second))
      return false;
  return OstaloPolja(A) == OstaloPolja(B);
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
        ASSERT_NE(R.Greske[g], igNekonacanRezultat) << "joint " << i;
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
    // Two rows only with tension, one only for a column end not fitted for contact.
    ASSERT_EQ(R.BrojProvjera, (R.Vlak ? 20 : 18) + (U.BezKontakta ? 1 : 0)) << "joint " << i;
    // The rows come in the order of their identities, which the envelope of the combinations
    // relies on to merge them in one pass.
    for (int p = 1; p < R.BrojProvjera; ++p)
      ASSERT_LT(R.Provjere[p - 1].Id, R.Provjere[p].Id) << "joint " << i << ", row " << p;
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

// A record reused for one joint after another ends equal to a fresh record of the last one:
// pairs that leave behind what the second joint does not write (a blow-out face, a reduced cone,
// two check rows, warnings, an error list, a result cleared for not being finite).
TEST(SvojstvaProracuna, PonovljeniZapisJednakJeSvjezem) {
  const TUlaz Z = ZadaniUlaz();
  TUlaz B = Z;  // both rows in tension near three faces: blow-out and the reduced cone
  B.NEd = -200;
  B.MEd = 10;
  B.Lf = 700;
  B.Bf = 600;
  TUlaz C = Z;  // no tension: 18 rows
  C.NEd = 500;
  C.MEd = 0;
  TUlaz Rupa = Z;  // a hole larger than allowed: another warning, two anchors in shear
  Rupa.D0 = 40;
  TUlaz Los = Z;  // refused input
  Los.Hp = 100;
  TUlaz Beskonacan = Z;  // valid input whose result is not finite
  Beskonacan.MEd = 1e308;
  const struct {
    const char* naziv;
    const TUlaz& prvi;
    const TUlaz& drugi;
  } parovi[] = {
      {"case B near the faces, then the default joint", B, Z},
      {"default joint, then case B", Z, B},
      {"tension (20 rows), then none (18 rows)", Z, C},
      {"none, then tension", C, Z},
      {"large hole, then the default joint", Rupa, Z},
      {"default joint, then refused input", Z, Los},
      {"refused input, then the default joint", Los, Z},
      {"not finite, then case B", Beskonacan, B},
      {"case B, then not finite", B, Beskonacan},
  };
  for (const auto& p : parovi) {
    SCOPED_TRACE(p.naziv);
    TRez R;
    Proracun(p.prvi, R);
    Proracun(p.drugi, R);
    TRez Svjez;
    Proracun(p.drugi, Svjez);
    EXPECT_TRUE(IstiRezultat(R, Svjez));
    EXPECT_EQ(OstaloPolja(R), OstaloPolja(Svjez));
  }
}

}  // namespace

namespace {
// The fields that shear along y and the anchors between the flanges brought, and those the
// report read later (the edges' shear components, the blow-out's term of the anchors'
// resistance); every other field of a joint with its anchors outside the flanges and no shear
// along y keeps its bits.
bool NovoPolje(const std::string& ime) {
  static const char* const nova[] = {"R.m",
                                     "R.m2",
                                     "R.beffwb",
                                     "R.FtwbRd",
                                     "R.Lwc",
                                     "R.Bwc",
                                     "R.Aeff",
                                     "R.NCRd",
                                     "R.Fby",
                                     "R.FbRd",
                                     "R.alfady",
                                     "R.alfaby",
                                     "R.k1by",
                                     "R.VEdy",
                                     "R.VRez",
                                     "R.VEdsidx",
                                     "R.VEdsidy",
                                     "R.FaCb",
                                     "R.RubX.VOkomito",
                                     "R.RubX.VUzduz",
                                     "R.RubY.VOkomito",
                                     "R.RubY.VUzduz"};
  for (const char* n : nova)
    if (ime == n) return true;
  return false;
}

// A fingerprint of the whole record but the new fields, FNV-1a over the names and bits of its
// numbers, its flags, its errors and warnings by their texts and its rows by their names (the
// identities of the rows were renumbered when the rows between the flanges came).
std::uint64_t Otisak(const TRez& R) {
  std::uint64_t h = 14695981039346656037ull;
  const auto dodaj = [&h](const std::string& s) {
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  };
  for (const auto& [ime, x] : SviBrojevi(R))
    if (!NovoPolje(ime)) dodaj(ime + "=" + std::to_string(std::bit_cast<std::uint64_t>(x)) + ";");
  std::ostringstream o;
  o << R.Ok << R.VrsteUpozorenja << R.BrojGresaka << R.BrojUpozorenja << R.BrojProvjera
    << static_cast<int>(R.Slucaj) << R.Vlak << R.Odvajanje << R.Cijepanje << R.RupaVecaOdNormalne
    << R.SKrakom << R.Stozac.Umanjen << R.StozacRed.Umanjen << R.StozacCp.Umanjen
    << R.Izboj.Potrebna << R.Izboj.Smjer << R.RubX.Potrebna << R.RubX.Uski << R.RubX.Par
    << R.RubX.UzRub << R.RubY.Potrebna << R.RubY.Uski << R.RubY.Par << R.RubY.UzRub << "\n";
  for (int i = 0; i < R.BrojGresaka; ++i) o << PorukaGreske(R.Greske[i]) << "\n";
  for (int i = 0; i < R.BrojUpozorenja; ++i) o << R.Upozorenja[i] << "\n";
  for (int i = 0; i < R.BrojProvjera; ++i) {
    const TProvjera& P = R.Provjere[i];
    o << P.Naziv << " | " << P.Norma << " | " << P.Jedinica << " | " << P.Mjerodavna << "\n";
  }
  dodaj(o.str());
  return h;
}
}  // namespace

// The joints of the property test with their anchors outside the flanges and no shear along y
// give every field of the record bit for bit as before shear along y and the layouts between
// the flanges came: the file holds the fingerprint of each joint as the calculation gave it
// then, and is rewritten only where a change of the results is meant.
TEST(SvojstvaProracuna, IzvanPojasnicaBezPosmikaYKaoPrije) {
  constexpr int Broj = 4000;
  TGenerator G(20240611);
  TRez R;
  std::ostringstream o;
  for (int i = 0; i < Broj; ++i) {
    const TUlaz U = G.Spoj();
    Proracun(U, R);
    o << i << " " << std::hex << Otisak(R) << std::dec << "\n";
  }
  EXPECT_TRUE(KaoDatoteka(o.str(), "proracun/otisci_izvan_pojasnica.txt"));
}
