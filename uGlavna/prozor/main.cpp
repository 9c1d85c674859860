/*
 * Builds the application and the main window from the command line, shows the window, opens any
 * file named there, and runs the event loop.
 */
#include <QApplication>
#include <chrono>

#include "GlavniProzor.h"
#include "Pokretanje.h"

int main(int argc, char** argv) {
  // Read first, before QApplication is constructed, and kept for MjeriPrvoIscrtavanje.
  const auto pocetak = std::chrono::steady_clock::now();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Dunvek"));
  QGuiApplication::setDesktopFileName(QStringLiteral("dunvek"));
  const TPokretanje p = ProcitajNaredbeniRedak(QApplication::arguments());
  TMainForm prozor;
  if (p.MjeriPokretanje) MjeriPrvoIscrtavanje(prozor, pocetak);
  prozor.show();
  if (!p.Datoteka.isEmpty()) prozor.UcitajDatoteku(p.Datoteka);
  return QApplication::exec();
}
