#include "Dijalozi.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "ProzorDimenzioniranje.h"

namespace {

QString PitajDatoteku(QWidget* roditelj, const TUpitDatoteke& upit, QFileDialog::AcceptMode nacin,
                      QFileDialog::Options opcije) {
  QFileDialog d(roditelj, upit.Naslov, upit.Predlozeno, upit.Filter);
  d.setAcceptMode(nacin);
  d.setFileMode(nacin == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                 : QFileDialog::AnyFile);
  d.setOptions(opcije);
  if (!upit.Nastavak.isEmpty()) d.setDefaultSuffix(upit.Nastavak);
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  return d.selectedFiles().constFirst();
}

}  // namespace

QString TQtDijalozi::DatotekaZaSpremanje(QWidget* roditelj, const TUpitDatoteke& upit,
                                         bool PitajZamjenu) {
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
  m.setEscapeButton(odustani);
  m.exec();
  if (m.clickedButton() == spremi) return TOdgovorSpremanja::Spremi;
  if (m.clickedButton() == odbaci) return TOdgovorSpremanja::Odbaci;
  return TOdgovorSpremanja::Odustani;
}

void TQtDijalozi::OProgramu(QWidget* roditelj, const QString& naslov, const QString& tekst) {
  QMessageBox::about(roditelj, naslov, tekst);
}

bool TQtDijalozi::OtvoriDokument(const QString& datoteka) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(datoteka));
}

bool TQtDijalozi::Dimenzioniranje(QWidget*, TDijalogDimenzioniranja& d) {
  return d.exec() == QDialog::Accepted;
}
