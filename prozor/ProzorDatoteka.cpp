// Saving the controls' state to a project file and loading it back, the title with the open
// file and its modified mark, the question before unsaved changes are dropped, the list of
// recently used files and files dropped on the window. Nothing computed is stored; a load ends
// by calculating the joint it brought.
#include "GlavniProzor.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSplitter>
#include <QUrl>

#include "PdfIzvjestaj.h"
#include "ProjektnaDatoteka.h"
#include "ProzorPostavke.h"

namespace {

const QString FilterProjekta = QStringLiteral("Podaci sidrenja (*.sid)");
const QString Naslov = QStringLiteral(
    "Dunvek - sidrenje čeličnog stupa u betonski temelj (HRN EN 1993-1-8, HRN EN 1992-4)");
const QString BezNaslova = QStringLiteral("Bez naslova");

// The first local project file among the dragged ones; empty when there is none.
QString ProjektIzPovlacenja(const QMimeData* podaci) {
  if (!podaci || !podaci->hasUrls()) return {};
  for (const QUrl& u : podaci->urls())
    if (u.isLocalFile() && u.toLocalFile().endsWith(QStringLiteral(".sid"), Qt::CaseInsensitive))
      return u.toLocalFile();
  return {};
}

}  // namespace

QStringList DodajNedavnu(QStringList popis, const QString& datoteka) {
  const QString put = QFileInfo(datoteka).absoluteFilePath();
  popis.removeAll(put);
  popis.prepend(put);
  while (popis.size() > NajviseNedavnih) popis.removeLast();
  return popis;
}

QStringList TMainForm::NedavneDatoteke() const {
  return CitajNedavne();
}

void TMainForm::OsvjeziNaslov() {
  const QString ime =
      FZadnjaDatoteka.isEmpty() ? BezNaslova : QFileInfo(FZadnjaDatoteka).fileName();
  setWindowTitle(ime + QStringLiteral("[*] - ") + Naslov);
  if (K.Polja[0]) setWindowModified(ProcitajObrazac() != FSpremljeni);
}

void TMainForm::OsvjeziNedavne() {
  K.Nedavne->clear();
  const QStringList popis = CitajNedavne();
  for (int i = 0; i < popis.size(); ++i) {
    // "&1 spoj.sid": the number is the key in the open menu; the full path is its tip.
    QAction* a = K.Nedavne->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
        QFileInfo(popis[i]).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"))));
    a->setToolTip(QDir::toNativeSeparators(popis[i]));
    a->setStatusTip(QDir::toNativeSeparators(popis[i]));
    const QString datoteka = popis[i];
    connect(a, &QAction::triggered, this, [this, datoteka] { OtvoriDatoteku(datoteka); });
  }
  K.Nedavne->setEnabled(!popis.isEmpty());
}

QString TMainForm::ZadnjaMapa() const {
  if (!FZadnjaDatoteka.isEmpty()) return QFileInfo(FZadnjaDatoteka).absolutePath();
  return CitajZadnjuMapu();
}

void TMainForm::ZapamtiMapu(const QString& datoteka) {
  SpremiZadnjuMapu(QFileInfo(datoteka).absolutePath());
}

// The file just saved or loaded becomes the window's file and the first of the recent ones.
void TMainForm::PostaviDatoteku(const QString& datoteka) {
  FZadnjaDatoteka = QFileInfo(datoteka).absoluteFilePath();
  FSpremljeni = ProcitajObrazac();
  ZapamtiMapu(FZadnjaDatoteka);
  SpremiNedavne(DodajNedavnu(CitajNedavne(), FZadnjaDatoteka));
  OsvjeziNedavne();
  OsvjeziNaslov();
}

bool TMainForm::SpremiU(const QString& datoteka) {
  const std::string greska =
      SpremiProjekt(QFile::encodeName(datoteka).toStdString(), ProcitajObrazac());
  if (!greska.empty()) {
    FDijalozi->Greska(this, QString::fromStdString(greska));
    return false;
  }
  PostaviDatoteku(datoteka);
  return true;
}

void TMainForm::NaredbaSpremi() {
  const QString mapa = FZadnjaDatoteka.isEmpty() ? CitajZadnjuMapu() : FZadnjaDatoteka;
  const TUpitDatoteke upit{QStringLiteral("Spremi podatke"), FilterProjekta, QStringLiteral("sid"),
                           mapa};
  const QString datoteka = FDijalozi->DatotekaZaSpremanje(this, upit, false);
  if (datoteka.isEmpty()) return;
  SpremiU(datoteka);
}

// The answer "Spremi": into the open file, or where the user chooses for a new one.
bool TMainForm::SpremiPromjene() {
  if (!FZadnjaDatoteka.isEmpty()) return SpremiU(FZadnjaDatoteka);
  const TUpitDatoteke upit{QStringLiteral("Spremi podatke"), FilterProjekta, QStringLiteral("sid"),
                           CitajZadnjuMapu()};
  const QString datoteka = FDijalozi->DatotekaZaSpremanje(this, upit, false);
  return !datoteka.isEmpty() && SpremiU(datoteka);
}

bool TMainForm::SmijeOdbacitiObrazac() {
  if (ProcitajObrazac() == FSpremljeni) return true;
  const QString ime =
      FZadnjaDatoteka.isEmpty() ? BezNaslova : QFileInfo(FZadnjaDatoteka).fileName();
  switch (FDijalozi->PitajSpremanje(this, QStringLiteral("Spremiti promjene u %1?").arg(ime))) {
    case TOdgovorSpremanja::Spremi:
      return SpremiPromjene();
    case TOdgovorSpremanja::Odbaci:
      return true;
    case TOdgovorSpremanja::Odustani:
      break;
  }
  return false;
}

void TMainForm::NaredbaUcitaj() {
  if (!SmijeOdbacitiObrazac()) return;
  const TUpitDatoteke upit{QStringLiteral("Učitaj podatke"), FilterProjekta, QString(),
                           ZadnjaMapa()};
  const QString datoteka = FDijalozi->DatotekaZaOtvaranje(this, upit);
  if (datoteka.isEmpty()) return;
  UcitajDatoteku(datoteka);
}

bool TMainForm::OtvoriDatoteku(const QString& datoteka) {
  if (!SmijeOdbacitiObrazac()) return false;
  if (UcitajDatoteku(datoteka)) return true;
  // A file that has gone leaves the recent list; one that is only unreadable for now stays.
  if (!QFileInfo::exists(datoteka)) {
    QStringList popis = CitajNedavne();
    popis.removeAll(QFileInfo(datoteka).absoluteFilePath());
    SpremiNedavne(popis);
    OsvjeziNedavne();
  }
  return false;
}

bool TMainForm::UcitajDatoteku(const QString& datoteka) {
  TObrazac O = ProcitajObrazac();
  const std::string greska = UcitajProjekt(QFile::encodeName(datoteka).toStdString(), O);
  if (!greska.empty()) {
    FDijalozi->Greska(this, QString::fromStdString(greska));
    return false;
  }
  PostaviObrazac(O);
  PostaviDatoteku(datoteka);
  NaredbaProracunaj();
  return true;
}

void TMainForm::SpremiPostavke() {
  SpremiPostavkeProzora({saveGeometry(), K.Razdjelnik->saveState()});
}

void TMainForm::closeEvent(QCloseEvent* e) {
  // Closed while LibreOffice converts the report: it is stopped and its folder removed first;
  // the window closes when the conversion has returned (IzvjestajUDatoteku).
  if (FPrekidPdf) {
    FPrekidPdf->Prekini();
    FZatvoriNakonPdf = true;
    e->ignore();
    return;
  }
  if (!SmijeOdbacitiObrazac()) {
    e->ignore();
    return;
  }
  SpremiPostavke();
  e->accept();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* e) {
  if (!ProjektIzPovlacenja(e->mimeData()).isEmpty()) e->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* e) {
  const QString datoteka = ProjektIzPovlacenja(e->mimeData());
  if (datoteka.isEmpty()) return;
  e->acceptProposedAction();
  OtvoriDatoteku(datoteka);
}

bool TMainForm::eventFilter(QObject* o, QEvent* e) {
  // A field would take a dragged file as text; a project file goes to the window instead.
  if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
    auto* d = static_cast<QDragMoveEvent*>(e);
    if (!ProjektIzPovlacenja(d->mimeData()).isEmpty()) {
      d->acceptProposedAction();
      return true;
    }
  } else if (e->type() == QEvent::Drop) {
    auto* d = static_cast<QDropEvent*>(e);
    if (!ProjektIzPovlacenja(d->mimeData()).isEmpty()) {
      dropEvent(d);
      return true;
    }
  }
  return QMainWindow::eventFilter(o, e);
}
