// The start of the program: its command line and the measurement of the time from main() to
// the first painted window.
#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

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

// The application of the window: an exception that escapes an event handler (memory that ran
// out during a command, a failure of the system) is shown as a message, and the window stays
// open with whatever is not saved, instead of Qt ending the program.
class TAplikacija : public QApplication {
 public:
  TAplikacija(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* primatelj, QEvent* dogadaj) override;
};

// Runs isporuka and gives its answer; an exception that escapes it is told to javi in Croatian
// words, and the answer is false.
bool IsporuciBezIznimke(const std::function<bool()>& isporuka,
                        const std::function<void(const QString&)>& javi);
