/*
 * Refuses the report command for now: prints a notice and returns IzlazNaredba.
 */
#include "Cli.h"

#include <ostream>

int CliIzvjestaj(const TArgumenti&, TCliOkolina& o) {
  o.err << "Naredba još nije dostupna.\n";
  return IzlazNaredba;
}
