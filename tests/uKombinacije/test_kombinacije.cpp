// Load combinations: the envelope over every combination of a joint, against each combination
// calculated on its own, and the rules for the names.
#include "Kombinacije.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "Katalozi.h"
#include "Proracun.h"

// An envelope error as the failure message shows it.
void PrintTo(const TGreskaOvojnice& g, std::ostream* o) {
  *o << "{\"" << g.Poruka << "\", " << g.Kombinacija;
  if (g.Greska) *o << ", greska " << +*g.Greska;
  *o << "}";
}

namespace {

using TKombinacije = std::vector<TKombinacija>;

const std::string UpozorenjePloce =
    "Ploča se u području vlaka ne ponaša elastično: pretpostavka krute ploče iz HRN EN 1992-4 "
    "nije zadovoljena - povećati debljinu ploče.";
const std::string UpozorenjeOdvajanja =
    "Moguće su sile odvajanja (Lb <= Lb*): sidra su provjerena na silu uvećanu za elastično "
    "procijenjenu silu odvajanja Q.";
const std::string UpozorenjePodlivke =
    "Debljina podlivke veća je od 0,2 min(hp; bp): koeficijent betaj = 2/3 nije pokriven i "
    "podlivku treba zasebno provjeriti.";
const std::string Nekonacan =
    "Ulazni podaci izvan su područja proračuna: rezultat nije konačan broj.";

// Loads of the default joint: with tension and shear (the start-up loads), pure compression,
// pure tension, and a moment that fails.
const TKombinacija Zadana{"GSN 1", "150", "60", "40"};
const TKombinacija Tlak{"Tlak", "800", "0", "0"};
const TKombinacija Vlak{"Vlak", "-300", "0", "0"};
const TKombinacija Slom{"Slom", "0", "120", "0"};

TKombinacija Nazvana(TKombinacija K, std::string naziv) {
  K.Naziv = std::move(naziv);
  return K;
}

// The envelope as each combination calculated on its own gives it: each row gathered by its
// identity, the first largest eta per row, the first largest MaxEta, the warnings in order of
// first appearance.
void ProvjeriPremaPojedinacnima(const TUlaz& U, const TKombinacije& K, const TOvojnica& O) {
  ASSERT_EQ(O.Kombinacije.size(), K.size());
  std::vector<TIdProvjere> redovi;
  for (const TRedOvojnice& red : O.Redovi) redovi.push_back(red.Id);
  double najveca = -1;
  int mjerodavna = -1;
  std::vector<std::string> upozorenja;
  std::vector<std::vector<int>> kombinacijeUpozorenja;
  for (int k = 0; k < static_cast<int>(K.size()); ++k) {
    SCOPED_TRACE("kombinacija " + K[k].Naziv);
    TUlaz Uk = U;
    PostaviOpterecenje(Uk, *OpterecenjeKombinacije(K[k]));
    TRez R;
    Proracun(Uk, R);
    ASSERT_TRUE(R.Ok);
    EXPECT_EQ(O.Kombinacije[k].MaxEta, R.MaxEta);
    if (R.MaxEta > najveca) najveca = R.MaxEta, mjerodavna = k;
    int prethodni = -1;
    for (int i = 0; i < R.BrojProvjera; ++i) {
      const TProvjera& P = R.Provjere[i];
      const auto it = std::find(redovi.begin(), redovi.end(), P.Id);
      ASSERT_NE(it, redovi.end()) << P.Naziv;
      const int j = static_cast<int>(it - redovi.begin());
      EXPECT_GT(j, prethodni) << "the envelope keeps the row order: " << P.Naziv;
      prethodni = j;
      const TRedOvojnice& red = O.Redovi[j];
      EXPECT_EQ(red.Naziv, P.Naziv);
      if (!P.Mjerodavna) continue;
      ASSERT_TRUE(red.Mjerodavna()) << P.Naziv;
      EXPECT_GE(red.Eta, P.Eta) << P.Naziv;
      if (red.Kombinacija == k) {
        EXPECT_EQ(red.Ed, P.Ed);
        EXPECT_EQ(red.Rd, P.Rd);
        EXPECT_EQ(red.Eta, P.Eta);
      }
      if (red.Kombinacija > k) {
        EXPECT_LT(P.Eta, red.Eta) << "first on ties: " << P.Naziv;
      }
    }
    for (int i = 0; i < R.BrojUpozorenja; ++i) {
      const auto it = std::find(upozorenja.begin(), upozorenja.end(), R.Upozorenja[i]);
      if (it == upozorenja.end()) {
        upozorenja.push_back(R.Upozorenja[i]);
        kombinacijeUpozorenja.push_back({k});
      } else {
        kombinacijeUpozorenja[it - upozorenja.begin()].push_back(k);
      }
    }
  }
  EXPECT_EQ(O.Mjerodavna, mjerodavna);
  EXPECT_EQ(O.MaxEta, najveca);
  ASSERT_EQ(O.Upozorenja.size(), upozorenja.size());
  for (std::size_t i = 0; i < upozorenja.size(); ++i) {
    EXPECT_EQ(O.Upozorenja[i].Tekst, upozorenja[i]);
    EXPECT_EQ(O.Upozorenja[i].Kombinacije, kombinacijeUpozorenja[i]);
  }
}

struct TSlucajOvojnice {
  const char* Opis;
  void (*Izmjena)(TUlaz&);
  TKombinacije K;
  std::vector<TGreskaOvojnice> Greske;  // empty: the envelope is valid
  int Mjerodavna;                       // the governing combination of a valid envelope
  // The governing combination of some rows (-1 relevant in none).
  std::vector<std::pair<TIdProvjere, int>> Redovi;
  // The warnings in order, each with its combinations.
  std::vector<std::pair<std::string, std::vector<int>>> Upozorenja;
};

void BezIzmjene(TUlaz&) {}

const std::vector<TSlucajOvojnice> SlucajeviOvojnice = {
    {"ties go to the first combination",
     BezIzmjene,
     {Zadana, Nazvana(Zadana, "GSN 2"), Nazvana(Zadana, "GSN 3")},
     {},
     0,
     {{ipInterakcijaBeton, 0}, {ipVarHrpta, 0}, {ipCijepanje, -1}},
     {{UpozorenjePloce, {0, 1, 2}}}},
    {"a row governs only in the combinations that reach it; the tension rows keep their place "
     "although first seen in the second combination",
     BezIzmjene,
     {Tlak, Vlak, Zadana},
     {},
     1,
     {{ipTElementVlak, 2},
      {ipTlak, 0},
      {ipStozac, 1},
      {ipMomentSpoja, 2},
      {ipPosmik, 2},
      {ipIzboj, -1}},
     {{UpozorenjePloce, {1, 2}}}},
    {"the largest eta of a row may come from a combination that does not govern the joint",
     BezIzmjene,
     {Zadana, Slom, Nazvana(Slom, "Slom 2")},
     {},
     1,
     {{ipMomentSpoja, 1}, {ipPosmik, 0}, {ipVarHrpta, 0}},
     {{UpozorenjePloce, {0, 1, 2}}}},
    {"warnings of the geometry and of the loads merged in order of first appearance",
     // A 20 mm plate, so that the anchors in tension develop prying.
     [](TUlaz& U) {
       U.Tg = 100;
       U.Tp = 20;
     },
     {Tlak, Vlak, Nazvana(Tlak, "Tlak 2"), Nazvana(Vlak, "Vlak 2")},
     {},
     -2,  // not asserted: follows from the rows
     {},
     {{UpozorenjePodlivke, {0, 1, 2, 3}},
      {UpozorenjePloce, {1, 3}},
      {UpozorenjeOdvajanja, {1, 3}}}},
    {"a bad cell names its combination and column; nothing is calculated",
     BezIzmjene,
     {Zadana, {"GSN 2", "10", "1,2,3", "0"}, {"GSN 3", "", "0", "x"}},
     {{"Neispravan broj u kombinaciji \"GSN 2\", stupac MEd: \"1,2,3\".", 1},
      {"Neispravan broj u kombinaciji \"GSN 3\", stupac NEd: \"\".", 2}},
     -1,
     {},
     {}},
    {"errors of the geometry come once, before the bad cells, and concern no combination; they "
     "keep their identity, the cells have none",
     [](TUlaz& U) { U.Fck = 0; },
     {Zadana, Vlak, {"GSN 3", "0", "0", "?"}},
     {{"Neispravna čvrstoća betona.", -1, igCvrstocaBetona},
      {"Neispravan broj u kombinaciji \"GSN 3\", stupac VEd: \"?\".", 2}},
     -1,
     {},
     {}},
    {"a combination whose result is not a finite number is named, and its index given; the "
     "error named after its combination keeps its identity",
     BezIzmjene,
     {Zadana, {"Ogromna", "1e308", "0", "0"}, Vlak},
     {{"Kombinacija \"Ogromna\": " + Nekonacan, 1, igNekonacanRezultat}},
     -1,
     {},
     {}},
    {"each combination without a finite result has its own error",
     BezIzmjene,
     {{"Ogromna", "1e308", "0", "0"}, Zadana, Vlak, {"Golema", "0", "-1e308", "0"}},
     {{"Kombinacija \"Ogromna\": " + Nekonacan, 0, igNekonacanRezultat},
      {"Kombinacija \"Golema\": " + Nekonacan, 3, igNekonacanRezultat}},
     -1,
     {},
     {}},
    {"a joint of one combination reads as it always did",
     BezIzmjene,
     {{"Ogromna", "1e308", "0", "0"}},
     {{Nekonacan, 0, igNekonacanRezultat}},
     -1,
     {},
     {}},
    {"a joint without a combination",
     BezIzmjene,
     {},
     {{"Spoj mora imati barem jednu kombinaciju opterećenja.", -1}},
     -1,
     {},
     {}},
};

}  // namespace

TEST(Ovojnica, Pravila) {
  for (const TSlucajOvojnice& s : SlucajeviOvojnice) {
    SCOPED_TRACE(s.Opis);
    TUlaz U = ZadaniUlaz();
    s.Izmjena(U);
    TOvojnica O;
    TRez R;
    int posjeceno = 0;
    ProracunKombinacija(U, s.K, O, R, [&](int k, const TRez&) { EXPECT_EQ(k, posjeceno++); });
    EXPECT_EQ(O.Greske, s.Greske);
    EXPECT_EQ(O.Ok, s.Greske.empty());
    // The record is no result whenever the envelope has errors, also when it was only emptied
    // (a bad cell) or when the last combination calculated after an earlier one failed.
    EXPECT_EQ(R.Ok, s.Greske.empty());
    if (!s.Greske.empty()) continue;
    EXPECT_EQ(posjeceno, static_cast<int>(s.K.size()));
    if (s.Mjerodavna != -2) {
      EXPECT_EQ(O.Mjerodavna, s.Mjerodavna);
    }
    for (const auto& [id, k] : s.Redovi) {
      const auto it = std::find_if(O.Redovi.begin(), O.Redovi.end(),
                                   [&](const TRedOvojnice& red) { return red.Id == id; });
      ASSERT_NE(it, O.Redovi.end()) << OpisProvjere(id).Naziv;
      EXPECT_EQ(it->Kombinacija, k) << OpisProvjere(id).Naziv;
    }
    ASSERT_EQ(O.Upozorenja.size(), s.Upozorenja.size());
    for (std::size_t i = 0; i < s.Upozorenja.size(); ++i) {
      EXPECT_EQ(O.Upozorenja[i].Tekst, s.Upozorenja[i].first);
      EXPECT_EQ(O.Upozorenja[i].Kombinacije, s.Upozorenja[i].second);
    }
    ProvjeriPremaPojedinacnima(U, s.K, O);
  }
}

TEST(Ovojnica, JednaKombinacijaJeDanasnjiProracun) {
  const TUlaz U = ZadaniUlaz();
  TRez Danas;
  Proracun(U, Danas);
  TOvojnica O;
  TRez R;
  ProracunKombinacija(U, TKombinacije{Zadana}, O, R);
  ASSERT_TRUE(O.Ok);
  EXPECT_EQ(O.Mjerodavna, 0);
  EXPECT_EQ(O.MaxEta, Danas.MaxEta);
  ASSERT_EQ(static_cast<int>(O.Redovi.size()), Danas.BrojProvjera);
  for (int i = 0; i < Danas.BrojProvjera; ++i) {
    const TProvjera& P = Danas.Provjere[i];
    const TRedOvojnice& red = O.Redovi[i];
    SCOPED_TRACE(P.Naziv);
    EXPECT_EQ(red.Id, P.Id);
    EXPECT_EQ(red.Naziv, P.Naziv);
    EXPECT_EQ(red.Norma, P.Norma);
    EXPECT_EQ(red.Jedinica, P.Jedinica);
    EXPECT_EQ(red.Mjerodavna(), P.Mjerodavna);
    if (!P.Mjerodavna) continue;
    EXPECT_EQ(red.Ed, P.Ed);
    EXPECT_EQ(red.Rd, P.Rd);
    EXPECT_EQ(red.Eta, P.Eta);
  }
  ASSERT_EQ(static_cast<int>(O.Upozorenja.size()), Danas.BrojUpozorenja);
  for (int i = 0; i < Danas.BrojUpozorenja; ++i)
    EXPECT_EQ(O.Upozorenja[i].Tekst, Danas.Upozorenja[i]);
  // The record ends holding the result of the combination, as today's calculation leaves it.
  EXPECT_EQ(R.MaxEta, Danas.MaxEta);
  EXPECT_EQ(R.FTEd, Danas.FTEd);
}

// The governing check of each combination names the row with its largest utilisation.
TEST(Ovojnica, MjerodavnaProvjeraKombinacije) {
  TOvojnica O;
  TRez R;
  ProracunKombinacija(ZadaniUlaz(), TKombinacije{Tlak, Zadana, Slom}, O, R);
  ASSERT_TRUE(O.Ok);
  const auto naziv = [&](int k) { return O.Redovi[O.Kombinacije[k].Red].Naziv; };
  // hmin / hf = 0,625 of the anchor's conditions of use is above every check of the compressed
  // joint.
  EXPECT_EQ(naziv(0), "Uvjeti primjene sidra");
  EXPECT_EQ(naziv(1), "Interakcija N-V, beton");
  // Without an axial force the T-stub and the joint moment have the same utilisation
  // (MEd / z against FT,pl,Rd); the earlier row is named.
  EXPECT_EQ(naziv(2), "Ploča i sidra - T-element u vlaku");
}

// 100 000 bad cells do not flood the list: the first ones and a count of the rest.
TEST(Ovojnica, MnogoNeispravnihCelija) {
  TKombinacije K(40, TKombinacija{"", "x", "0", "0"});
  for (int i = 0; i < 40; ++i) K[i].Naziv = ZadaniNazivKombinacije(i);
  TOvojnica O;
  TRez R;
  ProracunKombinacija(ZadaniUlaz(), K, O, R);
  ASSERT_EQ(O.Greske.size(), static_cast<std::size_t>(MaxGresaka) + 1);
  EXPECT_EQ(O.Greske.front(),
            (TGreskaOvojnice{"Neispravan broj u kombinaciji \"K1\", stupac NEd: \"x\".", 0}));
  EXPECT_EQ(O.Greske.back(), (TGreskaOvojnice{"Nenavedenih pogrešaka: 10.", -1}));
}

TEST(NaziviKombinacija, Pravila) {
  struct TRed {
    const char* Opis;
    std::vector<std::string> Nazivi;
    std::string Poruka;
  };
  const std::string c40(40, 'c');
  const std::vector<TRed> redovi = {
      {"valid names, letters of every case", {"GSN 1", "gsn 2", "Čvor Ž", "čvor š"}, ""},
      {"40 letters of two bytes each are 40 characters", {"ž" + std::string(39, 'a')}, ""},
      {"empty", {"K1", ""}, "Kombinacija 2: naziv je prazan."},
      {"41 characters",
       {c40 + "d"},
       "Kombinacija 1: naziv \"" + c40 + "…\" ima 41 znakova, a smije najviše 40."},
      {"a zero-width space",
       {"A\xE2\x80\x8B"},
       "Kombinacija 1: naziv \"A\\u200B\" sadrži nevidljivi znak oblikovanja U+200B."},
      {"a right-to-left override",
       {"GSN \xE2\x80\xAE"
        "1"},
       "Kombinacija 1: naziv \"GSN \\u202E1\" sadrži nevidljivi znak oblikovanja U+202E."},
      {"a byte order mark",
       {"A\xEF\xBB\xBF"
        "B"},
       "Kombinacija 1: naziv \"A\\uFEFFB\" sadrži nevidljivi znak oblikovanja U+FEFF."},
      {"a soft hyphen",
       {"Vjetar\xC2\xAD"
        "1"},
       "Kombinacija 1: naziv \"Vjetar\\u00AD1\" sadrži nevidljivi znak oblikovanja U+00AD."},
      {"a composed letter and one typed with its mark are one name",
       {"Čvor", "C\xCC\x8Cvor"},
       "Kombinacija 2: naziv \"C\xCC\x8Cvor\" već nosi kombinacija 1 (velika i mala slova se ne "
       "razlikuju)."},
      {"semicolon", {"A;B"}, "Kombinacija 1: naziv \"A;B\" sadrži znak \";\"."},
      {"line break", {"A\r\nB"}, "Kombinacija 1: naziv sadrži prijelom retka."},
      {"tab", {"A\tB"}, "Kombinacija 1: naziv sadrži kontrolni znak."},
      {"C1 control", {"A\xC2\x85"}, "Kombinacija 1: naziv sadrži kontrolni znak."},
      {"duplicate without regard to case, Croatian letters too",
       {"Čvor", "GSN", "čVOR"},
       "Kombinacija 3: naziv \"čVOR\" već nosi kombinacija 1 (velika i mala slova se ne "
       "razlikuju)."},
      {"none", {}, "Spoj mora imati barem jednu kombinaciju opterećenja."},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Opis);
    TKombinacije K;
    for (const std::string& n : r.Nazivi) K.push_back({n, "0", "0", "0"});
    EXPECT_EQ(ProvjeriKombinacije(K), r.Poruka);
    // The cells of the window say the same of the name.
    const std::vector<TGreskaCelije> celije = GreskeCelija(K);
    if (K.empty() || r.Poruka.empty()) {
      EXPECT_TRUE(celije.empty());
    } else {
      ASSERT_EQ(celije.size(), 1u);
      EXPECT_EQ(celije[0].Stupac, StupacNaziva);
      EXPECT_EQ(celije[0].Poruka, r.Poruka);
    }
  }
  EXPECT_EQ(ProvjeriKombinacije(TKombinacije(NajviseKombinacija + 1)),
            "Spoj smije imati najviše 100000 kombinacija opterećenja, a zadano ih je 100001.");
}

// Every bad cell of the window's table, in row order and the name first: numbers are checked in
// every row, also in one whose name is bad.
TEST(NaziviKombinacija, GreskeCelija) {
  const TKombinacije K = {
      {"A", "x", "1", ""}, {"a", "1", "1,5", "2"}, {"B", "1", "2", "3"}, {"", "1", "2", "3e"}};
  const std::vector<std::tuple<int, int, std::string>> ocekivano = {
      {0, sNEd, "Neispravan broj u kombinaciji \"A\", stupac NEd: \"x\"."},
      {0, sVEd, "Neispravan broj u kombinaciji \"A\", stupac VEd: \"\"."},
      {1, StupacNaziva,
       "Kombinacija 2: naziv \"a\" već nosi kombinacija 1 (velika i mala slova se ne razlikuju)."},
      {3, StupacNaziva, "Kombinacija 4: naziv je prazan."},
      {3, sVEd, "Neispravan broj u kombinaciji \"\", stupac VEd: \"3e\"."},
  };
  const std::vector<TGreskaCelije> celije = GreskeCelija(K);
  ASSERT_EQ(celije.size(), ocekivano.size());
  for (std::size_t i = 0; i < celije.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(celije[i].Kombinacija, std::get<0>(ocekivano[i]));
    EXPECT_EQ(celije[i].Stupac, std::get<1>(ocekivano[i]));
    EXPECT_EQ(celije[i].Poruka, std::get<2>(ocekivano[i]));
  }
  EXPECT_EQ(SlobodanNazivKombinacije(TKombinacije{}), "K1");
  EXPECT_EQ(SlobodanNazivKombinacije(TKombinacije{{"k1", "0", "0", "0"}, {"K3", "0", "0", "0"}}),
            "K2");
}

TEST(NaziviKombinacija, KljucIZadaniNaziv) {
  EXPECT_EQ(KljucNazivaKombinacije("ČĆĐŠŽ AbÄ"), "čćđšž abä");
  EXPECT_EQ(KljucNazivaKombinacije("ĹĽŸ"), "ĺľÿ");
  EXPECT_EQ(ZadaniNazivKombinacije(0), "K1");
  EXPECT_EQ(ZadaniNazivKombinacije(99999), "K100000");
}

// The joint is classified by the combination with the smallest S_j,ini, the first on ties; each
// combination keeps the stiffness its own calculation gives. Sj,ini of the default joint:
// Zadana 28 530, Tlak (case C) 66 850, Vlak (case B) 20 977, Slom (pure bending) 23 642 kNm/rad.
TEST(Ovojnica, NajmanjaKrutost) {
  const struct {
    const char* Naziv;
    TKombinacije K;
    int Krutost;
  } redovi[] = {
      {"one combination", {Zadana}, 0},
      {"tension is the softest", {Tlak, Zadana, Vlak}, 2},
      {"pure bending below case A", {Tlak, Zadana, Slom}, 2},
      {"ties: the first", {Vlak, Nazvana(Vlak, "Vlak 2"), Zadana}, 0},
  };
  const TUlaz U = ZadaniUlaz();
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Naziv);
    TOvojnica O;
    TRez R;
    ProracunKombinacija(U, r.K, O, R);
    ASSERT_TRUE(O.Ok);
    EXPECT_EQ(O.Krutost, r.Krutost);
    for (std::size_t k = 0; k < r.K.size(); ++k) {
      TUlaz Uk;
      TRez Rk;
      std::string greska;
      ASSERT_TRUE(IzracunajKombinaciju(U, r.K[k], Uk, Rk, greska));
      const TStanjeKombinacije& S = O.Kombinacije[k];
      EXPECT_EQ(S.Sjini, Rk.Sjini);
      EXPECT_EQ(S.Sj, Rk.Sj);
      EXPECT_EQ(S.mi, Rk.mi);
      EXPECT_EQ(S.SjOdredjen, Rk.SjOdredjen);
      EXPECT_EQ(S.Kruti, Rk.Kruti);
    }
  }
}
