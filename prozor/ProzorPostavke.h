// What the window remembers between runs (QSettings, the user's "Dunvek/Dunvek.ini"): its
// geometry, the splitter between the memo and the sketch, the last folder and the recently used
// project files.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct TPostavkeProzora {
  QByteArray Geometrija;  // QWidget::saveGeometry; empty: never saved
  QByteArray Razdjelnik;  // QSplitter::saveState
};

TPostavkeProzora CitajPostavkeProzora();
void SpremiPostavkeProzora(const TPostavkeProzora& p);

// The folder of the last project file saved or loaded; empty: none yet.
QString CitajZadnjuMapu();
void SpremiZadnjuMapu(const QString& mapa);

QStringList CitajNedavne();
void SpremiNedavne(const QStringList& popis);
