#include <clocale>
#include <csignal>
#include <iostream>

#include "Cli.h"
#include "Okolina.h"
#ifdef DUNVEK_QT
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "PngSkica.h"

namespace {

// The application started for a picture warns that the runtime folder of the user session is not
// set, which a picture does not need; every other message goes on.
QtMessageHandler PrethodniRukovatelj = nullptr;

void Rukovatelj(QtMsgType vrsta, const QMessageLogContext& kontekst, const QString& poruka) {
  if (poruka.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR"))) return;
  if (PrethodniRukovatelj != nullptr)
    PrethodniRukovatelj(vrsta, kontekst, poruka);
  else
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(vrsta, kontekst, poruka)));
}

}  // namespace
#endif

int main(int argc, char** argv) {
  // The user's regional settings decide the decimal separator of the sketches' one-decimal
  // labels and the date of the report; every other number is written locale-free.
  std::setlocale(LC_ALL, "");
  // A write beyond the file size limit then fails with a reason and its temporary file is
  // removed, instead of the signal ending the program half-way.
  std::signal(SIGXFSZ, SIG_IGN);
  TCliOkolina o{std::cout, std::cerr, {}, DecimalniZnakOkoline(), LibreOfficeOkoline()};
#ifdef DUNVEK_QT
  // Fonts need a Qt application, started only when a PNG picture is asked for, on the offscreen
  // platform unless QT_QPA_PLATFORM chooses one: a picture never needs a display. It ends with
  // main, while Qt's own global objects still exist.
  std::unique_ptr<QGuiApplication> aplikacija;
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  o.IscrtajPng = [&](int skica, const TUlaz& U, const TRez& R, int sirina,
                     const std::string& decimalniZnak, std::string& greska) {
    if (!aplikacija) {
      if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
      PrethodniRukovatelj = qInstallMessageHandler(Rukovatelj);
      aplikacija = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
    }
    return SkicaUPng(skica, U, R, sirina, decimalniZnak, greska);
  };
  o.IscrtajCrtezPng = [&](const TCrtanje& crtaj, int sirina, std::string& greska) {
    if (!aplikacija) {
      if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
      PrethodniRukovatelj = qInstallMessageHandler(Rukovatelj);
      aplikacija = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
    }
    return CrtezUPng(crtaj, sirina, greska);
  };
#endif
  return IzvrsiCli(argc, argv, o);
}
