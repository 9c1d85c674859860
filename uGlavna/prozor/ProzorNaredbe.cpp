// The calculate command and the report command. The window only gathers the form, hands it to
// the calculation and shows what came back; the joint is judged outside it.
#include "GlavniProzor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <exception>

#include "Izvjestaj.h"
#include "Proracun.h"
#include "Sazetak.h"
#include "SigurnoPisanje.h"
#include "UcitajSpoj.h"
#include "WordIzvjestaj.h"

namespace {

// The hourglass for as long as the report is written, restored on every way out.
class TZauzeto {
 public:
  TZauzeto() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TZauzeto() { QApplication::restoreOverrideCursor(); }
  TZauzeto(const TZauzeto&) = delete;
  TZauzeto& operator=(const TZauzeto&) = delete;
};

}  // namespace

void TMainForm::NaredbaProracunaj() {
  // Every combination, the envelope, and the governing combination in the input and result
  // the sketches and the report show.
  TSpoj S = IzracunajObrazac(ProcitajObrazac());
  if (!S.Greska.empty()) {
    FIzracunato = false;
    // The picture no longer belongs to the window's input.
    K.PlocaSkice->update();
    FDijalozi->Greska(this, QString::fromStdString(S.Greska));
    return;
  }
  FUlaz = std::move(S.Ulaz);
  FRez = std::move(S.Rez);
  FOvojnica = std::move(S.Ovojnica);
  FKombinacijeProracuna = std::move(S.Kombinacije);
  FIzracunato = FOvojnica.Ok;
  PrikaziSazetak();
  K.PlocaSkice->update();
}

void TMainForm::PrikaziSazetak() {
  QStringList redovi;
  for (const std::string& r : IspisiSazetak(FOvojnica, FKombinacijeProracuna, FRez))
    redovi << QString::fromStdString(r);
  // One replacement of the whole text, so that the memo is redrawn once.
  K.Memo->setPlainText(redovi.join(QLatin1Char('\n')));
}

void TMainForm::NaredbaIzvjestaj() {
  NaredbaProracunaj();
  if (!FIzracunato) {
    FDijalozi->Upozorenje(
        this, QStringLiteral("Izvještaj nije moguć dok postoje pogreške u ulaznim podacima."));
    return;
  }
  const QString mapa =
      FZadnjaDatoteka.isEmpty() ? QDir::homePath() : QFileInfo(FZadnjaDatoteka).absolutePath();
  const TUpitDatoteke upit{
      QStringLiteral("Spremi izvještaj"), QStringLiteral("Word dokument (*.docx)"),
      QStringLiteral("docx"),
      QDir(mapa).filePath(QString::fromStdString(ZadanoImeIzvjestaja(FUlaz.Ozn)))};
  const QString datoteka = FDijalozi->DatotekaZaSpremanje(this, upit, true);
  if (datoteka.isEmpty()) return;

  QString greska;
  {
    TZauzeto zauzeto;
    try {
      greska = QString::fromStdString(
          ZapisiIzlaz(QFile::encodeName(datoteka).toStdString(),
                      IzvjestajUWordBajtovi(FUlaz, FRez, DanasnjiDatum(), FDecimalniZnak,
                                            DodatakIzObrasca(ProcitajObrazac()))));
    } catch (const std::exception& e) {
      greska = QString::fromStdString(e.what());
    } catch (...) {
      greska = QStringLiteral("nepoznata pogreška");
    }
  }
  if (!greska.isEmpty()) {
    FDijalozi->Greska(this, QStringLiteral("Greška pri ispisu u Word: ") + greska);
    return;
  }
  const QString gdje = QDir::toNativeSeparators(datoteka);
  if (FDijalozi->OtvoriDokument(datoteka))
    statusBar()->showMessage(QStringLiteral("Izvještaj je spremljen u ") + gdje);
  else
    statusBar()->showMessage(QStringLiteral("Izvještaj je spremljen u ") + gdje +
                             QStringLiteral(" (nijedan program ga nije otvorio)"));
}
