// dunvek-cli skica: the drawing calls as text, the SVG file, and the refusals with their exit
// statuses and messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Cli.h"
#include "Datoteke.h"
#include "ZapisSkice.h"

namespace fs = std::filesystem;

namespace {

// Outcome of one command run: the exit status plus everything written to standard output and
// standard error.
struct TPokretanje {
  int status;
  std::string out, err;
};

// Prepends the program name and the "skica" command to the arguments; the pointers in argv point
// into the caller's strings, which outlive the call. Without a hook, PNG output is refused; the
// decimal sign defaults to a point.
TPokretanje Pokreni(const std::vector<std::string>& argumenti, TPngIscrtavac png = {},
                    const std::string& decimalniZnak = ".") {
  std::ostringstream out, err;
  TCliOkolina o{out, err, std::move(png), decimalniZnak};
  std::vector<const char*> argv{"dunvek-cli", "skica"};
  for (const std::string& a : argumenti) argv.push_back(a.c_str());
  const int status = IzvrsiCli(static_cast<int>(argv.size()), argv.data(), o);
  return {status, out.str(), err.str()};
}

// Splits output into lines; getline drops each newline, so text ending in "\n" yields no empty
// last line, which keeps line counts equal to the golden files.
std::vector<std::string> Redovi(const std::string& tekst) {
  std::vector<std::string> r;
  std::istringstream s(tekst);
  for (std::string red; std::getline(s, red);) r.push_back(red);
  return r;
}

// Each test gets its own temporary folder named after the test, so tests don't share files. It is
// wiped before use, to clear leftovers from an aborted run, and again afterwards.
class CliSkicaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FMapa = fs::temp_directory_path() /
            ("dunvek_cli_skica_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(FMapa);
    fs::create_directories(FMapa);
  }
  void TearDown() override { fs::remove_all(FMapa); }
  std::string Datoteka(const std::string& ime, const std::string& sadrzaj) {
    const fs::path p = FMapa / ime;
    // Binary mode writes the content byte for byte, so "\r\n" line endings in project files reach
    // the loader unchanged.
    std::ofstream(p, std::ios::binary) << sadrzaj;
    return p.string();
  }
  fs::path FMapa;
};

// Sketches 1 to 5 of the default joint must match the golden transcripts line by line, with
// numbers allowed to differ by 1e-4.
TEST_F(CliSkicaTest, RecordingOfTheDefaultJoint) {
  for (int broj = 1; broj <= 5; ++broj) {
    SCOPED_TRACE(broj);
    const TPokretanje r = Pokreni({std::to_string(broj), "--format", "zapis"});
    EXPECT_EQ(r.status, IzlazOk);
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> zlatni = ReciDatoteke(
        std::string(DUNVEK_TEST_DATA) + "/skice/skica" + std::to_string(broj) + ".txt");
    const std::vector<std::string> redovi = Redovi(r.out);
    ASSERT_EQ(redovi.size(), zlatni.size());
    for (std::size_t i = 0; i < redovi.size(); ++i)
      EXPECT_TRUE(IstiPoziv(zlatni[i], redovi[i], 1e-4)) << i;
  }
  // Number 0 is still accepted on the command line; it draws only the background rectangle and
  // exits normally.
  const TPokretanje r = Pokreni({"0", "--format", "zapis"});
  EXPECT_EQ(r.status, IzlazOk);
  EXPECT_EQ(r.out, "Pravokutnik ispuna=2 rub=2 0 0 1200 800\n");
}

// The decimal separator comes from the program's edge and reaches every one-decimal label.
TEST_F(CliSkicaTest, DecimalSeparatorOfTheEnvironment) {
  struct {
    int Skica;
    const char* Tocka;
  } const redovi[] = {{2, "\"NEd = 150.00 kN\""}, {2, "\"VEd = 40.00 kN\""},
                      {2, "\"FT = 182.67 kN\""},  {4, "\"mx = 52.1\""},
                      {4, "\"c = 38.9 mm\""},     {4, "\"fjd = 32.28 MPa\""},
                      {5, "\"VEd = 40.00 kN\""}};
  // Each case runs the same sketch twice, once with the point and once with the comma, and builds
  // the comma version it expects from the point output.
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Tocka);
    const std::string s = std::to_string(r.Skica);
    const std::string tocka = Pokreni({s, "--format", "zapis"}).out;
    const std::string zarez = Pokreni({s, "--format", "zapis"}, {}, ",").out;
    ASSERT_NE(tocka.find(r.Tocka), std::string::npos) << tocka;
    std::string ocekivano = tocka;
    // Only the labels' decimals change: the point inside each such label text becomes a comma.
    for (const char* oznaka :
         {"\"NEd = ", "\"VEd = ", "\"MEd = ", "\"mx = ", "\"c = ", "\"FT = ", "\"FT2 = ", "\"FC = ",
          "\"FC2 = ", "\"FT,Ed = ", "\"FT,Ed + Q = ", "\"Q = ", "\"FC,Ed = ", "\"fjd = "}) {
      // Only the first point after a label prefix counts, and only if it lies before the end of
      // that line. For example, "\"fjd = 32.28 MPa\"" becomes "\"fjd = 32,28 MPa\"", while points
      // elsewhere stay as they are.
      for (std::size_t i = ocekivano.find(oznaka); i != std::string::npos;
           i = ocekivano.find(oznaka, i + 1)) {
        const std::size_t t = ocekivano.find('.', i);
        if (t < ocekivano.find('\n', i)) ocekivano[t] = ',';
      }
    }
    EXPECT_EQ(zarez, ocekivano);
    // Guards against an empty check: if no label held a decimal point, both runs would be equal
    // and the comparison above would pass for nothing.
    EXPECT_NE(zarez, tocka);
  }
}

TEST_F(CliSkicaTest, SvgFileAndPngThroughTheHook) {
  // The extension ".SVG" is in upper case, which shows the extension match ignores case.
  const fs::path svg = FMapa / "Skica.SVG";
  TPokretanje r = Pokreni({"3", "-o", svg.string()});
  EXPECT_EQ(r.status, IzlazOk);
  std::ifstream f(svg);
  std::string prvi;
  std::getline(f, prvi);
  EXPECT_EQ(prvi, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

  int pozvano = 0;
  // The hook receives the sketch number, input, results, width and decimal sign. It returns the
  // image bytes and clears the error text to report success.
  auto png = [&](int skica, const TUlaz& U, const TRez& R, int sirina, const std::string& znak,
                 std::string& greska) {
    EXPECT_EQ(znak, ".");
    ++pozvano;
    EXPECT_EQ(skica, 4);
    EXPECT_TRUE(R.Ok);
    EXPECT_EQ(U.Hp, 420);
    EXPECT_EQ(sirina, 600);
    greska.clear();
    return std::string("\x89PNG slika");
  };
  const fs::path a = FMapa / "a.png";
  r = Pokreni({"4", "-o", a.string(), "--sirina", "600"}, png);
  EXPECT_EQ(r.status, IzlazOk);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(pozvano, 1);
  EXPECT_EQ(Procitaj(a), "\x89PNG slika");

  // A picture that cannot be made writes nothing; one that cannot be written names the file.
  auto neuspjeh = [](int, const TUlaz&, const TRez&, int sirina, const std::string&,
                     std::string& greska) {
    EXPECT_EQ(sirina, 1200);  // the default width
    greska = "Slika se ne može stvoriti.";
    return std::string();
  };
  // An empty image with an error text gives a file status and the error text plus a newline, and
  // no file is created.
  const fs::path b = FMapa / "b.png";
  r = Pokreni({"1", "-o", b.string()}, neuspjeh);
  EXPECT_EQ(r.status, IzlazDatoteka);
  EXPECT_EQ(r.err, "Slika se ne može stvoriti.\n");
  EXPECT_FALSE(fs::exists(b));
  auto slika = [](int, const TUlaz&, const TRez&, int, const std::string&, std::string&) {
    return std::string("P");
  };
  // A missing folder is reported with the same message for PNG and SVG paths, and the message
  // names the path.
  for (const fs::path& nema : {FMapa / "nema" / "c.png", FMapa / "nema" / "c.svg"}) {
    SCOPED_TRACE(nema);
    r = Pokreni({"1", "-o", nema.string()}, slika);
    EXPECT_EQ(r.status, IzlazDatoteka);
    EXPECT_EQ(r.err, "Datoteka \"" + nema.string() + "\" se ne može zapisati: mapa ne postoji.\n");
  }
}

TEST_F(CliSkicaTest, RefusedCommandLines) {
  struct {
    std::vector<std::string> argumenti;
    const char* poruka;
  } redovi[] = {
      {{}, "Naredba skica traži broj skice (1 do 5).\n"},
      {{"dva", "--format", "zapis"}, "Broj skice mora biti cijeli broj: dva\n"},
      {{"1.5", "--format", "zapis"}, "Broj skice mora biti cijeli broj: 1.5\n"},
      {{"1"}, "Zadajte -o IZLAZ.svg|IZLAZ.png ili --format zapis.\n"},
      {{"1", "--format", "svg"}, "Nepoznat format: svg\n"},
      {{"1", "--format", "zapis", "-o", "a.svg"}, "Zadajte ili -o IZLAZ ili --format zapis.\n"},
      {{"1", "-o"}, "Opcija -o traži vrijednost.\n"},
      {{"1", "-o", "a.pdf"}, "Izlazna datoteka mora imati nastavak .svg ili .png: a.pdf\n"},
      {{"1", "-o", "svg"}, "Izlazna datoteka mora imati nastavak .svg ili .png: svg\n"},
      {{"1", "-o", "a.png"}, "Ovaj program je izgrađen bez iscrtavanja PNG slika; zadajte .svg.\n"},
      {{"1", "-o", "a.png", "--sirina", "0"},
       "Širina slike mora biti cijeli broj od 12 do 6000 piksela: 0\n"},
      {{"1", "-o", "a.png", "--sirina", "12x"},
       "Širina slike mora biti cijeli broj od 12 do 6000 piksela: 12x\n"},
      {{"1", "--boja", "x"}, "Nepoznata opcija: --boja\n"},
      {{"1", "a.sid", "b.sid", "--format", "zapis"},
       "Naredba skica prima jednu datoteku spoja: b.sid\n"},
  };
  // Every refused line must exit with the command status, print exactly the message and nothing on
  // output. Note that "1.5" is not a whole number, "svg" has no extension, and "a.png" fails
  // because no hook is given.
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.poruka);
    const TPokretanje p = Pokreni(r.argumenti);
    EXPECT_EQ(p.status, IzlazNaredba);
    EXPECT_EQ(p.err, r.poruka);
    EXPECT_EQ(p.out, "");
  }
}

TEST_F(CliSkicaTest, JointWithInputErrorsIsRefused) {
  // Hp=0 is enough to make the input invalid; the header line and at least one error follow on
  // standard error.
  const std::string sid = Datoteka("los.sid", "[Podaci]\r\nHp=0\r\n");
  const fs::path svg = FMapa / "x.svg";
  const TPokretanje r = Pokreni({"1", sid, "-o", svg.string()});
  EXPECT_EQ(r.status, IzlazGreskeUlaza);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(Redovi(r.err).at(0), "POGREŠKE U ULAZNIM PODACIMA:");
  EXPECT_GE(Redovi(r.err).size(), 2u);
  // The refusal happens before any writing, so no SVG file appears.
  EXPECT_FALSE(fs::exists(svg));
}

TEST_F(CliSkicaTest, FileFromTheProjectAndUnreadableFiles) {
  // Only Hp is set in the file. The label "hp = 450" shows the file's value replaced the default
  // in the drawing.
  const std::string sid = Datoteka("siri.sid", "[Podaci]\r\nHp=450\r\n");
  TPokretanje r = Pokreni({"1", sid, "--format", "zapis"});
  EXPECT_EQ(r.status, IzlazOk);
  EXPECT_NE(r.out.find("\"hp = 450\""), std::string::npos);

  const std::string nema = (FMapa / "nema.sid").string();
  // A file that does not exist gives a file status, and the message names the file's path.
  r = Pokreni({"1", nema, "--format", "zapis"});
  EXPECT_EQ(r.status, IzlazDatoteka);
  EXPECT_NE(r.err.find(nema), std::string::npos);
  EXPECT_EQ(r.out, "");
}

}  // namespace
