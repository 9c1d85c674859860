// dunvek-cli dimenzioniraj: the candidates table, exit statuses, and -o writing only the design
// fields of the cheapest candidate.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <new>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Cli.h"
#include "CliNapredak.h"
#include "Pomoc.h"
#include "ZnakoviUtf8.h"

namespace fs = std::filesystem;

namespace {

const fs::path Podaci = fs::path(DUNVEK_TEST_DATA) / "sid";

// The lines of a project file: KEY=VALUE into a map, every other line under its own number.
std::map<std::string, std::string> Kljucevi(const std::string& tekst) {
  std::map<std::string, std::string> m;
  std::istringstream s(tekst);
  std::string red;
  int n = 0;
  while (std::getline(s, red)) {
    const std::size_t j = red.find('=');
    if (j == std::string::npos)
      m["#" + std::to_string(n++)] = red;
    else
      m[red.substr(0, j)] += red.substr(j + 1) + "\n";
  }
  return m;
}

class CliDimenzioniraj : public TPrivremenaMapa {
 protected:
  void SetUp() override {
    TPrivremenaMapa::SetUp();
    // The default joint with three combinations.
    std::ofstream(Mapa / "k.csv")
        << "Naziv;NEd;MEd;VEd\nK1;150;60;40\nK2;-50;30;20\nK3;400;20;60\n";
    ASSERT_EQ(PokreniCli({"spremi", Spoj(), "--kombinacije", Mapa / "k.csv"}).Status, IzlazOk);
  }
  std::string Spoj() const { return Mapa / "spoj.sid"; }
};

TEST_F(CliDimenzioniraj, TablicaIPotrebnaDebljina) {
  const TIshodCli r = PokreniCli({"dimenzioniraj", Spoj()});
  EXPECT_EQ(r.Status, IzlazOk) << r.Greske;
  EXPECT_EQ(r.Greske, "");
  const std::vector<std::string> redovi = RedoviTeksta(r.Izlaz);
  ASSERT_EQ(redovi.size(), 7u) << r.Izlaz;
  EXPECT_EQ(redovi[0].rfind("#  tp  sidro  razred  hef  dh  th  d0  masa [kg]  eta", 0), 0u)
      << redovi[0];
  EXPECT_EQ(redovi[1].rfind("1  ", 0), 0u);
  EXPECT_EQ(redovi[6].rfind(
                "Potrebna debljina ploče s unesenim sidrima i pločom: tp za krutu ploču: ", 0),
            0u)
      << redovi[6];

  const TIshodCli csv = PokreniCli({"dimenzioniraj", Spoj(), "--format", "csv"});
  EXPECT_EQ(csv.Status, IzlazOk);
  EXPECT_EQ(
      csv.Izlaz.rfind("#;tp;sidro;razred;hef;dh;th;d0;masa [kg];eta;mjerodavna provjera\n1;", 0),
      0u)
      << csv.Izlaz;
}

// The default joint with the plate grid: the search is complete (no note that it was cut
// short), and its cheapest candidate is a smaller plate than the entered 420 x 300 x 25.
TEST_F(CliDimenzioniraj, PlocaZadanogSpoja) {
  const TIshodCli r = PokreniCli({"dimenzioniraj", "--ploca"});
  EXPECT_EQ(r.Status, IzlazOk) << r.Greske;
  const std::vector<std::string> redovi = RedoviTeksta(r.Izlaz);
  ASSERT_EQ(redovi.size(), 7u) << r.Izlaz;
  EXPECT_EQ(redovi[0].rfind("#  tp  sidro  razred  hef  dh  th  d0  hp   bp   ax   ay", 0), 0u)
      << redovi[0];
  // The anchors stand clear of the flange weld with room for the wrench: ax >= 109,9 + 40,75 mm
  // for the M27 nut (s = 41 mm).
  EXPECT_EQ(redovi[1].rfind("1  50  M27    8.8     375  68  17  30  390  200  155  45  39,77", 0),
            0u)
      << redovi[1];
  EXPECT_EQ(redovi[6].rfind(
                "Potrebna debljina ploče s unesenim sidrima i pločom: tp za krutu ploču: ", 0),
            0u)
      << redovi[6];
  EXPECT_EQ(r.Izlaz.find("prekinuta"), std::string::npos);
}

TEST_F(CliDimenzioniraj, NoviSpojMijenjaSamoPoljaDimenzioniranja) {
  const fs::path novi = Mapa / "novi.sid";
  const TIshodCli r = PokreniCli({"dimenzioniraj", Spoj(), "-o", novi});
  ASSERT_EQ(r.Status, IzlazOk) << r.Greske;
  const auto prije = Kljucevi(Procitaj(Spoj()));
  const auto poslije = Kljucevi(Procitaj(novi));
  const std::set<std::string> dopusteno = {"Tp", "Hef", "Dh", "Th", "D0", "Sidro", "Razred"};
  ASSERT_EQ(prije.size(), poslije.size());
  int promijenjeno = 0;
  for (const auto& [kljuc, vrijednost] : prije) {
    SCOPED_TRACE(kljuc);
    ASSERT_EQ(poslije.count(kljuc), 1u);
    if (poslije.at(kljuc) == vrijednost) continue;
    ++promijenjeno;
    EXPECT_EQ(dopusteno.count(kljuc), 1u) << vrijednost << " -> " << poslije.at(kljuc);
  }
  EXPECT_GT(promijenjeno, 0);

  // The new joint passes every combination it kept.
  const TIshodCli p = PokreniCli({"proracun", novi});
  EXPECT_EQ(p.Status, IzlazOk) << p.Izlaz;
  EXPECT_TRUE(Sadrzi(p.Izlaz, "K3"));
}

TEST_F(CliDimenzioniraj, NistaNeProlaziINistaSeNeZapisuje) {
  std::ofstream(Mapa / "teski.csv") << "Naziv;NEd;MEd;VEd\nT;-3000;900;900\n";
  const fs::path novi = Mapa / "novi.sid";
  const TIshodCli r =
      PokreniCli({"dimenzioniraj", Spoj(), "--kombinacije", Mapa / "teski.csv", "-o", novi});
  EXPECT_EQ(r.Status, IzlazNeZadovoljava);
  EXPECT_EQ(r.Izlaz.rfind("Nijedan kandidat ne zadovoljava sve kombinacije. Kandidat s najmanjom "
                          "najvećom iskorištenošću (",
                          0),
            0u)
      << r.Izlaz;
  EXPECT_NE(r.Izlaz.find("Potrebna debljina ploče s unesenim sidrima i pločom: nijedna debljina iz "
                         "popisa ne zadovoljava"),
            std::string::npos);
  EXPECT_FALSE(fs::exists(novi));
}

// The search knows only the anchors outside the flanges: a base with its anchors between them
// is refused before any candidate, with exit status 2 and nothing written.
TEST_F(CliDimenzioniraj, RasporedIzmeduPojasnicaSeOdbija) {
  // Valid joints of either layout: two anchors on the axis, or four 2 ax = 80 apart.
  for (const char* ax : {"0", "40"}) {
    const std::string raspored = ax == std::string("0") ? "1" : "2";
    SCOPED_TRACE(raspored);
    const fs::path zglobni = Mapa / "zglobni.sid", novi = Mapa / "novi.sid";
    ASSERT_EQ(PokreniCli({"spremi", zglobni, "--polje", "Raspored=" + raspored, "--polje", "MEd=0",
                          "--polje", std::string("Ax=") + ax})
                  .Status,
              IzlazOk);
    EXPECT_NE(PokreniCli({"proracun", zglobni}).Status, IzlazGreskeUlaza);
    const TIshodCli r = PokreniCli({"dimenzioniraj", zglobni, "-o", novi});
    EXPECT_EQ(r.Status, IzlazGreskeUlaza);
    EXPECT_EQ(r.Greske,
              "Automatsko dimenzioniranje radi samo za raspored \"2 + 2 sidra izvan "
              "pojasnica\".\n");
    EXPECT_EQ(r.Izlaz, "");
    EXPECT_FALSE(fs::exists(novi));
  }
}

TEST_F(CliDimenzioniraj, NeuspjeloPisanjeNeOstavljaNista) {
  // The target is a folder: the write fails and nothing new appears beside it.
  fs::create_directory(Mapa / "mapa.sid");
  const auto prije = std::distance(fs::directory_iterator(Mapa), fs::directory_iterator());
  const TIshodCli r = PokreniCli({"dimenzioniraj", Spoj(), "-o", Mapa / "mapa.sid"});
  EXPECT_EQ(r.Status, IzlazDatoteka);
  EXPECT_TRUE(Sadrzi(r.Greske, "mapa.sid"));
  EXPECT_EQ(std::distance(fs::directory_iterator(Mapa), fs::directory_iterator()), prije);
  EXPECT_TRUE(fs::is_empty(Mapa / "mapa.sid"));

  const TIshodCli m = PokreniCli({"dimenzioniraj", Spoj(), "-o", Mapa / "nema" / "novi.sid"});
  EXPECT_EQ(m.Status, IzlazDatoteka);
  EXPECT_FALSE(fs::exists(Mapa / "nema"));
}

TEST_F(CliDimenzioniraj, StatusiGresaka) {
  struct TRed {
    std::vector<std::string> Argumenti;
    int Status;
  } redovi[] = {
      {{"dimenzioniraj", "--brzo"}, IzlazNaredba},
      {{"dimenzioniraj", "a.sid", "b.sid"}, IzlazNaredba},
      {{"dimenzioniraj", "-o"}, IzlazNaredba},
      {{"dimenzioniraj", "--format", "xml"}, IzlazNaredba},
      {{"dimenzioniraj", (Podaci / "nema.sid").string()}, IzlazDatoteka},
      {{"dimenzioniraj", (Podaci / "neispravan_broj.sid").string()}, IzlazGreskeUlaza},
  };
  for (const TRed& red : redovi) {
    SCOPED_TRACE(red.Argumenti.back());
    const TIshodCli r = PokreniCli(red.Argumenti);
    EXPECT_EQ(r.Status, red.Status);
    EXPECT_NE(r.Greske, "");
    EXPECT_EQ(r.Izlaz, "");
  }
}

}  // namespace

// A foundation depth typed with three zeros too many: the search and the hef diagram end as for
// an ordinary foundation, the search with the same cheapest candidate.
TEST_F(CliDimenzioniraj, DubokiTemelj) {
  const TIshodCli obican = PokreniCli({"dimenzioniraj", Spoj()});
  ASSERT_EQ(obican.Status, IzlazOk);
  for (const char* Hf : {"1000000", "1e9"}) {
    SCOPED_TRACE(Hf);
    const fs::path d = Mapa / "d.sid";
    ASSERT_EQ(
        PokreniCli({"spremi", d, "--ucitaj", Spoj(), "--polje", std::string("Hf=") + Hf}).Status,
        IzlazOk);
    const TIshodCli r = PokreniCli({"dimenzioniraj", d});
    EXPECT_EQ(r.Status, IzlazOk) << r.Greske;
    EXPECT_EQ(r.Greske, "");
    EXPECT_EQ(RedoviTeksta(r.Izlaz).at(1), RedoviTeksta(obican.Izlaz).at(1));
    const TIshodCli g = PokreniCli({"dijagram", "hef", d, "-o", Mapa / "hef.svg"});
    EXPECT_EQ(g.Status, IzlazOk) << g.Greske;
    EXPECT_TRUE(fs::exists(Mapa / "hef.svg"));
  }
}

// The stiffness diagram on the command line: written for a parameter of the joint, refused with
// status 4 and nothing written against the load factor or for an unknown quantity.
TEST_F(CliDimenzioniraj, DijagramKrutosti) {
  const TIshodCli r =
      PokreniCli({"dijagram", "tp", Spoj(), "--velicina", "sjini", "-o", Mapa / "sjini.svg"});
  EXPECT_EQ(r.Status, IzlazOk) << r.Greske;
  std::ifstream f(Mapa / "sjini.svg");
  const std::string svg((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_NE(svg.find("Sj,ini [kNm/rad]"), std::string::npos);
  EXPECT_NE(svg.find("granica krutog spoja 71772 kNm/rad (nepridržani okvir)"), std::string::npos);
  struct TRed {
    std::vector<std::string> Argumenti;
    std::string Greske;
  } redovi[] = {
      {{"lambda", "--velicina", "sjini"},
       "Krutost Sj,ini crta se prema tp, hef, sidro ili razred, ne prema faktoru opterećenja.\n"},
      {{"tp", "--velicina", "krutost"},
       "Nepoznata veličina dijagrama: krutost (zadajte eta ili sjini)\n"},
  };
  for (const TRed& red : redovi) {
    SCOPED_TRACE(red.Argumenti[0] + " " + red.Argumenti[2]);
    std::vector<std::string> a = {"dijagram"};
    a.insert(a.end(), red.Argumenti.begin(), red.Argumenti.end());
    a.insert(a.end(), {Spoj(), "-o", (Mapa / "ne.svg").string()});
    const TIshodCli g = PokreniCli(a);
    EXPECT_EQ(g.Status, IzlazNaredba);
    EXPECT_NE(g.Greske.find(red.Greske), std::string::npos) << g.Greske;
    EXPECT_FALSE(fs::exists(Mapa / "ne.svg"));
  }
}

// Whatever escapes a command ends it with a message and status 3, never an abort.
TEST(CliBezIznimke, IznimkaPostajePoruka) {
  struct TRed {
    const char* Naziv;
    std::function<int()> Naredba;
    int Status;
    std::string Greske;
  } redovi[] = {
      {"memorija", []() -> int { throw std::bad_alloc(); }, IzlazDatoteka,
       "Naredba dimenzioniraj je prekinuta: nema dovoljno memorije.\n"},
      {"sustav", []() -> int { throw std::runtime_error("disk"); }, IzlazDatoteka,
       "Naredba dimenzioniraj je prekinuta: pogreška sustava (disk).\n"},
      {"nepoznato", []() -> int { throw 7; }, IzlazDatoteka,
       "Naredba dimenzioniraj je prekinuta: nepoznata pogreška.\n"},
      {"bez_iznimke", [] { return IzlazNeZadovoljava; }, IzlazNeZadovoljava, ""},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Naziv);
    std::ostringstream izlaz, greske;
    TCliOkolina o{izlaz, greske, {}, "soffice"};
    EXPECT_EQ(BezIznimke("dimenzioniraj", o, r.Naredba), r.Status);
    EXPECT_EQ(greske.str(), r.Greske);
    EXPECT_EQ(izlaz.str(), "");
  }
}

// The progress line: its words, nothing before the delay, one line rewritten in place (at most
// ten times a second) and cleared at the end.
TEST(CliNapredak, RedakNaTerminalu) {
  EXPECT_EQ(TNapredakNaTerminalu::Redak({3'500'000, 10'000'000}, 4),
            "Dimenzioniranje: 35 % (3500000 od 10000000 proračuna), 4 s");
  EXPECT_EQ(TNapredakNaTerminalu::Redak({0, 0}, 0),
            "Dimenzioniranje: 100 % (0 od 0 proračuna), 0 s");
  const std::string prvi = "Dimenzioniranje: 10 % (10 od 100 proračuna), 0 s";
  struct TRed {
    const char* Naziv;
    std::chrono::milliseconds Odgoda;
    std::string Ocekivano;
  } redovi[] = {
      {"odmah", std::chrono::milliseconds(0),
       "\r" + prvi + "\r" + std::string(BrojZnakovaUtf8(prvi), ' ') + "\r"},
      {"nakon_sata", std::chrono::hours(1), ""},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Naziv);
    std::ostringstream greske;
    {
      TNapredakNaTerminalu n(greske, r.Odgoda);
      n({10, 100});
      n({20, 100});  // within a tenth of a second of the first
    }
    EXPECT_EQ(greske.str(), r.Ocekivano);
  }
}
