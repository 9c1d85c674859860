// dunvek-cli izvjestaj --format tekst: the report of the default joint and of a project file,
// and the refusals with their exit statuses and messages.
#include <gtest/gtest.h>

#include "Pomoc.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Brojevi.h"
#include "Cli.h"
#include "Dijagram.h"
#include "DodatakIzvjestaja.h"
#include "Izvjestaj.h"
#include "Katalozi.h"
#include "Proracun.h"
#include "TekstIzlaz.h"
#include "TekstPrepreke.h"
#include "UcitajSpoj.h"
#include "WordIzvjestaj.h"

namespace fs = std::filesystem;

namespace {
// dunvek-cli izvjestaj with the given arguments.
TIshodCli Pokreni(std::vector<std::string> argumenti) {
  argumenti.insert(argumenti.begin(), "izvjestaj");
  return PokreniCli(std::move(argumenti));
}

std::string Podaci(const std::string& ime) {
  return std::string(DUNVEK_TEST_DATA) + "/izvjestaj/" + ime;
}

TEST(CliIzvjestaj, ZadaniSpojKaoTekst) {
  const TIshodCli p = Pokreni({"--format", "tekst", "--datum", "01.02.2025."});
  EXPECT_EQ(p.Status, IzlazOk);
  EXPECT_EQ(p.Greske, "");
  // The report of the default joint with the start-up texts of the form in the input table.
  std::ostringstream s;
  TTekstIzlaz izlaz(s);
  const TUlaz U = ZadaniUlaz();
  TRez R;
  Proracun(U, R);
  NapisiIzvjestaj(izlaz, U, R, "01.02.2025.", DodatakIzObrasca(ZadaniObrazac()));
  EXPECT_EQ(p.Izlaz, s.str());
  EXPECT_TRUE(Sadrzi(p.Izlaz, "Red: γM0 / γM2 | 1,0 / 1,25 | -\n"));
}

TEST(CliIzvjestaj, BezDatumaDanasnjiDatum) {
  const TIshodCli p = Pokreni({"--format", "tekst"});
  EXPECT_EQ(p.Status, IzlazOk);
  EXPECT_TRUE(Sadrzi(p.Izlaz, "Odlomak: Datum proračuna: " + DanasnjiDatum() + "\n"));
}

// The input table shows the fields as typed: a plate of 12,5 mm stays 12,5, a point becomes the
// report's comma, and a text with extra zeros keeps them.
TEST(CliIzvjestaj, UlazKakoJeUpisan) {
  TObrazac O = ZadaniObrazac();
  O.Polja[4] = "12,5";
  O.Polja[plGM2] = " 1.250 ";
  O.Polja[plCfd] = "0,20";
  const TSpoj S = IzracunajObrazac(O);
  ASSERT_TRUE(S.Rez.Ok);
  std::ostringstream s;
  TTekstIzlaz izlaz(s);
  NapisiIzvjestaj(izlaz, S.Ulaz, S.Rez, "01.02.2025.", DodatakIzObrasca(S.Obrazac));
  const std::string t = s.str();
  EXPECT_TRUE(Sadrzi(t, "Red: Ploča hp / bp / tp | 420 / 300 / 12,5 | mm\n"));
  EXPECT_TRUE(Sadrzi(t, "Red: γM0 / γM2 | 1,0 / 1,250 | -\n"));
  EXPECT_TRUE(Sadrzi(t, "Red: Cf,d (koeficijent trenja) | 0,20 | -\n"));
}

// The values of the file reach the report: the same text as the modified default joint.
TEST(CliIzvjestaj, ProjektnaDatoteka) {
  const TIshodCli p =
      Pokreni({Podaci("bez_upozorenja.sid"), "--datum", "01.02.2025.", "--format", "tekst"});
  EXPECT_EQ(p.Status, IzlazOk);
  EXPECT_EQ(p.Greske, "");
  TUlaz U = ZadaniUlaz();
  U.Tp = 35;
  U.MEd = 30;
  TRez R;
  Proracun(U, R);
  std::ostringstream s;
  TTekstIzlaz izlaz(s);
  NapisiIzvjestaj(izlaz, U, R, "01.02.2025.",
                  DodatakIzObrasca(UcitajSpoj(Podaci("bez_upozorenja.sid")).Obrazac));
  EXPECT_EQ(p.Izlaz, s.str());
}

TEST(CliIzvjestaj, UlazSGreskamaOdbijen) {
  const TIshodCli p = Pokreni({Podaci("greske_ulaza.sid"), "--format", "tekst"});
  EXPECT_EQ(p.Status, IzlazGreskeUlaza);
  EXPECT_EQ(p.Izlaz, "");
  EXPECT_EQ(p.Greske,
            "POGREŠKE U ULAZNIM PODACIMA:\n"
            " - Ploča mora biti veća od poprečnog presjeka stupa.\n"
            " - Sidra su izvan ploče u smjeru x.\n"
            " - Debljina ploče tp mora biti veća od nule.\n");
}

// The Word document never replaces the project file it was made from, however the path is
// spelt; the file stays as it was.
class CliIzvjestajDatoteke : public TPrivremenaMapa {};

TEST_F(CliIzvjestajDatoteke, DokumentNePrebrisujeProjektnuDatoteku) {
  const fs::path sid = Mapa / "spoj.sid";
  fs::copy_file(Podaci("bez_upozorenja.sid"), sid);
  const std::string prije = Procitaj(sid);
  for (const fs::path& izlaz : {sid, Mapa / "." / "spoj.sid"}) {
    SCOPED_TRACE(izlaz.string());
    const TIshodCli p = Pokreni({sid.string(), "-o", izlaz.string(), "--datum", "01.02.2025."});
    EXPECT_EQ(p.Status, IzlazDatoteka);
    EXPECT_EQ(p.Izlaz, "");
    EXPECT_TRUE(Sadrzi(p.Greske, "prebrisao projektnu datoteku " + sid.string()));
    EXPECT_EQ(Procitaj(sid), prije);
  }
  EXPECT_EQ(Sadrzaj(), std::vector<std::string>{"spoj.sid"});
}

TEST(CliIzvjestaj, DatotekaNePostoji) {
  const TIshodCli p = Pokreni({Podaci("nema.sid"), "--format", "tekst"});
  EXPECT_EQ(p.Status, IzlazDatoteka);
  EXPECT_EQ(p.Izlaz, "");
  EXPECT_TRUE(Sadrzi(p.Greske, "nema.sid"));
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
    const TIshodCli p = Pokreni(r.Argumenti);
    EXPECT_EQ(p.Status, IzlazNaredba);
    EXPECT_EQ(p.Izlaz, "");
    EXPECT_EQ(p.Greske.rfind(r.Poruka, 0), 0u) << p.Greske;
  }
}
}  // namespace

// --dijagram puts the diagram right after the summary of checks: its paragraph, the figure
// numbered after the sketches, and for the load factor the reserve in words; the Word document
// gains the diagram as its sixth picture.
TEST(CliIzvjestaj, DijagramNakonSazetka) {
  const TIshodCli p =
      Pokreni({"--format", "tekst", "--datum", "01.02.2025.", "--dijagram", "lambda"});
  ASSERT_EQ(p.Status, IzlazOk) << p.Greske;
  const std::size_t sazetak = p.Izlaz.find("Odlomak: Najveća iskorištenost:");
  ASSERT_NE(sazetak, std::string::npos);
  const std::size_t iza = p.Izlaz.find('\n', sazetak) + 1;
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
      BrojUTekst(*D.NajveciFaktor, 3) + ".\nOdlomak: Iznad njega: " + TekstPrepreke(D.Ogranicenje) +
      ".\n";
  EXPECT_EQ(p.Izlaz.substr(iza, ocekivano.size()), ocekivano);

  // Without the option the report has no diagram.
  const TIshodCli bez = Pokreni({"--format", "tekst", "--datum", "01.02.2025."});
  EXPECT_EQ(bez.Izlaz.find("Dijagram"), std::string::npos);

  TDodatakIzvjestaja dodatak = DodatakIzObrasca(S.Obrazac);
  dodatak.Dijagram = &D;
  const std::string docx = IzvjestajUWordBajtovi(S.Ulaz, S.Rez, "01.02.2025.", dodatak);
  const int slika = S.Rez.Vlak ? 6 : 5;
  EXPECT_NE(docx.find("word/media/slika" + std::to_string(slika) + ".emf"), std::string::npos);
  EXPECT_EQ(docx.find("word/media/slika" + std::to_string(slika + 1) + ".emf"), std::string::npos);
}
