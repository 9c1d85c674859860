// The page furniture of the report: a header naming the project and the joint, a footer with
// the program, its version and "Stranica N od M" from the document's own PAGE and NUMPAGES
// fields, so Word and LibreOffice number the pages they lay out.
#include <string_view>

#include "DijeloviPaketa.h"
#include "XmlPisac.h"

#ifndef DUNVEK_VERZIJA
#define DUNVEK_VERZIJA "0"
#endif

namespace {
constexpr const char* VelicinaSlova = "18";  // 9 pt, smaller than the 10.5 pt of the text

void Run(TXmlPisac& x, std::string_view tekst) {
  const auto r = x.Element("w:r");
  {
    const auto rPr = x.Element("w:rPr");
    x.Prazan("w:sz", "w:val", VelicinaSlova);
    x.Prazan("w:szCs", "w:val", VelicinaSlova);
  }
  const auto t = x.Element("w:t");
  if (TrebaOcuvatiRazmake(tekst)) x.Atribut("xml:space", "preserve");
  x.Tekst(tekst);
}

// A field as Word writes it: begin, the instruction, separate, a shown result that the reader
// recomputes when it lays the pages out, end.
void Polje(TXmlPisac& x, const char* naredba) {
  const auto znak = [&](const char* tip) {
    const auto r = x.Element("w:r");
    x.Prazan("w:fldChar", "w:fldCharType", tip);
  };
  znak("begin");
  {
    const auto r = x.Element("w:r");
    const auto it = x.Element("w:instrText");
    x.Atribut("xml:space", "preserve");
    x.Tekst(naredba);
  }
  znak("separate");
  Run(x, "1");
  znak("end");
}
}  // namespace

std::string TekstPodnozja() {
  return std::string("Dunvek ") + DUNVEK_VERZIJA + " \u00B7 Stranica ";
}

std::string ZaglavljeStranice(const std::string& gradevina, const std::string& oznaka,
                              int sirinaTeksta) {
  TXmlPisac x;
  x.Otvori("w:hdr", {{"xmlns:w", Ns::W}});
  const auto p = x.Element("w:p");
  {
    const auto pPr = x.Element("w:pPr");
    x.Prazan("w:pStyle", "w:val", "Normal");
    {
      const auto rubovi = x.Element("w:pBdr");
      const auto dno = x.Element("w:bottom");
      x.Atribut("w:val", "single");
      x.Atribut("w:sz", "4");
      x.Atribut("w:space", "1");
      x.Atribut("w:color", "000000");
    }
    {
      const auto tabs = x.Element("w:tabs");
      x.Prazan("w:tab", "w:val", "right", "w:pos", std::to_string(sirinaTeksta));
    }
    x.Prazan("w:spacing", "w:before", "0", "w:after", "0");
  }
  Run(x, "Građevina: " + gradevina);
  {
    const auto r = x.Element("w:r");
    x.Prazan("w:tab");
  }
  Run(x, "Oznaka spoja: " + oznaka);
  return x.Zavrsi();
}

std::string PodnozjeStranice() {
  TXmlPisac x;
  x.Otvori("w:ftr", {{"xmlns:w", Ns::W}});
  const auto p = x.Element("w:p");
  {
    const auto pPr = x.Element("w:pPr");
    x.Prazan("w:pStyle", "w:val", "Normal");
    x.Prazan("w:spacing", "w:before", "0", "w:after", "0");
    x.Prazan("w:jc", "w:val", "center");
  }
  Run(x, TekstPodnozja());
  Polje(x, " PAGE ");
  Run(x, " od ");
  Polje(x, " NUMPAGES ");
  return x.Zavrsi();
}
