// The .docx writer: styles, tables, pictures, equations and the package of the whole report.
#include "WordIzlaz.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <zip.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "EmfPlatno.h"
#include "Izvjestaj.h"
#include "Jednadzba.h"
#include "Katalozi.h"
#include "Kombinacije.h"
#include "Proracun.h"
#include "SirineArial.h"
#include "SirineStupaca.h"
#include "Skice.h"
#include "TekstZaWord.h"
#include "WordIzvjestaj.h"

namespace fs = std::filesystem;

namespace {
// One part of a .docx held in memory; empty when the package has no such part.
std::string Dio(const std::string& docx, const std::string& ime) {
  zip_error_t e;
  zip_error_init(&e);
  zip_source_t* s = zip_source_buffer_create(docx.data(), docx.size(), 0, &e);
  zip_t* z = s ? zip_open_from_source(s, ZIP_RDONLY, &e) : nullptr;
  if (!z) {
    if (s) zip_source_free(s);
    ADD_FAILURE() << "not a zip package";
    return {};
  }
  std::string sadrzaj;
  if (zip_file_t* f = zip_fopen(z, ime.c_str(), 0)) {
    char b[8192];
    for (zip_int64_t n; (n = zip_fread(f, b, sizeof b)) > 0;)
      sadrzaj.append(b, static_cast<size_t>(n));
    zip_fclose(f);
  }
  zip_close(z);
  return sadrzaj;
}

std::vector<std::string> ImenaDijelova(const std::string& docx) {
  zip_error_t e;
  zip_error_init(&e);
  zip_source_t* s = zip_source_buffer_create(docx.data(), docx.size(), 0, &e);
  zip_t* z = zip_open_from_source(s, ZIP_RDONLY, &e);
  std::vector<std::string> imena;
  for (zip_int64_t i = 0; z && i < zip_get_num_entries(z, 0); ++i)
    imena.push_back(zip_get_name(z, static_cast<zip_uint64_t>(i), 0));
  if (z) zip_close(z);
  return imena;
}

// An XML part with XPath queries in the prefixes of WordprocessingML.
class TXml {
 public:
  explicit TXml(const std::string& xml)
      : FDok(xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, 0)) {
    if (!FDok) throw std::runtime_error("XML part does not parse");
    FKontekst = xmlXPathNewContext(FDok);
    const std::pair<const char*, const char*> ns[] = {
        {"w", "http://schemas.openxmlformats.org/wordprocessingml/2006/main"},
        {"m", "http://schemas.openxmlformats.org/officeDocument/2006/math"},
        {"wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
        {"a", "http://schemas.openxmlformats.org/drawingml/2006/main"},
        {"pic", "http://schemas.openxmlformats.org/drawingml/2006/picture"},
        {"r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
        {"cp", "http://schemas.openxmlformats.org/package/2006/metadata/core-properties"},
        {"dc", "http://purl.org/dc/elements/1.1/"},
        {"dcterms", "http://purl.org/dc/terms/"},
        {"rel", "http://schemas.openxmlformats.org/package/2006/relationships"}};
    for (const auto& [p, u] : ns)
      xmlXPathRegisterNs(FKontekst, reinterpret_cast<const xmlChar*>(p),
                         reinterpret_cast<const xmlChar*>(u));
  }
  ~TXml() {
    xmlXPathFreeContext(FKontekst);
    xmlFreeDoc(FDok);
  }
  // The string value of the expression (string(), count() or the first node's text).
  std::string Tekst(const std::string& izraz) const {
    xmlXPathObjectPtr o =
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(izraz.c_str()), FKontekst);
    if (!o) throw std::runtime_error("bad XPath: " + izraz);
    xmlChar* s = xmlXPathCastToString(o);
    std::string t = reinterpret_cast<const char*>(s);
    xmlFree(s);
    xmlXPathFreeObject(o);
    return t;
  }
  std::vector<std::string> Popis(const std::string& izraz) const {
    xmlXPathObjectPtr o =
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(izraz.c_str()), FKontekst);
    std::vector<std::string> v;
    if (o && o->nodesetval)
      for (int i = 0; i < o->nodesetval->nodeNr; ++i) {
        xmlChar* s = xmlNodeGetContent(o->nodesetval->nodeTab[i]);
        v.push_back(reinterpret_cast<const char*>(s));
        xmlFree(s);
      }
    xmlXPathFreeObject(o);
    return v;
  }
  int Broj(const std::string& izraz) const { return std::stoi(Tekst("count(" + izraz + ")")); }

 private:
  xmlDocPtr FDok;
  xmlXPathContextPtr FKontekst;
};

struct TSpoj {
  TUlaz U = ZadaniUlaz();
  TRez R;
  TSpoj() { Proracun(U, R); }
  // The sketches of this joint as the writer's pictures.
  TIzvorSlika Slike() const {
    return [this](int skica) {
      TEmfPlatno p;
      NacrtajSkicu(p, skica, U, R);
      return p.Zavrsi();
    };
  }
  // The whole report as .docx bytes.
  std::string Izvjestaj(const std::string& datum) const {
    TWordIzlaz w(Slike(), datum);
    NapisiIzvjestaj(w, U, R, datum);
    return w.Dokument();
  }
};

TEST(WordIzlaz, StiloviNaslovaIOdlomaka) {
  TSpoj s;
  TWordIzlaz w(s.Slike(), "07.03.2025.");
  w.Naslov(0, "Proračun");
  w.Naslov(1, "1. Opseg i model proračuna");
  w.Naslov(2, "6.1 Slom čelika");
  w.Naslov(3, "razina 3");
  w.Odlomak("Parcijalni faktor \\gamma_M0 i \\psi_(s,N)");
  const TXml d(Dio(w.Dokument(), "word/document.xml"));
  EXPECT_EQ(d.Popis("//w:body/w:p/w:pPr/w:pStyle/@w:val"),
            (std::vector<std::string>{"Title", "Heading1", "Heading2", "Heading2", "Normal"}));
  EXPECT_EQ(d.Broj("//w:body/w:p/w:pPr/w:jc[@w:val='left']"), 5);
  EXPECT_EQ(d.Tekst("//w:body/w:p[3]//w:t"), "6.1 Slom čelika");
  // The symbols' scripts become subscript runs; the text itself loses the marks.
  EXPECT_EQ(d.Popis("//w:body/w:p[5]//w:t"),
            (std::vector<std::string>{"Parcijalni faktor γ", "M0", " i ψ", "s,N"}));
  EXPECT_EQ(d.Popis("//w:body/w:p[5]/w:r[w:rPr/w:vertAlign/@w:val='subscript']/w:t"),
            (std::vector<std::string>{"M0", "s,N"}));
}

// The user's texts (the joint label, the project) keep every character as typed, beside the
// report's own symbols that take their scripts.
TEST(WordIzlaz, KorisnikovTekstOstajeDoslovan) {
  TSpoj s;
  TWordIzlaz w(s.Slike(), "07.03.2025.");
  w.Odlomak("Oznaka spoja: " + Doslovno("S_1 a^2 \\le") + ", z_T");
  w.PocetakTablice(2);
  w.RedTablice({"Profil", Doslovno("HE_B 200")});
  w.KrajTablice();
  const TXml d(Dio(w.Dokument(), "word/document.xml"));
  EXPECT_EQ(d.Popis("//w:body/w:p[1]//w:t"),
            (std::vector<std::string>{"Oznaka spoja: ", "S_1 a^2 \\le", ", z", "T"}));
  EXPECT_EQ(d.Popis("//w:body/w:p[1]/w:r[w:rPr/w:vertAlign]/w:t"), (std::vector<std::string>{"T"}));
  EXPECT_EQ(d.Popis("//w:tbl[1]/w:tr[1]/w:tc[2]//w:t"), (std::vector<std::string>{"HE_B 200"}));
  EXPECT_EQ(d.Broj("//w:tbl[1]//w:vertAlign"), 0);
}

TEST(WordIzlaz, StiloviImajuUgradjenaImena) {
  TSpoj s;
  TWordIzlaz w(s.Slike(), "07.03.2025.");
  const TXml st(Dio(w.Dokument(), "word/styles.xml"));
  const std::pair<const char*, const char*> stilovi[] = {{"Normal", "Normal"},
                                                         {"Title", "Title"},
                                                         {"Heading1", "heading 1"},
                                                         {"Heading2", "heading 2"}};
  for (const auto& [id, ime] : stilovi) {
    SCOPED_TRACE(id);
    EXPECT_EQ(st.Tekst(std::string("//w:style[@w:styleId='") + id + "']/w:name/@w:val"), ime);
  }
}

TEST(WordIzlaz, TablicaSRubovimaIMasnimZaglavljem) {
  TSpoj s;
  TWordIzlaz w(s.Slike(), "07.03.2025.");
  w.PocetakTablice(2);
  w.RedTablice({"odbačeno"});  // a new table discards the rows collected before
  w.PocetakTablice(3);
  w.RedTablice({"Veličina", "Vrijednost", "Jedinica"});
  w.RedTablice({"NEd", "150,00"});
  w.RedTablice({"\\gamma_M0", "1,00", "-", "višak"});
  w.KrajTablice();
  w.PocetakTablice(2);  // header only: still a table
  w.RedTablice({"A", "B"});
  w.KrajTablice();
  const TXml d(Dio(w.Dokument(), "word/document.xml"));

  ASSERT_EQ(d.Broj("//w:tbl"), 2);
  const std::string t = "//w:tbl[1]";
  EXPECT_EQ(d.Broj(t + "/w:tblGrid/w:gridCol"), 3);
  EXPECT_EQ(d.Broj(t + "/w:tr"), 3);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(d.Broj(t + "/w:tr[" + std::to_string(r) + "]/w:tc"), 3);
  for (const char* rub : {"top", "left", "bottom", "right", "insideH", "insideV"})
    EXPECT_EQ(d.Tekst(t + "/w:tblPr/w:tblBorders/w:" + rub + "/@w:val"), "single") << rub;
  EXPECT_EQ(d.Popis(t + "/w:tr[1]//w:t"),
            (std::vector<std::string>{"Veličina", "Vrijednost", "Jedinica"}));
  EXPECT_EQ(d.Broj(t + "/w:tr[1]//w:r[w:rPr/w:b]"), 3);
  EXPECT_EQ(d.Broj(t + "/w:tr[position()>1]//w:rPr/w:b"), 0);
  EXPECT_EQ(d.Broj(t + "/w:tr[2]/w:tc[3]//w:t"), 0);  // the missing cell stays empty
  EXPECT_EQ(d.Broj(t + "/w:tr[2]/w:tc[3]/w:p"), 1);   // but has its paragraph
  EXPECT_EQ(d.Popis(t + "/w:tr[3]//w:t"), (std::vector<std::string>{"γ", "M0", "1,00", "-"}));
  EXPECT_EQ(d.Tekst(t + "/w:tr[3]/w:tc[1]/w:p/w:r[2]/w:rPr/w:vertAlign/@w:val"), "subscript");
  EXPECT_EQ(d.Broj("//w:tbl[2]/w:tr"), 1);
  // Word keeps a paragraph after a table
  EXPECT_EQ(d.Broj("//w:body/*[last()-1][self::w:p]"), 1);
}

// The widths of every table of `d`: the grid and each row's cells agree, and they fill the
// text width of the page. The grid's widths of table t (1-based) are returned in order.
std::vector<std::vector<int>> ProvjeriSirineTablica(const TXml& d) {
  const int tekst = std::stoi(d.Tekst("//w:sectPr/w:pgSz/@w:w")) -
                    std::stoi(d.Tekst("//w:sectPr/w:pgMar/@w:left")) -
                    std::stoi(d.Tekst("//w:sectPr/w:pgMar/@w:right"));
  std::vector<std::vector<int>> sve;
  for (int t = 1; t <= d.Broj("//w:tbl"); ++t) {
    SCOPED_TRACE("table " + std::to_string(t));
    const std::string tbl = "//w:tbl[" + std::to_string(t) + "]";
    std::vector<int> stupci;
    for (const std::string& w : d.Popis(tbl + "/w:tblGrid/w:gridCol/@w:w")) {
      stupci.push_back(std::stoi(w));
      EXPECT_GT(stupci.back(), 0);
    }
    EXPECT_EQ(std::accumulate(stupci.begin(), stupci.end(), 0), tekst);
    EXPECT_EQ(d.Tekst(tbl + "/w:tblPr/w:tblW/@w:w"), std::to_string(tekst));
    for (int r = 1; r <= d.Broj(tbl + "/w:tr"); ++r) {
      std::vector<int> celije;
      for (const std::string& w :
           d.Popis(tbl + "/w:tr[" + std::to_string(r) + "]/w:tc/w:tcPr/w:tcW/@w:w"))
        celije.push_back(std::stoi(w));
      EXPECT_EQ(celije, stupci) << "row " << r;
    }
    sve.push_back(std::move(stupci));
  }
  return sve;
}

// The width of a word in Arial 10,5 pt (twips) with the cell margins: less and Word breaks it.
int SirinaRijeci(const std::string& rijec, double mjerilo = 1) {
  double jedinice = 0;
  for (char c : rijec) jedinice += SirinaZnakaArial(static_cast<unsigned char>(c));
  return static_cast<int>(std::ceil(jedinice * mjerilo * 10.5 * 20 / JediniceEmaArial)) + 2 * 108;
}

// Columns as wide as their texts ask: the table of checks with several combinations keeps a
// status "ne zadovoljava" on one line and every number whole, the names of the checks take the
// room left, and the widths fill the text width of the page.
TEST(WordIzlaz, SirineStupacaPremaSadrzaju) {
  TSpoj s;
  TWordIzlaz w(s.Slike(), "07.03.2025.");
  w.PocetakTablice(8);
  w.DesniStupci({3, 4, 6});
  w.RedTablice(
      {"Provjera", "Norma, točka", "Kombinacija", "Ed", "Rd", "Jedinica", "\\eta", "Status"});
  const std::vector<std::vector<std::string>> redovi = {
      {"Ploča i sidra - T-element u vlaku", "HRN EN 1993-1-8, 6.2.6.5", "GSN 2 - vjetar", "182,67",
       "141,48", "kN", "1,291", "ne zadovoljava"},
      {"Interakcija N-V, beton", "HRN EN 1992-4, 7.2.3", "GSN 1", "0,87", "1,00", "-", "0,872",
       "zadovoljava"},
      {"Otpornost sidara na izvlačenje glave", "HRN EN 1992-4, 7.2.1.5", "GSN 3", "45,00",
       "1234,56", "kNm", "0,036", "zadovoljava"}};
  for (const auto& r : redovi) w.IstaknutiRed(r, TOblikReda{false, r[7] == "ne zadovoljava"});
  w.KrajTablice();
  const TXml d(Dio(w.Dokument(), "word/document.xml"));
  const std::vector<int> st = ProvjeriSirineTablica(d).at(0);
  ASSERT_EQ(st.size(), 8u);
  EXPECT_GE(st[7], SirinaRijeci("ne zadovoljava"));
  for (const auto& r : redovi)
    for (int c : {3, 4, 5, 6}) EXPECT_GE(st[c], SirinaRijeci(r[c])) << c;
  EXPECT_GE(st[5], SirinaRijeci("Jedinica", 1.1));  // the bold header word
  // The long names of the checks take more of the room than the clauses and the combinations.
  EXPECT_GT(st[0], st[1]);
  EXPECT_GT(st[0], st[2]);
  for (int c : {3, 4, 5, 6}) EXPECT_LT(st[c], st[7]) << c;
}

// How the text width is shared out, by what the columns ask for.
TEST(SirineStupaca, Raspodjela) {
  struct TRed {
    const char* Opis;
    std::vector<TPotrebaStupca> Potrebe;  // {Najmanja, Cijela, Zeljena}
    std::vector<int> Sirine;
  };
  const TRed redovi[] = {
      {"all fit on one line: the room left goes to the column that wraps",
       {{500, 2000, 3000}, {800, 800, 800}, {400, 400, 400}},
       {8800, 800, 400}},
      {"two wrapping columns share the room in proportion to their lengths",
       {{500, 1000, 3000}, {500, 1000, 1000}, {1000, 1000, 1000}},
       {6750, 2250, 1000}},
      {"no column wraps: all share the room in proportion",
       {{1000, 1000, 1000}, {3000, 3000, 3000}},
       {2500, 7500}},
      {"short cells whole, the room left to the columns whose texts are longer",
       {{1000, 2000, 10000}, {500, 2000, 4000}, {1000, 2000, 2000}},
       {5200, 2800, 2000}},
      {"the longest words, the rest towards whole short cells",
       {{2000, 6000, 9000}, {1000, 5000, 5000}, {2000, 2000, 2000}},
       {4500, 3500, 2000}},
      {"not even the longest words fit: in proportion",
       {{8000, 8000, 9000}, {4000, 4000, 4000}, {8000, 8000, 8000}},
       {4000, 2000, 4000}},
      {"the twips the rounding leaves go to the largest remainders",
       {{100, 100, 100}, {100, 100, 100}, {100, 100, 100}},
       {3334, 3333, 3333}},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Opis);
    EXPECT_EQ(RasporediSirine(r.Potrebe, 10000), r.Sirine);
  }
  EXPECT_TRUE(RasporediSirine({}, 10000).empty());
}

// A short cell counts whole, a long one at its longest word; the header and the bold rows in
// the bold face; a symbol's subscript smaller than the line.
TEST(SirineStupaca, PotrebeIzTekstova) {
  const std::vector<TPotrebaStupca> p =
      PotrebeStupaca({{"Status", "Iskorištenost"},
                      {"ne zadovoljava", "Otpornost sidara na izvlačenje glave sidra u betonu"},
                      {"zadovoljava", "M_(j,Rd)"}},
                     {false, false, true});
  ASSERT_EQ(p.size(), 2u);
  EXPECT_DOUBLE_EQ(p[0].Cijela, p[0].Zeljena);  // "ne zadovoljava" stays whole
  EXPECT_GT(p[0].Cijela, p[0].Najmanja);
  EXPECT_LT(p[1].Cijela, p[1].Zeljena);  // the long name wraps
  EXPECT_GT(p[1].Najmanja, SirinaTekstaCelije("Iskorištenost", false));
  EXPECT_GT(SirinaTekstaCelije("Jedinica", true), SirinaTekstaCelije("Jedinica", false));
  EXPECT_LT(SirinaTekstaCelije("M_(j,Rd)", false), SirinaTekstaCelije("Mj,Rd", false));
  // The user's text as typed: its underscore is a character of the line.
  EXPECT_GT(SirinaTekstaCelije(Doslovno("M_(j,Rd)"), false), SirinaTekstaCelije("M_(j,Rd)", false));
}

// Every table of the report, of one combination and of several, fills the text width with a
// grid its cells agree with; "ne zadovoljava" is never broken.
TEST(WordIzlaz, SirineTablicaIzvjestaja) {
  struct TRed {
    const char* Opis;
    std::vector<TKombinacija> K;
  };
  const TRed redovi[] = {
      {"the default joint", {}},
      {"three combinations, one failing",
       {{"GSN 1 - stalno + snijeg", "150", "60", "40"},
        {"GSN 2 - vjetar (odizanje)", "-100", "20", "15"},
        {"Slom", "0", "300", "0"}}},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Opis);
    TSpoj s;
    TOvojnica O;
    TDodatakIzvjestaja D;
    if (!r.K.empty()) {
      ProracunKombinacija(s.U, r.K, O, s.R);
      ASSERT_TRUE(O.Ok);
      std::string greska;
      TUlaz Uk;
      IzracunajKombinaciju(s.U, r.K[O.Mjerodavna], Uk, s.R, greska);
      s.U = Uk;
      D.Ovojnica = &O;
      D.Kombinacije = r.K;
    }
    TWordIzlaz w(s.Slike(), "07.03.2025.");
    NapisiIzvjestaj(w, s.U, s.R, "07.03.2025.", D);
    const TXml d(Dio(w.Dokument(), "word/document.xml"));
    const std::vector<std::vector<int>> sirine = ProvjeriSirineTablica(d);
    EXPECT_GE(sirine.size(), r.K.empty() ? 3u : 4u);
    for (std::size_t t = 0; t < sirine.size(); ++t) {
      const std::string tbl = "//w:tbl[" + std::to_string(t + 1) + "]";
      const int n = static_cast<int>(sirine[t].size());
      for (int c = 1; c <= n; ++c) {
        const std::string tc = tbl + "/w:tr/w:tc[" + std::to_string(c) + "]";
        // A bold cell (the governing row) in the bold face.
        for (const char* vrsta : {"[not(.//w:b)]", "[.//w:b]"})
          for (const std::string& tekst : d.Popis(tc + vrsta))
            if (tekst.find("zadovoljava") != std::string::npos) {
              EXPECT_GE(sirine[t][c - 1], SirinaRijeci(tekst, vrsta[1] == '.' ? 1.12 : 1))
                  << "table " << t + 1 << " column " << c << ": " << tekst;
            }
      }
    }
  }
}

TEST(WordIzlaz, SlikaSkice430ptSaZakljucanimOmjerom) {
  TSpoj s;
  TWordIzlaz w(s.Slike(), "07.03.2025.");
  w.Slika(3, "Slika 3. Tlocrt temelja");
  w.Slika(3, "Slika 3. ponovno");
  const std::string docx = w.Dokument();
  const TXml d(Dio(docx, "word/document.xml"));
  ASSERT_EQ(d.Broj("//wp:inline"), 2);
  EXPECT_EQ(d.Tekst("(//wp:inline)[1]/wp:extent/@cx"), "5461000");  // 430 pt
  EXPECT_EQ(d.Tekst("(//wp:inline)[1]/wp:extent/@cy"), "3640667");  // 430 * 800 / 1200 pt
  EXPECT_EQ(d.Tekst("(//wp:inline)[1]//a:graphicFrameLocks/@noChangeAspect"), "1");
  EXPECT_EQ(d.Tekst("(//wp:inline)[1]//a:picLocks/@noChangeAspect"), "1");
  EXPECT_EQ(d.Popis("//w:p[.//wp:inline]/w:pPr/w:jc/@w:val"),
            (std::vector<std::string>{"center", "center"}));
  EXPECT_EQ(d.Tekst("//w:body/w:p[2]/w:pPr/w:jc/@w:val"), "center");
  EXPECT_EQ(d.Tekst("//w:body/w:p[2]//w:t"), "Slika 3. Tlocrt temelja");

  const TXml veze(Dio(docx, "word/_rels/document.xml.rels"));
  for (int i = 1; i <= 2; ++i) {
    const std::string rid = d.Tekst("(//wp:inline)[" + std::to_string(i) + "]//a:blip/@r:embed");
    const std::string cilj = veze.Tekst("//rel:Relationship[@Id='" + rid + "']/@Target");
    EXPECT_EQ(cilj, "media/slika" + std::to_string(i) + ".emf");
  }
  const std::string s1 = Dio(docx, "word/media/slika1.emf");
  EXPECT_GT(s1.size(), 1000u);
  EXPECT_EQ(s1, Dio(docx, "word/media/slika2.emf"));  // both pictures show sketch 3
}

// A picture of a part of the drawing space keeps the scale of the whole one: its extent follows
// the frame of its metafile. Bytes without a frame take the size of the whole space.
TEST(WordIzlaz, IsjecenaSlikaZadrzavaMjerilo) {
  const struct {
    const char* Opis;
    TOkvir Okvir;
    const char *cx, *cy;
  } redovi[] = {
      {"whole space", CijeloPlatno, "5461000", "3640667"},
      {"600 x 300 units", {100, 50, 700, 350}, "2730500", "1365250"},
      {"one unit", {10, 10, 11, 11}, "4551", "4551"},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Opis);
    TWordIzlaz w(
        [&](int) {
          TEmfPlatno p(r.Okvir);
          p.Linija(bCrna, 1, r.Okvir.X1, r.Okvir.Y1, r.Okvir.X2, r.Okvir.Y2, false);
          return p.Zavrsi();
        },
        "07.03.2025.");
    w.Slika(1, "a");
    const TXml d(Dio(w.Dokument(), "word/document.xml"));
    EXPECT_EQ(d.Tekst("//wp:inline/wp:extent/@cx"), r.cx);
    EXPECT_EQ(d.Tekst("//wp:inline/wp:extent/@cy"), r.cy);
    EXPECT_EQ(d.Tekst("//wp:inline//a:ext/@cx"), r.cx);
  }
  TWordIzlaz w([](int) { return std::string("EMF"); }, "07.03.2025.");
  w.Slika(1, "a");
  const TXml d(Dio(w.Dokument(), "word/document.xml"));
  EXPECT_EQ(d.Tekst("//wp:inline/wp:extent/@cx"), "5461000");
  EXPECT_EQ(d.Tekst("//wp:inline/wp:extent/@cy"), "3640667");
}

// The writer knows no joint: each picture is asked from its source, once, by sketch number, and
// its bytes go into the package unchanged.
TEST(WordIzlaz, SlikeDajeIzvor) {
  std::vector<int> trazene;
  TWordIzlaz w(
      [&](int skica) {
        trazene.push_back(skica);
        return "EMF " + std::to_string(skica);
      },
      "");
  w.Slika(3, "a");
  w.Slika(1, "b");
  const std::string docx = w.Dokument();
  EXPECT_EQ(trazene, (std::vector<int>{3, 1}));
  EXPECT_EQ(Dio(docx, "word/media/slika1.emf"), "EMF 3");
  EXPECT_EQ(Dio(docx, "word/media/slika2.emf"), "EMF 1");
}

// The report draws the plan and the foundation plan of the joint's own moment: under an
// anticlockwise moment its pictures are those sketches mirrored to the tension row on the right,
// and never the ones of the opposite moment.
TEST(WordIzvjestaj, TlocrtiSlijedeSmisaoMomenta) {
  auto spoj = [](double MEd) {
    TSpoj s;
    s.U.MEd = MEd;
    Proracun(s.U, s.R);
    return s;
  };
  // A sketch as the report crops it.
  auto emf = [](const TSpoj& s, int skica) {
    TEmfPlatno p(OkvirSkice(skica, s.U, s.R));
    NacrtajSkicu(p, skica, s.U, s.R);
    return p.Zavrsi();
  };
  for (double MEd : {60.0, -60.0}) {
    SCOPED_TRACE(MEd);
    const TSpoj s = spoj(MEd), suprotni = spoj(-MEd);
    ASSERT_TRUE(s.R.Ok);
    ASSERT_TRUE(suprotni.R.Ok);
    const std::string docx = IzvjestajUWordBajtovi(s.U, s.R, "07.03.2025.");
    std::vector<std::string> slike;
    for (int i = 1; !Dio(docx, "word/media/slika" + std::to_string(i) + ".emf").empty(); ++i)
      slike.push_back(Dio(docx, "word/media/slika" + std::to_string(i) + ".emf"));
    for (int skica : {1, 3}) {
      SCOPED_TRACE("sketch " + std::to_string(skica));
      const std::string vlastita = emf(s, skica), tuda = emf(suprotni, skica);
      ASSERT_NE(vlastita, tuda);
      EXPECT_NE(std::find(slike.begin(), slike.end(), vlastita), slike.end());
      EXPECT_EQ(std::find(slike.begin(), slike.end(), tuda), slike.end());
    }
  }
}

// Records the equations of the report, to tell which one failed.
class TZapisJednadzbi : public TIzlaz {
 public:
  std::vector<std::string> Formule;
  void Naslov(int, const std::string&) override {}
  void Odlomak(const std::string&) override {}
  void Formula(const std::string& t) override { Formule.push_back(t); }
  void Slika(int, const std::string&) override {}
  void PocetakTablice(int) override {}
  void RedTablice(const std::vector<std::string>&) override {}
  void KrajTablice() override {}
};

TEST(WordIzlaz, SveJednadzbeIzvjestajaSeGrade) {
  TSpoj s;
  TZapisJednadzbi z;
  NapisiIzvjestaj(z, s.U, s.R, "07.03.2025.");
  ASSERT_GT(z.Formule.size(), 50u);
  for (const std::string& f : z.Formule) {
    SCOPED_TRACE(f);
    EXPECT_FALSE(RazloziJednadzbu(TekstZaWord(f)).Linearno);
  }

  TWordIzlaz w(s.Slike(), "07.03.2025.");
  NapisiIzvjestaj(w, s.U, s.R, "07.03.2025.");
  EXPECT_EQ(w.LinearnihJednadzbi(), 0);
  const TXml d(Dio(w.Dokument(), "word/document.xml"));
  EXPECT_EQ(d.Broj("//m:oMath"), static_cast<int>(z.Formule.size()));
  EXPECT_EQ(d.Broj("//wp:inline"), 5);
}

// The equations of the other joints of the report tests (load cases B and C, splitting,
// blow-out, reduced embedment, narrow member, no moment...) build up as well.
TEST(WordIzlaz, JednadzbeSvihInacicaSeGrade) {
  int formula = 0;
  for (const auto& e : fs::directory_iterator(fs::path(DUNVEK_TEST_DATA) / "izvjestaj")) {
    if (e.path().extension() != ".txt") continue;
    std::ifstream f(e.path());
    std::string red;
    while (std::getline(f, red)) {
      if (red.rfind("Formula: ", 0) != 0) continue;
      ++formula;
      SCOPED_TRACE(e.path().filename().string() + ": " + red);
      EXPECT_FALSE(RazloziJednadzbu(TekstZaWord(red.substr(9))).Linearno);
    }
  }
  EXPECT_GT(formula, 200);
}

TEST(WordIzlaz, PaketIJednakiBajtovi) {
  TSpoj s;
  const std::string a = s.Izvjestaj("07.03.2025.");
  const std::string b = s.Izvjestaj("07.03.2025.");
  EXPECT_TRUE(a == b) << "two runs with the same date differ";
  EXPECT_EQ(ImenaDijelova(a),
            (std::vector<std::string>{
                "[Content_Types].xml", "_rels/.rels", "docProps/core.xml", "docProps/app.xml",
                "word/document.xml", "word/_rels/document.xml.rels", "word/styles.xml",
                "word/settings.xml", "word/header1.xml", "word/footer1.xml",
                "word/media/slika1.emf", "word/media/slika2.emf", "word/media/slika3.emf",
                "word/media/slika4.emf", "word/media/slika5.emf"}));
  const TXml c(Dio(a, "docProps/core.xml"));
  EXPECT_EQ(c.Tekst("//dc:title"), "Proračun sidrenja čeličnog stupa u betonski temelj");
  EXPECT_EQ(c.Tekst("//dc:creator"), "Dunvek");
  EXPECT_EQ(c.Tekst("//dcterms:created"), "2025-03-07T00:00:00Z");
}

// Every page has the header naming the project and the joint and the footer with the program,
// its version and the page fields; the parts are related, typed and referenced by the section.
TEST(WordIzlaz, ZaglavljeIPodnozjeStranice) {
  TSpoj s;
  TWordIzlaz w(s.Slike(), "07.03.2025.", {"Hala & <skladište>", "S1"});
  w.Odlomak("tekst");
  const std::string docx = w.Dokument();

  const TXml z(Dio(docx, "word/header1.xml"));
  EXPECT_EQ(z.Broj("/w:hdr/w:p"), 1);
  EXPECT_EQ(z.Popis("//w:t"),
            (std::vector<std::string>{"Građevina: Hala & <skladište>", "Oznaka spoja: S1"}));
  EXPECT_EQ(z.Broj("//w:r/w:tab"), 1);  // the joint label flush right
  EXPECT_EQ(z.Tekst("//w:pPr/w:tabs/w:tab/@w:pos"), "10206");

  const TXml p(Dio(docx, "word/footer1.xml"));
  EXPECT_EQ(p.Broj("/w:ftr/w:p"), 1);
  EXPECT_EQ(p.Tekst("//w:pPr/w:jc/@w:val"), "center");
  EXPECT_EQ(p.Popis("//w:instrText"), (std::vector<std::string>{" PAGE ", " NUMPAGES "}));
  EXPECT_EQ(p.Popis("//w:fldChar/@w:fldCharType"),
            (std::vector<std::string>{"begin", "separate", "end", "begin", "separate", "end"}));
  // The shown text in order: the fields' results stand for the numbers a reader lays out.
  EXPECT_EQ(p.Tekst("string(/w:ftr/w:p)"),
            "Dunvek " DUNVEK_VERZIJA " \u00B7 Stranica  PAGE 1 od  NUMPAGES 1");

  const TXml d(Dio(docx, "word/document.xml"));
  const TXml veze(Dio(docx, "word/_rels/document.xml.rels"));
  const std::pair<const char*, const char*> dijelovi[] = {{"header", "header1.xml"},
                                                          {"footer", "footer1.xml"}};
  for (const auto& [vrsta, cilj] : dijelovi) {
    SCOPED_TRACE(vrsta);
    const std::string rid =
        d.Tekst(std::string("//w:body/w:sectPr/w:") + vrsta + "Reference[@w:type='default']/@r:id");
    ASSERT_FALSE(rid.empty());
    EXPECT_EQ(veze.Tekst("//rel:Relationship[@Id='" + rid + "']/@Target"), cilj);
    EXPECT_EQ(veze.Tekst("//rel:Relationship[@Id='" + rid + "']/@Type"),
              std::string("http://schemas.openxmlformats.org/officeDocument/2006/relationships/") +
                  vrsta);
  }
  // References come first in the section, before the page size.
  EXPECT_EQ(d.Tekst("local-name(//w:body/w:sectPr/*[3])"), "pgSz");
  const std::string tipovi = Dio(docx, "[Content_Types].xml");
  EXPECT_NE(tipovi.find("PartName=\"/word/header1.xml\" ContentType=\"application/"
                        "vnd.openxmlformats-officedocument.wordprocessingml.header+xml\""),
            std::string::npos);
  EXPECT_NE(tipovi.find("PartName=\"/word/footer1.xml\" ContentType=\"application/"
                        "vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\""),
            std::string::npos);
}

TEST(WordIzlaz, DatumSvojstavaDokumenta) {
  const std::pair<const char*, const char*> redovi[] = {
      {"07.03.2025.", "2025-03-07T00:00:00Z"},
      {"7.3.2025", "2025-03-07T00:00:00Z"},
      {"2025-03-07", "2025-03-07T00:00:00Z"},
      {"3/7/2025", "2025-03-07T00:00:00Z"},
      {"07.03.25.", "2025-03-07T00:00:00Z"},
      {"danas", ""},
      {"32.01.2025.", ""},
      {"", ""},
  };
  TSpoj s;
  for (const auto& [datum, w3c] : redovi) {
    SCOPED_TRACE(datum);
    TWordIzlaz w(s.Slike(), datum);
    const TXml c(Dio(w.Dokument(), "docProps/core.xml"));
    EXPECT_EQ(c.Tekst("string(//dcterms:created)"), w3c);
    EXPECT_EQ(c.Tekst("string(//dcterms:modified)"), w3c);
  }
}

}  // namespace
