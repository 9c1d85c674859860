// The firm's dialog and the command "Postavke…". The file's format and its safe writing belong
// to the firm file's reader and writer below the window; the dialog only edits its three texts
// and checks the logo with the same image reader the report uses.
#include "ProzorTvrtka.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "Dijalozi.h"
#include "GlavniProzor.h"
#include "SlikaUPng.h"

namespace {

// The height the report draws the logo at (see NaslovnicaIzvjestaja): a file that reads at
// this size reads in the report.
constexpr int VisinaLogoa = 600;

QString Tekst(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

QString ProvjeriLogo(const QString& logo) {
  if (logo.isEmpty()) return {};
  const QFileInfo f(logo);
  const QString pocetak = QStringLiteral("Logo \"%1\" ").arg(QDir::toNativeSeparators(logo));
  if (!f.isFile()) return pocetak + QStringLiteral("ne postoji.");
  // Qt's readers tell the format by the file's bytes, not by its name.
  const QByteArray format = QImageReader::imageFormat(logo);
  if (format != "png" && format != "svg" && format != "svgz")
    return pocetak + QStringLiteral("nije slika PNG ni SVG.");
  std::string greska;
  if (SlikaUPng(QFile::encodeName(logo).toStdString(), VisinaLogoa, greska).empty())
    return pocetak + QStringLiteral("se ne može pročitati: ") + Tekst(greska) + QLatin1Char('.');
  return {};
}

TDijalogTvrtke::TDijalogTvrtke(QWidget* roditelj, TDijalozi& dijalozi, const std::string& datoteka)
    : QDialog(roditelj), FDijalozi(dijalozi), FDatoteka(datoteka) {
  setWindowTitle(QStringLiteral("Postavke"));
  auto* stupac = new QVBoxLayout(this);
  auto* polja = new QFormLayout;
  FNaziv = new QLineEdit(this);
  polja->addRow(QStringLiteral("Naziv tvrtke"), FNaziv);
  FAdresa = new QLineEdit(this);
  polja->addRow(QStringLiteral("Adresa"), FAdresa);
  FLogo = new QLineEdit(this);
  FLogo->setPlaceholderText(QStringLiteral("slika PNG ili SVG; prazno: bez logotipa"));
  FOdaberi = new QPushButton(QStringLiteral("Odaberi…"), this);
  auto* logo = new QHBoxLayout;
  logo->addWidget(FLogo, 1);
  logo->addWidget(FOdaberi);
  polja->addRow(QStringLiteral("Logo"), logo);
  stupac->addLayout(polja);
  auto* napomena =
      new QLabel(QStringLiteral("Tvrtka je u zaglavlju svakog izvještaja. Spremljeno u ") +
                     QDir::toNativeSeparators(QFile::decodeName(FDatoteka.c_str())),
                 this);
  napomena->setWordWrap(true);
  stupac->addWidget(napomena);
  FPoruka = new QLabel(this);
  FPoruka->setWordWrap(true);
  FPoruka->setStyleSheet(QStringLiteral("color: #c00000"));
  stupac->addWidget(FPoruka);
  auto* gumbi = new QDialogButtonBox(this);
  FSpremi = gumbi->addButton(QStringLiteral("Spremi"), QDialogButtonBox::AcceptRole);
  gumbi->addButton(QStringLiteral("Odustani"), QDialogButtonBox::RejectRole);
  stupac->addWidget(gumbi);
  resize(520, sizeHint().height());

  connect(FOdaberi, &QPushButton::clicked, this, [this] { OdaberiLogo(); });
  connect(gumbi, &QDialogButtonBox::accepted, this, [this] { Spremi(); });
  connect(gumbi, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // No file yet is a firm not entered yet; a file that cannot be read is told, and saving
  // replaces it with what the dialog holds.
  TTvrtka T;
  if (QFileInfo::exists(QFile::decodeName(FDatoteka.c_str())))
    FPoruka->setText(Tekst(UcitajTvrtku(FDatoteka, T)));
  FNaziv->setText(Tekst(T.Naziv));
  FAdresa->setText(Tekst(T.Adresa));
  FLogo->setText(QFile::decodeName(T.Logo.c_str()));
}

TTvrtka TDijalogTvrtke::Tvrtka() const {
  TTvrtka T;
  T.Naziv = FNaziv->text().trimmed().toStdString();
  T.Adresa = FAdresa->text().trimmed().toStdString();
  const QString logo = FLogo->text().trimmed();
  if (!logo.isEmpty()) T.Logo = QFile::encodeName(QFileInfo(logo).absoluteFilePath()).toStdString();
  return T;
}

bool TDijalogTvrtke::Spremi() {
  const TTvrtka T = Tvrtka();
  QString greska = ProvjeriLogo(QFile::decodeName(T.Logo.c_str()));
  if (greska.isEmpty()) greska = Tekst(SpremiTvrtku(FDatoteka, T));
  FPoruka->setText(greska);
  if (!greska.isEmpty()) return false;
  accept();
  return true;
}

void TDijalogTvrtke::OdaberiLogo() {
  const QString sada = FLogo->text().trimmed();
  const TUpitDatoteke upit{QStringLiteral("Logo tvrtke"),
                           QStringLiteral("Slike PNG i SVG (*.png *.svg)"), QString(),
                           sada.isEmpty() ? QDir::homePath() : QFileInfo(sada).absolutePath()};
  const QString odabrana = FDijalozi.DatotekaZaOtvaranje(this, upit);
  if (odabrana.isEmpty()) return;
  FLogo->setText(odabrana);
  FPoruka->setText(ProvjeriLogo(odabrana));
}

void TMainForm::NaredbaPostavke() {
  const std::string datoteka = DatotekaTvrtke();
  if (datoteka.empty()) {
    FDijalozi->Greska(this, QStringLiteral("Postavke se ne mogu spremiti: mapa postavki "
                                           "korisnika nije poznata (nisu postavljeni ni "
                                           "XDG_CONFIG_HOME ni HOME)."));
    return;
  }
  TDijalogTvrtke d(this, *FDijalozi, datoteka);
  if (FDijalozi->Tvrtka(this, d))
    statusBar()->showMessage(QStringLiteral("Podaci tvrtke spremljeni su u ") +
                             QDir::toNativeSeparators(QFile::decodeName(datoteka.c_str())));
}
