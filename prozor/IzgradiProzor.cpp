// Building the window: the form, the command buttons, the five tabs filled row by row from the
// field table, the results memo and the sketch pane, the menus, keys and status line. The form
// stands at fixed places in the client area; the rows of a tab follow from the order in which
// they are added. The memo and the sketch pane at its right take what the window has beyond its
// least size.
#include "GlavniProzor.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "Katalozi.h"
#include "ModelProvjera.h"
#include "Raspored.h"
#include "Skice.h"

namespace {

constexpr int VisinaRedaPolja = 26;    // a row of a field or a list
constexpr int VisinaRedaKvacice = 24;  // a row of a check box
constexpr int PomakOznake = 3;         // a label sits this far below the top of its row
constexpr int LijevoOznake = 8;
constexpr int LijevoPolja = 200;
constexpr int SirinaPolja = 130;
constexpr int SirinaKvacice = 330;
constexpr int PrviRed = 8;
// Edits and lists are drawn no taller than their row, so that neighbouring rows never overlap.
constexpr int NajvecaVisinaPolja = VisinaRedaPolja - 2;
// The least client area: the controls reach 1002 to the right and 632 down, and a margin keeps
// them clear of the edge; below them it is narrower, so that the menu bar and the status line
// still fit the window of PocetnaVelicina. At this size the memo is 636 x 270 and the sketch box
// 636 x 288.
constexpr int NajmanjaSirina = 1010;
constexpr int NajmanjaVisina = 636;
constexpr QRect DesnoNajmanje(366, 42, 636, 590);
constexpr int VisinaMemoa = 270;
constexpr int RazmakRazdjelnika = 6;
constexpr int VisinaIzboraSkice = 21;
constexpr int RazmakIzboraSkice = 5;

QString Tekst(std::string_view s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The application's style with narrower margins beside the tab captions.
class TStilKartica : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
    if (m == PM_TabBarTabHSpace) return qMin(QProxyStyle::pixelMetric(m, o, w), 10);
    return QProxyStyle::pixelMetric(m, o, w);
  }
};

int VisinaKontrole(const QWidget* w) {
  return qMin(w->sizeHint().height(), NajvecaVisinaPolja);
}

}  // namespace

void TPovrsina::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (Razmjesti) Razmjesti();
}

void TMainForm::IzgradiProzor() {
  IzgradiFormu();
  IzgradiGumbe();
  IzgradiKartice();
  IzgradiPopise();
  IzgradiPolja();
  IzgradiKvacice();
  IzgradiProjekt();
  IzgradiKombinacije();
  IzgradiMemo();
  IzgradiSkicu();
  IzgradiDijagram();
  IzgradiAkcije();
  IzgradiIzbornike();
  IzgradiStatus();
  PoveziKombinacije();
  IzgradiDimenzioniranje();
  PoveziPromjene();
}

void TMainForm::IzgradiFormu() {
  OsvjeziNaslov();
  setWindowIcon(QIcon(QStringLiteral(":/dunvek.svg")));
  setAcceptDrops(true);
  // Asked by name; where the face is missing, fontconfig gives its nearest substitute. The fixed
  // rows of 26 and the 350 wide tabs are laid out for a face of 8 points.
  QFont f(QStringLiteral("Tahoma"), 8);
  f.setStyleHint(QFont::SansSerif);
  setFont(f);
  K.Povrsina = new TPovrsina(this);
  K.Povrsina->setMinimumSize(NajmanjaSirina, NajmanjaVisina);
  K.Povrsina->Razmjesti = [this] { RazmjestiDesno(); };
  setCentralWidget(K.Povrsina);
  resize(PocetnaVelicina);
}

void TMainForm::RazmjestiDesno() {
  if (!K.Razdjelnik) return;
  const int dw = qMax(0, K.Povrsina->width() - NajmanjaSirina);
  const int dh = qMax(0, K.Povrsina->height() - NajmanjaVisina);
  K.Razdjelnik->setGeometry(DesnoNajmanje.adjusted(0, 0, dw, dh));
}

QPushButton* TMainForm::DodajGumb(const QString& natpis, int lijevo, void (TMainForm::*naredba)()) {
  auto* b = new QPushButton(natpis, K.Povrsina);
  b->setGeometry(lijevo, 6, 120, 28);
  if (naredba) connect(b, &QPushButton::clicked, this, [this, naredba] { (this->*naredba)(); });
  return b;
}

void TMainForm::IzgradiGumbe() {
  K.Gumbi[0] = DodajGumb(QStringLiteral("Proračunaj"), 8, &TMainForm::NaredbaProracunaj);
  K.Gumbi[1] = DodajGumb(QStringLiteral("Izvještaj u Word"), 136, &TMainForm::NaredbaIzvjestaj);
  K.Gumbi[2] = DodajGumb(QStringLiteral("Izvještaj u PDF"), 264, &TMainForm::NaredbaIzvjestajPdf);
  K.Gumbi[3] = DodajGumb(QStringLiteral("Spremi podatke"), 392, &TMainForm::NaredbaSpremi);
  K.Gumbi[4] = DodajGumb(QStringLiteral("Učitaj podatke"), 520, &TMainForm::NaredbaUcitaj);
}

void TMainForm::IzgradiKartice() {
  K.Kartice = new QTabWidget(K.Povrsina);
  K.Kartice->setGeometry(8, 42, 350, 590);
  // The five captions share 350 pixels; with the style's own padding the last one would hide
  // behind scroll arrows.
  auto* stil = new TStilKartica;
  stil->setParent(K.Kartice);
  K.Kartice->tabBar()->setStyle(stil);
  for (int k = 0; k < BrojKartica; ++k) {
    K.Stranice[k] = new QWidget;
    K.Kartice->addTab(K.Stranice[k], Tekst(NaziviKartica[k]));
    FSljedeciRed[k] = PrviRed;
  }
}

int TMainForm::DodajOznaku(int kartica, const QString& tekst, QLabel** oznaka) {
  const int red = FSljedeciRed[kartica];
  auto* l = new QLabel(tekst, K.Stranice[kartica]);
  l->adjustSize();
  l->move(LijevoOznake, red + PomakOznake);
  if (oznaka) *oznaka = l;
  FSljedeciRed[kartica] += VisinaRedaPolja;
  return red;
}

QComboBox* TMainForm::DodajPopis(int kartica, const QString& oznaka, const QStringList& stavke) {
  const int red = DodajOznaku(kartica, oznaka);
  auto* c = new QComboBox(K.Stranice[kartica]);
  c->setEditable(false);
  c->addItems(stavke);
  c->setCurrentIndex(0);
  c->setGeometry(LijevoPolja, red, SirinaPolja, VisinaKontrole(c));
  return c;
}

QCheckBox* TMainForm::DodajKvacicu(int kartica, const QString& natpis, bool oznaceno) {
  auto* c = new QCheckBox(natpis, K.Stranice[kartica]);
  c->setChecked(oznaceno);
  c->setToolTip(natpis);
  // A caption wider than the panel breaks onto a second line at the last blank that lets the
  // first line fit, rather than being cut at the panel's edge; the rows below move down by the
  // added line.
  const int jedanRed = c->sizeHint().height();
  if (c->sizeHint().width() > SirinaKvacice)
    for (qsizetype i = natpis.lastIndexOf(u' '); i > 0; i = natpis.lastIndexOf(u' ', i - 1)) {
      c->setText(natpis.left(i) + u'\n' + natpis.mid(i + 1));
      if (c->sizeHint().width() <= SirinaKvacice) break;
    }
  const int dodatak = std::max(0, c->sizeHint().height() - jedanRed);
  c->setGeometry(LijevoOznake, FSljedeciRed[kartica], SirinaKvacice,
                 qMin(jedanRed, VisinaRedaKvacice) + dodatak);
  FSljedeciRed[kartica] += VisinaRedaKvacice + dodatak;
  return c;
}

QString TMainForm::NatpisKvacice(const QCheckBox* c) {
  QString t = c->text();
  t.replace(u'\n', u' ');
  return t;
}

void TMainForm::IzgradiPopise() {
  QStringList profili;
  for (const auto& red : KatalogProfila) profili << Tekst(red.Naziv);
  QStringList celici;
  for (const auto& c : NaziviCelika) celici << Tekst(c);
  QStringList sidra;
  for (const auto& s : TablicaSidara) sidra << Tekst(s.Naziv);
  QStringList razredi;
  for (const auto& r : RazrediSidara) razredi << Tekst(r.Naziv);
  QStringList betoni;
  for (const auto& b : RazrediBetona) betoni << Tekst(b.Naziv);

  K.Popisi[pProfil] = DodajPopis(0, QStringLiteral("Profil stupa"), profili);
  K.Popisi[pCelikStupa] = DodajPopis(0, QStringLiteral("Čelik stupa"), celici);
  K.Popisi[pCelikPloce] = DodajPopis(0, QStringLiteral("Čelik ploče"), celici);
  K.Popisi[pSidro] = DodajPopis(1, QStringLiteral("Sidro"), sidra);
  K.Popisi[pRazredSidra] = DodajPopis(1, QStringLiteral("Razred sidra"), razredi);
  QStringList rasporedi;
  for (const auto& r : NaziviRasporeda) rasporedi << Tekst(r);
  K.Popisi[pRaspored] = DodajPopis(1, QStringLiteral("Raspored sidara"), rasporedi);
  K.Popisi[pBeton] = DodajPopis(2, QStringLiteral("Beton"), betoni);
  for (int p = 0; p < BrojPopisa; ++p) K.Popisi[p]->setCurrentIndex(ZadaniObrazac().Odabir[p]);
}

void TMainForm::IzgradiPolja() {
  for (int i = 0; i < BrojPolja; ++i) {
    const TOpisPolja& o = OpisiPolja[i];
    const int red = DodajOznaku(o.Kartica, Tekst(o.Opis), &K.OznakePolja[i]);
    auto* e = new QLineEdit(Tekst(ZadaniObrazac().Polja[i]), K.Stranice[o.Kartica]);
    e->setGeometry(LijevoPolja, red, SirinaPolja, VisinaKontrole(e));
    K.OznakePolja[i]->setBuddy(e);
    K.Polja[i] = e;
  }
}

void TMainForm::IzgradiKvacice() {
  K.Kvacice[kRasp] =
      DodajKvacicu(2, QStringLiteral("Raspucali beton"), ZadaniObrazac().Oznake[kRasp]);
  K.Kvacice[kArmCij] = DodajKvacicu(2, QStringLiteral("Armatura protiv cijepanja (wk <= 0,3 mm)"),
                                    ZadaniObrazac().Oznake[kArmCij]);
  K.Kvacice[kArmRaz] = DodajKvacicu(2, QStringLiteral("Razmak armature >= 150 mm (psi,re = 1)"),
                                    ZadaniObrazac().Oznake[kArmRaz]);
  K.Kvacice[kTrenje] =
      DodajKvacicu(4, QStringLiteral("Uzeti trenje pri provjeri sidara prema betonu"),
                   ZadaniObrazac().Oznake[kTrenje]);
  // Beside the column height, on the column's tab: the two describe the frame around it.
  K.Kvacice[kPridrzan] =
      DodajKvacicu(0, QStringLiteral("Okvir pridržan (ukrućenje smanjuje pomak za barem 80 %)"),
                   ZadaniObrazac().Oznake[kPridrzan]);
  K.Kvacice[kRezaniNavoj] =
      DodajKvacicu(4, QStringLiteral("Navoj sidra rezan (nije prema EN 1090): nosivosti × 0,85"),
                   ZadaniObrazac().Oznake[kRezaniNavoj]);
  K.Kvacice[kBezKontakta] = DodajKvacicu(
      4, QStringLiteral("Kraj stupa nije obrađen za kontakt: var tlačne pojasnice prenosi tlak"),
      ZadaniObrazac().Oznake[kBezKontakta]);
}

void TMainForm::IzgradiProjekt() {
  for (int k = 0; k < BrojPodatakaProjekta; ++k) {
    const int red = DodajOznaku(0, Tekst(OpisiProjekta[k]), &K.OznakeProjekta[k]);
    auto* e = new QLineEdit(Tekst(ZadaniObrazac().Projekt[k]), K.Stranice[0]);
    e->setGeometry(LijevoPolja, red, SirinaPolja, VisinaKontrole(e));
    e->setToolTip(QStringLiteral("U zaglavlju izvještaja"));
    K.OznakeProjekta[k]->setBuddy(e);
    K.PoljaProjekta[k] = e;
  }
}

void TMainForm::IzgradiMemo() {
  K.Razdjelnik = new QSplitter(Qt::Vertical, K.Povrsina);
  K.Razdjelnik->setObjectName(QStringLiteral("Razdjelnik"));
  K.Razdjelnik->setHandleWidth(RazmakRazdjelnika);
  K.Razdjelnik->setChildrenCollapsible(false);
  K.OkvirMemoa = new QWidget(K.Razdjelnik);
  auto* stupac = new QVBoxLayout(K.OkvirMemoa);
  stupac->setContentsMargins(0, 0, 0, 0);
  stupac->setSpacing(RazmakIzboraSkice);

  FModelProvjera = new TModelProvjera(this);
  K.Provjere = new QTableView(K.OkvirMemoa);
  K.Provjere->setModel(FModelProvjera);
  K.Provjere->setSelectionBehavior(QAbstractItemView::SelectRows);
  K.Provjere->setSelectionMode(QAbstractItemView::ExtendedSelection);
  K.Provjere->setEditTriggers(QAbstractItemView::NoEditTriggers);
  K.Provjere->setWordWrap(false);
  K.Provjere->verticalHeader()->hide();
  K.Provjere->verticalHeader()->setDefaultSectionSize(K.Provjere->fontMetrics().height() + 4);
  K.Provjere->horizontalHeader()->setStretchLastSection(true);
  K.Provjere->horizontalHeader()->setHighlightSections(false);
  // Ctrl+C while the table has the focus, and its context menu.
  K.KopirajProvjere = new QAction(QStringLiteral("Kopiraj"), K.Provjere);
  K.KopirajProvjere->setShortcut(QKeySequence::Copy);
  K.KopirajProvjere->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(K.KopirajProvjere, &QAction::triggered, this, [this] { NaredbaKopirajProvjere(); });
  K.Provjere->addAction(K.KopirajProvjere);
  K.Provjere->setContextMenuPolicy(Qt::ActionsContextMenu);
  stupac->addWidget(K.Provjere, 2);

  K.Memo = new QPlainTextEdit(K.OkvirMemoa);
  K.Memo->setReadOnly(true);
  K.Memo->setUndoRedoEnabled(false);
  K.Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  K.Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  K.Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // The lines below the table keep the summary's face of fixed pitch.
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  K.Memo->setFont(f);
  stupac->addWidget(K.Memo, 1);
}

void TMainForm::IzgradiSkicu() {
  K.OkvirSkice = new QWidget(K.Razdjelnik);
  auto* stupac = new QVBoxLayout(K.OkvirSkice);
  stupac->setContentsMargins(0, 0, 0, 0);
  stupac->setSpacing(RazmakIzboraSkice);
  K.IzborSkice = new QComboBox(K.OkvirSkice);
  K.IzborSkice->setEditable(false);
  for (const auto& n : NaziviSkica) K.IzborSkice->addItem(Tekst(n));
  K.IzborSkice->setCurrentIndex(1);
  K.IzborSkice->setFixedSize(400, VisinaIzboraSkice);
  // Beside the sketch's list, the combination it is drawn for.
  K.IzborKombinacije = new QComboBox(K.OkvirSkice);
  K.IzborKombinacije->setEditable(false);
  K.IzborKombinacije->setFixedHeight(VisinaIzboraSkice);
  K.IzborKombinacije->setToolTip(QStringLiteral("Kombinacija opterećenja na skici"));
  auto* izbori = new QHBoxLayout;
  izbori->setSpacing(RazmakIzboraSkice);
  izbori->addWidget(K.IzborSkice);
  izbori->addWidget(K.IzborKombinacije, 1);
  stupac->addLayout(izbori);
  K.PlocaSkice = new TPlocaSkice(K.OkvirSkice);
  K.PlocaSkice->Iscrtaj = [this](QPainter& p, double mjerilo, double mjeriloTeksta) {
    IscrtajSkicu(p, mjerilo, mjeriloTeksta);
  };
  stupac->addWidget(K.PlocaSkice, 1);
  connect(K.IzborSkice, &QComboBox::currentIndexChanged, K.PlocaSkice,
          [this] { K.PlocaSkice->update(); });

  // Both parts share what the window gains; at the least size they have the places the form
  // was laid out with.
  K.Razdjelnik->setStretchFactor(0, 1);
  K.Razdjelnik->setStretchFactor(1, 1);
  RazmjestiDesno();
  K.Razdjelnik->setSizes({VisinaMemoa, DesnoNajmanje.height() - VisinaMemoa - RazmakRazdjelnika});
}

QAction* TMainForm::DodajAkciju(const QString& natpis, const QList<QKeySequence>& tipke,
                                const std::function<void()>& naredba) {
  auto* a = new QAction(natpis, this);
  a->setShortcuts(tipke);
  // The keys work wherever the focus is in the window, also while no menu is open.
  a->setShortcutContext(Qt::WindowShortcut);
  connect(a, &QAction::triggered, this, naredba);
  addAction(a);
  return a;
}

void TMainForm::IzgradiAkcije() {
  TAkcije& A = K.Akcije;
  A.Proracunaj = DodajAkciju(QStringLiteral("&Proračunaj"), {QKeySequence(Qt::Key_F5)},
                             [this] { NaredbaProracunaj(); });
  A.Ucitaj = DodajAkciju(QStringLiteral("&Učitaj podatke..."), {QKeySequence(Qt::CTRL | Qt::Key_O)},
                         [this] { NaredbaUcitaj(); });
  A.Spremi = DodajAkciju(QStringLiteral("&Spremi podatke..."), {QKeySequence(Qt::CTRL | Qt::Key_S)},
                         [this] { NaredbaSpremi(); });
  A.Ponisti = DodajAkciju(QStringLiteral("&Poništi"), {QKeySequence(Qt::CTRL | Qt::Key_Z)},
                          [this] { NaredbaPonisti(); });
  A.Ponovi =
      DodajAkciju(QStringLiteral("P&onovi"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                  [this] { NaredbaPonovi(); });
  A.Zgrada = DodajAkciju(QStringLiteral("&Zgrada…"), {}, [this] { NaredbaZgrada(); });
  A.Postavke = DodajAkciju(QStringLiteral("Po&stavke…"), {}, [this] { NaredbaPostavke(); });
  A.Izvjestaj =
      DodajAkciju(QStringLiteral("&Izvještaj u Word..."), {}, [this] { NaredbaIzvjestaj(); });
  A.IzvjestajPdf =
      DodajAkciju(QStringLiteral("Izvještaj u P&DF..."), {}, [this] { NaredbaIzvjestajPdf(); });
  A.Dimenzioniraj =
      DodajAkciju(QStringLiteral("&Dimenzioniraj..."), {}, [this] { NaredbaDimenzioniraj(); });
  A.DijagramUIzvjestaju = DodajAkciju(QStringLiteral("Dijagram u iz&vještaju"), {}, [] {});
  A.DijagramUIzvjestaju->setCheckable(true);
  A.Zatvori = DodajAkciju(QStringLiteral("&Zatvori"), {QKeySequence(Qt::CTRL | Qt::Key_Q)},
                          [this] { close(); });
  // Ctrl and the plus key: with or without Shift, as keyboards put "+" on "=" or on its own key.
  A.Povecaj =
      DodajAkciju(QStringLiteral("&Povećaj"),
                  {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                  [this] { PlocaUPrikazu()->Povecaj(); });
  A.Smanji = DodajAkciju(QStringLiteral("S&manji"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
                         [this] { PlocaUPrikazu()->Smanji(); });
  A.Prilagodi =
      DodajAkciju(QStringLiteral("P&rilagodi prozoru"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
                  [this] { PlocaUPrikazu()->Prilagodi(); });
  A.OProgramu = DodajAkciju(QStringLiteral("&O programu"), {}, [this] { NaredbaOProgramu(); });
}

void TMainForm::IzgradiIzbornike() {
  const TAkcije& A = K.Akcije;
  QMenu* datoteka = menuBar()->addMenu(QStringLiteral("&Datoteka"));
  datoteka->addAction(A.Ucitaj);
  K.Nedavne = datoteka->addMenu(QStringLiteral("&Nedavne datoteke"));
  datoteka->addAction(A.Spremi);
  datoteka->addSeparator();
  datoteka->addAction(A.Zgrada);
  datoteka->addSeparator();
  datoteka->addAction(A.Zatvori);
  QMenu* uredi = menuBar()->addMenu(QStringLiteral("&Uredi"));
  uredi->addAction(A.Ponisti);
  uredi->addAction(A.Ponovi);
  uredi->addSeparator();
  uredi->addAction(A.Postavke);
  QMenu* proracun = menuBar()->addMenu(QStringLiteral("&Proračun"));
  proracun->addAction(A.Proracunaj);
  proracun->addAction(A.Izvjestaj);
  proracun->addAction(A.IzvjestajPdf);
  proracun->addAction(A.DijagramUIzvjestaju);
  proracun->addAction(A.Dimenzioniraj);
  QMenu* skica = menuBar()->addMenu(QStringLiteral("&Skica"));
  skica->addAction(A.Povecaj);
  skica->addAction(A.Smanji);
  skica->addAction(A.Prilagodi);
  QMenu* pomoc = menuBar()->addMenu(QStringLiteral("P&omoć"));
  pomoc->addAction(A.OProgramu);
  OsvjeziNedavne();
}

void TMainForm::IzgradiStatus() {
  K.Presuda = new QLabel(statusBar());
  K.Presuda->setTextFormat(Qt::PlainText);
  // The face is set once, bold; a verdict changes only the text and its colour (the palette), so
  // that the line never changes its face or its height with a recalculation.
  QFont f = K.Presuda->font();
  f.setBold(true);
  K.Presuda->setFont(f);
  // A long verdict (the governing combination and check, the conditions not met) breaks onto a
  // second line rather than being cut at the window's edge (PrikaziPresudu sets its width).
  K.Presuda->setWordWrap(true);
  K.Presuda->setFixedHeight(2 * K.Presuda->fontMetrics().lineSpacing());
  statusBar()->addPermanentWidget(K.Presuda);
  K.Krutost = new QLabel(statusBar());
  K.Krutost->setTextFormat(Qt::PlainText);
  statusBar()->addPermanentWidget(K.Krutost);
}

void TMainForm::PoveziPromjene() {
  std::vector<QLineEdit*> polja(K.Polja.begin(), K.Polja.end());
  polja.insert(polja.end(), K.PoljaProjekta.begin(), K.PoljaProjekta.end());
  for (QLineEdit* e : polja) {
    connect(e, &QLineEdit::textChanged, this, [this] { PromjenaObrasca(); });
    // A project file dropped on a field opens, instead of its name being typed into it.
    e->installEventFilter(this);
  }
  for (QComboBox* c : K.Popisi)
    connect(c, &QComboBox::currentIndexChanged, this, [this] { PromjenaObrasca(); });
  for (QCheckBox* c : K.Kvacice)
    connect(c, &QCheckBox::toggled, this, [this] { PromjenaObrasca(); });
}
