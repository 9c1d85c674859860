#include "SlikaUPng.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

std::string SlikaUPng(const std::string& datoteka, int najvecaVisina, std::string& greska) {
  greska.clear();
  const QString ime = QFile::decodeName(datoteka.c_str());
  if (!QFile::exists(ime)) {
    greska = "datoteka ne postoji";
    return {};
  }
  QImageReader citac(ime);
  // An SVG is drawn at the size asked for, a large picture read smaller: sharp in the document,
  // and small.
  const QSize velicina = citac.size();
  if (velicina.isValid() && velicina.height() > najvecaVisina)
    citac.setScaledSize(velicina.scaled(velicina.width(), najvecaVisina, Qt::KeepAspectRatio));
  const QImage slika = citac.read();
  if (slika.isNull()) {
    greska = "nije slika PNG ni SVG koju program može pročitati (" +
             citac.errorString().toStdString() + ")";
    return {};
  }
  QByteArray bajtovi;
  QBuffer spremnik(&bajtovi);
  spremnik.open(QIODevice::WriteOnly);
  if (!slika.save(&spremnik, "PNG")) {
    greska = "slika se ne može zapisati kao PNG";
    return {};
  }
  return bajtovi.toStdString();
}
