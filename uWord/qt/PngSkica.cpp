#include "PngSkica.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "CanvasPlatno.h"
#include "Skice.h"
#include "SvgPlatno.h"

namespace {

// Fonts need a QGuiApplication. A program without one (the command line, the tests) gets one on
// the offscreen platform, unless the platform is chosen by QT_QPA_PLATFORM; a picture never
// needs a display. Starting the application sets the process locale from the environment, which
// would change how the rest of the program writes numbers, so the locale is put back.
bool OsigurajAplikaciju() {
  if (QCoreApplication::instance() != nullptr)
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
  static int argc = 1;
  static char ime[] = "dunvek";
  static char* argv[] = {ime, nullptr};
  static std::unique_ptr<QGuiApplication> aplikacija;
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const char* lokal = std::setlocale(LC_ALL, nullptr);
  const std::string stariLokal = lokal ? lokal : "C";
  aplikacija = std::make_unique<QGuiApplication>(argc, argv);
  std::setlocale(LC_ALL, stariLokal.c_str());
  return true;
}

}  // namespace

QImage SkicaUSliku(int skica, const TUlaz& U, const TRez& R, int sirina) {
  if (sirina < MinSirinaSlike || sirina > MaxSirinaSlike) return QImage();
  if (!OsigurajAplikaciju()) return QImage();
  const int visina = static_cast<int>(std::lround(sirina * 800.0 / 1200.0));
  QImage slika(sirina, visina, QImage::Format_RGB32);
  if (slika.isNull()) return slika;
  slika.fill(Qt::white);
  QPainter painter(&slika);
  TCanvasPlatno platno(painter, sirina / 1200.0);
  NacrtajSkicu(platno, skica, U, R);
  painter.end();
  return slika;
}

std::string IscrtajSkicuUPng(int skica, const TUlaz& U, const TRez& R, int sirina,
                             const std::string& datoteka) {
  if (sirina < MinSirinaSlike || sirina > MaxSirinaSlike)
    return "Širina slike mora biti od " + std::to_string(MinSirinaSlike) + " do " +
           std::to_string(MaxSirinaSlike) + " piksela.";
  if (!OsigurajAplikaciju()) return "Slika se ne može iscrtati bez grafičke aplikacije.";
  const QImage slika = SkicaUSliku(skica, U, R, sirina);
  if (slika.isNull()) return "Slika se ne može stvoriti.";

  const std::string poruka = "Datoteka se ne može zapisati: " + datoteka;
  const std::string privremena = PrivremenoIme(datoteka);
  std::error_code ec;
  if (!slika.save(QString::fromStdString(privremena), "PNG")) {
    std::filesystem::remove(privremena, ec);
    return poruka;
  }
  std::filesystem::rename(privremena, datoteka, ec);
  if (ec) {
    std::filesystem::remove(privremena, ec);
    return poruka;
  }
  return "";
}
