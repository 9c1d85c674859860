// The settings and the styles of the .docx document.
#include "DijeloviPaketa.h"
#include "XmlPisac.h"

namespace {

// Writes one paragraph style, where `velicina` is in half-points (w:sz) and `prije`/`poslije` are
// in twentieths of a point. A `razina` of 0 or more makes a heading: keepNext keeps it on the page
// of the paragraph after it, and outlineLvl puts it in the document outline. Pass -1 for none.
void StilOdlomka(TXmlPisac& x, const char* id, const char* ime, bool zadani, int velicina,
                 bool masno, int prije, int poslije, int razina) {
  const auto stil = x.Element("w:style");
  x.Atribut("w:type", "paragraph");
  if (zadani) x.Atribut("w:default", "1");
  x.Atribut("w:styleId", id);
  x.Prazan("w:name", "w:val", ime);
  // Every non-default style inherits from Normal, and pressing Enter after it returns to Normal.
  if (!zadani) {
    x.Prazan("w:basedOn", "w:val", "Normal");
    x.Prazan("w:next", "w:val", "Normal");
  }
  x.Prazan("w:qFormat");
  // The default style stops here without pPr or rPr, so its size, bold, spacing and level
  // arguments are ignored and it takes everything from docDefaults.
  if (zadani) return;
  {
    const auto pPr = x.Element("w:pPr");
    if (razina >= 0) x.Prazan("w:keepNext");
    x.Prazan("w:spacing", "w:before", std::to_string(prije), "w:after", std::to_string(poslije));
    if (razina >= 0) x.Prazan("w:outlineLvl", "w:val", std::to_string(razina));
  }
  // The braces above end w:pPr before w:rPr opens, keeping the two in the order the style element
  // needs.
  const auto rPr = x.Element("w:rPr");
  if (masno) {
    x.Prazan("w:b");
    x.Prazan("w:bCs");
  }
  x.Prazan("w:sz", "w:val", std::to_string(velicina));
  x.Prazan("w:szCs", "w:val", std::to_string(velicina));
}

}  // namespace

std::string Postavke() {
  TXmlPisac x;
  x.Otvori("w:settings", {{"xmlns:w", Ns::W}, {"xmlns:m", Ns::M}});
  // 708 twips between default tab stops.
  x.Prazan("w:defaultTabStop", "w:val", "708");
  {
    const auto compat = x.Element("w:compat");
    const auto postavka = x.Element("w:compatSetting");
    x.Atribut("w:name", "compatibilityMode");
    x.Atribut("w:uri", "http://schemas.microsoft.com/office/word");
    x.Atribut("w:val", "15");
  }
  {
    const auto mathPr = x.Element("m:mathPr");
    x.Prazan("m:mathFont", "m:val", "Cambria Math");
    // The math properties make equations display math by default and left-justified, matching the
    // left-aligned m:oMath that NapisiOmml writes.
    x.Prazan("m:dispDef");
    x.Prazan("m:defJc", "m:val", "left");
  }
  return x.Zavrsi();
}

// The paragraph styles under Word's built-in names, so Word and LibreOffice take them for their
// own Normal, Title, Heading 1, Heading 2 and those of the table of contents.
std::string Stilovi() {
  TXmlPisac x;
  x.Otvori("w:styles", {{"xmlns:w", Ns::W}});
  {
    const auto docDefaults = x.Element("w:docDefaults");
    {
      const auto rPrDefault = x.Element("w:rPrDefault");
      const auto rPr = x.Element("w:rPr");
      {
        const auto rFonts = x.Element("w:rFonts");
        for (const char* a : {"w:ascii", "w:eastAsia", "w:hAnsi", "w:cs"}) x.Atribut(a, "Arial");
      }
      // 21 half-points gives the 10,5 pt size that SirineStupaca measures table text by.
      x.Prazan("w:sz", "w:val", "21");
      x.Prazan("w:szCs", "w:val", "21");
      x.Prazan("w:lang", "w:val", "hr-HR");
    }
    const auto pPrDefault = x.Element("w:pPrDefault");
    const auto pPr = x.Element("w:pPr");
    const auto spacing = x.Element("w:spacing");
    // 100 twips (5 pt) after each paragraph; with lineRule auto, line is in 240ths of a line, so
    // 264 gives 1.1 line spacing.
    x.Atribut("w:after", "100");
    x.Atribut("w:line", "264");
    x.Atribut("w:lineRule", "auto");
  }
  // The zeros and -1 for Normal are never used, since the default style returns before writing
  // them.
  StilOdlomka(x, "Normal", "Normal", true, 0, false, 0, 0, -1);
  // Title is 40 half-points (20 pt) and bold, with 12 pt after. Heading1 is 15 pt with 18 pt
  // before, and Heading2 is 12,5 pt; their levels 0 and 1 put them in the outline.
  StilOdlomka(x, "Title", "Title", false, 40, true, 0, 240, -1);
  StilOdlomka(x, "Heading1", "heading 1", false, 30, true, 360, 120, 0);
  StilOdlomka(x, "Heading2", "heading 2", false, 25, true, 240, 80, 1);
  // The table of contents under Word's built-in names, which its TOC field fills.
  StilOdlomka(x, "TOCHeading", "TOC Heading", false, 25, true, 240, 80, -1);
  // The TOC entries are regular weight at the 10,5 pt body size, with only small spacing so the
  // list stays compact.
  StilOdlomka(x, "TOC1", "toc 1", false, 21, false, 40, 20, -1);
  StilOdlomka(x, "TOC2", "toc 2", false, 21, false, 0, 20, -1);
  {
    const auto stil = x.Element("w:style");
    x.Atribut("w:type", "character");
    x.Atribut("w:default", "1");
    x.Atribut("w:styleId", "DefaultParagraphFont");
    x.Prazan("w:name", "w:val", "Default Paragraph Font");
    x.Prazan("w:uiPriority", "w:val", "1");
    x.Prazan("w:semiHidden");
  }
  {
    const auto stil = x.Element("w:style");
    x.Atribut("w:type", "table");
    x.Atribut("w:default", "1");
    x.Atribut("w:styleId", "TableNormal");
    x.Prazan("w:name", "w:val", "Normal Table");
    x.Prazan("w:semiHidden");
    const auto tblPr = x.Element("w:tblPr");
    x.Prazan("w:tblInd", "w:w", "0", "w:type", "dxa");
    // Left and right cell margins of 108 twips are the ones RubCelije in SirineStupaca adds to
    // each column.
    const auto mar = x.Element("w:tblCellMar");
    x.Prazan("w:top", "w:w", "0", "w:type", "dxa");
    x.Prazan("w:left", "w:w", "108", "w:type", "dxa");
    x.Prazan("w:bottom", "w:w", "0", "w:type", "dxa");
    x.Prazan("w:right", "w:w", "108", "w:type", "dxa");
  }
  return x.Zavrsi();
}
