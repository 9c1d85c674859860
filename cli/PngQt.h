// The raster back-end of dunvek-cli: PNG pictures through the QPainter surface, with one Qt
// application started the first time a picture is asked for.
#pragma once

#include <memory>

#include "Cli.h"

class QGuiApplication;

// Lives in main(): the application it starts must end while Qt's own global objects still
// exist, which is not so for an object destroyed after main returns.
class TPngQt {
 public:
  explicit TPngQt(char* program);
  ~TPngQt();
  // Gives `o` the two PNG renderers; they use this object, which must outlive them.
  void Postavi(TCliOkolina& o);

 private:
  void Pokreni();
  int FArgc = 1;
  char* FArgv[2];
  std::unique_ptr<QGuiApplication> FAplikacija;
};
