// The start of the program: its command line and the measurement of the time from main() to
// the first painted window.
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>

class QCoreApplication;
class QWidget;

struct TPokretanje {
  QString Datoteka;              // a project file to load and calculate; empty: none
  bool MjeriPokretanje = false;  // "--mjeri-pokretanje"
};

// Reads the arguments after the program name (Qt has already taken its own).
TPokretanje ProcitajNaredbeniRedak(const QStringList& argumenti);

// Once `prozor` has been painted for the first time, prints the milliseconds since `pocetak`
// ("Pokretanje: 123 ms") and ends the application.
void MjeriPrvoIscrtavanje(QWidget& prozor, std::chrono::steady_clock::time_point pocetak);

// Installs Qt's own Croatian catalogue (qtbase_hr from Qt's translations folder) into `app`, so
// that the standard dialogs and buttons speak Croatian; false when the catalogue is missing, and
// they stay in English.
bool UcitajPrijevodQt(QCoreApplication& app);
