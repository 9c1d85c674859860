// Building the window: the form, the command buttons, the five tabs filled row by row from the
// field table, the results memo and the sketch pane. Every control stands at a fixed place in
// the client area; the rows of a tab follow from the order in which they are added.
#include "GlavniProzor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include "Katalozi.h"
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

void TMainForm::IzgradiProzor() {
  IzgradiFormu();
  IzgradiGumbe();
  IzgradiKartice();
  IzgradiPopise();
  IzgradiPolja();
  IzgradiKvacice();
  IzgradiMemo();
  IzgradiSkicu();
  IzgradiTipke();
}

void TMainForm::IzgradiFormu() {
  setWindowTitle(QStringLiteral(
      "Dunvek - sidrenje čeličnog stupa u betonski temelj (HRN EN 1993-1-8, HRN EN 1992-4)"));
  // Asked by name; where the face is missing, fontconfig gives its nearest substitute. The fixed
  // rows of 26 and the 350 wide tabs are laid out for a face of 8 points.
  QFont f(QStringLiteral("Tahoma"), 8);
  f.setStyleHint(QFont::SansSerif);
  setFont(f);
  K.Povrsina = new QWidget(this);
  // The controls reach 1002 to the right and 632 down; the margin keeps them clear of the edge.
  K.Povrsina->setMinimumSize(1010, 640);
  setCentralWidget(K.Povrsina);
  statusBar();
  resize(1020, 680);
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
  K.Gumbi[2] = DodajGumb(QStringLiteral("Spremi podatke"), 264, &TMainForm::NaredbaSpremi);
  K.Gumbi[3] = DodajGumb(QStringLiteral("Učitaj podatke"), 392, &TMainForm::NaredbaUcitaj);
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
  c->setGeometry(LijevoOznake, FSljedeciRed[kartica], SirinaKvacice,
                 qMin(c->sizeHint().height(), VisinaRedaKvacice));
  FSljedeciRed[kartica] += VisinaRedaKvacice;
  return c;
}

void TMainForm::IzgradiPopise() {
  QStringList profili;
  for (const auto& red : KatalogProfila) profili << QString::fromStdString(PoljeKataloga(red, 0));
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
}

void TMainForm::IzgradiMemo() {
  K.Memo = new QPlainTextEdit(K.Povrsina);
  K.Memo->setGeometry(366, 42, 636, 270);
  K.Memo->setReadOnly(true);
  K.Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  K.Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  K.Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // The summary is a table in columns: it needs a face of fixed pitch.
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::TypeWriter);
  f.setFixedPitch(true);
  K.Memo->setFont(f);
}

void TMainForm::IzgradiSkicu() {
  K.IzborSkice = new QComboBox(K.Povrsina);
  K.IzborSkice->setEditable(false);
  for (const auto& n : NaziviSkica) K.IzborSkice->addItem(Tekst(n));
  K.IzborSkice->setCurrentIndex(1);
  K.IzborSkice->setGeometry(366, 318, 400, 21);
  K.PlocaSkice = new TPlocaSkice(K.Povrsina);
  K.PlocaSkice->setGeometry(366, 344, 432, 288);
  K.PlocaSkice->Iscrtaj = [this](QPainter& p) { IscrtajSkicu(p); };
  connect(K.IzborSkice, &QComboBox::currentIndexChanged, K.PlocaSkice,
          [this] { K.PlocaSkice->update(); });
}

void TMainForm::IzgradiTipke() {
  auto dodaj = [this](const QKeySequence& tipka, void (TMainForm::*naredba)()) {
    auto* a = new QAction(this);
    a->setShortcut(tipka);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, [this, naredba] { (this->*naredba)(); });
    addAction(a);
  };
  dodaj(QKeySequence(Qt::Key_F5), &TMainForm::NaredbaProracunaj);
  dodaj(QKeySequence(Qt::CTRL | Qt::Key_S), &TMainForm::NaredbaSpremi);
  dodaj(QKeySequence(Qt::CTRL | Qt::Key_O), &TMainForm::NaredbaUcitaj);
}
