// The SVG surface: one element per drawing call, well-formed XML for every sketch, correct
// escaping.
#include <gtest/gtest.h>
#include <libxml/parser.h>

#include <sstream>
#include <string>

#include "Katalozi.h"
#include "Proracun.h"
#include "Skice.h"
#include "SvgPlatno.h"
#include "ZapisPlatno.h"

namespace {

// Counts non-overlapping matches, because each search resumes just past the previous match: "aaaa"
// with "aa" gives 2, not 3.
int Broji(const std::string& tekst, const std::string& uzorak) {
  int n = 0;
  for (std::size_t i = tekst.find(uzorak); i != std::string::npos;
       i = tekst.find(uzorak, i + uzorak.size()))
    ++n;
  return n;
}

// Parses with libxml2 and treats any returned document as well-formed. NONET blocks network
// fetches, and NOERROR/NOWARNING keep parser messages out of the test output.
bool DobroOblikovan(const std::string& xml) {
  xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "skica.svg", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  const bool ok = doc != nullptr;
  xmlFreeDoc(doc);
  return ok;
}

// For each sketch 1 to 5, the drawing calls are recorded, and the SVG must hold exactly one
// element per recorded row.
TEST(SvgPlatno, SvakiPozivSvakeSkiceJeJedanElement) {
  const TUlaz U = ZadaniUlaz();
  TRez R;
  // The sketches draw from the results, so the calculation must succeed before any sketch is
  // drawn.
  Proracun(U, R);
  ASSERT_TRUE(R.Ok);
  for (int broj = 1; broj <= 5; ++broj) {
    SCOPED_TRACE(broj);
    TZapisPlatno zapis;
    NacrtajSkicu(zapis, broj, U, R);
    const std::string svg = SkicaUSvg(broj, U, R);
    EXPECT_TRUE(DobroOblikovan(svg));
    EXPECT_NE(svg.find("viewBox=\"0 0 1200 800\""), std::string::npos);
    // Only opening tags followed by a space are counted, so closing tags such as "</text>" never
    // add to the count.
    const int elemenata =
        Broji(svg, "<line ") + Broji(svg, "<rect ") + Broji(svg, "<circle ") + Broji(svg, "<text ");
    EXPECT_EQ(elemenata, static_cast<int>(zapis.Redovi().size()));
    EXPECT_EQ(svg.find("nan"), std::string::npos);
  }
}

TEST(SvgPlatno, ElementiUMjerilu1) {
  TSvgPlatno p;
  p.Pravokutnik(bRuzicasta, bCrvena, 938, 670, 182, 130);
  // The last argument true makes the line dashed, and its width 4 is written as 1.
  p.Linija(bSiva, 4, 0, 0, 100.5, 0, true);
  // Coordinates are rounded to three decimals, so 85.2629 becomes 85.263.
  p.Linija(bPlava, 3, 0, 0, 85.2629, -6.23, false);
  p.Krug(bSvijetloSiva, bCrna, 272, 220, 23.4);
  p.Tekst("HEB 200,  ploča t = 25 mm", bCrna, 560, 760, true);
  p.Tekst("x", bCrvena, 972, 388, false);
  const std::string svg = p.Svg();
  // A rectangle given by any two opposite corners; dashed lines are 1 unit wide.
  EXPECT_NE(svg.find("<rect x=\"182\" y=\"130\" width=\"756\" height=\"540\" fill=\"#ffd8d8\" "
                     "stroke=\"#c00000\" stroke-width=\"1\"/>"),
            std::string::npos);
  EXPECT_NE(svg.find("<line x1=\"0\" y1=\"0\" x2=\"100.5\" y2=\"0\" stroke=\"#808080\" "
                     "stroke-width=\"1\" stroke-dasharray="),
            std::string::npos);
  EXPECT_NE(svg.find("x2=\"85.263\" y2=\"-6.23\" stroke=\"#0040c0\" stroke-width=\"3\"/>"),
            std::string::npos);
  EXPECT_NE(svg.find("<circle cx=\"272\" cy=\"220\" r=\"23.4\" fill=\"#dcdcdc\" "
                     "stroke=\"#000000\""),
            std::string::npos);
  // Text: the top at y, so the baseline one ascent (0.905 of 24) lower; the spaces are kept.
  EXPECT_NE(svg.find("<text x=\"560\" y=\"781.72\" fill=\"#000000\" text-anchor=\"middle\">"
                     "HEB 200,  ploča t = 25 mm</text>"),
            std::string::npos);
  // The baseline is 388 + 21.72 = 409.72, and a false last argument leaves out text-anchor.
  EXPECT_NE(svg.find("<text x=\"972\" y=\"409.72\" fill=\"#c00000\">x</text>"), std::string::npos);
  EXPECT_NE(svg.find("xml:space=\"preserve\""), std::string::npos);
  EXPECT_NE(svg.find("font-family=\"Arial, 'Liberation Sans', sans-serif\" font-size=\"24\""),
            std::string::npos);
  EXPECT_TRUE(DobroOblikovan(svg));
}

// Escapes the five XML special characters and keeps tab, newline and valid UTF-8 up to four bytes.
// Each control character and each invalid UTF-8 byte becomes U+FFFD, so the overlong pair gives
// two replacements and the surrogate gives three.
TEST(XmlTekst, ZamjenjujeZnakoveKojeXmlNeDopusta) {
  struct {
    std::string ulaz, izlaz;
  } redovi[] = {
      {"a<b>&c", "a&lt;b&gt;&amp;c"},
      {"\"'", "&quot;&apos;"},
      {"čćđšž ČĆĐŠŽ ·", "čćđšž ČĆĐŠŽ ·"},
      {"a\tb\nc", "a\tb\nc"},
      {std::string("x\x01y", 3), "x\xEF\xBF\xBDy"},
      {std::string("\0", 1), "\xEF\xBF\xBD"},
      {"\xFF", "\xEF\xBF\xBD"},                                  // not UTF-8
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong form
      {"\xC4", "\xEF\xBF\xBD"},                                  // cut short
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},                  // four bytes
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.ulaz);
    EXPECT_EQ(XmlTekst(r.ulaz), r.izlaz);
  }
  TSvgPlatno p;
  // Markup and an invalid byte passed as text must still leave the whole document well-formed.
  p.Tekst("</text><script>&\xFF", bCrna, 0, 0, false);
  EXPECT_TRUE(DobroOblikovan(p.Svg()));
}

}  // namespace
