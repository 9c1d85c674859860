// The project file: code page 1250, saving in place, loading with its fall-backs, and the files
// that are no project files.
#include "ProjektnaDatoteka.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include "Pomoc.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Cp1250.h"
#include "Katalozi.h"

namespace fs = std::filesystem;

namespace {

const fs::path Podaci = fs::path(DUNVEK_TEST_DATA) / "sid";

// A fresh folder for each test, removed afterwards.
class ProjektnaDatoteka : public TPrivremenaMapa {};

TObrazac PromijenjeniObrazac() {
  TObrazac O = ZadaniObrazac();
  for (int i = 0; i < BrojPolja; ++i)
    O.Polja[i] = "Čćđšž ČĆĐŠŽ " + std::string(KljuceviPolja[i]) + " 1,5 «x»";
  O.Odabir = {43, 2, 1, 8, 0, 2, 6};
  O.Oznake = {false, false, true, true, true, true, true};
  return O;
}

TEST(Cp1250, SviZnakoviTamoINatrag) {
  // Every defined byte against the code page's published table.
  const std::string bajtovi = Procitaj(Podaci / "cp1250_bajtovi.bin");
  const std::string znakovi = Procitaj(Podaci / "cp1250_znakovi.txt");
  ASSERT_EQ(bajtovi.size(), 250u);
  EXPECT_EQ(Cp1250UUtf8(bajtovi), znakovi);
  EXPECT_EQ(Utf8UCp1250(znakovi), bajtovi);
}

TEST(Cp1250, NedefiniraniINeprikazivi) {
  for (unsigned char b : {0x81, 0x83, 0x88, 0x90, 0x98}) {
    SCOPED_TRACE(static_cast<int>(b));
    std::size_t los = 99;
    EXPECT_FALSE(Cp1250UUtf8(std::string("ab") + static_cast<char>(b), &los));
    EXPECT_EQ(los, 2u);
  }
  struct {
    const char* Tekst;
    std::size_t Los;
  } const Redovi[] = {
      {"ab→c", 2},              // U+2192 is not in the code page
      {"Ω", 0},                 // Greek
      {"x\xC3", 1},             // cut UTF-8
      {"\xC0\x80", 0},          // overlong NUL
      {"a\xED\xA0\x80", 1},     // surrogate
      {"\xF4\x90\x80\x80", 0},  // above U+10FFFF
  };
  for (const auto& r : Redovi) {
    SCOPED_TRACE(r.Tekst);
    std::size_t los = 99;
    EXPECT_FALSE(Utf8UCp1250(r.Tekst, &los));
    EXPECT_EQ(los, r.Los);
  }
  EXPECT_EQ(Utf8ZnakNa("ab→c", 2), "→");
}

TEST_F(ProjektnaDatoteka, ZadaniSpojDajeTocnoZadanuDatoteku) {
  const fs::path p = Mapa / "zadano.sid";
  ASSERT_EQ(SpremiProjekt(p, ZadaniObrazac()), "");
  EXPECT_EQ(Procitaj(p), Procitaj(Podaci / "zadano.sid"));
  EXPECT_NE(Procitaj(p).find("GM0=1,0\r\n"), std::string::npos);
  EXPECT_EQ(Sadrzaj(), std::vector<std::string>{"zadano.sid"});
}

TEST_F(ProjektnaDatoteka, SvakiTekstSeVracaZnakPoZnak) {
  const fs::path p = Mapa / "spoj.sid";
  TObrazac O = PromijenjeniObrazac();
  // Blanks at the ends and enclosing quote marks come back too.
  O.Polja[0] = "  Hala \"A\"  ";
  O.Polja[1] = "\"S1\"";
  O.Polja[2] = "'420'";
  O.Polja[3] = "";
  O.Polja[4] = "\t25";
  ASSERT_EQ(SpremiProjekt(p, O), "");
  const std::string bajtovi = Procitaj(p);
  // Croatian letters are stored as code page 1250 bytes.
  EXPECT_TRUE(Sadrzi(bajtovi, "Grad=\"  Hala \"A\"  \"\r\n"));
  EXPECT_NE(bajtovi.find("Af=\xC8\xE6\xF0\x9A\x9E \xC8\xC6\xD0\x8A\x8E Af 1,5 \xABx\xBB\r\n"),
            std::string::npos);
  TObrazac Ucitan = ZadaniObrazac();
  ASSERT_EQ(UcitajProjekt(p, Ucitan), "");
  EXPECT_EQ(Ucitan.Polja, O.Polja);
  EXPECT_EQ(Ucitan.Odabir, O.Odabir);
  EXPECT_EQ(Ucitan.Oznake, O.Oznake);
}

// The project's texts of the report's title block live in the section [Projekt]: written when
// one is given, read back as typed; a file without the section loads them empty, and a joint
// without them writes the bytes it always wrote; emptied in a file that has the section, they
// stay empty on loading.
TEST_F(ProjektnaDatoteka, PodaciProjektaUOdjeljkuProjekt) {
  const fs::path p = Mapa / "projekt.sid";
  TObrazac O = ZadaniObrazac();
  O.Projekt = {"P-2026-14", "B", "17.12.2026.", "Grad Čakovec", " Zagreb, Ilica 1 "};
  ASSERT_EQ(SpremiProjekt(p, O), "");
  EXPECT_TRUE(Sadrzi(Procitaj(p),
                     "[Projekt]\r\nBrojProjekta=P-2026-14\r\nRevizija=B\r\n"
                     "DatumRevizije=17.12.2026.\r\nInvestitor=Grad \xC8"
                     "akovec\r\n"
                     "Lokacija=\" Zagreb, Ilica 1 \"\r\n"));
  TObrazac Ucitan = ZadaniObrazac();
  ASSERT_EQ(UcitajProjekt(p, Ucitan), "");
  EXPECT_EQ(Ucitan, O);

  // An older file has no section: the texts a form held before do not stay.
  ASSERT_EQ(UcitajProjekt(Podaci / "zadano.sid", Ucitan), "");
  EXPECT_EQ(Ucitan.Projekt, ZadaniObrazac().Projekt);
  ASSERT_EQ(SpremiProjekt(p, Ucitan), "");
  EXPECT_TRUE(Sadrzi(Procitaj(p), "[Projekt]\r\nBrojProjekta=\r\nRevizija=\r\n"));
  O = PromijenjeniObrazac();
  ASSERT_EQ(UcitajProjekt(p, O), "");
  EXPECT_EQ(O.Projekt, ZadaniObrazac().Projekt);

  // Code page rules as every text.
  O.Projekt[ppInvestitor] = "Grad → Čakovec";
  EXPECT_EQ(SpremiProjekt(p, O),
            "Datoteka \"" + p.string() +
                "\" nije spremljena: polje \"Investitor\" sadrži znak \"→\", koji kodna "
                "stranica 1250 ne može zapisati.");
}

TEST_F(ProjektnaDatoteka, DvaSpremanjaOstavljajuJedanUnosPoKljucu) {
  const fs::path p = Mapa / "spoj.sid";
  ASSERT_EQ(SpremiProjekt(p, PromijenjeniObrazac()), "");
  ASSERT_EQ(SpremiProjekt(p, ZadaniObrazac()), "");
  EXPECT_EQ(Procitaj(p), Procitaj(Podaci / "zadano.sid"));
}

// Saving over a file edited by hand keeps its other sections, keys and lines, replaces our
// entries where they stand (whatever their letter case), removes a second entry of a key and
// adds the missing keys at the end of our sections.
TEST_F(ProjektnaDatoteka, SpremanjePrekoPostojeceDatoteke) {
  const fs::path p = Mapa / "postojeca.sid";
  fs::copy_file(Podaci / "postojeca.sid", p);
  TObrazac O = ZadaniObrazac();
  O.Polja[0] = "Nova građevina";
  O.Odabir[pProfil] = 26;
  ASSERT_EQ(SpremiProjekt(p, O), "");
  EXPECT_EQ(Procitaj(p), Procitaj(Podaci / "postojeca_spremljena.sid"));
  TObrazac Ucitan = PromijenjeniObrazac();
  ASSERT_EQ(UcitajProjekt(p, Ucitan), "");
  EXPECT_EQ(Ucitan.Polja, O.Polja);
  EXPECT_EQ(Ucitan.Odabir, O.Odabir);
}

// The layout and VEd,y go into the file only away from their defaults, VEd,y after the other
// fields and the layout after the check boxes; back at the defaults, saving over the file takes
// the keys out again, so that the file is today's byte for byte.
TEST_F(ProjektnaDatoteka, RasporedIPosmikYSamoIzvanZadanih) {
  const fs::path p = Mapa / "spoj.sid";
  TObrazac O = ZadaniObrazac();
  O.Polja[plVEdy] = "25";
  O.Odabir[pRaspored] = 2;
  ASSERT_EQ(SpremiProjekt(p, O), "");
  const std::string bajtovi = Procitaj(p);
  EXPECT_TRUE(Sadrzi(bajtovi, "\r\nLc=5000\r\nVEdy=25\r\n[Odabir]\r\n"));
  EXPECT_TRUE(Sadrzi(bajtovi, "\r\nBezKontakta=0\r\nRaspored=2\r\n"));
  TObrazac Ucitan = ZadaniObrazac();
  ASSERT_EQ(UcitajProjekt(p, Ucitan), "");
  EXPECT_EQ(Ucitan, O);

  // Each key on its own.
  O.Polja[plVEdy] = "0";
  ASSERT_EQ(SpremiProjekt(p, O), "");
  EXPECT_FALSE(Sadrzi(Procitaj(p), "VEdy"));
  EXPECT_TRUE(Sadrzi(Procitaj(p), "Raspored=2"));
  O = ZadaniObrazac();
  O.Polja[plVEdy] = "-3";
  ASSERT_EQ(SpremiProjekt(p, O), "");
  EXPECT_TRUE(Sadrzi(Procitaj(p), "\r\nVEdy=-3\r\n"));
  EXPECT_FALSE(Sadrzi(Procitaj(p), "Raspored"));

  ASSERT_EQ(SpremiProjekt(p, ZadaniObrazac()), "");
  EXPECT_EQ(Procitaj(p), Procitaj(Podaci / "zadano.sid"));
}

TEST_F(ProjektnaDatoteka, DatotekaUKodnojStranici1250) {
  TObrazac O = ZadaniObrazac();
  O.Odabir[pProfil] = 40;
  ASSERT_EQ(UcitajProjekt(Podaci / "grad_cp1250.sid", O), "");
  EXPECT_EQ(O.Polja[0], "Čakovec - skladište Đurđevac, šećerana Žužemberk");
  EXPECT_EQ(O.Polja[1], "S2 č ć đ š ž");
  EXPECT_EQ(O.Polja[4], "30");
  EXPECT_EQ(O.Polja[plNEd], "320,5");
  EXPECT_EQ(O.Polja[5], "7");  // missing: the start-up text
  EXPECT_EQ(O.Odabir, (std::array<int, BrojPopisa>{27, 0, 2, 3, 2, 0, 2}));
  EXPECT_EQ(O.Oznake,
            (std::array<bool, BrojKvacica>{true, true, false, true, false, false, false}));
}

struct TPad {
  const char* Opis;
  const char* Tekst;  // the file, LF line ends
  void (*Provjeri)(const TObrazac&);
};

// The form before each load: every text changed, profile row 30, every other list and box away
// from its start-up state.
TObrazac TrenutniObrazac() {
  TObrazac O = PromijenjeniObrazac();
  O.Odabir[pProfil] = 30;
  return O;
}

void OcekujZadanaPolja(const TObrazac& O) {
  const TObrazac Z = ZadaniObrazac();
  EXPECT_EQ(O.Polja, Z.Polja);
}

const TPad Padovi[] = {
    {"samo Beton u Odabiru", "[Odabir]\nBeton=4\n",
     [](const TObrazac& O) {
       OcekujZadanaPolja(O);
       EXPECT_EQ(O.Odabir, (std::array<int, BrojPopisa>{30, 0, 0, 3, 2, 0, 4}));
       EXPECT_EQ(O.Oznake, ZadaniObrazac().Oznake);
     }},
    {"zastavica 2 je postavljena, tekst se ne broji",
     "[Odabir]\nRasp=2\nArmCij=da\nArmRaz=da\nTrenje=-1\n",
     [](const TObrazac& O) {
       EXPECT_EQ(O.Oznake,
                 (std::array<bool, BrojKvacica>{true, true, false, true, false, false, false}));
     }},
    {"visina stupa i pridrzani okvir", "[Podaci]\nLc=7500\n[Odabir]\nPridrzan=1\n",
     [](const TObrazac& O) {
       EXPECT_EQ(O.Polja[plLc], "7500");
       EXPECT_TRUE(O.Oznake[kPridrzan]);
     }},
    {"datoteka bez Lc i Pridrzan", "[Podaci]\nTp=30\n[Odabir]\nRasp=1\n",
     [](const TObrazac& O) {
       EXPECT_EQ(O.Polja[plTp], "30");
       EXPECT_EQ(O.Polja[plLc], "5000");
       EXPECT_FALSE(O.Oznake[kPridrzan]);
     }},
    // the anchor's conditions of use and the two later boxes, each read by its own key
    {"uvjeti sidra, rezani navoj i kraj bez kontakta",
     "[Podaci]\nSmin=120\nCmin=80,5\n[Odabir]\nRezaniNavoj=1\nBezKontakta=1\n",
     [](const TObrazac& O) {
       EXPECT_EQ(O.Polja[plSmin], "120");
       EXPECT_EQ(O.Polja[plCmin], "80,5");
       EXPECT_EQ(O.Polja[plHmin], "500");
       EXPECT_EQ(O.Oznake,
                 (std::array<bool, BrojKvacica>{true, true, false, false, false, true, true}));
     }},
    {"raspored sidara i VEd,y", "[Podaci]\nVEdy=12,5\n[Odabir]\nRaspored=1\n",
     [](const TObrazac& O) {
       EXPECT_EQ(O.Polja[plVEdy], "12,5");
       EXPECT_EQ(O.Odabir[pRaspored], 1);
     }},
    {"raspored izvan popisa", "[Odabir]\nRaspored=3\n",
     [](const TObrazac& O) { EXPECT_EQ(O.Odabir[pRaspored], 0); }},
    {"raspored negativan", "[Odabir]\nRaspored=-1\n",
     [](const TObrazac& O) { EXPECT_EQ(O.Odabir[pRaspored], 0); }},
    {"raspored nije cijeli broj", "[Odabir]\nRaspored=2.0\n",
     [](const TObrazac& O) { EXPECT_EQ(O.Odabir[pRaspored], 0); }},
    {"zastavica nula", "[Odabir]\nRasp=0\nArmCij= 0 \n",
     [](const TObrazac& O) { EXPECT_FALSE(O.Oznake[kRasp] || O.Oznake[kArmCij]); }},
    {"indeksi izvan popisa vrijede kao da ih nema",
     "[Odabir]\nProfil=44\nCelikS=3\nCelikP=-1\nSidro=9\nRazred=3\nBeton=7\n",
     [](const TObrazac& O) {
       EXPECT_EQ(O.Odabir, (std::array<int, BrojPopisa>{30, 0, 0, 3, 2, 0, 1}));
     }},
    {"indeksi koji nisu cijeli brojevi",
     "[Odabir]\nProfil=2x\nCelikS=1.0\nCelikP=\nSidro=99999999999999\nRazred= \nBeton=+\n",
     [](const TObrazac& O) {
       EXPECT_EQ(O.Odabir, (std::array<int, BrojPopisa>{30, 0, 0, 3, 2, 0, 1}));
     }},
    {"Profil negativan", "[Odabir]\nProfil=-1\n",
     [](const TObrazac& O) { EXPECT_EQ(O.Odabir[pProfil], 30); }},
    {"indeksi s predznakom i navodnicima", "[Odabir]\nProfil=\"27\"\nSidro=+0\nBeton=' 6'\n",
     [](const TObrazac& O) {
       EXPECT_EQ(O.Odabir[pProfil], 27);
       EXPECT_EQ(O.Odabir[pSidro], 0);
       EXPECT_EQ(O.Odabir[pBeton], 1);  // " 6" inside the quotes is no integer
     }},
    {"imena bez obzira na velika slova", "[PODACI]\nhP=500\nGINST=1,1\n[odabir]\nPROFIL=1\n",
     [](const TObrazac& O) {
       EXPECT_EQ(O.Polja[2], "500");
       EXPECT_EQ(O.Polja[plGInst], "1,1");
       EXPECT_EQ(O.Odabir[pProfil], 1);
     }},
    {"vrijednosti obrezane i bez navodnika",
     "[Podaci]\nGrad =  'Most na Savi'  \nOzn=\"\nHp= \"\" \nBp=\"a'\nTp\t=\t25 \n",
     [](const TObrazac& O) {
       EXPECT_EQ(O.Polja[0], "Most na Savi");
       EXPECT_EQ(O.Polja[1], "\"");
       EXPECT_EQ(O.Polja[2], "");
       EXPECT_EQ(O.Polja[3], "\"a'");
       EXPECT_EQ(O.Polja[4], "25");
     }},
    {"prvi unos ključa vrijedi", "[Podaci]\nHp=1\nHp=2\n[Podaci]\nHp=3\nBp=4\n",
     [](const TObrazac& O) {
       EXPECT_EQ(O.Polja[2], "1");
       EXPECT_EQ(O.Polja[3], "4");
     }},
    {"ključevi drugih odjeljaka se ne čitaju",
     "Hp=7\n[Ostalo]\nHp=8\nProfil=3\n[Podaci]\n;Bp=9\nnešto bez znaka\n[Odabir]\nSidro=3\n",
     [](const TObrazac& O) {
       OcekujZadanaPolja(O);
       EXPECT_EQ(O.Odabir[pProfil], 30);
     }},
    {"prazna vrijednost nije nestala", "[Podaci]\nHp=\n",
     [](const TObrazac& O) { EXPECT_EQ(O.Polja[2], ""); }},
    {"bez završnog prijeloma", "[Odabir]\nSidro=5",
     [](const TObrazac& O) { EXPECT_EQ(O.Odabir[pSidro], 5); }},
};

TEST(UcitavanjeProjekta, ZamjenskeVrijednosti) {
  for (const TPad& pad : Padovi) {
    for (const char* kraj : {"\n", "\r\n", "\r"}) {
      SCOPED_TRACE(std::string(pad.Opis) + ", " +
                   (kraj == std::string("\n") ? "LF"
                    : kraj[1]                 ? "CRLF"
                                              : "CR"));
      std::string tekst;
      for (const char* c = pad.Tekst; *c; ++c)
        tekst += *c == '\n' ? std::string(kraj) : std::string(1, *c);
      tekst = *Utf8UCp1250(tekst);
      TObrazac O = TrenutniObrazac();
      ASSERT_EQ(UcitajProjektIzTeksta("proba.sid", tekst, O), "");
      pad.Provjeri(O);
    }
  }
}

TEST(UcitavanjeProjekta, ProfilIzvanKatalogaUObrascuPadaNaZadani) {
  TObrazac O = ZadaniObrazac();
  O.Odabir[pProfil] = 77;
  ASSERT_EQ(UcitajProjektIzTeksta("proba.sid", "[Odabir]\r\nBeton=2\r\n", O), "");
  EXPECT_EQ(O.Odabir[pProfil], ZadaniProfil);
}

TEST(UcitavanjeProjekta, DatotekaSpremljenaKaoUtf8) {
  for (const std::string pocetak : {"", "\xEF\xBB\xBF"}) {
    SCOPED_TRACE(pocetak.empty() ? "bez oznake" : "s oznakom");
    TObrazac O = ZadaniObrazac();
    ASSERT_EQ(
        UcitajProjektIzTeksta("utf8.sid", pocetak + "[Podaci]\r\nGrad=Đakovo, Šibenik\r\n", O), "");
    EXPECT_EQ(O.Polja[0], "Đakovo, Šibenik");
  }
}

TEST(UcitavanjeProjekta, Cp1250KojiSlucajnoCiniUtf8OstajeCp1250) {
  // "ČŠ" and "ĐŠ" in code page 1250 (C8 8A, D0 8A) are also valid UTF-8 for U+020A and U+040A.
  TObrazac O = ZadaniObrazac();
  ASSERT_EQ(UcitajProjektIzTeksta("x.sid", "[Podaci]\r\nGrad=\xC8\x8A \xD0\x8A\r\n", O), "");
  EXPECT_EQ(O.Polja[0], "ČŠ ĐŠ");
}

// A failing joint saved with CR-only line ends reads as that joint, not as the default one.
TEST(UcitavanjeProjekta, SamiCRKaoKrajeviRedaka) {
  TObrazac Spremljen = ZadaniObrazac();
  Spremljen.Polja[0] = "Hala";
  Spremljen.Polja[2] = "300";
  Spremljen.Odabir[pBeton] = 4;
  std::string poruka;
  std::string tekst = TekstProjekta(Spremljen, "", poruka);
  ASSERT_EQ(poruka, "");
  std::string samoCR;
  for (std::size_t i = 0; i < tekst.size(); ++i)
    if (!(tekst[i] == '\n' && i > 0 && tekst[i - 1] == '\r')) samoCR += tekst[i];
  ASSERT_EQ(samoCR.find('\n'), std::string::npos);
  for (const std::string& t : {samoCR, tekst}) {
    TObrazac O = PromijenjeniObrazac();
    ASSERT_EQ(UcitajProjektIzTeksta("cr.sid", t, O), "");
    EXPECT_EQ(O.Polja, Spremljen.Polja);
    EXPECT_EQ(O.Odabir, Spremljen.Odabir);
    EXPECT_EQ(O.Oznake, Spremljen.Oznake);
  }
  // Mixed ends, a lone CR among them.
  TObrazac O = ZadaniObrazac();
  ASSERT_EQ(UcitajProjektIzTeksta("mix.sid", "[Podaci]\rGrad=A\r\nOzn=B\n\rHp=5\r", O), "");
  EXPECT_EQ(O.Polja[0], "A");
  EXPECT_EQ(O.Polja[1], "B");
  EXPECT_EQ(O.Polja[2], "5");
}

// Texts whose code page 1250 bytes are also UTF-8 of characters the code page has: saved over a
// new file and over existing ones (kept lines among them), every text reads back as saved.
TEST_F(ProjektnaDatoteka, TekstKojiBiSeProcitaoKaoUtf8VracaSeTocno) {
  const struct {
    const char* opis;
    std::string grad;   // the field Grad
    std::string stari;  // the existing file, empty for none
    bool oznaka;        // written as UTF-8 with the mark
  } redovi[] = {
      {"Äš (C4 9A, UTF-8 za Ě)", "Äš", "", true},
      {"Ă© (C3 A9, UTF-8 za é)", "Ă©", "", true},
      {"Â§ (C2 A7, UTF-8 za §)", "Â§", "", true},
      {"č ć đ š ž", "č ć đ š ž", "", false},
      {"ČŠ (C8 8A, UTF-8 izvan kodne stranice)", "ČŠ", "", false},
      {"čšž (E8 9A 9E, UTF-8 znaka od tri bajta)", "čšž", "", true},
      {"Äš uz hrvatska slova", "Äš čćžšđ", "", false},
      {"sačuvani redak Ă©", "Hala", "; Ă©\r\n[Podaci]\r\nGrad=x\r\n", true},
      {"postojeća datoteka UTF-8 s oznakom, bez takvih tekstova", "Hala",
       "\xEF\xBB\xBF; čćž\r\n[Podaci]\r\n", false},
      {"sačuvani prvi redak u kodnoj stranici 1250 počinje kao oznaka UTF-8 (ď»ż)", "Hala",
       "ď»ż komentar\r\n[Podaci]\r\n", true},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.opis);
    const fs::path p = Mapa / "spoj.sid";
    fs::remove(p);
    if (!r.stari.empty()) Zapisi(p, r.stari);
    // The other texts of the start-up form are plain ASCII.
    TObrazac O = ZadaniObrazac();
    O.Odabir = PromijenjeniObrazac().Odabir;
    O.Oznake = PromijenjeniObrazac().Oznake;
    O.Polja[0] = r.grad;
    O.Polja[1] = r.grad + " " + r.grad;
    ASSERT_EQ(SpremiProjekt(p, O), "");
    const std::string bajtovi = Procitaj(p);
    EXPECT_EQ(bajtovi.starts_with("\xEF\xBB\xBF"), r.oznaka);
    TObrazac Ucitan = ZadaniObrazac();
    ASSERT_EQ(UcitajProjekt(p, Ucitan), "");
    EXPECT_EQ(Ucitan.Polja, O.Polja);
    EXPECT_EQ(Ucitan.Odabir, O.Odabir);
    EXPECT_EQ(Ucitan.Oznake, O.Oznake);
    // A second save over it keeps it readable, the kept lines unchanged.
    ASSERT_EQ(SpremiProjekt(p, O), "");
    EXPECT_EQ(Procitaj(p), bajtovi);
  }
}

// A file the reader would refuse for its size is not written.
TEST(TekstProjekta, NePisePrevelikuDatoteku) {
  TObrazac O = ZadaniObrazac();
  O.Polja[0] = std::string(NajvecaProjektnaDatoteka, 'a');
  std::string poruka;
  EXPECT_EQ(TekstProjekta(O, "", poruka), "");
  EXPECT_EQ(poruka, "datoteka bi bila veća od 16 MiB, pa se ne bi mogla ponovno učitati");
}

struct TLosaDatoteka {
  const char* Opis;
  std::string Bajtovi;
  const char* Poruka;
};

TEST(UcitavanjeProjekta, DatotekeKojeNisuProjektneSeOdbijaju) {
  const TLosaDatoteka Redovi[] = {
      {"binarna", std::string("[Podaci]\r\nHp=4\0\x01\x02", 16),
       "Datoteka \"x.sid\" nije učitana: redak 2 sadrži bajt 0x00, pa nije tekstna datoteka."},
      {"prevelika", "[Podaci]\r\n" + std::string(NajvecaProjektnaDatoteka, ';'),
       "Datoteka \"x.sid\" nije učitana: veća je od 16 MiB (projektna datoteka čita se najviše do "
       "16 MiB), pa nije projektna datoteka."},
      {"nedefiniran bajt", "[Podaci]\r\nGrad=Hala\r\nOzn=S\x81\r\n",
       "Datoteka \"x.sid\" nije učitana: redak 3 sadrži bajt 0x81, koji nije znak kodne stranice "
       "1250."},
      {"oznaka UTF-8 bez UTF-8", "\xEF\xBB\xBF[Podaci]\r\nGrad=\xE8\r\n",
       "Datoteka \"x.sid\" nije učitana: počinje oznakom UTF-8, a redak 2 sadrži bajt 0xE8, koji "
       "nije dio ispravnog znaka UTF-8."},
      {"kodna stranica 1250 i UTF-8 pomiješani",
       "[Podaci]\r\nGrad=Osijek\r\nOzn=\xC8vor\r\nNaslov=Žica\r\n",
       "Datoteka \"x.sid\" nije učitana: redak 4 sadrži slovo \"Ž\" u UTF-8, a redak 3 bajt 0xC8 "
       "kodne stranice 1250: datoteka miješa dva kodiranja, pa se ne zna koje vrijedi."},
      {"ključ odjeljka kombinacija s kontrolnim znakom",
       "[Podaci]\r\nNEd=1\r\n[Kombinacije]\r\nBroj=1\r\n1=A;1;2;3\r\n\x1b[2J=x\r\n",
       "Datoteka \"x.sid\" nije učitana: odjeljak [Kombinacije], ključ \\x1b[2J: uz Broj=1 "
       "ključevi "
       "su samo Broj i 1 do 1."},
      {"bez odjeljaka", "Ovo je obično pismo.\r\nHp=420\r\n",
       "Datoteka \"x.sid\" nije učitana: nema odjeljka [Podaci] ni [Odabir], pa nije projektna "
       "datoteka."},
      {"prazna", "",
       "Datoteka \"x.sid\" nije učitana: nema odjeljka [Podaci] ni [Odabir], pa nije projektna "
       "datoteka."},
      {"odjeljci bez ijednog poznatog ključa",
       "Hp=7\r\n[Ostalo]\r\nHp=8\r\n[Podaci]\r\n;Bp=9\r\nHpp=1\r\n[Odabir]\r\nnešto\r\n",
       "Datoteka \"x.sid\" nije učitana: u odjeljcima [Podaci] i [Odabir] nema nijednog poznatog "
       "ključa, pa nije projektna datoteka."},
      {"samo zaglavlje", "[Podaci]\r\n",
       "Datoteka \"x.sid\" nije učitana: u odjeljcima [Podaci] i [Odabir] nema nijednog poznatog "
       "ključa, pa nije projektna datoteka."},
      // A line end the reader would not know made the whole file one header line.
      {"sve u retku zaglavlja",
       "[Podaci]\x1E"
       "Hp=300\x1E"
       "Bp=300\x1E",
       "Datoteka \"x.sid\" nije učitana: u odjeljcima [Podaci] i [Odabir] nema nijednog poznatog "
       "ključa, pa nije projektna datoteka."},
      {"nedefiniran bajt iza samih CR", "[Podaci]\rGrad=Hala\rOzn=S\x81\r",
       "Datoteka \"x.sid\" nije učitana: redak 3 sadrži bajt 0x81, koji nije znak kodne stranice "
       "1250."},
  };
  for (const auto& r : Redovi) {
    SCOPED_TRACE(r.Opis);
    TObrazac O = PromijenjeniObrazac();
    EXPECT_EQ(UcitajProjektIzTeksta("x.sid", r.Bajtovi, O), r.Poruka);
    EXPECT_EQ(O.Polja, PromijenjeniObrazac().Polja);
  }
}

TEST_F(ProjektnaDatoteka, UcitavanjeIzDatoteke) {
  TObrazac O = PromijenjeniObrazac();
  const std::string nema = (Mapa / "nema.sid").string();
  EXPECT_EQ(UcitajProjekt(nema, O), "Datoteka \"" + nema + "\" nije učitana: ne postoji.");
  EXPECT_EQ(UcitajProjekt(Mapa.string(), O),
            "Datoteka \"" + Mapa.string() + "\" nije učitana: to je mapa, a ne datoteka.");
  // A file far larger than the cap is refused after reading no more than the cap.
  const fs::path velika = Mapa / "velika.sid";
  {
    std::ofstream f(velika, std::ios::binary);
    f << "[Podaci]\r\n";
    f.seekp(64 * 1024 * 1024);
    f << 'x';
  }
  EXPECT_NE(UcitajProjekt(velika, O).find("16 MiB"), std::string::npos);
  EXPECT_EQ(O.Polja, PromijenjeniObrazac().Polja);
  ASSERT_EQ(UcitajProjekt(Podaci / "zadano.sid", O), "");
  EXPECT_EQ(O.Polja, ZadaniObrazac().Polja);
}

// A read is sized to the file: once every read zero-filled the cap and one byte more (16 MiB) for
// a file of a few hundred bytes. The cap still holds: a larger file gives the cap and one byte,
// enough for the caller to refuse it.
TEST_F(ProjektnaDatoteka, CitanjeVelicineDatoteke) {
  constexpr std::size_t MiB = 1024 * 1024;
  const struct {
    std::size_t Velicina, Najvise;
    std::size_t Procitano;  // the bytes read
  } redovi[] = {
      {0, NajvecaProjektnaDatoteka, 0},
      {1, NajvecaProjektnaDatoteka, 1},
      {700, NajvecaProjektnaDatoteka, 700},
      {3 * MiB, NajvecaProjektnaDatoteka, 3 * MiB},
      {100, 100, 100},
      {101, 100, 101},
      {5000, 100, 101},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(std::to_string(r.Velicina) + " / " + std::to_string(r.Najvise));
    std::string sadrzaj(r.Velicina, 'a');
    for (std::size_t i = 0; i < sadrzaj.size(); i += 97)
      sadrzaj[i] = static_cast<char>('0' + i % 10);
    const std::string put = Datoteka("d.sid", sadrzaj);
    std::string bajtovi = "staro";
    ASSERT_EQ(ProcitajDatoteku(put, r.Najvise, bajtovi), "");
    EXPECT_EQ(bajtovi, sadrzaj.substr(0, r.Procitano));
    // The buffer holds the file and the byte that finds its end, not the cap.
    EXPECT_LE(bajtovi.capacity(), std::max<std::size_t>(r.Procitano + 1, 4096) + 64);
  }
}

// A field text the code page cannot hold, or one that would break the line, is refused with
// the field's name, and nothing is written.
TEST_F(ProjektnaDatoteka, NeprikazivTekstSeNeSprema) {
  struct {
    int Polje;
    const char* Tekst;
    const char* Razlog;
  } const Redovi[] = {
      {0, "Hala → B",
       "polje \"Građevina\" sadrži znak \"→\", koji kodna stranica 1250 ne može zapisati"},
      {1, "S1 Ω",
       "polje \"Oznaka spoja\" sadrži znak \"Ω\", koji kodna stranica 1250 ne može zapisati"},
      {plVEd, "40\r\nProfil=3",
       "polje \"VEd [kN]\" sadrži prijelom retka, koji se u datoteku ne može zapisati"},
      {0, "Hala \xE8", "polje \"Građevina\" sadrži neispravan tekst (bajt 0xE8)"},
  };
  const fs::path postojeca = Mapa / "postojeca.sid";
  fs::copy_file(Podaci / "postojeca.sid", postojeca);
  for (const auto& r : Redovi) {
    SCOPED_TRACE(r.Tekst);
    TObrazac O = ZadaniObrazac();
    O.Polja[r.Polje] = r.Tekst;
    const fs::path nova = Mapa / "nova.sid";
    EXPECT_EQ(SpremiProjekt(nova, O),
              "Datoteka \"" + nova.string() + "\" nije spremljena: " + r.Razlog + ".");
    EXPECT_NE(SpremiProjekt(postojeca, O), "");
    EXPECT_EQ(Procitaj(postojeca), Procitaj(Podaci / "postojeca.sid"));
    EXPECT_EQ(Sadrzaj(), std::vector<std::string>{"postojeca.sid"});
  }
}

// A write that fails half-way (here the file size limit of the process) leaves the old file
// whole and no temporary file behind.
TEST_F(ProjektnaDatoteka, NeuspjeloPisanjeOstavljaStaruDatoteku) {
  const fs::path p = Mapa / "spoj.sid";
  Zapisi(p, "[Podaci]\r\nGrad=Stari\r\n");
  rlimit staro{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &staro), 0);
  const auto stariSignal = ::signal(SIGXFSZ, SIG_IGN);
  rlimit malo = staro;
  malo.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &malo), 0);
  const std::string poruka = SpremiProjekt(p, ZadaniObrazac());
  ::setrlimit(RLIMIT_FSIZE, &staro);
  ::signal(SIGXFSZ, stariSignal);
  EXPECT_EQ(poruka, "Datoteka \"" + p.string() + "\" nije spremljena: datoteka bi bila prevelika.");
  EXPECT_EQ(Procitaj(p), "[Podaci]\r\nGrad=Stari\r\n");
  EXPECT_EQ(Sadrzaj(), std::vector<std::string>{"spoj.sid"});
}

TEST_F(ProjektnaDatoteka, SpremanjeKojeNeMozeUspjeti) {
  const std::string uMapiKojeNema = (Mapa / "nema" / "spoj.sid").string();
  EXPECT_EQ(SpremiProjekt(uMapiKojeNema, ZadaniObrazac()),
            "Datoteka \"" + uMapiKojeNema + "\" nije spremljena: mapa ne postoji.");
  fs::create_directory(Mapa / "mapa.sid");
  EXPECT_EQ(SpremiProjekt(Mapa / "mapa.sid", ZadaniObrazac()),
            "Datoteka \"" + (Mapa / "mapa.sid").string() +
                "\" nije spremljena: to je mapa, a ne datoteka.");
  // Something that is no project file is not overwritten.
  const fs::path binarna = Mapa / "slika.sid";
  Zapisi(binarna, std::string("\x89PNG\r\n\x1a\n\0\0", 10));
  EXPECT_EQ(SpremiProjekt(binarna, ZadaniObrazac()),
            "Datoteka \"" + binarna.string() +
                "\" nije spremljena: postojeća se datoteka ne može pročitati (redak 3 sadrži bajt "
                "0x00, pa nije tekstna datoteka), pa se preko nje ne sprema.");
  EXPECT_EQ(Procitaj(binarna).size(), 10u);
  EXPECT_EQ(Sadrzaj(), (std::vector<std::string>{"mapa.sid", "slika.sid"}));
}

TEST_F(ProjektnaDatoteka, ZasticenaDatotekaIMapa) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write anything";
  const fs::path p = Mapa / "spoj.sid";
  Zapisi(p, "[Podaci]\r\nGrad=Stari\r\n");
  fs::permissions(p, fs::perms::owner_read);
  EXPECT_NE(SpremiProjekt(p, ZadaniObrazac()).find("samo za čitanje"), std::string::npos);
  fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(Mapa, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_NE(SpremiProjekt(p, ZadaniObrazac()).find("nema dozvole"), std::string::npos);
  fs::permissions(Mapa, fs::perms::owner_all);
  EXPECT_EQ(Procitaj(p), "[Podaci]\r\nGrad=Stari\r\n");
  EXPECT_EQ(Sadrzaj(), std::vector<std::string>{"spoj.sid"});
}

TEST_F(ProjektnaDatoteka, PravaIPoveznicaOstaju) {
  const fs::path p = Mapa / "spoj.sid";
  Zapisi(p, "[Podaci]\r\n");
  fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(SpremiProjekt(p, ZadaniObrazac()), "");
  EXPECT_EQ(fs::status(p).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  const fs::path veza = Mapa / "veza.sid";
  fs::create_symlink("spoj.sid", veza);
  TObrazac O = ZadaniObrazac();
  O.Polja[0] = "Preko veze";
  ASSERT_EQ(SpremiProjekt(veza, O), "");
  EXPECT_TRUE(fs::is_symlink(veza));
  EXPECT_NE(Procitaj(p).find("Grad=Preko veze\r\n"), std::string::npos);

  // A link whose file does not exist yet is followed too: the file appears, the link stays.
  const fs::path prazna = Mapa / "prazna.sid";
  fs::create_symlink("novi.sid", prazna);
  ASSERT_EQ(SpremiProjekt(prazna, O), "");
  EXPECT_TRUE(fs::is_symlink(prazna));
  EXPECT_NE(Procitaj(Mapa / "novi.sid").find("Grad=Preko veze\r\n"), std::string::npos);
  EXPECT_EQ(Sadrzaj(),
            (std::vector<std::string>{"novi.sid", "prazna.sid", "spoj.sid", "veza.sid"}));
}

}  // namespace
