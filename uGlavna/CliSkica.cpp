/*
 * Refuses the sketch command for now: prints a notice and returns IzlazNaredba.
 */
#include "Cli.h"

#include <ostream>

int CliSkica(const TArgumenti&, TCliOkolina& o) {
  o.err << "Naredba još nije dostupna.\n";
  return IzlazNaredba;
}
