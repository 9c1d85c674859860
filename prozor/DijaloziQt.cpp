/*
 * Turns each TDijalozi request into a modal Qt dialog and its outcome into the interface's return
 * value. File choice goes through one helper that sets the accept mode, the file mode, the options
 * and the default suffix. Messages use Qt's ready-made boxes. The import step builds its own
 * dialog and refills its table and buttons through `korak.Procitaj` each time the check box
 * changes. The design, building and firm dialogs arrive built by the window, and only whether they
 * were accepted is read here.
 */
#include "Dijalozi.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "ProzorDimenzioniranje.h"
#include "ProzorTvrtka.h"
#include "ProzorZgrada.h"

namespace {

// Open mode admits only an existing file and save mode any name; an empty text means the user
// cancelled or nothing was selected.
QString PitajDatoteku(QWidget* roditelj, const TUpitDatoteke& upit, QFileDialog::AcceptMode nacin,
                      QFileDialog::Options opcije) {
  QFileDialog d(roditelj, upit.Naslov, upit.Predlozeno, upit.Filter);
  d.setAcceptMode(nacin);
  d.setFileMode(nacin == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                 : QFileDialog::AnyFile);
  d.setOptions(opcije);
  if (!upit.Nastavak.isEmpty()) d.setDefaultSuffix(upit.Nastavak);
  // The empty-selection test keeps constFirst from being called on an empty list.
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().constFirst();
}

}  // namespace

QString TQtDijalozi::DatotekaZaSpremanje(QWidget* roditelj, const TUpitDatoteke& upit,
                                         bool PitajZamjenu) {
  // Without PitajZamjenu, Qt's own overwrite question is switched off, so a project file is
  // replaced without asking.
  return PitajDatoteku(roditelj, upit, QFileDialog::AcceptSave,
                       PitajZamjenu ? QFileDialog::Options{} : QFileDialog::DontConfirmOverwrite);
}

QString TQtDijalozi::DatotekaZaOtvaranje(QWidget* roditelj, const TUpitDatoteke& upit) {
  return PitajDatoteku(roditelj, upit, QFileDialog::AcceptOpen, {});
}

void TQtDijalozi::Upozorenje(QWidget* roditelj, const QString& tekst) {
  QMessageBox::warning(roditelj, QString(), tekst, QMessageBox::Ok);
}

void TQtDijalozi::Greska(QWidget* roditelj, const QString& tekst) {
  QMessageBox::critical(roditelj, QString(), tekst, QMessageBox::Ok);
}

TOdgovorSpremanja TQtDijalozi::PitajSpremanje(QWidget* roditelj, const QString& pitanje) {
  QMessageBox m(QMessageBox::Question, QGuiApplication::applicationDisplayName(), pitanje,
                QMessageBox::NoButton, roditelj);
  QPushButton* spremi = m.addButton(QStringLiteral("Spremi"), QMessageBox::AcceptRole);
  QPushButton* odbaci = m.addButton(QStringLiteral("Odbaci"), QMessageBox::DestructiveRole);
  QPushButton* odustani = m.addButton(QStringLiteral("Odustani"), QMessageBox::RejectRole);
  m.setDefaultButton(spremi);
  // Esc picks Odustani, and any outcome other than the Spremi or Odbaci button falls through to
  // Odustani below.
  m.setEscapeButton(odustani);
  m.exec();
  if (m.clickedButton() == spremi) return TOdgovorSpremanja::Spremi;
  if (m.clickedButton() == odbaci) return TOdgovorSpremanja::Odbaci;
  return TOdgovorSpremanja::Odustani;
}

TOdgovorUvoza TQtDijalozi::KorakUvoza(QWidget* roditelj, TKorakUvoza& korak) {
  // The rows shown: enough to see the columns and signs came out right.
  constexpr int Prikazano = 12;
  QDialog d(roditelj);
  d.setWindowTitle(QStringLiteral("Uvoz kombinacija opterećenja"));
  auto* raspored = new QVBoxLayout(&d);
  auto* izvor = new QLabel(&d);
  izvor->setWordWrap(true);
  raspored->addWidget(izvor);
  auto* tlak = new QCheckBox(
      QStringLiteral("Tlak je u podacima negativan (kako ga zapisuju programi za proračun "
                     "okvira): okreni predznak NEd"),
      &d);
  tlak->setChecked(korak.TlakNegativan);
  raspored->addWidget(tlak);
  auto* tablica = new QTableWidget(0, 4, &d);
  tablica->setHorizontalHeaderLabels({QStringLiteral("Naziv"), QStringLiteral("NEd [kN]"),
                                      QStringLiteral("MEd [kNm]"), QStringLiteral("VEd [kN]")});
  tablica->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tablica->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  tablica->setMinimumWidth(520);
  raspored->addWidget(tablica);
  auto* gumbi = new QDialogButtonBox(&d);
  QPushButton* zamijeni =
      gumbi->addButton(QStringLiteral("Zamijeni"), QDialogButtonBox::AcceptRole);
  QPushButton* dodaj = gumbi->addButton(QStringLiteral("Dodaj"), QDialogButtonBox::AcceptRole);
  QPushButton* odustani =
      gumbi->addButton(QStringLiteral("Odustani"), QDialogButtonBox::RejectRole);
  zamijeni->setToolTip(
      QStringLiteral("Zamijeni sve kombinacije spoja (%1) pročitanima").arg(korak.Postojecih));
  dodaj->setToolTip(QStringLiteral("Dodaj pročitane kombinacije postojećima"));
  raspored->addWidget(gumbi);
  // Starting at Odustani makes closing the window, which clicks no button, count as cancelling.
  QPushButton* odabrani = odustani;
  // The lambda captures locals by reference; this holds because exec runs and returns inside this
  // function.
  QObject::connect(gumbi, &QDialogButtonBox::clicked, &d, [&](QAbstractButton* b) {
    odabrani = static_cast<QPushButton*>(b);
    if (b == odustani)
      d.reject();
    else
      d.accept();
  });

  // Reads the combinations again with the box as it is now. For example, 30 rows read give the
  // text "pročitano kombinacija 30 (prikazano prvih 12)" and 12 table rows. When reading fails,
  // its message replaces the text and only Odustani stays enabled.
  const auto osvjezi = [&] {
    std::vector<TKombinacija> K;
    const std::string greska = korak.Procitaj(tlak->isChecked(), K);
    const int n = static_cast<int>(K.size());
    izvor->setText(greska.empty()
                       ? QStringLiteral("%1: pročitano kombinacija %2%3; spoj ih sada "
                                        "ima %4.")
                             .arg(korak.Izvor)
                             .arg(n)
                             .arg(n > Prikazano
                                      ? QStringLiteral(" (prikazano prvih %1)").arg(Prikazano)
                                      : QString())
                             .arg(korak.Postojecih)
                       : QString::fromStdString(greska));
    // Shrinking the row count drops the surplus rows; setItem replaces the items of the rows that
    // remain.
    tablica->setRowCount(std::min(n, Prikazano));
    for (int r = 0; r < std::min(n, Prikazano); ++r) {
      const std::string* celije[] = {&K[r].Naziv, &K[r].NEd, &K[r].MEd, &K[r].VEd};
      for (int c = 0; c < 4; ++c) {
        auto* celija = new QTableWidgetItem(QString::fromStdString(*celije[c]));
        // Only the three load columns are right-aligned, so numbers line up; the name column keeps
        // the default alignment.
        if (c > 0) celija->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tablica->setItem(r, c, celija);
      }
    }
    zamijeni->setEnabled(greska.empty());
    dodaj->setEnabled(greska.empty());
  };
  QObject::connect(tlak, &QCheckBox::toggled, &d, osvjezi);
  // The first fill happens before exec, so the dialog opens already showing the rows as the box is
  // first set.
  osvjezi();
  zamijeni->setDefault(true);
  // The check box goes back into `korak` only on Zamijeni or Dodaj, so cancelling leaves
  // TlakNegativan as it was passed in.
  if (d.exec() != QDialog::Accepted || odabrani == odustani) return TOdgovorUvoza::Odustani;
  korak.TlakNegativan = tlak->isChecked();
  return odabrani == zamijeni ? TOdgovorUvoza::Zamijeni : TOdgovorUvoza::Dodaj;
}

void TQtDijalozi::OProgramu(QWidget* roditelj, const QString& naslov, const QString& tekst) {
  QMessageBox::about(roditelj, naslov, tekst);
}

bool TQtDijalozi::OtvoriDokument(const QString& datoteka) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(datoteka));
}

// The dialog is built and filled by the caller; Primijeni is expected to accept it, and the parent
// argument is not used.
bool TQtDijalozi::Dimenzioniranje(QWidget*, TDijalogDimenzioniranja& d) {
  return d.exec() == QDialog::Accepted;
}

// Qt's directory chooser returns an empty text on cancel; Filter and Nastavak play no part here.
QString TQtDijalozi::MapaZaIzlaz(QWidget* roditelj, const TUpitDatoteke& upit) {
  return QFileDialog::getExistingDirectory(roditelj, upit.Naslov, upit.Predlozeno);
}

bool TQtDijalozi::Zgrada(QWidget*, TDijalogZgrade& d) {
  return d.exec() == QDialog::Accepted;
}

bool TQtDijalozi::Tvrtka(QWidget*, TDijalogTvrtke& d) {
  return d.exec() == QDialog::Accepted;
}
