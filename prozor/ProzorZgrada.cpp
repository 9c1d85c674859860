// The building's dialog and the command "Zgrada…". The batch runs outside the window, on a
// thread of the dialog: the joints are calculated (or designed) and written by the same code as
// the command line's zgrada, and the dialog only shows its progress and its schedule.
#include "ProzorZgrada.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>
#include <filesystem>
#include <new>
#include <optional>

#include "BojePresude.h"
#include "Dijalozi.h"
#include "GlavniProzor.h"
#include "Izvjestaj.h"
#include "PdfIzvjestaj.h"
#include "UcitajSpoj.h"

namespace {

// Converts a batch string for display, reading it as UTF-8.
QString Tekst(const std::string& s) {
  return QString::fromStdString(s);
}

// Turns a path typed or chosen in the dialog into the local 8-bit file-name encoding, so the batch
// can open it with standard streams; OtvoriRed reverses it with decodeName.
std::string Put(const QString& datoteka) {
  return QFile::encodeName(datoteka).toStdString();
}

// A line for a path with the button that chooses it.
QHBoxLayout* RedPuta(QLineEdit* polje, QPushButton* gumb) {
  // The path field takes the stretch, so only the field widens with the dialog and the button
  // keeps its size.
  auto* red = new QHBoxLayout;
  red->addWidget(polje, 1);
  red->addWidget(gumb);
  return red;
}

}  // namespace

// Builds the form, the progress row and the schedule, then connects the buttons; FObrazac keeps
// its own copy of the form's joint, so the template cannot change while the dialog is open.
TDijalogZgrade::TDijalogZgrade(QWidget* roditelj, TDijalozi& dijalozi, const TObrazac& obrazac,
                               const QString& mapa, const std::string& libreOffice)
    : QDialog(roditelj), FDijalozi(dijalozi), FObrazac(obrazac), FLibreOffice(libreOffice) {
  setWindowTitle(QStringLiteral("Zgrada"));
  auto* stupac = new QVBoxLayout(this);
  auto* obrazacUlaza = new QFormLayout;

  FReakcije = new QLineEdit(this);
  auto* odaberiReakcije = new QPushButton(QStringLiteral("…"), this);
  obrazacUlaza->addRow(QStringLiteral("Tablica reakcija"), RedPuta(FReakcije, odaberiReakcije));

  FPredlozakObrasca = new QRadioButton(QStringLiteral("spoj u obrascu"), this);
  FPredlozakDatoteke = new QRadioButton(QStringLiteral("datoteka"), this);
  // The joint in the form is the template until a file is typed or chosen.
  FPredlozakObrasca->setChecked(true);
  FDatotekaPredloska = new QLineEdit(this);
  auto* odaberiPredlozak = new QPushButton(QStringLiteral("…"), this);
  auto* predlozak = new QHBoxLayout;
  predlozak->addWidget(FPredlozakObrasca);
  predlozak->addWidget(FPredlozakDatoteke);
  predlozak->addLayout(RedPuta(FDatotekaPredloska, odaberiPredlozak), 1);
  obrazacUlaza->addRow(QStringLiteral("Predložak"), predlozak);

  FMapa = new QLineEdit(this);
  auto* odaberiMapu = new QPushButton(QStringLiteral("…"), this);
  obrazacUlaza->addRow(QStringLiteral("Izlazna mapa"), RedPuta(FMapa, odaberiMapu));

  FProvjeri = new QRadioButton(QStringLiteral("provjeri spojeve predloška"), this);
  FDimenzioniraj = new QRadioButton(
      QStringLiteral("dimenzioniraj svaki spoj (najlakši koji zadovoljava)"), this);
  FProvjeri->setChecked(true);
  auto* nacin = new QHBoxLayout;
  nacin->addWidget(FProvjeri);
  nacin->addWidget(FDimenzioniraj);
  nacin->addStretch(1);
  obrazacUlaza->addRow(QStringLiteral("Proračun"), nacin);

  // The item order matters: Pokreni maps index 1 to Docx, 2 to Pdf and anything else to no
  // reports.
  FIzvjestaji = new QComboBox(this);
  FIzvjestaji->addItems(
      {QStringLiteral("bez izvještaja"), QStringLiteral("Word (.docx)"), QStringLiteral("PDF")});
  obrazacUlaza->addRow(QStringLiteral("Izvještaji"), FIzvjestaji);
  stupac->addLayout(obrazacUlaza);

  auto* tijek = new QHBoxLayout;
  FPokreni = new QPushButton(QStringLiteral("Pokreni"), this);
  tijek->addWidget(FPokreni);
  FNapredak = new QProgressBar(this);
  // A range of 0 to 1 shows an empty bar; a range of 0 to 0 would make QProgressBar show a busy
  // indicator instead, which is why every later range has at least 1 as its maximum.
  FNapredak->setRange(0, 1);
  FNapredak->setValue(0);
  tijek->addWidget(FNapredak, 1);
  FOdustani = new QPushButton(QStringLiteral("Odustani"), this);
  FOdustani->setEnabled(false);
  tijek->addWidget(FOdustani);
  stupac->addLayout(tijek);
  FPoruka = new QLabel(this);
  FPoruka->setWordWrap(true);
  // Batch messages and file names are shown as typed, never read as rich text.
  FPoruka->setTextFormat(Qt::PlainText);
  stupac->addWidget(FPoruka);

  FRaspored = new QTableWidget(this);
  FRaspored->setSelectionBehavior(QAbstractItemView::SelectRows);
  FRaspored->setSelectionMode(QAbstractItemView::SingleSelection);
  FRaspored->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FRaspored->verticalHeader()->hide();
  FRaspored->horizontalHeader()->setStretchLastSection(true);
  FRaspored->setToolTip(QStringLiteral("Dvostruki klik otvara spoj"));
  stupac->addWidget(FRaspored, 1);
  auto* gumbi = new QDialogButtonBox(QDialogButtonBox::Close, this);
  stupac->addWidget(gumbi);

  connect(gumbi, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(FPokreni, &QPushButton::clicked, this, [this] { Pokreni(); });
  connect(FOdustani, &QPushButton::clicked, this, [this] { Odustani(); });
  connect(FRaspored, &QTableWidget::cellDoubleClicked, this, [this](int red) { OtvoriRed(red); });
  // textEdited fires only on the user's typing, not on setText, so filling the field from the
  // chooser does not depend on it.
  connect(FDatotekaPredloska, &QLineEdit::textEdited, this,
          [this] { FPredlozakDatoteke->setChecked(true); });
  connect(odaberiReakcije, &QPushButton::clicked, this, [this, mapa] {
    const QString d = FDijalozi.DatotekaZaOtvaranje(
        this, {QStringLiteral("Tablica reakcija"),
               QStringLiteral("Tablica reakcija (*.csv *.tsv *.txt)"), QString(), mapa});
    if (!d.isEmpty()) FReakcije->setText(d);
  });
  connect(odaberiPredlozak, &QPushButton::clicked, this, [this, mapa] {
    const QString d = FDijalozi.DatotekaZaOtvaranje(
        this, {QStringLiteral("Predložak spoja"), QStringLiteral("Podaci sidrenja (*.sid)"),
               QString(), mapa});
    if (d.isEmpty()) return;
    FDatotekaPredloska->setText(d);
    FPredlozakDatoteke->setChecked(true);
  });
  connect(odaberiMapu, &QPushButton::clicked, this, [this, mapa] {
    const QString d =
        FDijalozi.MapaZaIzlaz(this, {QStringLiteral("Izlazna mapa"), QString(), QString(), mapa});
    if (!d.isEmpty()) FMapa->setText(d);
  });

  // The progress the batch leaves in the atomics, shown ten times a second.
  FOsvjezi = new QTimer(this);
  FOsvjezi->setInterval(100);
  // Runs on the interface thread. The counts are atomics, but the file name is a std::string that
  // the worker writes through I.Pisem, so it is read under the same mutex.
  connect(FOsvjezi, &QTimer::timeout, this, [this] {
    FNapredak->setRange(0, std::max(1, FUkupno.load()));
    FNapredak->setValue(FGotovo.load());
    const std::lock_guard<std::mutex> z(FZapisujem);
    if (!FDatotekaUPisanju.empty())
      FPoruka->setText(QStringLiteral("Zapisujem ") + Tekst(FDatotekaUPisanju));
  });
  resize(900, 520);
}

// Reached with a live thread only if the dialog is destroyed without done. Stopping the conversion
// in hand keeps wait from blocking until that conversion ends.
TDijalogZgrade::~TDijalogZgrade() {
  if (!FDretva) return;
  FStani = true;
  if (FPrekidPdf) FPrekidPdf->Prekini();
  FDretva->wait();
  delete FDretva;
}

// Zavrsi waits for the thread and clears FDretva, so the destructor later returns at once.
void TDijalogZgrade::done(int r) {
  // Closed while it runs: a conversion in hand is stopped too, and the dialog waits for the
  // thread; what was written stays whole.
  if (FDretva) {
    FStani = true;
    if (FPrekidPdf) FPrekidPdf->Prekini();
    Zavrsi();
  }
  QDialog::done(r);
}

// The checks run in order and the first failure is the message. A file template is loaded over the
// copy of the form's joint, and the reactions are read last. An empty QString means both outputs
// are filled.
QString TDijalogZgrade::PripremiUlaz(TObrazac& predlozak,
                                     std::vector<TReakcijeSpoja>& reakcije) const {
  if (FReakcije->text().trimmed().isEmpty()) return QStringLiteral("Zadajte tablicu reakcija.");
  if (FMapa->text().trimmed().isEmpty()) return QStringLiteral("Zadajte izlaznu mapu.");
  predlozak = FObrazac;
  if (FPredlozakDatoteke->isChecked()) {
    if (FDatotekaPredloska->text().trimmed().isEmpty())
      return QStringLiteral("Zadajte datoteku predloška.");
    if (const std::string g =
            UcitajObrazac(Put(FDatotekaPredloska->text()), std::nullopt, predlozak);
        !g.empty())
      return Tekst(g);
  }
  if (const std::string g = UveziReakcije(Put(FReakcije->text()), reakcije); !g.empty())
    return Tekst(g);
  return {};
}

void TDijalogZgrade::Pokreni() {
  // A second press while a run is going is ignored.
  if (FDretva) return;
  TObrazac predlozak;
  std::vector<TReakcijeSpoja> reakcije;
  if (const QString g = PripremiUlaz(predlozak, reakcije); !g.isEmpty()) {
    FPoruka->setText(g);
    return;
  }
  FStani = false;
  FGotovo = 0;
  // Until the batch reports through P.Napredak, the total is the number of reaction rows read.
  FUkupno = static_cast<int>(reakcije.size());
  FDatotekaUPisanju.clear();
  FGreskaRada.clear();
  FMapaRada = Put(FMapa->text());
  FZgrada = {};
  FSpojRetka.clear();
  FRaspored->clear();
  FRaspored->setRowCount(0);
  FRaspored->setColumnCount(0);
  FPoruka->clear();
  FNapredak->setRange(0, std::max(1, FUkupno.load()));
  FNapredak->setValue(0);
  FPokreni->setEnabled(false);
  FOdustani->setEnabled(true);
  // The result lives in a shared object that the thread's lambda also holds, so it outlives
  // whichever side finishes first; Zavrsi reads it only after the thread has ended.
  FNovaZgrada = std::make_shared<TZgrada>();
  FPrekidPdf = std::make_unique<TPrekidPretvorbe>();

  TPostavkeZgrade P;
  P.Dimenzioniraj = FDimenzioniraj->isChecked();
  P.Odustani = &FStani;
  // Called on the worker thread, so it writes only the atomics that the timer polls.
  P.Napredak = [this](int gotovo, int ukupno) {
    FUkupno = ukupno;
    FGotovo = gotovo;
  };
  TIzlazZgrade I;
  const int izvjestaji = FIzvjestaji->currentIndex();
  I.Izvjestaji = izvjestaji == 1   ? TIzlazZgrade::Docx
                 : izvjestaji == 2 ? TIzlazZgrade::Pdf
                                   : TIzlazZgrade::Bez;
  I.Datum = DanasnjiDatum();
  I.Odustani = &FStani;
  I.Pisem = [this](const std::string& datoteka) {
    const std::lock_guard<std::mutex> z(FZapisujem);
    FDatotekaUPisanju = datoteka;
  };
  // The lambda holds a raw pointer to FPrekidPdf, which is why Zavrsi resets it only after wait. A
  // conversion that returned no error but was interrupted is still reported as interrupted, so it
  // is not taken as a finished PDF.
  I.UPdf = [this, lo = FLibreOffice, prekid = FPrekidPdf.get()](const std::string& docx,
                                                                std::string& pdf) {
    std::string e = DocxUPdf(docx, pdf, lo, 180, prekid);
    if (e.empty() && prekid->Prekinuto()) e = TekstPrekinutePretvorbe;
    return e;
  };
  // The thread reads its own copies and writes only the result and the message, which the
  // interface thread reads after waiting for it.
  FDretva = QThread::create([this, predlozak = std::move(predlozak), R = std::move(reakcije),
                             P = std::move(P), I = std::move(I), mapa = FMapaRada,
                             rezultat = FNovaZgrada]() mutable {
    // Exceptions are caught here because one escaping the thread's function would end the program;
    // they become the run's message instead.
    try {
      *rezultat = ProracunajZgradu(predlozak, R, P);
      // prodeno starts at the joint count and is handed to ZapisiZgradu through I.Prodeno. If it
      // comes back as 6 of 10, joints 6 to 9 are marked not done and the building as stopped.
      std::size_t prodeno = rezultat->Spojevi.size();
      I.Prodeno = &prodeno;
      FGreskaRada = ZapisiZgradu(mapa, *rezultat, predlozak.Polja[plGrad], I);
      // The joints the writing did not reach are not in the schedule.
      for (std::size_t j = prodeno; j < rezultat->Spojevi.size(); ++j) {
        rezultat->Spojevi[j].Gotov = false;
        rezultat->Odustao = true;
      }
    } catch (const std::bad_alloc&) {
      FGreskaRada = "Proračun zgrade je prekinut: nema dovoljno memorije.";
    } catch (const std::exception& e) {
      FGreskaRada = std::string("Proračun zgrade je prekinut: ") + e.what();
    }
  });
  // Example: run 1 is ended by CekajKraj and run 2 is started; run 1's queued finished signal then
  // carries generation 1 while FGeneracija is 2, so it is ignored.
  const int generacija = ++FGeneracija;
  connect(FDretva, &QThread::finished, this, [this, generacija] {
    // A run already ended by waiting for it may still deliver its signal.
    if (generacija == FGeneracija) Zavrsi();
  });
  // The timer starts before the thread, so the earliest progress is polled.
  FOsvjezi->start();
  FDretva->start();
}

void TDijalogZgrade::Odustani() {
  // The batch ends after the joint in hand, calculated or written; Zavrsi shows it.
  if (FDretva) FStani = true;
}

// Zavrsi blocks on wait, so this returns only once the run has ended and its schedule is shown.
void TDijalogZgrade::CekajKraj() {
  Zavrsi();
}

// The steps must come in this order: wait, then reset the interrupter, then take the result.
// Reading FNovaZgrada or FGreskaRada before wait would race with the worker.
void TDijalogZgrade::Zavrsi() {
  if (!FDretva) return;
  FDretva->wait();
  delete FDretva;
  FDretva = nullptr;
  FOsvjezi->stop();
  FPrekidPdf.reset();
  FZgrada = std::move(*FNovaZgrada);
  FNovaZgrada.reset();
  FPokreni->setEnabled(true);
  FOdustani->setEnabled(false);
  int zapisano = 0;
  // Each joint whose Gotov is true adds 1, so zapisano is the number of joints written.
  for (const TSpojZgrade& S : FZgrada.Spojevi) zapisano += S.Gotov;
  // The maximum is at least 1, so an empty building still shows a normal bar rather than a busy
  // indicator.
  FNapredak->setRange(0, std::max(1, static_cast<int>(FZgrada.Spojevi.size())));
  FNapredak->setValue(zapisano);
  PrikaziRaspored();
  QString poruka;
  // An error from the run replaces the summary entirely.
  if (!FGreskaRada.empty()) {
    poruka = Tekst(FGreskaRada);
  } else {
    const QString raspored = QDir::toNativeSeparators(
        Tekst((std::filesystem::path(FMapaRada) / "raspored.csv").string()));
    poruka = QStringLiteral("Spojeva: %1; raspored je zapisan u %2 i raspored.docx.")
                 .arg(zapisano)
                 .arg(raspored);
    if (FZgrada.Odustao)
      poruka += QStringLiteral(" Prekinuto: zapisano je %1 od %2 spojeva.")
                    .arg(zapisano)
                    .arg(FZgrada.Spojevi.size());
  }
  FPoruka->setText(poruka);
}

// Only joints marked Gotov get a row, and FSpojRetka maps each row to its joint. Example: with
// joints 0 to 4, where 1 and 3 are not Gotov, FSpojRetka is {0, 2, 4}, so row 1 is joint 2.
void TDijalogZgrade::PrikaziRaspored() {
  const std::vector<std::string> zaglavlje = ZaglavljeRasporeda();
  QStringList glave;
  for (const std::string& z : zaglavlje) glave << Tekst(z);
  FRaspored->setColumnCount(static_cast<int>(zaglavlje.size()));
  FRaspored->setHorizontalHeaderLabels(glave);
  FSpojRetka.clear();
  for (int j = 0; j < static_cast<int>(FZgrada.Spojevi.size()); ++j)
    if (FZgrada.Spojevi[j].Gotov) FSpojRetka.push_back(j);
  FRaspored->setRowCount(static_cast<int>(FSpojRetka.size()));
  for (int r = 0; r < FRaspored->rowCount(); ++r) {
    const TSpojZgrade& S = FZgrada.Spojevi[FSpojRetka[r]];
    const std::vector<std::string> celije = RedakRasporeda(S);
    // A state other than the two that pass shows red.
    const QColor boja = S.Stanje == TStanjeSpoja::Zadovoljava           ? Zelena
                        : S.Stanje == TStanjeSpoja::ZadovoljavaUzUvjete ? Jantarna
                                                                        : Crvena;
    for (int c = 0; c < static_cast<int>(celije.size()); ++c) {
      auto* celija = new QTableWidgetItem(Tekst(celije[c]));
      // Only the last cell is coloured, and it repeats its text as a tooltip because the stretched
      // column can cut it short.
      if (c + 1 == static_cast<int>(celije.size())) {
        celija->setForeground(boja);
        celija->setToolTip(celija->text());
      }
      FRaspored->setItem(r, c, celija);
    }
  }
  FRaspored->resizeColumnsToContents();
}

void TDijalogZgrade::OtvoriRed(int red) {
  // Rows can also be opened directly through this public method, so the index is checked against
  // the map rather than trusted.
  if (red < 0 || red >= static_cast<int>(FSpojRetka.size())) return;
  const TSpojZgrade& S = FZgrada.Spojevi[FSpojRetka[red]];
  // A joint whose rows are faulty has no project file.
  if (!S.ImaObrazac) return;
  // The file is the joint's name with .sid in the run's output folder, decoded back from the local
  // file-name encoding.
  FOdabrana = QFile::decodeName(
      (std::filesystem::path(FMapaRada) / (S.ImeDatoteke + ".sid")).string().c_str());
  // accept goes through done, which finds no thread by now, because rows exist only after Zavrsi.
  accept();
}

void TMainForm::NaredbaZgrada() {
  // The choosers open in the folder of the last file, or in the home folder when there is none.
  const QString mapa =
      FZadnjaDatoteka.isEmpty() ? QDir::homePath() : QFileInfo(FZadnjaDatoteka).absolutePath();
  TDijalogZgrade d(this, *FDijalozi, ProcitajObrazac(), mapa, FLibreOffice);
  // The window opens a file only when FDijalozi->Zgrada returns true and a row was double-clicked;
  // Close leaves OdabranaDatoteka empty.
  if (!FDijalozi->Zgrada(this, d) || d.OdabranaDatoteka().isEmpty()) return;
  OtvoriDatoteku(d.OdabranaDatoteka());
}
