#include "SvgPlatno.h"

#include <cmath>
#include <cstdio>

#include "Skice.h"
#include "ZnakoviUtf8.h"

namespace {

// The text's top edge lies at y, so its baseline lies one ascent lower. Arial and Liberation Sans
// share the ascent of 0.905 em.
constexpr double UspinjanjeFonta = 0.905;

// Three decimals: a thousandth of a logical unit is far below a pixel at any width.
std::string Broj(double v) {
  return BrojKoordinate(v, 3).value_or("0");  // an SVG with "nan" is not a picture; never reached
}

std::string Boja(TBoja b) {
  const TRGB c = BojaRGB(b);
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

// Whether XML 1.0 may carry the character: not the noncharacters U+FFFE and U+FFFF (the control
// characters are replaced below, one by one).
bool ZnakZaXml(char32_t c) {
  return c != 0xFFFE && c != 0xFFFF;
}

}  // namespace

std::string XmlTekst(const std::string& tekst) {
  std::string r;
  for (std::size_t i = 0; i < tekst.size();) {
    const char c = tekst[i];
    const std::size_t pocetak = i;
    const std::optional<char32_t> z = SljedeciZnakUtf8(tekst, i);
    if (!z || !ZnakZaXml(*z)) {
      // One replacement character for each byte that cannot stand.
      for (std::size_t k = pocetak; k < i; ++k) r += "\xEF\xBF\xBD";
      continue;
    }
    if (*z >= 0x80) {
      r.append(tekst, pocetak, i - pocetak);
      continue;
    }
    switch (c) {
      case '&':
        r += "&amp;";
        break;
      case '<':
        r += "&lt;";
        break;
      case '>':
        r += "&gt;";
        break;
      case '"':
        r += "&quot;";
        break;
      case '\'':
        r += "&apos;";
        break;
      default:
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') ||
            c == 0x7f)
          r += "\xEF\xBF\xBD";
        else
          r += c;
    }
  }
  return r;
}

void TSvgPlatno::Linija(TBoja boja, int debljina, double x1, double y1, double x2, double y2,
                        bool crtkano) {
  // A dashed line is always one unit wide, whatever width is asked.
  FElementi += "<line x1=\"" + Broj(x1) + "\" y1=\"" + Broj(y1) + "\" x2=\"" + Broj(x2) +
               "\" y2=\"" + Broj(y2) + "\" stroke=\"" + Boja(boja) + "\" stroke-width=\"" +
               std::to_string(crtkano ? 1 : debljina) + "\"" +
               (crtkano ? " stroke-dasharray=\"8 4\"" : "") + "/>\n";
}

void TSvgPlatno::Pravokutnik(TBoja ispuna, TBoja rub, double x1, double y1, double x2, double y2) {
  FElementi += "<rect x=\"" + Broj(std::min(x1, x2)) + "\" y=\"" + Broj(std::min(y1, y2)) +
               "\" width=\"" + Broj(std::fabs(x2 - x1)) + "\" height=\"" +
               Broj(std::fabs(y2 - y1)) + "\" fill=\"" + Boja(ispuna) + "\" stroke=\"" + Boja(rub) +
               "\" stroke-width=\"1\"/>\n";
}

void TSvgPlatno::Krug(TBoja ispuna, TBoja rub, double x, double y, double r) {
  FElementi += "<circle cx=\"" + Broj(x) + "\" cy=\"" + Broj(y) + "\" r=\"" + Broj(std::fabs(r)) +
               "\" fill=\"" + Boja(ispuna) + "\" stroke=\"" + Boja(rub) +
               "\" stroke-width=\"1\"/>\n";
}

void TSvgPlatno::Tekst(const std::string& tekst, TBoja boja, double x, double y, bool centrirano) {
  FElementi += "<text x=\"" + Broj(x) + "\" y=\"" + Broj(y + UspinjanjeFonta * VisinaTekstaPlatna) +
               "\" fill=\"" + Boja(boja) + "\"" + (centrirano ? " text-anchor=\"middle\"" : "") +
               ">" + XmlTekst(tekst) + "</text>\n";
}

std::string TSvgPlatno::Svg() const {
  // xml:space keeps the two spaces of a caption; the font is set once for every text.
  const std::string w = std::to_string(SirinaPlatna), h = std::to_string(VisinaPlatna);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
         "\" xml:space=\"preserve\" font-family=\"Arial, 'Liberation Sans', sans-serif\" "
         "font-size=\"" +
         std::to_string(VisinaTekstaPlatna) + "\">\n" + FElementi + "</svg>\n";
}

std::string SkicaUSvg(int skica, const TUlaz& U, const TRez& R) {
  TSvgPlatno p;
  NacrtajSkicu(p, skica, U, R);
  return p.Svg();
}
