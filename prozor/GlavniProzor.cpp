#include "GlavniProzor.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QWindow>

#include "ProzorPostavke.h"

TMainForm::TMainForm(std::unique_ptr<TDijalozi> dijalozi)
    : FDijalozi(dijalozi ? std::move(dijalozi) : std::make_unique<TQtDijalozi>()) {
  IzgradiProzor();
  FSpremljeni = ProcitajObrazac();
  // The window opens with the results of what it shows.
  Preracunaj();
}

TMainForm::~TMainForm() = default;

void TMainForm::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (!FSmjesten) {
    FSmjesten = true;
    SmjestiNaZaslon();
    // Typing starts in the first field of the form, not on a command button.
    K.Kartice->setCurrentIndex(0);
    K.Polja[plGrad]->setFocus(Qt::OtherFocusReason);
  }
}

// The window comes back where the user left it; the first time it is PocetnaVelicina with its
// frame, centred on the screen. Where the frame is thicker than that size allows for the controls,
// the window grows rather than hiding them.
void TMainForm::SmjestiNaZaslon() {
  const TPostavkeProzora zapamceno = CitajPostavkeProzora();
  if (!zapamceno.Razdjelnik.isEmpty()) K.Razdjelnik->restoreState(zapamceno.Razdjelnik);
  if (!zapamceno.Geometrija.isEmpty() && restoreGeometry(zapamceno.Geometrija)) return;

  QMargins okvir;
  if (windowHandle()) okvir = windowHandle()->frameMargins();
  const QSize vanjska = PocetnaVelicina;
  const QSize najmanja = minimumSizeHint();
  const QSize unutarnja(qMax(vanjska.width() - okvir.left() - okvir.right(), najmanja.width()),
                        qMax(vanjska.height() - okvir.top() - okvir.bottom(), najmanja.height()));
  resize(unutarnja);
  const QScreen* zaslon = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!zaslon) return;
  move(MjestoProzora(zaslon->availableGeometry(), unutarnja.grownBy(okvir)));
}

QPoint MjestoProzora(const QRect& podrucje, const QSize& vanjska) {
  // On a screen smaller than the window its top-left corner, with the caption, stays on it.
  return {podrucje.x() + qMax(0, (podrucje.width() - vanjska.width()) / 2),
          podrucje.y() + qMax(0, (podrucje.height() - vanjska.height()) / 2)};
}
