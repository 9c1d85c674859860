// The firm of the reports' title block ("Postavke…" and the user's firm file), the project's
// texts in the form, and the sketch box: a zoom that enlarges the drawing and not its labels,
// and the last valid sketch greyed as "zastarjelo" while the form holds values without a result.
#include <gtest/gtest.h>
#include <zip.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AplikacijaProzora.h"
#include "Dijalozi.h"
#include "GlavniProzor.h"
#include "ModelKombinacija.h"
#include "Obrazac.h"
#include "ProzorTvrtka.h"
#include "Tvrtka.h"
#include "ZapisSlikanja.h"

namespace {

class TDijaloziProba : public TDijalozi {
 public:
  std::deque<QString> Odgovori;  // files the file dialogs answer with; none left: cancel
  std::vector<TUpitDatoteke> Upiti;
  std::vector<std::string> Poruke;
  // The user's part in the firm's dialog; none: it is cancelled.
  std::function<bool(TDijalogTvrtke&)> Tvrtka_;

  QString DatotekaZaSpremanje(QWidget*, const TUpitDatoteke& u, bool) override {
    return Odgovor(u);
  }
  QString DatotekaZaOtvaranje(QWidget*, const TUpitDatoteke& u) override { return Odgovor(u); }
  QString MapaZaIzlaz(QWidget*, const TUpitDatoteke&) override { return {}; }
  void Upozorenje(QWidget*, const QString& t) override { Poruke.push_back(t.toStdString()); }
  void Greska(QWidget*, const QString& t) override { Poruke.push_back(t.toStdString()); }
  TOdgovorSpremanja PitajSpremanje(QWidget*, const QString&) override {
    return TOdgovorSpremanja::Odbaci;
  }
  TOdgovorUvoza KorakUvoza(QWidget*, TKorakUvoza&) override { return TOdgovorUvoza::Odustani; }
  void OProgramu(QWidget*, const QString&, const QString&) override {}
  bool OtvoriDokument(const QString&) override { return true; }
  bool Dimenzioniranje(QWidget*, TDijalogDimenzioniranja&) override { return false; }
  bool Zgrada(QWidget*, TDijalogZgrade&) override { return false; }
  bool Tvrtka(QWidget*, TDijalogTvrtke& d) override {
    EXPECT_FALSE(d.isVisible()) << "the dialog is not shown to the tests";
    return Tvrtka_ ? Tvrtka_(d) : false;
  }

 private:
  QString Odgovor(const TUpitDatoteke& u) {
    Upiti.push_back(u);
    if (Odgovori.empty()) return {};
    QString o = Odgovori.front();
    Odgovori.pop_front();
    return o;
  }
};

QByteArray Sadrzaj(const QString& datoteka) {
  QFile f(datoteka);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The body of a written .docx.
std::string TijeloDokumenta(const QString& docx) {
  const QByteArray bajtovi = Sadrzaj(docx);
  zip_error_t e;
  zip_error_init(&e);
  zip_source_t* s = zip_source_buffer_create(bajtovi.constData(),
                                             static_cast<zip_uint64_t>(bajtovi.size()), 0, &e);
  zip_t* z = s ? zip_open_from_source(s, ZIP_RDONLY, &e) : nullptr;
  if (!z) {
    if (s) zip_source_free(s);
    ADD_FAILURE() << "not a zip package";
    return {};
  }
  std::string tijelo;
  if (zip_file_t* f = zip_fopen(z, "word/document.xml", 0)) {
    char b[8192];
    for (zip_int64_t n; (n = zip_fread(f, b, sizeof b)) > 0;)
      tijelo.append(b, static_cast<size_t>(n));
    zip_fclose(f);
  }
  zip_close(z);
  return tijelo;
}

class ProzorPostavke : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Aplikacija(); }
  void SetUp() override {
    ASSERT_TRUE(Mapa.isValid());
    // The firm file of these tests lies in a folder of their own.
    Xdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Mapa.filePath(QStringLiteral("postavke"))));
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Dunvek"),
              QStringLiteral("Dunvek"))
        .clear();
    auto d = std::make_unique<TDijaloziProba>();
    D = d.get();
    P = std::make_unique<TMainForm>(std::move(d));
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", Xdg); }
  const TKontrole& K() const { return P->Kontrole(); }
  void Uredi(int red, int stupac, const QString& tekst) {
    auto& m = const_cast<TModelKombinacija&>(P->ModelKombinacija());
    ASSERT_TRUE(m.setData(m.index(red, stupac), tekst, Qt::EditRole));
  }
  QString Ini() const { return Mapa.filePath(QStringLiteral("postavke/dunvek/tvrtka.ini")); }
  // A picture file of the given format in the test's folder.
  QString Slika(const QString& ime, const char* format) const {
    const QString put = Mapa.filePath(ime);
    QImage slika(40, 20, QImage::Format_RGB32);
    slika.fill(Qt::darkGreen);
    EXPECT_TRUE(slika.save(put, format));
    return put;
  }
  QString Tekst(const QString& ime, const QByteArray& bajtovi) const {
    const QString put = Mapa.filePath(ime);
    QFile f(put);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bajtovi);
    return put;
  }

  QTemporaryDir Mapa;
  QByteArray Xdg;
  TDijaloziProba* D = nullptr;
  std::unique_ptr<TMainForm> P;
};

const char* const Svg =
    "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" "
    "height=\"20\"><rect width=\"40\" height=\"20\" fill=\"#246\"/></svg>\n";

TEST_F(ProzorPostavke, NaredbaUIzborniku) {
  const QAction* a = K().Akcije.Postavke;
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text().remove(QLatin1Char('&')).toStdString(), "Postavke…");
  const QMenu* uredi = nullptr;
  for (const QAction* m : P->menuBar()->actions())
    if (m->text().remove(QLatin1Char('&')) == QStringLiteral("Uredi")) uredi = m->menu();
  ASSERT_NE(uredi, nullptr);
  EXPECT_TRUE(uredi->actions().contains(a));
}

// The dialog writes the firm file; opened again it shows what was saved; the report's title
// block reads it, with the project's texts typed into the form.
TEST_F(ProzorPostavke, TvrtkaUDatotekuIIzvjestaj) {
  const QString logo = Slika(QStringLiteral("logo.png"), "PNG");
  D->Tvrtka_ = [&](TDijalogTvrtke& d) {
    EXPECT_TRUE(d.Naziv()->text().isEmpty());
    EXPECT_TRUE(d.Poruka()->text().isEmpty());
    d.Naziv()->setText(QStringLiteral("Biro Čakovec d.o.o."));
    d.Adresa()->setText(QStringLiteral("Ulica Matice hrvatske 5, Čakovec"));
    D->Odgovori = {logo};
    d.GumbOdaberi()->click();
    EXPECT_EQ(d.Logo()->text(), logo);
    d.GumbSpremi()->click();
    return d.result() == QDialog::Accepted;
  };
  P->NaredbaPostavke();
  EXPECT_TRUE(D->Poruke.empty());
  ASSERT_EQ(D->Upiti.size(), 1u);
  EXPECT_EQ(D->Upiti[0].Filter.toStdString(), "Slike PNG i SVG (*.png *.svg)");
  TTvrtka T;
  ASSERT_EQ(UcitajTvrtku(QFile::encodeName(Ini()).toStdString(), T), "");
  EXPECT_EQ(T, (TTvrtka{"Biro Čakovec d.o.o.", "Ulica Matice hrvatske 5, Čakovec",
                        QFile::encodeName(logo).toStdString()}));

  D->Tvrtka_ = [&](TDijalogTvrtke& d) {
    EXPECT_EQ(d.Naziv()->text(), QStringLiteral("Biro Čakovec d.o.o."));
    EXPECT_EQ(d.Adresa()->text(), QStringLiteral("Ulica Matice hrvatske 5, Čakovec"));
    EXPECT_EQ(d.Logo()->text(), logo);
    return false;
  };
  P->NaredbaPostavke();

  K().PoljaProjekta[ppBroj]->setText(QStringLiteral("P-2026-14"));
  K().PoljaProjekta[ppInvestitor]->setText(QStringLiteral("Grad Varaždin"));
  const QString docx = Mapa.filePath(QStringLiteral("izvjestaj.docx"));
  D->Odgovori = {docx};
  P->NaredbaIzvjestaj();
  EXPECT_TRUE(D->Poruke.empty());
  const std::string tijelo = TijeloDokumenta(docx);
  for (const char* t :
       {"Biro Čakovec d.o.o.", "Ulica Matice hrvatske 5, Čakovec", "P-2026-14", "Grad Varaždin"})
    EXPECT_NE(tijelo.find(t), std::string::npos) << t;
  EXPECT_TRUE(Sadrzaj(docx).contains("word/media/logo.png"));
}

// The logo is checked when saving: an existing PNG or SVG image, or none; anything else is
// told in the dialog, which stays open and keeps what was typed, and the file is not written.
TEST_F(ProzorPostavke, LogoSeProvjerava) {
  const QString png = Slika(QStringLiteral("znak.png"), "PNG");
  const QString jpg = Slika(QStringLiteral("znak.jpg"), "JPG");
  const QString svg = Tekst(QStringLiteral("znak.svg"), Svg);
  const QString tekst = Tekst(QStringLiteral("znak_tekst.png"), "nije slika\n");
  // The signature of a PNG and nothing after it.
  const QString slomljen =
      Tekst(QStringLiteral("slomljen.png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
  const QString nema = Mapa.filePath(QStringLiteral("nema.png"));
  const struct {
    const char* Opis;
    QString Logo;
    QString Poruka;  // empty: saved
  } redovi[] = {
      {"none", QString(), QString()},
      {"a PNG", png, QString()},
      {"an SVG", svg, QString()},
      {"missing", nema, QStringLiteral("Logo \"%1\" ne postoji.").arg(nema)},
      {"a JPEG", jpg, QStringLiteral("Logo \"%1\" nije slika PNG ni SVG.").arg(jpg)},
      {"text named .png", tekst, QStringLiteral("Logo \"%1\" nije slika PNG ni SVG.").arg(tekst)},
      {"a PNG cut short", slomljen,
       QStringLiteral("Logo \"%1\" se ne može pročitati: ").arg(slomljen)},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Opis);
    QFile::remove(Ini());
    bool spremljeno = false;
    QString poruka;
    D->Tvrtka_ = [&](TDijalogTvrtke& d) {
      d.Naziv()->setText(QStringLiteral("Biro"));
      d.Logo()->setText(r.Logo);
      spremljeno = d.Spremi();
      poruka = d.Poruka()->text();
      EXPECT_EQ(d.Naziv()->text(), QStringLiteral("Biro"));
      EXPECT_EQ(d.Logo()->text(), r.Logo);
      return spremljeno;
    };
    P->NaredbaPostavke();
    if (r.Poruka.isEmpty()) {
      EXPECT_TRUE(spremljeno);
      EXPECT_TRUE(poruka.isEmpty()) << poruka.toStdString();
      TTvrtka T;
      ASSERT_EQ(UcitajTvrtku(QFile::encodeName(Ini()).toStdString(), T), "");
      EXPECT_EQ(T.Logo, QFile::encodeName(r.Logo).toStdString());
    } else {
      EXPECT_FALSE(spremljeno);
      EXPECT_TRUE(poruka.startsWith(r.Poruka)) << poruka.toStdString();
      EXPECT_FALSE(QFileInfo::exists(Ini()));
    }
  }
}

// A firm file that cannot be read is told when the dialog opens; saving writes it anew.
TEST_F(ProzorPostavke, NecitljivaDatotekaTvrtke) {
  QDir().mkpath(QFileInfo(Ini()).absolutePath());
  // A byte 0 makes no text file.
  Tekst(QStringLiteral("postavke/dunvek/tvrtka.ini"),
        QByteArray("[Tvrtka]\nNaziv=Stari\0biro\n", 26));
  D->Tvrtka_ = [&](TDijalogTvrtke& d) {
    EXPECT_TRUE(d.Poruka()->text().startsWith(
        QStringLiteral("Datoteka tvrtke \"%1\" nije učitana: ").arg(Ini())))
        << d.Poruka()->text().toStdString();
    EXPECT_TRUE(d.Naziv()->text().isEmpty());
    d.Naziv()->setText(QStringLiteral("Novi biro"));
    return d.Spremi();
  };
  P->NaredbaPostavke();
  TTvrtka T;
  ASSERT_EQ(UcitajTvrtku(QFile::encodeName(Ini()).toStdString(), T), "");
  EXPECT_EQ(T.Naziv, "Novi biro");
}

// The project's texts are fields of the first tab: typing one marks the joint as changed, a
// save and a load bring them back, and a joint without them writes no [Projekt] section.
TEST_F(ProzorPostavke, PodaciProjektaUObrascu) {
  const char* const vrijednosti[BrojPodatakaProjekta] = {"P-2026-14", "B", "17.12.2026.",
                                                         "Grad Čakovec", "Zagreb, Ilica 1"};
  for (int k = 0; k < BrojPodatakaProjekta; ++k) {
    SCOPED_TRACE(OpisiProjekta[k]);
    QLineEdit* e = K().PoljaProjekta[k];
    EXPECT_EQ(e->parentWidget(), K().Stranice[0]);
    EXPECT_EQ(K().OznakeProjekta[k]->text().toStdString(), OpisiProjekta[k]);
    EXPECT_EQ(K().OznakeProjekta[k]->buddy(), e);
    EXPECT_TRUE(e->text().isEmpty());
    EXPECT_FALSE(P->isWindowModified());
    e->setText(QString::fromUtf8(vrijednosti[k]));
    EXPECT_TRUE(P->isWindowModified());
    EXPECT_EQ(P->ProcitajObrazac().Projekt[k], vrijednosti[k]);
    e->clear();
    EXPECT_FALSE(P->isWindowModified()) << "back to what it was";
  }
  // Below the joint's own texts, each in a row of its own.
  std::set<int> redovi;
  for (QLineEdit* e : K().PoljaProjekta) {
    EXPECT_GT(e->y(), K().Kvacice[kPridrzan]->y());
    redovi.insert(e->y());
  }
  EXPECT_EQ(redovi.size(), std::size_t(BrojPodatakaProjekta));

  const QString bez = Mapa.filePath(QStringLiteral("bez.sid"));
  D->Odgovori = {bez};
  P->NaredbaSpremi();
  EXPECT_FALSE(Sadrzaj(bez).contains("[Projekt]"));

  for (int k = 0; k < BrojPodatakaProjekta; ++k)
    K().PoljaProjekta[k]->setText(QString::fromUtf8(vrijednosti[k]));
  const QString s = Mapa.filePath(QStringLiteral("s.sid"));
  D->Odgovori = {s};
  P->NaredbaSpremi();
  EXPECT_FALSE(P->isWindowModified());
  EXPECT_TRUE(Sadrzaj(s).contains("[Projekt]\r\nBrojProjekta=P-2026-14\r\nRevizija=B\r\n"));
  ASSERT_TRUE(P->UcitajDatoteku(bez));
  for (QLineEdit* e : K().PoljaProjekta) EXPECT_TRUE(e->text().isEmpty());
  ASSERT_TRUE(P->UcitajDatoteku(s));
  for (int k = 0; k < BrojPodatakaProjekta; ++k)
    EXPECT_EQ(K().PoljaProjekta[k]->text(), QString::fromUtf8(vrijednosti[k])) << k;
  EXPECT_FALSE(P->isWindowModified());
  EXPECT_TRUE(D->Poruke.empty());
}

// Zoomed twice as far, every sketch and the diagram reach twice as far while their labels keep
// their pixel size: the fitted scale's, the same at every zoom.
TEST_F(ProzorPostavke, ZumPovecavaCrtezNeTekst) {
  struct TRed {
    std::string Opis;
    std::function<TPlocaSkice*()> Prikazi;  // shows the box and gives it
  };
  std::vector<TRed> redovi;
  for (int s = 0; s < K().IzborSkice->count(); ++s)
    redovi.push_back({K().IzborSkice->itemText(s).toStdString(), [this, s] {
                        K().Dim.Pogledi->setCurrentIndex(0);
                        K().IzborSkice->setCurrentIndex(s);
                        return K().PlocaSkice;
                      }});
  redovi.push_back({"Dijagram", [this] {
                      K().Dim.Pogledi->setCurrentIndex(1);
                      return K().Dim.PlocaDijagrama;
                    }});
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Opis);
    TPlocaSkice* ploca = r.Prikazi();
    ploca->resize(636, 288);
    const int piksela = static_cast<int>(std::lround(24 * ploca->MjeriloTeksta()));
    ploca->Prilagodi();
    const std::vector<TPotezSlikanja> prije = ZapisPloce(ploca);
    ploca->Zumiraj(std::log(2.0) / std::log(1.25), ploca->rect().center());
    ASSERT_NEAR(ploca->Zum(), 2, 1e-9);
    const std::vector<TPotezSlikanja> poslije = ZapisPloce(ploca);

    const QRectF a = OpsegCrteza(prije), b = OpsegCrteza(poslije);
    ASSERT_GT(a.width(), 50);
    // Whole pixels of rounding at either end.
    EXPECT_NEAR(b.width(), 2 * a.width(), 3);
    EXPECT_NEAR(b.height(), 2 * a.height(), 3);
    std::vector<std::pair<QString, int>> tekstoviPrije, tekstoviPoslije;
    for (const TPotezSlikanja& z : prije)
      if (z.Tekst) tekstoviPrije.emplace_back(z.Znakovi, z.Piksela);
    for (const TPotezSlikanja& z : poslije)
      if (z.Tekst) tekstoviPoslije.emplace_back(z.Znakovi, z.Piksela);
    EXPECT_FALSE(tekstoviPrije.empty());
    EXPECT_EQ(tekstoviPoslije, tekstoviPrije);
    for (const auto& [tekst, px] : tekstoviPoslije) EXPECT_EQ(px, piksela) << tekst.toStdString();
  }
}

// A form without a result keeps its last valid sketch, greyed with "zastarjelo" over it; the
// next result draws its own sketch without the grey.
TEST_F(ProzorPostavke, LosePoljeZasivljujeZadnjuSkicu) {
  TPlocaSkice* ploca = K().PlocaSkice;
  ploca->resize(636, 288);
  // A second combination, for the row of a bad cell.
  P->NaredbaDodajKombinaciju();
  ASSERT_TRUE(P->Izracunato());
  const std::vector<TPotezSlikanja> valjana = ZapisPloce(ploca);
  ASSERT_FALSE(valjana.empty());
  ASSERT_FALSE(Zastarjela(ploca));
  const struct {
    const char* Opis;
    std::function<void()> Pokvari, Popravi;
  } redovi[] = {
      {"a letter in a field", [&] { K().Polja[plTp]->setText(QStringLiteral("2a5")); },
       [&] { K().Polja[plTp]->setText(QStringLiteral("25")); }},
      {"a plate narrower than the column", [&] { K().Polja[plBp]->setText(QStringLiteral("150")); },
       [&] { K().Polja[plBp]->setText(ZadaniObrazac().Polja[plBp].c_str()); }},
      {"a bad cell of the combinations", [&] { Uredi(1, 1, QStringLiteral("x")); },
       [&] { Uredi(1, 1, QStringLiteral("10")); }},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Opis);
    const std::vector<TPotezSlikanja> zadnja = ZapisPloce(ploca);
    r.Pokvari();
    ASSERT_FALSE(P->Izracunato());
    EXPECT_TRUE(Zastarjela(ploca));
    // Under the grey, the sketch as it was.
    const std::vector<TPotezSlikanja> siva = ZapisPloce(ploca);
    ASSERT_GT(siva.size(), zadnja.size());
    for (std::size_t i = 0; i < zadnja.size(); ++i) {
      EXPECT_EQ(siva[i].Opseg, zadnja[i].Opseg) << i;
      EXPECT_EQ(siva[i].Znakovi, zadnja[i].Znakovi) << i;
    }
    EXPECT_FALSE(Prazno(ploca));
    r.Popravi();
    ASSERT_TRUE(P->Izracunato());
    EXPECT_FALSE(Zastarjela(ploca));
  }

  // A valid change draws the new joint's sketch, not the grey.
  K().Polja[plHp]->setText(QStringLiteral("450"));
  ASSERT_TRUE(P->Izracunato());
  EXPECT_FALSE(Zastarjela(ploca));
  EXPECT_NE(OpsegCrteza(ZapisPloce(ploca)), OpsegCrteza(valjana));
}

}  // namespace
