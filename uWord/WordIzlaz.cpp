#include "WordIzlaz.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <stdexcept>

#include "EmfPlatno.h"
#include "Izvjestaj.h"
#include "Jednadzba.h"
#include "Paket.h"
#include "Skice.h"
#include "TekstZaWord.h"
#include "XmlPisac.h"

namespace {
constexpr const char* NsW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* NsM = "http://schemas.openxmlformats.org/officeDocument/2006/math";
constexpr const char* NsR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* NsWp =
    "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr const char* NsA = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char* NsPic = "http://schemas.openxmlformats.org/drawingml/2006/picture";
constexpr const char* NsRel = "http://schemas.openxmlformats.org/package/2006/relationships";
const std::string TipRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// A4, 2 cm above and below, 1.5 cm at the sides: 510 pt of text width. LibreOffice never breaks
// a formula, and the longest line of the report (the concrete cone resistance with its areas)
// needs about 491 pt; the 430 pt pictures fit with room.
constexpr int StranicaSirina = 11906, StranicaVisina = 16838, MarginaVrh = 1134, MarginaBok = 850;
constexpr int SirinaTeksta = StranicaSirina - 2 * MarginaBok;  // twips

// Pictures 430 pt wide, the height from the 1200 x 800 drawing (1 pt = 12 700 EMU).
constexpr long long SlikaSirinaEmu = 430LL * 12700;
constexpr long long SlikaVisinaEmu =
    (SlikaSirinaEmu * TEmfPlatno::Visina * 2 + TEmfPlatno::Sirina) / (2 * TEmfPlatno::Sirina);

void Korijen(TXmlPisac& x, const char* ime,
             std::initializer_list<std::pair<const char*, const char*>> ns) {
  x.Pocetak(ime);
  for (const auto& [a, v] : ns) x.Atribut(a, v);
}

void Run(TXmlPisac& x, const std::string& tekst, bool masno) {
  x.Pocetak("w:r");
  if (masno) {
    x.Pocetak("w:rPr");
    x.Prazan("w:b");
    x.Prazan("w:bCs");
    x.Kraj();
  }
  x.Pocetak("w:t");
  if (TrebaOcuvatiRazmake(tekst)) x.Atribut("xml:space", "preserve");
  x.Tekst(tekst);
  x.Kraj();
  x.Kraj();
}

void SvojstvaOdlomka(TXmlPisac& x, const char* stil, const char* poravnanje, bool drziSlijedeci) {
  x.Pocetak("w:pPr");
  x.Prazan("w:pStyle", "w:val", stil);
  if (drziSlijedeci) x.Prazan("w:keepNext");
  if (poravnanje) x.Prazan("w:jc", "w:val", poravnanje);
  x.Kraj();
}

// The report date as W3CDTF for the document properties: "07.03.2025." (day first, as the
// report writes it), "2025-03-07", or "3/7/2025" (month first). Any other text gives nothing.
std::string DatumW3c(const std::string& datum) {
  int broj[3] = {0, 0, 0}, znamenki[3] = {0, 0, 0}, n = 0;
  char razdvojnik = 0;
  bool uBroju = false;
  for (char c : datum) {
    if (c >= '0' && c <= '9') {
      if (!uBroju) {
        if (n == 3) return {};
        ++n;
        uBroju = true;
      }
      if (++znamenki[n - 1] > 4) return {};
      broj[n - 1] = broj[n - 1] * 10 + (c - '0');
    } else {
      if (uBroju && n < 3 && !razdvojnik) razdvojnik = c;
      uBroju = false;
      if (c != '.' && c != '/' && c != '-' && c != ' ') return {};
    }
  }
  if (n != 3) return {};
  int d, m, g;
  if (znamenki[0] == 4) {
    g = broj[0], m = broj[1], d = broj[2];
  } else if (razdvojnik == '/') {
    m = broj[0], d = broj[1], g = broj[2];
  } else {
    d = broj[0], m = broj[1], g = broj[2];
  }
  if (znamenki[2] <= 2 && znamenki[0] != 4) g += 2000;
  if (g < 1900 || g > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return {};
  char s[32];
  std::snprintf(s, sizeof s, "%04d-%02d-%02dT00:00:00Z", g, m, d);
  return s;
}

std::string TipoviSadrzaja() {
  TXmlPisac x;
  Korijen(x, "Types", {{"xmlns", "http://schemas.openxmlformats.org/package/2006/content-types"}});
  x.Prazan("Default", "Extension", "rels", "ContentType",
           "application/vnd.openxmlformats-package.relationships+xml");
  x.Prazan("Default", "Extension", "xml", "ContentType", "application/xml");
  x.Prazan("Default", "Extension", "emf", "ContentType", "image/x-emf");
  const std::pair<const char*, const char*> dijelovi[] = {
      {"/word/document.xml",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"},
      {"/word/styles.xml",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"},
      {"/word/settings.xml",
       "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml"},
      {"/docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml"},
      {"/docProps/app.xml",
       "application/vnd.openxmlformats-officedocument.extended-properties+xml"},
  };
  for (const auto& [dio, tip] : dijelovi) x.Prazan("Override", "PartName", dio, "ContentType", tip);
  return x.Zavrsi();
}

void Veza(TXmlPisac& x, const std::string& id, const std::string& tip, const std::string& cilj) {
  x.Pocetak("Relationship");
  x.Atribut("Id", id);
  x.Atribut("Type", tip);
  x.Atribut("Target", cilj);
  x.Kraj();
}

std::string VezePaketa() {
  TXmlPisac x;
  Korijen(x, "Relationships", {{"xmlns", NsRel}});
  Veza(x, "rId1", TipRel + "officeDocument", "word/document.xml");
  Veza(x, "rId2",
       "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
       "docProps/core.xml");
  Veza(x, "rId3", TipRel + "extended-properties", "docProps/app.xml");
  return x.Zavrsi();
}

std::string VezeDokumenta(size_t slika) {
  TXmlPisac x;
  Korijen(x, "Relationships", {{"xmlns", NsRel}});
  Veza(x, "rId1", TipRel + "styles", "styles.xml");
  Veza(x, "rId2", TipRel + "settings", "settings.xml");
  for (size_t i = 1; i <= slika; ++i)
    Veza(x, "rId" + std::to_string(i + 2), TipRel + "image",
         "media/slika" + std::to_string(i) + ".emf");
  return x.Zavrsi();
}

std::string SvojstvaDokumenta(const std::string& naslov, const std::string& datum) {
  TXmlPisac x;
  Korijen(x, "cp:coreProperties",
          {{"xmlns:cp", "http://schemas.openxmlformats.org/package/2006/metadata/core-properties"},
           {"xmlns:dc", "http://purl.org/dc/elements/1.1/"},
           {"xmlns:dcterms", "http://purl.org/dc/terms/"},
           {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"}});
  x.Pocetak("dc:title");
  x.Tekst(naslov);
  x.Kraj();
  x.Pocetak("dc:creator");
  x.Tekst("Dunvek");
  x.Kraj();
  const std::string w3c = DatumW3c(datum);
  if (!w3c.empty()) {
    for (const char* ime : {"dcterms:created", "dcterms:modified"}) {
      x.Pocetak(ime);
      x.Atribut("xsi:type", "dcterms:W3CDTF");
      x.Tekst(w3c);
      x.Kraj();
    }
  }
  return x.Zavrsi();
}

std::string SvojstvaAplikacije() {
  TXmlPisac x;
  Korijen(x, "Properties",
          {{"xmlns", "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"}});
  x.Pocetak("Application");
  x.Tekst("Dunvek");
  x.Kraj();
  return x.Zavrsi();
}

std::string Postavke() {
  TXmlPisac x;
  Korijen(x, "w:settings", {{"xmlns:w", NsW}, {"xmlns:m", NsM}});
  x.Prazan("w:defaultTabStop", "w:val", "708");
  x.Pocetak("w:compat");
  x.Pocetak("w:compatSetting");
  x.Atribut("w:name", "compatibilityMode");
  x.Atribut("w:uri", "http://schemas.microsoft.com/office/word");
  x.Atribut("w:val", "15");
  x.Kraj();
  x.Kraj();
  x.Pocetak("m:mathPr");
  x.Prazan("m:mathFont", "m:val", "Cambria Math");
  x.Prazan("m:dispDef");
  x.Prazan("m:defJc", "m:val", "left");
  x.Kraj();
  return x.Zavrsi();
}

void StilOdlomka(TXmlPisac& x, const char* id, const char* ime, bool zadani, int velicina,
                 bool masno, int prije, int poslije, int razina) {
  x.Pocetak("w:style");
  x.Atribut("w:type", "paragraph");
  if (zadani) x.Atribut("w:default", "1");
  x.Atribut("w:styleId", id);
  x.Prazan("w:name", "w:val", ime);
  if (!zadani) {
    x.Prazan("w:basedOn", "w:val", "Normal");
    x.Prazan("w:next", "w:val", "Normal");
  }
  x.Prazan("w:qFormat");
  if (!zadani) {
    x.Pocetak("w:pPr");
    if (razina >= 0) x.Prazan("w:keepNext");
    x.Prazan("w:spacing", "w:before", std::to_string(prije), "w:after", std::to_string(poslije));
    if (razina >= 0) x.Prazan("w:outlineLvl", "w:val", std::to_string(razina));
    x.Kraj();
    x.Pocetak("w:rPr");
    if (masno) {
      x.Prazan("w:b");
      x.Prazan("w:bCs");
    }
    x.Prazan("w:sz", "w:val", std::to_string(velicina));
    x.Prazan("w:szCs", "w:val", std::to_string(velicina));
    x.Kraj();
  }
  x.Kraj();
}

// The four paragraph styles under Word's built-in names, so Word and LibreOffice take them for
// their own Normal, Title, Heading 1 and Heading 2.
std::string Stilovi() {
  TXmlPisac x;
  Korijen(x, "w:styles", {{"xmlns:w", NsW}});
  x.Pocetak("w:docDefaults");
  x.Pocetak("w:rPrDefault");
  x.Pocetak("w:rPr");
  x.Pocetak("w:rFonts");
  for (const char* a : {"w:ascii", "w:eastAsia", "w:hAnsi", "w:cs"}) x.Atribut(a, "Arial");
  x.Kraj();
  x.Prazan("w:sz", "w:val", "21");
  x.Prazan("w:szCs", "w:val", "21");
  x.Prazan("w:lang", "w:val", "hr-HR");
  x.Kraj();
  x.Kraj();
  x.Pocetak("w:pPrDefault");
  x.Pocetak("w:pPr");
  x.Pocetak("w:spacing");
  x.Atribut("w:after", "100");
  x.Atribut("w:line", "264");
  x.Atribut("w:lineRule", "auto");
  x.Kraj();
  x.Kraj();
  x.Kraj();
  x.Kraj();
  StilOdlomka(x, "Normal", "Normal", true, 0, false, 0, 0, -1);
  StilOdlomka(x, "Title", "Title", false, 40, true, 0, 240, -1);
  StilOdlomka(x, "Heading1", "heading 1", false, 30, true, 360, 120, 0);
  StilOdlomka(x, "Heading2", "heading 2", false, 25, true, 240, 80, 1);

  x.Pocetak("w:style");
  x.Atribut("w:type", "character");
  x.Atribut("w:default", "1");
  x.Atribut("w:styleId", "DefaultParagraphFont");
  x.Prazan("w:name", "w:val", "Default Paragraph Font");
  x.Prazan("w:uiPriority", "w:val", "1");
  x.Prazan("w:semiHidden");
  x.Kraj();

  x.Pocetak("w:style");
  x.Atribut("w:type", "table");
  x.Atribut("w:default", "1");
  x.Atribut("w:styleId", "TableNormal");
  x.Prazan("w:name", "w:val", "Normal Table");
  x.Prazan("w:semiHidden");
  x.Pocetak("w:tblPr");
  x.Prazan("w:tblInd", "w:w", "0", "w:type", "dxa");
  x.Pocetak("w:tblCellMar");
  x.Prazan("w:top", "w:w", "0", "w:type", "dxa");
  x.Prazan("w:left", "w:w", "108", "w:type", "dxa");
  x.Prazan("w:bottom", "w:w", "0", "w:type", "dxa");
  x.Prazan("w:right", "w:w", "108", "w:type", "dxa");
  x.Kraj();
  x.Kraj();
  x.Kraj();
  return x.Zavrsi();
}

// The reason of a failed file operation, in the user's language.
std::string Razlog(int greska) {
  switch (greska) {
    case ENOENT:
    case ENOTDIR:
      return "mapa ne postoji";
    case EACCES:
    case EPERM:
      return "nema dozvole za pisanje";
    case ENOSPC:
    case EDQUOT:
      return "nema mjesta na disku";
    case EROFS:
      return "disk je samo za čitanje";
    case EISDIR:
      return "na tom mjestu je mapa";
    case ENAMETOOLONG:
      return "ime je predugo";
    default:
      return std::strerror(greska);
  }
}

[[noreturn]] void GreskaDatoteke(const std::string& datoteka, int greska) {
  throw std::runtime_error("Datoteka \"" + datoteka + "\" se ne može zapisati: " + Razlog(greska) +
                           ".");
}
}  // namespace

TWordIzlaz::TWordIzlaz(const TUlaz& U, const TRez& R, const std::string& datum)
    : FUlaz(U), FRez(R), FDatum(datum), FTijelo(std::make_unique<TXmlPisac>()) {
  TXmlPisac& x = *FTijelo;
  Korijen(x, "w:document",
          {{"xmlns:w", NsW},
           {"xmlns:m", NsM},
           {"xmlns:r", NsR},
           {"xmlns:wp", NsWp},
           {"xmlns:a", NsA},
           {"xmlns:pic", NsPic}});
  x.Pocetak("w:body");
}

TWordIzlaz::~TWordIzlaz() = default;

void TWordIzlaz::OdlomakTeksta(const char* stil, const char* poravnanje, const std::string& tekst) {
  TXmlPisac& x = *FTijelo;
  x.Pocetak("w:p");
  SvojstvaOdlomka(x, stil, poravnanje, false);
  const std::string t = TekstZaWord(tekst);
  if (!t.empty()) Run(x, t, false);
  x.Kraj();
}

void TWordIzlaz::Naslov(int razina, const std::string& tekst) {
  if (razina == 0 && FNaslov.empty()) FNaslov = TekstZaWord(tekst);
  OdlomakTeksta(razina == 0 ? "Title" : razina == 1 ? "Heading1" : "Heading2", "left", tekst);
}

void TWordIzlaz::Odlomak(const std::string& tekst) {
  OdlomakTeksta("Normal", "left", tekst);
}

void TWordIzlaz::Formula(const std::string& tekst) {
  const TJednadzba j = RazloziJednadzbu(TekstZaWord(tekst));
  if (j.Linearno) ++FLinearnih;
  TXmlPisac& x = *FTijelo;
  x.Pocetak("w:p");
  SvojstvaOdlomka(x, "Normal", "left", false);
  NapisiOmml(x, j);
  x.Kraj();
}

std::string TWordIzlaz::SlikaSkice(int skica) const {
  TEmfPlatno p;
  NacrtajSkicu(p, skica, FUlaz, FRez);
  return p.Zavrsi();
}

void TWordIzlaz::Slika(int skica, const std::string& opis) {
  FSlike.push_back(SlikaSkice(skica));
  const std::string n = std::to_string(FSlike.size());
  const std::string rid = "rId" + std::to_string(FSlike.size() + 2);
  const std::string cx = std::to_string(SlikaSirinaEmu), cy = std::to_string(SlikaVisinaEmu);

  TXmlPisac& x = *FTijelo;
  x.Pocetak("w:p");
  SvojstvaOdlomka(x, "Normal", "center", true);
  x.Pocetak("w:r");
  x.Pocetak("w:drawing");
  x.Pocetak("wp:inline");
  for (const char* a : {"distT", "distB", "distL", "distR"}) x.Atribut(a, "0");
  x.Prazan("wp:extent", "cx", cx, "cy", cy);
  x.Prazan("wp:docPr", "id", n, "name", "Slika " + n);
  x.Pocetak("wp:cNvGraphicFramePr");
  x.Prazan("a:graphicFrameLocks", "noChangeAspect", "1");
  x.Kraj();
  x.Pocetak("a:graphic");
  x.Pocetak("a:graphicData");
  x.Atribut("uri", "http://schemas.openxmlformats.org/drawingml/2006/picture");
  x.Pocetak("pic:pic");
  x.Pocetak("pic:nvPicPr");
  x.Prazan("pic:cNvPr", "id", n, "name", "slika" + n + ".emf");
  x.Pocetak("pic:cNvPicPr");
  x.Prazan("a:picLocks", "noChangeAspect", "1");
  x.Kraj();
  x.Kraj();
  x.Pocetak("pic:blipFill");
  x.Prazan("a:blip", "r:embed", rid);
  x.Pocetak("a:stretch");
  x.Prazan("a:fillRect");
  x.Kraj();
  x.Kraj();
  x.Pocetak("pic:spPr");
  x.Pocetak("a:xfrm");
  x.Prazan("a:off", "x", "0", "y", "0");
  x.Prazan("a:ext", "cx", cx, "cy", cy);
  x.Kraj();
  x.Pocetak("a:prstGeom");
  x.Atribut("prst", "rect");
  x.Prazan("a:avLst");
  x.Kraj();
  x.Kraj();
  x.Kraj();  // pic:pic
  x.Kraj();  // a:graphicData
  x.Kraj();  // a:graphic
  x.Kraj();  // wp:inline
  x.Kraj();  // w:drawing
  x.Kraj();  // w:r
  x.Kraj();  // w:p
  OdlomakTeksta("Normal", "center", opis);
}

void TWordIzlaz::PocetakTablice(int stupaca) {
  FBrojStupaca = stupaca;
  FRedovi.clear();
}

void TWordIzlaz::RedTablice(const std::vector<std::string>& celije) {
  std::vector<std::string> red(static_cast<size_t>(std::max(FBrojStupaca, 0)));
  for (size_t i = 0; i < red.size() && i < celije.size(); ++i) red[i] = celije[i];
  FRedovi.push_back(std::move(red));
}

void TWordIzlaz::KrajTablice() {
  // A table without columns or rows has nothing to show (and a row-less table is not a valid
  // Word table); it is left out.
  if (FBrojStupaca <= 0 || FRedovi.empty()) {
    FRedovi.clear();
    return;
  }
  const std::string sirina = std::to_string(SirinaTeksta / FBrojStupaca);
  TXmlPisac& x = *FTijelo;
  x.Pocetak("w:tbl");
  x.Pocetak("w:tblPr");
  x.Prazan("w:tblW", "w:w", std::to_string(SirinaTeksta / FBrojStupaca * FBrojStupaca), "w:type",
           "dxa");
  x.Pocetak("w:tblBorders");
  for (const char* rub : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
    x.Pocetak(rub);
    x.Atribut("w:val", "single");
    x.Atribut("w:sz", "4");
    x.Atribut("w:space", "0");
    x.Atribut("w:color", "000000");
    x.Kraj();
  }
  x.Kraj();
  x.Prazan("w:tblLayout", "w:type", "fixed");
  x.Kraj();
  x.Pocetak("w:tblGrid");
  for (int c = 0; c < FBrojStupaca; ++c) x.Prazan("w:gridCol", "w:w", sirina);
  x.Kraj();
  for (size_t r = 0; r < FRedovi.size(); ++r) {
    const bool zaglavlje = r == 0;
    x.Pocetak("w:tr");
    if (zaglavlje) {
      x.Pocetak("w:trPr");
      x.Prazan("w:tblHeader");
      x.Kraj();
    }
    for (const std::string& celija : FRedovi[r]) {
      x.Pocetak("w:tc");
      x.Pocetak("w:tcPr");
      x.Prazan("w:tcW", "w:w", sirina, "w:type", "dxa");
      x.Kraj();
      x.Pocetak("w:p");
      x.Pocetak("w:pPr");
      x.Prazan("w:pStyle", "w:val", "Normal");
      x.Prazan("w:spacing", "w:before", "20", "w:after", "20");
      x.Kraj();
      const std::string t = TekstZaWord(celija);
      if (!t.empty()) Run(x, t, zaglavlje);
      x.Kraj();
      x.Kraj();
    }
    x.Kraj();
  }
  x.Kraj();
  FRedovi.clear();
}

std::string TWordIzlaz::Dokument() {
  TXmlPisac& x = *FTijelo;
  // The body never ends with a table: Word keeps a paragraph after it.
  x.Pocetak("w:p");
  x.Kraj();
  x.Pocetak("w:sectPr");
  x.Prazan("w:pgSz", "w:w", std::to_string(StranicaSirina), "w:h", std::to_string(StranicaVisina));
  x.Pocetak("w:pgMar");
  x.Atribut("w:top", std::to_string(MarginaVrh));
  x.Atribut("w:right", std::to_string(MarginaBok));
  x.Atribut("w:bottom", std::to_string(MarginaVrh));
  x.Atribut("w:left", std::to_string(MarginaBok));
  x.Atribut("w:header", "708");
  x.Atribut("w:footer", "708");
  x.Atribut("w:gutter", "0");
  x.Kraj();
  x.Kraj();

  std::vector<TDioPaketa> dijelovi;
  dijelovi.reserve(8 + FSlike.size());
  dijelovi.push_back({"[Content_Types].xml", TipoviSadrzaja()});
  dijelovi.push_back({"_rels/.rels", VezePaketa()});
  dijelovi.push_back(
      {"docProps/core.xml", SvojstvaDokumenta(FNaslov.empty() ? FUlaz.Ozn : FNaslov, FDatum)});
  dijelovi.push_back({"docProps/app.xml", SvojstvaAplikacije()});
  dijelovi.push_back({"word/document.xml", x.Zavrsi()});
  dijelovi.push_back({"word/_rels/document.xml.rels", VezeDokumenta(FSlike.size())});
  dijelovi.push_back({"word/styles.xml", Stilovi()});
  dijelovi.push_back({"word/settings.xml", Postavke()});
  for (size_t i = 0; i < FSlike.size(); ++i)
    dijelovi.push_back({"word/media/slika" + std::to_string(i + 1) + ".emf", FSlike[i]});
  return SloziPaket(dijelovi);
}

std::string IzvjestajUWordBajtovi(const TUlaz& U, const TRez& R, const std::string& datum) {
  TWordIzlaz w(U, R, datum);
  NapisiIzvjestaj(w, U, R, datum);
  return w.Dokument();
}

void ZapisiDatotekuSigurno(const std::string& datoteka, const std::string& bajtovi) {
  if (datoteka.empty()) throw std::runtime_error("Datoteka se ne može zapisati: ime je prazno.");
  std::random_device izvor;
  std::string privremena;
  int fd = -1;
  for (int pokusaj = 0; fd < 0; ++pokusaj) {
    char oznaka[16];
    std::snprintf(oznaka, sizeof oznaka, "%08x", static_cast<unsigned>(izvor()));
    privremena = datoteka + ".~" + oznaka;
    fd = ::open(privremena.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && (errno != EEXIST || pokusaj == 100)) GreskaDatoteke(datoteka, errno);
  }
  const auto odustani = [&](int greska) {
    ::close(fd);
    ::unlink(privremena.c_str());
    GreskaDatoteke(datoteka, greska);
  };
  size_t zapisano = 0;
  while (zapisano < bajtovi.size()) {
    const ssize_t n = ::write(fd, bajtovi.data() + zapisano, bajtovi.size() - zapisano);
    if (n < 0) {
      if (errno == EINTR) continue;
      odustani(errno);
    }
    zapisano += static_cast<size_t>(n);
  }
  // On disk before the name moves, so a crash leaves the old file or the whole new one.
  if (::fsync(fd) != 0) odustani(errno);
  if (::close(fd) != 0) {
    const int greska = errno;
    ::unlink(privremena.c_str());
    GreskaDatoteke(datoteka, greska);
  }
  if (::rename(privremena.c_str(), datoteka.c_str()) != 0) {
    const int greska = errno;
    ::unlink(privremena.c_str());
    GreskaDatoteke(datoteka, greska);
  }
}

void IzvjestajUWord(const TUlaz& U, const TRez& R, const std::string& datoteka,
                    const std::string& datum) {
  ZapisiDatotekuSigurno(datoteka, IzvjestajUWordBajtovi(U, R, datum));
}
