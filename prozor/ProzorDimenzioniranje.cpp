// The design search in the window: the command Dimenzioniraj with its dialog, the required plate
// thickness in the status bar after every calculation. The search itself runs outside the
// window, on a thread of the dialog; the dialog lists what it found, and Primijeni puts the
// chosen candidate into the form as the command line's -o writes it, through the same form of a
// candidate.
#include "ProzorDimenzioniranje.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>
#include <new>

#include "GlavniProzor.h"
#include "TablicaKandidata.h"

namespace {

QString Tekst(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

TDijalogDimenzioniranja::TDijalogDimenzioniranja(QWidget* roditelj, const TUlaz& U,
                                                 std::span<const TKombinacija> K)
    : QDialog(roditelj), FUlaz(U), FKombinacije(K.begin(), K.end()) {
  setWindowTitle(QStringLiteral("Dimenzioniranje"));
  auto* stupac = new QVBoxLayout(this);
  auto* uvod =
      new QLabel(QStringLiteral("Najlakši spojevi koji zadovoljavaju sve kombinacije opterećenja "
                                "(masa ploče i četiri sidra):"),
                 this);
  stupac->addWidget(uvod);
  FTablica = new QTableWidget(this);
  FTablica->setSelectionBehavior(QAbstractItemView::SelectRows);
  FTablica->setSelectionMode(QAbstractItemView::SingleSelection);
  FTablica->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FTablica->verticalHeader()->hide();
  FTablica->horizontalHeader()->setStretchLastSection(true);
  stupac->addWidget(FTablica, 1);
  FPoruka = new QLabel(this);
  FPoruka->setWordWrap(true);
  FPoruka->setTextFormat(Qt::PlainText);
  stupac->addWidget(FPoruka);
  FPotrebnaDebljina = new QLabel(this);
  FPotrebnaDebljina->setWordWrap(true);
  FPotrebnaDebljina->setTextFormat(Qt::PlainText);
  stupac->addWidget(FPotrebnaDebljina);
  auto* tijek = new QHBoxLayout;
  FNapredak = new QProgressBar(this);
  FNapredak->setRange(0, 1000);
  FNapredak->setTextVisible(false);
  tijek->addWidget(FNapredak, 1);
  FOdustani = new QPushButton(QStringLiteral("Odustani"), this);
  tijek->addWidget(FOdustani);
  stupac->addLayout(tijek);
  FPloca = new QCheckBox(QStringLiteral("Pretraži i veličinu ploče i položaj sidara"), this);
  stupac->addWidget(FPloca);
  auto* gumbi = new QDialogButtonBox(this);
  FPrimijeni = gumbi->addButton(QStringLiteral("Primijeni"), QDialogButtonBox::AcceptRole);
  gumbi->addButton(QStringLiteral("Zatvori"), QDialogButtonBox::RejectRole);
  stupac->addWidget(gumbi);
  connect(gumbi, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(gumbi, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(FTablica, &QTableWidget::itemSelectionChanged, this,
          [this] { FPrimijeni->setEnabled(Odabrani().has_value()); });
  connect(FPloca, &QCheckBox::toggled, this, [this] { Pretrazi(); });
  connect(FOdustani, &QPushButton::clicked, this, [this] { Odustani(); });
  // The progress the search thread leaves in the atomics, shown ten times a second.
  FOsvjezi = new QTimer(this);
  FOsvjezi->setInterval(100);
  connect(FOsvjezi, &QTimer::timeout, this, [this] {
    const long long b = FBudzet.load();
    FNapredak->setValue(b > 0 ? static_cast<int>(FProracuna.load() * 1000 / b) : 0);
  });
  resize(820, 380);
  Pretrazi();
}

TDijalogDimenzioniranja::~TDijalogDimenzioniranja() {
  ZaustaviPretragu();
}

void TDijalogDimenzioniranja::done(int r) {
  // Closed while it searches: the search stops before the dialog goes.
  ZaustaviPretragu();
  QDialog::done(r);
}

void TDijalogDimenzioniranja::ZaustaviPretragu() {
  if (!FDretva) return;
  FStani = true;
  FDretva->wait();
  delete FDretva;
  FDretva = nullptr;
  ++FGeneracija;
  FOsvjezi->stop();
  FNapredak->hide();
  FOdustani->setEnabled(false);
}

void TDijalogDimenzioniranja::Odustani() {
  if (!FDretva) return;
  FStani = true;
  Zavrsi(FGeneracija);
}

void TDijalogDimenzioniranja::CekajPretragu() {
  Zavrsi(FGeneracija);
}

void TDijalogDimenzioniranja::Zavrsi(int generacija) {
  if (generacija != FGeneracija || !FDretva) return;
  FDretva->wait();
  delete FDretva;
  FDretva = nullptr;
  ++FGeneracija;
  FOsvjezi->stop();
  FRezultat = std::move(*FNoviRezultat);
  FSPlocom = FPlocaPretrage;
  PrikaziRezultat();
}

void TDijalogDimenzioniranja::Pretrazi() {
  ZaustaviPretragu();
  FStani = false;
  FProracuna = 0;
  FBudzet = 0;
  FGreskaPretrage.clear();
  FPlocaPretrage = FPloca->isChecked();
  FNoviRezultat = std::make_shared<TDimenzioniranje>();
  FTablica->clearContents();
  FTablica->setRowCount(0);
  FPrimijeni->setEnabled(false);
  FPoruka->clear();
  FPoruka->hide();
  FPotrebnaDebljina->clear();
  FNapredak->setValue(0);
  FNapredak->show();
  FOdustani->setEnabled(true);
  // The thread reads its own copies and writes only the result, the atomics and the message,
  // which the interface thread reads after waiting for it.
  FDretva = QThread::create(
      [this, U = FUlaz, K = FKombinacije, ploca = FPlocaPretrage, rezultat = FNoviRezultat] {
        TPostavkeDimenzioniranja P;
        P.Ploca = ploca;
        P.Odustani = &FStani;
        P.Napredak = [this](const TNapredakPretrage& n) {
          FBudzet = n.Budzet;
          FProracuna = n.Proracuna;
        };
        try {
          *rezultat = Dimenzioniraj(U, K, P);
        } catch (const std::bad_alloc&) {
          FGreskaPretrage = "Dimenzioniranje je prekinuto: nema dovoljno memorije.";
        } catch (const std::exception& e) {
          FGreskaPretrage = std::string("Dimenzioniranje je prekinuto: ") + e.what();
        }
      });
  const int generacija = FGeneracija;
  connect(FDretva, &QThread::finished, this, [this, generacija] { Zavrsi(generacija); });
  FOsvjezi->start();
  FDretva->start();
}

void TDijalogDimenzioniranja::PrikaziRezultat() {
  FNapredak->hide();
  FOdustani->setEnabled(false);
  const std::vector<std::string> zaglavlje = ZaglavljeKandidata(FSPlocom);
  FTablica->clear();
  FTablica->setColumnCount(static_cast<int>(zaglavlje.size()));
  QStringList glave;
  for (const std::string& z : zaglavlje) glave << Tekst(z);
  FTablica->setHorizontalHeaderLabels(glave);
  FTablica->setRowCount(static_cast<int>(FRezultat.Kandidati.size()));
  for (int i = 0; i < FTablica->rowCount(); ++i) {
    const std::vector<std::string> celije =
        CelijeKandidata(i + 1, FRezultat.Kandidati[i], FSPlocom);
    for (int j = 0; j < static_cast<int>(celije.size()); ++j) {
      auto* c = new QTableWidgetItem(Tekst(celije[j]));
      // Numbers to the right, the names of the anchor, class and check to the left.
      const bool broj = j != 2 && j != 3 && j + 1 != static_cast<int>(celije.size());
      c->setTextAlignment(Qt::AlignVCenter | (broj ? Qt::AlignRight : Qt::AlignLeft));
      FTablica->setItem(i, j, c);
    }
  }
  FTablica->resizeColumnsToContents();
  // The cheapest is offered.
  if (FTablica->rowCount() > 0) FTablica->selectRow(0);
  FPrimijeni->setEnabled(Odabrani().has_value());

  QStringList poruka;
  if (!FGreskaPretrage.empty()) poruka << Tekst(FGreskaPretrage);
  for (const std::string& g : FRezultat.Greske) poruka << Tekst(g);
  if (const std::string p = PorukaDimenzioniranja(FRezultat); !p.empty()) poruka << Tekst(p);
  for (const std::string& red : RedoviPomoci(FRezultat)) poruka << Tekst(red);
  if (const std::string n = NapomenaDimenzioniranja(FRezultat); !n.empty()) poruka << Tekst(n);
  FPoruka->setText(poruka.join(QLatin1Char('\n')));
  FPoruka->setVisible(!poruka.isEmpty());
  FPotrebnaDebljina->setText(FRezultat.Greske.empty() && FGreskaPretrage.empty()
                                 ? Tekst(TekstPotrebneDebljine(FRezultat))
                                 : QString());
}

std::optional<TKandidat> TDijalogDimenzioniranja::Odabrani() const {
  const QList<QTableWidgetItem*> odabrano = FTablica->selectedItems();
  if (odabrano.isEmpty()) return std::nullopt;
  const int red = odabrano.constFirst()->row();
  if (red < 0 || red >= static_cast<int>(FRezultat.Kandidati.size())) return std::nullopt;
  return FRezultat.Kandidati[static_cast<std::size_t>(red)];
}

void TMainForm::IzgradiDimenzioniranje() {
  K.Dim.Gumb = DodajGumb(QStringLiteral("Dimenzioniraj"), 648, &TMainForm::NaredbaDimenzioniraj);
  // Beside the verdict; a long reason may be cut, its whole text is the tooltip.
  K.Dim.PotrebnaDebljina = new QLabel(statusBar());
  K.Dim.PotrebnaDebljina->setTextFormat(Qt::PlainText);
  K.Dim.PotrebnaDebljina->setMinimumWidth(60);
  statusBar()->addPermanentWidget(K.Dim.PotrebnaDebljina);
}

void TMainForm::NaredbaDimenzioniraj() {
  if (!Preracunaj() || !FIzracunato) {
    FDijalozi->Upozorenje(
        this,
        QStringLiteral("Dimenzioniranje nije moguće dok postoje pogreške u ulaznim podacima."));
    return;
  }
  TDijalogDimenzioniranja d(this, FUlaz, FKombinacijeProracuna);
  if (!FDijalozi->Dimenzioniranje(this, d)) return;
  const std::optional<TKandidat> k = d.Odabrani();
  if (!k) return;
  // Only the design fields change; setting the form recalculates and marks it modified.
  PostaviObrazac(ObrazacKandidata(ProcitajObrazac(), *k, d.SPlocom()));
}

void TMainForm::NakonProracuna() {
  // Nothing to show: at once, so that nothing stale stays. Else the thickness and the diagram,
  // each a search over the combinations, wait until the form has settled.
  if (!FIzracunato) {
    K.Dim.OdgodaDijagrama->stop();
    OsvjeziPotrebnuDebljinu();
    OsvjeziDijagram();
    return;
  }
  K.Dim.OdgodaDijagrama->start();
}

void TMainForm::OsvjeziPotrebnuDebljinu() {
  QString debljina;
  if (FIzracunato) {
    const TDimenzioniranje D = PotrebnaDebljinaPloce(FUlaz, FKombinacijeProracuna);
    if (D.Greske.empty()) debljina = Tekst(TekstPotrebneDebljine(D));
  }
  K.Dim.PotrebnaDebljina->setText(debljina);
  K.Dim.PotrebnaDebljina->setToolTip(debljina);
}
