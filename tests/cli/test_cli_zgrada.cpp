// dunvek-cli zgrada: small buildings against the single-joint commands run on each joint alone,
// the exit statuses, and the progress bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Cli.h"
#include "CliNapredak.h"
#include "Pomoc.h"
#include "TekstCsv.h"
#include "UvozKombinacija.h"
#include "Zgrada.h"

namespace fs = std::filesystem;

namespace {

// The cells of a schedule line, a quoted cell ("a ""b""") unquoted.
std::vector<std::string> Celije(const std::string& redak) {
  // The list starts with one empty cell, so an empty line yields one empty cell and the text
  // before the first ';' has a cell to go into.
  std::vector<std::string> c(1);
  bool navodnik = false;
  for (std::size_t i = 0; i < redak.size(); ++i) {
    const char z = redak[i];
    // Inside quotes, a doubled quote is one literal quote, and i skips the second one; for example
    // "a ""b""" gives a "b".
    if (z == '"' && navodnik && i + 1 < redak.size() && redak[i + 1] == '"') {
      c.back() += z;
      ++i;
    } else if (z == '"') {
      // A single quote only switches quoting on or off and is not kept; for example A;"x;y";B
      // gives the cells A, x;y and B.
      navodnik = !navodnik;
    } else if (z == ';' && !navodnik) {
      c.emplace_back();
    } else {
      c.back() += z;
    }
  }
  return c;
}

// One building case: the reaction table as CSV text, whether --dimenzioniraj is added, the
// expected exit status, the last schedule cell of each joint and the sorted names in the output
// folder.
struct TZgradaSlucaj {
  const char* Opis;
  std::string Reakcije;
  bool Dimenzioniraj;
  int Status;
  std::vector<std::string> Stanja;    // the last cell of each schedule line, in order
  std::vector<std::string> Datoteke;  // what the folder holds
};

// Reading the cases: rows with the same label are combinations of one joint, so A's two rows make
// one schedule line. Rows with import errors (A and B of the third case) get a schedule line but
// no .sid file. A joint that the calculation refuses (C) still gets its file. "S/1" and "S 1" both
// become S_1, and the second one is named S_1-2.
const std::vector<TZgradaSlucaj> Zgrade = {
    {"one joint with one combination",
     "Oznaka;NEd;MEd;VEd\nS1;400;20;60\n",
     false,
     IzlazOk,
     {"ZADOVOLJAVA"},
     {"S1.sid", "raspored.csv", "raspored.docx"}},
    {"a joint that fails, sections from the table",
     "Oznaka;Profil;Naziv;NEd;MEd;VEd\nA;HEB 220;G1;150;60;40\nA;;G2;-50;30;20\n"
     "B;HEA 220;;2000;300;200\n",
     false,
     IzlazNeZadovoljava,
     {"ZADOVOLJAVA UZ UVJETE", "NE ZADOVOLJAVA"},
     {"A.sid", "B.sid", "raspored.csv", "raspored.docx"}},
    {"input errors: a bad cell, an unknown section, a joint the calculation refuses",
     "Oznaka;Profil;NEd;MEd;VEd\nA;;x;1;1\nB;HEB 201;1;1;1\nC;;1e308;0;0\nD;;400;20;60\n",
     false,
     IzlazGreskeUlaza,
     {"GREŠKA: redak 2, stupac NEd: \"x\" nije broj: 1. znak \"x\" (U+0078) ne pripada broju",
      "GREŠKA: redak 3, stupac Profil: profil \"HEB 201\" nije u katalogu",
      "GREŠKA: Ulazni podaci izvan su područja proračuna: rezultat nije konačan broj.",
      "ZADOVOLJAVA"},
     {"C.sid", "D.sid", "raspored.csv", "raspored.docx"}},
    {"labels that clash as file names",
     "Oznaka;NEd;MEd;VEd\nS/1;400;20;60\nS 1;400;20;60\n",
     false,
     IzlazOk,
     {"ZADOVOLJAVA", "ZADOVOLJAVA"},
     {"S_1-2.sid", "S_1.sid", "raspored.csv", "raspored.docx"}},
    {"designed, one joint where nothing passes",
     "Oznaka;Naziv;NEd;MEd;VEd\nA;G1;150;60;40\nA;G2;-50;30;20\nB;;2000;300;200\n",
     true,
     IzlazNeZadovoljava,
     {"ZADOVOLJAVA", "NE ZADOVOLJAVA"},
     {"A.sid", "B.sid", "raspored.csv", "raspored.docx"}},
};

// Before each test the default joint is saved as the template. The ASSERT stops the test if that
// fails.
class CliZgrada : public TPrivremenaMapa {
 protected:
  void SetUp() override {
    TPrivremenaMapa::SetUp();
    // spremi with no other options writes the default joint.
    ASSERT_EQ(PokreniCli({"spremi", Predlozak()}).Status, IzlazOk);
  }
  std::string Predlozak() const { return (Mapa / "predlozak.sid").string(); }
};

// Each building against its expected statuses, and each joint's file and schedule line against
// spremi, proracun and dimenzioniraj run on that joint alone.
TEST_F(CliZgrada, MaleZgrade) {
  // n numbers each case's folder and CSV file, so the cases never share files.
  int n = 0;
  for (const TZgradaSlucaj& z : Zgrade) {
    SCOPED_TRACE(z.Opis);
    const fs::path mapa = Mapa / ("zgrada" + std::to_string(++n));
    const std::string reakcije = Datoteka("r" + std::to_string(n) + ".csv", z.Reakcije);
    std::vector<std::string> argumenti = {"zgrada",    reakcije, "--predlozak",
                                          Predlozak(), "-o",     mapa.string()};
    if (z.Dimenzioniraj) argumenti.push_back("--dimenzioniraj");
    const TIshodCli r = PokreniCli(argumenti);
    EXPECT_EQ(r.Status, z.Status) << r.Greske;

    std::vector<std::string> datoteke;
    // Directory order is unspecified, so the names are sorted before the comparison.
    for (const auto& e : fs::directory_iterator(mapa)) datoteke.push_back(e.path().filename());
    std::sort(datoteke.begin(), datoteke.end());
    EXPECT_EQ(datoteke, z.Datoteke);

    const std::vector<std::string> redovi = RedoviTeksta(Procitaj(mapa / "raspored.csv"));
    // One header line plus one line for each joint.
    ASSERT_EQ(redovi.size(), z.Stanja.size() + 1);
    std::vector<TReakcijeSpoja> R;
    // The same importer the command uses gives the joints in the order the schedule lists them; an
    // empty string means the import succeeded.
    ASSERT_EQ(UveziReakcije(reakcije, R), "");
    std::map<std::string, int> imena;
    for (std::size_t j = 0; j < R.size(); ++j) {
      SCOPED_TRACE(R[j].Oznaka);
      const std::vector<std::string> c = Celije(redovi[j + 1]);
      EXPECT_EQ(c[0], R[j].Oznaka);
      // c[0] always exists because Celije starts with one cell. The size check guards the reads of
      // c[12], c[13] and c[15].
      ASSERT_EQ(c.size(), 16u);
      EXPECT_EQ(c[15], z.Stanja[j]);
      // A joint with an import error has no file to compare.
      if (!R[j].Greska.empty()) continue;

      // The joint alone: the template with its label, section and combinations.
      const fs::path sam = Mapa / ("sam" + std::to_string(n) + "_" + std::to_string(j));
      fs::create_directory(sam);
      std::string kombinacije = "Naziv;NEd;MEd;VEd\n";
      for (const TKombinacija& k : R[j].Kombinacije)
        kombinacije += RedakCsv({k.Naziv, k.NEd, k.MEd, k.VEd});
      Zapisi(sam / "k.csv", kombinacije);
      const std::string spoj = (sam / "spoj.sid").string();
      std::vector<std::string> spremi = {"spremi",        spoj,
                                         "--ucitaj",      Predlozak(),
                                         "--kombinacije", (sam / "k.csv").string(),
                                         "--polje",       "Ozn=" + R[j].Oznaka};
      // A negative Profil means the table gave no section for this joint, so the template's
      // section stays.
      if (R[j].Profil >= 0)
        spremi.insert(spremi.end(), {"--polje", "Profil=" + std::to_string(R[j].Profil)});
      const TIshodCli s = PokreniCli(spremi);
      ASSERT_EQ(s.Status, IzlazOk) << s.Greske;
      std::string ocekivani = spoj;
      // With design on, the designed file is expected only if dimenzioniraj succeeded. Otherwise
      // the joint keeps the template's design, as BezKandidataJeOznacen checks.
      if (z.Dimenzioniraj) {
        const TIshodCli d = PokreniCli({"dimenzioniraj", spoj, "-o", (sam / "d.sid").string()});
        if (d.Status == IzlazOk) ocekivani = (sam / "d.sid").string();
      }
      // Clashing names are numbered in order of appearance: the first is S_1, the second S_1-2.
      std::string ime = ImeDatotekeSpoja(R[j].Oznaka);
      if (const int puta = ++imena[ime]; puta > 1) ime += "-" + std::to_string(puta);
      EXPECT_EQ(Procitaj(mapa / (ime + ".sid")), Procitaj(ocekivani));

      // A schedule line starting with GREŠKA must match proracun refusing the same file with
      // IzlazGreskeUlaza.
      const TIshodCli p = PokreniCli({"proracun", ocekivani});
      if (c[15].rfind("GREŠKA", 0) == 0) {
        EXPECT_EQ(p.Status, IzlazGreskeUlaza);
        continue;
      }
      // Otherwise the schedule's utilization, its status (printed after "  -  ") and cell 13 must
      // all appear in proracun's output for that joint.
      EXPECT_TRUE(Sadrzi(p.Izlaz, "Najveća iskorištenost: " + c[12]));
      EXPECT_TRUE(Sadrzi(p.Izlaz, "  -  " + c[15] + "\n"));
      EXPECT_TRUE(Sadrzi(p.Izlaz, c[13]));
    }
  }
}

// When nothing of the grid passes, the joint keeps the template's design and says why.
TEST_F(CliZgrada, BezKandidataJeOznacen) {
  // The loads are far beyond what any candidate carries, so design finds nothing.
  const std::string reakcije = Datoteka("r.csv", "Oznaka;NEd;MEd;VEd\nB;2000;300;200\n");
  const TIshodCli r = PokreniCli({"zgrada", reakcije, "--predlozak", Predlozak(), "-o",
                                  (Mapa / "z").string(), "--dimenzioniraj"});
  EXPECT_EQ(r.Status, IzlazNeZadovoljava);
  EXPECT_TRUE(Sadrzi(r.Greske, "B: Nijedan kandidat ne zadovoljava sve kombinacije."));
  EXPECT_TRUE(Sadrzi(r.Greske, " Zadržan je spoj predloška.\n"));
}

// Every row is refused before anything is written, so the output folder must never appear.
TEST_F(CliZgrada, Statusi) {
  const std::string reakcije = Datoteka("r.csv", "Oznaka;NEd;MEd;VEd\nS1;400;20;60\n");
  // An ordinary file whose path is later given as the output folder.
  Datoteka("datoteka", "");
  const std::string izlaz = (Mapa / "z").string();
  const struct {
    const char* Opis;
    std::vector<std::string> Argumenti;
    int Status;
    std::string Poruka;  // the start of the error stream
  } redovi[] = {
      {"no table",
       {"zgrada", "--predlozak", Predlozak(), "-o", izlaz},
       IzlazNaredba,
       "Naredba zgrada traži tablicu reakcija (REAKCIJE.csv).\n"},
      {"no template",
       {"zgrada", reakcije, "-o", izlaz},
       IzlazNaredba,
       "Naredba zgrada traži predložak spoja: --predlozak SPOJ.sid.\n"},
      {"no folder",
       {"zgrada", reakcije, "--predlozak", Predlozak()},
       IzlazNaredba,
       "Naredba zgrada traži izlaznu mapu: -o MAPA.\n"},
      {"plate without design",
       {"zgrada", reakcije, "--predlozak", Predlozak(), "-o", izlaz, "--ploca"},
       IzlazNaredba,
       "Opcija --ploca vrijedi samo uz --dimenzioniraj.\n"},
      {"unknown report format",
       {"zgrada", reakcije, "--predlozak", Predlozak(), "-o", izlaz, "--izvjestaj", "odt"},
       IzlazNaredba,
       "Nepoznat format izvještaja: odt (zadajte docx ili pdf)\n"},
      {"unknown option",
       {"zgrada", reakcije, "--niti", "2"},
       IzlazNaredba,
       "Nepoznata opcija naredbe zgrada: --niti\n"},
      {"two tables",
       {"zgrada", reakcije, reakcije},
       IzlazNaredba,
       "Naredba zgrada čita jednu tablicu reakcija, a zadane su dvije: " + reakcije + " i " +
           reakcije + "\n"},
      {"option without its value",
       {"zgrada", reakcije, "-o"},
       IzlazNaredba,
       "Opcija -o traži vrijednost.\n"},
      {"table missing",
       {"zgrada", (Mapa / "nema.csv").string(), "--predlozak", Predlozak(), "-o", izlaz},
       IzlazDatoteka,
       "Datoteka \"" + (Mapa / "nema.csv").string() + "\" nije učitana: "},
      {"a table without labels",
       {"zgrada", Datoteka("bez.csv", "NEd;MEd;VEd\n1;2;3\n"), "--predlozak", Predlozak(), "-o",
        izlaz},
       IzlazGreskeUlaza,
       "Datoteka \"" + (Mapa / "bez.csv").string() +
           "\" nije učitana: redak 1: zaglavlje nema "
           "stupca Oznaka"},
      {"template missing",
       {"zgrada", reakcije, "--predlozak", (Mapa / "nema.sid").string(), "-o", izlaz},
       IzlazDatoteka,
       "Datoteka \"" + (Mapa / "nema.sid").string()},
      {"the folder is a file",
       {"zgrada", reakcije, "--predlozak", Predlozak(), "-o", (Mapa / "datoteka").string()},
       IzlazDatoteka,
       "Mapa \"" + (Mapa / "datoteka").string() + "\" se ne može napraviti: "},
  };
  // Only the start of the error stream is compared (rfind from position 0), so messages that end
  // with system text still match.
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Opis);
    const TIshodCli i = PokreniCli(r.Argumenti);
    EXPECT_EQ(i.Status, r.Status);
    EXPECT_EQ(i.Greske.rfind(r.Poruka, 0), 0u) << i.Greske;
    EXPECT_EQ(i.Izlaz, "");
  }
  EXPECT_FALSE(fs::exists(izlaz));
}

// The bar has 20 cells. For 120 of 500 joints, 120 * 20 / 500 = 4.8, which gives 4 full cells. The
// estimate is 12 s * 380 / 120 = 38 s. With none done or all done, no estimate is shown.
TEST(CliNapredak, RedakZgrade) {
  const std::pair<std::array<int, 3>, const char*> redovi[] = {
      {{0, 500, 0}, "Zgrada: [....................] 0 od 500 spojeva, 0 s"},
      {{120, 500, 12}, "Zgrada: [####................] 120 od 500 spojeva, 12 s, još oko 38 s"},
      {{500, 500, 50}, "Zgrada: [####################] 500 od 500 spojeva, 50 s"},
  };
  for (const auto& [n, redak] : redovi) {
    SCOPED_TRACE(redak);
    EXPECT_EQ(TNapredakNaTerminalu::RedakZgrade(n[0], n[1], n[2]), redak);
  }
}

}  // namespace
