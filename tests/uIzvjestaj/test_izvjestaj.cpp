// The calculation report as a transcript of the plain-text output: the whole report of the
// default joint, and for each variant the sections its loads or detailing switch, against the
// expected files in data/izvjestaj/. Set DUNVEK_OBNOVI_ZLATNE=1 to rewrite the expected files
// from the current build (then read the differences before committing them).
#include <gtest/gtest.h>

#include "Pomoc.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "DijeloviIzvjestaja.h"
#include "Izvjestaj.h"
#include "Katalozi.h"
#include "Proracun.h"
#include "TekstIzlaz.h"

namespace {
const std::string Datum = "01.02.2025.";

std::string Izvjestaj(const TUlaz& U, const TRez& R) {
  std::ostringstream s;
  TTekstIzlaz izlaz(s);
  NapisiIzvjestaj(izlaz, U, R, Datum);
  return s.str();
}

// The lines of the sections whose level-1 headings begin with one of `oznake` ("4.", "7.",
// "Napomene"), each from its heading to the next level-1 heading.
std::string Odjeljci(const std::string& izvjestaj, const std::vector<std::string>& oznake) {
  std::string van;
  bool uzmi = false;
  for (const std::string& red : RedoviTeksta(izvjestaj)) {
    if (red.rfind("Naslov 1: ", 0) == 0) {
      uzmi = false;
      // "1." must not take "10." to "14.": a numbered key stands before a space.
      for (const std::string& o : oznake) {
        const std::string pocetak = "Naslov 1: " + o + (o.back() == '.' ? " " : "");
        if (red.rfind(pocetak, 0) == 0) uzmi = true;
      }
    }
    if (uzmi) van += red + "\n";
  }
  return van;
}

struct TInacica {
  const char* Ime;
  std::function<void(TUlaz&)> Izmijeni;
  // What the variant must reach in the calculation, so that the expected file stays the case
  // it is named after.
  std::function<bool(const TRez&)> Doseze;
  std::vector<std::string> Odjeljci;
};

const TInacica Inacice[] = {
    // Shear along y on the anchors outside the flanges: the resultant, the bearing along y and
    // each edge's components with their angle.
    {"posmik_y",
     [](TUlaz& U) { U.VEdy = 25; },
     [](const TRez& R) { return R.VEdy > 0 && R.RubX.alfaV > 0 && R.RubY.alfaV < 1.5; },
     {"2.", "9.", "11."}},
    // Two anchors on the axis between the flanges, with uplift and shear in both directions.
    {"dva_sidra_izmedu_pojasnica",
     [](TUlaz& U) {
       U.Raspored = rsDvaIzmedu;
       U.Ax = 0;
       U.NEd = -60;
       U.MEd = 0;
       U.VEd = 15;
       U.VEdy = 10;
     },
     [](const TRez& R) { return R.Raspored.nS == 2 && R.Vlak && !R.RubY.Par; },
     {"2.", "3.", "4.", "5.", "6.", "7.", "8.", "9.", "11.", "12."}},
    // Four anchors between the flanges in compression: the H-shaped area.
    {"cetiri_sidra_izmedu_pojasnica",
     [](TUlaz& U) {
       U.Raspored = rsCetiriIzmedu;
       U.Ax = 40;
       U.NEd = 900;
       U.MEd = 0;
       U.VEd = 60;
       U.VEdy = 45;
     },
     [](const TRez& R) { return R.Raspored.nS == 4 && !R.Vlak && R.NCRd > 0; },
     {"3.", "4.", "7.", "8."}},
    {"slucaj_b",
     [](TUlaz& U) {
       U.NEd = -200;
       U.MEd = 10;
     },
     [](const TRez& R) { return R.Slucaj == 'B'; },
     {"4.", "7.", "8.", "9."}},
    {"slucaj_c",
     [](TUlaz& U) {
       U.NEd = 600;
       U.MEd = 20;
       U.Tp = 20;  // thin enough for prying to be possible
     },
     [](const TRez& R) { return R.Slucaj == 'C' && !R.Vlak && R.Odvajanje; },
     {"4.", "5.", "6.", "7.", "8.", "9.", "10.", "11."}},
    {"bez_momenta",
     [](TUlaz& U) { U.MEd = 0; },
     [](const TRez& R) { return R.MEd == 0; },
     {"7.", "8."}},
    {"bez_posmika",
     [](TUlaz& U) { U.VEd = 0; },
     [](const TRez& R) { return R.VEd == 0 && R.Vlak; },
     {"9.", "10.", "11."}},
    {"cijepanje",
     [](TUlaz& U) { U.ArmCij = false; },
     [](const TRez& R) { return R.Cijepanje; },
     {"6."}},
    {"cijepanje_nije_potrebno",
     [](TUlaz& U) {
       U.ArmCij = false;
       U.Lf = 1800;
       U.Bf = 1700;
     },
     [](const TRez& R) { return R.Vlak && !R.Cijepanje; },
     {"6."}},
    {"izboj",
     [](TUlaz& U) { U.Lf = 720; },
     [](const TRez& R) { return R.Izboj.Potrebna && R.Izboj.Smjer == "x"; },
     {"6."}},
    {"umanjena_dubina",
     [](TUlaz& U) {
       U.Lf = 900;
       U.Bf = 700;
     },
     [](const TRez& R) { return R.Stozac.Umanjen && R.StozacCp.Umanjen; },
     {"6.", "9."}},
    {"siroki_temelj",
     [](TUlaz& U) { U.Hf = 1500; },
     [](const TRez& R) { return !R.RubX.Uski && !R.RubY.Uski; },
     {"9."}},
    {"neraspucani_beton",
     [](TUlaz& U) {
       U.Rasp = false;
       U.ArmCij = false;  // splitting reinforcement would bring back the cracked k1 and k2
       U.Lf = 720;        // with blow-out, so that all four k factors show
     },
     [](const TRez& R) { return R.Vlak && R.Izboj.Potrebna; },
     {"6.", "9."}},
    {"neraspucani_beton_s_armaturom",
     [](TUlaz& U) {
       U.Rasp = false;
       U.Lf = 720;
     },
     [](const TRez& R) { return R.Vlak && R.Izboj.Potrebna && !R.Cijepanje; },
     {"6.", "9.", "14."}},
    {"razred_3_pojasnice",
     [](TUlaz& U) {
       U.Profil = ProfilIzKataloga(8);  // HEA 260
       U.FyS = 355;
       U.FuS = 490;
     },
     [](const TRez& R) { return R.RazredPoj == 3; },
     {"3."}},
    {"lezanje_ploce_i_veca_rupa",
     [](TUlaz& U) {
       U.D0 = 27;
       U.Tp = 6;
       U.Hp = 390;
     },
     [](const TRez& R) { return R.RupaVecaOdNormalne && R.FvbRd == R.F1vbRd && R.nV == 2; },
     {"9."}},
    {"pojasnica_u_tlaku",
     [](TUlaz& U) {
       U.NEd = 300;
       U.MEd = 10;
     },
     [](const TRez& R) { return R.FfEd <= 0; },
     {"11."}},
    {"dva_sidra_u_posmiku",
     [](TUlaz& U) { U.D0 = 30; },
     [](const TRez& R) { return R.nV == 2; },
     {"9."}},
    {"posmik_bez_kraka_s_trenjem",
     [](TUlaz& U) {
       U.Tg = 10;
       U.Trenje = true;
     },
     [](const TRez& R) { return !R.SKrakom; },
     {"9."}},
    {"bez_upozorenja",
     [](TUlaz& U) {
       U.Tp = 35;
       U.MEd = 30;
     },
     [](const TRez& R) { return R.BrojUpozorenja == 0 && !R.Odvajanje; },
     {"5.", "12.", "13.", "14.", "Napomene"}},
};

TEST(Izvjestaj, ZadaniSpojCijeliIzvjestaj) {
  const TUlaz U = ZadaniUlaz();
  TRez R;
  Proracun(U, R);
  ASSERT_TRUE(R.Ok);
  EXPECT_TRUE(KaoDatoteka(Izvjestaj(U, R), "izvjestaj/zadani.txt"));
}

TEST(Izvjestaj, InaciceMijenjajuSvojeOdjeljke) {
  for (const TInacica& v : Inacice) {
    SCOPED_TRACE(v.Ime);
    TUlaz U = ZadaniUlaz();
    v.Izmijeni(U);
    TRez R;
    Proracun(U, R);
    ASSERT_TRUE(R.Ok) << PorukaGreske(R.Greske[0]);
    ASSERT_TRUE(v.Doseze(R));
    EXPECT_TRUE(KaoDatoteka(Odjeljci(Izvjestaj(U, R), v.Odjeljci),
                            "izvjestaj/" + std::string(v.Ime) + ".txt"));
  }
}

// The anchor's spacing in the conditions of use: the smaller of 2 ax and 2 ay for two rows, and
// 2 ay alone for the one row of two anchors on the axis between the flanges.
TEST(Izvjestaj, RazmakUvjetaPrimjene) {
  struct {
    void (*Izmjena)(TUlaz&);
    const char* Formula;
  } redovi[] = {
      {[](TUlaz&) {}, "Formula: s=min(2a_x; 2a_y)=min(2\\cdot160; 2\\cdot100)=200\" mm\""},
      // two M20 on the axis of an HEA 200
      {[](TUlaz& U) {
         U.Raspored = rsDvaIzmedu;
         PostaviProfil(U, 5);
         U.Hp = 300, U.Bp = 300, U.Tp = 20, U.Af = 5, U.Aw = 4;
         PostaviSidro(U, 2);
         U.D0 = 22, U.Hef = 300, U.Dh = 40, U.Th = 12, U.Ax = 0, U.Ay = 60;
         U.Lf = 800, U.Bf = 800, U.Hf = 600, U.Hmin = 400, U.Tg = 10;
         U.NEd = -60, U.MEd = 0, U.VEd = 15;
       },
       "Formula: s=2a_y=2\\cdot60=120\" mm\""},
      // four M24 between the flanges of an HEB 300
      {[](TUlaz& U) {
         U.Raspored = rsCetiriIzmedu;
         PostaviProfil(U, 27);
         U.Hp = 400, U.Bp = 400, U.Tp = 25;
         U.Hef = 350, U.Ax = 70, U.Ay = 80;
         U.Lf = 1000, U.Bf = 1000, U.Hf = 700;
         U.NEd = -180, U.MEd = 0, U.VEd = 40;
       },
       "Formula: s=min(2a_x; 2a_y)=min(2\\cdot70; 2\\cdot80)=140\" mm\""},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Formula);
    TUlaz U = ZadaniUlaz();
    r.Izmjena(U);
    TRez R;
    Proracun(U, R);
    ASSERT_TRUE(R.Ok) << (R.BrojGresaka > 0 ? PorukaGreske(R.Greske[0]) : "");
    EXPECT_NE(Izvjestaj(U, R).find(r.Formula), std::string::npos);
  }
}

// The order of the level-1 headings and of the figures, with and without a tension side.
TEST(Izvjestaj, RedoslijedOdjeljakaISlika) {
  for (const bool vlak : {true, false}) {
    SCOPED_TRACE(vlak);
    TUlaz U = ZadaniUlaz();
    if (!vlak) {
      U.NEd = 600;
      U.MEd = 20;
    }
    TRez R;
    Proracun(U, R);
    ASSERT_EQ(R.Vlak, vlak);
    std::vector<std::string> naslovi, slike;
    for (const std::string& red : RedoviTeksta(Izvjestaj(U, R))) {
      if (red.rfind("Naslov 1: ", 0) == 0)
        naslovi.push_back(red.substr(10, red.find(' ', 10) - 10));
      if (red.rfind("Slika ", 0) == 0) slike.push_back(red.substr(0, red.find('.') + 1));
    }
    std::vector<std::string> ocekivaniNaslovi = {"Pregled", "1.",  "2.",  "3.",  "4.",
                                                 "5.",      "6.",  "7.",  "8.",  "9.",
                                                 "10.",     "11.", "12.", "13.", "14."};
    if (R.BrojUpozorenja > 0) ocekivaniNaslovi.push_back("15.");
    ocekivaniNaslovi.push_back("Napomene");
    ocekivaniNaslovi.push_back("Ovjera");
    EXPECT_EQ(naslovi, ocekivaniNaslovi);
    std::vector<std::string> ocekivaneSlike = {"Slika 1: Slika 1.", "Slika 2: Slika 2.",
                                               "Slika 4: Slika 3.", "Slika 3: Slika 4.",
                                               "Slika 5: Slika 5."};
    // Without tension the cone figure is left out and the edge figure becomes the fourth: the
    // captions count in the order the figures appear.
    if (!vlak) {
      ocekivaneSlike.erase(ocekivaneSlike.begin() + 3);
      ocekivaneSlike.back() = "Slika 5: Slika 4.";
    }
    EXPECT_EQ(slike, ocekivaneSlike);
  }
}

std::string Zapis(const std::function<void(TIzlaz&)>& pisi) {
  std::ostringstream s;
  TTekstIzlaz izlaz(s);
  pisi(izlaz);
  return s.str();
}

TProvjera Red(const char* naziv, double Ed, double Rd, double eta, const char* jed, bool mj) {
  TProvjera p;
  p.Naziv = naziv;
  p.Ed = Ed;
  p.Rd = Rd;
  p.Eta = eta;
  p.Jedinica = jed;
  p.Mjerodavna = mj;
  return p;
}

TEST(Izvjestaj, SazetakProvjera) {
  TRez R;
  R.Provjere[0] = Red("Čupanje sidra", 12.345, 141.2, 0.0874, "kN", true);
  R.Provjere[1] = Red("Cijepanje betona", 50, 10, 5, "kN", false);  // not relevant: left out
  R.Provjere[2] = Red("Interakcija N-V, beton", 0.95, 1, 0.95, "-", true);
  R.BrojProvjera = 3;
  R.MaxEta = 1;
  // The summary is the twelfth section: eleven before it.
  EXPECT_EQ(Zapis([&](TIzlaz& i) {
              TIzlazIzvjestaja izvjestaj(i, 11);
              NapisiSazetakProvjera(izvjestaj, R);
            }),
            "Naslov 1: 12. Sažetak provjera\n"
            "Tablica 5\n"
            "Red: Provjera | Ed | Rd | Iskorištenost | Status\n"
            "Red: Čupanje sidra | 12,35 kN | 141,20 kN | 0,087 | zadovoljava\n"
            "Red: Interakcija N-V, beton | 0,95 - | 1,00 - | 0,950 | zadovoljava\n"
            "Kraj tablice\n"
            "Odlomak: Najveća iskorištenost: 1,000 - spoj zadovoljava.\n");

  TRez bez;
  bez.Provjere[0] = Red("Var hrpta", 0, 200, 0, "MPa", false);
  bez.BrojProvjera = 1;
  bez.MaxEta = 1.2;
  EXPECT_EQ(Zapis([&](TIzlaz& i) {
              TIzlazIzvjestaja izvjestaj(i, 11);
              NapisiSazetakProvjera(izvjestaj, bez);
            }),
            "Naslov 1: 12. Sažetak provjera\n"
            "Tablica 5\n"
            "Red: Provjera | Ed | Rd | Iskorištenost | Status\n"
            "Kraj tablice\n"
            "Odlomak: Najveća iskorištenost: 1,200 - spoj NE ZADOVOLJAVA.\n");
}

TEST(Izvjestaj, TridesetUpozorenjaUPohranjenomRedu) {
  TRez R;
  for (int i = 0; i < MaxUpozorenja; ++i) R.Upozorenja[i] = "U" + std::to_string(i + 1);
  R.BrojUpozorenja = MaxUpozorenja;
  const auto redovi = RedoviTeksta(Zapis([&](TIzlaz& i) {
    TIzlazIzvjestaja izvjestaj(i, 12);
    NapisiUpozorenjaINapomene(izvjestaj, R);
  }));
  ASSERT_EQ(redovi.size(), 1u + MaxUpozorenja + 2u);
  EXPECT_EQ(redovi.front(), "Naslov 1: 13. Upozorenja");
  for (int i = 0; i < MaxUpozorenja; ++i)
    EXPECT_EQ(redovi[1 + i], "Odlomak: - U" + std::to_string(i + 1));
  EXPECT_EQ(redovi[1 + MaxUpozorenja], "Naslov 1: Napomene i ograničenja");
}

// The report writes whatever the records hold: a negative F_(C,2) keeps its sign and a plate of
// 1000 mm is neither cut nor padded.
TEST(Izvjestaj, VrijednostiBezRezanja) {
  TUlaz U = ZadaniUlaz();
  U.Hp = 1000;
  TRez R;
  R.Slucaj = 'C';
  R.FCEd = 250000;
  R.FC2 = -12345;
  R.FCmax = 250000;
  R.FCRd = 1000000;
  const std::string t = Zapis([&](TIzlaz& i) {
    TIzlazIzvjestaja izvjestaj(i, 1);
    NapisiUlaznePodatke(izvjestaj, U, {});
    NapisiRaspodjeluSila(izvjestaj, U, R);
  });
  EXPECT_TRUE(Sadrzi(t, "Red: Ploča hp / bp / tp | 1000 / 300 / 25 | mm\n"));
  EXPECT_TRUE(Sadrzi(t, ",   F_(C,2)=-N/2-M_Ed/z="));
  EXPECT_TRUE(Sadrzi(t, "=-12,35\" kN\"\n"));
  EXPECT_TRUE(Sadrzi(t, "=250,00/1000,00=0,250  \\le 1,0\n"));
}
// The numbers of the headings and figures are counted as they are written: a section restarts
// the count of its subsections, a heading written directly stays without a number, and the
// count starts after the sections and figures the output is told come before.
TEST(Izvjestaj, BrojeviNaslovaISlikaSeBroje) {
  const std::string zapis = Zapis([](TIzlaz& i) {
    TIzlazIzvjestaja izvjestaj(i, 2, 1);
    izvjestaj.Poglavlje("A");
    izvjestaj.Potpoglavlje("A1");
    izvjestaj.Skica(4);
    izvjestaj.Potpoglavlje("A2");
    izvjestaj.Naslov(1, "Bez broja");
    izvjestaj.Poglavlje("B");
    izvjestaj.Potpoglavlje("B1");
    izvjestaj.NumeriranaSlika(SlikaDijagrama, "Dijagram");
  });
  EXPECT_EQ(zapis,
            "Naslov 1: 3. A\n"
            "Naslov 2: 3.1 A1\n"
            "Slika 4: Slika 2. T-element u vlaku i T-element u tlaku\n"
            "Naslov 2: 3.2 A2\n"
            "Naslov 1: Bez broja\n"
            "Naslov 1: 4. B\n"
            "Naslov 2: 4.1 B1\n"
            "Slika 6: Slika 3. Dijagram\n");
}
// The title block stands before the title, the firm's lines and each project text given with
// its label, an empty one left out; a report without any writes none. The table of contents
// follows the title block and lists every section and subsection heading the report writes, in
// its order, with its number (a corrected heading cannot go stale in it).
TEST(Izvjestaj, NaslovnicaISadrzaj) {
  class TZapisSadrzaja : public TTekstIzlaz {
   public:
    using TTekstIzlaz::TTekstIzlaz;
    std::vector<TStavkaSadrzaja> Sadrzaj_, Naslovi;
    int Poziva = 0;
    void Sadrzaj(const std::vector<TStavkaSadrzaja>& stavke) override {
      Sadrzaj_ = stavke;
      ++Poziva;
    }
    void Naslov(int razina, const std::string& tekst) override {
      if (razina == 1 || razina == 2) Naslovi.push_back({razina, tekst});
      TTekstIzlaz::Naslov(razina, tekst);
    }
  };
  const TUlaz U = ZadaniUlaz();
  TRez R;
  Proracun(U, R);
  TDodatakIzvjestaja D;
  struct TRed {
    const char* Opis;
    TNaslovnica Naslovnica;
    std::string Pocetak;  // the transcript's first lines, before the title
  };
  const TRed redovi[] = {
      {"none", {}, ""},
      {"only empty project texts", {"", "", "", {{"Broj projekta", ""}}}, ""},
      {"firm, two address lines, project texts, one empty",
       {"Biro Č",
        "Ilica 1\nZagreb",
        "",
        {{"Broj projekta", "P-1"}, {"Revizija", ""}, {"Investitor", "Grad"}}},
       "Odlomak: Biro Č\nOdlomak: Ilica 1\nOdlomak: Zagreb\nOdlomak: Broj projekta: P-1\n"
       "Odlomak: Investitor: Grad\n"},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Opis);
    D.Naslovnica = r.Naslovnica;
    std::ostringstream s;
    TZapisSadrzaja izlaz(s);
    NapisiIzvjestaj(izlaz, U, R, Datum, D);
    EXPECT_EQ(s.str().substr(0, s.str().find("Naslov 0: ")), r.Pocetak);
    EXPECT_EQ(izlaz.Poziva, 1);
    EXPECT_EQ(izlaz.Sadrzaj_, izlaz.Naslovi);
    EXPECT_GT(izlaz.Naslovi.size(), 20u);
  }
}
}  // namespace
