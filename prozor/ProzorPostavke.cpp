/*
 * Keeps the window's remembered state in one QSettings INI file: geometry and splitter state as
 * opaque byte arrays, the last folder as text and the recent files as a list. Each function opens
 * its own QSettings on that file.
 */
#include "ProzorPostavke.h"

#include <QSettings>

namespace {

// An INI file in the user's configuration folder, the same on every desktop.
QSettings Postavke() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Dunvek"),
                   QStringLiteral("Dunvek"));
}

}  // namespace

TPostavkeProzora CitajPostavkeProzora() {
  const QSettings s = Postavke();
  // A key never written converts to an empty byte array, which the header reads as never saved.
  return {s.value(QStringLiteral("Prozor/Geometrija")).toByteArray(),
          s.value(QStringLiteral("Prozor/Razdjelnik")).toByteArray()};
}

void SpremiPostavkeProzora(const TPostavkeProzora& p) {
  QSettings s = Postavke();
  s.setValue(QStringLiteral("Prozor/Geometrija"), p.Geometrija);
  s.setValue(QStringLiteral("Prozor/Razdjelnik"), p.Razdjelnik);
}

QString CitajZadnjuMapu() {
  return Postavke().value(QStringLiteral("Datoteke/ZadnjaMapa")).toString();
}

void SpremiZadnjuMapu(const QString& mapa) {
  Postavke().setValue(QStringLiteral("Datoteke/ZadnjaMapa"), mapa);
}

QStringList CitajNedavne() {
  // A missing key gives an empty list.
  return Postavke().value(QStringLiteral("Datoteke/Nedavne")).toStringList();
}

void SpremiNedavne(const QStringList& popis) {
  Postavke().setValue(QStringLiteral("Datoteke/Nedavne"), popis);
}
