#include <QApplication>
#include <chrono>
#include <csignal>

#include "GlavniProzor.h"
#include "Pokretanje.h"

int main(int argc, char** argv) {
  const auto pocetak = std::chrono::steady_clock::now();
  // A save beyond the file size limit fails with a reason instead of ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  TAplikacija app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Dunvek"));
  QGuiApplication::setDesktopFileName(QStringLiteral("dunvek"));
  UcitajPrijevodQt(app);
  const TPokretanje p = ProcitajNaredbeniRedak(QApplication::arguments());
  TMainForm prozor;
  if (p.MjeriPokretanje) MjeriPrvoIscrtavanje(prozor, pocetak);
  prozor.show();
  if (!p.Datoteka.isEmpty()) prozor.UcitajDatoteku(p.Datoteka);
  return QApplication::exec();
}
