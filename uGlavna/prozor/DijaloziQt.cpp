/*
 * Qt's own file and message dialogs behind the TQtDijalozi back-end. One helper builds a modal
 * file dialog from a request's title, filter, suggested path and default suffix; saving and
 * opening differ only in accept mode and options. Warnings and errors are untitled message boxes
 * with one OK button, and a document is opened by the desktop's default handler.
 */
#include "Dijalozi.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace {

QString PitajDatoteku(QWidget* roditelj, const TUpitDatoteke& upit, QFileDialog::AcceptMode nacin,
                      QFileDialog::Options opcije) {
  QFileDialog d(roditelj, upit.Naslov, upit.Predlozeno, upit.Filter);
  d.setAcceptMode(nacin);
  // Open mode accepts only an existing file; save mode accepts any name.
  d.setFileMode(nacin == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                 : QFileDialog::AnyFile);
  d.setOptions(opcije);
  if (!upit.Nastavak.isEmpty()) d.setDefaultSuffix(upit.Nastavak);
  // A cancel or an empty selection gives an empty QString, which the callers take as "do nothing".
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

bool TQtDijalozi::OtvoriDokument(const QString& datoteka) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(datoteka));
}
