// The utilisation diagram beside the sketches: side tabs put the sketch frame and the diagram
// in the place below the memo; the diagram of the chosen parameter is drawn through the same
// surface as the sketches, in the same zoomable paint box, and calculated again once the form
// has settled after a calculation of the joint while its tab is shown.
#include <QAction>
#include <QComboBox>
#include <QPainter>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "CanvasPlatno.h"
#include "CrtezDijagrama.h"
#include "GlavniProzor.h"

namespace {

// The parameters in the order of TParametarDijagrama.
const char* const OpisiParametara[] = {
    "tp - debljina ploče",
    "hef - dubina sidrenja",
    "sidro - veličina sidra",
    "razred - razred sidra",
    "lambda - faktor opterećenja (rezerva)",
};

constexpr int VisinaIzbora = 21;
// The pause in typing after which the required thickness and the diagram are calculated [ms]:
// for a joint with many combinations each takes a moment, which every key would otherwise cost.
constexpr int OdgodaDijagramaMs = 300;
constexpr int RazmakIzbora = 5;

}  // namespace

void TMainForm::IzgradiDijagram() {
  TKontroleDimenzioniranja& D = K.Dim;
  // The tabs stand at the right edge, so that the sketch keeps the height the form was laid
  // out with; the sketch frame moves into the first.
  D.Pogledi = new QTabWidget;
  D.Pogledi->setTabPosition(QTabWidget::East);
  D.Pogledi->setDocumentMode(true);
  K.Razdjelnik->replaceWidget(1, D.Pogledi);
  // The tabs share what the window gains with the memo, as the sketch frame did.
  K.Razdjelnik->setStretchFactor(1, 1);
  D.Pogledi->addTab(K.OkvirSkice, QStringLiteral("Skica"));

  auto* okvir = new QWidget;
  auto* stupac = new QVBoxLayout(okvir);
  stupac->setContentsMargins(0, 0, 0, 0);
  stupac->setSpacing(RazmakIzbora);
  D.IzborDijagrama = new QComboBox(okvir);
  D.IzborDijagrama->setEditable(false);
  for (const char* o : OpisiParametara) D.IzborDijagrama->addItem(QString::fromUtf8(o));
  D.IzborDijagrama->setFixedSize(400, VisinaIzbora);
  stupac->addWidget(D.IzborDijagrama, 0, Qt::AlignLeft);
  D.PlocaDijagrama = new TPlocaSkice(okvir);
  D.PlocaDijagrama->Iscrtaj = [this](QPainter& p, double mjerilo, double mjeriloTeksta) {
    IscrtajDijagram(p, mjerilo, mjeriloTeksta);
  };
  stupac->addWidget(D.PlocaDijagrama, 1);
  D.Pogledi->addTab(okvir, QStringLiteral("Dijagram"));

  connect(D.IzborDijagrama, &QComboBox::currentIndexChanged, this, [this] { OsvjeziDijagram(); });
  connect(D.Pogledi, &QTabWidget::currentChanged, this, [this] { OsvjeziDijagram(); });
  D.OdgodaDijagrama = new QTimer(this);
  D.OdgodaDijagrama->setSingleShot(true);
  D.OdgodaDijagrama->setInterval(OdgodaDijagramaMs);
  connect(D.OdgodaDijagrama, &QTimer::timeout, this, [this] {
    OsvjeziPotrebnuDebljinu();
    OsvjeziDijagram();
  });
}

bool TMainForm::CekaSmirenje() const {
  return K.Dim.OdgodaDijagrama->isActive();
}

void TMainForm::OsvjeziDijagram() {
  // Only a shown diagram is calculated: the live recalculation of the form pays nothing for it
  // while the sketches are shown.
  FDijagram.reset();
  if (FIzracunato && K.Dim.Pogledi->currentIndex() == 1) {
    const auto p = static_cast<TParametarDijagrama>(K.Dim.IzborDijagrama->currentIndex());
    FDijagram = IzracunajDijagram(FUlaz, FKombinacijeProracuna, p);
    ++FBrojIzracunaDijagrama;
  }
  K.Dim.PlocaDijagrama->update();
}

void TMainForm::IscrtajDijagram(QPainter& p, double mjerilo, double mjeriloTeksta) {
  if (!FDijagram) return;
  try {
    TCanvasPlatno platno(p, mjerilo, mjeriloTeksta);
    NacrtajDijagram(platno, *FDijagram);
  } catch (const std::exception& e) {
    qWarning("Dijagram nije nacrtan: %s", e.what());
  }
}

std::optional<TDijagram> TMainForm::DijagramZaIzvjestaj() const {
  if (!FIzracunato || !K.Akcije.DijagramUIzvjestaju->isChecked()) return std::nullopt;
  const auto p = static_cast<TParametarDijagrama>(K.Dim.IzborDijagrama->currentIndex());
  return IzracunajDijagram(FUlaz, FKombinacijeProracuna, p);
}

TPlocaSkice* TMainForm::PlocaUPrikazu() const {
  return K.Dim.Pogledi->currentIndex() == 1 ? K.Dim.PlocaDijagrama : K.PlocaSkice;
}
