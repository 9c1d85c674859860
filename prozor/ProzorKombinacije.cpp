// The load combinations in the window: the table of the "Opterećenja" tab with its commands (add,
// remove, move, paste from a spreadsheet, import a CSV or TSV file), row 1 kept equal to the NEd,
// MEd and VEd fields, the bad cells marked like bad fields, and the list above the sketch that
// chooses the combination the sketches draw.
#include "GlavniProzor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <map>

#include "ModelKombinacija.h"
#include "UvozKombinacija.h"

namespace {
// Index of the loads tab in K.Stranice and FSljedeciRed; the build below reads and advances the
// free row of that page through it.
constexpr int KarticaOpterecenja = 3;
// Pixel sizes of the tab's layout; with these values the six buttons end at x = 8 + 50+4 + 50+4 +
// 46+4 + 46+4 + 56+4 + 58 = 334, which is where the table, 8 + 326, also ends.
constexpr int LijevoTablice = 8;
constexpr int SirinaTablice = 326;
constexpr int VisinaGumba = 24;
constexpr int RazmakGumba = 4;
constexpr int VisinaTablice = 400;
constexpr int VisinaRedaTablice = 20;
constexpr int SirinaStupcaOpterecenja = 62;
constexpr int SirinaStupcaNaziva = 70;
constexpr int SirinaStupcaEta = 44;
constexpr int SirinaStupcaStanja = 150;
}  // namespace

// Builds the row of buttons, then the table of the model under it, from the free row of the tab;
// the next free row is left in FSljedeciRed for what the tab adds later.
void TMainForm::IzgradiKombinacije() {
  QWidget* stranica = K.Stranice[KarticaOpterecenja];
  DodajOznaku(KarticaOpterecenja,
              QStringLiteral("Kombinacije opterećenja (redak 1 su polja gore):"));
  int red = FSljedeciRed[KarticaOpterecenja];

  TKontroleKombinacija& T = K.Kombinacije;
  int lijevo = LijevoTablice;
  // Captures lijevo and red by reference, so each call places its button right of the previous one
  // and moves lijevo on by its width plus the gap.
  const auto gumb = [&](const QString& natpis, int sirina, const QString& opis,
                        const std::function<void()>& naredba) {
    auto* b = new QPushButton(natpis, stranica);
    b->setGeometry(lijevo, red, sirina, VisinaGumba);
    b->setToolTip(opis);
    connect(b, &QPushButton::clicked, this, naredba);
    lijevo += sirina + RazmakGumba;
    return b;
  };
  T.Dodaj = gumb(QStringLiteral("Dodaj"), 50, QStringLiteral("Nova kombinacija iza odabrane"),
                 [this] { NaredbaDodajKombinaciju(); });
  T.Ukloni = gumb(QStringLiteral("Ukloni"), 50, QStringLiteral("Ukloni odabranu kombinaciju"),
                  [this] { NaredbaUkloniKombinaciju(); });
  T.Gore = gumb(QStringLiteral("Gore"), 46, QStringLiteral("Pomakni odabranu kombinaciju gore"),
                [this] { NaredbaPomakniKombinaciju(-1); });
  T.Dolje = gumb(QStringLiteral("Dolje"), 46, QStringLiteral("Pomakni odabranu kombinaciju dolje"),
                 [this] { NaredbaPomakniKombinaciju(1); });
  T.Zalijepi = gumb(QStringLiteral("Zalijepi"), 56,
                    QStringLiteral("Dodaj retke kopirane iz tablice (Ctrl+V)"),
                    [this] { NaredbaZalijepiKombinacije(); });
  T.Uvezi = gumb(QStringLiteral("Uvezi..."), 58,
                 QStringLiteral("Kombinacije iz CSV ili TSV datoteke: zamijeni postojeće ili ih "
                                "dodaj"),
                 [this] { NaredbaUveziKombinacije(); });
  // Moves below the buttons: 24 + 4 + 2 = 30 pixels.
  red += VisinaGumba + RazmakGumba + 2;

  FModelKombinacija = new TModelKombinacija(this);
  // The model starts with the default form's combinations, so that row 1 agrees with the fields
  // before anything is loaded.
  FModelKombinacija->Postavi(KombinacijeObrasca(ZadaniObrazac()));
  T.Tablica = new QTableView(stranica);
  T.Tablica->setModel(FModelKombinacija);
  T.Tablica->setGeometry(LijevoTablice, red, SirinaTablice, VisinaTablice);
  T.Tablica->setSelectionMode(QAbstractItemView::SingleSelection);
  T.Tablica->setSelectionBehavior(QAbstractItemView::SelectItems);
  T.Tablica->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
  T.Tablica->verticalHeader()->setDefaultSectionSize(VisinaRedaTablice);
  // Rows of one height let the view place 100 000 of them without measuring each.
  T.Tablica->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The loads take a fixed width; the name the rest.
  QHeaderView* zaglavlje = T.Tablica->horizontalHeader();
  // The loop starts at column 1; the load columns get a fixed width of 62, and column 0 keeps
  // whatever the lines below or the default give it.
  for (int c = 1; c < BrojStupacaTablice; ++c) {
    zaglavlje->setSectionResizeMode(c, QHeaderView::Fixed);
    zaglavlje->resizeSection(c, SirinaStupcaOpterecenja);
  }
  // The results after them; the table scrolls sideways to show them whole.
  zaglavlje->setSectionResizeMode(StupacTabliceEta, QHeaderView::Fixed);
  zaglavlje->resizeSection(StupacTabliceEta, SirinaStupcaEta);
  zaglavlje->setSectionResizeMode(StupacTabliceNaziv, QHeaderView::Interactive);
  zaglavlje->resizeSection(StupacTabliceNaziv, SirinaStupcaNaziva);
  zaglavlje->resizeSection(StupacTabliceStanja, SirinaStupcaStanja);
  zaglavlje->setStretchLastSection(true);
  // A current cell from the start gives Dodaj an insertion point and the buttons a row to judge.
  T.Tablica->setCurrentIndex(FModelKombinacija->index(0, 0));
  // Ctrl+V while the table has the focus pastes rows, as the button does.
  auto* lijepi = new QAction(T.Tablica);
  lijepi->setShortcut(QKeySequence::Paste);
  // The shortcut fires only while the focus is in the table or its editor, so Ctrl+V in a field
  // keeps its usual paste.
  lijepi->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(lijepi, &QAction::triggered, this, [this] { NaredbaZalijepiKombinacije(); });
  T.Tablica->addAction(lijepi);
  FSljedeciRed[KarticaOpterecenja] = red + VisinaTablice;
}

// Connects the fields and row 1 both ways, routes other model changes to PromjenaObrasca, and
// keeps the buttons and the sketch list in step with the table.
void TMainForm::PoveziKombinacije() {
  // Row 1 and the fields are one value: an edit of either shows in the other.
  for (int s = 0; s < static_cast<int>(PoljaPrveKombinacije.size()); ++s)
    connect(K.Polja[PoljaPrveKombinacije[s]], &QLineEdit::textChanged, this,
            [this, s](const QString& t) {
              // The field's text goes into row 0 at the table column of that field.
              FModelKombinacija->PostaviTekst(0, StupacTablice(s), t.toStdString());
            });
  FModelKombinacija->Promijenjeno = [this](int red, int stupac) {
    // The code takes table column stupac as field stupac - 1, so a load edit in row 1 is written
    // back into its field rather than recalculated here.
    if (red == 0 && stupac != StupacTabliceNaziv) {
      // The field's change recalculates.
      K.Polja[PoljaPrveKombinacije[stupac - 1]]->setText(QString::fromStdString(
          TekstStupca(FModelKombinacija->Kombinacije().front(), stupac - 1)));
      return;
    }
    PromjenaObrasca();
  };
  // Any change of the current cell or of the row count can change which of Ukloni, Gore and Dolje
  // apply.
  const auto gumbi = [this] { OsvjeziGumbeKombinacija(); };
  connect(K.Kombinacije.Tablica->selectionModel(), &QItemSelectionModel::currentChanged, this,
          gumbi);
  connect(FModelKombinacija, &QAbstractItemModel::modelReset, this, gumbi);
  connect(FModelKombinacija, &QAbstractItemModel::rowsInserted, this, gumbi);
  connect(FModelKombinacija, &QAbstractItemModel::rowsRemoved, this, gumbi);
  connect(K.IzborKombinacije, &QComboBox::currentIndexChanged, this,
          [this](int k) { OdaberiKombinacijuSkice(k); });
  // A click on a row draws the sketches for that combination.
  connect(K.Kombinacije.Tablica, &QTableView::clicked, this, [this](const QModelIndex& i) {
    // The list holds the calculated combinations, whose count may differ from the model's rows, so
    // a row beyond the list is ignored.
    if (FIzracunato && i.isValid() && i.row() < K.IzborKombinacije->count())
      K.IzborKombinacije->setCurrentIndex(i.row());
  });
  OsvjeziGumbeKombinacija();
}

// Ukloni needs at least two rows, so one combination always stays for the fields; for n = 3 and
// row 2, Ukloni and Gore are on and Dolje is off, as 3 < 3 fails.
void TMainForm::OsvjeziGumbeKombinacija() {
  const TKontroleKombinacija& T = K.Kombinacije;
  const int red = T.Tablica->currentIndex().isValid() ? T.Tablica->currentIndex().row() : -1;
  const int n = FModelKombinacija->rowCount();
  T.Ukloni->setEnabled(red >= 0 && n > 1);
  T.Gore->setEnabled(red > 0);
  T.Dolje->setEnabled(red >= 0 && red + 1 < n);
}

// Copies row 1's loads into the fields with FPostavljam set, clears it, and then asks for the
// single calculation.
void TMainForm::PrvaKombinacijaUPolja() {
  // One calculation for the change of rows, not one per field.
  const TKombinacija& prva = FModelKombinacija->Kombinacije().front();
  FPostavljam = true;
  for (int s = 0; s < static_cast<int>(PoljaPrveKombinacije.size()); ++s)
    K.Polja[PoljaPrveKombinacije[s]]->setText(QString::fromStdString(TekstStupca(prva, s)));
  FPostavljam = false;
  PromjenaObrasca();
}

// Inserts after the current row, or at the end when there is none, a row with a free name and zero
// loads, and puts the cursor on its name for typing.
void TMainForm::NaredbaDodajKombinaciju() {
  QTableView* t = K.Kombinacije.Tablica;
  const int red =
      t->currentIndex().isValid() ? t->currentIndex().row() + 1 : FModelKombinacija->rowCount();
  FModelKombinacija->Umetni(
      red, {{SlobodanNazivKombinacije(FModelKombinacija->Kombinacije()), "0", "0", "0"}});
  t->setCurrentIndex(FModelKombinacija->index(red, StupacTabliceNaziv));
  PromjenaObrasca();
}

// The current cell is clamped to the rows that remain: removing the last of 4 rows, index 3,
// leaves the cursor at min(3, 2) = 2.
void TMainForm::NaredbaUkloniKombinaciju() {
  QTableView* t = K.Kombinacije.Tablica;
  const int n = FModelKombinacija->rowCount();
  if (!t->currentIndex().isValid() || n <= 1) return;
  const QModelIndex i = t->currentIndex();
  FModelKombinacija->Ukloni(i.row());
  t->setCurrentIndex(FModelKombinacija->index(std::min(i.row(), n - 2), i.column()));
  // Removing row 0 moves another combination into row 1, whose loads must then reach the fields.
  if (i.row() == 0)
    PrvaKombinacijaUPolja();
  else
    PromjenaObrasca();
}

// Zamijeni gets the upper row of the pair; moving row 0 down gives cilj = 1, swaps rows 0 and 1,
// and so sends the new row 1 to the fields.
void TMainForm::NaredbaPomakniKombinaciju(int smjer) {
  QTableView* t = K.Kombinacije.Tablica;
  const QModelIndex i = t->currentIndex();
  const int cilj = i.row() + smjer;
  if (!i.isValid() || cilj < 0 || cilj >= FModelKombinacija->rowCount()) return;
  FModelKombinacija->Zamijeni(std::min(i.row(), cilj));
  t->setCurrentIndex(FModelKombinacija->index(cilj, i.column()));
  if (cilj == 0 || i.row() == 0)
    PrvaKombinacijaUPolja();
  else
    PromjenaObrasca();
}

// Pastes one value into the current cell, or several rows, after the import step, after the
// current row or at the end.
void TMainForm::NaredbaZalijepiKombinacije() {
  QTableView* t = K.Kombinacije.Tablica;
  QString tekst = QApplication::clipboard()->text();
  while (tekst.endsWith(QLatin1Char('\n')) || tekst.endsWith(QLatin1Char('\r'))) tekst.chop(1);
  if (tekst.isEmpty()) return;
  // One value copied from a cell goes into the current cell, as an edit in place.
  if (!tekst.contains(QLatin1Char('\t')) && !tekst.contains(QLatin1Char('\n')) &&
      !tekst.contains(QLatin1Char('\r')) && t->currentIndex().isValid()) {
    // Goes through setData as an edit in place would, so Promijenjeno handles it, row 1 included.
    FModelKombinacija->setData(t->currentIndex(), tekst.trimmed(), Qt::EditRole);
    return;
  }
  // The rows are read once to refuse what is not combinations before anything is asked.
  const std::string redci = tekst.toStdString();
  std::vector<TKombinacija> novi;
  if (const std::string greska = KombinacijeIzZalijepljenog(redci, novi); !greska.empty()) {
    FDijalozi->Greska(this, QString::fromStdString(greska));
    return;
  }
  // The step reads the kept text again with the pressure sign chosen in the dialog.
  TKorakUvoza korak{
      QStringLiteral("Zalijepljeni redci"), FModelKombinacija->rowCount(), FTlakNegativan,
      [redci](bool tlakNegativan, std::vector<TKombinacija>& procitani) {
        return KombinacijeIzZalijepljenog(redci, procitani, TOpcijeUvoza{tlakNegativan});
      }};
  PrimijeniUvoz(
      korak,
      t->currentIndex().isValid() ? t->currentIndex().row() + 1 : FModelKombinacija->rowCount(),
      QStringLiteral("Dodano kombinacija: %1"));
}

// Lets the user pick a file, refuses it at once if it does not read as combinations, then hands it
// to the import step, which replaces the table or appends at the end.
void TMainForm::NaredbaUveziKombinacije() {
  const TUpitDatoteke upit{QStringLiteral("Uvezi kombinacije opterećenja"),
                           QStringLiteral("Kombinacije opterećenja (*.csv *.tsv *.txt)"),
                           {},
                           ZadnjaMapa()};
  const QString datoteka = FDijalozi->DatotekaZaOtvaranje(this, upit);
  if (datoteka.isEmpty()) return;
  // The name in the file system's 8-bit encoding, as the reading code takes a std::string.
  const std::string ime = QFile::encodeName(datoteka).toStdString();
  std::vector<TKombinacija> uvezeni;
  if (const std::string greska = UveziKombinacije(ime, uvezeni); !greska.empty()) {
    FDijalozi->Greska(this, QString::fromStdString(greska));
    return;
  }
  TKorakUvoza korak{datoteka, FModelKombinacija->rowCount(), FTlakNegativan,
                    [ime](bool tlakNegativan, std::vector<TKombinacija>& procitani) {
                      return UveziKombinacije(ime, procitani, TOpcijeUvoza{tlakNegativan});
                    }};
  PrimijeniUvoz(korak, FModelKombinacija->rowCount(), QStringLiteral("Uvezeno kombinacija: %1"));
}

// Asks the user through the step, remembers the pressure sign chosen for the next import, reads
// the rows again with it, names the nameless ones, and puts them in the table.
void TMainForm::PrimijeniUvoz(TKorakUvoza& korak, int iza, const QString& izvjesce) {
  const TOdgovorUvoza odgovor = FDijalozi->KorakUvoza(this, korak);
  if (odgovor == TOdgovorUvoza::Odustani) return;
  FTlakNegativan = korak.TlakNegativan;
  std::vector<TKombinacija> novi;
  if (const std::string greska = korak.Procitaj(korak.TlakNegativan, novi); !greska.empty()) {
    // The file changed since the step read it.
    FDijalozi->Greska(this, QString::fromStdString(greska));
    return;
  }
  const bool zamijeni = odgovor == TOdgovorUvoza::Zamijeni;
  // Rows without names get the first names free among the combinations they join.
  std::vector<TKombinacija> sve =
      zamijeni ? std::vector<TKombinacija>{} : FModelKombinacija->Kombinacije();
  // Named new rows go in first, so that a nameless row gets no name that a later named row already
  // holds.
  for (TKombinacija& k : novi)
    if (!k.Naziv.empty()) sve.push_back(k);
  for (TKombinacija& k : novi) {
    if (!k.Naziv.empty()) continue;
    k.Naziv = SlobodanNazivKombinacije(sve);
    sve.push_back(k);
  }
  // Counted before the rows are moved into the model, for the report.
  const int n = static_cast<int>(novi.size());
  QTableView* t = K.Kombinacije.Tablica;
  if (zamijeni) {
    FModelKombinacija->ZamijeniSve(std::move(novi));
    t->setCurrentIndex(FModelKombinacija->index(0, StupacTabliceNaziv));
  } else {
    FModelKombinacija->Umetni(iza, std::move(novi));
    t->setCurrentIndex(FModelKombinacija->index(iza, StupacTabliceNaziv));
  }
  statusBar()->showMessage(izvjesce.arg(n));
  // Replacing the table, or inserting at 0, changes row 1, whose loads then go into the fields.
  if (zamijeni || iza == 0)
    PrvaKombinacijaUPolja();
  else
    PromjenaObrasca();
}

// Undo and redo run through the model's history; PromjenaPovijesti puts the cursor back and
// recalculates.
void TMainForm::NaredbaPonisti() {
  PromjenaPovijesti([this] { return FModelKombinacija->Ponisti(); });
}

void TMainForm::NaredbaPonovi() {
  PromjenaPovijesti([this] { return FModelKombinacija->Ponovi(); });
}

// Runs an undo or redo step and, only when it did something, restores the cursor and recalculates.
void TMainForm::PromjenaPovijesti(const std::function<bool()>& promjena) {
  // The model is reset; the current cell stays where it was, within the rows.
  QTableView* t = K.Kombinacije.Tablica;
  // Taken before the change, as the reset of the model leaves the old index invalid.
  const QModelIndex i = t->currentIndex();
  if (!promjena()) return;
  // Clamped to the rows left: a cursor on row 5 after an undo that leaves 3 rows goes to row 2.
  const int red = std::min(i.isValid() ? i.row() : 0, FModelKombinacija->rowCount() - 1);
  t->setCurrentIndex(FModelKombinacija->index(red, i.isValid() ? i.column() : 0));
  // Row 1 may have changed: its loads into the fields, and one calculation.
  PrvaKombinacijaUPolja();
}

// Groups the messages per cell, hands them to the model, and selects the first bad cell when it is
// a new one.
void TMainForm::OznaciCelije(const std::vector<TGreskaCelije>& greske) {
  std::map<std::pair<int, int>, QString> oznake;
  for (const TGreskaCelije& g : greske) {
    const std::pair<int, int> celija{g.Kombinacija, StupacTablice(g.Stupac)};
    QString& tekst = oznake[celija];
    // Several messages for one cell share its tip, one per line.
    if (!tekst.isEmpty()) tekst += QLatin1Char('\n');
    tekst += QString::fromStdString(g.Poruka);
  }
  // The map is ordered by row, then column, so its first key is the topmost bad cell, leftmost in
  // its row.
  const std::pair<int, int> prva = oznake.empty() ? std::pair{-1, -1} : oznake.begin()->first;
  FModelKombinacija->OznaciPogreske(std::move(oznake));
  // The first bad cell is selected when it goes bad, so that the user finds it; while it stays
  // bad, the selection is left to him.
  if (prva != FPrvaLosaCelija && prva.first >= 0) {
    QTableView* t = K.Kombinacije.Tablica;
    const QModelIndex i = FModelKombinacija->index(prva.first, prva.second);
    t->setCurrentIndex(i);
    t->scrollTo(i);
  }
  // With no errors (-1, -1) is kept, so the next error that appears is selected again.
  FPrvaLosaCelija = prva;
}

// Fills the list above the sketch with the calculated combinations, or the model's while there is
// no calculation, and selects the governing one after a calculation.
void TMainForm::OsvjeziIzborKombinacije() {
  QComboBox* c = K.IzborKombinacije;
  // Rebuilding and selecting would otherwise emit currentIndexChanged and compute a sketch for
  // each step.
  const QSignalBlocker tiho(c);
  const std::vector<TKombinacija>& kombinacije =
      FIzracunato ? FKombinacijeProracuna : FModelKombinacija->Kombinacije();
  bool isti = FNaziviIzbora.size() == kombinacije.size();
  for (std::size_t k = 0; isti && k < kombinacije.size(); ++k)
    isti = FNaziviIzbora[k] == kombinacije[k].Naziv;
  // The list is rebuilt only when the names differ, so a user's choice survives calculations that
  // leave them alone.
  if (!isti) {
    FNaziviIzbora.clear();
    QStringList nazivi;
    for (const TKombinacija& k : kombinacije) {
      FNaziviIzbora.push_back(k.Naziv);
      nazivi << QString::fromStdString(k.Naziv);
    }
    c->clear();
    c->addItems(nazivi);
  }
  // After each calculation the sketches show the governing combination.
  if (FIzracunato) c->setCurrentIndex(FOvojnica.Mjerodavna);
  c->setEnabled(FIzracunato && kombinacije.size() > 1);
}

// Computes the chosen combination alone and makes it the input, result and sketch that the window
// draws; on a bad index or a failed calculation nothing changes.
void TMainForm::OdaberiKombinacijuSkice(int k) {
  if (!FIzracunato || k < 0 || k >= static_cast<int>(FKombinacijeProracuna.size())) return;
  TUlaz Uk;
  TRez R;
  std::string greska;
  // The envelope was calculated, so every cell is a number.
  if (!IzracunajKombinaciju(FUlaz, FKombinacijeProracuna[k], Uk, R, greska) || !R.Ok) return;
  FUlaz = Uk;
  FRez = R;
  FSkica = TSkicaSpoja{std::move(Uk), std::move(R)};
  K.PlocaSkice->update();
}
