// dunvek-cli proracun and spremi on real files: exit statuses, messages, and nothing written
// when the command line is wrong.
#include "Cli.h"

#include <gtest/gtest.h>

#include "DodatakIzvjestaja.h"
#include "Okolina.h"
#include "Pomoc.h"
#include "WordIzvjestaj.h"

#include <clocale>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The folder of recorded project files.
const fs::path Podaci = fs::path(DUNVEK_TEST_DATA) / "sid";

class CliDatoteke : public TPrivremenaMapa {};

// spremi without fields must write a file byte for byte equal to the recorded default joint.
TEST_F(CliDatoteke, SpremiZadaniSpoj) {
  const fs::path p = Mapa / "zadano.sid";
  const TIshodCli r = PokreniCli({"spremi", p});
  EXPECT_EQ(r.Status, IzlazOk);
  EXPECT_EQ(r.Greske, "");
  EXPECT_EQ(Procitaj(p), Procitaj(Podaci / "zadano.sid"));
}

// Keys are matched regardless of case (profil, RASP) but written in the file's own spelling. The
// --polje=KEY=VALUE form is accepted, a value with a comma and a space is kept whole, and "Ozn="
// clears the label.
TEST_F(CliDatoteke, SpremiSPromijenjenimKljucevima) {
  const fs::path p = Mapa / "polja.sid";
  const TIshodCli r =
      PokreniCli({"spremi", p, "--polje", "Hp=450", "--polje", "profil=27", "--polje=RASP=0",
                  "--polje", "Grad=Šibenik, most", "--polje", "Ozn="});
  ASSERT_EQ(r.Status, IzlazOk) << r.Greske;
  std::string ocekivano = Procitaj(Podaci / "zadano.sid");
  // The expected file is the default one with each old line replaced at its first occurrence.
  for (auto [staro, novo] : {std::pair{"Hp=420", "Hp=450"},
                             {"Profil=22", "Profil=27"},
                             {"Rasp=1", "Rasp=0"},
                             {"Grad=Hala",
                              "Grad=\x8A"
                              "ibenik, most"},
                             {"Ozn=S1", "Ozn="}})
    ocekivano.replace(ocekivano.find(staro), std::string(staro).size(), novo);
  EXPECT_EQ(Procitaj(p), ocekivano);
}

// Profil must be a row from 0 to 43, Sidro a row from 0 to 8, and Rasp 0 or 1. "45o" ends in a
// letter. The last row fails only when the value is encoded for the file.
TEST_F(CliDatoteke, SpremiOdbijaPogresanNaredbeniRedak) {
  const std::string p = Mapa / "x.sid";
  struct {
    std::vector<std::string> Argumenti;
    std::string Poruka;
  } const Redovi[] = {
      {{"spremi", p, "--polje", "Visina=3"}, "Nepoznat ključ: Visina\n"},
      {{"spremi", p, "--polje", "Profil=44"},
       "Ključ Profil traži redak od 0 do 43, a zadano je: 44\n"},
      {{"spremi", p, "--polje", "Sidro=-1"},
       "Ključ Sidro traži redak od 0 do 8, a zadano je: -1\n"},
      {{"spremi", p, "--polje", "Rasp=2"}, "Ključ Rasp traži 0 ili 1, a zadano je: 2\n"},
      {{"spremi", p, "--polje", "Hp=45o"},
       "Neispravan broj za ključ Hp (hp - duljina ploče (x) [mm]): 45o\n"},
      {{"spremi", p, "--polje", "Hp"}, "--polje traži oblik KLJUČ=VRIJEDNOST, a zadano je: Hp\n"},
      {{"spremi", p, "--polje"}, "--polje traži KLJUČ=VRIJEDNOST\n"},
      {{"spremi", p, "--sirina", "3"}, "Nepoznata opcija naredbe spremi: --sirina\n"},
      {{"spremi", p, "drugi.sid"},
       "Naredba spremi zapisuje jednu datoteku, a zadane su dvije: " + p + " i drugi.sid\n"},
      {{"spremi"}, "Naredba spremi traži ime datoteke: dunvek-cli spremi DATOTEKA.sid\n"},
      {{"spremi", p, "--polje", "Grad=Hala → B"},
       "Vrijednost se ne može zapisati: polje \"Građevina\" sadrži znak \"→\", koji kodna "
       "stranica 1250 ne može zapisati.\n"},
  };
  for (const auto& r : Redovi) {
    SCOPED_TRACE(r.Poruka);
    EXPECT_TRUE(Odbijeno(PokreniCli(r.Argumenti), IzlazNaredba, r.Poruka));
    // No refusal may leave a file, including the encoding one.
    EXPECT_FALSE(fs::exists(p));
  }
}

// A list row with a leading "+" is read as the project file reads it.
TEST_F(CliDatoteke, RedPopisaSPredznakom) {
  const fs::path p = Mapa / "plus.sid";
  const TIshodCli r = PokreniCli({"spremi", p, "--polje", "Sidro=+5"});
  ASSERT_EQ(r.Status, IzlazOk) << r.Greske;
  EXPECT_TRUE(Sadrzi(Procitaj(p), "\r\nSidro=5\r\n"));
}

// A missing folder is reported as a save failure with IzlazDatoteka.
TEST_F(CliDatoteke, SpremiUMapuKojeNema) {
  const std::string p = Mapa / "nema" / "x.sid";
  const TIshodCli r = PokreniCli({"spremi", p});
  EXPECT_EQ(r.Status, IzlazDatoteka);
  EXPECT_EQ(r.Greske, "Datoteka \"" + p + "\" nije spremljena: mapa ne postoji.\n");
}

// proracun without a file computes the default joint, so its output equals that of the recorded
// default file.
TEST(CliProracun, ZadanaDatotekaIBezDatotekeIstiIspis) {
  const TIshodCli bez = PokreniCli({"proracun"});
  const TIshodCli sa = PokreniCli({"proracun", Podaci / "zadano.sid"});
  EXPECT_EQ(sa.Status, bez.Status);
  EXPECT_EQ(sa.Izlaz, bez.Izlaz);
  EXPECT_EQ(sa.Greske, "");
  EXPECT_NE(bez.Izlaz, "");
}

TEST(CliProracun, NeispravanBrojIDatotekaKojeNema) {
  const TIshodCli los = PokreniCli({"proracun", Podaci / "neispravan_broj.sid"});
  EXPECT_EQ(los.Status, IzlazGreskeUlaza);
  EXPECT_EQ(los.Izlaz, "");
  EXPECT_EQ(los.Greske, "Neispravan broj u polju: hp - duljina ploče (x) [mm]\n");

  const std::string nema = Podaci / "nema.sid";
  const TIshodCli r = PokreniCli({"proracun", nema});
  EXPECT_EQ(r.Status, IzlazDatoteka);
  EXPECT_EQ(r.Izlaz, "");
  EXPECT_EQ(r.Greske, "Datoteka \"" + nema + "\" nije učitana: ne postoji.\n");
}

// Each file runs, whatever the ones before it did; the status is the worst of them.
TEST(CliProracun, ViseDatoteka) {
  // The run goes as follows: nema gives IzlazDatoteka, los gives IzlazGreskeUlaza and zadano
  // passes. The result is IzlazDatoteka, so a file error ranks above an input error, as the
  // los-then-zadano run confirms.
  const std::string zadano = Podaci / "zadano.sid";
  const std::string los = Podaci / "neispravan_broj.sid";
  const std::string nema = Podaci / "nema.sid";
  const TIshodCli r = PokreniCli({"proracun", nema, los, zadano});
  EXPECT_EQ(r.Status, IzlazDatoteka);
  const TIshodCli sam = PokreniCli({"proracun", zadano});
  // Each file gets a "Datoteka:" header. A failed file adds only a blank line, while a file that
  // passes is followed by its usual output.
  EXPECT_EQ(r.Izlaz, "Datoteka: " + nema + "\n\nDatoteka: " + los + "\n\nDatoteka: " + zadano +
                         "\n" + sam.Izlaz);
  // The missing file's message already names its path, while the input error is prefixed with the
  // path.
  EXPECT_EQ(r.Greske, "Datoteka \"" + nema + "\" nije učitana: ne postoji.\n" + los +
                          ": Neispravan broj u polju: hp - duljina ploče (x) [mm]\n");
  EXPECT_EQ(PokreniCli({"proracun", los, zadano}).Status, IzlazGreskeUlaza);
}

TEST(CliProracun, NepoznataOpcija) {
  const TIshodCli r = PokreniCli({"proracun", "--brzo"});
  EXPECT_EQ(r.Status, IzlazNaredba);
  EXPECT_EQ(r.Greske, "Nepoznata opcija naredbe proracun: --brzo\n");
}

// The help names every command and every option the commands accept, and is the answer to a
// command line that names no known command.
TEST(CliPomoc, PomocNavodiSveNaredbeIOpcije) {
  // All three spellings print the help on the output stream with status OK.
  for (const char* trazi : {"--help", "-h", "pomoc"}) {
    SCOPED_TRACE(trazi);
    const TIshodCli r = PokreniCli({trazi});
    EXPECT_EQ(r.Status, IzlazOk);
    EXPECT_EQ(r.Izlaz, TekstPomoci);
    EXPECT_EQ(r.Greske, "");
  }
  const std::string pomoc = TekstPomoci;
  for (const char* dio :
       {"dunvek-cli proracun", "dunvek-cli spremi", "--polje KLJUČ=VRIJEDNOST", "dunvek-cli skica",
        "-o IZLAZ.svg|IZLAZ.png", "--sirina", "--format zapis", "dunvek-cli izvjestaj",
        "--format tekst", "--format docx|pdf", "-o IZLAZ", "--datum", "--help | -h | pomoc",
        "--kombinacije K.csv", "--format csv", "--ucitaj IZVOR.sid", "--kombinacija NAZIV"}) {
    SCOPED_TRACE(dio);
    EXPECT_TRUE(Sadrzi(pomoc, dio));
  }

  // No arguments, or an unknown command, print the help on the error stream with IzlazNaredba; the
  // unknown command's line comes first, followed by a blank line.
  const TIshodCli bez = PokreniCli({});
  EXPECT_EQ(bez.Status, IzlazNaredba);
  EXPECT_EQ(bez.Izlaz, "");
  EXPECT_EQ(bez.Greske, TekstPomoci);
  const TIshodCli nepoznata = PokreniCli({"racunaj"});
  EXPECT_EQ(nepoznata.Status, IzlazNaredba);
  EXPECT_EQ(nepoznata.Greske, "Nepoznata naredba: racunaj\n\n" + pomoc);
}

// The separator the programs take at their edge follows the process locale their main() set.
TEST(Okolina, DecimalniZnakSlijediLokal) {
  // The locale name is copied into a string because a later setlocale call may overwrite the text
  // the returned pointer refers to.
  const std::string stari = std::setlocale(LC_NUMERIC, nullptr);
  ASSERT_NE(std::setlocale(LC_NUMERIC, "C"), nullptr);
  EXPECT_EQ(DecimalniZnakOkoline(), ".");
  bool nasao = false;
  // Installed locale names differ between systems, so several comma locales are tried and the
  // first one that exists is kept.
  for (const char* l : {"hr_HR.UTF-8", "hr_HR.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
    if (std::setlocale(LC_NUMERIC, l) != nullptr) {
      nasao = true;
      break;
    }
  }
  if (nasao) {
    EXPECT_EQ(DecimalniZnakOkoline(), ",");
  }
  // The locale is restored before a possible skip, so later tests run in the original locale.
  std::setlocale(LC_NUMERIC, stari.c_str());
  if (!nasao) GTEST_SKIP() << "no locale with a decimal comma installed";
}

// One rule for the report's name, for the command line and the window.
TEST(ZadanoImeIzvjestaja, OznakaKaoImeDatoteke) {
  const std::pair<const char*, const char*> redovi[] = {
      {"S1", "S1.docx"},
      {"S2/a", "S2_a.docx"},
      {"a\\b:c*d?e\"f<g>h|i", "a_b_c_d_e_f_g_h_i.docx"},
      {"  S 1\t", "S 1.docx"},
      {"x\ty", "x_y.docx"},
      {"Čvor š", "Čvor š.docx"},
      {"", "Izvjestaj.docx"},
      {"   ", "Izvjestaj.docx"},
      {".", "Izvjestaj..docx"},
      {"..", "Izvjestaj...docx"},
      {".skriven", "Izvjestaj.skriven.docx"},
  };
  for (const auto& [oznaka, ime] : redovi) {
    SCOPED_TRACE(oznaka);
    EXPECT_EQ(ZadanoImeIzvjestaja(oznaka), ime);
  }
}

}  // namespace
