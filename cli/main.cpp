#include <clocale>
#include <iostream>

#include "Cli.h"
#ifdef DUNVEK_QT
#include "PngSkica.h"
#endif

int main(int argc, char** argv) {
  // The user's regional settings decide the decimal separator of the sketches' one-decimal
  // labels and the date of the report; every other number is written locale-free.
  std::setlocale(LC_ALL, "");
  TCliOkolina o{std::cout, std::cerr, {}};
#ifdef DUNVEK_QT
  o.IscrtajPng = IscrtajSkicuUPng;
#endif
  return IzvrsiCli(argc, argv, o);
}
