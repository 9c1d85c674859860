// The sketch pane: the selected sketch of the last successful calculation, fitted into the paint
// box keeping the proportions of the logical 1200 x 800 space, and zoomed and moved by the user.
#include "GlavniProzor.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <exception>

#include "CanvasPlatno.h"
#include "Skice.h"

namespace {

constexpr double SirinaSkice = SirinaPlatna;
constexpr double VisinaSkice = VisinaPlatna;
// One step of the wheel or of Ctrl+plus; the zoom stays between a quarter and twenty times the
// fit, where labels are still a few pixels high or a single anchor fills the box.
constexpr double KorakZuma = 1.25;
constexpr double NajmanjiZum = 0.25;
constexpr double NajveciZum = 20;

}  // namespace

TPlocaSkice::TPlocaSkice(QWidget* roditelj) : QWidget(roditelj) {
  setMinimumSize(240, 160);
}

double TPlocaSkice::MjeriloPrilagodbe() const {
  return std::min(width() / SirinaSkice, height() / VisinaSkice);
}

double TPlocaSkice::Mjerilo() const {
  return MjeriloPrilagodbe() * FZum;
}

QPointF TPlocaSkice::Ishodiste() const {
  const double m = Mjerilo();
  return QPointF((width() - SirinaSkice * m) / 2, (height() - VisinaSkice * m) / 2) + FPomak;
}

void TPlocaSkice::Zumiraj(double koraci, QPointF oko) {
  const double stari = Mjerilo();
  const QPointF logicka = (oko - Ishodiste()) / stari;
  FZum = std::clamp(FZum * std::pow(KorakZuma, koraci), NajmanjiZum, NajveciZum);
  // The logical point under `oko` stays under it.
  const double novi = Mjerilo();
  const QPointF centrirano((width() - SirinaSkice * novi) / 2, (height() - VisinaSkice * novi) / 2);
  FPomak = oko - logicka * novi - centrirano;
  update();
}

void TPlocaSkice::Povecaj() {
  Zumiraj(1, rect().center());
}

void TPlocaSkice::Smanji() {
  Zumiraj(-1, rect().center());
}

void TPlocaSkice::Prilagodi() {
  FZum = 1;
  FPomak = {};
  update();
}

void TPlocaSkice::paintEvent(QPaintEvent*) {
  if (!Iscrtaj) return;
  QPainter p(this);
  // Whole pixels, so that the odd-width strokes of the surface stay on pixel rows.
  const QPointF o = Ishodiste();
  p.translate(std::round(o.x()), std::round(o.y()));
  Iscrtaj(p, Mjerilo());
}

void TPlocaSkice::wheelEvent(QWheelEvent* e) {
  const double koraci = e->angleDelta().y() / 120.0;
  if (koraci == 0) return;
  Zumiraj(koraci, e->position());
  e->accept();
}

void TPlocaSkice::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
  FVucem = true;
  FZadnjiMis = e->position();
  setCursor(Qt::ClosedHandCursor);
}

void TPlocaSkice::mouseMoveEvent(QMouseEvent* e) {
  if (!FVucem) return QWidget::mouseMoveEvent(e);
  FPomak += e->position() - FZadnjiMis;
  FZadnjiMis = e->position();
  update();
}

void TPlocaSkice::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !FVucem) return QWidget::mouseReleaseEvent(e);
  FVucem = false;
  unsetCursor();
}

void TMainForm::IscrtajSkicu(QPainter& p, double mjerilo) {
  // Before the first calculation and after one that failed the stored records do not belong to
  // the window: the area keeps the window's background.
  if (!FIzracunato) return;
  try {
    TCanvasPlatno platno(p, mjerilo);
    NacrtajSkicu(platno, K.IzborSkice->currentIndex() + 1, FUlaz, FRez);
  } catch (const std::exception& e) {
    // A paint handler cannot ask the user anything; what was drawn stays.
    qWarning("Skica nije nacrtana: %s", e.what());
  }
}
