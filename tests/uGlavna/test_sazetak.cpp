// The results summary of the memo: its lines character for character.
#include "Sazetak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Katalozi.h"
#include "Proracun.h"

namespace {
using TRedovi = std::vector<std::string>;

const std::string Zaglavlje = "Provjera                                   Ed         Rd     eta";

// The row refers to its name as the calculation's rows do: the tests pass literals.
TProvjera Red(const char* naziv, double Ed, double Rd, double Eta, bool Mjerodavna) {
  TProvjera P;
  P.Naziv = naziv;
  P.Norma = "HRN EN 1992-4";
  P.Jedinica = "kN";
  P.Ed = Ed;
  P.Rd = Rd;
  P.Eta = Eta;
  P.Mjerodavna = Mjerodavna;
  return P;
}

TRez Rezultat(std::vector<TProvjera> provjere, double MaxEta,
              std::vector<std::string> upozorenja = {}) {
  TRez R;
  R.Ok = true;
  for (const TProvjera& P : provjere) R.Provjere[R.BrojProvjera++] = P;
  for (const std::string& u : upozorenja) R.Upozorenja[R.BrojUpozorenja++] = u;
  R.MaxEta = MaxEta;
  return R;
}
}  // namespace

TEST(Sazetak, Zaglavlje) {
  ASSERT_EQ(Zaglavlje.size(), 64u);
  const TRedovi L = IspisiSazetak(Rezultat({}, 0));
  ASSERT_FALSE(L.empty());
  EXPECT_EQ(L[0], Zaglavlje);
}

TEST(Sazetak, GreskeUlaza) {
  TRez R;
  R.Ok = false;
  R.Greske[0] = igSidraIzvanPloceX;
  R.Greske[1] = igTemeljManjiOdPloce;
  R.Greske[2] = igCvrstocaBetona;
  R.BrojGresaka = 3;
  // Rows or warnings left in a refused record are never shown.
  R.Provjere[0] = Red("Beton i ploča u tlaku", 1, 2, 0.5, true);
  R.BrojProvjera = 1;
  R.Upozorenja[0] = "nesto";
  R.BrojUpozorenja = 1;
  EXPECT_EQ(IspisiSazetak(R), (TRedovi{
                                  "POGREŠKE U ULAZNIM PODACIMA:",
                                  " - Sidra su izvan ploče u smjeru x.",
                                  " - Temelj mora biti veći od ploče.",
                                  " - Neispravna čvrstoća betona.",
                              }));
}

TEST(Sazetak, RedoviProvjera) {
  const TRez R = Rezultat(
      {
          Red("Beton i ploča u tlaku", 12.3456, 141.2, 0.0874, true),
          // not relevant: hidden even with a large utilisation
          Red("Cijepanje betona", 500, 100, 5, false),
          Red("Naziv od cetrdeset znakova, predug za 34", 1, 2, 0.5, true),
          Red("Kratk", 0, 1, 0, true),
          // a number wider than its column is kept whole and pushes the line on; the cap of an
          // exhausted resistance is no number
          Red("Velik broj", 12345678.9, -3.5, EtaBezNosivosti, true),
      },
      0.5, {"Prvo upozorenje.", "Drugo upozorenje."});
  EXPECT_EQ(IspisiSazetak(R),
            (TRedovi{
                Zaglavlje,
                "Beton i ploča u tlaku                   12,35     141,20   0,087",
                "Naziv od cetrdeset znakova, predug       1,00       2,00   0,500",
                "Kratk                                    0,00       1,00   0,000",
                "Velik broj                         12345678,90      -3,50     > 1",
                "",
                "Najveća iskorištenost: 0,500  -  ZADOVOLJAVA",
                "UPOZORENJE: Prvo upozorenje.",
                "UPOZORENJE: Drugo upozorenje.",
            }));
}

TEST(Sazetak, NazivSeRezeNa34Znaka) {
  const std::string Naziv40 = "0123456789012345678901234567890123456789";
  ASSERT_EQ(Naziv40.size(), 40u);
  const TRedovi L = IspisiSazetak(Rezultat({Red(Naziv40.c_str(), 1, 1, 1, true)}, 1));
  ASSERT_GE(L.size(), 2u);
  EXPECT_EQ(L[1].substr(0, 35), Naziv40.substr(0, 34) + " ");
  EXPECT_EQ(L[1].size(), 64u);
}

// A name with letters of two bytes is padded and cut by letters, never inside one.
TEST(Sazetak, NazivSHrvatskimSlovima) {
  std::string c40, c34;
  for (int i = 0; i < 40; ++i) c40 += "č";
  for (int i = 0; i < 34; ++i) c34 += "č";
  const TRedovi L =
      IspisiSazetak(Rezultat({Red("Čćđšž", 1, 1, 1, true), Red(c40.c_str(), 1, 1, 1, true)}, 1));
  ASSERT_GE(L.size(), 3u);
  EXPECT_EQ(L[1], "Čćđšž                                    1,00       1,00   1,000");
  EXPECT_EQ(L[2], c34 + "       1,00       1,00   1,000");
}

TEST(Sazetak, Ocjena) {
  struct {
    double MaxEta;
    const char* redak;
  } redovi[] = {
      {0, "Najveća iskorištenost: 0,000  -  ZADOVOLJAVA"},
      {1.0, "Najveća iskorištenost: 1,000  -  ZADOVOLJAVA"},
      // the verdict uses the exact value; a failing one is shown rounded up, so that its text
      // is above 1 too (it once read "1,000  -  NE ZADOVOLJAVA")
      {1.0004, "Najveća iskorištenost: 1,001  -  NE ZADOVOLJAVA"},
      {1.0000001, "Najveća iskorištenost: 1,001  -  NE ZADOVOLJAVA"},
      {0.8724, "Najveća iskorištenost: 0,872  -  ZADOVOLJAVA"},
      {EtaBezNosivosti, "Najveća iskorištenost: > 1 (nosivost iscrpljena)  -  NE ZADOVOLJAVA"},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.redak);
    const TRedovi L = IspisiSazetak(Rezultat({}, r.MaxEta));
    EXPECT_EQ(L, (TRedovi{Zaglavlje, "", r.redak}));
  }
}

// A joint that passes every check while a warning voids the model passes only with conditions:
// the verdict says so, the next line names them (in amber in the window), and the status line
// names them too; a failing joint fails whatever its warnings.
TEST(Sazetak, PresudaUzUvjete) {
  const std::string nijeKruta =
      "Nije ispunjeno: ploča nije kruta - pretpostavka modela ne vrijedi (vidi upozorenja).";
  struct {
    double MaxEta;
    unsigned Vrste;
    TRedovi Kraj;  // the lines from the verdict on
    TVrstaReda Vrsta;
    const char* Status;  // what the status line adds after the verdict
  } redovi[] = {
      {0.8724, 0, {"Najveća iskorištenost: 0,872  -  ZADOVOLJAVA"}, TVrstaReda::Zadovoljava, ""},
      {0.8724,
       Bit(vuPlocaNijeKruta),
       {"Najveća iskorištenost: 0,872  -  ZADOVOLJAVA UZ UVJETE", nijeKruta},
       TVrstaReda::ZadovoljavaUzUvjete,
       " - nije ispunjeno: ploča nije kruta"},
      {1.0,
       Bit(vuVelikaRupa) | Bit(vuRubEx),
       {"Najveća iskorištenost: 1,000  -  ZADOVOLJAVA UZ UVJETE",
        "Nije ispunjeno: rubni razmak sidra ex < 1,2 d0, rupa veća od dopuštene - pretpostavka "
        "modela ne vrijedi (vidi upozorenja)."},
       TVrstaReda::ZadovoljavaUzUvjete,
       " - nije ispunjeno: rubni razmak sidra ex < 1,2 d0, rupa veća od dopuštene"},
      {1.2,
       Bit(vuPlocaNijeKruta),
       {"Najveća iskorištenost: 1,200  -  NE ZADOVOLJAVA"},
       TVrstaReda::NeZadovoljava,
       ""},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Kraj[0]);
    TRez R = Rezultat({}, r.MaxEta);
    R.VrsteUpozorenja = r.Vrste;
    const std::vector<TRedSazetka> L = RedoviSazetka(R);
    ASSERT_EQ(L.size(), 2 + r.Kraj.size());
    for (std::size_t i = 0; i < r.Kraj.size(); ++i) {
      EXPECT_EQ(L[2 + i].Tekst, r.Kraj[i]);
      EXPECT_EQ(L[2 + i].Vrsta, r.Vrsta);
    }
    EXPECT_EQ(PresudaSazetka(R), r.Kraj[0] + r.Status);
  }
}

// The default joint with MEd = 150 kNm: the anchor keeps no steel shear resistance under its
// tension. The row, the capped interaction sum and the verdict say "> 1", never the cap, in the
// summary of one joint and of the envelope, and in the status line.
TEST(Sazetak, IscrpljenaNosivost) {
  TUlaz U = ZadaniUlaz();
  U.MEd = 150;
  TRez R;
  Proracun(U, R);
  ASSERT_TRUE(R.Ok);
  const TKombinacija K[] = {{"GSN 1", "150", "60", "40"}, {"GSN 2", "150", "150", "40"}};
  TOvojnica O;
  TRez Rk;
  ProracunKombinacija(U, K, O, Rk);
  ASSERT_TRUE(O.Ok);
  const std::string presuda =
      "Najveća iskorištenost: > 1 (nosivost iscrpljena: Sidro: slom čelika, posmik)";
  const struct {
    const char* Opis;
    TRedovi Redovi;
    const char* Red;
    std::string Ocekivano;
  } redovi[] = {
      {"one joint", IspisiSazetak(R), "Sidro: slom čelika, posmik",
       "Sidro: slom čelika, posmik              10,00       0,00     > 1"},
      {"one joint", IspisiSazetak(R), "Interakcija N-V, čelik",
       "Interakcija N-V, čelik                    > 1       1,00     > 1"},
      {"one joint", IspisiSazetak(R), "Najveća", presuda + "  -  NE ZADOVOLJAVA"},
      {"envelope", IspisiSazetak(O, K, Rk), "Sidro: slom čelika, posmik",
       "Sidro: slom čelika, posmik              10,00       0,00     > 1  GSN 2"},
      {"envelope", IspisiSazetak(O, K, Rk), "Najveća", presuda + " (GSN 2)  -  NE ZADOVOLJAVA"},
      {"status line", {PresudaSazetka(R)}, "Najveća", presuda + "  -  NE ZADOVOLJAVA"},
      {"status line of the envelope",
       {PresudaSazetka(O, K, Rk)},
       "Najveća",
       presuda + " (GSN 2)  -  NE ZADOVOLJAVA"},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(std::string(r.Opis) + ": " + r.Red);
    const auto red = std::find_if(r.Redovi.begin(), r.Redovi.end(),
                                  [&](const std::string& t) { return t.rfind(r.Red, 0) == 0; });
    ASSERT_NE(red, r.Redovi.end());
    EXPECT_EQ(*red, r.Ocekivano);
    for (const std::string& t : r.Redovi) EXPECT_EQ(t.find("99,0"), std::string::npos) << t;
  }
}

// All loads zero on the default geometry: only the anchor's conditions of use, which hold
// without loads, are relevant, and nothing is doubtful; the stiffness is that of pure bending
// (mi = 1).
TEST(Sazetak, SpojBezOpterecenja) {
  TUlaz U = ZadaniUlaz();
  U.NEd = U.MEd = U.VEd = 0;
  TRez R;
  Proracun(U, R);
  EXPECT_EQ(IspisiSazetak(R),
            (TRedovi{Zaglavlje, "Uvjeti primjene sidra                  500,00     800,00   0,625",
                     "", "Najveća iskorištenost: 0,625  -  ZADOVOLJAVA",
                     "Krutost spoja: Sj,ini = 23642 kNm/rad, Sj = 23642 kNm/rad (mi = 1,000) - "
                     "polukruti (nepridržani okvir, granica 71772 kNm/rad)"}));
}

TEST(Sazetak, OdbijeniSpoj) {
  TUlaz U = ZadaniUlaz();
  U.Fck = 0;
  TRez R;
  Proracun(U, R);
  EXPECT_EQ(IspisiSazetak(R),
            (TRedovi{"POGREŠKE U ULAZNIM PODACIMA:", " - Neispravna čvrstoća betona."}));
}

// The stiffness line stands right after the verdict line, for one joint and for the envelope,
// where the combination with the smallest S_j,ini names it. It is a statement: the verdict stays.
TEST(Sazetak, KrutostSpoja) {
  const std::string Granica = " - polukruti (nepridržani okvir, granica 71772 kNm/rad)";
  struct {
    const char* Opis;
    std::vector<TKombinacija> K;
    bool Pridrzan;
    double Lc;
    std::string Redak;
    int Raspored = rsIzvanPojasnica;
    double Ax = 160;
  } redovi[] = {
      {"default joint",
       {{"GSN 1", "150", "60", "40"}},
       false,
       5000,
       "Krutost spoja: Sj,ini = 28530 kNm/rad, Sj = 14182 kNm/rad (mi = 2,012)" + Granica},
      {"braced, lambda0 = 0,623",
       {{"GSN 1", "150", "60", "40"}},
       true,
       5000,
       "Krutost spoja: Sj,ini = 28530 kNm/rad, Sj = 14182 kNm/rad (mi = 2,012) - kruti "
       "(pridržani okvir, granica 4131 kNm/rad)"},
      {"braced, lambda0 <= 0,5",
       {{"GSN 1", "150", "60", "40"}},
       true,
       4000,
       "Krutost spoja: Sj,ini = 28530 kNm/rad, Sj = 14182 kNm/rad (mi = 2,012) - kruti "
       "(pridržani okvir, lambda0 = 0,499 <= 0,5)"},
      {"MEd > Mj,Rd",
       {{"GSN 1", "150", "100", "40"}},
       false,
       5000,
       "Krutost spoja: Sj,ini = 26350 kNm/rad, Sj se ne određuje (MEd > Mj,Rd)" + Granica},
      {"two combinations: the softer names the line",
       {{"GSN 1", "150", "60", "40"}, {"Vlak", "-300", "0", "0"}},
       false,
       5000,
       "Krutost spoja [Vlak]: Sj,ini = 20977 kNm/rad, Sj = 20977 kNm/rad (mi = 1,000)" + Granica},
      // Anchors between the flanges: a nominally pinned base, no S_j to state.
      {"two anchors between the flanges",
       {{"GSN 1", "150", "0", "40"}},
       false,
       5000,
       "Krutost spoja: zglobni spoj (sidra između pojasnica)",
       rsDvaIzmedu,
       0},
      {"four anchors between the flanges, two combinations",
       {{"GSN 1", "150", "0", "40"}, {"Vlak", "-300", "0", "0"}},
       true,
       5000,
       "Krutost spoja: zglobni spoj (sidra između pojasnica)",
       rsCetiriIzmedu,
       40},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Opis);
    TUlaz U = ZadaniUlaz();
    U.Pridrzan = r.Pridrzan;
    U.Lc = r.Lc;
    U.Raspored = r.Raspored;
    U.Ax = r.Ax;
    // The record carries the first combination's loads, as the form gives it.
    PostaviOpterecenje(U, *OpterecenjeKombinacije(r.K.front()));
    TOvojnica O;
    TRez R;
    ProracunKombinacija(U, r.K, O, R);
    ASSERT_TRUE(O.Ok) << (O.Greske.empty() ? "" : O.Greske.front().Poruka);
    const TRedovi L = IspisiSazetak(O, r.K, R);
    // After the verdict and its line of unmet conditions, if any; before the warnings.
    auto presuda = std::find_if(L.begin(), L.end(), [](const std::string& t) {
      return t.starts_with("Najveća iskorištenost");
    });
    ASSERT_NE(presuda, L.end());
    if (presuda + 1 != L.end() && (presuda + 1)->starts_with("Nije ispunjeno")) ++presuda;
    ASSERT_NE(presuda + 1, L.end());
    EXPECT_EQ(*(presuda + 1), r.Redak);
    if (presuda + 2 != L.end()) {
      EXPECT_TRUE((presuda + 2)->starts_with("UPOZORENJE")) << *(presuda + 2);
    }
    EXPECT_EQ(std::count_if(L.begin(), L.end(),
                            [](const std::string& t) { return t.starts_with("Krutost spoja"); }),
              1);
  }
}

// No stiffness line for a joint with input errors.
TEST(Sazetak, KrutostBezGresaka) {
  TUlaz U = ZadaniUlaz();
  U.Lc = 0;
  TRez R;
  Proracun(U, R);
  for (const std::string& t : IspisiSazetak(R)) EXPECT_FALSE(t.starts_with("Krutost")) << t;
}
