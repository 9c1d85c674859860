#include "Pokretanje.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <cstdio>

TPokretanje ProcitajNaredbeniRedak(const QStringList& argumenti) {
  TPokretanje p;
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
  TMjerac(QWidget& prozor, std::chrono::steady_clock::time_point pocetak)
      : QObject(&prozor), FPocetak(pocetak) {}

  bool eventFilter(QObject* o, QEvent* e) override {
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
  auto* prijevod = new QTranslator(&app);
  // Croatian whatever the desktop's language: every other text of the program is.
  if (!prijevod->load(QStringLiteral("qtbase_hr"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete prijevod;
    return false;
  }
  return QCoreApplication::installTranslator(prijevod);
}
