// Load combinations in the form and in the project file: one combination is today's file byte
// for byte, many go into the section [Kombinacije] and come back as typed, and a damaged section
// refuses the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Pomoc.h"
#include "ProjektnaDatoteka.h"
#include "UvozKombinacija.h"

namespace {

namespace fs = std::filesystem;
using TKombinacije = std::vector<TKombinacija>;

const fs::path Sid = fs::path(DUNVEK_TEST_DATA) / "sid";

TObrazac SKombinacijama(TKombinacije K) {
  TObrazac O = ZadaniObrazac();
  PostaviKombinacije(O, std::move(K));
  return O;
}

void OcekujIsteKombinacije(const TKombinacije& a, const TKombinacije& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE("kombinacija " + std::to_string(i + 1));
    EXPECT_EQ(a[i].Naziv, b[i].Naziv);
    EXPECT_EQ(a[i].NEd, b[i].NEd);
    EXPECT_EQ(a[i].MEd, b[i].MEd);
    EXPECT_EQ(a[i].VEd, b[i].VEd);
    EXPECT_EQ(a[i].VEdy, b[i].VEdy);
  }
}

// Names with every Croatian letter, typed texts kept as typed: blanks, a point, a text that is
// no number (the calculation reports it, the file keeps it), quote marks at the ends.
const TKombinacije Hrvatske = {
    {"GSN 1", "150", "60", "40"}, {"Čvor ćđ", " -20,5", "1.5e1", "0"}, {"šuma ž", "abc", "", "3 "},
    {"ČĆĐŠŽ", "1", "2", "3"},     {"'navodnik", "1", "2", "3'"},
};

}  // namespace

TEST(KombinacijeObrasca, PrvaJePoljaOpterecenja) {
  TObrazac O = ZadaniObrazac();
  OcekujIsteKombinacije(KombinacijeObrasca(O), {{"K1", "150", "60", "40"}});
  PostaviKombinacije(O, {{"A", "1", "2", "3"}, {"B", "4", "5", "6"}});
  EXPECT_EQ(O.Polja[plNEd], "1");
  EXPECT_EQ(O.Polja[plMEd], "2");
  EXPECT_EQ(O.Polja[plVEd], "3");
  EXPECT_EQ(BrojKombinacija(O), 2);
  O.Polja[plMEd] = "7";
  OcekujIsteKombinacije(KombinacijeObrasca(O), {{"A", "1", "7", "3"}, {"B", "4", "5", "6"}});
}

TEST(KombinacijeUDatoteci, JednaKombinacijaJeDanasnjaDatoteka) {
  std::string poruka;
  // A single combination with the default name is the fields alone.
  TObrazac O = SKombinacijama({{"K1", "150", "60", "40"}});
  EXPECT_EQ(TekstProjekta(O, {}, poruka), Procitaj(Sid / "zadano.sid"));
  EXPECT_EQ(poruka, "");
  TObrazac P = O;
  P.Polja[0] = "Nova građevina";
  P.Odabir[pProfil] = 26;
  EXPECT_EQ(TekstProjekta(P, Procitaj(Sid / "postojeca.sid"), poruka),
            Procitaj(Sid / "postojeca_spremljena.sid"));
  // A joint that had several combinations and now has one: the old section goes.
  const std::string vise = TekstProjekta(SKombinacijama(Hrvatske), {}, poruka);
  ASSERT_EQ(poruka, "");
  EXPECT_EQ(TekstProjekta(O, vise, poruka), Procitaj(Sid / "zadano.sid"));
}

TEST(KombinacijeUDatoteci, PovratakZnakPoZnak) {
  std::string poruka;
  const std::string bajtovi = TekstProjekta(SKombinacijama(Hrvatske), {}, poruka);
  ASSERT_EQ(poruka, "");
  // The fields of [Podaci] hold combination 1 for a reader that knows no combinations; the
  // section follows [Odabir], in code page 1250.
  EXPECT_TRUE(Sadrzi(bajtovi, "\r\nNEd=150\r\nMEd=60\r\nVEd=40\r\n"));
  // A value with a blank or a quote mark at an end goes into quote marks, which reading drops.
  EXPECT_NE(
      bajtovi.find("\r\n[Kombinacije]\r\nBroj=5\r\n1=GSN 1;150;60;40\r\n2=\xC8vor \xE6\xF0; "
                   "-20,5;1.5e1;0\r\n3=\"\x9Auma \x9E;abc;;3 \"\r\n4=\xC8\xC6\xD0\x8A\x8E;1;2;"
                   "3\r\n5=\"'navodnik;1;2;3'\"\r\n"),
      std::string::npos)
      << bajtovi;
  TObrazac O = ZadaniObrazac();
  ASSERT_EQ(UcitajProjektIzTeksta("x.sid", bajtovi, O), "");
  OcekujIsteKombinacije(KombinacijeObrasca(O), Hrvatske);
  // Saving again over the file changes nothing.
  EXPECT_EQ(TekstProjekta(O, bajtovi, poruka), bajtovi);
}

// A joint of one imported combination named "GSN-1" once read back as "K1": the fields alone
// cannot carry the name, so a single combination of any other name writes the section.
TEST(KombinacijeUDatoteci, JednaKombinacijaSVlastitimNazivomSeVracaSNazivom) {
  struct TRed {
    const char* Uvoz;   // the imported file
    const char* Naziv;  // the name read back
    bool SOdjeljkom;    // whether the file holds [Kombinacije]
  };
  const TRed redovi[] = {
      {"Naziv;NEd;MEd;VEd\nGSN-1;150;60;40\n", "GSN-1", true},
      {"Naziv;NEd;MEd;VEd\nk1;150;60;40\n", "k1", true},  // the case of a name is kept too
      {"Naziv;NEd;MEd;VEd\nK1;150;60;40\n", "K1", false},
      {"NEd;MEd;VEd\n150;60;40\n", "K1", false},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Uvoz);
    TKombinacije K;
    ASSERT_EQ(KombinacijeIzTeksta("k.csv", r.Uvoz, K), "");
    const TObrazac O = SKombinacijama(K);
    std::string poruka;
    const std::string bajtovi = TekstProjekta(O, {}, poruka);
    ASSERT_EQ(poruka, "");
    EXPECT_EQ(Sadrzi(bajtovi, "[Kombinacije]"), r.SOdjeljkom);
    if (!r.SOdjeljkom) {
      EXPECT_EQ(bajtovi, Procitaj(Sid / "zadano.sid"));
    }
    TObrazac P = ZadaniObrazac();
    ASSERT_EQ(UcitajProjektIzTeksta("x.sid", bajtovi, P), "");
    OcekujIsteKombinacije(KombinacijeObrasca(P), {{r.Naziv, "150", "60", "40"}});
    // Saving the loaded joint again gives the same bytes.
    EXPECT_EQ(TekstProjekta(P, bajtovi, poruka), bajtovi);
  }
}

TEST(KombinacijeUDatoteci, StaraDatotekaJeJednaKombinacija) {
  // A joint with several combinations loads a file of the previous version: one combination,
  // the loads of [Podaci].
  TObrazac O = SKombinacijama(Hrvatske);
  ASSERT_EQ(UcitajProjekt((Sid / "vlak.sid").string(), O), "");
  const TKombinacije K = KombinacijeObrasca(O);
  ASSERT_EQ(K.size(), 1u);
  EXPECT_EQ(K[0].Naziv, "K1");
  EXPECT_EQ(K[0].NEd, O.Polja[plNEd]);
}

TEST(KombinacijeUDatoteci, OstecenOdjeljakOdbijaDatoteku) {
  const std::string podaci = "[Podaci]\r\nNEd=1\r\nMEd=2\r\nVEd=3\r\n";
  struct TRed {
    const char* Opis;
    std::string Odjeljak;
    std::string Razlog;
  };
  const std::vector<TRed> redovi = {
      {"no count", "1=A;1;2;3\r\n", "odjeljak [Kombinacije] nema ključa Broj"},
      {"count not a number", "Broj=dva\r\n",
       "odjeljak [Kombinacije], ključ Broj: \"dva\" nije broj "
       "kombinacija od 1 do 100000"},
      {"count zero", "Broj=0\r\n",
       "odjeljak [Kombinacije], ključ Broj: \"0\" nije broj "
       "kombinacija od 1 do 100000"},
      {"count twice", "Broj=1\r\nbroj=1\r\n1=A;1;2;3\r\n",
       "odjeljak [Kombinacije] ima ključ Broj dvaput"},
      {"count smaller than the keys", "Broj=2\r\n1=A;1;2;3\r\n2=B;1;2;3\r\n3=C;1;2;3\r\n",
       "odjeljak [Kombinacije], ključ 3: uz Broj=2 ključevi su samo Broj i 1 do 2"},
      {"a key missing", "Broj=3\r\n1=A;1;2;3\r\n3=C;1;2;3\r\n",
       "odjeljak [Kombinacije] nema ključa 2 (Broj=3)"},
      {"a key twice", "Broj=2\r\n1=A;1;2;3\r\n1=B;1;2;3\r\n2=C;1;2;3\r\n",
       "odjeljak [Kombinacije], ključ 1 stoji dvaput"},
      {"an unknown key", "Broj=1\r\n1=A;1;2;3\r\nOpis=x\r\n",
       "odjeljak [Kombinacije], ključ Opis: uz Broj=1 ključevi su samo Broj i 1 do 1"},
      {"three cells", "Broj=2\r\n1=A;1;2;3\r\n2=B;1;2\r\n",
       "odjeljak [Kombinacije], ključ 2: vrijednost ima 3 ćelija, a treba ih 4 "
       "(Naziv;NEd;MEd;VEd) ili 5 (Naziv;NEd;MEd;VEd;VEdy)"},
      {"six cells", "Broj=1\r\n1=A;1;2;3;4;5\r\n",
       "odjeljak [Kombinacije], ključ 1: vrijednost ima 6 ćelija, a treba ih 4 "
       "(Naziv;NEd;MEd;VEd) ili 5 (Naziv;NEd;MEd;VEd;VEdy)"},
      {"an empty name", "Broj=1\r\n1=;1;2;3\r\n",
       "odjeljak [Kombinacije], ključ 1: naziv je prazan"},
      {"a duplicate name", "Broj=3\r\n1=Čvor;1;2;3\r\n2=B;1;2;3\r\n3=čVOR;1;2;3\r\n",
       "odjeljak [Kombinacije], ključ 3: naziv \"čVOR\" već nosi ključ 1 (velika i mala slova se "
       "ne razlikuju)"},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Opis);
    TObrazac O = SKombinacijama(Hrvatske);
    EXPECT_EQ(UcitajProjektIzTeksta("x.sid", podaci + "[Kombinacije]\r\n" + r.Odjeljak, O),
              "Datoteka \"x.sid\" nije učitana: " + r.Razlog + ".");
    OcekujIsteKombinacije(KombinacijeObrasca(O), Hrvatske);
  }
}

TEST(KombinacijeUDatoteci, OdjeljakImaPrednost) {
  // The section wins over the legacy loads of [Podaci], also for combination 1.
  TObrazac O = ZadaniObrazac();
  ASSERT_EQ(UcitajProjektIzTeksta("x.sid",
                                  "[kombinacije]\r\nBROJ=2\r\n2=B;4;5;6\r\n1=A;1;2;3\r\n"
                                  "[Podaci]\r\nNEd=7\r\nMEd=8\r\nVEd=9\r\n",
                                  O),
            "");
  OcekujIsteKombinacije(KombinacijeObrasca(O), {{"A", "1", "2", "3"}, {"B", "4", "5", "6"}});
}

TEST(KombinacijeUDatoteci, NezapisiveKombinacijeSeNeSpremaju) {
  struct TRed {
    const char* Opis;
    TKombinacija Druga;
    std::string Poruka;
  };
  const std::vector<TRed> redovi = {
      {"semicolon in a number text",
       {"B", "1;5", "0", "0"},
       "kombinacija 2, stupac NEd sadrži znak \";\", koji se u datoteku ne može zapisati"},
      {"line break in a number text",
       {"B", "1", "0\n", "0"},
       "kombinacija 2, stupac MEd sadrži prijelom retka, koji se u datoteku ne može zapisati"},
      {"a letter code page 1250 lacks",
       {"Ω", "1", "0", "0"},
       "kombinacija 2, naziv sadrži znak \"Ω\", koji kodna stranica 1250 ne može zapisati"},
      {"a duplicate name",
       {"a", "1", "0", "0"},
       "kombinacija 2: naziv \"a\" već nosi kombinacija 1 (velika i mala slova se ne razlikuju)"},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Opis);
    std::string poruka;
    EXPECT_EQ(TekstProjekta(SKombinacijama({{"A", "1", "2", "3"}, r.Druga}), {}, poruka), "");
    EXPECT_EQ(poruka, r.Poruka);
  }
}

// The shear along y: a fifth cell in every row once some combination has one other than "0",
// four cells otherwise (the file of the versions before it); a row of four, or an empty fifth
// cell, reads as "0"; combination 1 keeps it in the field VEdy of [Podaci].
TEST(KombinacijeUDatoteci, PetaCelijaPosmikaY) {
  struct TRed {
    const char* Opis;
    TKombinacije K;
    const char* Odjeljak;  // the rows written
  };
  const TRed redovi[] = {
      {"bez posmika y",
       {{"A", "1", "2", "3"}, {"B", "4", "5", "6", "0"}},
       "Broj=2\r\n1=A;1;2;3\r\n2=B;4;5;6\r\n"},
      {"posmik y u drugoj",
       {{"A", "1", "2", "3"}, {"B", "4", "5", "6", "-7,5"}},
       "Broj=2\r\n1=A;1;2;3;0\r\n2=B;4;5;6;-7,5\r\n"},
      {"posmik y u prvoj",
       {{"A", "1", "2", "3", "25"}, {"B", "4", "5", "6"}},
       "Broj=2\r\n1=A;1;2;3;25\r\n2=B;4;5;6;0\r\n"},
      // "0,0" is not the text "0": written as typed
      {"nula drukcije napisana",
       {{"A", "1", "2", "3", "0,0"}, {"B", "4", "5", "6"}},
       "Broj=2\r\n1=A;1;2;3;0,0\r\n2=B;4;5;6;0\r\n"},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Opis);
    std::string poruka;
    const std::string bajtovi = TekstProjekta(SKombinacijama(r.K), {}, poruka);
    ASSERT_EQ(poruka, "");
    EXPECT_TRUE(Sadrzi(bajtovi, "[Kombinacije]\r\n" + std::string(r.Odjeljak)));
    EXPECT_EQ(Sadrzi(bajtovi, "\r\nVEdy="), r.K[0].VEdy != "0");
    if (r.K[0].VEdy != "0") {
      EXPECT_TRUE(Sadrzi(bajtovi, "\r\nLc=5000\r\nVEdy=" + r.K[0].VEdy + "\r\n"));
    }
    TObrazac O = ZadaniObrazac();
    ASSERT_EQ(UcitajProjektIzTeksta("x.sid", bajtovi, O), "");
    OcekujIsteKombinacije(KombinacijeObrasca(O), r.K);
    EXPECT_EQ(TekstProjekta(O, bajtovi, poruka), bajtovi);
  }

  // Rows read as written by hand: four cells and an empty fifth are "0".
  TObrazac O = ZadaniObrazac();
  ASSERT_EQ(UcitajProjektIzTeksta("x.sid",
                                  "[Podaci]\r\nVEdy=9\r\n[Kombinacije]\r\nBroj=3\r\n1=A;1;2;"
                                  "3;\r\n2=B;4;5;6\r\n3=C;7;8;9;1e1\r\n",
                                  O),
            "");
  OcekujIsteKombinacije(
      KombinacijeObrasca(O),
      {{"A", "1", "2", "3", "0"}, {"B", "4", "5", "6", "0"}, {"C", "7", "8", "9", "1e1"}});
  EXPECT_EQ(O.Polja[plVEdy], "0");
  // Without the section the field of [Podaci] is combination 1, and a file without it has none.
  ASSERT_EQ(UcitajProjektIzTeksta("x.sid", "[Podaci]\r\nVEdy=9\r\n", O), "");
  OcekujIsteKombinacije(KombinacijeObrasca(O), {{"K1", "150", "60", "40", "9"}});
  ASSERT_EQ(UcitajProjektIzTeksta("x.sid", "[Podaci]\r\nNEd=1\r\n", O), "");
  EXPECT_EQ(O.Polja[plVEdy], "0");
}
