// The main window on the offscreen platform. Dialogs and message boxes go through a scripted
// back-end that answers from a queue and records every message it was asked to show. Each test
// program keeps its remembered settings in a folder of its own, emptied before every test.
#include <gtest/gtest.h>
#include <signal.h>

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "AplikacijaProzora.h"
#include "Brojevi.h"
#include "Dijalozi.h"
#include "GlavniProzor.h"
#include "Iskoristenost.h"
#include "Katalozi.h"
#include "MemoProzora.h"
#include "ModelKombinacija.h"
#include "ModelProvjera.h"
#include "Obrazac.h"
#include "Pokretanje.h"
#include "Pomoc.h"
#include "Presuda.h"
#include "Proracun.h"
#include "Sazetak.h"
#include "Skice.h"
#include "UcitajSpoj.h"
#include "ZapisSlikanja.h"

namespace {

void ZaboraviPostavke() {
  QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Dunvek"),
            QStringLiteral("Dunvek"))
      .clear();
}

const std::string Naslov =
    "Dunvek - sidrenje čeličnog stupa u betonski temelj (HRN EN 1993-1-8, HRN EN 1992-4)";

struct TPoruka {
  std::string Vrsta;  // "upozorenje" or "greska"
  std::string Tekst;
  bool operator==(const TPoruka&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TPoruka& p) {
  return os << p.Vrsta << ": " << p.Tekst;
}

}  // namespace

void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace {

class TDijaloziProba : public TDijalozi {
 public:
  std::deque<QString> Odgovori;  // file names the dialogs answer with; empty: cancel
  std::vector<TUpitDatoteke> Upiti;
  std::vector<bool> PitaZamjenu;
  std::vector<TPoruka> Poruke;
  std::vector<QString> Otvoreni;
  bool OtvaranjeUspijeva = false;
  // Answers to "Spremiti promjene u …?"; with none left the changes are dropped.
  std::deque<TOdgovorSpremanja> OdgovoriSpremanja;
  std::vector<std::string> Pitanja;
  std::vector<std::string> OProgramuTekst;
  // Answers of the import step, with the check box as the user leaves it; with none left the
  // rows are added and the box stays as it was.
  std::deque<std::pair<TOdgovorUvoza, bool>> OdgovoriUvoza;
  // What each import step showed when it opened.
  struct TPrikazUvoza {
    std::string Izvor;
    int Postojecih = 0;
    bool TlakNegativan = false;
    std::vector<TKombinacija> Redci;
  };
  std::vector<TPrikazUvoza> KoraciUvoza;

  QString DatotekaZaSpremanje(QWidget*, const TUpitDatoteke& upit, bool PitajZamjenu) override {
    PitaZamjenu.push_back(PitajZamjenu);
    return Odgovor(upit);
  }
  QString DatotekaZaOtvaranje(QWidget*, const TUpitDatoteke& upit) override {
    return Odgovor(upit);
  }
  void Upozorenje(QWidget*, const QString& t) override {
    Poruke.push_back({"upozorenje", t.toStdString()});
  }
  void Greska(QWidget*, const QString& t) override {
    Poruke.push_back({"greska", t.toStdString()});
  }
  bool OtvoriDokument(const QString& d) override {
    Otvoreni.push_back(d);
    return OtvaranjeUspijeva;
  }
  TOdgovorSpremanja PitajSpremanje(QWidget*, const QString& pitanje) override {
    Pitanja.push_back(pitanje.toStdString());
    if (OdgovoriSpremanja.empty()) return TOdgovorSpremanja::Odbaci;
    const TOdgovorSpremanja o = OdgovoriSpremanja.front();
    OdgovoriSpremanja.pop_front();
    return o;
  }
  void OProgramu(QWidget*, const QString& naslov, const QString& tekst) override {
    OProgramuTekst.push_back(naslov.toStdString() + "\n" + tekst.toStdString());
  }
  TOdgovorUvoza KorakUvoza(QWidget*, TKorakUvoza& korak) override {
    TPrikazUvoza& p = KoraciUvoza.emplace_back();
    p.Izvor = korak.Izvor.toStdString();
    p.Postojecih = korak.Postojecih;
    p.TlakNegativan = korak.TlakNegativan;
    korak.Procitaj(korak.TlakNegativan, p.Redci);
    if (OdgovoriUvoza.empty()) return TOdgovorUvoza::Dodaj;
    const auto [odgovor, tlak] = OdgovoriUvoza.front();
    OdgovoriUvoza.pop_front();
    korak.TlakNegativan = tlak;
    return odgovor;
  }
  // The design search has tests of its own; here its dialog is closed.
  bool Dimenzioniranje(QWidget*, TDijalogDimenzioniranja&) override { return false; }
  // So has the building's dialog.
  QString MapaZaIzlaz(QWidget*, const TUpitDatoteke&) override { return {}; }
  bool Zgrada(QWidget*, TDijalogZgrade&) override { return false; }
  // And the firm's dialog.
  bool Tvrtka(QWidget*, TDijalogTvrtke&) override { return false; }

 private:
  QString Odgovor(const TUpitDatoteke& upit) {
    Upiti.push_back(upit);
    if (Odgovori.empty()) return {};
    QString o = Odgovori.front();
    Odgovori.pop_front();
    return o;
  }
};

std::string SazetakZadanogSpoja() {
  TRez R;
  Proracun(ZadaniUlaz(), R);
  return OcekivaniMemo(TablicaSazetka(R));
}

// The summary the calculation gives for a form.
std::string SazetakObrasca(const TObrazac& O) {
  TUlaz U;
  if (!PrikupiUlaz(O, U).empty()) return "";
  TRez R;
  Proracun(U, R);
  return OcekivaniMemo(TablicaSazetka(R));
}

QByteArray Sadrzaj(const QString& datoteka) {
  QFile f(datoteka);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().replace("\r\n", "\n");
}

class Prozor : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Aplikacija(); }
  void SetUp() override {
    ZaboraviPostavke();
    auto d = std::make_unique<TDijaloziProba>();
    D = d.get();
    P = std::make_unique<TMainForm>(std::move(d));
  }
  const TKontrole& K() const { return P->Kontrole(); }
  std::string Memo() const { return MemoProzora(K()); }
  void Proracunaj() { K().Gumbi[0]->click(); }

  TDijaloziProba* D = nullptr;
  std::unique_ptr<TMainForm> P;
};

// Left, top, width, height in the parent; for the memo and the boxes the right and bottom edges
// are what the other controls line up with.
void OcekujMjesto(const QWidget* w, int x, int y, int sirina, int visina = -1) {
  EXPECT_EQ(w->x(), x);
  EXPECT_EQ(w->y(), y);
  EXPECT_EQ(w->width(), sirina);
  if (visina >= 0) {
    EXPECT_EQ(w->height(), visina);
  }
}

// The same for a control placed inside another: its place in the client area.
void OcekujMjestoNaPovrsini(const QWidget* w, const QWidget* povrsina, int x, int y, int sirina,
                            int visina) {
  EXPECT_EQ(QRect(w->mapTo(povrsina, QPoint(0, 0)), w->size()), QRect(x, y, sirina, visina));
}

TEST_F(Prozor, FormaGumbiIOkviri) {
  EXPECT_EQ(P->windowTitle().toStdString(), "Bez naslova[*] - " + Naslov);
  EXPECT_EQ(P->font().family().toStdString(), "Tahoma");

  struct TGumb {
    const char* Natpis;
    int Lijevo;
  };
  const TGumb gumbi[] = {{"Proračunaj", 8},
                         {"Izvještaj u Word", 136},
                         {"Izvještaj u PDF", 264},
                         {"Spremi podatke", 392},
                         {"Učitaj podatke", 520}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(gumbi[i].Natpis);
    EXPECT_EQ(K().Gumbi[i]->text().toStdString(), gumbi[i].Natpis);
    OcekujMjesto(K().Gumbi[i], gumbi[i].Lijevo, 6, 120, 28);
  }

  OcekujMjesto(K().Kartice, 8, 42, 350, 590);
  EXPECT_EQ(K().Kartice->y() + K().Kartice->height(), 632);
  ASSERT_EQ(K().Kartice->count(), 5);
  const char* kartice[] = {"Stup i ploča", "Sidra", "Temelj", "Opterećenja", "Koeficijenti"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(K().Kartice->tabText(k).toStdString(), kartice[k]);

  EXPECT_TRUE(K().Memo->isReadOnly());
  EXPECT_EQ(K().Memo->font().family().toStdString(), "Courier New");
  EXPECT_TRUE(QFontInfo(K().Memo->font()).fixedPitch());
  EXPECT_EQ(K().Memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

  // At the least client area the memo and the sketch have the places the form was laid out
  // with: the memo's right edge at 1002, the sketch box ending at 632 with the tabs, and the
  // 1200 x 800 sketch fitted into 432 x 288.
  P->show();
  P->resize(P->minimumSizeHint());
  QCoreApplication::processEvents();
  const QWidget* povrsina = K().Povrsina;
  ASSERT_EQ(povrsina->size(), QSize(1010, 636));
  OcekujMjestoNaPovrsini(K().OkvirMemoa, povrsina, 366, 42, 636, 270);
  OcekujMjestoNaPovrsini(K().IzborSkice, povrsina, 366, 318, 400, 21);
  // The side tabs of the sketch and the diagram take their width at the right.
  const int bocne = K().Dim.Pogledi->tabBar()->width();
  EXPECT_GT(bocne, 0);
  EXPECT_LT(bocne, 636 - 432);
  OcekujMjestoNaPovrsini(K().PlocaSkice, povrsina, 366, 344, 636 - bocne, 288);
  EXPECT_DOUBLE_EQ(K().PlocaSkice->Mjerilo(), 0.36);
}

TEST_F(Prozor, ProzorJe1020x700USredistuZaslona) {
  P->show();
  QCoreApplication::processEvents();
  const QRect okvir = P->frameGeometry();
  EXPECT_EQ(okvir.size(), QSize(1020, 700));
  EXPECT_EQ(okvir.topLeft(), MjestoProzora(P->screen()->availableGeometry(), okvir.size()));
  // Nothing of the controls is hidden under the status bar.
  EXPECT_GE(K().Povrsina->height(), 632);
}

// At the start-up size on a 1280 x 800 screen (a panel of 48 taking some of it) nothing is cut:
// the window and its least size fit the free area, every control lies inside the window and
// its parent, and the status line shows its texts whole, for a short and a long verdict and
// for a form that has no result.
TEST_F(Prozor, NistaNijeOdrezanoNa1280x800) {
  const QRect podrucje(0, 0, 1280, 800 - 48);
  P->show();
  QCoreApplication::processEvents();
  const struct {
    const char* Opis;
    std::function<void()> Pripremi;
  } redovi[] = {
      {"default joint", [] {}},
      {"three combinations",
       [&] {
         ASSERT_TRUE(P->UcitajDatoteku(QStringLiteral(DUNVEK_TEST_DATA "/kombinacije/tri.sid")));
       }},
      {"exhausted resistance",
       [&] { ASSERT_TRUE(P->UcitajDatoteku(QStringLiteral(DUNVEK_TEST_DATA "/sid/vlak.sid"))); }},
      {"no result", [&] { K().Polja[plTp]->setText(QStringLiteral("2a5")); }},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Opis);
    r.Pripremi();
    QCoreApplication::processEvents();
    const QRect okvir = P->frameGeometry();
    EXPECT_LE(okvir.width(), podrucje.width());
    EXPECT_LE(okvir.height(), podrucje.height());
    const QSize najmanja = P->minimumSizeHint();
    EXPECT_LE(najmanja.width(), P->width());
    EXPECT_LE(najmanja.height(), P->height());
    const std::vector<const QWidget*> kontrole = {
        K().Povrsina,   K().Kartice,    K().OkvirMemoa, K().Provjere,
        K().Memo,       K().OkvirSkice, K().PlocaSkice, P->menuBar(),
        P->statusBar(), K().Presuda,    K().Krutost,    K().Dim.PotrebnaDebljina};
    for (const QWidget* w : kontrole) {
      SCOPED_TRACE(w->metaObject()->className());
      EXPECT_TRUE(w->isVisible());
      const QRect u(w->mapTo(P.get(), QPoint(0, 0)), w->size());
      EXPECT_TRUE(P->rect().contains(u))
          << u.x() << "," << u.y() << " " << u.width() << "x" << u.height();
      EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()));
    }
    // Every column of the check table in view, eta whole, without scrolling.
    const QTableView* T = K().Provjere;
    for (int c = 0; c < T->model()->columnCount(); ++c) {
      SCOPED_TRACE(T->model()->headerData(c, Qt::Horizontal).toString().toStdString());
      EXPECT_LE(T->columnViewportPosition(c) + (c == 6 ? 1 : T->columnWidth(c)),
                T->viewport()->width());
    }
    for (const QWidget* g : K().Gumbi) EXPECT_TRUE(K().Povrsina->rect().contains(g->geometry()));
    // The texts of the status line whole: the verdict on at most its two lines.
    for (const QLabel* l : {K().Presuda, K().Krutost, K().Dim.PotrebnaDebljina}) {
      SCOPED_TRACE(l->text().toStdString());
      const QRect mjesto = l->contentsRect();
      const QRect tekst = l->fontMetrics().boundingRect(
          mjesto, l->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine, l->text());
      EXPECT_LE(tekst.width(), mjesto.width());
      EXPECT_LE(tekst.height(), mjesto.height());
    }
    // Every check box's caption whole: it fits the box, and the box its tab.
    for (const QCheckBox* c : K().Kvacice) {
      SCOPED_TRACE(TMainForm::NatpisKvacice(c).toStdString());
      EXPECT_LE(c->sizeHint().width(), c->width());
      EXPECT_LE(c->sizeHint().height(), c->height());
      EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry()));
    }
  }
}

// The verdict in the status line keeps one face before and after a recalculation that changes
// the verdict, after a form without a result and after it is mended.
TEST_F(Prozor, PresudaZadrzavaPismo) {
  P->show();
  QCoreApplication::processEvents();
  const QFont pismo = K().Presuda->font();
  const QString prije = K().Presuda->text();
  const int visina = K().Presuda->height();
  EXPECT_TRUE(pismo.bold());
  const struct {
    const char* Opis;
    int Polje;
    const char* Vrijednost;
  } redovi[] = {
      {"failing", plMEd, "150"},
      {"no result", plTp, "2a5"},
      {"mended", plTp, "25"},
      {"passing again", plMEd, ""},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Opis);
    K().Polja[r.Polje]->setText(*r.Vrijednost
                                    ? QString::fromUtf8(r.Vrijednost)
                                    : QString::fromStdString(ZadaniObrazac().Polja[r.Polje]));
    QCoreApplication::processEvents();
    EXPECT_EQ(K().Presuda->font().toString(), pismo.toString());
    EXPECT_EQ(K().Presuda->height(), visina);
  }
  EXPECT_EQ(K().Presuda->text(), prije);
}

TEST(MjestoProzora, SredinaZaslonaIliNjegovKut) {
  struct TRed {
    QRect Podrucje;
    QPoint Mjesto;
  };
  const TRed redovi[] = {
      {{0, 0, 1920, 1080}, {450, 200}},
      {{0, 30, 1920, 1050}, {450, 215}},     // a panel above the free area
      {{1920, 0, 1280, 1024}, {2050, 172}},  // the second of two screens
      {{0, 0, 1020, 680}, {0, 0}},
      {{0, 0, 1024, 600}, {2, 0}},  // lower than the window: the caption stays on the screen
      {{0, 0, 800, 600}, {0, 0}},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Podrucje.width());
    EXPECT_EQ(MjestoProzora(r.Podrucje, QSize(1020, 680)), r.Mjesto);
  }
}

// The row of every control of the five tabs: fields and lists take 26, check boxes 24, and each
// label sits 3 below the top of its row.
TEST_F(Prozor, RedoviKartica) {
  const int vrhPolja[BrojPolja] = {86,  112, 138, 164, 190, 216, 242,       // tab 0
                                   86,  112, 138, 164, 190, 216,            // tab 1
                                   34,  60,  86,  112, 138, 164, 190, 216,  // tab 2
                                   8,   34,  60,                            // tab 3
                                   8,   34,  60,  86,  112, 138, 164,       // tab 4
                                   268,                                     // tab 0, Lc
                                   86};                                     // tab 3, VEd,y
  for (int i = 0; i < BrojPolja; ++i) {
    SCOPED_TRACE(OpisiPolja[i].Opis);
    const QLineEdit* e = K().Polja[i];
    EXPECT_EQ(e->parentWidget(), K().Stranice[OpisiPolja[i].Kartica]);
    OcekujMjesto(e, 200, vrhPolja[i], 130);
    EXPECT_LE(e->height(), 26);
    const QLabel* l = K().OznakePolja[i];
    EXPECT_EQ(l->parentWidget(), e->parentWidget());
    EXPECT_EQ(l->text().toStdString(), OpisiPolja[i].Opis);
    EXPECT_EQ(l->x(), 8);
    EXPECT_EQ(l->y(), vrhPolja[i] + 3);
    EXPECT_EQ(e->text().toStdString(), ZadaniObrazac().Polja[i]);
  }

  struct TPopisRed {
    int Popis, Kartica, Vrh;
    const char* Oznaka;
    const char* Odabrano;
    int Stavki;
  };
  const TPopisRed popisi[] = {
      {pProfil, 0, 8, "Profil stupa", "HEB 200", 44},
      {pCelikStupa, 0, 34, "Čelik stupa", "S235", 3},
      {pCelikPloce, 0, 60, "Čelik ploče", "S235", 3},
      {pSidro, 1, 8, "Sidro", "M24", 9},
      {pRazredSidra, 1, 34, "Razred sidra", "8.8", 3},
      {pRaspored, 1, 60, "Raspored sidara", "2 + 2 sidra izvan pojasnica", 3},
      {pBeton, 2, 8, "Beton", "C25/30", 7}};
  for (const TPopisRed& r : popisi) {
    SCOPED_TRACE(r.Oznaka);
    const QComboBox* c = K().Popisi[r.Popis];
    EXPECT_EQ(c->parentWidget(), K().Stranice[r.Kartica]);
    OcekujMjesto(c, 200, r.Vrh, 130);
    EXPECT_FALSE(c->isEditable());
    EXPECT_EQ(c->currentText().toStdString(), r.Odabrano);
    EXPECT_EQ(c->count(), r.Stavki);
    // The label of the row: the one child label at left 8, 3 below the row's top.
    bool nadena = false;
    for (const QLabel* l : c->parentWidget()->findChildren<QLabel*>())
      if (l->text().toStdString() == r.Oznaka) {
        nadena = true;
        EXPECT_EQ(l->pos(), QPoint(8, r.Vrh + 3));
      }
    EXPECT_TRUE(nadena);
  }
  EXPECT_EQ(K().Popisi[pProfil]->itemText(0).toStdString(), KatalogProfila[0].Naziv);

  // A caption wider than the tab takes two lines, and the rows below it move down by one.
  struct TKvacicaRed {
    int Kvacica, Kartica, Vrh;
    const char* Natpis;
    bool Oznaceno;
    int Redova;
  };
  const TKvacicaRed kvacice[] = {
      {kRasp, 2, 242, "Raspucali beton", true, 1},
      {kArmCij, 2, 266, "Armatura protiv cijepanja (wk <= 0,3 mm)", true, 1},
      {kArmRaz, 2, 290, "Razmak armature >= 150 mm (psi,re = 1)", false, 1},
      {kTrenje, 4, 190, "Uzeti trenje pri provjeri sidara prema betonu", false, 1},
      {kPridrzan, 0, 294, "Okvir pridržan (ukrućenje smanjuje pomak za barem 80 %)", false, 2},
      {kRezaniNavoj, 4, 214, "Navoj sidra rezan (nije prema EN 1090): nosivosti × 0,85", false, 2},
      {kBezKontakta, 4, 251,
       "Kraj stupa nije obrađen za kontakt: var tlačne pojasnice prenosi tlak", false, 2}};
  for (const TKvacicaRed& r : kvacice) {
    SCOPED_TRACE(r.Natpis);
    const QCheckBox* c = K().Kvacice[r.Kvacica];
    EXPECT_EQ(c->parentWidget(), K().Stranice[r.Kartica]);
    EXPECT_EQ(TMainForm::NatpisKvacice(c).toStdString(), r.Natpis);
    OcekujMjesto(c, 8, r.Vrh, 330);
    EXPECT_EQ(c->text().count(u'\n') + 1, r.Redova);
    EXPECT_LE(c->height(), 24 + (r.Redova - 1) * c->fontMetrics().lineSpacing());
    EXPECT_EQ(c->isChecked(), r.Oznaceno);
  }
}

// The window opens calculated: the default joint's summary and its sketch.
TEST_F(Prozor, PocetnoStanjeJeZadaniSpoj) {
  const TObrazac O = P->ProcitajObrazac();
  const TObrazac Z = ZadaniObrazac();
  EXPECT_EQ(O.Polja, Z.Polja);
  EXPECT_EQ(O.Odabir, Z.Odabir);
  EXPECT_EQ(O.Oznake, Z.Oznake);
  EXPECT_EQ(Memo(), SazetakZadanogSpoja());
  EXPECT_TRUE(P->Izracunato());
  EXPECT_TRUE(D->Poruke.empty());
  ASSERT_EQ(K().IzborSkice->count(), BrojSkica);
  for (int i = 0; i < BrojSkica; ++i)
    EXPECT_EQ(K().IzborSkice->itemText(i).toStdString(), NaziviSkica[i]);
  EXPECT_EQ(K().IzborSkice->currentIndex(), 1);
  EXPECT_FALSE(Prazno(K().PlocaSkice));
  EXPECT_FALSE(P->isWindowModified());
}

TEST_F(Prozor, ProracunajPrikazujeSazetakISkicu) {
  Proracunaj();
  EXPECT_TRUE(D->Poruke.empty());
  EXPECT_TRUE(P->Izracunato());
  EXPECT_EQ(Memo(), SazetakZadanogSpoja());
  EXPECT_FALSE(Prazno(K().PlocaSkice));
}

// A letter in a field: marked at once, with its message as the tip; the memo says why there are
// no results instead of keeping those of the old value, and the sketch of the old value is greyed
// as out of date. The command still names the field.
TEST_F(Prozor, SlovoUPoljuOznacavaPoljeIBriseRezultate) {
  const std::string poruka = "Neispravan broj u polju: tp - debljina ploče [mm]";
  K().Polja[plTp]->setText(QStringLiteral("2a5"));
  EXPECT_TRUE(D->Poruke.empty()) << "typing shows no message box";
  EXPECT_TRUE(TMainForm::Oznaceno(K().Polja[plTp]));
  EXPECT_EQ(K().Polja[plTp]->toolTip().toStdString(), poruka);
  EXPECT_NE(K().Polja[plTp]->palette().color(QPalette::Base),
            K().Polja[plBp]->palette().color(QPalette::Base));
  for (int i = 0; i < BrojPolja; ++i) {
    if (i == 4) continue;
    EXPECT_FALSE(TMainForm::Oznaceno(K().Polja[i])) << i;
  }
  EXPECT_EQ(Memo(), "NEMA REZULTATA: ispravite označena polja.\n - " + poruka);
  EXPECT_EQ(K().Provjere->model()->rowCount(), 0);
  EXPECT_EQ(Memo().find("ZADOVOLJAVA"), std::string::npos);
  EXPECT_EQ(K().Presuda->text().toStdString().rfind("NEMA REZULTATA", 0), 0u);
  EXPECT_TRUE(K().Krutost->text().isEmpty());
  EXPECT_FALSE(P->Izracunato());
  EXPECT_TRUE(Zastarjela(K().PlocaSkice));

  Proracunaj();
  EXPECT_EQ(D->Poruke, (std::vector<TPoruka>{{"greska", poruka}}));

  // Mended, the mark and its tip go and the results come back.
  K().Polja[plTp]->setText(QStringLiteral("25"));
  EXPECT_FALSE(TMainForm::Oznaceno(K().Polja[plTp]));
  EXPECT_TRUE(K().Polja[plTp]->toolTip().isEmpty());
  EXPECT_EQ(K().Polja[plTp]->palette().color(QPalette::Base),
            K().Polja[plBp]->palette().color(QPalette::Base));
  EXPECT_EQ(Memo(), SazetakZadanogSpoja());
  EXPECT_TRUE(P->Izracunato());
  EXPECT_FALSE(Zastarjela(K().PlocaSkice));
}

// An input error leaves every sketch of the last valid joint greyed as out of date.
TEST_F(Prozor, PogreskeUlazaZasivljujuSkicu) {
  Proracunaj();
  // A plate narrower than the column section.
  K().Polja[plBp]->setText(QStringLiteral("150"));
  Proracunaj();
  EXPECT_TRUE(D->Poruke.empty());
  EXPECT_FALSE(P->Izracunato());
  EXPECT_EQ(Memo().rfind("POGREŠKE U ULAZNIM PODACIMA:\n - ", 0), 0u) << Memo();
  for (int s = 0; s < BrojSkica; ++s) {
    SCOPED_TRACE(s);
    K().IzborSkice->setCurrentIndex(s);
    EXPECT_TRUE(Zastarjela(K().PlocaSkice));
  }
}

// Copying the memo's table, by the key or its context menu: the selected rows (every row while
// none is) as tab-separated text with the heading row, the summary's cells as they stand.
TEST_F(Prozor, KopiranjeTabliceProvjera) {
  P->show();
  QApplication::setActiveWindow(P.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(P.get()));
  QTableView* T = K().Provjere;
  const TTablicaSazetka ocekivana = TablicaSazetka(P->Rez());
  ASSERT_GE(ocekivana.Provjere.size(), 3u);
  ASSERT_EQ(T->model()->rowCount(), int(ocekivana.Provjere.size()));
  QAction* kopiraj = nullptr;
  for (QAction* a : T->actions())
    if (a->text() == QStringLiteral("Kopiraj")) kopiraj = a;
  ASSERT_NE(kopiraj, nullptr);
  EXPECT_EQ(T->contextMenuPolicy(), Qt::ActionsContextMenu);

  const struct {
    const char* Opis;
    std::vector<int> Odabrani;
    bool Tipkom;  // Ctrl+C, else the context menu's "Kopiraj"
  } redovi[] = {
      {"nothing selected, by the key", {}, true},
      {"nothing selected, by the menu", {}, false},
      {"two rows, by the key", {2, 0}, true},
      {"one row, by the menu", {1}, false},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Opis);
    QApplication::clipboard()->clear();
    T->clearSelection();
    for (int red : r.Odabrani)
      T->selectionModel()->select(T->model()->index(red, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (r.Tipkom) {
      T->setFocus();
      QTest::keyClick(T, Qt::Key_C, Qt::ControlModifier);
    } else {
      kopiraj->trigger();
    }
    std::vector<int> odabrani = r.Odabrani;
    std::sort(odabrani.begin(), odabrani.end());
    const std::string tekst = QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(tekst, TablicaUTsv(ocekivana, odabrani));
    // The heading, then as many lines as rows.
    const std::size_t redaka = odabrani.empty() ? ocekivana.Provjere.size() : odabrani.size();
    EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\n'), std::ptrdiff_t(redaka + 1));
    EXPECT_EQ(std::count(tekst.begin(), tekst.end(), '\t'), std::ptrdiff_t(6 * (redaka + 1)));
  }
}

// At start-up the first field of the form has the focus.
TEST_F(Prozor, PrvoPoljeImaFokus) {
  P->show();
  QApplication::setActiveWindow(P.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(P.get()));
  EXPECT_EQ(K().Kartice->currentIndex(), 0);
  EXPECT_EQ(QApplication::focusWidget(), K().Polja[plGrad]);
}

TEST_F(Prozor, TipkeZovuNaredbe) {
  P->show();
  QApplication::setActiveWindow(P.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(P.get()));

  QTest::keyClick(P.get(), Qt::Key_F5);
  EXPECT_TRUE(P->Izracunato());
  EXPECT_EQ(Memo(), SazetakZadanogSpoja());

  QTest::keyClick(P.get(), Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(D->Upiti.size(), 1u);
  EXPECT_EQ(D->Upiti[0].Filter.toStdString(), "Podaci sidrenja (*.sid)");
  EXPECT_EQ(D->Upiti[0].Nastavak.toStdString(), "sid");
  EXPECT_EQ(D->PitaZamjenu, std::vector<bool>{false});

  QTest::keyClick(P.get(), Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(D->Upiti.size(), 2u);
  EXPECT_EQ(D->Upiti[1].Filter.toStdString(), "Podaci sidrenja (*.sid)");
  EXPECT_TRUE(D->Upiti[1].Nastavak.isEmpty());
}

// Every control with a value other than its start-up one.
TObrazac IzmijenjeniObrazac() {
  TObrazac O = ZadaniObrazac();
  O.Polja[plGrad] = "Most preko Drave čćđšž ČĆĐŠŽ";
  O.Polja[plOzn] = "S 7/b";
  for (int i = 2; i < BrojPolja; ++i) O.Polja[i] = O.Polja[i] + "1";  // still numbers
  O.Polja[plTp] = "27,5";
  // The layout keeps its start-up row: the changed fields describe anchors outside the flanges,
  // and the joint must stay one that calculates.
  O.Odabir = {30, 1, 2, 4, 1, 0, 5};
  O.Oznake = {false, false, true, true};
  O.Projekt = {"P-7", "A", "1.3.2027.", "Županija", "Osijek"};
  return O;
}

TEST_F(Prozor, SpremiIUcitajVracajuSvakuKontrolu) {
  QTemporaryDir mapa;
  ASSERT_TRUE(mapa.isValid());
  const QString datoteka = mapa.filePath(QStringLiteral("spoj.sid"));
  const TObrazac izmijenjeni = IzmijenjeniObrazac();
  P->PostaviObrazac(izmijenjeni);
  D->Odgovori = {datoteka};
  P->NaredbaSpremi();
  EXPECT_TRUE(D->Poruke.empty());
  EXPECT_EQ(Memo(), SazetakObrasca(izmijenjeni));

  P->PostaviObrazac(ZadaniObrazac());
  D->Odgovori = {datoteka};
  P->NaredbaUcitaj();
  const TObrazac O = P->ProcitajObrazac();
  EXPECT_EQ(O.Polja, izmijenjeni.Polja);
  EXPECT_EQ(O.Odabir, izmijenjeni.Odabir);
  EXPECT_EQ(O.Oznake, izmijenjeni.Oznake);
  EXPECT_EQ(O.Projekt, izmijenjeni.Projekt);
  EXPECT_EQ(K().Polja[plGrad]->text(), QStringLiteral("Most preko Drave čćđšž ČĆĐŠŽ"));
  // The load ends by calculating what it brought.
  EXPECT_FALSE(K().Memo->toPlainText().isEmpty());
  TUlaz U;
  ASSERT_TRUE(PrikupiUlaz(izmijenjeni, U).empty());
  TRez R;
  Proracun(U, R);
  EXPECT_EQ(Memo(), OcekivaniMemo(TablicaSazetka(R)));
  EXPECT_EQ(P->Izracunato(), R.Ok);
  EXPECT_EQ(P->ZadnjaDatoteka(), datoteka);
}

// The combinations after the first have no controls yet, but go through a save and a load whole.
TEST_F(Prozor, SpremiIUcitajCuvajuKombinacije) {
  QTemporaryDir mapa;
  const QString datoteka = mapa.filePath(QStringLiteral("kombinacije.sid"));
  TObrazac O = ZadaniObrazac();
  PostaviKombinacije(O, {{"GSN 1", "150", "60", "40"}, {"Čvor", "-20", "5", "0"}});
  P->PostaviObrazac(O);
  D->Odgovori = {datoteka};
  P->NaredbaSpremi();
  P->PostaviObrazac(ZadaniObrazac());
  EXPECT_EQ(BrojKombinacija(P->ProcitajObrazac()), 1);
  ASSERT_TRUE(P->UcitajDatoteku(datoteka));
  const std::vector<TKombinacija> K = KombinacijeObrasca(P->ProcitajObrazac());
  ASSERT_EQ(K.size(), 2u);
  EXPECT_EQ(K[0].Naziv, "GSN 1");
  EXPECT_EQ(K[1].Naziv, "Čvor");
  EXPECT_EQ(K[1].NEd, "-20");
}

// The memo shows the envelope of every combination; the sketches draw the governing one.
TEST_F(Prozor, ProracunSvihKombinacija) {
  ASSERT_TRUE(P->UcitajDatoteku(QStringLiteral(DUNVEK_TEST_DATA "/kombinacije/tri.sid")));
  const TSpoj S = IzracunajObrazac(P->ProcitajObrazac());
  ASSERT_EQ(S.Kombinacije.size(), 3u);
  EXPECT_EQ(Memo(), OcekivaniMemo(TablicaSazetka(S.Ovojnica, S.Kombinacije, S.Rez)));
  EXPECT_NE(Memo().find("Najveća iskorištenost: 0,957 (GSN 2 - vjetar (odizanje))"),
            std::string::npos);
  EXPECT_TRUE(P->Izracunato());
  EXPECT_EQ(P->Ulaz().NEd, -300);
}

TEST_F(Prozor, SpremanjeZadanogSpoja) {
  QTemporaryDir mapa;
  const QString datoteka = mapa.filePath(QStringLiteral("zadani.sid"));
  D->Odgovori = {datoteka};
  P->NaredbaSpremi();
  EXPECT_EQ(Sadrzaj(datoteka), Sadrzaj(QStringLiteral(DUNVEK_TEST_DATA "/prozor/zadani_spoj.sid")));
}

TEST_F(Prozor, OdustajanjeNistaNeMijenja) {
  P->PostaviObrazac(IzmijenjeniObrazac());
  P->NaredbaUcitaj();
  P->NaredbaSpremi();
  P->NaredbaIzvjestaj();  // calculates, then the save dialog is cancelled
  EXPECT_EQ(D->Upiti.size(), 3u);
  EXPECT_TRUE(D->Otvoreni.empty());
  const TObrazac O = P->ProcitajObrazac();
  EXPECT_EQ(O.Polja, IzmijenjeniObrazac().Polja);
  EXPECT_EQ(O.Odabir, IzmijenjeniObrazac().Odabir);
  EXPECT_TRUE(P->ZadnjaDatoteka().isEmpty());
}

TEST_F(Prozor, UcitavanjeNecitljiveDatotekeOstavljaProzor) {
  QTemporaryDir mapa;
  // A folder where a file is expected, and a file that is not there.
  for (const QString& datoteka : {mapa.path(), mapa.filePath(QStringLiteral("nema.sid"))}) {
    SCOPED_TRACE(datoteka.toStdString());
    D->Poruke.clear();
    P->PostaviObrazac(IzmijenjeniObrazac());
    const std::string prije = Memo();
    EXPECT_FALSE(P->UcitajDatoteku(datoteka));
    ASSERT_EQ(D->Poruke.size(), 1u);
    EXPECT_EQ(D->Poruke[0].Vrsta, "greska");
    EXPECT_EQ(P->ProcitajObrazac().Polja, IzmijenjeniObrazac().Polja);
    EXPECT_EQ(P->ProcitajObrazac().Odabir, IzmijenjeniObrazac().Odabir);
    EXPECT_EQ(Memo(), prije);
    EXPECT_TRUE(P->ZadnjaDatoteka().isEmpty());
    EXPECT_TRUE(P->isWindowModified());
  }
}

// A file with only the concrete resets every other entry to its start-up value, keeps the
// section the window shows and calculates.
TEST_F(Prozor, UcitavanjeDjelomicneDatoteke) {
  QTemporaryDir mapa;
  const QString datoteka = mapa.filePath(QStringLiteral("beton.sid"));
  QFile f(datoteka);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[Odabir]\r\nBeton=4\r\n");
  f.close();
  P->PostaviObrazac(IzmijenjeniObrazac());
  ASSERT_TRUE(P->UcitajDatoteku(datoteka));
  EXPECT_TRUE(D->Poruke.empty());
  const TObrazac O = P->ProcitajObrazac();
  EXPECT_EQ(O.Polja, ZadaniObrazac().Polja);
  EXPECT_EQ(K().Popisi[pBeton]->currentText().toStdString(), "C40/50");
  EXPECT_EQ(O.Odabir[pProfil], IzmijenjeniObrazac().Odabir[pProfil]);
  for (int p : {pCelikStupa, pCelikPloce, pSidro, pRazredSidra})
    EXPECT_EQ(O.Odabir[p], ZadaniObrazac().Odabir[p]) << p;
  EXPECT_EQ(O.Oznake, ZadaniObrazac().Oznake);
  EXPECT_FALSE(K().Memo->toPlainText().isEmpty());
}

// A loaded text that is no number is put into its field as it stands; the calculation that ends
// the load names the first such field, marks every one and shows no results, nor a sketch: the
// last valid one was of the joint before.
TEST_F(Prozor, UcitaniNeispravanBrojJavljaProracun) {
  ASSERT_TRUE(P->UcitajDatoteku(QStringLiteral(DUNVEK_TEST_DATA "/sid/neispravan_broj.sid")));
  EXPECT_EQ(K().Polja[plHp]->text(), QStringLiteral("42o"));
  EXPECT_EQ(K().Polja[plCfd]->text(), QString());
  const TPoruka greska{"greska", "Neispravan broj u polju: hp - duljina ploče (x) [mm]"};
  EXPECT_EQ(D->Poruke, std::vector<TPoruka>{greska});
  EXPECT_FALSE(P->Izracunato());
  EXPECT_EQ(Memo(),
            "NEMA REZULTATA: ispravite označena polja.\n"
            " - Neispravan broj u polju: hp - duljina ploče (x) [mm]\n"
            " - Neispravan broj u polju: Cf,d - trenje");
  EXPECT_TRUE(TMainForm::Oznaceno(K().Polja[plHp]));
  EXPECT_TRUE(TMainForm::Oznaceno(K().Polja[plCfd]));
  EXPECT_TRUE(Prazno(K().PlocaSkice));
}

TEST_F(Prozor, IzvjestajOdbijaDokPostojePogreske) {
  const TPoruka upozorenje{"upozorenje",
                           "Izvještaj nije moguć dok postoje pogreške u ulaznim podacima."};
  K().Polja[plMEd]->setText(QStringLiteral("šezdeset"));
  P->NaredbaIzvjestaj();
  EXPECT_EQ(D->Poruke,
            (std::vector<TPoruka>{{"greska", "Neispravan broj u polju: MEd [kNm]"}, upozorenje}));
  EXPECT_TRUE(D->Upiti.empty()) << "no report file is asked for";

  D->Poruke.clear();
  K().Polja[plMEd]->setText(QStringLiteral("60"));
  K().Polja[plBp]->setText(QStringLiteral("150"));  // input error of the calculation
  P->NaredbaIzvjestaj();
  EXPECT_EQ(D->Poruke, std::vector<TPoruka>{upozorenje});
  EXPECT_TRUE(D->Upiti.empty());
  EXPECT_EQ(Memo().rfind("POGREŠKE U ULAZNIM PODACIMA:", 0), 0u);
}

TEST_F(Prozor, IzvjestajSePiseIOtvara) {
  QTemporaryDir mapa;
  // The report is offered beside the last project file, named after the joint.
  const QString projekt = mapa.filePath(QStringLiteral("projekt.sid"));
  K().Polja[plOzn]->setText(QStringLiteral("S2/a"));
  D->Odgovori = {projekt};
  P->NaredbaSpremi();

  const QString izvjestaj = mapa.filePath(QStringLiteral("S2_a.docx"));
  D->Odgovori = {izvjestaj};
  P->NaredbaIzvjestaj();
  EXPECT_TRUE(D->Poruke.empty());
  ASSERT_EQ(D->Upiti.size(), 2u);
  EXPECT_EQ(D->Upiti[1].Filter.toStdString(), "Word dokument (*.docx)");
  EXPECT_EQ(D->Upiti[1].Nastavak.toStdString(), "docx");
  EXPECT_EQ(D->Upiti[1].Predlozeno, izvjestaj);
  EXPECT_EQ(D->PitaZamjenu.back(), true);
  EXPECT_EQ(Sadrzaj(izvjestaj).left(2), QByteArray("PK"));
  EXPECT_EQ(D->Otvoreni, std::vector<QString>{izvjestaj});
  // Nothing opened it: the status bar tells where it is.
  EXPECT_TRUE(P->statusBar()->currentMessage().contains(izvjestaj));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The report's title block takes the firm of the user's firm file: its logo goes into the
// document; a logo that cannot be read is told, and the report is written without it.
TEST_F(Prozor, IzvjestajSTvrtkom) {
  QTemporaryDir mapa;
  const QByteArray staro = qgetenv("XDG_CONFIG_HOME");
  const bool bilo = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", mapa.path().toUtf8());
  QDir(mapa.path()).mkpath(QStringLiteral("dunvek"));
  const QString logo = mapa.filePath(QStringLiteral("logo.png"));
  QImage slika(40, 20, QImage::Format_RGB32);
  slika.fill(Qt::blue);
  ASSERT_TRUE(slika.save(logo));
  const struct {
    const char* Opis;
    QString Logo;
    bool UDokumentu;
    std::vector<TPoruka> Poruke;
  } redovi[] = {
      {"a logo", logo, true, {}},
      {"a logo that is not there",
       mapa.filePath(QStringLiteral("nema.png")),
       false,
       {{"upozorenje", "Logo tvrtke \"" + mapa.filePath(QStringLiteral("nema.png")).toStdString() +
                           "\" nije u izvještaju: datoteka ne postoji."}}},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Opis);
    QFile ini(mapa.filePath(QStringLiteral("dunvek/tvrtka.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Tvrtka]\nNaziv=Biro\nLogo=" + r.Logo.toUtf8() + "\n");
    ini.close();
    D->Poruke.clear();
    const QString izvjestaj = mapa.filePath(QStringLiteral("r.docx"));
    D->Odgovori = {izvjestaj};
    P->NaredbaIzvjestaj();
    EXPECT_EQ(D->Poruke, r.Poruke);
    // The zip's directory names its parts uncompressed.
    EXPECT_EQ(Sadrzaj(izvjestaj).contains("word/media/logo.png"), r.UDokumentu);
  }
  if (bilo)
    qputenv("XDG_CONFIG_HOME", staro);
  else
    qunsetenv("XDG_CONFIG_HOME");
}

TEST_F(Prozor, NeuspjeloPisanjeIzvjestaja) {
  QTemporaryDir mapa;
  D->Odgovori = {mapa.filePath(QStringLiteral("nema/ove/mape/izvjestaj.docx"))};
  P->NaredbaIzvjestaj();
  ASSERT_EQ(D->Poruke.size(), 1u);
  EXPECT_EQ(D->Poruke[0].Vrsta, "greska");
  EXPECT_EQ(D->Poruke[0].Tekst.rfind("Greška pri ispisu u Word: ", 0), 0u) << D->Poruke[0];
  EXPECT_GT(D->Poruke[0].Tekst.size(), std::string("Greška pri ispisu u Word: ").size());
  EXPECT_TRUE(D->Otvoreni.empty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The PDF command writes the Word document converted by the LibreOffice that DUNVEK_LIBREOFFICE
// names when the window is made; here a stand-in script that marks its output and appends the
// .docx it was given.
class ProzorPdf : public Prozor {
 protected:
  void SetUp() override {
    if (const char* p = std::getenv("DUNVEK_LIBREOFFICE")) FStari = p;
    ASSERT_TRUE(FMapa.isValid());
    Prozor::SetUp();
  }
  void TearDown() override {
    Prozor::TearDown();
    if (FStari)
      qputenv("DUNVEK_LIBREOFFICE", QByteArray::fromStdString(*FStari));
    else
      qunsetenv("DUNVEK_LIBREOFFICE");
  }
  // A new window whose LibreOffice is a script with the given body, or a missing program.
  void ProzorSLibreOfficeom(const char* tijelo) {
    QString program = FMapa.filePath(QStringLiteral("nema/soffice"));
    if (tijelo) {
      program = FMapa.filePath(QStringLiteral("lazni-soffice"));
      QFile f(program);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(QByteArray("#!/bin/sh\n") + tijelo + "\n");
      f.close();
      f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("DUNVEK_LIBREOFFICE", QFile::encodeName(program));
    P.reset();
    auto d = std::make_unique<TDijaloziProba>();
    D = d.get();
    P = std::make_unique<TMainForm>(std::move(d));
  }
  QTemporaryDir FMapa;
  std::optional<std::string> FStari;
};

TEST_F(ProzorPdf, IzvjestajUPdfPretvaraWordDokument) {
  ProzorSLibreOfficeom(
      R"(while [ $# -gt 1 ]; do [ "$1" = --outdir ] && out=$2; shift; done
{ printf '%%PDF-1.4 lazni\n'; cat "$1"; } > "$out/$(basename "$1" .docx).pdf")");
  K().Polja[plOzn]->setText(QStringLiteral("S2/a"));
  const QString pdf = FMapa.filePath(QStringLiteral("S2_a.pdf"));
  D->Odgovori = {pdf};
  K().Gumbi[2]->click();
  EXPECT_TRUE(D->Poruke.empty());
  ASSERT_EQ(D->Upiti.size(), 1u);
  EXPECT_EQ(D->Upiti[0].Naslov.toStdString(), "Spremi izvještaj");
  EXPECT_EQ(D->Upiti[0].Filter.toStdString(), "PDF dokument (*.pdf)");
  EXPECT_EQ(D->Upiti[0].Nastavak.toStdString(), "pdf");
  EXPECT_EQ(QFileInfo(D->Upiti[0].Predlozeno).fileName().toStdString(), "S2_a.pdf");
  EXPECT_EQ(D->PitaZamjenu.back(), true);
  const QByteArray znak("%PDF-1.4 lazni\n");
  const QByteArray sadrzaj = Sadrzaj(pdf);
  EXPECT_TRUE(sadrzaj.startsWith(znak));
  EXPECT_EQ(sadrzaj.mid(znak.size(), 2), QByteArray("PK")) << "the .docx went in";
  EXPECT_EQ(D->Otvoreni, std::vector<QString>{pdf});
  EXPECT_TRUE(P->statusBar()->currentMessage().contains(QDir::toNativeSeparators(pdf)));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The menu command is the same command.
  D->Odgovori = {};
  K().Akcije.IzvjestajPdf->trigger();
  ASSERT_EQ(D->Upiti.size(), 2u);
  EXPECT_EQ(D->Upiti[1].Filter.toStdString(), "PDF dokument (*.pdf)");
}

// A missing or failing LibreOffice gives its Croatian reason and writes nothing.
TEST_F(ProzorPdf, NeuspjeliLibreOfficeNePiseNista) {
  const struct {
    const char* Opis;
    const char* Tijelo;  // nullptr: no such program
    const char* Poruka;
  } redovi[] = {
      {"not installed", nullptr,
       "Greška pri ispisu u PDF: LibreOffice nije pronađen, pa se PDF ne može napraviti. "
       "Instalirajte paket libreoffice-writer-nogui ili spremite izvještaj kao Word dokument."},
      {"fails", "echo 'Error: source file could not be loaded' >&2; exit 1",
       "Greška pri ispisu u PDF: LibreOffice nije pretvorio izvještaj u PDF: Error: source file "
       "could not be loaded."},
      {"writes no PDF", "exit 0",
       "Greška pri ispisu u PDF: LibreOffice nije pretvorio izvještaj u PDF."},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Opis);
    ProzorSLibreOfficeom(r.Tijelo);
    const QString pdf = FMapa.filePath(QStringLiteral("izvjestaj.pdf"));
    D->Odgovori = {pdf};
    P->NaredbaIzvjestajPdf();
    EXPECT_EQ(D->Poruke, (std::vector<TPoruka>{{"greska", r.Poruka}}));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(D->Otvoreni.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

// Closing the window while LibreOffice converts the report stops the conversion: its process
// group ends, its temporary folder goes, nothing is written, and the window closes. Once the
// window waited, unable to close, until LibreOffice ended.
TEST_F(ProzorPdf, ZatvaranjeZaustavljaPretvorbu) {
  // The stand-in writes its process group, starts a child that sleeps, and waits.
  ProzorSLibreOfficeom(
      "d=$(dirname \"$0\"); echo $$ > \"$d/grupa.tmp\"; mv \"$d/grupa.tmp\" \"$d/grupa\"; "
      "sleep 60 & wait");
  const QString tmp = FMapa.filePath(QStringLiteral("tmp"));
  ASSERT_TRUE(QDir().mkpath(tmp));
  const std::optional<QByteArray> stariTmp =
      qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
  qputenv("TMPDIR", QFile::encodeName(tmp));
  const QString grupa = FMapa.filePath(QStringLiteral("grupa"));
  const QString pdf = FMapa.filePath(QStringLiteral("izvjestaj.pdf"));
  D->Odgovori = {pdf};
  P->show();
  // The window is closed as soon as the converter runs; a bounded number of looks, so that a
  // converter that never starts fails the test rather than hanging it.
  int pogledi = 0;
  QTimer sat;
  QObject::connect(&sat, &QTimer::timeout, [&] {
    if (QFile::exists(grupa) || ++pogledi > 3000) {
      sat.stop();
      P->close();
    }
  });
  sat.start(10);
  P->NaredbaIzvjestajPdf();
  QCoreApplication::processEvents();
  if (stariTmp)
    qputenv("TMPDIR", *stariTmp);
  else
    qunsetenv("TMPDIR");
  ASSERT_TRUE(QFile::exists(grupa)) << "the converter did not start";
  EXPECT_FALSE(P->isVisible()) << "the window stayed open";
  EXPECT_TRUE(D->Poruke.empty());
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_TRUE(QDir(tmp).isEmpty()) << "the temporary folder stays";
  EXPECT_TRUE(D->Otvoreni.empty());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  const long g = std::stol(Sadrzaj(grupa).trimmed().toStdString());
  bool ziva = true;
  for (int i = 0; i < 200 && (ziva = ZivaGrupaProcesa(g)); ++i) QTest::qWait(10);
  EXPECT_FALSE(ziva) << "the converter's process group still runs";
  if (ziva) ::kill(-g, SIGKILL);
}

// Typing into a field, choosing in a list and ticking a box each calculate at once; the focus
// stays in the field the user types in.
TEST_F(Prozor, SvakaPromjenaPreracunava) {
  P->show();
  QApplication::setActiveWindow(P.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(P.get()));
  K().Kartice->setCurrentIndex(3);
  QLineEdit* MEd = K().Polja[plMEd];
  MEd->setFocus();
  QTest::keyClick(MEd, Qt::Key_End);
  QTest::keyClick(MEd, Qt::Key_0);
  EXPECT_EQ(MEd->text(), QStringLiteral("600"));
  TObrazac O = ZadaniObrazac();
  O.Polja[plMEd] = "600";
  EXPECT_EQ(Memo(), SazetakObrasca(O));
  EXPECT_NE(Memo(), SazetakZadanogSpoja());
  EXPECT_EQ(QApplication::focusWidget(), MEd);

  K().Popisi[pBeton]->setCurrentIndex(4);
  O.Odabir[pBeton] = 4;
  EXPECT_EQ(Memo(), SazetakObrasca(O));
  K().Kvacice[kTrenje]->setChecked(true);
  O.Oznake[kTrenje] = true;
  EXPECT_EQ(Memo(), SazetakObrasca(O));
  EXPECT_TRUE(D->Poruke.empty());
}

// Each input error of the calculation marks the fields (and lists) it compares, with the
// message as their tip.
TEST_F(Prozor, PogreskaUlazaOznacavaSvojaPolja) {
  struct TRed {
    const char* Opis;
    std::vector<std::pair<TPolje, const char*>> Promjene;  // field, text
    std::vector<int> Polja;
    std::vector<int> Popisi;
  };
  const TRed redovi[] = {
      {"ploča uža od stupa", {{plBp, "190"}, {plAy, "60"}}, {plHp, plBp}, {pProfil}},
      // ax - d0/2 = 107 mm < h/2 + sqrt(2) af = 109,9 mm, while mx > 0
      {"rupa u varu pojasnice", {{plAx, "120"}}, {plAf, plAx, plD0}, {pProfil}},
      {"temelj manji od ploče", {{plLf, "410"}}, {plHp, plBp, plLf, plBf}, {}},
      {"hef i Hf", {{plHf, "400"}}, {plHef, plHf}, {}},
      {"glava sidra", {{plDh, "20"}}, {plDh}, {pSidro}},
      {"debljina ploče", {{plTp, "0"}}, {plTp}, {}},
      {"koeficijenti", {{plGC, "0"}}, {plGM0, plGM2, plGC, plGInst, plACC}, {}},
      {"rupa u ploči", {{plD0, "24"}}, {plD0}, {pSidro}},
      {"trenje", {{plCfd, "-0,1"}}, {plCfd}, {}},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Opis);
    P->PostaviObrazac(ZadaniObrazac());
    for (const auto& [polje, tekst] : r.Promjene)
      K().Polja[polje]->setText(QString::fromUtf8(tekst));
    ASSERT_EQ(Memo().rfind("POGREŠKE U ULAZNIM PODACIMA:", 0), 0u) << Memo();
    EXPECT_EQ(P->Rez().BrojGresaka, 1) << Memo();
    const std::string poruka(PorukaGreske(P->Rez().Greske[0]));
    std::vector<int> polja, popisi;
    for (int i = 0; i < BrojPolja; ++i)
      if (TMainForm::Oznaceno(K().Polja[i])) {
        polja.push_back(i);
        EXPECT_EQ(K().Polja[i]->toolTip().toStdString(), poruka);
      }
    for (int p = 0; p < BrojPopisa; ++p)
      if (TMainForm::Oznaceno(K().Popisi[p])) {
        popisi.push_back(p);
        EXPECT_EQ(K().Popisi[p]->toolTip().toStdString(), poruka);
      }
    EXPECT_EQ(polja, r.Polja);
    EXPECT_EQ(popisi, r.Popisi);
  }
  P->PostaviObrazac(ZadaniObrazac());
  for (int i = 0; i < BrojPolja; ++i) EXPECT_FALSE(TMainForm::Oznaceno(K().Polja[i])) << i;
  for (int p = 0; p < BrojPopisa; ++p) EXPECT_FALSE(TMainForm::Oznaceno(K().Popisi[p])) << p;
}

// A layout between the flanges is a pinned base: the controls only the stiffness
// classification or a compressed flange weld read are disabled with the reason as their tip,
// and keep their values; choosing the layout outside the flanges enables them again.
TEST_F(Prozor, RasporedIskljucujeNekoristenaPolja) {
  const std::string pinned =
      "Sidra između pojasnica čine zglobni spoj: krutost spoja se ne klasificira, pa se ";
  struct TRed {
    int Raspored;
    std::vector<std::pair<int, std::string>> Polja;    // field, tip
    std::vector<std::pair<int, std::string>> Kvacice;  // check box, tip
  };
  const std::vector<std::pair<int, std::string>> kvaciceIzmedu = {
      {kPridrzan, pinned + "pridržanost okvira ne koristi."},
      {kBezKontakta,
       "Sidra između pojasnica: tlači se cijeli presjek i nijedan var pojasnice ne prenosi tlak, "
       "pa se ova oznaka ne koristi."}};
  const TRed redovi[] = {
      {1, {{plLc, pinned + "visina stupa ne koristi."}}, kvaciceIzmedu},
      {2, {{plLc, pinned + "visina stupa ne koristi."}}, kvaciceIzmedu},
      {0, {}, {}},
  };
  TObrazac O = ZadaniObrazac();
  O.Polja[plLc] = "4200";
  O.Oznake[kPridrzan] = O.Oznake[kBezKontakta] = true;
  P->PostaviObrazac(O);
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Raspored);
    K().Popisi[pRaspored]->setCurrentIndex(r.Raspored);
    for (int i = 0; i < BrojPolja; ++i) {
      SCOPED_TRACE(OpisiPolja[i].Opis);
      std::string savjet;
      for (const auto& [polje, tekst] : r.Polja)
        if (polje == i) savjet = tekst;
      EXPECT_EQ(K().Polja[i]->isEnabled(), savjet.empty());
      EXPECT_EQ(K().OznakePolja[i]->isEnabled(), savjet.empty());
      if (!TMainForm::Oznaceno(K().Polja[i])) {
        EXPECT_EQ(K().Polja[i]->toolTip().toStdString(), savjet);
      }
    }
    for (int k = 0; k < BrojKvacica; ++k) {
      SCOPED_TRACE(k);
      std::string savjet;
      for (const auto& [kvacica, tekst] : r.Kvacice)
        if (kvacica == k) savjet = tekst;
      EXPECT_EQ(K().Kvacice[k]->isEnabled(), savjet.empty());
      EXPECT_EQ(K().Kvacice[k]->toolTip().toStdString(),
                savjet.empty() ? TMainForm::NatpisKvacice(K().Kvacice[k]).toStdString() : savjet);
    }
    // The values stay as they were, for the file and for the layout outside the flanges.
    const TObrazac procitan = P->ProcitajObrazac();
    EXPECT_EQ(procitan.Polja[plLc], "4200");
    EXPECT_TRUE(procitan.Oznake[kPridrzan]);
    EXPECT_TRUE(procitan.Oznake[kBezKontakta]);
  }
  EXPECT_EQ(Memo(), SazetakObrasca(O));

  // A bad value in an unused field is still an input error: the field stays enabled to be
  // mended, with the message as its tip, and is disabled again once it holds a number.
  K().Popisi[pRaspored]->setCurrentIndex(2);
  K().Polja[plLc]->setText(QStringLiteral("x"));
  EXPECT_TRUE(TMainForm::Oznaceno(K().Polja[plLc]));
  EXPECT_TRUE(K().Polja[plLc]->isEnabled());
  EXPECT_EQ(K().Polja[plLc]->toolTip().toStdString(),
            "Neispravan broj u polju: Lc - visina stupa [mm]");
  K().Polja[plLc]->setText(QStringLiteral("4200"));
  EXPECT_FALSE(TMainForm::Oznaceno(K().Polja[plLc]));
  EXPECT_FALSE(K().Polja[plLc]->isEnabled());
  EXPECT_EQ(K().Polja[plLc]->toolTip().toStdString(), pinned + "visina stupa ne koristi.");
}

// The title names the open file and carries the modified mark while the form differs from it.
TEST_F(Prozor, NaslovIOznakaPromjene) {
  EXPECT_EQ(P->windowTitle().toStdString(), "Bez naslova[*] - " + Naslov);
  EXPECT_FALSE(P->isWindowModified());
  K().Polja[plNEd]->setText(QStringLiteral("151"));
  EXPECT_TRUE(P->isWindowModified());
  K().Polja[plNEd]->setText(QStringLiteral("150"));
  EXPECT_FALSE(P->isWindowModified()) << "back to what it was";
  K().Kvacice[kArmRaz]->setChecked(true);
  EXPECT_TRUE(P->isWindowModified());

  QTemporaryDir mapa;
  const QString datoteka = mapa.filePath(QStringLiteral("Most 3.sid"));
  D->Odgovori = {datoteka};
  P->NaredbaSpremi();
  EXPECT_EQ(P->windowTitle().toStdString(), "Most 3.sid[*] - " + Naslov);
  EXPECT_FALSE(P->isWindowModified());
  K().Popisi[pSidro]->setCurrentIndex(5);
  EXPECT_TRUE(P->isWindowModified());

  P->PostaviObrazac(ZadaniObrazac());
  ASSERT_TRUE(P->UcitajDatoteku(datoteka));
  EXPECT_FALSE(P->isWindowModified());
  EXPECT_TRUE(K().Kvacice[kArmRaz]->isChecked());
}

enum class TRadnja { Zatvori, Ucitaj, Ispusti };

// Closing, loading and dropping a file ask about unsaved changes; each answer does what it says.
class PitanjeSpremanja
    : public Prozor,
      public ::testing::WithParamInterface<std::tuple<TRadnja, TOdgovorSpremanja>> {};

QMimeData* Povucene(const QStringList& datoteke) {
  auto* podaci = new QMimeData;
  QList<QUrl> adrese;
  for (const QString& d : datoteke) adrese << QUrl::fromLocalFile(d);
  podaci->setUrls(adrese);
  return podaci;
}

// Drops the files on `cilj` as a drag from outside would.
bool Ispusti(QWidget* cilj, const QStringList& datoteke) {
  std::unique_ptr<QMimeData> podaci(Povucene(datoteke));
  QDragEnterEvent ulaz(QPoint(5, 5), Qt::CopyAction, podaci.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(cilj, &ulaz);
  if (!ulaz.isAccepted()) return false;
  QDropEvent pad(QPointF(5, 5), Qt::CopyAction, podaci.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(cilj, &pad);
  return pad.isAccepted();
}

TEST_P(PitanjeSpremanja, OdgovorOdlucuje) {
  const auto [radnja, odgovor] = GetParam();
  QTemporaryDir mapa;
  const QString otvorena = mapa.filePath(QStringLiteral("otvorena.sid"));
  const QString druga = mapa.filePath(QStringLiteral("druga.sid"));
  D->Odgovori = {druga};
  K().Polja[plOzn]->setText(QStringLiteral("S2"));
  P->NaredbaSpremi();
  D->Odgovori = {otvorena};
  K().Polja[plOzn]->setText(QStringLiteral("S1"));
  P->NaredbaSpremi();
  const QByteArray naDisku = Sadrzaj(otvorena);

  K().Polja[plGrad]->setText(QStringLiteral("Skladište"));
  ASSERT_TRUE(P->isWindowModified());
  D->OdgovoriSpremanja = {odgovor};
  bool nastavljeno = false;
  switch (radnja) {
    case TRadnja::Zatvori:
      P->show();
      nastavljeno = P->close();
      break;
    case TRadnja::Ucitaj:
      D->Odgovori = {druga};
      P->NaredbaUcitaj();
      nastavljeno = P->ZadnjaDatoteka() == druga;
      break;
    case TRadnja::Ispusti:
      Ispusti(P.get(), {druga});
      nastavljeno = P->ZadnjaDatoteka() == druga;
      break;
  }
  EXPECT_EQ(D->Pitanja, std::vector<std::string>{"Spremiti promjene u otvorena.sid?"});
  EXPECT_EQ(nastavljeno, odgovor != TOdgovorSpremanja::Odustani);
  if (odgovor == TOdgovorSpremanja::Spremi) {
    EXPECT_NE(Sadrzaj(otvorena), naDisku);
    EXPECT_TRUE(Sadrzaj(otvorena).contains("Grad=Skladi"));
  } else {
    EXPECT_EQ(Sadrzaj(otvorena), naDisku);
  }
  if (odgovor == TOdgovorSpremanja::Odustani) {
    EXPECT_EQ(K().Polja[plGrad]->text(), QStringLiteral("Skladište")) << "the form stays";
    EXPECT_TRUE(P->isWindowModified());
  } else if (radnja != TRadnja::Zatvori) {
    EXPECT_EQ(K().Polja[plOzn]->text(), QStringLiteral("S2")) << "the other file is loaded";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Radnje, PitanjeSpremanja,
    ::testing::Combine(::testing::Values(TRadnja::Zatvori, TRadnja::Ucitaj, TRadnja::Ispusti),
                       ::testing::Values(TOdgovorSpremanja::Spremi, TOdgovorSpremanja::Odbaci,
                                         TOdgovorSpremanja::Odustani)));

// Without unsaved changes nothing is asked; a new joint that is saved from the question asks for
// a file name first, and cancelling that dialog keeps the window open.
TEST_F(Prozor, PitanjeBezDatoteke) {
  P->show();
  EXPECT_TRUE(P->close());
  EXPECT_TRUE(D->Pitanja.empty());

  P->show();
  K().Polja[plVEd]->setText(QStringLiteral("45"));
  D->OdgovoriSpremanja = {TOdgovorSpremanja::Spremi};
  EXPECT_FALSE(P->close());
  EXPECT_EQ(D->Pitanja, std::vector<std::string>{"Spremiti promjene u Bez naslova?"});
  ASSERT_EQ(D->Upiti.size(), 1u);
  EXPECT_EQ(D->Upiti[0].Filter.toStdString(), "Podaci sidrenja (*.sid)");

  QTemporaryDir mapa;
  const QString datoteka = mapa.filePath(QStringLiteral("novi.sid"));
  D->OdgovoriSpremanja = {TOdgovorSpremanja::Spremi};
  D->Odgovori = {datoteka};
  EXPECT_TRUE(P->close());
  EXPECT_TRUE(Sadrzaj(datoteka).contains("VEd=45"));
}

// A dropped file that is not a project file is refused; one dropped on a field opens too,
// instead of its name being typed into the field.
TEST_F(Prozor, IspustanjeDatoteke) {
  QTemporaryDir mapa;
  const QString tekst = mapa.filePath(QStringLiteral("biljeska.txt"));
  QFile(tekst).open(QIODevice::WriteOnly);
  EXPECT_FALSE(Ispusti(P.get(), {tekst}));
  EXPECT_TRUE(P->ZadnjaDatoteka().isEmpty());

  const QString spoj = QStringLiteral(DUNVEK_TEST_DATA "/sid/vlak.sid");
  EXPECT_TRUE(Ispusti(K().Polja[plGrad], {tekst, spoj}));
  EXPECT_EQ(P->ZadnjaDatoteka(), spoj);
  EXPECT_EQ(K().Polja[plGrad]->text(), QStringLiteral("Hala"));
  EXPECT_EQ(K().Polja[plNEd]->text(), QStringLiteral("-80"));
}

TEST(NedavneDatoteke, RedoslijedBezPonavljanja) {
  struct TRed {
    QStringList Prije;
    QString Datoteka;
    QStringList Poslije;
  };
  const QStringList osam = {"/a/1.sid", "/a/2.sid", "/a/3.sid", "/a/4.sid",
                            "/a/5.sid", "/a/6.sid", "/a/7.sid", "/a/8.sid"};
  const TRed redovi[] = {
      {{}, "/a/1.sid", {"/a/1.sid"}},
      {{"/a/1.sid"}, "/a/2.sid", {"/a/2.sid", "/a/1.sid"}},
      {{"/a/2.sid", "/a/1.sid", "/a/3.sid"}, "/a/1.sid", {"/a/1.sid", "/a/2.sid", "/a/3.sid"}},
      {{"/a/1.sid"}, "/a/1.sid", {"/a/1.sid"}},
      {osam, "/a/9.sid", QStringList{"/a/9.sid"} + osam.mid(0, 7)},
      {osam, "/a/8.sid", QStringList{"/a/8.sid"} + osam.mid(0, 7)},
      {{"/a/2.sid"}, "/a/b/../2.sid", {"/a/2.sid"}},  // the same file by another path
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Datoteka.toStdString());
    EXPECT_EQ(DodajNedavnu(r.Prije, r.Datoteka), r.Poslije);
  }
}

// Loads and saves fill the list and the menu, newest first; a chosen entry opens its file, and
// the list outlives the window.
TEST_F(Prozor, NedavneDatotekeUIzborniku) {
  QTemporaryDir mapa;
  QStringList datoteke;
  for (int i = 1; i <= 10; ++i) {
    datoteke << mapa.filePath(QStringLiteral("spoj%1.sid").arg(i));
    K().Polja[plOzn]->setText(QStringLiteral("S%1").arg(i));
    D->Odgovori = {datoteke.back()};
    P->NaredbaSpremi();
  }
  ASSERT_TRUE(P->UcitajDatoteku(datoteke[7]));
  QStringList ocekivano = {datoteke[7], datoteke[9], datoteke[8], datoteke[6],
                           datoteke[5], datoteke[4], datoteke[3], datoteke[2]};
  EXPECT_EQ(P->NedavneDatoteke(), ocekivano);
  const QList<QAction*> stavke = K().Nedavne->actions();
  ASSERT_EQ(stavke.size(), 8);
  EXPECT_EQ(stavke[0]->text(), QStringLiteral("&1 spoj8.sid"));
  EXPECT_EQ(stavke[1]->text(), QStringLiteral("&2 spoj10.sid"));

  stavke[3]->trigger();
  EXPECT_EQ(P->ZadnjaDatoteka(), datoteke[6]);
  EXPECT_EQ(K().Polja[plOzn]->text(), QStringLiteral("S7"));
  EXPECT_EQ(P->NedavneDatoteke().constFirst(), datoteke[6]);

  auto drugi = std::make_unique<TMainForm>(std::make_unique<TDijaloziProba>());
  EXPECT_EQ(drugi->NedavneDatoteke(), P->NedavneDatoteke());
  EXPECT_EQ(drugi->Kontrole().Nedavne->actions().size(), 8);

  // A file that has gone is reported and leaves the list.
  QFile::remove(datoteke[9]);
  K().Nedavne->actions()[2]->trigger();
  ASSERT_EQ(D->Poruke.size(), 1u);
  EXPECT_EQ(D->Poruke[0].Vrsta, "greska");
  EXPECT_FALSE(P->NedavneDatoteke().contains(datoteke[9]));
  EXPECT_EQ(K().Nedavne->actions().size(), 7);
}

struct TBojaReda {
  QColor Boja;
  bool Podebljano;
};

TBojaReda BojaReda(const QPlainTextEdit* memo, int red) {
  const QTextBlock b = memo->document()->findBlockByNumber(red);
  const QTextCharFormat f = b.begin().fragment().charFormat();
  return {f.foreground().color(), f.fontWeight() == QFont::Bold};
}

// The table's rows as the result's relevant check rows, in their order: each in its own
// verdict's colour (red exactly when its utilisation, as printed, is above 1; amber while a
// warning voids the model), the governing row bold. Below the table the verdict green, amber or
// red, warnings amber; the status line repeats the verdict with the governing check.
TEST_F(Prozor, BojeMemoa) {
  const QColor zelena(0x00, 0x7a, 0x1e), jantarna(0xa8, 0x5c, 0x00), crvena(0xc0, 0x00, 0x00);
  struct TRed {
    const char* Datoteka;
    const char* Mjerodavna;
    QColor Presuda;  // of the verdict line, and of the conditions' line after it
  };
  // Shown safe; passing while the plate is not rigid; failing.
  // The anchor's conditions of use (hmin / hf = 0,625) govern the lightly loaded joint.
  const TRed redovi[] = {{"grad_cp1250.sid", "Uvjeti primjene sidra", zelena},
                         {"zadano.sid", "Interakcija N-V, beton", jantarna},
                         {"vlak.sid", "Sidro: slom čelika, posmik", crvena}};
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Datoteka);
    ASSERT_TRUE(P->UcitajDatoteku(QStringLiteral(DUNVEK_TEST_DATA "/sid/") + r.Datoteka));
    const TRez& R = P->Rez();
    ASSERT_EQ(Memo(), SazetakObrasca(P->ProcitajObrazac()));

    const QAbstractItemModel& M = *K().Provjere->model();
    const bool uvjeti = (R.VrsteUpozorenja & UpozorenjaKojaPonistavajuModel) != 0;
    int red = 0, padaju = 0, mjerodavnih = 0;
    for (int i = 0; i < R.BrojProvjera; ++i) {
      const TProvjera& Pr = R.Provjere[i];
      if (!Pr.Mjerodavna) continue;
      SCOPED_TRACE(std::string(Pr.Naziv));
      ASSERT_LT(red, M.rowCount());
      const auto celija = [&](int stupac, int uloga = Qt::DisplayRole) {
        return M.index(red, stupac).data(uloga);
      };
      EXPECT_EQ(celija(0).toString().toStdString(), Pr.Naziv);
      EXPECT_EQ(celija(4).toString().toStdString(), Pr.Jedinica);
      EXPECT_EQ(celija(6).toString(), QString()) << "a single load case names no combination";
      const QString eta = celija(5).toString();
      const bool iznad = eta == QStringLiteral("> 1") ||
                         std::stod(QString(eta).replace(',', '.').toStdString()) > 1;
      EXPECT_EQ(iznad, Pr.Eta > 1) << eta.toStdString();
      padaju += iznad;
      for (int stupac = 0; stupac < M.columnCount(); ++stupac)
        EXPECT_EQ(celija(stupac, Qt::ForegroundRole).value<QColor>(),
                  iznad ? crvena : (uvjeti ? jantarna : zelena))
            << stupac;
      const bool podebljano = celija(0, Qt::FontRole).value<QFont>().bold();
      EXPECT_EQ(podebljano, Pr.Naziv == r.Mjerodavna);
      mjerodavnih += podebljano;
      ++red;
    }
    EXPECT_EQ(red, M.rowCount());
    EXPECT_EQ(mjerodavnih, 1);
    EXPECT_EQ(padaju > 0, r.Presuda == crvena);

    const std::vector<TRedSazetka> ispod = TablicaSazetka(R).Ispod;
    ASSERT_EQ(K().Memo->document()->blockCount(), int(ispod.size()));
    int upozorenja = 0;
    for (int i = 0; i < int(ispod.size()); ++i) {
      SCOPED_TRACE(ispod[i].Tekst);
      const TBojaReda b = BojaReda(K().Memo, i);
      const std::string& t = ispod[i].Tekst;
      if (t.rfind("Najveća iskorištenost", 0) == 0 || t.rfind("Nije ispunjeno", 0) == 0) {
        EXPECT_EQ(b.Boja, r.Presuda);
        EXPECT_TRUE(b.Podebljano);
        EXPECT_EQ(t.rfind("Nije ispunjeno", 0) == 0 || t.ends_with("UZ UVJETE"),
                  r.Presuda == jantarna);
      } else if (t.rfind("UPOZORENJE", 0) == 0) {
        ++upozorenja;
        EXPECT_EQ(b.Boja, jantarna);
      } else {
        EXPECT_FALSE(b.Podebljano);
      }
    }
    EXPECT_EQ(upozorenja, R.BrojUpozorenja);
    EXPECT_EQ(K().Presuda->text().toStdString(), PresudaSazetka(R));
    // The class of the stiffness beside the verdict, as the memo's stiffness line gives it.
    EXPECT_EQ(K().Krutost->text().toStdString(),
              std::string("Spoj: ") + (R.Kruti ? "kruti" : "polukruti") +
                  " (Sj,ini = " + BrojUTekst(R.Sjini / 1e6, 0) + " kNm/rad)");
    EXPECT_EQ(K().Presuda->palette().color(QPalette::WindowText), r.Presuda);
    EXPECT_NE(K().Presuda->text().indexOf(QString::fromUtf8(r.Mjerodavna)), -1);
  }
}

// Enlarged to 1600 x 1000 the form keeps its places and sizes; the memo and the sketch box take
// the extra space, and the sketch grows with its box.
TEST_F(Prozor, VelikiProzorDajeProstorSkici) {
  P->show();
  P->resize(P->minimumSizeHint());
  QCoreApplication::processEvents();
  const QSize memo = K().OkvirMemoa->size();
  const QSize skica = K().PlocaSkice->size();
  const double mjerilo = K().PlocaSkice->Mjerilo();

  P->resize(1600, 1000);
  QCoreApplication::processEvents();
  OcekujMjesto(K().Kartice, 8, 42, 350, 590);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(K().Gumbi[i]->size(), QSize(120, 28));
  const int dodano = K().Povrsina->width() - 1010;
  EXPECT_EQ(dodano, 590);
  EXPECT_EQ(K().OkvirMemoa->width(), memo.width() + dodano);
  EXPECT_EQ(K().PlocaSkice->width(), skica.width() + dodano);
  EXPECT_GT(K().OkvirMemoa->height(), memo.height());
  EXPECT_GT(K().PlocaSkice->height(), skica.height());
  const int visina = K().Povrsina->height() - 636;
  EXPECT_EQ(K().OkvirMemoa->height() + K().PlocaSkice->height(),
            memo.height() + skica.height() + visina);
  EXPECT_EQ(K().Razdjelnik->geometry().bottom(), K().Povrsina->height() - 4 - 1);
  EXPECT_GT(K().PlocaSkice->Mjerilo(), mjerilo);
  EXPECT_DOUBLE_EQ(K().PlocaSkice->Mjerilo(),
                   std::min(K().PlocaSkice->width() / 1200.0, K().PlocaSkice->height() / 800.0));
  EXPECT_FALSE(Prazno(K().PlocaSkice));
}

// The size, place and splitter come back in the next window; so does the last folder.
TEST_F(Prozor, ProzorPamtiVelicinuIMapu) {
  P->show();
  P->resize(1300, 900);
  K().Razdjelnik->setSizes({200, 500});
  QCoreApplication::processEvents();
  const QList<int> dijelovi = K().Razdjelnik->sizes();
  QTemporaryDir mapa;
  D->Odgovori = {mapa.filePath(QStringLiteral("a.sid"))};
  P->NaredbaSpremi();
  ASSERT_TRUE(P->close());

  auto d = std::make_unique<TDijaloziProba>();
  TDijaloziProba* dijalozi = d.get();
  TMainForm drugi(std::move(d));
  drugi.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(drugi.size(), QSize(1300, 900));
  EXPECT_EQ(drugi.Kontrole().Razdjelnik->sizes(), dijelovi);
  drugi.NaredbaUcitaj();
  ASSERT_EQ(dijalozi->Upiti.size(), 1u);
  EXPECT_EQ(dijalozi->Upiti[0].Predlozeno, mapa.path());
}

// Ctrl+plus and Ctrl+minus zoom the sketch, the wheel zooms about the pointer, Ctrl+0 fits it
// again.
TEST_F(Prozor, ZumiranjeSkice) {
  P->show();
  QApplication::setActiveWindow(P.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(P.get()));
  TPlocaSkice* ploca = K().PlocaSkice;
  const double prilagodeno = ploca->Mjerilo();
  QTest::keyClick(P.get(), Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(ploca->Zum(), 1.25);
  QTest::keyClick(P.get(), Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(ploca->Zum(), 1.25 * 1.25);
  QTest::keyClick(P.get(), Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(ploca->Zum(), 1.25);

  // The logical point under the pointer stays under it.
  const QPointF mis(100, 80);
  const QPointF logicka = (mis - ploca->Ishodiste()) / ploca->Mjerilo();
  QWheelEvent kotac(mis, ploca->mapToGlobal(mis), QPoint(), QPoint(0, 240), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(ploca, &kotac);
  EXPECT_DOUBLE_EQ(ploca->Zum(), 1.25 * 1.25 * 1.25);
  const QPointF poslije = ploca->Ishodiste() + logicka * ploca->Mjerilo();
  EXPECT_NEAR(poslije.x(), mis.x(), 1e-9);
  EXPECT_NEAR(poslije.y(), mis.y(), 1e-9);

  QTest::keyClick(P.get(), Qt::Key_0, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(ploca->Zum(), 1);
  EXPECT_DOUBLE_EQ(ploca->Mjerilo(), prilagodeno);
  EXPECT_EQ(ploca->Ishodiste(), QPointF((ploca->width() - 1200 * prilagodeno) / 2,
                                        (ploca->height() - 800 * prilagodeno) / 2));
}

TEST_F(Prozor, OProgramuIIkona) {
  K().Akcije.OProgramu->trigger();
  ASSERT_EQ(D->OProgramuTekst.size(), 1u);
  const std::string& t = D->OProgramuTekst[0];
  EXPECT_EQ(t.rfind("O programu\n", 0), 0u);
  for (const char* dio : {"Dunvek 1.0", "HRN EN 1993-1-8", "HRN EN 1992-4", "HRN EN 1992-1-1"})
    EXPECT_NE(t.find(dio), std::string::npos) << dio;
  // The icon is the installed SVG, drawn by Qt's SVG icon engine.
  EXPECT_FALSE(P->windowIcon().pixmap(48, 48).isNull());
}

// Qt's own Croatian catalogue: standard buttons speak Croatian, a file dialog keeps its filter.
TEST(Prijevod, QtGovoriHrvatski) {
  QApplication& app = Aplikacija();
  ASSERT_TRUE(UcitajPrijevodQt(app));
  EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
  QFileDialog d(nullptr, QStringLiteral("Učitaj podatke"), QString(),
                QStringLiteral("Podaci sidrenja (*.sid)"));
  d.setOption(QFileDialog::DontUseNativeDialog);
  EXPECT_EQ(d.nameFilters(), QStringList{QStringLiteral("Podaci sidrenja (*.sid)")});
}

// An exception that escapes an event handler becomes a message and the event is refused; the
// window (and whatever it has not saved) stays.
TEST(Pokretanje, IznimkaPostajePoruka) {
  struct TRed {
    const char* Naziv;
    std::function<bool()> Isporuka;
    bool Odgovor;
    std::string Poruka;
  } redovi[] = {
      {"memorija", []() -> bool { throw std::bad_alloc(); }, false,
       "Naredba je prekinuta: nema dovoljno memorije. Nespremljene promjene su sačuvane; "
       "spremite spoj."},
      {"sustav", []() -> bool { throw std::runtime_error("disk"); }, false,
       "Naredba je prekinuta: pogreška sustava (disk). Nespremljene promjene su sačuvane; "
       "spremite spoj."},
      {"nepoznato", []() -> bool { throw 7; }, false,
       "Naredba je prekinuta: nepoznata pogreška. Nespremljene promjene su sačuvane; spremite "
       "spoj."},
      {"isporuceno", [] { return true; }, true, ""},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Naziv);
    std::string poruka;
    EXPECT_EQ(IsporuciBezIznimke(r.Isporuka, [&](const QString& t) { poruka = t.toStdString(); }),
              r.Odgovor);
    EXPECT_EQ(poruka, r.Poruka);
  }
}

TEST(Pokretanje, NaredbeniRedak) {
  struct TRed {
    QStringList Argumenti;
    QString Datoteka;
    bool Mjeri;
  };
  const TRed redovi[] = {
      {{"dunvek"}, "", false},
      {{"dunvek", "spoj.sid"}, "spoj.sid", false},
      {{"dunvek", "--mjeri-pokretanje"}, "", true},
      {{"dunvek", "--mjeri-pokretanje", "/tmp/a b.sid", "drugi.sid"}, "/tmp/a b.sid", true},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Argumenti.join(' ').toStdString());
    const TPokretanje p = ProcitajNaredbeniRedak(r.Argumenti);
    EXPECT_EQ(p.Datoteka, r.Datoteka);
    EXPECT_EQ(p.MjeriPokretanje, r.Mjeri);
  }
}

// The combinations table of the "Opterećenja" tab: what a row holds, as the model shows it.
class ProzorKombinacije : public Prozor {
 protected:
  const TModelKombinacija& M() const { return P->ModelKombinacija(); }
  std::string Celija(int red, int stupac) const {
    return M().data(M().index(red, stupac), Qt::DisplayRole).toString().toStdString();
  }
  std::vector<std::string> Nazivi() const {
    std::vector<std::string> n;
    for (const TKombinacija& k : M().Kombinacije()) n.push_back(k.Naziv);
    return n;
  }
  void Uredi(int red, int stupac, const QString& tekst) {
    auto& m = const_cast<TModelKombinacija&>(M());
    ASSERT_TRUE(m.setData(m.index(red, stupac), tekst, Qt::EditRole));
  }
  void Odaberi(int red, int stupac) {
    K().Kombinacije.Tablica->setCurrentIndex(M().index(red, stupac));
  }
  // The summary of what the form now holds, envelope and all.
  std::string SazetakOvojnice() const {
    const TSpoj S = IzracunajObrazac(P->ProcitajObrazac());
    return OcekivaniMemo(TablicaSazetka(S.Ovojnica, S.Kombinacije, S.Rez));
  }
};

// Row 1 is the NEd, MEd, VEd and VEd,y fields: an edit of either shows in the other and
// recalculates.
TEST_F(ProzorKombinacije, PrviRedSuPolja) {
  const TKontroleKombinacija& T = K().Kombinacije;
  EXPECT_EQ(T.Tablica->parentWidget(), K().Stranice[3]);
  ASSERT_EQ(M().rowCount(), 1);
  ASSERT_EQ(M().columnCount(), 7);
  const char* naslovi[] = {"Naziv",      "NEd [kN]", "MEd [kNm]", "VEd [kN]",
                           "VEd,y [kN]", "eta",      "Stanje"};
  for (int c = 0; c < 7; ++c)
    EXPECT_EQ(M().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(),
              naslovi[c]);
  EXPECT_EQ(Celija(0, 0), ZadaniObrazac().NazivPrveKombinacije);
  for (int s = 0; s < 4; ++s)
    EXPECT_EQ(Celija(0, s + 1), ZadaniObrazac().Polja[PoljaPrveKombinacije[s]]);
  EXPECT_FALSE(T.Ukloni->isEnabled());
  EXPECT_FALSE(K().IzborKombinacije->isEnabled());

  K().Polja[plNEd]->setText(QStringLiteral("222"));
  EXPECT_EQ(Celija(0, 1), "222");
  Uredi(0, 2, QStringLiteral("33,5"));
  EXPECT_EQ(K().Polja[plMEd]->text().toStdString(), "33,5");
  EXPECT_EQ(P->Ulaz().MEd, 33.5);
  EXPECT_EQ(P->Ulaz().NEd, 222);
  Uredi(0, 4, QStringLiteral("12,5"));
  EXPECT_EQ(K().Polja[plVEdy]->text().toStdString(), "12,5");
  EXPECT_EQ(P->Ulaz().VEdy, 12.5);
  EXPECT_TRUE(P->isWindowModified());
  Uredi(0, 0, QStringLiteral("GSN osnovna"));
  EXPECT_EQ(P->ProcitajObrazac().NazivPrveKombinacije, "GSN osnovna");
}

// Add, move and remove rows: each change recalculates, the memo shows the envelope, and a row
// that comes to the top brings its loads into the fields.
TEST_F(ProzorKombinacije, DodajPomakniUkloni) {
  const TKontroleKombinacija& T = K().Kombinacije;
  T.Dodaj->click();
  ASSERT_EQ(M().rowCount(), 2);
  EXPECT_EQ(Nazivi(), (std::vector<std::string>{"K1", "K2"}));
  EXPECT_EQ(T.Tablica->currentIndex(), M().index(1, 0));
  EXPECT_TRUE(P->isWindowModified());
  Uredi(1, 1, QStringLiteral("-150"));
  Uredi(1, 2, QStringLiteral("12"));
  EXPECT_EQ(Memo(), SazetakOvojnice());
  EXPECT_NE(Memo().find("Kombinacija"), std::string::npos);

  // Up: K2 becomes row 1, and its loads the fields.
  EXPECT_TRUE(T.Gore->isEnabled());
  EXPECT_FALSE(T.Dolje->isEnabled());
  T.Gore->click();
  EXPECT_EQ(Nazivi(), (std::vector<std::string>{"K2", "K1"}));
  EXPECT_EQ(K().Polja[plNEd]->text().toStdString(), "-150");
  EXPECT_EQ(K().Polja[plMEd]->text().toStdString(), "12");
  EXPECT_EQ(T.Tablica->currentIndex().row(), 0);
  T.Dolje->click();
  EXPECT_EQ(Nazivi(), (std::vector<std::string>{"K1", "K2"}));
  EXPECT_EQ(K().Polja[plNEd]->text().toStdString(), ZadaniObrazac().Polja[plNEd]);

  // Adding after row 1 puts the new row between, under a free name.
  Odaberi(0, 1);
  T.Dodaj->click();
  EXPECT_EQ(Nazivi(), (std::vector<std::string>{"K1", "K3", "K2"}));
  // Removing row 1 makes the next one the fields.
  Odaberi(0, 0);
  T.Ukloni->click();
  EXPECT_EQ(Nazivi(), (std::vector<std::string>{"K3", "K2"}));
  EXPECT_EQ(K().Polja[plNEd]->text().toStdString(), "0");
  EXPECT_EQ(Memo(), SazetakOvojnice());
  T.Ukloni->click();
  T.Ukloni->click();  // the last combination stays
  EXPECT_EQ(M().rowCount(), 1);
  EXPECT_FALSE(T.Ukloni->isEnabled());
  EXPECT_EQ(Memo(), SazetakObrasca(P->ProcitajObrazac()));
}

// Rows pasted from a spreadsheet, with or without a header; a single value goes into the current
// cell; a paste that cannot be read says why and changes nothing.
TEST_F(ProzorKombinacije, LijepljenjeIzTablice) {
  struct TRed {
    const char* Opis;
    const char* Tekst;
    std::vector<std::string> Nazivi;  // empty: refused
    const char* Poruka;
  };
  const TRed redovi[] = {
      {"three columns", "150\t60\t40\r\n-300\t0\t0\r\n", {"K1", "K2", "K3"}, ""},
      {"name and loads", "GSN 1\t150\t60,5\t40\nGSN 2\t-300\t0\t0\n", {"K1", "GSN 1", "GSN 2"}, ""},
      {"header, columns in another order",
       "VEd\tNaziv\tNEd\tMEd\n40\tČvor ž\t150\t60\n",
       {"K1", "Čvor ž"},
       ""},
      {"a letter",
       "150\t60\t40\n-300\tx\t0\n",
       {},
       "Zalijepljeni redci nisu dodani: redak 2, stupac MEd: \"x\" nije broj: 1. znak \"x\" "
       "(U+0078) ne pripada broju."},
      {"two columns",
       "150\t60\n",
       {},
       "Zalijepljeni redci nisu dodani: redak 1: redak ima manje od tri stupca (NEd, MEd i VEd, "
       "ili Naziv, NEd, MEd i VEd)."},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Opis);
    P->PostaviObrazac(ZadaniObrazac());
    D->Poruke.clear();
    Odaberi(0, 0);
    QApplication::clipboard()->setText(QString::fromUtf8(r.Tekst));
    K().Kombinacije.Zalijepi->click();
    if (r.Nazivi.empty()) {
      EXPECT_EQ(D->Poruke, (std::vector<TPoruka>{{"greska", r.Poruka}}));
      EXPECT_EQ(M().rowCount(), 1);
      EXPECT_FALSE(P->isWindowModified());
      continue;
    }
    EXPECT_TRUE(D->Poruke.empty());
    EXPECT_EQ(Nazivi(), r.Nazivi);
    EXPECT_EQ(Memo(), SazetakOvojnice());
    EXPECT_TRUE(P->isWindowModified());
  }
  // One value into the current cell; in row 1 it is the field's value.
  Odaberi(0, 3);
  QApplication::clipboard()->setText(QStringLiteral("17,5\n"));
  K().Kombinacije.Zalijepi->click();
  EXPECT_EQ(Celija(0, 3), "17,5");
  EXPECT_EQ(K().Polja[plVEd]->text().toStdString(), "17,5");
  EXPECT_EQ(P->Ulaz().VEd, 17.5);
}

// "Uvezi..." asks for a file through the dialogs and replaces every combination; a bad file says
// where it is bad and changes nothing; a cancelled dialog does nothing.
TEST_F(ProzorKombinacije, UvozDatoteke) {
  D->Odgovori = {};
  K().Kombinacije.Uvezi->click();
  ASSERT_EQ(D->Upiti.size(), 1u);
  EXPECT_EQ(D->Upiti[0].Filter.toStdString(), "Kombinacije opterećenja (*.csv *.tsv *.txt)");
  EXPECT_EQ(M().rowCount(), 1);

  const QString lose = QStringLiteral(DUNVEK_TEST_DATA "/kombinacije/lose.csv");
  D->Odgovori = {lose};
  K().Kombinacije.Uvezi->click();
  ASSERT_EQ(D->Poruke.size(), 1u);
  EXPECT_EQ(D->Poruke[0].Tekst, "Datoteka \"" + lose.toStdString() +
                                    "\" nije učitana: redak 3, stupac MEd: \"x\" nije broj: 1. "
                                    "znak \"x\" (U+0078) ne pripada broju.");
  EXPECT_EQ(M().rowCount(), 1);
  EXPECT_FALSE(P->isWindowModified());

  D->Odgovori = {QStringLiteral(DUNVEK_TEST_DATA "/kombinacije/gsn.csv")};
  D->OdgovoriUvoza = {{TOdgovorUvoza::Zamijeni, false}};
  K().Kombinacije.Uvezi->click();
  EXPECT_EQ(Nazivi(), (std::vector<std::string>{"GSN 1 - stalno + snijeg",
                                                "GSN 2 - vjetar (odizanje)", "GSN 3 - čvor ž"}));
  EXPECT_EQ(K().Polja[plNEd]->text().toStdString(), "150");
  EXPECT_EQ(K().Polja[plVEd]->text().toStdString(), "40");
  EXPECT_EQ(Memo(), SazetakOvojnice());
  EXPECT_NE(Memo().find("(GSN 2 - vjetar (odizanje))"), std::string::npos);
  EXPECT_TRUE(P->isWindowModified());
}

// Rows pasted or imported go through the import step: it shows them as they will be read, with
// the joint's count; its answer replaces every combination or adds the rows, its check box turns
// the sign of NEd (an analysis program's export gives compression negative), and Odustani
// changes nothing. The box is remembered for the next step.
TEST_F(ProzorKombinacije, KorakUvozaZamjenjujeIliDodaje) {
  const QString okvir = QStringLiteral(DUNVEK_TEST_DATA "/kombinacije/okvir.csv");
  const QString redci = QStringLiteral(
      "N [kN]\tMy [kNm]\tVz [kN]\n\u2212"
      "20\t5\t1\n");
  struct TRed {
    const char* Opis;
    bool Lijepljenje;
    bool KvacicaNaPocetku;  // the box as the step opens: as the last answered step left it
    TOdgovorUvoza Odgovor;
    bool TlakNegativan;
    std::vector<std::string> Nazivi;  // after the step
    std::string NEd;                  // of the first row read, as the table holds it
  };
  const std::vector<std::string> okvirNazivi = {"GSN 1 - stalno + snijeg",
                                                "GSN 2 - vjetar (odizanje)", "GSN 3 - čvor ž"};
  const TRed redovi[] = {
      {"file, cancelled", false, false, TOdgovorUvoza::Odustani, true, {"K1"}, ""},
      {"file replaces, sign turned", false, false, TOdgovorUvoza::Zamijeni, true, okvirNazivi,
       "150,00"},
      {"file added at the end, as given",
       false,
       true,
       TOdgovorUvoza::Dodaj,
       false,
       {"K1", okvirNazivi[0], okvirNazivi[1], okvirNazivi[2]},
       "-150,00"},
      {"paste replaces; the unnamed row gets K1",
       true,
       false,
       TOdgovorUvoza::Zamijeni,
       true,
       {"K1"},
       "20"},
      {"paste added after the current row",
       true,
       true,
       TOdgovorUvoza::Dodaj,
       false,
       {"K1", "K2"},
       "-20"},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Opis);
    P->PostaviObrazac(ZadaniObrazac());
    D->KoraciUvoza.clear();
    D->OdgovoriUvoza = {{r.Odgovor, r.TlakNegativan}};
    Odaberi(0, 0);
    if (r.Lijepljenje) {
      QApplication::clipboard()->setText(redci);
      K().Kombinacije.Zalijepi->click();
    } else {
      D->Odgovori = {okvir};
      K().Kombinacije.Uvezi->click();
    }
    ASSERT_EQ(D->KoraciUvoza.size(), 1u);
    const auto& korak = D->KoraciUvoza[0];
    EXPECT_EQ(korak.Izvor, r.Lijepljenje ? "Zalijepljeni redci" : okvir.toStdString());
    EXPECT_EQ(korak.Postojecih, 1);
    ASSERT_FALSE(korak.Redci.empty());
    // The rows shown are read with the box as the step opens.
    EXPECT_EQ(korak.TlakNegativan, r.KvacicaNaPocetku);
    EXPECT_EQ(korak.Redci[0].NEd.starts_with('-'), !r.KvacicaNaPocetku);
    EXPECT_EQ(Nazivi(), r.Nazivi);
    EXPECT_EQ(P->isWindowModified(), r.Odgovor != TOdgovorUvoza::Odustani);
    if (r.Odgovor == TOdgovorUvoza::Odustani) continue;
    const int prvi = r.Odgovor == TOdgovorUvoza::Zamijeni ? 0 : 1;
    EXPECT_EQ(Celija(prvi, 1), r.NEd);
    EXPECT_EQ(K().Polja[plNEd]->text().toStdString(), Celija(0, 1));
    EXPECT_EQ(Memo(), SazetakOvojnice());
  }
}

// A cell without a number, or a name another row carries, is marked like a bad field: coloured,
// its message as the tooltip, the memo without results; the cell is selected.
TEST_F(ProzorKombinacije, NeispravnaCelija) {
  K().Kombinacije.Dodaj->click();
  Odaberi(0, 0);
  Uredi(1, 2, QStringLiteral("12x"));
  const std::string poruka = "Neispravan broj u kombinaciji \"K2\", stupac MEd: \"12x\".";
  EXPECT_TRUE(M().Oznacena(1, 2));
  EXPECT_EQ(M().data(M().index(1, 2), Qt::ToolTipRole).toString().toStdString(), poruka);
  EXPECT_TRUE(M().data(M().index(1, 2), Qt::BackgroundRole).isValid());
  EXPECT_EQ(K().Kombinacije.Tablica->currentIndex(), M().index(1, 2));
  EXPECT_EQ(Memo(), "NEMA REZULTATA: ispravite označena polja.\n - " + poruka);
  EXPECT_EQ(K().Provjere->model()->rowCount(), 0);
  EXPECT_FALSE(P->Izracunato());
  EXPECT_TRUE(Zastarjela(K().PlocaSkice));

  Uredi(1, 2, QStringLiteral("12"));
  EXPECT_FALSE(M().Oznacena(1, 2));
  EXPECT_TRUE(P->Izracunato());
  EXPECT_EQ(Memo(), SazetakOvojnice());

  Uredi(1, 0, QStringLiteral("k1"));
  EXPECT_TRUE(M().Oznacena(1, 0));
  EXPECT_EQ(K().Kombinacije.Tablica->currentIndex(), M().index(1, 0));
  EXPECT_NE(Memo().find("Kombinacija 2: naziv \"k1\" već nosi kombinacija 1"), std::string::npos);
  // A bad field of row 1 marks both the field and its cell, with one message.
  Uredi(1, 0, QStringLiteral("K2"));
  K().Polja[plNEd]->setText(QStringLiteral("a"));
  EXPECT_TRUE(TMainForm::Oznaceno(K().Polja[plNEd]));
  EXPECT_TRUE(M().Oznacena(0, 1));
  EXPECT_EQ(Memo().find("kombinaciji"), std::string::npos) << Memo();
}

// A combination whose loads give no finite result is marked as a bad cell is: its three load
// cells coloured, the envelope's message as their tooltip, the first of them selected, the memo
// without results; for row 1 the load fields too. A finite load clears the marks.
TEST_F(ProzorKombinacije, KombinacijaBezKonacnogRezultata) {
  const std::string nekonacan =
      "Ulazni podaci izvan su područja proračuna: rezultat nije konačan broj.";
  struct TRed {
    const char* Opis;
    int Kombinacija;  // 0-based, the row given a load without a finite result
    int Redaka;
    std::string Poruka;
  };
  const TRed redovi[] = {
      {"the second of two", 1, 2, "Kombinacija \"K2\": " + nekonacan},
      {"row 1 of two: its fields too", 0, 2, "Kombinacija \"K1\": " + nekonacan},
      {"the only combination", 0, 1, nekonacan},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Opis);
    P->PostaviObrazac(ZadaniObrazac());
    if (r.Redaka == 2) K().Kombinacije.Dodaj->click();
    ASSERT_EQ(M().rowCount(), r.Redaka);
    Odaberi(0, 0);
    Uredi(r.Kombinacija, 1, QStringLiteral("1e308"));
    for (int red = 0; red < r.Redaka; ++red)
      for (int c = 0; c < BrojStupacaTablice; ++c) {
        SCOPED_TRACE("cell " + std::to_string(red) + "," + std::to_string(c));
        const bool losa = red == r.Kombinacija && c > 0;
        EXPECT_EQ(M().Oznacena(red, c), losa);
        if (!losa) continue;
        EXPECT_EQ(M().data(M().index(red, c), Qt::ToolTipRole).toString().toStdString(), r.Poruka);
        EXPECT_TRUE(M().data(M().index(red, c), Qt::BackgroundRole).isValid());
      }
    EXPECT_EQ(K().Kombinacije.Tablica->currentIndex(), M().index(r.Kombinacija, 1));
    for (int s = sNEd; s <= sVEdy; ++s) {
      QLineEdit* polje = K().Polja[PoljaPrveKombinacije[s]];
      EXPECT_EQ(TMainForm::Oznaceno(polje), r.Kombinacija == 0);
      if (r.Kombinacija == 0) {
        EXPECT_EQ(polje->toolTip().toStdString(), r.Poruka);
      }
    }
    EXPECT_FALSE(P->Izracunato());
    EXPECT_NE(Memo().find(r.Poruka), std::string::npos) << Memo();

    Uredi(r.Kombinacija, 1, QStringLiteral("150"));
    for (int c = 1; c < BrojStupacaTablice; ++c) EXPECT_FALSE(M().Oznacena(r.Kombinacija, c));
    EXPECT_FALSE(TMainForm::Oznaceno(K().Polja[plMEd]));
    EXPECT_TRUE(P->Izracunato());
  }
}

// A loaded file with a bad cell: the cell is marked and selected, the memo names it.
TEST_F(ProzorKombinacije, UcitanaNeispravnaCelija) {
  K().Kombinacije.Dodaj->click();
  ASSERT_TRUE(P->UcitajDatoteku(QStringLiteral(DUNVEK_TEST_DATA "/kombinacije/celija.sid")));
  ASSERT_EQ(M().rowCount(), 3);
  EXPECT_TRUE(M().Oznacena(1, 1));
  EXPECT_EQ(K().Kombinacije.Tablica->currentIndex(), M().index(1, 1));
  EXPECT_NE(Memo().find("Neispravan broj u kombinaciji \"GSN 2 - vjetar (odizanje)\", stupac NEd"),
            std::string::npos)
      << Memo();
  EXPECT_FALSE(P->Izracunato());
  EXPECT_FALSE(K().IzborKombinacije->isEnabled());
}

// The list above the sketch names every combination and shows the governing one after each
// calculation; another choice redraws the sketches for it.
TEST_F(ProzorKombinacije, IzborKombinacijeSkice) {
  ASSERT_TRUE(P->UcitajDatoteku(QStringLiteral(DUNVEK_TEST_DATA "/kombinacije/tri.sid")));
  QComboBox* c = K().IzborKombinacije;
  ASSERT_EQ(c->count(), 3);
  EXPECT_EQ(c->itemText(2).toStdString(), "GSN 3 - čvor ž");
  EXPECT_TRUE(c->isEnabled());
  EXPECT_EQ(c->currentIndex(), 1);  // GSN 2 governs
  EXPECT_EQ(P->Ulaz().NEd, -300);
  EXPECT_EQ(M().rowCount(), 3);

  P->show();
  QCoreApplication::processEvents();
  const QImage mjerodavna = K().PlocaSkice->grab().toImage();
  c->setCurrentIndex(2);
  EXPECT_EQ(P->Ulaz().NEd, 800);
  EXPECT_NE(K().PlocaSkice->grab().toImage(), mjerodavna);
  // The memo keeps the envelope.
  EXPECT_EQ(Memo(), SazetakOvojnice());

  // A change recalculates and goes back to the governing combination.
  K().Polja[plTp]->setText(QStringLiteral("30"));
  EXPECT_EQ(c->currentIndex(), 1);
  EXPECT_EQ(P->Ulaz().NEd, -300);
  // A renamed combination is renamed in the list.
  Uredi(2, 0, QStringLiteral("GSN 3"));
  EXPECT_EQ(c->itemText(2).toStdString(), "GSN 3");
}

// Edits of the table go through a save and a load whole.
TEST_F(ProzorKombinacije, SpremanjeCuvaTablicu) {
  QTemporaryDir mapa;
  const QString datoteka = mapa.filePath(QStringLiteral("tablica.sid"));
  QApplication::clipboard()->setText(QStringLiteral("Ž 1\t-20\t5\t0\nŽ 2\t300\t10\t2,5\n"));
  K().Kombinacije.Zalijepi->click();
  const std::vector<TKombinacija> prije = M().Kombinacije();
  ASSERT_EQ(prije.size(), 3u);
  D->Odgovori = {datoteka};
  P->NaredbaSpremi();
  EXPECT_FALSE(P->isWindowModified());
  P->PostaviObrazac(ZadaniObrazac());
  EXPECT_EQ(M().rowCount(), 1);
  ASSERT_TRUE(P->UcitajDatoteku(datoteka));
  EXPECT_EQ(M().Kombinacije(), prije);
  EXPECT_EQ(K().IzborKombinacije->count(), 3);
}

}  // namespace

namespace {

// Every change of the combinations table is undone by Ctrl+Z and done again by Ctrl+Shift+Z:
// the rows, row 1's loads in the fields and the calculation follow. Typing on in one field of
// row 1 is one change.
TEST_F(ProzorKombinacije, PonistiIPonovi) {
  QTemporaryDir mapa;
  ASSERT_TRUE(mapa.isValid());
  const QString csv = mapa.filePath(QStringLiteral("k.csv"));
  {
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Naziv;NEd;MEd;VEd\nU1;500;10;5\nU2;600;20;6\n");
  }
  const TKontroleKombinacija& T = K().Kombinacije;
  struct TRed {
    const char* Opis;
    std::function<void()> Promjena;
  };
  const TRed redovi[] = {
      {"uvoz koji zamjenjuje",
       [&] {
         D->Odgovori.push_back(csv);
         D->OdgovoriUvoza.push_back({TOdgovorUvoza::Zamijeni, false});
         T.Uvezi->click();
       }},
      {"lijepljenje redaka",
       [&] {
         Odaberi(1, 0);
         QApplication::clipboard()->setText(QStringLiteral("L1\t1\t2\t3\nL2\t4\t5\t6\n"));
         D->OdgovoriUvoza.push_back({TOdgovorUvoza::Dodaj, false});
         T.Zalijepi->click();
       }},
      {"lijepljenje vrijednosti u ćeliju",
       [&] {
         Odaberi(2, 2);
         QApplication::clipboard()->setText(QStringLiteral("77"));
         T.Zalijepi->click();
       }},
      {"uređivanje ćelije", [&] { Uredi(1, 1, QStringLiteral("-80")); }},
      {"uređivanje prvog retka", [&] { Uredi(0, 3, QStringLiteral("55")); }},
      {"tipkanje u polje prvog retka",
       [&] {
         for (const char* t : {"3", "30", "300"}) K().Polja[plNEd]->setText(QString::fromUtf8(t));
       }},
      {"dodavanje", [&] { T.Dodaj->click(); }},
      {"uklanjanje prvog retka",
       [&] {
         Odaberi(0, 0);
         T.Ukloni->click();
       }},
      {"pomicanje gore",
       [&] {
         Odaberi(2, 0);
         T.Gore->click();
       }},
  };
  TObrazac O = ZadaniObrazac();
  O.DaljnjeKombinacije = {{"K2", "-150", "12", "20"}, {"K3", "300", "80", "30"}};
  const auto tablica = [&] { return M().Kombinacije(); };
  const auto polja = [&] {
    std::vector<std::string> v;
    for (int p : PoljaPrveKombinacije) v.push_back(K().Polja[p]->text().toStdString());
    return v;
  };
  const auto prviRed = [&] {
    std::vector<std::string> v;
    for (int s = 0; s < static_cast<int>(PoljaPrveKombinacije.size()); ++s)
      v.push_back(TekstStupca(M().Kombinacije().front(), s));
    return v;
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Opis);
    P->PostaviObrazac(O);
    const std::vector<TKombinacija> prije = tablica();
    const std::string memoPrije = Memo();
    r.Promjena();
    const std::vector<TKombinacija> poslije = tablica();
    const std::string memoPoslije = Memo();
    ASSERT_NE(poslije, prije);
    K().Akcije.Ponisti->trigger();
    EXPECT_EQ(tablica(), prije);
    EXPECT_EQ(polja(), prviRed());
    EXPECT_EQ(Memo(), memoPrije);
    K().Akcije.Ponovi->trigger();
    EXPECT_EQ(tablica(), poslije);
    EXPECT_EQ(polja(), prviRed());
    EXPECT_EQ(Memo(), memoPoslije);
    // A new form starts the history again: nothing before it is undone.
    P->PostaviObrazac(O);
    K().Akcije.Ponisti->trigger();
    EXPECT_EQ(tablica(), prije);
  }

  // The keys, with the focus in the table.
  P->show();
  QApplication::setActiveWindow(P.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(P.get()));
  P->PostaviObrazac(O);
  K().Kartice->setCurrentIndex(3);
  T.Dodaj->click();
  ASSERT_EQ(M().rowCount(), 4);
  T.Tablica->setFocus();
  QTest::keyClick(T.Tablica, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(M().rowCount(), 3);
  QTest::keyClick(T.Tablica, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(M().rowCount(), 4);
}

}  // namespace

namespace {

// After the loads the table shows each combination's largest utilisation and state, with the
// verdict's colours, as the calculation of that combination alone gives them; they follow every
// recalculation and are empty while the form has no result. A click on a row draws the sketches
// for that combination.
TEST_F(ProzorKombinacije, StanjeSvakeKombinacije) {
  struct TRed {
    const char* Opis;
    std::string D0;  // 30 mm is an oversized hole for M24: every combination holds only with it
  };
  const TRed redovi[] = {{"normalna rupa", "26"}, {"velika rupa", "30"}};
  std::set<TPresuda> vidjene;
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Opis);
    TObrazac O = ZadaniObrazac();
    O.Polja[plD0] = r.D0;
    O.DaljnjeKombinacije = {{"K2", "300", "250", "20"}, {"K3", "100", "20", "10"}};
    P->PostaviObrazac(O);
    ASSERT_TRUE(P->Izracunato());
    TUlaz U;
    ASSERT_TRUE(PrikupiUlaz(O, U).empty());
    const std::vector<TKombinacija> kombinacije = KombinacijeObrasca(O);
    ASSERT_EQ(M().rowCount(), 3);
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      TUlaz Uk;
      TRez R;
      std::string greska;
      ASSERT_TRUE(IzracunajKombinaciju(U, kombinacije[k], Uk, R, greska)) << greska;
      const TPresuda presuda = PresudaSpoja(R.MaxEta, R.VrsteUpozorenja);
      vidjene.insert(presuda);
      const char* tekst = presuda == TPresuda::Zadovoljava           ? "ZADOVOLJAVA"
                          : presuda == TPresuda::ZadovoljavaUzUvjete ? "ZADOVOLJAVA UZ UVJETE"
                                                                     : "NE ZADOVOLJAVA";
      const QColor boja = presuda == TPresuda::Zadovoljava           ? QColor(0x00, 0x7a, 0x1e)
                          : presuda == TPresuda::ZadovoljavaUzUvjete ? QColor(0xa8, 0x5c, 0x00)
                                                                     : QColor(0xc0, 0x00, 0x00);
      EXPECT_EQ(Celija(k, StupacTabliceEta), TekstIskoristenosti(R.MaxEta));
      EXPECT_EQ(Celija(k, StupacTabliceStanja), tekst);
      for (int s : {StupacTabliceEta, StupacTabliceStanja}) {
        EXPECT_EQ(M().data(M().index(k, s), Qt::ForegroundRole).value<QBrush>().color(), boja);
        EXPECT_FALSE(M().flags(M().index(k, s)) & Qt::ItemIsEditable);
      }
    }
    // A click on a row: the sketches draw that combination.
    const QModelIndex treci = M().index(2, StupacTabliceStanja);
    K().Kombinacije.Tablica->clicked(treci);
    EXPECT_EQ(K().IzborKombinacije->currentIndex(), 2);
    EXPECT_EQ(P->Ulaz().MEd, 20);
    EXPECT_EQ(P->Ulaz().NEd, 100);
  }
  EXPECT_EQ(vidjene.size(), 3u) << "every state is shown";

  // An edit recalculates the row; a bad cell leaves no results to show.
  P->PostaviObrazac(ZadaniObrazac());
  const std::string prije = Celija(0, StupacTabliceEta);
  Uredi(0, 2, QStringLiteral("5"));
  EXPECT_NE(Celija(0, StupacTabliceEta), prije);
  Uredi(0, 2, QStringLiteral("x"));
  EXPECT_EQ(Celija(0, StupacTabliceEta), "");
  EXPECT_EQ(Celija(0, StupacTabliceStanja), "");
}

}  // namespace
