// The one Qt application of a window test program.
#pragma once

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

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
