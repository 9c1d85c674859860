#include "PngQt.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "PngSkica.h"
#include "SlikaUPng.h"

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

TPngQt::TPngQt(char* program) : FArgv{program, nullptr} {}

TPngQt::~TPngQt() = default;

// Fonts need a Qt application, started only when a PNG picture is asked for, on the offscreen
// platform unless QT_QPA_PLATFORM chooses one: a picture never needs a display.
void TPngQt::Pokreni() {
  if (FAplikacija) return;
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  PrethodniRukovatelj = qInstallMessageHandler(Rukovatelj);
  FAplikacija = std::make_unique<QGuiApplication>(FArgc, FArgv);
}

void TPngQt::Postavi(TCliOkolina& o) {
  o.IscrtajPng = [this](int skica, const TUlaz& U, const TRez& R, int sirina, std::string& greska) {
    Pokreni();
    return SkicaUPng(skica, U, R, sirina, greska);
  };
  o.IscrtajCrtezPng = [this](const TCrtanje& crtaj, int sirina, std::string& greska) {
    Pokreni();
    return CrtezUPng(crtaj, sirina, greska);
  };
  // A logo of any size or of SVG becomes a PNG at most 600 pixels high: sharp at the 2 cm of
  // the title block, small in the document.
  o.LogoUPng = [this](const std::string& datoteka, std::string& greska) {
    Pokreni();
    return SlikaUPng(datoteka, 600, greska);
  };
}
