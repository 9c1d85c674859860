// The drawing surface as an SVG picture: one element per operation, at scale 1 in a 1200 x 800
// view box, with the colours of the surface and the text placed by its top edge.
#pragma once

#include <string>

#include "Platno.h"
#include "Rez.h"
#include "Ulaz.h"

class TSvgPlatno : public TPlatno {
 public:
  void Linija(TBoja boja, int debljina, double x1, double y1, double x2, double y2,
              bool crtkano) override;
  void Pravokutnik(TBoja ispuna, TBoja rub, double x1, double y1, double x2, double y2) override;
  void Krug(TBoja ispuna, TBoja rub, double x, double y, double r) override;
  void Tekst(const std::string& tekst, TBoja boja, double x, double y, bool centrirano) override;

  // The whole SVG document drawn so far.
  std::string Svg() const;

 private:
  std::string FElementi;
};

// Text for XML character data and attribute values: & < > " ' escaped, control characters
// other than tab, line feed and carriage return and invalid UTF-8 bytes replaced by U+FFFD.
std::string XmlTekst(const std::string& tekst);

// Sketch `skica` of a calculated joint as an SVG document (see NacrtajSkicu).
std::string SkicaUSvg(int skica, const TUlaz& U, const TRez& R);
