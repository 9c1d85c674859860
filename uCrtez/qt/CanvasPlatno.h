// The drawing surface on a QPainter with a scale (device units per logical unit). Every
// coordinate is converted on its own by Piksel; pen widths are device units and never scaled;
// text is Arial at round(24 x text scale) pixels, placed by its top-left corner. The text scale
// is the drawing's own unless given: a view that zooms keeps it at the fitted scale, so that its
// labels keep their size on the screen while the drawing grows around their anchors.
#pragma once

#include <QFont>

#include "Platno.h"

class QPainter;

class TCanvasPlatno : public TPlatno {
 public:
  // The painter stays the caller's and must outlive the surface.
  TCanvasPlatno(QPainter& canvas, double mjerilo);
  TCanvasPlatno(QPainter& canvas, double mjerilo, double mjeriloTeksta);

  void Linija(TBoja boja, int debljina, double x1, double y1, double x2, double y2,
              bool crtkano) override;
  void Pravokutnik(TBoja ispuna, TBoja rub, double x1, double y1, double x2, double y2) override;
  void Krug(TBoja ispuna, TBoja rub, double x, double y, double r) override;
  void Tekst(const std::string& tekst, TBoja boja, double x, double y, bool centrirano) override;

  // The device coordinate of a logical one: ZaokruziParno(v x scale).
  int Piksel(double v) const;

 private:
  void PostaviOlovku(TBoja boja, int debljina, bool crtkano);
  void PostaviKist(TBoja boja);
  // Half a pixel for a pen of odd width, so that its stroke covers whole pixels.
  double PomakOlovke() const;

  QPainter& FCanvas;
  double FMjerilo;
  double FMjeriloTeksta;
};
