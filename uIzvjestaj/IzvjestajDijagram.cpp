// The utilisation diagram as a figure after the summary of checks, and for the load factor the
// reserve of the joint in words.
#include "DijeloviIzvjestaja.h"

void NapisiDijagram(TIzlaz& Izlaz, const TRez& R, const TDijagram& D) {
  Izlaz.Odlomak(
      "Dijagram prikazuje iskorištenost svake mjerodavne provjere (ovojnica kombinacija) u "
      "ovisnosti o jednom parametru; ostali podaci su kako su uneseni.");
  // The figures before it: sketches 1, 2, 4 and 5, and 3 (the cone) with a tension side.
  const int broj = R.Vlak ? 6 : 5;
  Izlaz.Slika(SlikaDijagrama,
              "Slika " + std::to_string(broj) + ". Dijagram iskorištenosti provjera: " + D.Os);
  for (const std::string& red : TekstRezerve(D)) Izlaz.Odlomak(red + ".");
}
