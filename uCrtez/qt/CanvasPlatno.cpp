#include "CanvasPlatno.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QString>
#include <cmath>

namespace {

QColor Boja(TBoja b) {
  const TRGB c = BojaRGB(b);
  return QColor(c.r, c.g, c.b);
}

}  // namespace

TCanvasPlatno::TCanvasPlatno(QPainter& canvas, double mjerilo)
    : TCanvasPlatno(canvas, mjerilo, mjerilo) {}

TCanvasPlatno::TCanvasPlatno(QPainter& canvas, double mjerilo, double mjeriloTeksta)
    : FCanvas(canvas), FMjerilo(mjerilo), FMjeriloTeksta(mjeriloTeksta) {
  // fontconfig maps Arial to its metric twin Liberation Sans where Arial is not installed.
  QFont font(QStringLiteral("Arial"));
  font.setStyleHint(QFont::SansSerif);
  FCanvas.setFont(font);
  FCanvas.setRenderHint(QPainter::Antialiasing, true);
  FCanvas.setRenderHint(QPainter::TextAntialiasing, true);
}

int TCanvasPlatno::Piksel(double v) const {
  return ZaokruziParno(v * FMjerilo);
}

// Antialiased strokes are centred on their coordinates: a pen of odd width on a whole pixel
// coordinate would be spread over two pixels at half strength (a black outline would come out
// as two grey rows). Moving such strokes to the middle of the pixel draws the line of the given
// width on whole pixels, as a plain canvas does.
double TCanvasPlatno::PomakOlovke() const {
  return FCanvas.pen().width() % 2 != 0 ? 0.5 : 0.0;
}

void TCanvasPlatno::PostaviOlovku(TBoja boja, int debljina, bool crtkano) {
  QPen olovka(Boja(boja));
  olovka.setWidth(debljina);
  if (crtkano) {
    olovka.setWidth(1);
    olovka.setStyle(Qt::DashLine);
  } else {
    olovka.setStyle(Qt::SolidLine);
  }
  FCanvas.setPen(olovka);
}

void TCanvasPlatno::PostaviKist(TBoja boja) {
  FCanvas.setBrush(QBrush(Boja(boja), Qt::SolidPattern));
}

void TCanvasPlatno::Linija(TBoja boja, int debljina, double x1, double y1, double x2, double y2,
                           bool crtkano) {
  PostaviOlovku(boja, debljina, crtkano);
  const double d = PomakOlovke();
  FCanvas.drawLine(QPointF(Piksel(x1) + d, Piksel(y1) + d),
                   QPointF(Piksel(x2) + d, Piksel(y2) + d));
}

void TCanvasPlatno::Pravokutnik(TBoja ispuna, TBoja rub, double x1, double y1, double x2,
                                double y2) {
  PostaviOlovku(rub, 1, false);
  PostaviKist(ispuna);
  const double d = PomakOlovke();
  FCanvas.drawRect(
      QRectF(QPointF(Piksel(x1) + d, Piksel(y1) + d), QPointF(Piksel(x2) + d, Piksel(y2) + d))
          .normalized());
}

void TCanvasPlatno::Krug(TBoja ispuna, TBoja rub, double x, double y, double r) {
  PostaviOlovku(rub, 1, false);
  PostaviKist(ispuna);
  const double d = PomakOlovke();
  FCanvas.drawEllipse(QRectF(QPointF(Piksel(x - r) + d, Piksel(y - r) + d),
                             QPointF(Piksel(x + r) + d, Piksel(y + r) + d))
                          .normalized());
}

void TCanvasPlatno::Tekst(const std::string& tekst, TBoja boja, double x, double y,
                          bool centrirano) {
  // The em height of the text in device units, at least one pixel.
  QFont font = FCanvas.font();
  font.setPixelSize(std::max(1, ZaokruziParno(VisinaTekstaPlatna * FMjeriloTeksta)));
  FCanvas.setFont(font);
  FCanvas.setPen(QPen(Boja(boja)));
  FCanvas.setBrush(Qt::NoBrush);
  FCanvas.setBackgroundMode(Qt::TransparentMode);

  const QString q = QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
  const QFontMetrics fm(font, FCanvas.device());
  int xp = Piksel(x);
  if (centrirano) xp -= fm.horizontalAdvance(q) / 2;  // integer division truncates
  FCanvas.drawText(QPoint(xp, Piksel(y) + fm.ascent()), q);
}
