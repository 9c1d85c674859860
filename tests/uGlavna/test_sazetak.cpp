// The results summary of the memo: its lines character for character.
#include "Sazetak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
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

// The memo's table: one row per relevant check row, every cell as the summary writes it, the
// clause from the table of checks, each row in its own verdict (a warning that voids the model
// makes a passing row conditional, never a failing one), the governing row marked once.
TEST(Sazetak, TablicaProvjera) {
  TProvjera tlak = Red("Beton i ploča u tlaku", 12.3456, 141.2, 0.0874, true);
  tlak.Id = ipTlak;
  TProvjera stozac = Red("Slom betonskog stošca", 500, 100, 5, false);  // not relevant
  stozac.Id = ipStozac;
  TProvjera interakcija = Red("Interakcija N-V, beton", 0.93, 1, 0.93, true);
  interakcija.Id = ipInterakcijaBeton;
  interakcija.Jedinica = "-";
  TProvjera posmik = Red("Sidro: slom čelika, posmik", 10, 0, EtaBezNosivosti, true);
  posmik.Id = ipSidroCelikPosmik;
  const struct {
    const char* Opis;
    unsigned Vrste;
    TPresuda Prolazi;  // the state of a passing row
  } redovi[] = {
      {"model holds", 0, TPresuda::Zadovoljava},
      {"plate not rigid", Bit(vuPlocaNijeKruta), TPresuda::ZadovoljavaUzUvjete},
      {"hole larger than allowed", Bit(vuVelikaRupa), TPresuda::ZadovoljavaUzUvjete},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Opis);
    TRez R = Rezultat({tlak, stozac, interakcija, posmik}, EtaBezNosivosti);
    R.VrsteUpozorenja = r.Vrste;
    const TTablicaSazetka T = TablicaSazetka(R);
    EXPECT_TRUE(T.Rezultat);
    EXPECT_FALSE(T.Kombinacije);
    ASSERT_EQ(T.Provjere.size(), 3u);
    using TCelije = std::array<std::string_view, 7>;
    EXPECT_EQ(CelijeReda(T.Provjere[0]),
              (TCelije{"Beton i ploča u tlaku", "HRN EN 1993-1-8, 6.2.5, 6.2.6.9", "12,35",
                       "141,20", "kN", "0,087", ""}));
    EXPECT_EQ(CelijeReda(T.Provjere[1]),
              (TCelije{"Interakcija N-V, beton", "HRN EN 1992-4, 7.2.3, tablica 7.3", "0,93",
                       "1,00", "-", "0,930", ""}));
    EXPECT_EQ(CelijeReda(T.Provjere[2]),
              (TCelije{"Sidro: slom čelika, posmik", "HRN EN 1992-4, 7.2.2.3", "10,00", "0,00",
                       "kN", "> 1", ""}));
    EXPECT_EQ(T.Provjere[0].Stanje, r.Prolazi);
    EXPECT_EQ(T.Provjere[1].Stanje, r.Prolazi);
    EXPECT_EQ(T.Provjere[2].Stanje, TPresuda::NeZadovoljava);
    EXPECT_EQ((std::array{T.Provjere[0].Pada, T.Provjere[1].Pada, T.Provjere[2].Pada}),
              (std::array{false, false, true}));
    EXPECT_EQ(
        (std::array{T.Provjere[0].Mjerodavan, T.Provjere[1].Mjerodavan, T.Provjere[2].Mjerodavan}),
        (std::array{false, false, true}));
    // Below the table the verdict and the rest of the summary, in the summary's order.
    const std::vector<TRedSazetka> L = RedoviSazetka(R);
    ASSERT_EQ(L.size(), 1 + T.Provjere.size() + 1 + T.Ispod.size());
    for (std::size_t i = 0; i < T.Ispod.size(); ++i)
      EXPECT_EQ(L[L.size() - T.Ispod.size() + i].Tekst, T.Ispod[i].Tekst);
    EXPECT_TRUE(T.Ispod.front().Tekst.starts_with("Najveća iskorištenost: > 1"));
  }
}

// Without a result the table has no rows; what there is to say stands below it.
TEST(Sazetak, TablicaBezRezultata) {
  TRez R;
  R.Ok = false;
  R.Greske[0] = igCvrstocaBetona;
  R.BrojGresaka = 1;
  const struct {
    const char* Opis;
    TTablicaSazetka T;
    std::vector<std::string> Ispod;
  } redovi[] = {
      {"refused by the calculation",
       TablicaSazetka(R),
       {"POGREŠKE U ULAZNIM PODACIMA:", " - Neispravna čvrstoća betona."}},
      {"fields without a number",
       TablicaBezRezultata({"Neispravan broj u polju: tp - debljina ploče [mm]"}),
       {"NEMA REZULTATA: ispravite označena polja.",
        " - Neispravan broj u polju: tp - debljina ploče [mm]"}},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Opis);
    EXPECT_FALSE(r.T.Rezultat);
    EXPECT_TRUE(r.T.Provjere.empty());
    std::vector<std::string> ispod;
    for (const TRedSazetka& l : r.T.Ispod) {
      ispod.push_back(l.Tekst);
      EXPECT_EQ(l.Vrsta, TVrstaReda::Greska);
    }
    EXPECT_EQ(ispod, r.Ispod);
    // The lines the command line prints are the same, without a heading of columns.
    EXPECT_EQ(RedoviSazetka(r.T).size(), r.Ispod.size());
  }
}

// The envelope's rows name their governing combination in the last column, whole.
TEST(Sazetak, TablicaOvojnice) {
  TUlaz U = ZadaniUlaz();
  const TKombinacija K[] = {{"GSN 1 - stalno + korisno (dugi naziv)", "150", "60", "40"},
                            {"Vlak", "-300", "0", "10"}};
  PostaviOpterecenje(U, *OpterecenjeKombinacije(K[0]));
  TOvojnica O;
  TRez R;
  ProracunKombinacija(U, K, O, R);
  ASSERT_TRUE(O.Ok);
  const TTablicaSazetka T = TablicaSazetka(O, K, R);
  EXPECT_TRUE(T.Rezultat);
  EXPECT_TRUE(T.Kombinacije);
  std::size_t i = 0;
  for (const TRedOvojnice& P : O.Redovi) {
    if (!P.Mjerodavna()) continue;
    ASSERT_LT(i, T.Provjere.size());
    SCOPED_TRACE(P.Naziv);
    const TRedProvjere& r = T.Provjere[i++];
    EXPECT_EQ(r.Provjera, P.Naziv);
    EXPECT_EQ(r.Kombinacija, K[P.Kombinacija].Naziv);
    EXPECT_EQ(r.Stanje, PresudaSpoja(P.Eta, O.Kombinacije[P.Kombinacija].VrsteUpozorenja));
  }
  EXPECT_EQ(i, T.Provjere.size());
  std::set<std::string> kombinacije;
  for (const TRedProvjere& r : T.Provjere) kombinacije.insert(r.Kombinacija);
  EXPECT_EQ(kombinacije.size(), 2u) << "each combination governs some row";
}

// Tab-separated text for a spreadsheet: the heading, then the chosen rows in the order asked
// (every row when none is), the decimal comma kept, a tab or line break inside a cell a space.
TEST(Sazetak, TablicaUTsv) {
  TTablicaSazetka T;
  T.Rezultat = true;
  T.Provjere = {
      {"Beton i ploča u tlaku", "HRN EN 1993-1-8, 6.2.5, 6.2.6.9", "12,35", "141,20", "0,087", "kN",
       ""},
      {"Naziv\tsa\ntabom", "T\r\n", "1,00", "2,00", "0,500", "kN", "GSN\t1"},
      {"Sidro: slom čelika, posmik", "HRN EN 1992-4, 7.2.2.3", "10,00", "0,00", "> 1", "kN",
       "Vlak"},
  };
  const std::string zaglavlje = "Provjera\tNorma, točka\tEd\tRd\tJedinica\teta\tKombinacija\n";
  const std::string r0 =
      "Beton i ploča u tlaku\tHRN EN 1993-1-8, 6.2.5, 6.2.6.9\t12,35\t141,20\tkN\t0,087\t\n";
  const std::string r1 = "Naziv sa tabom\tT  \t1,00\t2,00\tkN\t0,500\tGSN 1\n";
  const std::string r2 =
      "Sidro: slom čelika, posmik\tHRN EN 1992-4, 7.2.2.3\t10,00\t0,00\tkN\t> 1\tVlak\n";
  const struct {
    const char* Opis;
    std::vector<int> Redovi;
    std::string Tsv;
  } redovi[] = {
      {"nothing selected: every row", {}, zaglavlje + r0 + r1 + r2},
      {"one row", {2}, zaglavlje + r2},
      {"two rows", {0, 2}, zaglavlje + r0 + r2},
      {"a row that is not there is left out", {1, 7, -1}, zaglavlje + r1},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Opis);
    const std::string tsv = TablicaUTsv(T, r.Redovi);
    EXPECT_EQ(tsv, r.Tsv);
    // Every line has the seven columns.
    std::size_t pocetak = 0;
    for (std::size_t kraj; (kraj = tsv.find('\n', pocetak)) != std::string::npos;
         pocetak = kraj + 1)
      EXPECT_EQ(std::count(tsv.begin() + static_cast<std::ptrdiff_t>(pocetak),
                           tsv.begin() + static_cast<std::ptrdiff_t>(kraj), '\t'),
                6);
    EXPECT_EQ(pocetak, tsv.size());
  }
}
