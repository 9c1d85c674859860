// dunvek-cli izvjestaj --format tekst: the report of the default joint and of a project file,
// and the refusals with their exit statuses and messages.
#include <gtest/gtest.h>

#include "Datoteke.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Brojevi.h"
#include "Cli.h"
#include "Dijagram.h"
#include "Izvjestaj.h"
#include "Katalozi.h"
#include "Proracun.h"
#include "TekstIzlaz.h"
#include "UcitajSpoj.h"
#include "WordIzvjestaj.h"

namespace {
struct TPokretanje {
  int status;
  std::string out, err;
};

TPokretanje Pokreni(const std::vector<std::string>& argumenti) {
  std::ostringstream out, err;
  TCliOkolina o{out, err, {}};
  std::vector<const char*> argv{"dunvek-cli", "izvjestaj"};
  for (const std::string& a : argumenti) argv.push_back(a.c_str());
  const int status = IzvrsiCli(static_cast<int>(argv.size()), argv.data(), o);
  return {status, out.str(), err.str()};
}

std::string Podaci(const std::string& ime) {
  return std::string(DUNVEK_TEST_DATA) + "/izvjestaj/" + ime;
}

TEST(CliIzvjestaj, ZadaniSpojKaoTekst) {
  const TPokretanje p = Pokreni({"--format", "tekst", "--datum", "01.02.2025."});
  EXPECT_EQ(p.status, IzlazOk);
  EXPECT_EQ(p.err, "");
  // The report of the default joint with the start-up texts of the form in the input table.
  std::ostringstream s;
  TTekstIzlaz izlaz(s);
  const TUlaz U = ZadaniUlaz();
  TRez R;
  Proracun(U, R);
  NapisiIzvjestaj(izlaz, U, R, "01.02.2025.", DodatakIzObrasca(ZadaniObrazac()));
  EXPECT_EQ(p.out, s.str());
  EXPECT_NE(p.out.find("Red: γM0 / γM2 | 1,0 / 1,25 | -\n"), std::string::npos);
}

TEST(CliIzvjestaj, BezDatumaDanasnjiDatum) {
  const TPokretanje p = Pokreni({"--format", "tekst"});
  EXPECT_EQ(p.status, IzlazOk);
  EXPECT_NE(p.out.find("Odlomak: Datum proračuna: " + DanasnjiDatum() + "\n"), std::string::npos);
}

// The input table shows the fields as typed: a plate of 12,5 mm stays 12,5, a point becomes the
// report's comma, and a text with extra zeros keeps them.
TEST(CliIzvjestaj, UlazKakoJeUpisan) {
  TObrazac O = ZadaniObrazac();
  O.Polja[4] = "12,5";
  O.Polja[23] = " 1.250 ";
  O.Polja[27] = "0,20";
  const TSpoj S = IzracunajObrazac(O);
  ASSERT_TRUE(S.Rez.Ok);
  std::ostringstream s;
  TTekstIzlaz izlaz(s);
  NapisiIzvjestaj(izlaz, S.Ulaz, S.Rez, "01.02.2025.", DodatakIzObrasca(S.Obrazac));
  const std::string t = s.str();
  EXPECT_NE(t.find("Red: Ploča hp / bp / tp | 420 / 300 / 12,5 | mm\n"), std::string::npos);
  EXPECT_NE(t.find("Red: γM0 / γM2 | 1,0 / 1,250 | -\n"), std::string::npos);
  EXPECT_NE(t.find("Red: Cf,d (koeficijent trenja) | 0,20 | -\n"), std::string::npos);
}

// The values of the file reach the report: the same text as the modified default joint.
TEST(CliIzvjestaj, ProjektnaDatoteka) {
  const TPokretanje p =
      Pokreni({Podaci("bez_upozorenja.sid"), "--datum", "01.02.2025.", "--format", "tekst"});
  EXPECT_EQ(p.status, IzlazOk);
  EXPECT_EQ(p.err, "");
  TUlaz U = ZadaniUlaz();
  U.Tp = 35;
  U.MEd = 30;
  TRez R;
  Proracun(U, R);
  std::ostringstream s;
  TTekstIzlaz izlaz(s);
  NapisiIzvjestaj(izlaz, U, R, "01.02.2025.",
                  DodatakIzObrasca(UcitajSpoj(Podaci("bez_upozorenja.sid")).Obrazac));
  EXPECT_EQ(p.out, s.str());
}

TEST(CliIzvjestaj, UlazSGreskamaOdbijen) {
  const TPokretanje p = Pokreni({Podaci("greske_ulaza.sid"), "--format", "tekst"});
  EXPECT_EQ(p.status, IzlazGreskeUlaza);
  EXPECT_EQ(p.out, "");
  EXPECT_EQ(p.err,
            "POGREŠKE U ULAZNIM PODACIMA:\n"
            " - Ploca mora biti veca od poprecnog presjeka stupa.\n"
            " - Sidra su izvan ploce u smjeru x.\n"
            " - Debljina ploce tp mora biti veca od nule.\n");
}

// The Word document never replaces the project file it was made from, however the path is
// spelt; the file stays as it was.
TEST(CliIzvjestaj, DokumentNePrebrisujeProjektnuDatoteku) {
  namespace fs = std::filesystem;
  const fs::path mapa =
      fs::temp_directory_path() /
      ("dunvek-cli-izvjestaj-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(mapa);
  fs::create_directories(mapa);
  const fs::path sid = mapa / "spoj.sid";
  fs::copy_file(Podaci("bez_upozorenja.sid"), sid);
  const std::string prije = Procitaj(sid.string());
  for (const fs::path& izlaz : {sid, mapa / "." / "spoj.sid"}) {
    SCOPED_TRACE(izlaz.string());
    const TPokretanje p = Pokreni({sid.string(), "-o", izlaz.string(), "--datum", "01.02.2025."});
    EXPECT_EQ(p.status, IzlazDatoteka);
    EXPECT_EQ(p.out, "");
    EXPECT_NE(p.err.find("prebrisao projektnu datoteku " + sid.string()), std::string::npos)
        << p.err;
    EXPECT_EQ(Procitaj(sid.string()), prije);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(mapa), fs::directory_iterator{}), 1);
  fs::remove_all(mapa);
}

TEST(CliIzvjestaj, DatotekaNePostoji) {
  const TPokretanje p = Pokreni({Podaci("nema.sid"), "--format", "tekst"});
  EXPECT_EQ(p.status, IzlazDatoteka);
  EXPECT_EQ(p.out, "");
  EXPECT_NE(p.err.find("nema.sid"), std::string::npos);
}

TEST(CliIzvjestaj, PogresnaNaredba) {
  struct TRed {
    std::vector<std::string> Argumenti;
    const char* Poruka;
  };
  const TRed redovi[] = {
      {{"--format", "odt"}, "Nepoznat format izvještaja: odt\n"},
      {{"--format"}, "Opcija --format traži vrijednost.\n"},
      {{"--format", "tekst", "--datum"}, "Opcija --datum traži vrijednost.\n"},
      {{"--nepoznata"}, "Nepoznata opcija: --nepoznata\n"},
      {{"a.sid", "b.sid"}, "Naredba izvjestaj prima samo jednu datoteku.\n"},
      {{"--format", "tekst", "-o", "a.docx"}, "Opcija -o vrijedi samo za Word i PDF izlaz.\n"},
      {{"--dijagram", "debljina"},
       "Nepoznat parametar dijagrama: debljina (zadajte tp, hef, sidro, razred, lambda)\n"},
      {{"--dijagram"}, "Opcija --dijagram traži vrijednost.\n"},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Poruka);
    const TPokretanje p = Pokreni(r.Argumenti);
    EXPECT_EQ(p.status, IzlazNaredba);
    EXPECT_EQ(p.out, "");
    EXPECT_EQ(p.err.rfind(r.Poruka, 0), 0u) << p.err;
  }
}
}  // namespace

// --dijagram puts the diagram right after the summary of checks: its paragraph, the figure
// numbered after the sketches, and for the load factor the reserve in words; the Word document
// gains the diagram as its sixth picture.
TEST(CliIzvjestaj, DijagramNakonSazetka) {
  const TPokretanje p =
      Pokreni({"--format", "tekst", "--datum", "01.02.2025.", "--dijagram", "lambda"});
  ASSERT_EQ(p.status, IzlazOk) << p.err;
  const std::size_t sazetak = p.out.find("Odlomak: Najveća iskorištenost:");
  ASSERT_NE(sazetak, std::string::npos);
  const std::size_t iza = p.out.find('\n', sazetak) + 1;
  const TSpoj S = UcitajSpoj(std::nullopt);
  const TDijagram D = IzracunajDijagram(S.Ulaz, S.Kombinacije, TParametarDijagrama::Lambda);
  ASSERT_TRUE(D.NajveciFaktor.has_value());
  const std::string ocekivano =
      "Odlomak: Dijagram prikazuje iskorištenost svake mjerodavne provjere (ovojnica "
      "kombinacija) u ovisnosti o jednom parametru; ostali podaci su kako su uneseni.\n"
      "Slika 6: Slika " +
      std::string(S.Rez.Vlak ? "6" : "5") +
      ". Dijagram iskorištenosti provjera: faktor opterećenja λ\n"
      "Odlomak: Najveći faktor koji zadovoljava: λ = " +
      BrojUTekst(*D.NajveciFaktor, 3) + ".\nOdlomak: Iznad njega: " + D.Ogranicenje + ".\n";
  EXPECT_EQ(p.out.substr(iza, ocekivano.size()), ocekivano);

  // Without the option the report has no diagram.
  const TPokretanje bez = Pokreni({"--format", "tekst", "--datum", "01.02.2025."});
  EXPECT_EQ(bez.out.find("Dijagram"), std::string::npos);

  TDodatakIzvjestaja dodatak = DodatakIzObrasca(S.Obrazac);
  dodatak.Dijagram = &D;
  const std::string docx = IzvjestajUWordBajtovi(S.Ulaz, S.Rez, "01.02.2025.", ",", dodatak);
  const int slika = S.Rez.Vlak ? 6 : 5;
  EXPECT_NE(docx.find("word/media/slika" + std::to_string(slika) + ".emf"), std::string::npos);
  EXPECT_EQ(docx.find("word/media/slika" + std::to_string(slika + 1) + ".emf"), std::string::npos);
}
