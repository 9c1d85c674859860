// The utilisation diagram as a figure after the summary of checks, and for the load factor the
// reserve of the joint in words.
#include "DijeloviIzvjestaja.h"

#include "CrtezDijagrama.h"

void NapisiDijagram(TIzlazIzvjestaja& Izlaz, const TDijagram& D) {
  Izlaz.Odlomak(
      "Dijagram prikazuje iskorištenost svake mjerodavne provjere (ovojnica kombinacija) u "
      "ovisnosti o jednom parametru; ostali podaci su kako su uneseni.");
  Izlaz.NumeriranaSlika(SlikaDijagrama,
                        "Dijagram iskorištenosti provjera: " + std::string(NaslovOsi(D.Parametar)));
  for (const std::string& red : TekstRezerve(D)) Izlaz.Odlomak(red + ".");
}
