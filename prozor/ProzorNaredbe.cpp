// The calculation on every change of the form, the calculate command, the report commands and
// "O programu". The window only gathers the form, hands it to the calculation and shows what
// came back, coloured by the kinds the summary gives its lines; the joint is judged outside it.
#include "GlavniProzor.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <thread>

#include "BojePresude.h"
#include "DodatakIzvjestaja.h"
#include "Izvjestaj.h"
#include "ModelKombinacija.h"
#include "PdfIzvjestaj.h"
#include "PoljaGresaka.h"
#include "Presuda.h"
#include "Proracun.h"
#include "Sazetak.h"
#include "SigurnoPisanje.h"
#include "SlikaUPng.h"
#include "Tvrtka.h"
#include "UcitajSpoj.h"
#include "WordIzvjestaj.h"
#include "Zauzeto.h"

namespace {

// The widest the verdict of the status line gets; a longer one takes two lines.
constexpr int NajvecaSirinaPresude = 600;

// The background of a field or list whose value the calculation cannot take.
const QColor PozadinaPogreske(0xff, 0xd6, 0xd6);

const char* const SvojstvoPogreske = "neispravno";

}  // namespace

bool TMainForm::Oznaceno(const QWidget* w) {
  return w->property(SvojstvoPogreske).toBool();
}

void TMainForm::PromjenaObrasca() {
  if (FPostavljam) return;
  Preracunaj();
  OsvjeziNaslov();
}

bool TMainForm::Preracunaj() {
  const TObrazac O = ProcitajObrazac();
  std::vector<std::pair<QWidget*, QString>> oznake;
  std::vector<std::string> poruke;
  TUlaz U;
  for (const TGreskaPolja& g : PrikupiUlaz(O, U)) {
    poruke.push_back(g.Poruka);
    oznake.push_back({K.Polja[g.Polje], QString::fromStdString(g.Poruka)});
  }
  // A bad cell of the combinations is reported as a bad field is; row 1's loads are the fields,
  // whose messages are already there.
  std::vector<TGreskaCelije> celije = GreskeCelija(KombinacijeObrasca(O));
  for (const TGreskaCelije& g : celije)
    if (g.Kombinacija > 0 || g.Stupac == StupacNaziva) poruke.push_back(g.Poruka);
  // Every combination, the envelope, and the governing combination in the input and result
  // the sketches and the report show.
  TSpoj S;
  if (poruke.empty()) {
    S = IzracunajObrazac(O);
    // The combinations themselves can stop the calculation (two of the same name).
    if (!S.Greska.empty()) poruke.push_back(S.Greska);
    // A combination whose loads give no finite result: its four load cells are bad (and for
    // row 1 the fields that are its loads), with the envelope's message.
    for (const TGreskaOvojnice& g : S.Ovojnica.Greske) {
      if (g.Kombinacija < 0) continue;
      for (int s = sNEd; s <= sVEdy; ++s) {
        celije.push_back({g.Kombinacija, s, g.Poruka});
        if (g.Kombinacija == 0)
          oznake.push_back({K.Polja[PoljaPrveKombinacije[s]], QString::fromStdString(g.Poruka)});
      }
    }
  }
  OznaciCelije(celije);
  FPoruke.clear();
  for (const std::string& p : poruke) FPoruke << QString::fromStdString(p);
  OznaciKontrole(oznake);
  if (!poruke.empty()) {
    // Results of values no longer in the form are not shown in the memo; the sketch stays,
    // greyed as out of date.
    FIzracunato = false;
    PrikaziSazetak(TablicaBezRezultata(poruke));
    PrikaziPresudu(QStringLiteral("NEMA REZULTATA: ispravite označena polja"), Crvena);
    K.Krutost->clear();
    FModelKombinacija->PostaviStanja({});
    K.PlocaSkice->update();
    OsvjeziIzborKombinacije();
    NakonProracuna();
    return false;
  }
  FUlaz = std::move(S.Ulaz);
  FRez = std::move(S.Rez);
  FOvojnica = std::move(S.Ovojnica);
  FKombinacijeProracuna = std::move(S.Kombinacije);
  FIzracunato = FOvojnica.Ok;
  if (FIzracunato) FSkica = TSkicaSpoja{FUlaz, FRez};
  for (const TGreskaOvojnice& greska : FOvojnica.Greske) {
    if (!greska.Greska) continue;
    const TPoljaGreske kontrole = PoljaGreske(*greska.Greska);
    const QString tekst = QString::fromStdString(greska.Poruka);
    for (TPolje i : kontrole.Polja) oznake.push_back({K.Polja[i], tekst});
    for (TPopis p : kontrole.Popisi) oznake.push_back({K.Popisi[p], tekst});
  }
  OznaciKontrole(oznake);
  PrikaziSazetak(TablicaSazetka(FOvojnica, FKombinacijeProracuna, FRez));
  K.Krutost->setText(QString::fromStdString(KlasaKrutosti(FOvojnica)));
  // Green for a joint shown safe, amber for one that passes while a warning voids the model.
  const TPresuda presuda = PresudaSpoja(FOvojnica.MaxEta, FOvojnica.VrsteUpozorenja);
  PrikaziPresudu(QString::fromStdString(PresudaSazetka(FOvojnica, FKombinacijeProracuna, FRez)),
                 FOvojnica.Ok ? BojaPresude(presuda) : Crvena);
  // Each combination's largest utilisation and state in its row of the table.
  std::vector<TStanjeRetka> stanja;
  if (FOvojnica.Ok) {
    stanja.reserve(FOvojnica.Kombinacije.size());
    for (const TStanjeKombinacije& k : FOvojnica.Kombinacije)
      stanja.push_back({k.MaxEta, PresudaSpoja(k.MaxEta, k.VrsteUpozorenja)});
  }
  FModelKombinacija->PostaviStanja(std::move(stanja));
  OsvjeziIzborKombinacije();
  K.PlocaSkice->update();
  NakonProracuna();
  return true;
}

void TMainForm::OznaciKontrole(const std::vector<std::pair<QWidget*, QString>>& oznake) {
  std::map<QWidget*, QStringList> poruke;
  for (const auto& [w, tekst] : oznake)
    if (!poruke[w].contains(tekst)) poruke[w] << tekst;
  auto oznaci = [&](QWidget* w) {
    const auto it = poruke.find(w);
    const bool pogreska = it != poruke.end();
    if (!pogreska && !Oznaceno(w)) return;
    w->setProperty(SvojstvoPogreske, pogreska);
    w->setToolTip(pogreska ? it->second.join(QLatin1Char('\n')) : QString());
    QPalette boje;  // an empty palette: the control takes its parent's again
    if (pogreska) {
      boje = w->palette();
      boje.setColor(QPalette::Base, PozadinaPogreske);
      boje.setColor(QPalette::Button, PozadinaPogreske);
    }
    w->setPalette(boje);
  };
  for (QLineEdit* e : K.Polja) oznaci(e);
  for (QComboBox* c : K.Popisi) oznaci(c);
  OsvjeziNekoristeneKontrole();
}

void TMainForm::PrikaziPresudu(const QString& tekst, const QColor& boja) {
  // As wide as its text on one line, at most NajvecaSirinaPresude, beyond which it breaks onto
  // its second line: the stiffness, the plate thickness and the status line's own messages keep
  // their room in the window of PocetnaVelicina.
  const int sirina = K.Presuda->fontMetrics().horizontalAdvance(tekst) + 2 * K.Presuda->margin();
  K.Presuda->setFixedWidth(qMin(sirina + 1, NajvecaSirinaPresude));
  K.Presuda->setText(tekst);
  QPalette boje = K.Presuda->palette();
  boje.setColor(QPalette::WindowText, boja);
  K.Presuda->setPalette(boje);
}

void TMainForm::NaredbaProracunaj() {
  // The same calculation as on every change; the command also says what stopped it, the
  // first field without a number.
  if (!Preracunaj()) FDijalozi->Greska(this, FPoruke.constFirst());
}

void TMainForm::NaredbaOProgramu() {
  FDijalozi->OProgramu(
      this, QStringLiteral("O programu"),
      QStringLiteral("<h3>Dunvek %1</h3>"
                     "<p>Sidrenje čeličnog stupa u betonski temelj: ploča, varovi, sidra s glavom, "
                     "podlivka i temelj.</p>"
                     "<p>Proračun prema normama:</p>"
                     "<ul><li>HRN EN 1993-1-8: proračun spojeva čeličnih konstrukcija</li>"
                     "<li>HRN EN 1992-4: sidrenje u betonu</li>"
                     "<li>HRN EN 1992-1-1: proračun betonskih konstrukcija</li></ul>")
          .arg(QStringLiteral(DUNVEK_VERZIJA)));
}

void TMainForm::NaredbaIzvjestaj() {
  IzvjestajUDatoteku(false);
}

void TMainForm::NaredbaIzvjestajPdf() {
  IzvjestajUDatoteku(true);
}

std::string TMainForm::PretvoriUPdf(const std::string& docx, std::string& pdf) {
  statusBar()->showMessage(QString::fromUtf8(TekstPretvorbe));
  const TPrekidPretvorbe prekid;
  std::string greska;
  int signal = 0;
  {
    const TPrekidSignalom signali(prekid);
    QEventLoop petlja;
    FPrekidPdf = &prekid;
    std::thread nit([&] {
      greska = DocxUPdf(docx, pdf, FLibreOffice, 180, &prekid);
      QMetaObject::invokeMethod(&petlja, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Window events (a repaint, the close button) go on; clicks and keys wait, so that no other
    // command starts meanwhile.
    petlja.exec(QEventLoop::ExcludeUserInputEvents);
    nit.join();
    FPrekidPdf = nullptr;
    signal = signali.Signal();
  }
  statusBar()->clearMessage();
  if (signal != 0) {
    // SIGINT or SIGTERM ends the program as it would have, once LibreOffice is stopped and its
    // folder removed; with the status of a file not written, as the command line gives.
    std::fputs((std::string(TekstPrekinutePretvorbe) + "\n").c_str(), stderr);
    std::_Exit(3);
  }
  return greska;
}

TNaslovnica TMainForm::NaslovnicaIzvjestaja() {
  // The firm as "Postavke…" keeps it; none entered yet is no fault.
  TTvrtka T;
  const std::string datoteka = DatotekaTvrtke();
  std::string poruka;
  if (!datoteka.empty() && QFileInfo::exists(QString::fromStdString(datoteka)))
    poruka = UcitajTvrtku(datoteka, T);
  std::string upozorenje;
  TNaslovnica n = NaslovnicaSpoja(
      T, ProcitajObrazac(),
      [](const std::string& slika, std::string& greska) { return SlikaUPng(slika, 600, greska); },
      upozorenje);
  if (!upozorenje.empty()) poruka += (poruka.empty() ? "" : "\n") + upozorenje;
  if (!poruka.empty()) FDijalozi->Upozorenje(this, QString::fromStdString(poruka));
  return n;
}

void TMainForm::IzvjestajUDatoteku(bool uPdf) {
  NaredbaProracunaj();
  if (!FIzracunato) {
    FDijalozi->Upozorenje(
        this, QStringLiteral("Izvještaj nije moguć dok postoje pogreške u ulaznim podacima."));
    return;
  }
  const QString mapa =
      FZadnjaDatoteka.isEmpty() ? QDir::homePath() : QFileInfo(FZadnjaDatoteka).absolutePath();
  const TUpitDatoteke upit{
      QStringLiteral("Spremi izvještaj"),
      uPdf ? QStringLiteral("PDF dokument (*.pdf)") : QStringLiteral("Word dokument (*.docx)"),
      uPdf ? QStringLiteral("pdf") : QStringLiteral("docx"),
      QDir(mapa).filePath(
          QString::fromStdString(ZadanoImeIzvjestaja(FUlaz.Ozn, uPdf ? ".pdf" : ".docx")))};
  const QString datoteka = FDijalozi->DatotekaZaSpremanje(this, upit, true);
  if (datoteka.isEmpty()) return;
  const TNaslovnica naslovnica = NaslovnicaIzvjestaja();

  QString greska;
  {
    TZauzeto zauzeto;
    try {
      TDodatakIzvjestaja dodatak = DodatakIzObrasca(ProcitajObrazac(), FKombinacijeProracuna,
                                                    &FOvojnica, FOvojnica.Mjerodavna);
      dodatak.Naslovnica = naslovnica;
      const std::optional<TDijagram> dijagram = DijagramZaIzvjestaj();
      if (dijagram) dodatak.Dijagram = &*dijagram;
      std::string bajtovi = IzvjestajUWordBajtovi(FUlaz, FRez, DanasnjiDatum(), dodatak);
      std::string pdf;
      // The same document, converted; nothing is written when LibreOffice fails.
      if (uPdf) greska = QString::fromStdString(PretvoriUPdf(bajtovi, pdf));
      // Closed while LibreOffice ran: nothing is written, and the window closes as asked.
      if (FZatvoriNakonPdf) {
        FZatvoriNakonPdf = false;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
      }
      if (greska.isEmpty())
        greska = QString::fromStdString(
            ZapisiIzlaz(QFile::encodeName(datoteka).toStdString(), uPdf ? pdf : bajtovi));
    } catch (const std::exception& e) {
      greska = QString::fromStdString(e.what());
    } catch (...) {
      greska = QStringLiteral("nepoznata pogreška");
    }
  }
  if (!greska.isEmpty()) {
    FDijalozi->Greska(this, (uPdf ? QStringLiteral("Greška pri ispisu u PDF: ")
                                  : QStringLiteral("Greška pri ispisu u Word: ")) +
                                greska);
    return;
  }
  const QString gdje = QDir::toNativeSeparators(datoteka);
  if (FDijalozi->OtvoriDokument(datoteka))
    statusBar()->showMessage(QStringLiteral("Izvještaj je spremljen u ") + gdje);
  else
    statusBar()->showMessage(QStringLiteral("Izvještaj je spremljen u ") + gdje +
                             QStringLiteral(" (nijedan program ga nije otvorio)"));
}
