// The summary of the envelope, and the commands spremi and skica with combinations.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Cli.h"
#include "Katalozi.h"
#include "Pomoc.h"
#include "ProjektnaDatoteka.h"
#include "Proracun.h"
#include "Sazetak.h"

namespace {

namespace fs = std::filesystem;
using TRedovi = std::vector<std::string>;
using TKombinacije = std::vector<TKombinacija>;

// Folder holding the combination inputs; tri.sid, gsn.csv and lose.csv are read from it.
const fs::path Podaci = fs::path(DUNVEK_TEST_DATA) / "kombinacije";

TRedOvojnice Red(const std::string& naziv, double Ed, double Rd, double Eta, int k) {
  TRedOvojnice r;
  r.Naziv = naziv;
  r.Ed = Ed;
  r.Rd = Rd;
  r.Eta = Eta;
  r.Kombinacija = k;
  return r;
}

// Gives each test the folder Mapa that its saved files are written to.
class CliKombinacije : public TPrivremenaMapa {};

}  // namespace

// With a single combination the envelope summary must equal the one-load-case summary, line for
// line.
TEST(SazetakKombinacija, JednaKombinacijaJeDanasnjiSazetak) {
  // 150 is an ordinary load, while 1e308 gives no finite result, so the error output must match as
  // well.
  for (const char* NEd : {"150", "1e308"}) {
    SCOPED_TRACE(NEd);
    const TKombinacije K = {{"GSN 1", NEd, "60", "40"}};
    TUlaz U = ZadaniUlaz();
    TOvojnica O;
    TRez R;
    ProracunKombinacija(U, K, O, R);
    // Puts the one combination's loads into U, so the single calculation sees the same loads as
    // the envelope.
    PostaviOpterecenje(U, *OpterecenjeKombinacije(K[0]));
    TRez Danas;
    Proracun(U, Danas);
    EXPECT_EQ(IspisiSazetak(O, K, R), IspisiSazetak(Danas));
  }
}

// Thirteen combinations are more than a warning's list of names can show.
TEST(SazetakKombinacija, PetiStupacPresudaIUpozorenja) {
  TKombinacije K(13);
  for (int i = 0; i < 13; ++i) K[i].Naziv = ZadaniNazivKombinacije(i);
  // A name with a space and Croatian letters replaces the default name of combination 0 wherever
  // it is printed.
  K[0].Naziv = "Čvor ž - vjetar s lijeva";
  TOvojnica O;
  O.Ok = true;
  // The row with combination -1 and zero values is left out of the table.
  O.Redovi = {Red("Beton i ploča u tlaku", 400, 816.21, 0.49, 0),
              Red("Cijepanje betona", 0, 0, 0, -1), Red("Var hrpta", 29.85, 207.85, 0.1436, 2)};
  // Governing row 2 is "Var hrpta", so the verdict names its combination, K3.
  O.Mjerodavna = 2;
  // Eta is rounded up to three decimals: 1.0004 prints as 1,001 and fails, and 0.1436 prints as
  // 0,144.
  O.MaxEta = 1.0004;
  // Each warning lists the names of its combinations; the second names ten of its 13, then "i još
  // 3".
  O.Upozorenja = {{"Prvo.", {0, 2}}, {"Drugo.", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}};
  EXPECT_EQ(IspisiSazetak(O, K, TRez{}),
            (TRedovi{
                "Provjera                                   Ed         Rd     eta  Kombinacija",
                "Beton i ploča u tlaku                  400,00     816,21   0,490  Čvor ž - vjetar "
                "s lijeva",
                "Var hrpta                               29,85     207,85   0,144  K3",
                "",
                "Najveća iskorištenost: 1,001 (K3)  -  NE ZADOVOLJAVA",
                "UPOZORENJE: Prvo. [Čvor ž - vjetar s lijeva, K3]",
                "UPOZORENJE: Drugo. [Čvor ž - vjetar s lijeva, K2, K3, K4, K5, K6, K7, K8, K9, "
                "K10 i još 3]",
            }));

  // When Ok is false, only the input errors are printed: no table, verdict or warnings.
  O.Ok = false;
  // An error's text is printed as it stands, whatever combination index comes with it.
  O.Greske = {{"Neispravna čvrstoća betona.", -1}, {"Kombinacija \"K2\": nije konačan.", 1}};
  EXPECT_EQ(IspisiSazetak(O, K, TRez{}), (TRedovi{
                                             "POGREŠKE U ULAZNIM PODACIMA:",
                                             " - Neispravna čvrstoća betona.",
                                             " - Kombinacija \"K2\": nije konačan.",
                                         }));
}

TEST_F(CliKombinacije, SpremiUcitavaIzvorIKombinacije) {
  const std::string tri = (Podaci / "tri.sid").string();
  const std::string gsn = (Podaci / "gsn.csv").string();
  // From the CSV file, and from the file that holds them, the same bytes.
  const fs::path a = Mapa / "a.sid", b = Mapa / "b.sid";
  // A project built from the CSV file must be byte for byte the committed tri.sid.
  EXPECT_EQ(PokreniCli({"spremi", a, "--kombinacije", gsn}).Status, IzlazOk);
  EXPECT_EQ(Procitaj(a), Procitaj(tri));
  // The output path may follow --ucitaj and still be taken as the file to write.
  const TIshodCli r = PokreniCli({"spremi", "--ucitaj", tri, b});
  EXPECT_EQ(r.Status, IzlazOk) << r.Greske;
  EXPECT_EQ(Procitaj(b), Procitaj(tri));
  // A key changes combination 1 through its field, after the load.
  ASSERT_EQ(PokreniCli({"spremi", b, "--ucitaj", tri, "--polje", "NEd=175"}).Status, IzlazOk);
  std::string ocekivano = Procitaj(tri);
  // NEd changes in two places: its own key, and the first field of combination 1. The file uses
  // CRLF line endings.
  for (auto [staro, novo] :
       {std::pair{"\r\nNEd=150\r\n", "\r\nNEd=175\r\n"},
        std::pair{"1=GSN 1 - stalno + snijeg;150;", "1=GSN 1 - stalno + snijeg;175;"}})
    ocekivano.replace(ocekivano.find(staro), std::string(staro).size(), novo);
  EXPECT_EQ(Procitaj(b), ocekivano);

  // Nothing is written when a source cannot be read.
  const fs::path c = Mapa / "c.sid";
  // A source that does not exist ends with the file status.
  const TIshodCli nema = PokreniCli({"spremi", c, "--ucitaj", (Mapa / "nema.sid").string()});
  EXPECT_EQ(nema.Status, IzlazDatoteka);
  EXPECT_TRUE(Sadrzi(nema.Greske, "nije učitana: ne postoji."));
  // A cell that is not a number gives the input-error status, with its row and column named.
  const TIshodCli los = PokreniCli({"spremi", c, "--kombinacije", (Podaci / "lose.csv").string()});
  // A bad cell is an input error; only a file that cannot be read is one of the file.
  EXPECT_EQ(los.Status, IzlazGreskeUlaza);
  EXPECT_TRUE(Sadrzi(los.Greske,
                     "redak 3, stupac MEd: \"x\" nije broj: 1. znak \"x\" (U+0078) ne "
                     "pripada broju."));
  EXPECT_FALSE(fs::exists(c));
  // --kombinacije with no file after it is a command error.
  EXPECT_EQ(PokreniCli({"spremi", c, "--kombinacije"}).Status, IzlazNaredba);
  // An unknown field key is a command error even with a valid source.
  EXPECT_EQ(PokreniCli({"spremi", c, "--polje", "Xyz=1", "--ucitaj", tri}).Status, IzlazNaredba);
  EXPECT_FALSE(fs::exists(c));
}

// The project's texts are keys of --polje like the others; they go into the section [Projekt].
TEST_F(CliKombinacije, SpremiPostavljaPodatkeProjekta) {
  const fs::path a = Mapa / "a.sid";
  // The key=value and --polje=key=value forms are both accepted, and the key revizija, written in
  // lower case, still fills the second text.
  const TIshodCli r = PokreniCli({"spremi", a, "--polje", "BrojProjekta=P-14", "--polje=revizija=C",
                                  "--polje", "Investitor=Grad Čakovec"});
  ASSERT_EQ(r.Status, IzlazOk) << r.Greske;
  TObrazac O = ZadaniObrazac();
  ASSERT_EQ(UcitajProjekt(a, O), "");
  // Texts that were not given stay empty.
  EXPECT_EQ(O.Projekt,
            (std::array<std::string, BrojPodatakaProjekta>{"P-14", "C", "", "Grad Čakovec", ""}));

  // The report's title block: the firm of --tvrtka and these texts before the title; a logo
  // that cannot be read is told and left out, a firm file that cannot be read stops the report.
  const std::string ini = Datoteka("t.ini", "[Tvrtka]\nNaziv=Biro\nLogo=nema.png\n");
  const TIshodCli s =
      PokreniCli({"izvjestaj", a, "--tvrtka", ini, "--format", "tekst", "--datum", "1.1.2027."});
  EXPECT_EQ(s.Status, IzlazOk);
  // Everything before the first title is the title block: the firm, then one paragraph for each
  // project text that is set.
  EXPECT_EQ(s.Izlaz.substr(0, s.Izlaz.find("Naslov 0")),
            "Odlomak: Biro\nOdlomak: Broj projekta: P-14\nOdlomak: Revizija: C\n"
            "Odlomak: Investitor: Grad Čakovec\n");
  // A missing logo is only reported; the status stays OK.
  EXPECT_EQ(s.Greske, "Logo tvrtke \"nema.png\" nije u izvještaju: ne postoji.\n");
  const std::string nema = (Mapa / "nema.ini").string();
  const TIshodCli bez = PokreniCli({"izvjestaj", a, "--tvrtka", nema, "--format", "tekst"});
  // A firm file that cannot be read stops the report with the file status.
  EXPECT_EQ(bez.Status, IzlazDatoteka);
  EXPECT_EQ(bez.Greske, "Datoteka tvrtke \"" + nema + "\" nije učitana: ne postoji.\n");
}

TEST(CliKombinacijeSkica, KombinacijaMijenjaSkicu) {
  const std::string tri = (Podaci / "tri.sid").string();
  const TIshodCli mjerodavna = PokreniCli({"skica", "2", tri, "--format", "zapis"});
  const TIshodCli druga =
      PokreniCli({"skica", "2", tri, "--format", "zapis", "--kombinacija", "GSN 3 - ČVOR Ž"});
  EXPECT_EQ(mjerodavna.Status, IzlazOk);
  EXPECT_EQ(druga.Status, IzlazOk) << druga.Greske;
  // Drawing a different combination must change the sketch's output.
  EXPECT_NE(mjerodavna.Izlaz, druga.Izlaz);
}

TEST(CliKombinacijeProracun, PogresneOpcije) {
  const std::string tri = (Podaci / "tri.sid").string();
  EXPECT_EQ(PokreniCli({"proracun", tri, "--format", "xml"}).Greske,
            "Nepoznat format naredbe proracun: xml (zadajte sazetak ili csv)\n");
  // With csv only one joint file is allowed.
  EXPECT_EQ(PokreniCli({"proracun", tri, tri, "--format", "csv"}).Greske,
            "Opcija --format csv traži najviše jednu datoteku spoja.\n");
  EXPECT_EQ(PokreniCli({"proracun", "--kombinacije"}).Status, IzlazNaredba);
  // Every command refuses --tlak-negativan without --kombinacije before it reads x.sid, which does
  // not exist, so the status is a command error, not a file error.
  for (const char* naredba : {"proracun", "spremi", "izvjestaj", "dimenzioniraj"}) {
    SCOPED_TRACE(naredba);
    const TIshodCli r = PokreniCli({naredba, "x.sid", "--tlak-negativan"});
    EXPECT_EQ(r.Status, IzlazNaredba);
    EXPECT_TRUE(Sadrzi(r.Greske, "Opcija --tlak-negativan vrijedi samo uz --kombinacije K.csv."));
  }
}
