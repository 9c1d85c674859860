#include "PngSkica.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "CanvasPlatno.h"
#include "Skice.h"
#include "SvgPlatno.h"

namespace {

// The application started here warns on standard error that the runtime folder of the user
// session is not set, which a picture does not need; every other message goes on.
QtMessageHandler PrethodniRukovatelj = nullptr;

void Rukovatelj(QtMsgType vrsta, const QMessageLogContext& kontekst, const QString& poruka) {
  if (poruka.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR"))) return;
  if (PrethodniRukovatelj != nullptr)
    PrethodniRukovatelj(vrsta, kontekst, poruka);
  else
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(vrsta, kontekst, poruka)));
}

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
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const char* lokal = std::setlocale(LC_ALL, nullptr);
  const std::string stariLokal = lokal ? lokal : "C";
  // Never destroyed: after main returns, Qt's own global objects are already gone and the
  // destructor of the application would use them.
  PrethodniRukovatelj = qInstallMessageHandler(Rukovatelj);
  static QGuiApplication* aplikacija = new QGuiApplication(argc, argv);
  (void)aplikacija;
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
