// The report as plain text, one line per call of the output, UTF-8:
//   Naslov N: TEXT | Odlomak: TEXT | Formula: TEXT | Slika N: CAPTION
//   Tablica N | Desno: I | J ... | Red: C1 | C2 | ... | Red (masno, sjena): C1 | ... | Kraj tablice
// Texts are written exactly as the report hands them over, without the marks of the user's
// texts; table rows as given, not cut or
// padded to the column count.
#pragma once

#include <iosfwd>

#include "Izlaz.h"

class TTekstIzlaz : public TIzlaz {
 public:
  explicit TTekstIzlaz(std::ostream& out) : FOut(out) {}
  void Naslov(int razina, const std::string& tekst) override;
  void Odlomak(const std::string& tekst) override;
  void Formula(const std::string& tekst) override;
  void Slika(int skica, const std::string& opis) override;
  void PocetakTablice(int stupaca) override;
  void RedTablice(const std::vector<std::string>& celije) override;
  void KrajTablice() override;
  void DesniStupci(const std::vector<int>& stupci) override;
  void IstaknutiRed(const std::vector<std::string>& celije, const TOblikReda& oblik) override;

 private:
  std::ostream& FOut;
};
