#include <unistd.h>
#include <clocale>
#include <csignal>
#include <iostream>

#include "Cli.h"
#include "Okolina.h"
#ifdef DUNVEK_QT
#include "PngQt.h"
#endif

int main(int argc, char** argv) {
  // The user's regional settings decide the decimal separator of the sketches' one-decimal
  // labels and the date of the report; every other number is written locale-free.
  std::setlocale(LC_ALL, "");
  // A write beyond the file size limit then fails with a reason and its temporary file is
  // removed, instead of the signal ending the program half-way.
  std::signal(SIGXFSZ, SIG_IGN);
  TCliOkolina o{std::cout, std::cerr, {}, LibreOfficeOkoline()};
  o.TerminalGresaka = isatty(STDERR_FILENO) != 0;
#ifdef DUNVEK_QT
  TPngQt png(argv[0]);
  png.Postavi(o);
#endif
  return IzvrsiCli(argc, argv, o);
}
