#include "WordIzlaz.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "DijeloviPaketa.h"
#include "Jednadzba.h"
#include "Paket.h"
#include "Platno.h"
#include "SirineStupaca.h"
#include "TekstUOdlomku.h"
#include "TekstZaWord.h"
#include "XmlPisac.h"

namespace {
// A4, 2 cm above and below, 1.5 cm at the sides: 510 pt of text width. LibreOffice never breaks
// a formula, and the longest line of the report (the concrete cone resistance with its areas)
// needs about 491 pt; the 430 pt pictures fit with room.
constexpr int StranicaSirina = 11906, StranicaVisina = 16838, MarginaVrh = 1134, MarginaBok = 850;
constexpr int SirinaTeksta = StranicaSirina - 2 * MarginaBok;  // twips

// The whole drawing space is shown 430 pt wide (1 pt = 12 700 EMU); a picture of a part of it
// keeps that scale, so that the labels of every picture are the same size.
constexpr long long SlikaSirinaEmu = 430LL * 12700;

struct TVelicinaSlike {
  long long cx, cy;  // EMU
};

// The extent of a picture from the frame of its metafile (hundredths of a millimetre, bytes 24
// to 39 of the header record, 0.25 mm to the unit of the drawing space); the whole space when
// the bytes hold no such frame.
TVelicinaSlike VelicinaSlike(const std::string& emf) {
  auto broj = [&](std::size_t i) {
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(emf[i + k]);
    return static_cast<std::int32_t>(v);
  };
  long long w = SirinaPlatna * 25LL, h = VisinaPlatna * 25LL;
  if (emf.size() >= 40 && broj(0) == 1 && broj(32) > broj(24) && broj(36) > broj(28)) {
    w = static_cast<long long>(broj(32)) - broj(24);
    h = static_cast<long long>(broj(36)) - broj(28);
  }
  const long long cijela = SirinaPlatna * 25LL;
  return {(SlikaSirinaEmu * w * 2 + cijela) / (2 * cijela),
          (SlikaSirinaEmu * h * 2 + cijela) / (2 * cijela)};
}

void Run(TXmlPisac& x, const std::string& tekst, bool masno, TDioOdlomka::TPolozaj polozaj) {
  const auto r = x.Element("w:r");
  if (masno || polozaj != TDioOdlomka::Redak) {
    const auto rPr = x.Element("w:rPr");
    if (masno) {
      x.Prazan("w:b");
      x.Prazan("w:bCs");
    }
    if (polozaj != TDioOdlomka::Redak)
      x.Prazan("w:vertAlign", "w:val",
               polozaj == TDioOdlomka::Indeks ? "subscript" : "superscript");
  }
  const auto t = x.Element("w:t");
  if (TrebaOcuvatiRazmake(tekst)) x.Atribut("xml:space", "preserve");
  x.Tekst(tekst);
}

// Running text with the scripts of its symbols (see RazloziOdlomak); the user's own texts as
// typed.
void Tekst(TXmlPisac& x, const std::string& tekst, bool masno) {
  for (const TDioTeksta& dio : DijeloviTeksta(tekst)) {
    if (dio.Doslovno) {
      Run(x, dio.Tekst, masno, TDioOdlomka::Redak);
      continue;
    }
    for (const TDioOdlomka& d : RazloziOdlomak(TekstZaWord(dio.Tekst)))
      if (!d.Tekst.empty()) Run(x, d.Tekst, masno, d.Polozaj);
  }
}

void SvojstvaOdlomka(TXmlPisac& x, const char* stil, const char* poravnanje, bool drziSlijedeci) {
  const auto pPr = x.Element("w:pPr");
  x.Prazan("w:pStyle", "w:val", stil);
  if (drziSlijedeci) x.Prazan("w:keepNext");
  if (poravnanje) x.Prazan("w:jc", "w:val", poravnanje);
}

// The inline picture of a drawing: its extent, its name and the relationship of its bytes.
void Crtez(TXmlPisac& x, const std::string& n, const std::string& rid, TVelicinaSlike v,
           const std::string& ime) {
  const std::string cx = std::to_string(v.cx), cy = std::to_string(v.cy);
  const auto r = x.Element("w:r");
  const auto drawing = x.Element("w:drawing");
  const auto inl = x.Element("wp:inline");
  for (const char* a : {"distT", "distB", "distL", "distR"}) x.Atribut(a, "0");
  x.Prazan("wp:extent", "cx", cx, "cy", cy);
  x.Prazan("wp:docPr", "id", n, "name", "Slika " + n);
  {
    const auto okvir = x.Element("wp:cNvGraphicFramePr");
    x.Prazan("a:graphicFrameLocks", "noChangeAspect", "1");
  }
  const auto graphic = x.Element("a:graphic");
  const auto podaci = x.Element("a:graphicData");
  x.Atribut("uri", "http://schemas.openxmlformats.org/drawingml/2006/picture");
  const auto pic = x.Element("pic:pic");
  {
    const auto nvPicPr = x.Element("pic:nvPicPr");
    x.Prazan("pic:cNvPr", "id", n, "name", ime);
    const auto cNvPicPr = x.Element("pic:cNvPicPr");
    x.Prazan("a:picLocks", "noChangeAspect", "1");
  }
  {
    const auto blipFill = x.Element("pic:blipFill");
    x.Prazan("a:blip", "r:embed", rid);
    const auto stretch = x.Element("a:stretch");
    x.Prazan("a:fillRect");
  }
  const auto spPr = x.Element("pic:spPr");
  {
    const auto xfrm = x.Element("a:xfrm");
    x.Prazan("a:off", "x", "0", "y", "0");
    x.Prazan("a:ext", "cx", cx, "cy", cy);
  }
  const auto geom = x.Element("a:prstGeom");
  x.Atribut("prst", "rect");
  x.Prazan("a:avLst");
}

// One cell: bold in the header and the bold row, a light grey ground in a shaded row, a number
// column right-aligned.
void Celija(TXmlPisac& x, const std::string& sirina, const std::string& tekst, bool masno,
            bool sjena, bool desno) {
  const auto tc = x.Element("w:tc");
  {
    const auto tcPr = x.Element("w:tcPr");
    x.Prazan("w:tcW", "w:w", sirina, "w:type", "dxa");
    if (sjena) {
      const auto shd = x.Element("w:shd");
      x.Atribut("w:val", "clear");
      x.Atribut("w:color", "auto");
      x.Atribut("w:fill", "D9D9D9");
    }
  }
  const auto p = x.Element("w:p");
  {
    const auto pPr = x.Element("w:pPr");
    x.Prazan("w:pStyle", "w:val", "Normal");
    x.Prazan("w:spacing", "w:before", "20", "w:after", "20");
    if (desno) x.Prazan("w:jc", "w:val", "right");
  }
  Tekst(x, tekst, masno);
}
// The properties of a table inside its w:tbl: its width, single black borders around and between
// the cells, fixed column widths, and the grid of those widths [twips].
void SvojstvaTablice(TXmlPisac& x, int sirina, const std::vector<std::string>& sirine) {
  {
    const auto tblPr = x.Element("w:tblPr");
    x.Prazan("w:tblW", "w:w", std::to_string(sirina), "w:type", "dxa");
    {
      const auto rubovi = x.Element("w:tblBorders");
      for (const char* rub : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
        const auto e = x.Element(rub);
        x.Atribut("w:val", "single");
        x.Atribut("w:sz", "4");
        x.Atribut("w:space", "0");
        x.Atribut("w:color", "000000");
      }
    }
    x.Prazan("w:tblLayout", "w:type", "fixed");
  }
  const auto grid = x.Element("w:tblGrid");
  for (const std::string& s : sirine) x.Prazan("w:gridCol", "w:w", s);
}

}  // namespace

TWordIzlaz::TWordIzlaz(TIzvorSlika slike, const std::string& datum, TZaglavljeStranice zaglavlje)
    : FIzvorSlika(std::move(slike)),
      FDatum(datum),
      FZaglavlje(std::move(zaglavlje)),
      FTijelo(std::make_unique<TXmlPisac>()) {
  FTijelo->Otvori("w:document", {{"xmlns:w", Ns::W},
                                 {"xmlns:m", Ns::M},
                                 {"xmlns:r", Ns::R},
                                 {"xmlns:wp", Ns::Wp},
                                 {"xmlns:a", Ns::A},
                                 {"xmlns:pic", Ns::Pic}});
  FTijelo->Otvori("w:body");
}

TWordIzlaz::~TWordIzlaz() = default;

void TWordIzlaz::OdlomakTeksta(const char* stil, const char* poravnanje, const std::string& tekst) {
  TXmlPisac& x = *FTijelo;
  const auto p = x.Element("w:p");
  SvojstvaOdlomka(x, stil, poravnanje, false);
  Tekst(x, tekst, false);
}

void TWordIzlaz::Naslov(int razina, const std::string& tekst) {
  if (razina == 0 && FNaslov.empty()) FNaslov = TekstZaWord(BezOznaka(tekst));
  OdlomakTeksta(razina == 0 ? "Title" : razina == 1 ? "Heading1" : "Heading2", "left", tekst);
}

void TWordIzlaz::Odlomak(const std::string& tekst) {
  OdlomakTeksta("Normal", "left", tekst);
}

void TWordIzlaz::Formula(const std::string& tekst) {
  const TJednadzba j = RazloziJednadzbu(TekstZaWord(tekst));
  if (j.Linearno) ++FLinearnih;
  TXmlPisac& x = *FTijelo;
  const auto p = x.Element("w:p");
  SvojstvaOdlomka(x, "Normal", "left", false);
  NapisiOmml(x, j);
}

void TWordIzlaz::Slika(int skica, const std::string& opis) {
  FSlike.push_back(FIzvorSlika ? FIzvorSlika(skica) : std::string());
  {
    TXmlPisac& x = *FTijelo;
    const auto p = x.Element("w:p");
    SvojstvaOdlomka(x, "Normal", "center", true);
    Crtez(x, std::to_string(FSlike.size()), "rId" + std::to_string(FSlike.size() + 2),
          VelicinaSlike(FSlike.back()), "slika" + std::to_string(FSlike.size()) + ".emf");
  }
  OdlomakTeksta("Normal", "center", opis);
}

void TWordIzlaz::PocetakTablice(int stupaca) {
  FBrojStupaca = stupaca;
  FRedovi.clear();
  FOblici.clear();
  FDesno.assign(static_cast<size_t>(std::max(stupaca, 0)), false);
}

void TWordIzlaz::RedTablice(const std::vector<std::string>& celije) {
  IstaknutiRed(celije, TOblikReda{});
}

void TWordIzlaz::DesniStupci(const std::vector<int>& stupci) {
  for (int s : stupci)
    if (s >= 0 && static_cast<size_t>(s) < FDesno.size()) FDesno[s] = true;
}

void TWordIzlaz::IstaknutiRed(const std::vector<std::string>& celije, const TOblikReda& oblik) {
  std::vector<std::string> red(static_cast<size_t>(std::max(FBrojStupaca, 0)));
  for (size_t i = 0; i < red.size() && i < celije.size(); ++i) red[i] = celije[i];
  FRedovi.push_back(std::move(red));
  FOblici.push_back(oblik);
}

void TWordIzlaz::KrajTablice() {
  // A table without columns or rows has nothing to show (and a row-less table is not a valid
  // Word table); it is left out.
  if (FBrojStupaca <= 0 || FRedovi.empty()) {
    FRedovi.clear();
    return;
  }
  // Each column as wide as its texts ask, the table as wide as the text of the page; the grid
  // and the cells give the same widths.
  std::vector<bool> masni(FOblici.size());
  for (size_t r = 0; r < FOblici.size(); ++r) masni[r] = FOblici[r].Masno;
  std::vector<std::string> sirine;
  for (int s : RasporediSirine(PotrebeStupaca(FRedovi, masni), SirinaTeksta))
    sirine.push_back(std::to_string(s));
  TXmlPisac& x = *FTijelo;
  {
    const auto tbl = x.Element("w:tbl");
    SvojstvaTablice(x, SirinaTeksta, sirine);
    for (size_t r = 0; r < FRedovi.size(); ++r) {
      const bool zaglavlje = r == 0;
      const auto tr = x.Element("w:tr");
      if (zaglavlje) {
        const auto trPr = x.Element("w:trPr");
        x.Prazan("w:tblHeader");
      }
      // The header row keeps its cells left-aligned above the numbers.
      for (size_t c = 0; c < FRedovi[r].size(); ++c)
        Celija(x, sirine[c], FRedovi[r][c], zaglavlje || FOblici[r].Masno, FOblici[r].Sjena,
               !zaglavlje && c < FDesno.size() && FDesno[c]);
    }
  }
  FRedovi.clear();
  FOblici.clear();
}

void TWordIzlaz::Naslovnica(const TNaslovnica& n) {
  TXmlPisac& x = *FTijelo;
  // The logo at most 6 cm wide and 2 cm high, in its own proportions; a PNG whose header gives
  // no size is left out rather than drawn distorted.
  const std::optional<TVelicinaPng> png = VelicinaPng(n.Logo);
  if (png) {
    FLogo = n.Logo;
    constexpr long long SirinaNajvise = 6 * 360000LL, VisinaNajvise = 2 * 360000LL;
    long long cx = SirinaNajvise, cy = SirinaNajvise * png->Visina / png->Sirina;
    if (cy > VisinaNajvise) {
      cy = VisinaNajvise;
      cx = VisinaNajvise * png->Sirina / png->Visina;
    }
    const auto p = x.Element("w:p");
    SvojstvaOdlomka(x, "Normal", "left", true);
    // The id of the logo's picture stays clear of the sketches' 1, 2, ...
    Crtez(x, "1000", VezaLogotipa, {cx, cy}, "logo.png");
  }
  if (!n.Tvrtka.empty()) {
    const auto p = x.Element("w:p");
    SvojstvaOdlomka(x, "Normal", "left", true);
    Tekst(x, Doslovno(n.Tvrtka), true);
  }
  for (std::size_t p = 0; p <= n.Adresa.size();) {
    const std::size_t q = std::min(n.Adresa.find('\n', p), n.Adresa.size());
    if (q > p) OdlomakTeksta("Normal", "left", Doslovno(n.Adresa.substr(p, q - p)));
    p = q + 1;
  }
  std::vector<std::vector<std::string>> redovi;
  for (const auto& [oznaka, tekst] : n.Projekt)
    if (!tekst.empty()) redovi.push_back({oznaka, Doslovno(tekst)});
  if (redovi.empty()) return;
  // Two columns without a header row: the label in bold, the text as typed.
  constexpr int SirinaBloka = SirinaTeksta * 3 / 5;
  std::vector<std::string> sirine;
  for (int s :
       RasporediSirine(PotrebeStupaca(redovi, std::vector<bool>(redovi.size())), SirinaBloka))
    sirine.push_back(std::to_string(s));
  {
    const auto tbl = x.Element("w:tbl");
    SvojstvaTablice(x, SirinaBloka, sirine);
    for (const std::vector<std::string>& red : redovi) {
      const auto tr = x.Element("w:tr");
      for (std::size_t c = 0; c < red.size(); ++c)
        Celija(x, sirine[c], red[c], c == 0, false, false);
    }
  }
  // The title does not stick to the block.
  OdlomakTeksta("Normal", "left", "");
}

void TWordIzlaz::Sadrzaj(const std::vector<TStavkaSadrzaja>& stavke) {
  TXmlPisac& x = *FTijelo;
  {
    const auto p = x.Element("w:p");
    SvojstvaOdlomka(x, "TOCHeading", "left", true);
    Tekst(x, "Sadržaj", false);
  }
  // The field's code, then its result (the entries), then its end, spread over the entries'
  // paragraphs as Word writes a TOC. "dirty" asks Word to update it on opening.
  const auto znak = [&x](const char* vrsta, bool prljav) {
    const auto r = x.Element("w:r");
    const auto f = x.Element("w:fldChar");
    x.Atribut("w:fldCharType", vrsta);
    if (prljav) x.Atribut("w:dirty", "true");
  };
  const std::size_t n = std::max<std::size_t>(stavke.size(), 1);
  for (std::size_t i = 0; i < n; ++i) {
    const auto p = x.Element("w:p");
    {
      const auto pPr = x.Element("w:pPr");
      const bool drugi = i < stavke.size() && stavke[i].Razina >= 2;
      x.Prazan("w:pStyle", "w:val", drugi ? "TOC2" : "TOC1");
      if (drugi) x.Prazan("w:ind", "w:left", "440");
    }
    if (i == 0) {
      znak("begin", true);
      {
        const auto r = x.Element("w:r");
        const auto t = x.Element("w:instrText");
        x.Atribut("xml:space", "preserve");
        x.Tekst(" TOC \\o \"1-2\" \\h \\z \\u ");
      }
      znak("separate", false);
    }
    if (i < stavke.size()) Tekst(x, stavke[i].Tekst, false);
    if (i + 1 == n) znak("end", false);
  }
}

std::string TWordIzlaz::Dokument() {
  TXmlPisac& x = *FTijelo;
  // The body never ends with a table: Word keeps a paragraph after it.
  x.Prazan("w:p");
  {
    const auto sectPr = x.Element("w:sectPr");
    x.Prazan("w:headerReference", "w:type", "default", "r:id", VezaZaglavlja);
    x.Prazan("w:footerReference", "w:type", "default", "r:id", VezaPodnozja);
    x.Prazan("w:pgSz", "w:w", std::to_string(StranicaSirina), "w:h",
             std::to_string(StranicaVisina));
    const auto pgMar = x.Element("w:pgMar");
    x.Atribut("w:top", std::to_string(MarginaVrh));
    x.Atribut("w:right", std::to_string(MarginaBok));
    x.Atribut("w:bottom", std::to_string(MarginaVrh));
    x.Atribut("w:left", std::to_string(MarginaBok));
    x.Atribut("w:header", "708");
    x.Atribut("w:footer", "708");
    x.Atribut("w:gutter", "0");
  }

  std::vector<TDioPaketa> dijelovi;
  dijelovi.reserve(10 + FSlike.size());
  dijelovi.push_back({"[Content_Types].xml", TipoviSadrzaja()});
  dijelovi.push_back({"_rels/.rels", VezePaketa()});
  dijelovi.push_back({"docProps/core.xml", SvojstvaDokumenta(FNaslov, FDatum)});
  dijelovi.push_back({"docProps/app.xml", SvojstvaAplikacije()});
  dijelovi.push_back({"word/document.xml", x.Zavrsi()});
  dijelovi.push_back(
      {"word/_rels/document.xml.rels", VezeDokumenta(FSlike.size(), !FLogo.empty())});
  dijelovi.push_back({"word/styles.xml", Stilovi()});
  dijelovi.push_back({"word/settings.xml", Postavke()});
  dijelovi.push_back({"word/header1.xml",
                      ZaglavljeStranice(FZaglavlje.Gradevina, FZaglavlje.Oznaka, SirinaTeksta)});
  dijelovi.push_back({"word/footer1.xml", PodnozjeStranice()});
  for (size_t i = 0; i < FSlike.size(); ++i)
    dijelovi.push_back({"word/media/slika" + std::to_string(i + 1) + ".emf", FSlike[i]});
  if (!FLogo.empty()) dijelovi.push_back({"word/media/logo.png", FLogo});
  return SloziPaket(dijelovi);
}
