// The building's dialog of the window: "Zgrada…" in the Datoteka menu, the inputs it asks for,
// the batch on its thread with progress and "Odustani", the schedule it shows and the joint a
// double click opens. The dialog is handed to the test's script instead of being shown; what it
// writes is compared with the batch run directly on the same inputs.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AplikacijaProzora.h"
#include "Dijalozi.h"
#include "GlavniProzor.h"
#include "Obrazac.h"
#include "Pomoc.h"
#include "ProjektnaDatoteka.h"
#include "ProzorZgrada.h"
#include "UvozKombinacija.h"
#include "Zgrada.h"

namespace {

class TDijaloziProba : public TDijalozi {
 public:
  std::vector<std::string> Poruke;
  std::function<bool(TDijalogZgrade&)> Zgrada_;

  QString DatotekaZaSpremanje(QWidget*, const TUpitDatoteke&, bool) override { return {}; }
  QString DatotekaZaOtvaranje(QWidget*, const TUpitDatoteke&) override { return {}; }
  QString MapaZaIzlaz(QWidget*, const TUpitDatoteke&) override { return {}; }
  void Upozorenje(QWidget*, const QString& t) override { Poruke.push_back(t.toStdString()); }
  void Greska(QWidget*, const QString& t) override { Poruke.push_back(t.toStdString()); }
  TOdgovorSpremanja PitajSpremanje(QWidget*, const QString&) override {
    return TOdgovorSpremanja::Odbaci;
  }
  TOdgovorUvoza KorakUvoza(QWidget*, TKorakUvoza&) override { return TOdgovorUvoza::Odustani; }
  void OProgramu(QWidget*, const QString&, const QString&) override {}
  bool OtvoriDokument(const QString&) override { return false; }
  bool Dimenzioniranje(QWidget*, TDijalogDimenzioniranja&) override { return false; }
  bool Zgrada(QWidget*, TDijalogZgrade& d) override {
    EXPECT_FALSE(d.isVisible()) << "the dialog is not shown to the tests";
    return Zgrada_ ? Zgrada_(d) : false;
  }
  bool Tvrtka(QWidget*, TDijalogTvrtke&) override { return false; }
};

// Two joints that pass (one with two combinations), one that fails, one with a bad cell.
const std::string Reakcije =
    "Oznaka;Profil;Naziv;NEd;MEd;VEd\n"
    "S1;HEB 220;G1;150;60;40\n"
    "S1;;G2;-50;30;20\n"
    "S2;;;400;20;60\n"
    "S3;;;2000;300;200\n"
    "S4;;;x;1;1\n";

std::vector<std::string> Red(const QTableWidget* t, int red) {
  std::vector<std::string> v;
  for (int j = 0; j < t->columnCount(); ++j) v.push_back(t->item(red, j)->text().toStdString());
  return v;
}

class ProzorZgrada : public TPrivremenaMapa {
 protected:
  static void SetUpTestSuite() { Aplikacija(); }
  void SetUp() override {
    TPrivremenaMapa::SetUp();
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Dunvek"),
              QStringLiteral("Dunvek"))
        .clear();
    auto d = std::make_unique<TDijaloziProba>();
    D = d.get();
    P = std::make_unique<TMainForm>(std::move(d));
    TablicaReakcija = Datoteka("reakcije.csv", Reakcije);
    Izlaz = (Mapa / "izlaz").string();
  }
  // The batch on the same inputs, run directly.
  TZgrada Ocekivano(const TObrazac& predlozak, bool dimenzioniraj) const {
    std::vector<TReakcijeSpoja> R;
    EXPECT_EQ(UveziReakcije(TablicaReakcija, R), "");
    TPostavkeZgrade postavke;
    postavke.Dimenzioniraj = dimenzioniraj;
    return ProracunajZgradu(predlozak, R, postavke);
  }
  void Ispuni(TDijalogZgrade& d) const {
    d.Reakcije()->setText(QString::fromStdString(TablicaReakcija));
    d.Mapa()->setText(QString::fromStdString(Izlaz));
  }

  TDijaloziProba* D = nullptr;
  std::unique_ptr<TMainForm> P;
  std::string TablicaReakcija, Izlaz;
};

TEST_F(ProzorZgrada, NaredbaUIzborniku) {
  const QAction* a = P->Kontrole().Akcije.Zgrada;
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text().remove(QLatin1Char('&')).toStdString(), "Zgrada…");
  const QMenu* datoteka = P->menuBar()->actions().constFirst()->menu();
  ASSERT_NE(datoteka, nullptr);
  EXPECT_TRUE(datoteka->actions().contains(const_cast<QAction*>(a)));
}

// Every way of running it: the template in the form or in a file, checked or designed, with
// reports or without. The schedule shown is the batch's, row by row, and the folder holds its
// files.
TEST_F(ProzorZgrada, RasporedJeRasporedSerije) {
  struct TRed {
    const char* Opis;
    bool IzDatoteke;
    bool Dimenzioniraj;
    int Izvjestaji;  // row of the list: none, Word
    std::vector<std::string> Datoteke;
  };
  const std::vector<std::string> bez = {"S1.sid", "S2.sid", "S3.sid", "raspored.csv",
                                        "raspored.docx"};
  const TRed redovi[] = {
      {"spoj u obrascu, provjera", false, false, 0, bez},
      {"predložak iz datoteke, provjera", true, false, 0, bez},
      {"dimenzioniranje s izvještajima",
       false,
       true,
       1,
       {"S1.docx", "S1.sid", "S2.docx", "S2.sid", "S3.docx", "S3.sid", "raspored.csv",
        "raspored.docx"}},
  };
  // The form differs from the file's template, so that a row shows which of the two was taken.
  TObrazac uObrascu = ZadaniObrazac();
  uObrascu.Polja[plTp] = "30";
  P->PostaviObrazac(uObrascu);
  TObrazac uDatoteci = ZadaniObrazac();
  uDatoteci.Polja[plTp] = "20";
  const std::string predlozak = (Mapa / "predlozak.sid").string();
  ASSERT_EQ(SpremiProjekt(predlozak, uDatoteci), "");

  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Opis);
    std::filesystem::remove_all(Izlaz);
    const TZgrada ocekivano = Ocekivano(r.IzDatoteke ? uDatoteci : uObrascu, r.Dimenzioniraj);
    D->Zgrada_ = [&](TDijalogZgrade& d) {
      Ispuni(d);
      if (r.IzDatoteke) d.DatotekaPredloska()->setText(QString::fromStdString(predlozak));
      d.PredlozakDatoteke()->setChecked(r.IzDatoteke);
      d.PredlozakObrasca()->setChecked(!r.IzDatoteke);
      d.Dimenzioniraj()->setChecked(r.Dimenzioniraj);
      d.Izvjestaji()->setCurrentIndex(r.Izvjestaji);
      d.GumbPokreni()->click();
      EXPECT_TRUE(d.Radi());
      EXPECT_TRUE(d.GumbOdustani()->isEnabled());
      EXPECT_FALSE(d.GumbPokreni()->isEnabled());
      d.CekajKraj();
      EXPECT_FALSE(d.Radi());
      EXPECT_FALSE(d.GumbOdustani()->isEnabled());
      EXPECT_EQ(d.Napredak()->value(), d.Napredak()->maximum());
      const QTableWidget* t = d.Raspored();
      EXPECT_EQ(t->columnCount(), static_cast<int>(ZaglavljeRasporeda().size()));
      EXPECT_EQ(t->rowCount(), static_cast<int>(ocekivano.Spojevi.size()));
      for (int i = 0; i < t->rowCount(); ++i)
        EXPECT_EQ(Red(t, i), RedakRasporeda(ocekivano.Spojevi[i])) << i;
      EXPECT_EQ(d.Poruka()->text().toStdString(),
                "Spojeva: 4; raspored je zapisan u " +
                    (std::filesystem::path(Izlaz) / "raspored.csv").string() + " i raspored.docx.");
      return false;
    };
    P->NaredbaZgrada();
    std::vector<std::string> imena;
    for (const auto& e : std::filesystem::directory_iterator(Izlaz))
      imena.push_back(e.path().filename());
    std::sort(imena.begin(), imena.end());
    EXPECT_EQ(imena, r.Datoteke);
    EXPECT_EQ(Procitaj(std::filesystem::path(Izlaz) / "raspored.csv"), RasporedCsv(ocekivano));
  }
  // The form is not touched by the run.
  EXPECT_EQ(P->ProcitajObrazac(), uObrascu);
}

// What is missing is told in the dialog and nothing runs.
TEST_F(ProzorZgrada, NepotpuniUlaz) {
  struct TRed {
    const char* Opis;
    std::function<void(TDijalogZgrade&)> Promjena;
    std::string Poruka;
  };
  const TRed redovi[] = {
      {"bez tablice", [](TDijalogZgrade& d) { d.Reakcije()->clear(); },
       "Zadajte tablicu reakcija."},
      {"bez mape", [](TDijalogZgrade& d) { d.Mapa()->clear(); }, "Zadajte izlaznu mapu."},
      {"predložak iz datoteke bez datoteke",
       [](TDijalogZgrade& d) { d.PredlozakDatoteke()->setChecked(true); },
       "Zadajte datoteku predloška."},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Opis);
    D->Zgrada_ = [&](TDijalogZgrade& d) {
      Ispuni(d);
      r.Promjena(d);
      d.GumbPokreni()->click();
      EXPECT_FALSE(d.Radi());
      EXPECT_EQ(d.Poruka()->text().toStdString(), r.Poruka);
      return false;
    };
    P->NaredbaZgrada();
    EXPECT_FALSE(std::filesystem::exists(Izlaz));
  }
}

// "Odustani" stops after the joint in hand: the joints it reached are written whole and are the
// schedule, each row as the whole run gives it.
TEST_F(ProzorZgrada, Odustajanje) {
  std::string velika = "Oznaka;NEd;MEd;VEd\n";
  for (int j = 1; j <= 40; ++j)
    velika += "Z" + std::to_string(j) + ";" + std::to_string(100 + 10 * j) + ";60;40\n";
  TablicaReakcija = Datoteka("velika.csv", velika);
  const TZgrada sve = Ocekivano(ZadaniObrazac(), true);
  D->Zgrada_ = [&](TDijalogZgrade& d) {
    Ispuni(d);
    d.Dimenzioniraj()->setChecked(true);
    d.GumbPokreni()->click();
    d.GumbOdustani()->click();
    d.CekajKraj();
    EXPECT_TRUE(d.Zgrada().Odustao);
    const QTableWidget* t = d.Raspored();
    EXPECT_LT(t->rowCount(), 40);
    std::vector<std::string> imena = {"raspored.csv", "raspored.docx"};
    for (int i = 0; i < t->rowCount(); ++i) {
      const std::vector<std::string> red = Red(t, i);
      auto it = std::find_if(sve.Spojevi.begin(), sve.Spojevi.end(),
                             [&](const TSpojZgrade& S) { return S.Oznaka == red[0]; });
      if (it == sve.Spojevi.end()) {
        ADD_FAILURE() << red[0];
        continue;
      }
      EXPECT_EQ(red, RedakRasporeda(*it));
      imena.push_back(red[0] + ".sid");
    }
    std::sort(imena.begin(), imena.end());
    std::vector<std::string> zapisane;
    for (const auto& e : std::filesystem::directory_iterator(Izlaz))
      zapisane.push_back(e.path().filename());
    std::sort(zapisane.begin(), zapisane.end());
    EXPECT_EQ(zapisane, imena);
    EXPECT_EQ(RedoviTeksta(Procitaj(std::filesystem::path(Izlaz) / "raspored.csv")).size(),
              static_cast<std::size_t>(t->rowCount()) + 1);
    EXPECT_NE(d.Poruka()->text().indexOf(QStringLiteral("Prekinuto: zapisano je")), -1)
        << d.Poruka()->text().toStdString();
    return false;
  };
  P->NaredbaZgrada();
}

// A double click on a row opens that joint's project file in the window; a joint whose rows are
// faulty has none, and its row opens nothing.
TEST_F(ProzorZgrada, DvostrukiKlikOtvaraSpoj) {
  struct TRed {
    int Redak;
    std::string Otvoreno;  // the label of the joint opened; empty: none
  };
  const TRed redovi[] = {{3, ""}, {1, "S2"}};
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Redak);
    D->Zgrada_ = [&](TDijalogZgrade& d) {
      Ispuni(d);
      d.GumbPokreni()->click();
      d.CekajKraj();
      d.OtvoriRed(r.Redak);
      return d.result() == QDialog::Accepted;
    };
    P->NaredbaZgrada();
    if (r.Otvoreno.empty()) {
      EXPECT_TRUE(P->ZadnjaDatoteka().isEmpty());
      continue;
    }
    EXPECT_EQ(P->ZadnjaDatoteka().toStdString(),
              (std::filesystem::path(Izlaz) / (r.Otvoreno + ".sid")).string());
    EXPECT_EQ(P->ProcitajObrazac().Polja[plOzn], r.Otvoreno);
    EXPECT_EQ(P->ProcitajObrazac().DaljnjeKombinacije.size(), 0u);
  }
}

}  // namespace
