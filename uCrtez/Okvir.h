// Boxes on the drawing surface: the box a label takes, whether two boxes overlap, and a surface
// that gathers the box of everything drawn, by which the pictures of the report are cropped.
#pragma once

#include <string>

#include "Platno.h"

// An axis-parallel box in logical units, X1 <= X2 and Y1 <= Y2 once anything is in it.
struct TOkvir {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  double Sirina() const { return X2 - X1; }
  double Visina() const { return Y2 - Y1; }
};

// The whole drawing space.
constexpr TOkvir CijeloPlatno{0, 0, SirinaPlatna, VisinaPlatna};

// The advance width of a line of UTF-8 text in Arial at the em of the surface (24 units), in
// logical units; a byte that is no character counts as a question mark.
double SirinaTeksta(const std::string& tekst);

// The cell of a Tekst call: its advance width, and from its top edge at y down through Arial's
// ascender and descender (1.117 em).
TOkvir OkvirTeksta(const std::string& tekst, double x, double y, bool centrirano);

// Two boxes share more than an edge.
bool Preklapaju(const TOkvir& a, const TOkvir& b);

// The segment from (x1, y1) to (x2, y2) passes through the inside of the box.
bool SijeceOkvir(double x1, double y1, double x2, double y2, const TOkvir& o);

// Draws nothing and gathers the box of every primitive: lines with half their pen width, circles
// and rectangles with their outline, texts by their cells. A rectangle white on white (the
// background) shows nothing on the white picture and is left out.
class TOkvirPlatno : public TPlatno {
 public:
  void Linija(TBoja boja, int debljina, double x1, double y1, double x2, double y2,
              bool crtkano) override;
  void Pravokutnik(TBoja ispuna, TBoja rub, double x1, double y1, double x2, double y2) override;
  void Krug(TBoja ispuna, TBoja rub, double x, double y, double r) override;
  void Tekst(const std::string& tekst, TBoja boja, double x, double y, bool centrirano) override;

  bool Prazan() const { return FPrazan; }
  // The box of what was drawn; meaningless while Prazan().
  const TOkvir& Okvir() const { return FOkvir; }

 private:
  void Dodaj(const TOkvir& o);
  TOkvir FOkvir;
  bool FPrazan = true;
};
