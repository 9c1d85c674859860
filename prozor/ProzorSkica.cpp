// The sketch pane: the selected sketch of the last successful calculation, fitted into the paint
// box keeping the proportions of the logical 1200 x 800 space, and zoomed and moved by the user;
// greyed as "zastarjelo" while the form holds values without a result.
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

// Over a sketch of values no longer in the form: a translucent grey over the whole box and the
// word "zastarjelo" in its middle, in box pixels whatever the zoom.
const QColor SivoZastarjelog(128, 128, 128, 150);
const QColor TekstZastarjelog(48, 48, 48);

void NacrtajZastarjelo(QPainter& p) {
  p.save();
  p.resetTransform();
  const QRect okvir(0, 0, p.device()->width(), p.device()->height());
  p.fillRect(okvir, SivoZastarjelog);
  QFont f(QStringLiteral("Arial"));
  f.setStyleHint(QFont::SansSerif);
  f.setBold(true);
  f.setPixelSize(std::clamp(okvir.height() / 8, 14, 48));
  p.setFont(f);
  p.setPen(TekstZastarjelog);
  p.drawText(okvir, Qt::AlignCenter, QStringLiteral("zastarjelo"));
  p.restore();
}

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

void TPlocaSkice::Nacrtaj(QPainter& p) {
  if (!Iscrtaj) return;
  // Whole pixels, so that the odd-width strokes of the surface stay on pixel rows.
  const QPointF o = Ishodiste();
  p.translate(std::round(o.x()), std::round(o.y()));
  Iscrtaj(p, Mjerilo(), MjeriloTeksta());
}

void TPlocaSkice::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Nacrtaj(p);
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

void TMainForm::IscrtajSkicu(QPainter& p, double mjerilo, double mjeriloTeksta) {
  // Before the first result of the form the area keeps the window's background.
  if (!FSkica) return;
  try {
    TCanvasPlatno platno(p, mjerilo, mjeriloTeksta);
    NacrtajSkicu(platno, K.IzborSkice->currentIndex() + 1, FSkica->Ulaz, FSkica->Rez);
  } catch (const std::exception& e) {
    // A paint handler cannot ask the user anything; what was drawn stays.
    qWarning("Skica nije nacrtana: %s", e.what());
  }
  // The form holds values without a result: the sketch is of values no longer in it.
  if (!FIzracunato) NacrtajZastarjelo(p);
}
