/*
 * Numbers the section and subsection headings and the figure captions from the counters, then
 * passes each one to the wrapped output.
 */
#include "IzlazIzvjestaja.h"

#include "NaziviSkica.h"

void TIzlazIzvjestaja::Poglavlje(const std::string& tekst) {
  BrojPotpoglavlja = 0;
  I.Naslov(1, std::to_string(++BrojPoglavlja) + ". " + tekst);
}

void TIzlazIzvjestaja::Potpoglavlje(const std::string& tekst) {
  I.Naslov(2,
           std::to_string(BrojPoglavlja) + "." + std::to_string(++BrojPotpoglavlja) + " " + tekst);
}

void TIzlazIzvjestaja::NumeriranaSlika(int slika, const std::string& opis) {
  I.Slika(slika, "Slika " + std::to_string(++BrojSlike) + ". " + opis);
}

void TIzlazIzvjestaja::Skica(int skica) {
  // NaziviSkica is indexed from 0 and the sketches from 1.
  NumeriranaSlika(skica, std::string(NaziviSkica[skica - 1]));
}
