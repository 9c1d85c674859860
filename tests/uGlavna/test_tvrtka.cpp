// The firm of the report's title block: where its file is, reading and writing it, and the title
// block of a joint with the firm's logo read or refused with a reason.
#include "Tvrtka.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "Pomoc.h"

namespace {

class Tvrtka : public TPrivremenaMapa {};

// An environment variable set or unset for a test, as it was found after it.
class TVarijabla {
 public:
  TVarijabla(const char* ime, const char* vrijednost) : FIme(ime) {
    if (const char* v = std::getenv(ime)) FStaro = v;
    if (vrijednost)
      setenv(ime, vrijednost, 1);
    else
      unsetenv(ime);
  }
  ~TVarijabla() {
    if (FStaro)
      setenv(FIme, FStaro->c_str(), 1);
    else
      unsetenv(FIme);
  }

 private:
  const char* FIme;
  std::optional<std::string> FStaro;
};

// The smallest header a PNG of w x h pixels starts with: the signature and the IHDR chunk.
std::string ZaglavljePng(unsigned w, unsigned h) {
  std::string s = "\x89PNG\r\n\x1a\n";
  s += std::string("\0\0\0\x0dIHDR", 8);
  for (unsigned v : {w, h})
    for (int k = 3; k >= 0; --k) s += static_cast<char>((v >> (8 * k)) & 0xFF);
  return s + std::string(5, '\0');
}

}  // namespace

TEST(DatotekaTvrtke, PraviloXdg) {
  const struct {
    const char* Xdg;
    const char* Dom;
    std::string Datoteka;
  } redovi[] = {
      {"/x/cfg", "/home/a", "/x/cfg/dunvek/tvrtka.ini"},
      {nullptr, "/home/a", "/home/a/.config/dunvek/tvrtka.ini"},
      {"", "/home/a", "/home/a/.config/dunvek/tvrtka.ini"},
      // A relative path is not valid under the XDG rules and is ignored.
      {"cfg", "/home/a", "/home/a/.config/dunvek/tvrtka.ini"},
      {nullptr, nullptr, ""},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Datoteka);
    const TVarijabla xdg("XDG_CONFIG_HOME", r.Xdg), dom("HOME", r.Dom);
    EXPECT_EQ(DatotekaTvrtke(), r.Datoteka);
  }
}

TEST_F(Tvrtka, SpremanjeIUcitavanje) {
  const std::string ime = (Mapa / "nova" / "dunvek" / "tvrtka.ini").string();
  const TTvrtka T{"Biro Čvrsto d.o.o.", "Ilica 1, Zagreb", "/slike/logo ž.svg"};
  ASSERT_EQ(SpremiTvrtku(ime, T), "");
  TTvrtka U;
  ASSERT_EQ(UcitajTvrtku(ime, U), "");
  EXPECT_EQ(U, T);
  // Written by hand: code page 1250, other sections and keys, any letter case, blanks.
  const std::string rucno = Datoteka("rucno.ini",
                                     "; tvrtka\r\n[Ostalo]\r\nNaziv=ne\r\n[tvrtka]\r\n"
                                     " naziv = Biro \xC8vrsto \r\nLOGO=a.png\r\nBoja=plava\r\n");
  ASSERT_EQ(UcitajTvrtku(rucno, U), "");
  EXPECT_EQ(U, (TTvrtka{"Biro Čvrsto", "", "a.png"}));
  const std::string nema = (Mapa / "nema.ini").string();
  EXPECT_EQ(UcitajTvrtku(nema, U), "Datoteka tvrtke \"" + nema + "\" nije učitana: ne postoji.");
  EXPECT_EQ(U, (TTvrtka{"Biro Čvrsto", "", "a.png"}));
  // A file over 1 MB was read up to 1 MB and taken as a firm file; it is refused whole.
  const std::string velika =
      Datoteka("velika.ini", "[Tvrtka]\r\nNaziv=X\r\n" + std::string(1024 * 1024, ';'));
  EXPECT_EQ(UcitajTvrtku(velika, U), "Datoteka tvrtke \"" + velika +
                                         "\" nije učitana: veća je od 1 MB, pa nije datoteka "
                                         "tvrtke.");
  EXPECT_EQ(U, (TTvrtka{"Biro Čvrsto", "", "a.png"}));
  EXPECT_EQ(SpremiTvrtku(ime, {"A\nB", "", ""}),
            "Datoteka tvrtke \"" + ime +
                "\" nije spremljena: tekst sadrži prijelom retka, koji se u datoteku ne može "
                "zapisati.");
}

// The logo in the title block: a PNG read as it is, or what the program's image reader makes of
// the file; a missing file or one that is no image leaves the block without a logo and says why.
TEST_F(Tvrtka, LogoNaslovnice) {
  const std::string png = ZaglavljePng(300, 100);
  const std::string slika = Datoteka("logo.png", png);
  const std::string tekst = Datoteka("logo.txt", "nije slika");
  const std::string nema = (Mapa / "nema.png").string();
  const TLogoUPng citac = [&](const std::string& d, std::string& greska) -> std::string {
    if (d == nema) greska = "datoteka ne postoji";
    return d == nema ? "" : d == tekst ? "nije png" : png;
  };
  const struct {
    const char* Opis;
    std::string Logo;
    bool SCitacem;
    std::string Upozorenje;  // empty: the logo is in the block
  } redovi[] = {
      {"PNG read as it is", slika, false, ""},
      {"through the image reader", tekst + ".svg", true, ""},
      {"missing", nema, false, "ne postoji"},
      {"missing, the reader's reason", nema, true, "datoteka ne postoji"},
      {"no PNG, no reader", tekst, false,
       "nije slika PNG (slike SVG čita samo program sa sučeljem)"},
      {"the reader gives no PNG", tekst, true, "nije slika PNG ni SVG"},
  };
  TObrazac O = ZadaniObrazac();
  O.Projekt[ppBroj] = "P-1";
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Opis);
    std::string upozorenje = "staro";
    const TNaslovnica n = NaslovnicaSpoja({"Biro", "Adresa", r.Logo}, O,
                                          r.SCitacem ? citac : TLogoUPng{}, upozorenje);
    EXPECT_EQ(n.Tvrtka, "Biro");
    ASSERT_EQ(n.Projekt.size(), static_cast<std::size_t>(BrojPodatakaProjekta));
    EXPECT_EQ(n.Projekt[ppBroj], (std::pair<std::string, std::string>{"Broj projekta", "P-1"}));
    EXPECT_EQ(n.Logo, r.Upozorenje.empty() ? png : "");
    EXPECT_EQ(upozorenje, r.Upozorenje.empty() ? ""
                                               : "Logo tvrtke \"" + r.Logo +
                                                     "\" nije u izvještaju: " + r.Upozorenje + ".");
  }
}
