// A paint device that draws nothing and records what a QPainter asked of it, in device pixels:
// every stroke and fill with its bounding box and brush, every text with its pixel size. The
// window tests paint a sketch box on it to see what the box drew at a zoom, and over what.
#pragma once

#include <QColor>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSize>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <vector>

#include "GlavniProzor.h"

struct TPotezSlikanja {
  bool Tekst = false;
  QRectF Opseg;  // a stroke's or fill's bounding box (its geometry, not its pen)
  QColor Kist;   // the brush a fill was drawn with; invalid without one
  QString Znakovi;
  int Piksela = 0;  // the text's pixel size
  QPointF Mjesto;   // where the text's baseline begins
};

class TMotorZapisa : public QPaintEngine {
 public:
  TMotorZapisa() : QPaintEngine(QPaintEngine::AllFeatures) {}
  std::vector<TPotezSlikanja> Potezi;

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState& s) override {
    if (s.state() & DirtyTransform) FTransformacija = s.transform();
    if (s.state() & DirtyBrush) FKist = s.brush();
  }
  using QPaintEngine::drawEllipse;
  using QPaintEngine::drawLines;
  using QPaintEngine::drawPolygon;
  using QPaintEngine::drawRects;
  void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { Dodaj(r); }
  void drawLines(const QLineF* l, int n) override {
    for (int i = 0; i < n; ++i) Dodaj(QRectF(l[i].p1(), l[i].p2()).normalized(), false);
  }
  void drawRects(const QRectF* r, int n) override {
    for (int i = 0; i < n; ++i) Dodaj(r[i]);
  }
  void drawEllipse(const QRectF& r) override { Dodaj(r); }
  void drawPolygon(const QPointF* t, int n, PolygonDrawMode) override {
    Dodaj(QPolygonF(QList<QPointF>(t, t + n)).boundingRect());
  }
  void drawPath(const QPainterPath& p) override { Dodaj(p.boundingRect()); }
  void drawTextItem(const QPointF& p, const QTextItem& t) override {
    TPotezSlikanja z;
    z.Tekst = true;
    z.Znakovi = t.text();
    z.Piksela = t.font().pixelSize();
    z.Mjesto = FTransformacija.map(p);
    Potezi.push_back(z);
  }

 private:
  void Dodaj(const QRectF& r, bool ispuna = true) {
    TPotezSlikanja z;
    z.Opseg = FTransformacija.mapRect(r);
    if (ispuna && FKist.style() != Qt::NoBrush) z.Kist = FKist.color();
    Potezi.push_back(z);
  }
  QTransform FTransformacija;
  QBrush FKist;
};

class TZapisSlikanja : public QPaintDevice {
 public:
  explicit TZapisSlikanja(QSize velicina) : FVelicina(velicina) {}
  QPaintEngine* paintEngine() const override { return &FMotor; }
  const std::vector<TPotezSlikanja>& Potezi() const { return FMotor.Potezi; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return FVelicina.width();
      case PdmHeight:
        return FVelicina.height();
      case PdmWidthMM:
        return FVelicina.width() * 254 / 960;
      case PdmHeightMM:
        return FVelicina.height() * 254 / 960;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return 0x7fffffff;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return QPaintDevice::metric(m);
    }
  }

 private:
  QSize FVelicina;
  mutable TMotorZapisa FMotor;
};

// What the sketch box paints as it stands.
inline std::vector<TPotezSlikanja> ZapisPloce(TPlocaSkice* ploca) {
  TZapisSlikanja uredaj(ploca->size());
  QPainter p(&uredaj);
  ploca->Nacrtaj(p);
  p.end();
  return uredaj.Potezi();
}

// The box of everything but the texts: how far the drawing reaches.
inline QRectF OpsegCrteza(const std::vector<TPotezSlikanja>& potezi) {
  QRectF o;
  for (const TPotezSlikanja& z : potezi)
    if (!z.Tekst) o = o.isNull() ? z.Opseg : o.united(z.Opseg);
  return o;
}

// Whether the box drew a sketch and then, over all of it, a translucent grey and the word
// "zastarjelo": the last valid sketch of a form that holds values without a result.
inline bool Zastarjela(TPlocaSkice* ploca) {
  const std::vector<TPotezSlikanja> potezi = ZapisPloce(ploca);
  const QRectF cijela(QPointF(0, 0), QSizeF(ploca->size()));
  const auto siva = std::find_if(potezi.begin(), potezi.end(), [&](const TPotezSlikanja& z) {
    return !z.Tekst && z.Kist.isValid() && z.Kist.alpha() > 0 && z.Kist.alpha() < 255 &&
           z.Kist.red() == z.Kist.green() && z.Kist.green() == z.Kist.blue() &&
           z.Opseg.contains(cijela);
  });
  if (siva == potezi.begin() || siva == potezi.end()) return false;
  return std::any_of(siva, potezi.end(), [](const TPotezSlikanja& z) {
    return z.Tekst && z.Znakovi == QStringLiteral("zastarjelo");
  });
}
