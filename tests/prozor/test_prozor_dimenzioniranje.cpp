// The window's design search: the command Dimenzioniraj and its dialog, driven through the
// dialog back-end instead of being shown; the diagram tab beside the sketches; the required
// plate thickness in the status bar. The window runs on the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AplikacijaProzora.h"
#include "Dijagram.h"
#include "Dijalozi.h"
#include "Dimenzioniranje.h"
#include "GlavniProzor.h"
#include "MemoProzora.h"
#include "Obrazac.h"
#include "ProzorDimenzioniranje.h"
#include "Sazetak.h"
#include "TablicaKandidata.h"
#include "UcitajSpoj.h"

namespace {

// Messages are recorded; the design dialog is handed to the test's script, which inspects and
// drives it and answers Primijeni (true) or Zatvori (false).
class TDijaloziProba : public TDijalozi {
 public:
  std::vector<std::string> Poruke;
  std::deque<QString> Odgovori;  // files the save dialog answers with; empty: cancel
  std::function<bool(TDijalogDimenzioniranja&)> Dimenzioniranje_;
  int Pozvan = 0;

  QString DatotekaZaSpremanje(QWidget*, const TUpitDatoteke&, bool) override {
    if (Odgovori.empty()) return {};
    QString o = Odgovori.front();
    Odgovori.pop_front();
    return o;
  }
  QString DatotekaZaOtvaranje(QWidget*, const TUpitDatoteke&) override { return {}; }
  void Upozorenje(QWidget*, const QString& t) override { Poruke.push_back(t.toStdString()); }
  void Greska(QWidget*, const QString& t) override { Poruke.push_back(t.toStdString()); }
  TOdgovorSpremanja PitajSpremanje(QWidget*, const QString&) override {
    return TOdgovorSpremanja::Odbaci;
  }
  TOdgovorUvoza KorakUvoza(QWidget*, TKorakUvoza&) override { return TOdgovorUvoza::Odustani; }
  void OProgramu(QWidget*, const QString&, const QString&) override {}
  bool OtvoriDokument(const QString&) override { return false; }
  QString MapaZaIzlaz(QWidget*, const TUpitDatoteke&) override { return {}; }
  bool Zgrada(QWidget*, TDijalogZgrade&) override { return false; }
  bool Tvrtka(QWidget*, TDijalogTvrtke&) override { return false; }
  bool Dimenzioniranje(QWidget*, TDijalogDimenzioniranja& d) override {
    ++Pozvan;
    EXPECT_FALSE(d.isVisible()) << "the dialog is not shown to the tests";
    // The search runs on its own thread; the script reads its result.
    d.CekajPretragu();
    return Dimenzioniranje_ ? Dimenzioniranje_(d) : false;
  }
};

std::vector<std::string> Red(const QTableWidget* t, int red) {
  std::vector<std::string> v;
  for (int j = 0; j < t->columnCount(); ++j) v.push_back(t->item(red, j)->text().toStdString());
  return v;
}

std::vector<std::string> Zaglavlje(const QTableWidget* t) {
  std::vector<std::string> v;
  for (int j = 0; j < t->columnCount(); ++j)
    v.push_back(t->horizontalHeaderItem(j)->text().toStdString());
  return v;
}

// The form the default joint with its loads raised so far that no joint of the grid passes.
TObrazac ObrazacBezRjesenja() {
  TObrazac O = ZadaniObrazac();
  O.Polja[plMEd] = "3000";
  return O;
}

// Lets the window's events run until the required thickness and the diagram it waits for are
// calculated.
void CekajSmirenje(const TMainForm& P) {
  QElapsedTimer t;
  t.start();
  while (P.CekaSmirenje() && t.elapsed() < 10'000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(10);
  }
  EXPECT_FALSE(P.CekaSmirenje());
}

class ProzorDimenzioniranjeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Aplikacija(); }
  void SetUp() override {
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Dunvek"),
              QStringLiteral("Dunvek"))
        .clear();
    auto d = std::make_unique<TDijaloziProba>();
    D = d.get();
    P = std::make_unique<TMainForm>(std::move(d));
  }
  const TKontrole& K() const { return P->Kontrole(); }
  std::string Status() const { return K().Dim.PotrebnaDebljina->text().toStdString(); }

  TDijaloziProba* D = nullptr;
  std::unique_ptr<TMainForm> P;
};

TEST_F(ProzorDimenzioniranjeTest, NaredbaGumbIIzbornik) {
  EXPECT_EQ(K().Dim.Gumb->text().toStdString(), "Dimenzioniraj");
  EXPECT_EQ(K().Dim.Gumb->geometry(), QRect(648, 6, 120, 28));
  EXPECT_EQ(K().Akcije.Dimenzioniraj->text().toStdString(), "&Dimenzioniraj...");
  K().Dim.Gumb->click();
  EXPECT_EQ(D->Pozvan, 1);
  K().Akcije.Dimenzioniraj->trigger();
  EXPECT_EQ(D->Pozvan, 2);
}

// The dialog lists what the search finds for the form's joint with every combination, in the
// command line's columns, the cheapest selected; closing it changes nothing.
TEST_F(ProzorDimenzioniranjeTest, DijalogNudiKandidateNajjeftinijiOdabran) {
  for (const char* datoteka : {"", DUNVEK_TEST_DATA "/kombinacije/tri.sid"}) {
    SCOPED_TRACE(datoteka);
    if (*datoteka) {
      ASSERT_TRUE(P->UcitajDatoteku(QString::fromUtf8(datoteka)));
    }
    const TObrazac prije = P->ProcitajObrazac();
    const TSpoj S = IzracunajObrazac(prije);
    const TDimenzioniranje ocekivano = Dimenzioniraj(S.Ulaz, S.Kombinacije);
    ASSERT_FALSE(ocekivano.Kandidati.empty());
    bool pregledan = false;
    D->Dimenzioniranje_ = [&](TDijalogDimenzioniranja& d) {
      pregledan = true;
      const QTableWidget* t = d.Tablica();
      EXPECT_EQ(Zaglavlje(t), ZaglavljeKandidata(false));
      EXPECT_EQ(t->rowCount(), static_cast<int>(ocekivano.Kandidati.size()));
      for (int i = 0; i < t->rowCount(); ++i)
        EXPECT_EQ(Red(t, i), CelijeKandidata(i + 1, ocekivano.Kandidati[i], false));
      EXPECT_EQ(t->selectionModel()->selectedRows().size(), 1);
      EXPECT_TRUE(t->selectionModel()->isRowSelected(0, {}));
      EXPECT_TRUE(d.Primijeni()->isEnabled());
      EXPECT_TRUE(d.Poruka()->text().isEmpty());
      EXPECT_EQ(d.PotrebnaDebljina()->text().toStdString(), TekstPotrebneDebljine(ocekivano));
      EXPECT_FALSE(d.SPlocom());
      return false;
    };
    P->NaredbaDimenzioniraj();
    EXPECT_TRUE(pregledan);
    EXPECT_EQ(P->ProcitajObrazac(), prije);
    EXPECT_FALSE(P->isWindowModified());
  }
}

// Primijeni puts the chosen row into the form: the design fields and the anchor and its class
// change, every other field, list, check box and combination stays; the joint is calculated
// again and marked modified.
TEST_F(ProzorDimenzioniranjeTest, PrimijeniMijenjaSamoPoljaDimenzioniranja) {
  ASSERT_TRUE(P->UcitajDatoteku(QStringLiteral(DUNVEK_TEST_DATA "/kombinacije/tri.sid")));
  const TObrazac prije = P->ProcitajObrazac();
  ASSERT_EQ(BrojKombinacija(prije), 3);
  TKandidat odabrani;
  D->Dimenzioniranje_ = [&](TDijalogDimenzioniranja& d) {
    // The second cheapest, so that the choice and not only the offer is applied.
    EXPECT_GE(d.Tablica()->rowCount(), 2);
    d.Tablica()->selectRow(1);
    odabrani = d.Rezultat().Kandidati.at(1);
    return true;
  };
  P->NaredbaDimenzioniraj();
  const TObrazac poslije = P->ProcitajObrazac();

  TObrazac ocekivano = prije;
  const auto mm = [](double x) { return std::to_string(static_cast<int>(x)); };
  ocekivano.Polja[plTp] = mm(odabrani.Tp);
  ocekivano.Polja[plHef] = mm(odabrani.Hef);
  ocekivano.Polja[plDh] = mm(odabrani.Dh);
  ocekivano.Polja[plTh] = mm(odabrani.Th);
  ocekivano.Polja[plD0] = mm(odabrani.D0);
  ocekivano.Odabir[pSidro] = odabrani.Sidro;
  ocekivano.Odabir[pRazredSidra] = odabrani.Razred;
  EXPECT_EQ(poslije, ocekivano);
  EXPECT_NE(poslije, prije);
  EXPECT_TRUE(P->isWindowModified());

  // The memo shows the calculation of the new joint, which passes.
  const TSpoj S = IzracunajObrazac(poslije);
  EXPECT_EQ(MemoProzora(K()), OcekivaniMemo(TablicaSazetka(S.Ovojnica, S.Kombinacije, S.Rez)));
  EXPECT_TRUE(P->Izracunato());
  EXPECT_LE(S.Ovojnica.MaxEta, 1);
  EXPECT_NEAR(S.Ovojnica.MaxEta, odabrani.MaxEta, 1e-12);
}

// With the plate in the search the table gains its size and the anchor positions, and
// Primijeni writes them too.
TEST_F(ProzorDimenzioniranjeTest, PretragaSPlocom) {
  // A light load: cheap plates pass early, so the search over the plate grid stays short.
  K().Polja[plMEd]->setText(QStringLiteral("5"));
  const TObrazac prije = P->ProcitajObrazac();
  TKandidat odabrani;
  D->Dimenzioniranje_ = [&](TDijalogDimenzioniranja& d) {
    d.Ploca()->setChecked(true);
    d.CekajPretragu();
    EXPECT_TRUE(d.SPlocom());
    EXPECT_EQ(Zaglavlje(d.Tablica()), ZaglavljeKandidata(true));
    EXPECT_GE(d.Tablica()->rowCount(), 1);
    EXPECT_TRUE(d.Tablica()->selectionModel()->isRowSelected(0, {}));
    odabrani = d.Rezultat().Kandidati.at(0);
    EXPECT_EQ(Red(d.Tablica(), 0), CelijeKandidata(1, odabrani, true));
    return true;
  };
  P->NaredbaDimenzioniraj();
  TObrazac ocekivano = ObrazacKandidata(prije, odabrani, true);
  EXPECT_EQ(P->ProcitajObrazac(), ocekivano);
  // A smaller plate than the entered one.
  EXPECT_LT(odabrani.Hp * odabrani.Bp, 420.0 * 300.0);
  EXPECT_TRUE(P->Izracunato());
}

// When nothing passes the dialog names what stops the strongest candidate and offers nothing
// to apply; Primijeni then changes nothing.
TEST_F(ProzorDimenzioniranjeTest, NistaNeProlazi) {
  P->PostaviObrazac(ObrazacBezRjesenja());
  const TObrazac prije = P->ProcitajObrazac();
  const TSpoj S = IzracunajObrazac(prije);
  const TDimenzioniranje ocekivano = Dimenzioniraj(S.Ulaz, S.Kombinacije);
  ASSERT_TRUE(ocekivano.Kandidati.empty());
  ASSERT_EQ(
      PorukaDimenzioniranja(ocekivano).rfind("Nijedan kandidat ne zadovoljava sve kombinacije.", 0),
      0u);
  D->Dimenzioniranje_ = [&](TDijalogDimenzioniranja& d) {
    EXPECT_EQ(d.Tablica()->rowCount(), 0);
    EXPECT_FALSE(d.Primijeni()->isEnabled());
    EXPECT_FALSE(d.Poruka()->isHidden());
    EXPECT_EQ(d.Poruka()->text().toStdString(), PorukaDimenzioniranja(ocekivano));
    EXPECT_EQ(d.PotrebnaDebljina()->text().toStdString(), TekstPotrebneDebljine(ocekivano));
    return true;
  };
  P->NaredbaDimenzioniraj();
  EXPECT_EQ(D->Pozvan, 1);
  EXPECT_EQ(P->ProcitajObrazac(), prije);
}

// Typing into the form while the diagram is shown calculates the joint at every key, but the
// diagram only once the typing pauses, with the last value.
TEST_F(ProzorDimenzioniranjeTest, DijagramTekNakonStanke) {
  P->show();
  K().Dim.Pogledi->setCurrentIndex(1);
  QCoreApplication::processEvents();
  ASSERT_TRUE(P->Dijagram().has_value());
  const int prije = P->BrojIzracunaDijagrama();
  for (const char* tp : {"3", "30", "35"}) K().Polja[plTp]->setText(QString::fromUtf8(tp));
  EXPECT_TRUE(P->CekaSmirenje());
  EXPECT_EQ(P->BrojIzracunaDijagrama(), prije);
  CekajSmirenje(*P);
  EXPECT_EQ(P->BrojIzracunaDijagrama(), prije + 1);
  ASSERT_TRUE(P->Dijagram().has_value());
  EXPECT_EQ(P->Dijagram()->Trenutna, 35.0);
}

// The search runs off the interface thread with a progress bar and "Odustani": a search of
// thousands of combinations where nothing passes is still running when the dialog is built; the
// button stops it and nothing is offered, closing the dialog stops it too, and a search left to
// run ends with the bar hidden.
TEST_F(ProzorDimenzioniranjeTest, PretragaUPozadiniIOdustajanje) {
  const TSpoj S = IzracunajObrazac(ObrazacBezRjesenja());
  std::vector<TKombinacija> K;
  for (int i = 0; i < 3000; ++i)
    K.push_back({"K" + std::to_string(i + 1), "-2500", std::to_string(600 + i % 300), "900"});
  enum TKraj { Odustani, Zatvori, Cekaj };
  for (const TKraj kraj : {Odustani, Zatvori, Cekaj}) {
    SCOPED_TRACE(kraj);
    TDijalogDimenzioniranja d(P.get(), S.Ulaz, K);
    EXPECT_TRUE(d.Trazi());
    EXPECT_FALSE(d.Napredak()->isHidden());
    EXPECT_TRUE(d.GumbOdustani()->isEnabled());
    EXPECT_FALSE(d.Primijeni()->isEnabled());
    switch (kraj) {
      case Odustani:
        d.GumbOdustani()->click();
        EXPECT_FALSE(d.Trazi());
        EXPECT_TRUE(d.Rezultat().Odustao);
        EXPECT_EQ(d.Tablica()->rowCount(), 0);
        EXPECT_EQ(d.Poruka()->text().toStdString(), NapomenaDimenzioniranja(d.Rezultat()));
        EXPECT_EQ(d.Poruka()->text().toStdString().rfind("Pretraga je prekinuta na zahtjev", 0),
                  0u);
        break;
      case Zatvori:
        d.reject();
        EXPECT_FALSE(d.Trazi());
        break;
      case Cekaj:
        d.CekajPretragu();
        EXPECT_FALSE(d.Trazi());
        EXPECT_FALSE(d.Rezultat().Odustao);
        EXPECT_FALSE(d.Poruka()->isHidden());
        break;
    }
    EXPECT_TRUE(d.Napredak()->isHidden());
    EXPECT_FALSE(d.GumbOdustani()->isEnabled());
    EXPECT_FALSE(d.Primijeni()->isEnabled());
  }
}

// A form the calculation cannot take is not searched: the user is told why.
TEST_F(ProzorDimenzioniranjeTest, PogreskeUlazaZaustavljajuPretragu) {
  K().Polja[plHef]->setText(QStringLiteral("12x"));
  P->NaredbaDimenzioniraj();
  EXPECT_EQ(D->Pozvan, 0);
  EXPECT_EQ(D->Poruke, std::vector<std::string>{
                           "Dimenzioniranje nije moguće dok postoje pogreške u ulaznim podacima."});
}

// The diagram tab beside the sketches draws the chosen parameter's diagram of the form's joint
// and follows every calculation.
TEST_F(ProzorDimenzioniranjeTest, DijagramUzSkice) {
  QTabWidget* pogledi = K().Dim.Pogledi;
  ASSERT_EQ(pogledi->count(), 2);
  EXPECT_EQ(pogledi->tabText(0).toStdString(), "Skica");
  EXPECT_EQ(pogledi->tabText(1).toStdString(), "Dijagram");
  EXPECT_EQ(pogledi->widget(0), K().OkvirSkice);
  P->show();
  P->resize(P->minimumSizeHint());
  QCoreApplication::processEvents();
  // While the sketches are shown no diagram is calculated.
  EXPECT_FALSE(P->Dijagram().has_value());
  pogledi->setCurrentIndex(1);
  QCoreApplication::processEvents();

  const TSpoj S = IzracunajObrazac(P->ProcitajObrazac());
  ASSERT_EQ(K().Dim.IzborDijagrama->count(), static_cast<int>(NaziviParametaraDijagrama.size()));
  for (int i = 0; i < K().Dim.IzborDijagrama->count(); ++i) {
    SCOPED_TRACE(NaziviParametaraDijagrama[i]);
    K().Dim.IzborDijagrama->setCurrentIndex(i);
    EXPECT_EQ(K().Dim.IzborDijagrama->currentText().toStdString().rfind(
                  std::string(NaziviParametaraDijagrama[i]) + " - ", 0),
              0u);
    ASSERT_TRUE(P->Dijagram().has_value());
    const TDijagram ocekivano =
        IzracunajDijagram(S.Ulaz, S.Kombinacije, static_cast<TParametarDijagrama>(i));
    EXPECT_EQ(P->Dijagram()->Parametar, ocekivano.Parametar);
    EXPECT_EQ(P->Dijagram()->X, ocekivano.X);
    EXPECT_EQ(P->Dijagram()->Krivulje.size(), ocekivano.Krivulje.size());
    EXPECT_FALSE(Prazno(K().Dim.PlocaDijagrama));
  }

  // A change of the form is calculated and the diagram with it once the form settles: the
  // entered value moves.
  K().Dim.IzborDijagrama->setCurrentIndex(0);
  K().Polja[plTp]->setText(QStringLiteral("35"));
  CekajSmirenje(*P);
  ASSERT_TRUE(P->Dijagram().has_value());
  EXPECT_EQ(P->Dijagram()->Trenutna, 35.0);
  // Without results nothing is drawn.
  K().Polja[plTp]->setText(QStringLiteral("3x"));
  EXPECT_FALSE(P->Dijagram().has_value());
  EXPECT_TRUE(Prazno(K().Dim.PlocaDijagrama));
  K().Polja[plTp]->setText(QStringLiteral("20"));
  CekajSmirenje(*P);
  ASSERT_TRUE(P->Dijagram().has_value());
  EXPECT_EQ(P->Dijagram()->Trenutna, 20.0);
  EXPECT_FALSE(Prazno(K().Dim.PlocaDijagrama));

  // The zoom commands act on the pane shown.
  K().Akcije.Povecaj->trigger();
  EXPECT_GT(K().Dim.PlocaDijagrama->Zum(), 1);
  EXPECT_EQ(K().PlocaSkice->Zum(), 1);
  K().Akcije.Prilagodi->trigger();
  EXPECT_EQ(K().Dim.PlocaDijagrama->Zum(), 1);
  pogledi->setCurrentIndex(0);
  K().Akcije.Smanji->trigger();
  EXPECT_LT(K().PlocaSkice->Zum(), 1);
  EXPECT_EQ(K().Dim.PlocaDijagrama->Zum(), 1);
}

// Asked from the menu, the report shows the diagram of the chosen parameter as its sixth
// picture; otherwise it has the five sketches only.
TEST_F(ProzorDimenzioniranjeTest, DijagramUIzvjestaju) {
  QTemporaryDir mapa;
  ASSERT_TRUE(mapa.isValid());
  K().Dim.IzborDijagrama->setCurrentIndex(4);
  for (const bool trazen : {false, true}) {
    SCOPED_TRACE(trazen);
    K().Akcije.DijagramUIzvjestaju->setChecked(trazen);
    const QString izvjestaj =
        mapa.filePath(trazen ? QStringLiteral("s.docx") : QStringLiteral("bez.docx"));
    D->Odgovori = {izvjestaj};
    P->NaredbaIzvjestaj();
    EXPECT_TRUE(D->Poruke.empty());
    QFile f(izvjestaj);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bajtovi = f.readAll();
    // The names of the parts stand uncompressed in the package.
    EXPECT_TRUE(bajtovi.contains("word/media/slika5.emf"));
    EXPECT_EQ(bajtovi.contains("word/media/slika6.emf"), trazen);
  }
}

// The status bar keeps the verdict and adds the required plate thickness of the joint as
// entered, after every calculation.
TEST_F(ProzorDimenzioniranjeTest, PotrebnaDebljinaUStatusu) {
  struct TSlucaj {
    const char* Opis;
    const char* MEd;  // with the other fields of the default joint
    std::string Ocekivano;
  };
  const TSlucaj slucajevi[] = {
      // The 25 mm plate passes the checks but is not rigid; the 50 mm one, rigid, loses the
      // steel's N-V interaction as the compression centroid moves inward.
      {"zadani spoj", nullptr,
       "Potrebna debljina ploče s unesenim sidrima i pločom: tp za krutu ploču: 45 mm (provjere: "
       "25 mm); deblja ploča tp = "
       "50 mm ponovno ne zadovoljava (Interakcija N-V, čelik (eta = 1,06))"},
      {"manji moment", "20",
       "Potrebna debljina ploče s unesenim sidrima i pločom: tp za krutu ploču: 15 mm (provjere: "
       "10 mm)"},
      {"nijedna debljina", "3000", ""},
  };
  for (const TSlucaj& s : slucajevi) {
    SCOPED_TRACE(s.Opis);
    if (s.MEd) K().Polja[plMEd]->setText(QString::fromUtf8(s.MEd));
    CekajSmirenje(*P);
    const TSpoj S = IzracunajObrazac(P->ProcitajObrazac());
    const std::string tekst = TekstPotrebneDebljine(PotrebnaDebljinaPloce(S.Ulaz, S.Kombinacije));
    EXPECT_EQ(Status(), tekst);
    if (!s.Ocekivano.empty()) {
      EXPECT_EQ(Status(), s.Ocekivano);
    } else {
      EXPECT_EQ(Status().rfind("Potrebna debljina ploče s unesenim sidrima i pločom: nijedna "
                               "debljina iz popisa ne zadovoljava (",
                               0),
                0u);
    }
    EXPECT_EQ(K().Dim.PotrebnaDebljina->toolTip().toStdString(), tekst);
    // The verdict stays beside it.
    EXPECT_EQ(K().Presuda->text().toStdString(), PresudaSazetka(S.Ovojnica, S.Kombinacije, S.Rez));
  }
  K().Polja[plMEd]->setText(QStringLiteral("x"));
  EXPECT_EQ(Status(), "");
}

}  // namespace
