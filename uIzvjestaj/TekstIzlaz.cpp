/*
 * Writes the report as plain lines on the given stream. Each call produces one line opened by its
 * label, with every text passed through BezOznaka. A table is written as separate start, row and
 * end lines, and rows are not checked against the column count.
 */
#include "TekstIzlaz.h"

#include <ostream>

void TTekstIzlaz::Naslov(int razina, const std::string& tekst) {
  FOut << "Naslov " << razina << ": " << BezOznaka(tekst) << '\n';
}

void TTekstIzlaz::Odlomak(const std::string& tekst) {
  FOut << "Odlomak: " << BezOznaka(tekst) << '\n';
}

void TTekstIzlaz::Formula(const std::string& tekst) {
  FOut << "Formula: " << BezOznaka(tekst) << '\n';
}

void TTekstIzlaz::Slika(int skica, const std::string& opis) {
  FOut << "Slika " << skica << ": " << BezOznaka(opis) << '\n';
}

void TTekstIzlaz::PocetakTablice(int stupaca) {
  FOut << "Tablica " << stupaca << '\n';
}

namespace {
// Cells are joined by " | ", with a single space before the first, so a row reads "Red: a | b".
void Celije(std::ostream& out, const std::vector<std::string>& celije) {
  for (std::size_t i = 0; i < celije.size(); ++i)
    out << (i == 0 ? " " : " | ") << BezOznaka(celije[i]);
  out << '\n';
}
}  // namespace

void TTekstIzlaz::RedTablice(const std::vector<std::string>& celije) {
  FOut << "Red:";
  Celije(FOut, celije);
}

void TTekstIzlaz::DesniStupci(const std::vector<int>& stupci) {
  FOut << "Desno:";
  for (std::size_t i = 0; i < stupci.size(); ++i) FOut << (i == 0 ? " " : " | ") << stupci[i];
  FOut << '\n';
}

void TTekstIzlaz::IstaknutiRed(const std::vector<std::string>& celije, const TOblikReda& oblik) {
  // A row with neither mark is written as a plain row. Otherwise the label lists the marks: "Red
  // (masno):", "Red (sjena):" or "Red (masno, sjena):".
  if (!oblik.Masno && !oblik.Sjena) return RedTablice(celije);
  FOut << "Red (" << (oblik.Masno ? "masno" : "") << (oblik.Masno && oblik.Sjena ? ", " : "")
       << (oblik.Sjena ? "sjena" : "") << "):";
  Celije(FOut, celije);
}

void TTekstIzlaz::KrajTablice() {
  FOut << "Kraj tablice\n";
}
