#include <iostream>

#include "Cli.h"
#ifdef DUNVEK_QT
#include "PngSkica.h"
#endif

int main(int argc, char** argv) {
  TCliOkolina o{std::cout, std::cerr, {}};
#ifdef DUNVEK_QT
  o.IscrtajPng = IscrtajSkicuUPng;
#endif
  return IzvrsiCli(argc, argv, o);
}
