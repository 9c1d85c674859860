#include "TekstIzlaz.h"

#include <ostream>

void TTekstIzlaz::Naslov(int razina, const std::string& tekst) {
  FOut << "Naslov " << razina << ": " << tekst << '\n';
}

void TTekstIzlaz::Odlomak(const std::string& tekst) {
  FOut << "Odlomak: " << tekst << '\n';
}

void TTekstIzlaz::Formula(const std::string& tekst) {
  FOut << "Formula: " << tekst << '\n';
}

void TTekstIzlaz::Slika(int skica, const std::string& opis) {
  FOut << "Slika " << skica << ": " << opis << '\n';
}

void TTekstIzlaz::PocetakTablice(int stupaca) {
  FOut << "Tablica " << stupaca << '\n';
}

void TTekstIzlaz::RedTablice(const std::vector<std::string>& celije) {
  FOut << "Red:";
  for (std::size_t i = 0; i < celije.size(); ++i) FOut << (i == 0 ? " " : " | ") << celije[i];
  FOut << '\n';
}

void TTekstIzlaz::KrajTablice() {
  FOut << "Kraj tablice\n";
}
