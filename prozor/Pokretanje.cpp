/*
 * Supports the program's start. It reads the command line, times the window's first paint for
 * --mjeri-pokretanje, and installs Qt's Croatian catalogue. It also routes every event through
 * IsporuciBezIznimke, so that an exception escaping a handler becomes a deferred message box
 * instead of ending the program.
 */
#include "Pokretanje.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <cstdio>
#include <exception>
#include <new>

TPokretanje ProcitajNaredbeniRedak(const QStringList& argumenti) {
  TPokretanje p;
  // Index 0 is the program name. The first argument not starting with '-' becomes the file; later
  // ones and unknown options are ignored. For example, {"dunvek", "--mjeri-pokretanje", "a.sid",
  // "b.sid"} gives MjeriPokretanje true and Datoteka "a.sid".
  for (qsizetype i = 1; i < argumenti.size(); ++i) {
    const QString& a = argumenti[i];
    if (a == QStringLiteral("--mjeri-pokretanje"))
      p.MjeriPokretanje = true;
    else if (!a.startsWith(QLatin1Char('-')) && p.Datoteka.isEmpty())
      p.Datoteka = a;
  }
  return p;
}

namespace {

class TMjerac : public QObject {
 public:
  // The window is the filter's parent, so Qt deletes the filter with it.
  TMjerac(QWidget& prozor, std::chrono::steady_clock::time_point pocetak)
      : QObject(&prozor), FPocetak(pocetak) {}

  bool eventFilter(QObject* o, QEvent* e) override {
    // FIzmjereno makes only the first Paint event count; later paints do nothing.
    if (e->type() == QEvent::Paint && !FIzmjereno) {
      FIzmjereno = true;
      // The whole window is painted and flushed in the same pass; the timer runs after it.
      QTimer::singleShot(0, this, [this] {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - FPocetak)
                            .count();
        std::printf("Pokretanje: %lld ms\n", static_cast<long long>(ms));
        std::fflush(stdout);
        QApplication::quit();
      });
    }
    // The event is always passed on; the filter only watches.
    return QObject::eventFilter(o, e);
  }

 private:
  std::chrono::steady_clock::time_point FPocetak;
  bool FIzmjereno = false;
};

}  // namespace

void MjeriPrvoIscrtavanje(QWidget& prozor, std::chrono::steady_clock::time_point pocetak) {
  prozor.installEventFilter(new TMjerac(prozor, pocetak));
}

bool UcitajPrijevodQt(QCoreApplication& app) {
  // The translator's parent is the application, which owns it once it is installed.
  auto* prijevod = new QTranslator(&app);
  // Croatian whatever the desktop's language: every other text of the program is.
  if (!prijevod->load(QStringLiteral("qtbase_hr"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // A catalogue that failed to load is never installed, so it is deleted here.
    delete prijevod;
    return false;
  }
  return QCoreApplication::installTranslator(prijevod);
}

bool IsporuciBezIznimke(const std::function<bool()>& isporuka,
                        const std::function<void(const QString&)>& javi) {
  try {
    return isporuka();
  } catch (const std::bad_alloc&) {
    javi(
        QStringLiteral("Naredba je prekinuta: nema dovoljno memorije. Nespremljene promjene su "
                       "sačuvane; spremite spoj."));
  } catch (const std::exception& e) {
    javi(QStringLiteral("Naredba je prekinuta: pogreška sustava (%1). Nespremljene promjene su "
                        "sačuvane; spremite spoj.")
             .arg(QString::fromUtf8(e.what())));
  } catch (...) {
    javi(
        QStringLiteral("Naredba je prekinuta: nepoznata pogreška. Nespremljene promjene su "
                       "sačuvane; spremite spoj."));
  }
  // This line is reached only after an exception was caught and reported.
  return false;
}

bool TAplikacija::notify(QObject* primatelj, QEvent* dogadaj) {
  // When a handler throws, the event counts as unhandled (false) and the message is queued.
  return IsporuciBezIznimke([&] { return QApplication::notify(primatelj, dogadaj); },
                            [](const QString& poruka) {
                              // Shown after the event, outside the handler that failed.
                              QTimer::singleShot(0, [poruka] {
                                QMessageBox::critical(QApplication::activeWindow(),
                                                      QStringLiteral("Dunvek"), poruka);
                              });
                            });
}
