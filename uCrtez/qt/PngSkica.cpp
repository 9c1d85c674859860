/*
 * Renders a drawing into a white RGB32 QImage through TCanvasPlatno at sirina / SirinaPlatna
 * device pixels per logical unit, then encodes that image as PNG bytes in memory. The sketch
 * functions only wrap NacrtajSkicu into a TCrtanje and forward it. CrtezUPng repeats the checks of
 * CrtezUSliku so that it can name the one that failed.
 */
#include "PngSkica.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "CanvasPlatno.h"
#include "Skice.h"

namespace {

bool ImaAplikaciju() {
  // qobject_cast gives null both with no application and with a bare QCoreApplication, so a
  // console-only application counts as none.
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

QImage SkicaUSliku(int skica, const TUlaz& U, const TRez& R, int sirina) {
  return CrtezUSliku([&](TPlatno& p) { NacrtajSkicu(p, skica, U, R); }, sirina);
}

QImage CrtezUSliku(const TCrtanje& crtaj, int sirina) {
  if (sirina < MinSirinaSlike || sirina > MaxSirinaSlike || !ImaAplikaciju()) return QImage();
  // The height keeps the logical proportions: a width of 900 gives round(900 x 800 / 1200) = 600.
  const int visina = static_cast<int>(std::lround(sirina * double(VisinaPlatna) / SirinaPlatna));
  QImage slika(sirina, visina, QImage::Format_RGB32);
  // The constructor gives a null image when it cannot allocate the pixels; that image is returned
  // without drawing.
  if (slika.isNull()) return slika;
  slika.fill(Qt::white);
  QPainter painter(&slika);
  TCanvasPlatno platno(painter, sirina / double(SirinaPlatna));
  crtaj(platno);
  // Ending the painter before returning finishes its drawing on the image.
  painter.end();
  return slika;
}

std::string SkicaUPng(int skica, const TUlaz& U, const TRez& R, int sirina, std::string& greska) {
  return CrtezUPng([&](TPlatno& p) { NacrtajSkicu(p, skica, U, R); }, sirina, greska);
}

std::string CrtezUPng(const TCrtanje& crtaj, int sirina, std::string& greska) {
  greska.clear();
  if (sirina < MinSirinaSlike || sirina > MaxSirinaSlike) {
    greska = "Širina slike mora biti od " + std::to_string(MinSirinaSlike) + " do " +
             std::to_string(MaxSirinaSlike) + " piksela.";
    return {};
  }
  if (!ImaAplikaciju()) {
    greska = "Slika se ne može iscrtati bez grafičke aplikacije.";
    return {};
  }
  const QImage slika = CrtezUSliku(crtaj, sirina);
  QByteArray bajtovi;
  QBuffer spremnik(&bajtovi);
  // A null image here comes after the checks passed; it and a failed open or save share one
  // message.
  if (slika.isNull() || !spremnik.open(QIODevice::WriteOnly) || !slika.save(&spremnik, "PNG")) {
    greska = "Slika se ne može stvoriti.";
    return {};
  }
  return std::string(bajtovi.constData(), static_cast<std::size_t>(bajtovi.size()));
}
