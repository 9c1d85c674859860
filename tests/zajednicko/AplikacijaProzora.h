// The one Qt application of a window test program, and what its tests ask of a widget.
#pragma once

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

inline QApplication& Aplikacija() {
  static int argc = 1;
  static char ime[] = "test_prozor";
  static char* argv[] = {ime, nullptr};
  // The settings the window remembers go to this program's own folder, never to the user's.
  static QTemporaryDir* postavke = [] {
    auto* mapa = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(mapa->path()));
    return mapa;
  }();
  static QApplication* app = new QApplication(argc, argv);
  (void)postavke;
  return *app;
}

// True when every pixel of the widget's picture has the same colour: nothing drawn on it.
inline bool Prazno(QWidget* w) {
  const QImage slika = w->grab().toImage();
  const QRgb pozadina = slika.pixel(0, 0);
  for (int y = 0; y < slika.height(); ++y)
    for (int x = 0; x < slika.width(); ++x)
      if (slika.pixel(x, y) != pozadina) return false;
  return true;
}
