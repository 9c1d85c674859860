// The abstract output of the calculation report. Texts are UTF-8 and reach the output exactly
// as the report writes them: equations in the linear format, backslash keywords, decimal commas.
#pragma once

#include <string>
#include <vector>

// How one table row stands out: the governing row in bold, a failing row shaded.
struct TOblikReda {
  bool Masno = false;
  bool Sjena = false;
};

class TIzlaz {
 public:
  virtual ~TIzlaz() = default;
  // Level 0 the document title, 1 a section, 2 (and above) a subsection.
  virtual void Naslov(int razina, const std::string& tekst) = 0;
  virtual void Odlomak(const std::string& tekst) = 0;
  virtual void Formula(const std::string& tekst) = 0;
  // The picture of sketch 1..5 drawn from the output's own records, with its caption below.
  virtual void Slika(int skica, const std::string& opis) = 0;
  // Starts collecting a table of `stupaca` columns; the first row is the header.
  virtual void PocetakTablice(int stupaca) = 0;
  virtual void RedTablice(const std::vector<std::string>& celije) = 0;
  virtual void KrajTablice() = 0;
  // The cells of the given columns (0-based) of the table being collected are right-aligned:
  // the columns of numbers. Called after PocetakTablice; an output may ignore it.
  virtual void DesniStupci(const std::vector<int>& stupci) { (void)stupci; }
  // A row that stands out as `oblik` says; an output that cannot show it writes a plain row.
  virtual void IstaknutiRed(const std::vector<std::string>& celije, const TOblikReda& oblik) {
    (void)oblik;
    RedTablice(celije);
  }
};
