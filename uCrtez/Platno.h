// The drawing surface of the sketches: a logical space 1200 x 800 units, origin top-left,
// X to the right, Y downward. Pen widths are in device units and never scaled; text is 24
// logical units high.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

// The logical drawing space every sketch is drawn in, and the em height of its text.
constexpr int SirinaPlatna = 1200;
constexpr int VisinaPlatna = 800;
constexpr int VisinaTekstaPlatna = 24;

using TBoja = std::uint8_t;
constexpr TBoja bCrna = 0;          // outlines, dimension lines, labels
constexpr TBoja bSiva = 1;          // dashed axes, edge of the grout
constexpr TBoja bBijela = 2;        // background, plate in plan, grout
constexpr TBoja bCrvena = 3;        // anchors, anchor tension, failure areas
constexpr TBoja bPlava = 4;         // loads, compression and reactions
constexpr TBoja bSvijetloSiva = 5;  // concrete, holes, bearing strip
constexpr TBoja bSrednjeSiva = 6;   // steel
constexpr TBoja bRuzicasta = 7;     // projected cone area, failure area
// Strong colours that tell the lines of a utilisation diagram apart.
constexpr TBoja bZelena = 8;
constexpr TBoja bNarancasta = 9;
constexpr TBoja bLjubicasta = 10;

struct TRGB {
  std::uint8_t r, g, b;
};
// The colour of an index; any index above 10 is mid grey.
TRGB BojaRGB(TBoja boja);

// A coordinate as a file of drawing calls carries it (the SVG picture, the recorded transcript):
// the rounding of the numbers the user reads (BrojZaPrikaz, ties away from zero), but a decimal
// point whatever the user's separator, at most `decimala` decimals without trailing zeros, never
// "-0". No value for a number that is not finite: each file has its own word for it.
std::optional<std::string> BrojKoordinate(double v, int decimala);

// The device pixel of a coordinate already scaled to the device: the nearest whole number, a
// half going to the even neighbour, whatever the floating-point rounding mode; NaN is 0 and
// anything beyond 1e8 (far outside any picture) is 1e8, which also keeps the conversion defined.
int ZaokruziParno(double v);

class TPlatno {
 public:
  virtual ~TPlatno() = default;
  virtual void Linija(TBoja boja, int debljina, double x1, double y1, double x2, double y2,
                      bool crtkano) = 0;
  virtual void Pravokutnik(TBoja ispuna, TBoja rub, double x1, double y1, double x2, double y2) = 0;
  virtual void Krug(TBoja ispuna, TBoja rub, double x, double y, double r) = 0;
  // One line of UTF-8 text whose top edge is at y, beginning at x or centred on x.
  virtual void Tekst(const std::string& tekst, TBoja boja, double x, double y, bool centrirano) = 0;
};

// Passes every call on to another surface, except a primitive with a coordinate, size or radius
// that is not a finite number: that one is left out, so that no surface ever has to draw it.
// The sketches draw through it.
class TKonacnoPlatno : public TPlatno {
 public:
  explicit TKonacnoPlatno(TPlatno& cilj) : FCilj(cilj) {}
  void Linija(TBoja boja, int debljina, double x1, double y1, double x2, double y2,
              bool crtkano) override;
  void Pravokutnik(TBoja ispuna, TBoja rub, double x1, double y1, double x2, double y2) override;
  void Krug(TBoja ispuna, TBoja rub, double x, double y, double r) override;
  void Tekst(const std::string& tekst, TBoja boja, double x, double y, bool centrirano) override;

  // How many primitives were left out.
  int Izostavljeno() const { return FIzostavljeno; }

 private:
  TPlatno& FCilj;
  int FIzostavljeno = 0;
  bool Konacni(std::initializer_list<double> brojevi);
};
