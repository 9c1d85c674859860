// Import of load combinations from CSV and TSV: the dialects spreadsheets write, and every fault
// with the line it stands on.
#include "UvozKombinacija.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Pomoc.h"

namespace {

using TKombinacije = std::vector<TKombinacija>;

// TDijalekt pairs a file's raw bytes with the combinations expected from them. Opis only labels
// the case in the trace.
struct TDijalekt {
  const char* Opis;
  std::string Bajtovi;
  TKombinacije Ocekivano;
};

// The fields are in the order Naziv, NEd, MEd, VEd, with VEdy as an optional fifth, as the checks
// at the end compare them. Numbers stay text with the file's decimal mark, so "-20,5" keeps its
// comma.
const TKombinacije Dvije = {{"GSN 1", "150", "60", "40"}, {"GSN 2", "-20,5", "12", "3"}};
// This is the same data written with a decimal point. The reader keeps the point rather than
// turning it into a comma.
const TKombinacije DvijeSTockom = {{"GSN 1", "150", "60", "40"}, {"GSN 2", "-20.5", "12", "3"}};

// Rules these rows show: an empty VEdy cell reads as "0"; an empty name becomes "K" plus the row's
// position among combinations; names compare without regard to case. In the row "", K1, k2, "",
// the first empty name cannot take K1 or K2 (k2 counts), so it gets K3 and the last gets K4. A
// default is therefore chosen only after the named rows are known.
const std::vector<TDijalekt> Dijalekti = {
    // The optional shear along y, VEdy or Vy in any letter case, an empty cell 0.
    {"column VEdy",
     "Naziv;NEd;MEd;VEd;VEdy\nA;1;2;3;4,5\nB;5;6;7;\n",
     {{"A", "1", "2", "3", "4,5"}, {"B", "5", "6", "7", "0"}}},
    {"column Vy before the others",
     "vy,Naziv,NEd,MEd,VEd\n-2,A,1,2,3\n",
     {{"A", "1", "2", "3", "-2"}}},
    {"a row without the VEdy cell", "NEd;MEd;VEd;VEdy\n1;2;3\n", {{"K1", "1", "2", "3", "0"}}},

    {"semicolon, decimal comma, CRLF",
     "Naziv;NEd;MEd;VEd\r\nGSN 1;150;60;40\r\nGSN 2;-20,5;12;3\r\n", Dvije},
    {"lone CR line ends, a quoted name over two lines counted",
     "Opis;Naziv;NEd;MEd;VEd\r\"a\rb\";GSN 1;150;60;40\r;GSN 2;-20,5;12;3\r", Dvije},
    {"tab, LF, no line end at the end",
     "Naziv\tNEd\tMEd\tVEd\nGSN 1\t150\t60\t40\nGSN 2\t-20,5\t12\t3", Dvije},
    {"comma with decimal point", "Naziv,NEd,MEd,VEd\nGSN 1,150,60,40\nGSN 2,-20.5,12,3\n",
     DvijeSTockom},
    {"semicolon with decimal point", "Naziv;NEd;MEd;VEd\nGSN 1;150;60;40\nGSN 2;-20.5;12;3\n",
     DvijeSTockom},
    {"UTF-8 mark, Kombinacija for the name, letters of every case in the header",
     "\xEF\xBB\xBFkombinacija;ned;MED;Ved\nČvor š;1;2;3\n",
     {{"Čvor š", "1", "2", "3"}}},
    {"UTF-8 without a mark", "Naziv;NEd;MEd;VEd\nđurđa ž;1;2;3\n", {{"đurđa ž", "1", "2", "3"}}},
    {"UTF-8 without a mark, a figure dash whose bytes code page 1250 defines too",
     "NEd;MEd;VEd\n\xE2\x80\x92"
     "5;2;3\n",
     {{"K1", "-5", "2", "3"}}},
    {"code page 1250", "Naziv;NEd;MEd;VEd\n\xC8vor \x9A\x9E;1;2;3\n", {{"Čvor šž", "1", "2", "3"}}},
    {"quoted cells as spreadsheets write them, a doubled quote inside, blanks around",
     "\"Naziv\";\"NEd\";\"MEd\";\"VEd\"\n \"GSN \"\"A\"\"\" ; \"1,5\" ;2;3\n",
     {{"GSN \"A\"", "1,5", "2", "3"}}},
    {"comma delimiter with a quoted name holding a comma",
     "Naziv,NEd,MEd,VEd\n\"G, 1\",1.5,2,3\n",
     {{"G, 1", "1.5", "2", "3"}}},
    {"columns in another order, other columns ignored, empty lines and rows skipped",
     "\n VEd ;Opis;MEd;NEd;Naziv\r\n\r\n3;prvi;2;1;A\n;;;;\n6;;5;4;B\n\n",
     {{"A", "1", "2", "3"}, {"B", "4", "5", "6"}}},
    {"no name column, empty names: K1, K2 by position",
     "NEd;MEd;VEd\n1;2;3\n4;5;6\n",
     {{"K1", "1", "2", "3"}, {"K2", "4", "5", "6"}}},
    {"an empty name among named ones",
     "Naziv;NEd;MEd;VEd\nA;1;2;3\n;4;5;6\n",
     {{"A", "1", "2", "3"}, {"K2", "4", "5", "6"}}},
    {"a row shorter than the header but holding every needed cell",
     "NEd;MEd;VEd;Naziv\n1;2;3\n",
     {{"K1", "1", "2", "3"}}},
    {"quoted names trimmed like unquoted ones",
     "Naziv;NEd;MEd;VEd\n\" GSN 1 \";1;2;3\n\"\tGSN 2\";4;5;6\n",
     {{"GSN 1", "1", "2", "3"}, {"GSN 2", "4", "5", "6"}}},
    {"letters typed with a combining mark composed, the file UTF-8 as its letters are",
     "Naziv;NEd;MEd;VEd\nc\xCC\x8Cvor Z\xCC\x8C;1;2;3\n",
     {{"čvor Ž", "1", "2", "3"}}},
    {"after a UTF-8 mark: letters outside the code page composed; q has no caron letter",
     "\xEF\xBB\xBFNaziv;NEd;MEd;VEd\ne\xCC\x81"
     "A\xCC\x8Aq\xCC\x8C;4;5;6\n",
     {{"éÅq\xCC\x8C", "4", "5", "6"}}},
    {"an empty name whose default another row carries takes the next free one",
     "Naziv;NEd;MEd;VEd\n;1;2;3\nK1;4;5;6\nk2;7;8;9\n;1;1;1\n",
     {{"K3", "1", "2", "3"}, {"K1", "4", "5", "6"}, {"k2", "7", "8", "9"}, {"K4", "1", "1", "1"}}},
    {"an empty name given the name of a later row",
     "Naziv;NEd;MEd;VEd\nK2;1;2;3\n;1;2;3\n",
     {{"K2", "1", "2", "3"}, {"K3", "1", "2", "3"}}},
};

// Poruka is only the tail of the error. The test puts the fixed prefix naming the file in front of
// it.
struct TPogreska {
  const char* Opis;
  std::string Bajtovi;
  std::string Poruka;  // after "Datoteka "k.csv" nije učitana: "
};

const std::vector<TPogreska> Pogreske = {
    {"empty file", "",
     "nema zaglavlja (prvi redak imenuje stupce NEd (ili N), MEd (ili My, M) i VEd (ili Vz, V))."},
    {"only empty lines", "\r\n\n  \n",
     "nema zaglavlja (prvi redak imenuje stupce NEd (ili N), MEd (ili My, M) i VEd (ili Vz, V))."},
    {"header without MEd", "\nNaziv;NEd;Mz;VEd\n1;2;3;4\n",
     "redak 2: zaglavlje nema stupca MEd (traže se stupci NEd (ili N), MEd (ili My, M) i VEd "
     "(ili Vz, V))."},
    {"two NEd columns", "NEd;MEd;VEd;ned\n",
     "redak 1: zaglavlje ima dva stupca NEd (\"NEd\" i \"ned\")."},
    {"two headings of one column", "N [kN];My [kNm];M [kNm];Vz [kN]\n",
     "redak 1: zaglavlje ima dva stupca MEd (\"My [kNm]\" i \"M [kNm]\")."},
    {"two name columns", "Naziv;NEd;MEd;VEd;Kombinacija\n",
     "redak 1: zaglavlje ima dva stupca naziva (\"Naziv\" i \"Kombinacija\")."},
    {"an export saved without its header", "150;60;40\r\n-300;0;0\r\n",
     "redak 1: datoteka nema zaglavlja: prvi redak sadrži brojeve, a treba imenovati stupce NEd "
     "(ili N), MEd (ili My, M) i VEd (ili Vz, V)."},
    {"a headerless file of tabs, a name in the first cell", "GSN 1\t150\t60\t40\n",
     "redak 1: datoteka nema zaglavlja: prvi redak sadrži brojeve, a treba imenovati stupce NEd "
     "(ili N), MEd (ili My, M) i VEd (ili Vz, V)."},
    {"a force in newtons", "Kombinacija;N [N];My [kNm];Vz [kN]\nA;1;2;3\n",
     "redak 1: stupac \"N [N]\" je u jedinicama \"N\", a NEd se čita u kN."},
    {"a moment in kN", "Kombinacija;N [kN];My [kN];Vz [kN]\nA;1;2;3\n",
     "redak 1: stupac \"My [kN]\" je u jedinicama \"kN\", a MEd se čita u kNm."},
    {"a line of units with a moment in Nmm", "Kombinacija;N;My;Vz\n;[kN];[Nmm];[kN]\nA;1;2;3\n",
     "redak 2, stupac \"My\" (MEd): jedinica \"Nmm\", a MEd se čita u kNm."},
    {"a minus of a UTF-8 file in a bad cell: the cell named, not a code page byte",
     "N [kN];My [kNm];Vz [kN]\n\xE2\x88\x92"
     "150,0;60 kNm;40\n",
     "redak 2, stupac \"My [kNm]\" (MEd): \"60 kNm\" nije broj: 4. znak \"k\" (U+006B) ne "
     "pripada broju."},
    {"a point in a file of decimal commas", "NEd;MEd;VEd\n1,5;2.5;3\n",
     "redak 2, stupac MEd: \"2.5\" nije broj: iza razdjelnika tisućica \".\" (U+002E) na 2. "
     "mjestu ne stoje tri znamenke (uz decimalni zarez točka odvaja tisućice)."},
    {"thousands grouped by commas before a decimal point", "NEd;MEd;VEd\n1,020.5;2;3\n",
     "redak 2, stupac NEd: \"1,020.5\" nije broj: 6. znak \".\" (U+002E) ne pripada broju."},
    {"an invisible character in a number",
     "NEd;MEd;VEd\n1\xC2\xAD"
     "5;2;3\n",
     "redak 2, stupac NEd: \"1\\u00AD5\" nije broj: 2. znak U+00AD ne pripada broju."},
    {"no combination under the header", "Naziv;NEd;MEd;VEd\r\n\r\n",
     "ispod zaglavlja nema nijedne kombinacije."},
    {"bad number", "Naziv;NEd;MEd;VEd\nA;1;2;3\n\nB;1;x2;3\n",
     "redak 4, stupac MEd: \"x2\" nije broj: 1. znak \"x\" (U+0078) ne pripada broju."},
    {"lone CR line ends", "Naziv;NEd;MEd;VEd\rA;1;2;3\r\rB;1;x;3\r",
     "redak 4, stupac MEd: \"x\" nije broj: 1. znak \"x\" (U+0078) ne pripada broju."},
    {"empty number cell", "Naziv;NEd;MEd;VEd\nA;;2;3\n", "redak 2, stupac NEd: \"\" nije broj."},
    {"decimal comma with the comma delimiter", "Naziv,NEd,MEd,VEd\nA,1,2,\"3,5\"\n",
     "redak 2, stupac VEd: \"3,5\" nije broj (uz zarez kao razdjelnik stupaca decimalni je znak "
     "točka)."},
    {"missing cell", "Naziv;NEd;MEd;VEd\nA;1;2\n", "redak 2: redak nema ćelije stupca VEd."},
    {"VEdy not a number", "Naziv;NEd;MEd;VEd;VEdy\nA;1;2;3;x\n",
     "redak 2, stupac VEdy: \"x\" nije broj: 1. znak \"x\" (U+0078) ne pripada broju."},
    {"VEdy and Vy", "NEd;MEd;VEd;VEdy;Vy\n",
     "redak 1: zaglavlje ima dva stupca VEdy (\"VEdy\" i \"Vy\")."},
    {"quote not closed", "Naziv;NEd;MEd;VEd\nA;1;2;3\n\"B;1;2;3\n",
     "redak 3: navodnik otvoren u ovom retku nije zatvoren."},
    {"text after a closing quote", "Naziv;NEd;MEd;VEd\n\"A\"x;1;2;3\n",
     "redak 2: iza zatvorenog navodnika u 1. stupcu stoji još teksta."},
    {"a line break inside a quoted name; the next record's line counts it",
     "Naziv;NEd;MEd;VEd\n\"A\nB\";1;2;3\nC;1;2;y\n",
     "redak 2, stupac Naziv: naziv sadrži prijelom retka."},
    {"line numbers count the lines inside quotes",
     "Opis;Naziv;NEd;MEd;VEd\n\"dva\nretka\";A;1;2;3\nx;B;1;2;y\n",
     "redak 4, stupac VEd: \"y\" nije broj: 1. znak \"y\" (U+0079) ne pripada broju."},
    {"name of 41 characters, quoted cut to 40",
     "Naziv;NEd;MEd;VEd\n" + std::string(41, 'a') + ";1;2;3\n",
     "redak 2, stupac Naziv: naziv \"" + std::string(40, 'a') +
         "…\" ima 41 znakova, a smije najviše 40."},
    {"a cell of a megabyte is quoted cut to 40 characters",
     "Naziv;NEd;MEd;VEd\nA;1;" + std::string(1 << 20, 'x') + ";3\n",
     "redak 2, stupac MEd: \"" + std::string(40, 'x') +
         "…\" nije broj: 1. znak \"x\" (U+0078) ne pripada broju."},
    {"control characters of a cell quoted escaped", "Naziv;NEd;MEd;VEd\nA;1;\x1b[2J\x7f;3\n",
     "redak 2, stupac MEd: \"\\x1b[2J\\x7f\" nije broj: 1. znak U+001B ne pripada broju."},
    {"a name that looks like another: a letter composed and one typed with its mark",
     "Naziv;NEd;MEd;VEd\nčvor;1;2;3\nc\xCC\x8Cvor;1;2;3\n",
     "redak 3, stupac Naziv: naziv \"čvor\" već nosi kombinacija u retku 2 (velika i mala slova "
     "se ne razlikuju)."},
    {"a zero-width space in a name", "\xEF\xBB\xBFNaziv;NEd;MEd;VEd\nA\xE2\x80\x8B B;1;2;3\n",
     "redak 2, stupac Naziv: naziv \"A\\u200B B\" sadrži nevidljivi znak oblikovanja U+200B."},
    {"a direction override in a name",
     "\xEF\xBB\xBFNaziv;NEd;MEd;VEd\n\"GSN \xE2\x80\xAE"
     "1\";1;2;3\n",
     "redak 2, stupac Naziv: naziv \"GSN \\u202E1\" sadrži nevidljivi znak oblikovanja U+202E."},
    {"a byte order mark inside a name", "\xEF\xBB\xBFNaziv;NEd;MEd;VEd\nA\xEF\xBB\xBF;1;2;3\n",
     "redak 2, stupac Naziv: naziv \"A\\uFEFF\" sadrži nevidljivi znak oblikovanja U+FEFF."},
    {"quoted name with a semicolon", "Naziv;NEd;MEd;VEd\n\"A;B\";1;2;3\n",
     "redak 2, stupac Naziv: naziv \"A;B\" sadrži znak \";\"."},
    {"duplicate name without regard to case", "Naziv;NEd;MEd;VEd\nČvor;1;2;3\n\nčVOR;1;2;3\n",
     "redak 4, stupac Naziv: naziv \"čVOR\" već nosi kombinacija u retku 2 (velika i mala slova "
     "se ne razlikuju)."},
    {"byte 0", std::string("NEd;MEd;VEd\n1;2;3\0", 18),
     "redak 2 sadrži bajt 0x00, pa nije tekstna datoteka."},
    {"byte 0 after a UTF-8 mark, lines ended by CR",
     std::string("\xEF\xBB\xBFNEd;MEd;VEd\r1;2;3\r\r\0", 23),
     "redak 4 sadrži bajt 0x00, pa nije tekstna datoteka."},
    {"UTF-8 mark on bytes that are not UTF-8", "\xEF\xBB\xBFNEd;MEd;VEd\n\xC8;2;3\n",
     "počinje oznakom UTF-8, a redak 2 sadrži bajt 0xC8, koji nije dio ispravnog znaka UTF-8."},
    {"UTF-8 mark, a sequence cut short on line 3",
     "\xEF\xBB\xBFNaziv;NEd;MEd;VEd\r\nčvor;1;2;3\r\n\xC4;1;2;3\r\n",
     "počinje oznakom UTF-8, a redak 3 sadrži bajt 0xC4, koji nije dio ispravnog znaka UTF-8."},
    {"code page 1250 after UTF-8 letters",
     "Naziv;NEd;MEd;VEd\nčvor;1;2;3\n\n\x9A"
     "a;1;2;3\n",
     "redak 4 sadrži bajt 0x9A kodne stranice 1250, a redak 2 slovo \"č\" u UTF-8: datoteka "
     "miješa dva kodiranja, pa se ne zna koje vrijedi."},
    {"UTF-8 letters after code page 1250", "Naziv;NEd;MEd;VEd\r\n\xC8vor;1;2;3\r\nžica;1;2;3\r\n",
     "redak 3 sadrži slovo \"ž\" u UTF-8, a redak 2 bajt 0xC8 kodne stranice 1250: datoteka "
     "miješa dva kodiranja, pa se ne zna koje vrijedi."},
    {"byte that code page 1250 leaves undefined", "NEd;MEd;VEd\n1;2;3\n\x98;2;3\n",
     "redak 3 sadrži bajt 0x98, koji nije znak kodne stranice 1250."},
};

}  // namespace

// Every dialect must read with an empty error string and give exactly the expected combinations,
// field by field.
TEST(UvozKombinacija, Dijalekti) {
  for (const TDijalekt& d : Dijalekti) {
    SCOPED_TRACE(d.Opis);
    TKombinacije K;
    EXPECT_EQ(KombinacijeIzTeksta("k.csv", d.Bajtovi, K), "");
    // The size is asserted first, so the indexed comparisons below never reach past either vector.
    ASSERT_EQ(K.size(), d.Ocekivano.size());
    for (std::size_t i = 0; i < K.size(); ++i) {
      EXPECT_EQ(K[i].Naziv, d.Ocekivano[i].Naziv);
      EXPECT_EQ(K[i].NEd, d.Ocekivano[i].NEd);
      EXPECT_EQ(K[i].MEd, d.Ocekivano[i].MEd);
      EXPECT_EQ(K[i].VEd, d.Ocekivano[i].VEd);
      EXPECT_EQ(K[i].VEdy, d.Ocekivano[i].VEdy);
    }
  }
}

// An error must leave the caller's vector as it was. The check is that "Staro" survives every
// case, which means reading is all or nothing.
TEST(UvozKombinacija, PogreskeNistaNeMijenjaju) {
  const TKombinacije Prije = {{"Staro", "1", "2", "3"}};
  for (const TPogreska& p : Pogreske) {
    SCOPED_TRACE(p.Opis);
    TKombinacije K = Prije;
    EXPECT_EQ(KombinacijeIzTeksta("k.csv", p.Bajtovi, K),
              "Datoteka \"k.csv\" nije učitana: " + p.Poruka);
    ASSERT_EQ(K.size(), 1u);
    EXPECT_EQ(K[0].Naziv, "Staro");
  }
}

// Files as engineers' tools export them: a spreadsheet in Croatian settings (a decimal comma,
// thousands grouped, U+2212 for the minus), an analysis program's export (headings with units,
// compression negative, more forces than the joint takes), each read with and without the sign
// of the axial force turned.
TEST(UvozKombinacija, IzvoziProgramaIProracunskihTablica) {
  // TlakNegativan is the import option that turns the sign of the axial force. Each export is read
  // once with it and once without.
  struct TIzvoz {
    const char* Opis;
    std::string Bajtovi;
    bool TlakNegativan;
    TKombinacije Ocekivano;
  };
  // The expected rows below show how these cells read. "1.020,4" becomes "1020,4", "2 500" becomes
  // "2500", "1.000" becomes "1000" and "+0" becomes "0". Thousands grouping is removed, and the
  // decimal comma and trailing zeros are kept.
  const std::string tablica =
      "Naziv;NEd;MEd;VEd\r\n"
      "GSN 1;1.020,4;\xE2\x88\x92"
      "85,30;42,0\r\n"
      "GSN 2;\xE2\x88\x92"
      "12,5;1\xC2\xA0"
      "150,0;+0\r\n"
      "GSN 3;2 500;0,0;1.000\r\n";
  // Only thousands separators and signs are normalised, so "0,0" and "42,0" keep their digits.
  const TKombinacije izTablice = {{"GSN 1", "1020,4", "-85,30", "42,0"},
                                  {"GSN 2", "-12,5", "1150,0", "0"},
                                  {"GSN 3", "2500", "0,0", "1000"}};
  // The name is taken from "Kombinacija" and the forces from headings that carry units. Čvor, Mx
  // and Mz are ignored, and Vy goes to VEdy.
  const std::string okvir =
      "Kombinacija;Čvor;N [kN];Vy [kN];Vz [kN];Mx [kNm];My [kNm];Mz [kNm]\n"
      "GSN 1;12;\xE2\x88\x92"
      "150,00;2,10;40,00;0,00;60,00;1,30\n"
      "GSN 2;12;300,00;0,00;0,00;0,00;0,00;0,00\n"
      "GSN 3;12;0,00;0,00;5,00;0,00;\xE2\x88\x92"
      "12,00;0,00\n";
  // With the sign turned, only NEd changes: MEd and VEd keep their signs, and "0,00" stays "0,00"
  // with no minus. In the last row "LC" is not taken as a name column, so the row gets the default
  // K1. The line of units is not read as a combination, and "-1 020.5" becomes "1020.5" once
  // turned.
  const std::vector<TIzvoz> izvozi = {
      {"spreadsheet, Croatian settings, UTF-8 without a mark", tablica, false, izTablice},
      {"spreadsheet, the same with a UTF-8 mark", "\xEF\xBB\xBF" + tablica, false, izTablice},
      {"spreadsheet with the sign turned",
       tablica,
       true,
       {{"GSN 1", "-1020,4", "-85,30", "42,0"},
        {"GSN 2", "12,5", "1150,0", "0"},
        {"GSN 3", "-2500", "0,0", "1000"}}},
      // Vy, the shear across the plane of the moment, is read as VEd,y.
      {"analysis program, compression negative, read as given",
       okvir,
       false,
       {{"GSN 1", "-150,00", "60,00", "40,00", "2,10"},
        {"GSN 2", "300,00", "0,00", "0,00", "0,00"},
        {"GSN 3", "0,00", "-12,00", "5,00", "0,00"}}},
      {"analysis program, compression negative, sign turned; zero keeps no sign",
       okvir,
       true,
       {{"GSN 1", "150,00", "60,00", "40,00", "2,10"},
        {"GSN 2", "-300,00", "0,00", "0,00", "0,00"},
        {"GSN 3", "0,00", "-12,00", "5,00", "0,00"}}},
      {"tabs, decimal points, headings N, M, V with round brackets, a line of units",
       "LC\tN (kN)\tM (kN\xC2\xB7m)\tV (kN)\n\t[kN]\t[kNm]\t[kN]\n1\t-1 020.5\t3.5\t2\n",
       true,
       {{"K1", "1020.5", "3.5", "2"}}},
  };
  // A fresh TOpcijeUvoza is made for each export and only TlakNegativan is set, so every other
  // option stays at its default.
  for (const TIzvoz& i : izvozi) {
    SCOPED_TRACE(i.Opis);
    TKombinacije K;
    TOpcijeUvoza opcije;
    opcije.TlakNegativan = i.TlakNegativan;
    EXPECT_EQ(KombinacijeIzTeksta("k.csv", i.Bajtovi, K, opcije), "");
    EXPECT_EQ(K, i.Ocekivano);
  }
}

// Rows pasted from a spreadsheet: the header may be left out (three cells are the loads, four or
// more the name and the loads), names left empty stay empty for the window to give, and a fault
// names the pasted line it stands on.
TEST(UvozKombinacija, ZalijepljeniRedci) {
  // An empty Poruka means the paste must succeed and K must equal Ocekivano. Otherwise K must stay
  // as it was.
  struct TRed {
    const char* Opis;
    std::string Tekst;
    TKombinacije Ocekivano;
    std::string Poruka;  // empty: read
  };
  // Unlike file import, pasted rows with no name keep an empty Naziv instead of getting K1, K2.
  const TKombinacije Dvije = {{"", "150", "60", "40"}, {"", "-20,5", "12", "3"}};
  const std::vector<TRed> redovi = {
      {"three cells, CRLF", "150\t60\t40\r\n-20,5\t12\t3\r\n", Dvije, ""},
      {"name and loads, a fifth column ignored",
       "GSN 1\t150\t60\t40\tbilješka\n\nGSN 2\t-20,5\t12\t3\n",
       {{"GSN 1", "150", "60", "40"}, {"GSN 2", "-20,5", "12", "3"}},
       ""},
      {"a name left empty",
       "\t150\t60\t40\nGSN 2\t-20,5\t12\t3",
       {{"", "150", "60", "40"}, {"GSN 2", "-20,5", "12", "3"}},
       ""},
      {"with a header", "MEd\tNEd\tVEd\n60\t150\t40\n12\t-20,5\t3\n", Dvije, ""},
      {"a letter on the second line",
       "150\t60\t40\n-20,5\tx\t3\n",
       {},
       "Zalijepljeni redci nisu dodani: redak 2, stupac MEd: \"x\" nije broj: 1. znak \"x\" "
       "(U+0078) ne pripada broju."},
      {"two cells",
       "\n150\t60\n",
       {},
       "Zalijepljeni redci nisu dodani: redak 2: redak ima manje od tri stupca (NEd, MEd i VEd, "
       "ili Naziv, NEd, MEd i VEd)."},
      {"a name twice",
       "A\t1\t2\t3\na\t1\t2\t3\n",
       {},
       "Zalijepljeni redci nisu dodani: redak 2, stupac Naziv: naziv \"a\" već nosi kombinacija "
       "u retku 1 (velika i mala slova se ne razlikuju)."},
      {"nothing", " \n", {}, "Zalijepljeni redci nisu dodani: nema nijednog retka."},
  };
  // After a successful paste, K holds only the pasted rows and the old "Staro" entry is gone.
  // After a failure, K equals Prije.
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Opis);
    const TKombinacije Prije = {{"Staro", "1", "2", "3"}};
    TKombinacije K = Prije;
    EXPECT_EQ(KombinacijeIzZalijepljenog(r.Tekst, K), r.Poruka);
    EXPECT_EQ(K, r.Poruka.empty() ? r.Ocekivano : Prije);
  }
}

TEST(UvozKombinacija, Granice) {
  // 100 000 combinations are read, one more is refused with the line of the extra one.
  std::string t = "NEd;MEd;VEd\n";
  for (int i = 0; i < NajviseKombinacija; ++i) t += "1;2;3\n";
  TKombinacije K;
  EXPECT_EQ(KombinacijeIzTeksta("k.csv", t, K), "");
  EXPECT_EQ(K.size(), static_cast<std::size_t>(NajviseKombinacija));
  // Default names run through the whole file, so the last of 100000 unnamed rows is K100000.
  EXPECT_EQ(K.back().Naziv, "K100000");
  // A single extra row is enough for the whole file to be refused.
  t += "1;2;3\n";
  EXPECT_EQ(KombinacijeIzTeksta("k.csv", t, K),
            "Datoteka \"k.csv\" nije učitana: redak 100002: datoteka ima više od 100000 "
            "kombinacija.");
  EXPECT_EQ(KombinacijeIzTeksta("k.csv", std::string(NajvecaDatotekaKombinacija + 1, '\n'), K),
            "Datoteka \"k.csv\" nije učitana: veća je od 16 MiB (kombinacije se čitaju najviše do "
            "16 MiB).");
}

// The fixture derives from TPrivremenaMapa. Its Mapa directory and its Datoteka helper are used
// here to put real files on disk.
class UvozKombinacijaDatoteke : public TPrivremenaMapa {};

// UveziKombinacije reads a path on disk. A missing path and a directory each get their own reason,
// and neither is reported as a parse error.
TEST_F(UvozKombinacijaDatoteke, IzDatoteke) {
  const std::string ime = Datoteka("k.csv", "NEd;MEd;VEd\r\n1;2;3\r\n");
  TKombinacije K;
  EXPECT_EQ(UveziKombinacije(ime, K), "");
  ASSERT_EQ(K.size(), 1u);
  const std::string nema = (Mapa / "nema.csv").string();
  // The same K that was filled by the successful read above is passed to these failing calls.
  EXPECT_EQ(UveziKombinacije(nema, K), "Datoteka \"" + nema + "\" nije učitana: ne postoji.");
  EXPECT_EQ(UveziKombinacije(Mapa.string(), K),
            "Datoteka \"" + Mapa.string() + "\" nije učitana: to je mapa, a ne datoteka.");
}
