// The report's text helpers, the utilisation line, the plain-text output and today's date.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>

#include "Izvjestaj.h"
#include "TekstIzlaz.h"
#include "TekstoviIzvjestaja.h"

namespace {
struct TRedBroja {
  std::string (*Pretvori)(double);
  double x;
  const char* Ocekivano;
};

TEST(TekstoviIzvjestaja, BrojeviSDecimalnimZarezom) {
  const TRedBroja redovi[] = {
      {BrojKN, -1500, "-1,50"},
      {BrojKNm, 60000000, "60,00"},
      {BrojKN, 4, "0,00"},
      {BrojKN, 5, "0,01"},
      // A value that rounds to zero has no sign: "-0,00" would read as a negative quantity.
      {BrojKN, -4, "0,00"},
      {Broj2, -0.0, "0,00"},
      {BrojKNm, -1234567, "-1,23"},
      {Broj0, 1000, "1000"},
      {Broj0, 2.5, "3"},
      {Broj1, 12.25, "12,3"},
      {Broj2, 0.125, "0,13"},
      {Broj3, 0.8715906, "0,872"},
      {Broj3, 9.9996, "10,000"},
      {BrojKN, 1234567.8, "1234,57"},
      {Broj2, -0.001, "0,00"},
      {Broj2, -0.005, "-0,01"},
      {BrojTocno, 12.5, "12,5"},
      {BrojTocno, 0.2, "0,2"},
      {BrojTocno, 1400, "1400"},
      {BrojTocno, -0.0, "0"},
      {BrojTocno, -1e-30, "-0,000000000000000000000000000001"},
      // Longer than the 64 characters the text once had room for.
      {BrojTocno, 1e70, "10000000000000000725314363815292351261583744096465219555182101554790400"},
  };
  for (const TRedBroja& r : redovi) {
    SCOPED_TRACE(r.Ocekivano);
    EXPECT_EQ(r.Pretvori(r.x), r.Ocekivano);
  }
}

TEST(TekstoviIzvjestaja, DaNeIStatus) {
  EXPECT_EQ(DaNe(true), "da");
  EXPECT_EQ(DaNe(false), "ne");
  EXPECT_EQ(StatusProvjere(1), "zadovoljava");
  EXPECT_EQ(StatusProvjere(0), "zadovoljava");
  EXPECT_EQ(StatusProvjere(1.0000001), "NE ZADOVOLJAVA");
  EXPECT_EQ(StatusProvjere(99), "NE ZADOVOLJAVA");
}

std::string Zapis(void (*pisi)(TIzlaz&)) {
  std::ostringstream s;
  TTekstIzlaz izlaz(s);
  pisi(izlaz);
  return s.str();
}

struct TRedIskoristenosti {
  const char* Opis;
  double Ed, Rd;
  const char* Omjer;
  const char* Ocekivano;
};

TEST(TekstoviIzvjestaja, RedIskoristenosti) {
  const TRedIskoristenosti redovi[] = {
      {"zadovoljava", 250000, 1000000, "250,00/1000,00",
       "Formula: \\eta=F_(C,Ed)/F_(C,Rd)=250,00/1000,00=0,250  \\le 1,0\n"
       "Odlomak: Provjera: zadovoljava.\n"},
      // The verdict and the relation follow the unrounded eta; an eta just above 1 keeps the
      // decimals that show it above 1.
      {"1,0004 iznad 1", 1000.4, 1000, "1,0004/1,00",
       "Formula: \\eta=F_(C,Ed)/F_(C,Rd)=1,0004/1,00=1,0004  > 1,0\n"
       "Odlomak: Provjera: NE ZADOVOLJAVA.\n"},
      {"ne zadovoljava", 3418, 1000, "3,418/1,00",
       "Formula: \\eta=F_(C,Ed)/F_(C,Rd)=3,418/1,00=3,418  > 1,0\n"
       "Odlomak: Provjera: NE ZADOVOLJAVA.\n"},
      {"tocno 1", 1000, 1000, "1,00/1,00",
       "Formula: \\eta=F_(C,Ed)/F_(C,Rd)=1,00/1,00=1,000  \\le 1,0\n"
       "Odlomak: Provjera: zadovoljava.\n"},
      // A check without a resistance never reads as satisfied, even without an action, and the
      // cap that stands for it is no result of arithmetic.
      {"Rd = 0", 5000, 0, "5,00/0,00",
       "Formula: F_(C,Rd)=0: nosivost iscrpljena, \\eta>1\n"
       "Odlomak: Provjera: NE ZADOVOLJAVA.\n"},
      {"Rd = 0 i Ed = 0", 0, 0, "0,00/0,00",
       "Formula: F_(C,Rd)=0: nosivost iscrpljena, \\eta>1\n"
       "Odlomak: Provjera: NE ZADOVOLJAVA.\n"},
      {"Rd < 0", 0, -1, "0,00/0,00",
       "Formula: F_(C,Rd)=0: nosivost iscrpljena, \\eta>1\n"
       "Odlomak: Provjera: NE ZADOVOLJAVA.\n"},
  };
  for (const TRedIskoristenosti& r : redovi) {
    SCOPED_TRACE(r.Opis);
    std::ostringstream s;
    TTekstIzlaz izlaz(s);
    NapisiIskoristenost(izlaz, "F_(C,Ed)/F_(C,Rd)", r.Omjer, r.Ed, r.Rd);
    EXPECT_EQ(s.str(), r.Ocekivano);
  }
}

TEST(TekstIzlaz, JedanRedPoPozivu) {
  const std::string zapis = Zapis([](TIzlaz& i) {
    i.Naslov(0, "Proračun");
    i.Naslov(2, "6.1 Slom čelika");
    i.Odlomak("Provjera: zadovoljava.");
    i.Formula("\\psi_(s,N)=1,000  \\le 1,0");
    i.Slika(4, "Slika 3. T-element");
    i.PocetakTablice(3);
    i.RedTablice({"Veličina", "Vrijednost", "Jedinica"});
    i.RedTablice({"a", "", "c", "višak"});  // cells as given, none dropped or added
    i.RedTablice({"samo jedna"});
    i.KrajTablice();
    i.PocetakTablice(5);  // a header-only table
    i.RedTablice({"Provjera", "Ed", "Rd", "Iskorištenost", "Status"});
    i.KrajTablice();
  });
  EXPECT_EQ(zapis,
            "Naslov 0: Proračun\n"
            "Naslov 2: 6.1 Slom čelika\n"
            "Odlomak: Provjera: zadovoljava.\n"
            "Formula: \\psi_(s,N)=1,000  \\le 1,0\n"
            "Slika 4: Slika 3. T-element\n"
            "Tablica 3\n"
            "Red: Veličina | Vrijednost | Jedinica\n"
            "Red: a |  | c | višak\n"
            "Red: samo jedna\n"
            "Kraj tablice\n"
            "Tablica 5\n"
            "Red: Provjera | Ed | Rd | Iskorištenost | Status\n"
            "Kraj tablice\n");
}

// A user's text is shown without its marks by the plain transcript and split off whole.
TEST(TekstIzlaz, KorisnikovTekstBezOznaka) {
  const std::string z = Zapis([](TIzlaz& i) {
    i.Odlomak("Oznaka spoja: " + Doslovno("S_1"));
    i.RedTablice({Doslovno("a\x0E_b\x0F")});  // marks typed inside are dropped
  });
  EXPECT_EQ(z, "Odlomak: Oznaka spoja: S_1\nRed: a_b\n");
  using D = std::vector<TDioTeksta>;
  const std::pair<std::string, D> redovi[] = {
      {"x " + Doslovno("S_1") + " y", D{{"x ", false}, {"S_1", true}, {" y", false}}},
      {Doslovno("") + "z_T", D{{"z_T", false}}},
      {"a" + Doslovno("b") + Doslovno("c"), D{{"a", false}, {"bc", true}}},
      {"a\x0E"
       "b",
       D{{"a", false}, {"b", true}}},  // an unclosed mark runs to the end
      {"", D{}},
  };
  for (const auto& [tekst, dijelovi] : redovi) {
    SCOPED_TRACE(tekst);
    EXPECT_EQ(DijeloviTeksta(tekst), dijelovi);
  }
}

// Without national regional settings the date is Croatian, never the American MM/DD/YY of the
// C locale.
TEST(DanasnjiDatum, HrvatskiOblikULokalitetuC) {
  const char* prije = std::getenv("LC_ALL");
  const std::string staro = prije ? prije : "";
  for (const char* lok : {"C", "POSIX", "C.UTF-8", "xx_NEPOSTOJI.UTF-8"}) {
    SCOPED_TRACE(lok);
    setenv("LC_ALL", lok, 1);
    EXPECT_TRUE(std::regex_match(DanasnjiDatum(), std::regex(R"(\d\d\.\d\d\.\d{4}\.)")))
        << DanasnjiDatum();
  }
  if (prije)
    setenv("LC_ALL", staro.c_str(), 1);
  else
    unsetenv("LC_ALL");
}
}  // namespace
