// Saving the controls' state to a project file and loading it back. Nothing computed is stored;
// a load ends by calculating the joint it brought.
#include "GlavniProzor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ProjektnaDatoteka.h"

namespace {

const QString FilterProjekta = QStringLiteral("Podaci sidrenja (*.sid)");

}  // namespace

void TMainForm::NaredbaSpremi() {
  // The suggestion is the whole last project path, so the dialog offers that file again; with none
  // it is an empty QString.
  const QString mapa = FZadnjaDatoteka.isEmpty() ? QString() : FZadnjaDatoteka;
  const TUpitDatoteke upit{QStringLiteral("Spremi podatke"), FilterProjekta, QStringLiteral("sid"),
                           mapa};
  // false: an existing file is replaced without the dialog asking first.
  const QString datoteka = FDijalozi->DatotekaZaSpremanje(this, upit, false);
  if (datoteka.isEmpty()) return;
  const std::string greska =
      SpremiProjekt(QFile::encodeName(datoteka).toStdString(), ProcitajObrazac());
  if (!greska.empty()) {
    FDijalozi->Greska(this, QString::fromStdString(greska));
    return;
  }
  // Kept only after a successful save, as an absolute path, so later dialogs and the report start
  // beside it.
  FZadnjaDatoteka = QFileInfo(datoteka).absoluteFilePath();
}

void TMainForm::NaredbaUcitaj() {
  const QString mapa =
      FZadnjaDatoteka.isEmpty() ? QString() : QFileInfo(FZadnjaDatoteka).absolutePath();
  const TUpitDatoteke upit{QStringLiteral("Učitaj podatke"), FilterProjekta, QString(), mapa};
  const QString datoteka = FDijalozi->DatotekaZaOtvaranje(this, upit);
  if (datoteka.isEmpty()) return;
  UcitajDatoteku(datoteka);
}

bool TMainForm::UcitajDatoteku(const QString& datoteka) {
  // The file is read into a copy of the controls' form, and the controls change only after the
  // read succeeds, so a failed load leaves the window as it was.
  TObrazac O = ProcitajObrazac();
  const std::string greska = UcitajProjekt(QFile::encodeName(datoteka).toStdString(), O);
  if (!greska.empty()) {
    FDijalozi->Greska(this, QString::fromStdString(greska));
    return false;
  }
  PostaviObrazac(O);
  FZadnjaDatoteka = QFileInfo(datoteka).absoluteFilePath();
  // Loading ends by calculating, so the memo and the sketch match the joint just loaded.
  NaredbaProracunaj();
  return true;
}
