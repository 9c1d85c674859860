// The sketch pane: the selected sketch of the last successful calculation, scaled so that the
// logical 1200 x 800 space fills the paint box.
#include "GlavniProzor.h"

#include <QComboBox>
#include <QPainter>
#include <exception>

#include "CanvasPlatno.h"
#include "Skice.h"

void TPlocaSkice::paintEvent(QPaintEvent*) {
  if (!Iscrtaj) return;
  QPainter p(this);
  Iscrtaj(p);
}

void TMainForm::IscrtajSkicu(QPainter& p) {
  // Before the first calculation and after one that failed the stored records do not belong to
  // the window: the area keeps the window's background.
  if (!FIzracunato) return;
  const double mjerilo = K.PlocaSkice->width() / double(SirinaPlatna);
  try {
    TCanvasPlatno platno(p, mjerilo);
    NacrtajSkicu(platno, K.IzborSkice->currentIndex() + 1, FUlaz, FRez, FDecimalniZnak);
  } catch (const std::exception& e) {
    // A paint handler cannot ask the user anything; what was drawn stays.
    qWarning("Skica nije nacrtana: %s", e.what());
  }
}
