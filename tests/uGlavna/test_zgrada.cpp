// A building in one run: the table of support reactions, the joints made from the template, the
// file names, the schedule, and the folder written whole or not at all file by file.
#include "Zgrada.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

#include <filesystem>
#include <string>
#include <vector>

#include "Katalozi.h"
#include "Pomoc.h"
#include "ProjektnaDatoteka.h"
#include "TablicaKandidata.h"
#include "UcitajSpoj.h"

namespace {

// ---- the table of reactions ----

struct TOcekivaniSpoj {
  // The label as the parser hands it back. In the comma row the quotes around "S 1" are removed
  // but the inner blank stays.
  std::string Oznaka;
  std::string Profil;  // empty: none named
  // Compared only when Greska is empty (see the loop below). For C and D the rows kept before the
  // faulty one are listed but not checked.
  std::vector<TKombinacija> Kombinacije;
  // The message for a faulty row of this joint. Rows are counted with the header as row 1, so A's
  // "x" in the first data line is row 2, and D's second row is row 7.
  std::string Greska;
};

struct TTablica {
  const char* Opis;
  std::string Tekst;
  std::vector<TOcekivaniSpoj> Spojevi;
  // Only the analysis-export row passes {true}. Its expected values depend on it: "−1.020,5" comes
  // back as "1020,5" and 20 as "-20", so the sign of the axial force is turned over.
  TOpcijeUvoza Opcije = {};
};

// Each row is a whole CSV text and the joints it must yield. In the first row S2 comes first
// because its first row does, and K1, K2 are numbered per joint, so S1 again starts at K1.
// Sections match ignoring case and blanks, so "heb200" and " HEB  200" both give HEB 200.
const std::vector<TTablica> Tablice = {
    {"rows of a joint gathered, joints in the order of their first rows, names given per joint",
     "Oznaka;NEd;MEd;VEd\nS2;1;2;3\nS1;4;5;6\nS2;7;8;9\n",
     {{"S2", "", {{"K1", "1", "2", "3"}, {"K2", "7", "8", "9"}}, ""},
      {"S1", "", {{"K1", "4", "5", "6"}}, ""}}},
    {"comma dialect, quoted label, section matched without case and blanks",
     "Kombinacija,VEd,MEd,NEd,oznaka,PROFIL\nG1,3,2,1,\"S 1\",heb200\nG2,3,2,1.5,S 1, HEB  200\n",
     {{"S 1", "HEB 200", {{"G1", "1", "2", "3"}, {"G2", "1.5", "2", "3"}}, ""}}},
    {"an analysis program's export: short headings with units, a line of units, thousands, "
     "compression negative",
     "Oznaka;N [kN];My [kNm];Vz [kN]\n;[kN];[kNm];[kN]\nČ1;\xE2\x88\x92"
     "1.020,5;12,5;3\nČ1;20;0;1\n",
     {{"Č1", "", {{"K1", "1020,5", "12,5", "3"}, {"K2", "-20", "0", "1"}}, ""}},
     {true}},
    {"a section named in one row holds for the joint",
     "Oznaka\tProfil\tNEd\tMEd\tVEd\nA\t\t1\t2\t3\nA\tIPE 300\t4\t5\t6\n",
     {{"A", "IPE 300", {{"K1", "1", "2", "3"}, {"K2", "4", "5", "6"}}, ""}}},
    {"faults of rows stay with their joint",
     "Oznaka;Profil;Naziv;NEd;MEd;VEd\n"
     "A;;;x;1;1\n"
     "B;HEB 999;;1;1;1\n"
     "C;HEB 200;;1;1;1\nC;HEA 200;;1;1;1\n"
     "D;;G;1;1;1\nD;;g;1;1;1\n"
     "E;;;1;1;1\n"
     "A;;;1;1;1\n",
     {{"A",
       "",
       {},
       "redak 2, stupac NEd: \"x\" nije broj: 1. znak \"x\" (U+0078) ne pripada broju"},
      {"B", "", {}, "redak 3, stupac Profil: profil \"HEB 999\" nije u katalogu"},
      {"C",
       "HEB 200",
       {{"K1", "1", "1", "1"}},
       "redak 5, stupac Profil: profil \"HEA 200\" razlikuje se od profila HEB 200 istog spoja"},
      {"D",
       "",
       {{"G", "1", "1", "1"}},
       "redak 7, stupac Naziv: naziv \"g\" već nosi kombinacija istog spoja u retku 6 (velika i "
       "mala slova se ne razlikuju)"},
      {"E", "", {{"K1", "1", "1", "1"}}, ""}}},
};

// One call per table. The parse itself must succeed; faults of single rows are expected only
// inside the joints' Greska.
TEST(ReakcijeZgrade, Tablice) {
  for (const TTablica& t : Tablice) {
    SCOPED_TRACE(t.Opis);
    std::vector<TReakcijeSpoja> S;
    ASSERT_EQ(ReakcijeIzTeksta("r.csv", t.Tekst, S, t.Opcije), "");
    ASSERT_EQ(S.size(), t.Spojevi.size());
    for (std::size_t j = 0; j < S.size(); ++j) {
      SCOPED_TRACE(t.Spojevi[j].Oznaka);
      EXPECT_EQ(S[j].Oznaka, t.Spojevi[j].Oznaka);
      // Profil is an index into KatalogProfila, negative when no row of the joint named a section.
      // Comparing the catalogue name lets the table state "HEB 200" rather than an index.
      EXPECT_EQ(S[j].Profil < 0 ? "" : std::string(KatalogProfila[S[j].Profil].Naziv),
                t.Spojevi[j].Profil);
      EXPECT_EQ(S[j].Greska, t.Spojevi[j].Greska);
      if (S[j].Greska.empty()) {
        EXPECT_EQ(S[j].Kombinacije, t.Spojevi[j].Kombinacije);
      }
    }
  }
}

// Each text must be refused as a whole, with a message naming the file and, where it applies, the
// line.
TEST(ReakcijeZgrade, OdbijeneTablice) {
  std::string previse = "Oznaka;NEd;MEd;VEd\n";
  // Runs NajviseRedakaReakcija + 1 times, one data row past the limit. With the header as row 1,
  // the last row is 100002, the number the message must name. i % 7 keeps the labels to seven
  // joints.
  for (std::size_t i = 0; i <= NajviseRedakaReakcija; ++i)
    previse += "S" + std::to_string(i % 7) + ";1;2;3\n";
  const struct {
    const char* Opis;
    std::string Tekst;
    std::string Poruka;
  } redovi[] = {
      {"no label column", "Naziv;NEd;MEd;VEd\nG;1;2;3\n",
       "Datoteka \"r.csv\" nije učitana: redak 1: zaglavlje nema stupca Oznaka (traže se stupci "
       "Oznaka, NEd (ili N), MEd (ili My, M) i VEd (ili Vz, V))."},
      {"two label columns", "Oznaka;NEd;MEd;VEd;oznaka\nS;1;2;3;S\n",
       "Datoteka \"r.csv\" nije učitana: redak 1: zaglavlje ima dva stupca Oznaka (\"Oznaka\" i "
       "\"oznaka\")."},
      {"a load column missing", "Oznaka;NEd;MEd\nS;1;2\n",
       "Datoteka \"r.csv\" nije učitana: redak 1: zaglavlje nema stupca VEd (traže se stupci NEd "
       "(ili N), MEd (ili My, M) i VEd (ili Vz, V))."},
      {"a row without its label", "Oznaka;NEd;MEd;VEd\nS;1;2;3\n ;1;2;3\n",
       "Datoteka \"r.csv\" nije učitana: redak 3, stupac Oznaka: oznaka spoja je prazna."},
      {"a label over two lines", "Oznaka;NEd;MEd;VEd\n\"S\n1\";1;2;3\n",
       "Datoteka \"r.csv\" nije učitana: redak 2, stupac Oznaka: oznaka spoja sadrži kontrolni "
       "znak."},
      {"no rows", "Oznaka;NEd;MEd;VEd\n\n",
       "Datoteka \"r.csv\" nije učitana: ispod zaglavlja nema nijednog retka."},
      {"too many rows", previse,
       "Datoteka \"r.csv\" nije učitana: redak 100002: tablica ima više od 100000 redaka "
       "reakcija."},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Opis);
    // Starts non-empty so the test shows that a refused table leaves the caller's vector exactly
    // as it was.
    std::vector<TReakcijeSpoja> S = {{"staro", -1, 0, {}, {}}};
    EXPECT_EQ(ReakcijeIzTeksta("r.csv", r.Tekst, S), r.Poruka);
    ASSERT_EQ(S.size(), 1u);
    EXPECT_EQ(S[0].Oznaka, "staro");
  }
}

// ---- file names ----

TEST(ZgradaImena, ImeDatotekeSpoja) {
  // Letters such as Č and ž stay. Separators and path or wildcard characters become '_'. A name
  // that is only ".." becomes "spoj", and a leading dot is replaced, so no name is hidden or steps
  // out of the folder.
  const std::pair<const char*, const char*> redovi[] = {
      {"S1", "S1"},
      {"S-1.a_b", "S-1.a_b"},
      {"S/3", "S_3"},
      {"Čvor ž 1", "Čvor_ž_1"},
      {"../x", "_._x"},
      {"..", "spoj"},
      {".skriven", "_skriven"},
      {"a\\b:c*?", "a_b_c__"},
      {"\xE2\x82\xAC 5", "__5"},
  };
  for (const auto& [oznaka, ime] : redovi) {
    SCOPED_TRACE(oznaka);
    EXPECT_EQ(ImeDatotekeSpoja(oznaka), ime);
  }
}

// ---- the joints ----

TObrazac Predlozak() {
  // A fresh default template on each call, so no test sees changes another made.
  return ZadaniObrazac();
}

std::vector<TReakcijeSpoja> Reakcije(const std::string& tekst) {
  std::vector<TReakcijeSpoja> R;
  // EXPECT rather than ASSERT because the helper returns a value. A parse failure is reported and
  // the test goes on with whatever R holds.
  EXPECT_EQ(ReakcijeIzTeksta("r.csv", tekst, R), "");
  return R;
}

// A small building: two passing joints, one that fails and nothing of the grid makes pass, one
// with a bad cell, and labels that clash as file names.
const std::string MalaZgrada =
    "Oznaka;Profil;Naziv;NEd;MEd;VEd\n"
    "S/1;HEB 220;G1;150;60;40\n"
    "S/1;;G2;-50;30;20\n"
    "S_1;;;400;20;60\n"
    "s_1;;;2000;300;200\n"
    "raspored;;;x;1;1\n";

// File names are given in joint order and must stay distinct without regard to case.
TEST(Zgrada, ImenaSeNeSudaraju) {
  const TZgrada Z = ProracunajZgradu(Predlozak(), Reakcije(MalaZgrada));
  std::vector<std::string> imena;
  for (const TSpojZgrade& S : Z.Spojevi) imena.push_back(S.ImeDatoteke);
  // "S/1" becomes "S_1". The label S_1 then clashes and gets "-2", and "s_1" gets "-3" because its
  // name equals both of the earlier ones apart from case. "raspored" gets "-2" because raspored is
  // the schedule's file name.
  EXPECT_EQ(imena, (std::vector<std::string>{"S_1", "S_1-2", "s_1-3", "raspored-2"}));
}

// Each joint of the building is what the single-joint path gives for the template with its
// label, section and combinations: checked, or designed and then checked.
TEST(Zgrada, KaoSvakiSpojZaSebe) {
  // The building result is rebuilt joint by joint through the single-joint functions and must
  // match field for field.
  const std::vector<TReakcijeSpoja> R = Reakcije(MalaZgrada);
  for (const bool dimenzioniraj : {false, true}) {
    SCOPED_TRACE(dimenzioniraj ? "design" : "check");
    TPostavkeZgrade P;
    P.Dimenzioniraj = dimenzioniraj;
    const TZgrada Z = ProracunajZgradu(Predlozak(), R, P);
    ASSERT_EQ(Z.Spojevi.size(), R.size());
    EXPECT_FALSE(Z.Odustao);
    for (std::size_t j = 0; j < R.size(); ++j) {
      SCOPED_TRACE(R[j].Oznaka);
      const TSpojZgrade& S = Z.Spojevi[j];
      EXPECT_TRUE(S.Gotov);
      // A joint with a faulty row is done but has no template, and its status text is the parse
      // message behind "GREŠKA: ".
      if (!R[j].Greska.empty()) {
        EXPECT_EQ(S.Stanje, TStanjeSpoja::Greska);
        EXPECT_FALSE(S.ImaObrazac);
        EXPECT_EQ(TekstStanja(S), "GREŠKA: " + R[j].Greska);
        continue;
      }
      // The expected template is the building's template with only the label, the section (when a
      // row named one) and the combinations replaced.
      TObrazac O = Predlozak();
      O.Polja[plOzn] = R[j].Oznaka;
      if (R[j].Profil >= 0) O.Odabir[pProfil] = R[j].Profil;
      PostaviKombinacije(O, R[j].Kombinacije);
      bool bezKandidata = false;
      if (dimenzioniraj) {
        const TSpoj T = IzracunajObrazac(O);
        const TDimenzioniranje D = Dimenzioniraj(T.Ulaz, T.Kombinacije);
        bezKandidata = D.Kandidati.empty();
        // Design keeps the first candidate of the search. When there is none, the template stays
        // as it was and BezKandidata must be set.
        if (!bezKandidata) O = ObrazacKandidata(O, D.Kandidati.front(), false);
      }
      EXPECT_EQ(S.BezKandidata, bezKandidata);
      ASSERT_TRUE(S.ImaObrazac);
      EXPECT_EQ(S.Obrazac, O);
      const TSpoj T = IzracunajObrazac(O);
      ASSERT_TRUE(T.Ovojnica.Ok);
      EXPECT_EQ(S.Dimenzije.MaxEta, T.Ovojnica.MaxEta);
      EXPECT_EQ(S.Kombinacija, T.Kombinacije[T.Ovojnica.Mjerodavna].Naziv);
      // The joint is NeZadovoljava exactly when the governing utilisation is above 1.
      EXPECT_EQ(S.Stanje == TStanjeSpoja::NeZadovoljava, T.Ovojnica.MaxEta > 1);
    }
  }
}

// The same building with one and with two threads must give the same schedule and the same
// templates, joint by joint.
TEST(Zgrada, NeOvisiOBrojuNiti) {
  const std::vector<TReakcijeSpoja> R = Reakcije(MalaZgrada + MalaZgrada);
  for (const bool dimenzioniraj : {false, true}) {
    SCOPED_TRACE(dimenzioniraj ? "design" : "check");
    TPostavkeZgrade P;
    P.Dimenzioniraj = dimenzioniraj;
    P.Niti = 1;
    const TZgrada jedna = ProracunajZgradu(Predlozak(), R, P);
    P.Niti = 2;
    const TZgrada dvije = ProracunajZgradu(Predlozak(), R, P);
    EXPECT_EQ(RasporedCsv(jedna), RasporedCsv(dvije));
    for (std::size_t j = 0; j < R.size(); ++j)
      EXPECT_EQ(jedna.Spojevi[j].Obrazac, dvije.Spojevi[j].Obrazac);
  }
}

// With one thread the joints finish in order, so stopping inside the second progress call leaves
// the rest unbegun.
TEST(Zgrada, NapredakIOdustajanje) {
  const std::vector<TReakcijeSpoja> R = Reakcije(MalaZgrada);
  std::atomic<bool> odustani{false};
  std::vector<int> gotovo;
  TPostavkeZgrade P;
  P.Niti = 1;
  P.Odustani = &odustani;
  // Stopped after the second joint: the first two are in the result, the others not begun.
  P.Napredak = [&](int g, int ukupno) {
    EXPECT_EQ(ukupno, static_cast<int>(R.size()));
    gotovo.push_back(g);
    // Set inside the callback, so the flag is seen before the third joint starts.
    if (g == 2) odustani = true;
  };
  const TZgrada Z = ProracunajZgradu(Predlozak(), R, P);
  EXPECT_EQ(gotovo, (std::vector<int>{1, 2}));
  EXPECT_TRUE(Z.Odustao);
  ASSERT_EQ(Z.Spojevi.size(), R.size());
  EXPECT_TRUE(Z.Spojevi[1].Gotov);
  EXPECT_FALSE(Z.Spojevi[2].Gotov);
  // Header plus the two finished joints: unfinished joints are left out of the schedule.
  EXPECT_EQ(RedoviTeksta(RasporedCsv(Z)).size(), 3u);
}

// ---- the schedule ----

TEST(Zgrada, Raspored) {
  // The extra row adds a fifth joint, labelled "=A", so the schedule has the header and five rows.
  const TZgrada Z = ProracunajZgradu(Predlozak(), Reakcije(MalaZgrada + "=A;;;1;2;3\n"));
  const std::vector<std::string> redovi = RedoviTeksta(RasporedCsv(Z));
  ASSERT_EQ(redovi.size(), 6u);
  EXPECT_EQ(redovi[0],
            "Oznaka;Profil;hp;bp;tp;Sidro;Razred;hef;dh;th;d0;Masa [kg];eta;Mjerodavna "
            "provjera;Kombinacija;Stanje");
  // The default joint's design: plate 420 x 300 x 25, four M24 8.8 at hef 400.
  EXPECT_EQ(redovi[1].substr(0, redovi[1].find(";0,")),
            "S/1;HEB 220;420;300;25;M24;8.8;400;60;15;26;31,87");
  // Row 3 is s_1, with 2000 kN axial force, which fails.
  EXPECT_EQ(redovi[3].substr(redovi[3].rfind(';')), ";NE ZADOVOLJAVA");
  // A faulty joint fills only the label and the status: 15 separators for 16 columns. The quotes
  // inside the message are doubled by CSV quoting.
  EXPECT_EQ(redovi[4],
            "raspored;;;;;;;;;;;;;;;\"GREŠKA: redak 6, stupac NEd: \"\"x\"\" nije broj: 1. znak "
            "\"\"x\"\" (U+0078) ne pripada broju\"");
  // A label a spreadsheet would run as a formula is kept as text.
  EXPECT_EQ(redovi[5].rfind("'=A;HEB 200;", 0), 0u) << redovi[5];
}

// A template with two anchors between the flanges: checked as it is; with the design search
// each joint keeps the template's design and says that the search takes only 2 + 2 outside the
// flanges.
TEST(Zgrada, PredlozakSaSidrimaIzmeduPojasnica) {
  // Starts from the default template and moves it to layout 1 with an HEA 200 and M20 anchors.
  TObrazac O = ZadaniObrazac();
  O.Odabir[pRaspored] = 1;
  O.Odabir[pProfil] = 5;  // HEA 200
  O.Odabir[pSidro] = 2;   // M20
  O.Odabir[pRazredSidra] = 0;
  const std::pair<TPolje, const char*> polja[] = {
      {plHp, "300"},  {plBp, "300"}, {plTp, "20"},    {plAf, "5"}, {plAw, "4"},  {plD0, "22"},
      {plHef, "300"}, {plDh, "40"},  {plTh, "12"},    {plAx, "0"}, {plAy, "60"}, {plLf, "800"},
      {plBf, "800"},  {plHf, "600"}, {plHmin, "400"}, {plTg, "10"}};
  for (const auto& [polje, tekst] : polja) O.Polja[polje] = tekst;
  const std::vector<TReakcijeSpoja> R = Reakcije("Oznaka;NEd;MEd;VEd\nP1;-60;0;15\n");
  const TZgrada provjera = ProracunajZgradu(O, R);
  ASSERT_EQ(provjera.Spojevi.size(), 1u);
  EXPECT_EQ(provjera.Spojevi[0].Greska, "");
  // Checked as given, the joint is computed normally and is not marked as lacking candidates.
  EXPECT_FALSE(provjera.Spojevi[0].BezKandidata);
  TPostavkeZgrade P;
  P.Dimenzioniraj = true;
  const TZgrada dizajn = ProracunajZgradu(O, R, P);
  ASSERT_EQ(dizajn.Spojevi.size(), 1u);
  // With design switched on, this layout gives no candidates. The template's own 20 mm plate stays
  // and the note explains why.
  EXPECT_TRUE(dizajn.Spojevi[0].BezKandidata);
  EXPECT_EQ(dizajn.Spojevi[0].Napomena, PorukaRasporedaBezDimenzioniranja);
  EXPECT_EQ(dizajn.Spojevi[0].Obrazac.Polja[plTp], "20");
}

// ---- the folder ----

class ZgradaMapa : public TPrivremenaMapa {};

// Writes into a nested folder that does not exist yet, with docx reports and the date given.
TEST_F(ZgradaMapa, ZapisujeSveDatoteke) {
  const TZgrada Z = ProracunajZgradu(Predlozak(), Reakcije(MalaZgrada));
  TIzlazZgrade I;
  I.Datum = "1.2.2027.";
  I.Izvjestaji = TIzlazZgrade::Docx;
  std::size_t prodeno = 0;
  I.Prodeno = &prodeno;
  const std::string izlaz = (Mapa / "nova" / "mapa").string();
  ASSERT_EQ(ZapisiZgradu(izlaz, Z, "Hala", I), "");
  // Prodeno counts every joint handled, including the faulty one that gets no files.
  EXPECT_EQ(prodeno, Z.Spojevi.size());
  std::vector<std::string> imena;
  for (const auto& e : std::filesystem::directory_iterator(izlaz))
    imena.push_back(e.path().filename());
  // directory_iterator has no fixed order, so the names are sorted before comparing.
  std::sort(imena.begin(), imena.end());
  // No project file and no report for the joint whose rows are faulty; a failing joint has its
  // report, which shows why.
  EXPECT_EQ(imena,
            (std::vector<std::string>{"S_1-2.docx", "S_1-2.sid", "S_1.docx", "S_1.sid",
                                      "raspored.csv", "raspored.docx", "s_1-3.docx", "s_1-3.sid"}));
  TObrazac O;
  // A written project file loads back to the same template the building holds.
  ASSERT_EQ(UcitajProjekt((std::filesystem::path(izlaz) / "S_1.sid").string(), O), "");
  EXPECT_EQ(O, Z.Spojevi[0].Obrazac);
  EXPECT_EQ(Procitaj(std::filesystem::path(izlaz) / "raspored.csv"), RasporedCsv(Z));
}

// Stopped while it writes: the joint in hand is written whole, the joints after it are not, and
// the schedule lists only the joints written.
TEST_F(ZgradaMapa, OdustajanjeUPisanju) {
  // Stops from inside the write hook when the second joint's project file is about to be written.
  const TZgrada Z = ProracunajZgradu(Predlozak(), Reakcije(MalaZgrada));
  std::atomic<bool> odustani{false};
  TIzlazZgrade I;
  I.Izvjestaji = TIzlazZgrade::Docx;
  I.Odustani = &odustani;
  std::size_t prodeno = 0;
  I.Prodeno = &prodeno;
  I.Pisem = [&](const std::string& datoteka) {
    if (std::filesystem::path(datoteka).filename() == Z.Spojevi[1].ImeDatoteke + ".sid")
      odustani = true;
  };
  ASSERT_EQ(ZapisiZgradu(Mapa.string(), Z, "", I), "");
  // The second joint still finishes, report included, so two joints count as done and s_1-3 is
  // never written.
  EXPECT_EQ(prodeno, 2u);
  EXPECT_EQ(Sadrzaj(), (std::vector<std::string>{"S_1-2.docx", "S_1-2.sid", "S_1.docx", "S_1.sid",
                                                 "raspored.csv", "raspored.docx"}));
  const std::vector<std::string> redovi = RedoviTeksta(Procitaj(Mapa / "raspored.csv"));
  // Header plus the two joints written; the lines equal those of the full schedule.
  ASSERT_EQ(redovi.size(), 3u);
  const std::vector<std::string> svi = RedoviTeksta(RasporedCsv(Z));
  EXPECT_EQ(redovi[1], svi[1]);
  EXPECT_EQ(redovi[2], svi[2]);
}

// A file that cannot be written stops the writing with its message; what was written before is
// whole, and no temporary file is left.
TEST_F(ZgradaMapa, NeuspjeloPisanjeNeOstavljaDjelomicnuDatoteku) {
  // A folder placed under the schedule's name makes that one file fail after the joints were
  // written.
  const TZgrada Z = ProracunajZgradu(Predlozak(), Reakcije(MalaZgrada));
  // The schedule's name is taken by a folder.
  std::filesystem::create_directory(Mapa / "raspored.csv");
  // Default options write no reports, so only the .sid files and the blocking folder are expected.
  const std::string greska = ZapisiZgradu(Mapa.string(), Z, "", {});
  EXPECT_EQ(greska.rfind(
                "Datoteka \"" + (Mapa / "raspored.csv").string() + "\" se ne može zapisati: ", 0),
            0u)
      << greska;
  EXPECT_EQ(Sadrzaj(),
            (std::vector<std::string>{"S_1-2.sid", "S_1.sid", "raspored.csv", "s_1-3.sid"}));
  TObrazac O;
  // A file written before the failure is complete: it loads without error.
  EXPECT_EQ(UcitajProjekt((Mapa / "S_1-2.sid").string(), O), "");

  // A folder without the permission to write: nothing at all is written.
  const std::filesystem::path zakljucana = Mapa / "zakljucana";
  std::filesystem::create_directory(zakljucana);
  ::chmod(zakljucana.c_str(), 0500);
  // Root writes anyway; the part above still ran.
  if (::access(zakljucana.c_str(), W_OK) == 0) return;
  EXPECT_NE(ZapisiZgradu(zakljucana.string(), Z, "", {}), "");
  // A refused folder gets no files at all, not even temporary ones.
  EXPECT_TRUE(std::filesystem::is_empty(zakljucana));
}

}  // namespace
