// dunvek-cli skica: the drawing calls as text, the SVG file, and the refusals with their exit
// statuses and messages.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Cli.h"
#include "Pomoc.h"
#include "ZapisSkice.h"

namespace fs = std::filesystem;

namespace {

// dunvek-cli skica with the given arguments.
TIshodCli Pokreni(std::vector<std::string> argumenti, TPngIscrtavac png = {}) {
  // The subcommand name is put first so each case lists only the skica arguments. The renderer is
  // handed on to PokreniCli, and its default empty value makes the command behave as a build
  // without PNG rendering, which is what the a.png refusal further down expects.
  argumenti.insert(argumenti.begin(), "skica");
  return PokreniCli(std::move(argumenti), std::move(png));
}

// Each test gets its own temporary folder, Mapa, so output files from one test never meet
// another's.
class CliSkica : public TPrivremenaMapa {};

TEST_F(CliSkica, ZapisZadanogSpoja) {
  // Sketches 1 to 5 are the numbers the refusal message names. Each one's text output is split
  // into lines and compared with the recorded form KaoZapisSkice holds for that number.
  for (int broj = 1; broj <= 5; ++broj) {
    SCOPED_TRACE(broj);
    const TIshodCli r = Pokreni({std::to_string(broj), "--format", "zapis"});
    EXPECT_EQ(r.Status, IzlazOk);
    EXPECT_EQ(r.Greske, "");
    EXPECT_TRUE(KaoZapisSkice(RedoviTeksta(r.Izlaz), broj));
  }
  // Number 0 is still accepted with status OK, and its whole output is the single rectangle line
  // shown.
  const TIshodCli r = Pokreni({"0", "--format", "zapis"});
  EXPECT_EQ(r.Status, IzlazOk);
  EXPECT_EQ(r.Izlaz, "Pravokutnik ispuna=2 rub=2 0 0 1200 800\n");
}

// The labels write their decimals with the comma, as the report does, whatever the user's
// regional settings: every number of the default joint's labels, none with a decimal point.
TEST_F(CliSkica, DecimalniZarezUOznakama) {
  // Each row pairs a sketch number with a quoted label that its output must contain, written with
  // decimal commas.
  struct {
    int Skica;
    const char* Oznaka;
  } const redovi[] = {{2, "\"NEd = 150,00 kN\""}, {2, "\"VEd = 40,00 kN\""},
                      {2, "\"FT = 182,67 kN\""},  {4, "\"mx = 52,1\""},
                      {4, "\"c = 38,9 mm\""},     {4, "\"fjd = 32,28 MPa\""},
                      {5, "\"VEd = 40,00 kN\""}};
  // Each label is looked up, quotes included, in that sketch's text output; on failure the whole
  // output is printed.
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Oznaka);
    const std::string zapis = Pokreni({std::to_string(r.Skica), "--format", "zapis"}).Izlaz;
    EXPECT_NE(zapis.find(r.Oznaka), std::string::npos) << zapis;
  }
  // Second pass: every quoted label of every sketch is scanned, so no number slips through with a
  // decimal point.
  for (int broj = 1; broj <= 5; ++broj) {
    SCOPED_TRACE(broj);
    for (const std::string& red :
         RedoviTeksta(Pokreni({std::to_string(broj), "--format", "zapis"}).Izlaz)) {
      // Only the part from the first quote on is checked. Lines without a quote carry no label and
      // are skipped.
      const std::size_t navodnik = red.find('"');
      if (navodnik == std::string::npos) continue;
      const std::string tekst = red.substr(navodnik);
      // i runs from 1 to the second-to-last character so that i - 1 and i + 1 always stay inside
      // the text. A point fails only when it sits between two digits: in "52.1" the '.' has '2'
      // before it and '1' after it. The cast to unsigned char keeps isdigit defined for the bytes
      // of non-ASCII letters.
      for (std::size_t i = 1; i + 1 < tekst.size(); ++i)
        EXPECT_FALSE(tekst[i] == '.' && std::isdigit(static_cast<unsigned char>(tekst[i - 1])) &&
                     std::isdigit(static_cast<unsigned char>(tekst[i + 1])))
            << tekst;
    }
  }
}

// The upper-case extension .SVG is still taken as an SVG file, since the run below succeeds.
TEST_F(CliSkica, SvgDatotekaIPngKrozIscrtavac) {
  const fs::path svg = Mapa / "Skica.SVG";
  TIshodCli r = Pokreni({"3", "-o", svg.string()});
  EXPECT_EQ(r.Status, IzlazOk);
  // Only the first line is checked, and it must be the XML declaration.
  std::ifstream f(svg);
  std::string prvi;
  std::getline(f, prvi);
  EXPECT_EQ(prvi, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

  int pozvano = 0;
  // The fake renderer counts its calls and checks what the command hands it: sketch 4, a
  // successful result of the default joint (hp 420) and the width from --sirina. It then clears
  // the error and returns bytes, which the command must write to the file unchanged.
  auto png = [&](int skica, const TUlaz& U, const TRez& R, int sirina, std::string& greska) {
    ++pozvano;
    EXPECT_EQ(skica, 4);
    EXPECT_TRUE(R.Ok);
    EXPECT_EQ(U.Hp, 420);
    EXPECT_EQ(sirina, 600);
    greska.clear();
    return std::string("\x89PNG slika");
  };
  const fs::path a = Mapa / "a.png";
  r = Pokreni({"4", "-o", a.string(), "--sirina", "600"}, png);
  EXPECT_EQ(r.Status, IzlazOk);
  EXPECT_EQ(r.Greske, "");
  EXPECT_EQ(pozvano, 1);
  EXPECT_EQ(Procitaj(a), "\x89PNG slika");

  // A picture that cannot be made writes nothing; one that cannot be written names the file.
  auto neuspjeh = [](int, const TUlaz&, const TRez&, int sirina, std::string& greska) {
    EXPECT_EQ(sirina, 1200);  // the default width
    greska = "Slika se ne može stvoriti.";
    return std::string();
  };
  const fs::path b = Mapa / "b.png";
  r = Pokreni({"1", "-o", b.string()}, neuspjeh);
  // The renderer's message becomes the error text with a newline added, the status is
  // IzlazDatoteka, and no file is left behind.
  EXPECT_EQ(r.Status, IzlazDatoteka);
  EXPECT_EQ(r.Greske, "Slika se ne može stvoriti.\n");
  EXPECT_FALSE(fs::exists(b));
  // This renderer always succeeds, so any failure below can come only from writing the file.
  auto slika = [](int, const TUlaz&, const TRez&, int, std::string&) { return std::string("P"); };
  // A missing folder is reported with the same message for .png and .svg output.
  for (const fs::path& nema : {Mapa / "nema" / "c.png", Mapa / "nema" / "c.svg"}) {
    SCOPED_TRACE(nema);
    r = Pokreni({"1", "-o", nema.string()}, slika);
    EXPECT_EQ(r.Status, IzlazDatoteka);
    EXPECT_EQ(r.Greske,
              "Datoteka \"" + nema.string() + "\" se ne može zapisati: mapa ne postoji.\n");
  }
}

// No renderer is passed here. The row with a.png and --sirina 0 still gets the width message
// rather than the build message, so the width is checked before the command looks for a renderer.
TEST_F(CliSkica, OdbijeniNaredbeniRetci) {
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
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.poruka);
    EXPECT_TRUE(Odbijeno(Pokreni(r.argumenti), IzlazNaredba, r.poruka));
  }
}

// The sketch number and the picture width are read by the same whole-number rule as the
// project file's values: one leading "+" is a sign, a second sign or a sign alone is no number.
TEST_F(CliSkica, PredznakBrojaKaoUProjektnojDatoteci) {
  // The width the renderer last received. It is reset before each run, so a run that never reaches
  // the renderer leaves 0.
  int sirina = 0;
  auto png = [&](int, const TUlaz&, const TRez&, int s, std::string& greska) {
    sirina = s;
    greska.clear();
    return std::string("P");
  };
  const std::string a = (Mapa / "a.png").string();
  struct {
    std::vector<std::string> argumenti;
    std::vector<std::string> kaoDa;  // the same command without the "+"; empty when refused
    const char* poruka;
  } redovi[] = {
      {{"+3", "--format", "zapis"}, {"3", "--format", "zapis"}, ""},
      {{"1", "-o", a, "--sirina", "+600"}, {"1", "-o", a, "--sirina", "600"}, ""},
      {{"++3", "--format", "zapis"}, {}, "Broj skice mora biti cijeli broj: ++3\n"},
      {{"+-3", "--format", "zapis"}, {}, "Broj skice mora biti cijeli broj: +-3\n"},
      {{"+", "--format", "zapis"}, {}, "Broj skice mora biti cijeli broj: +\n"},
      {{" 3", "--format", "zapis"}, {}, "Broj skice mora biti cijeli broj:  3\n"},
      {{"1", "-o", a, "--sirina", "+"},
       {},
       "Širina slike mora biti cijeli broj od 12 do 6000 piksela: +\n"},
      {{"1", "-o", a, "--sirina", "+-600"},
       {},
       "Širina slike mora biti cijeli broj od 12 do 6000 piksela: +-600\n"},
  };
  // A refused row must fail with its message. An accepted row is run again without the "+", and
  // both runs must agree on status, output and width; for example "+600" must reach the renderer
  // as 600, just as "600" does.
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.argumenti.front() + " " + r.argumenti.back());
    sirina = 0;
    const TIshodCli sa = Pokreni(r.argumenti, png);
    if (r.kaoDa.empty()) {
      EXPECT_TRUE(Odbijeno(sa, IzlazNaredba, r.poruka));
      continue;
    }
    // The width is saved before the second run overwrites it.
    const int sirinaSa = sirina;
    sirina = 0;
    const TIshodCli bez = Pokreni(r.kaoDa, png);
    EXPECT_EQ(sa.Status, IzlazOk) << sa.Greske;
    EXPECT_EQ(sa.Status, bez.Status);
    EXPECT_EQ(sa.Izlaz, bez.Izlaz);
    EXPECT_EQ(sirinaSa, sirina);
  }
}

// The file has CRLF lines, as project files do, and hp = 0. It must be refused with the
// input-error header followed by at least one error line, and no SVG may be written.
TEST_F(CliSkica, SpojSGreskamaUlazaSeOdbija) {
  const std::string sid = Datoteka("los.sid", "[Podaci]\r\nHp=0\r\n");
  const fs::path svg = Mapa / "x.svg";
  const TIshodCli r = Pokreni({"1", sid, "-o", svg.string()});
  EXPECT_EQ(r.Status, IzlazGreskeUlaza);
  EXPECT_EQ(r.Izlaz, "");
  EXPECT_EQ(RedoviTeksta(r.Greske).at(0), "POGREŠKE U ULAZNIM PODACIMA:");
  EXPECT_GE(RedoviTeksta(r.Greske).size(), 2u);
  EXPECT_FALSE(fs::exists(svg));
}

// A project file that sets only Hp is accepted, and the changed value shows up in the sketch's
// label.
TEST_F(CliSkica, ProjektnaDatotekaINecitljiveDatoteke) {
  const std::string sid = Datoteka("siri.sid", "[Podaci]\r\nHp=450\r\n");
  TIshodCli r = Pokreni({"1", sid, "--format", "zapis"});
  EXPECT_EQ(r.Status, IzlazOk);
  EXPECT_TRUE(Sadrzi(r.Izlaz, "\"hp = 450\""));

  // A project file that does not exist gives IzlazDatoteka, its path in the message and no output.
  const std::string nema = (Mapa / "nema.sid").string();
  r = Pokreni({"1", nema, "--format", "zapis"});
  EXPECT_EQ(r.Status, IzlazDatoteka);
  EXPECT_TRUE(Sadrzi(r.Greske, nema));
  EXPECT_EQ(r.Izlaz, "");
}

}  // namespace
