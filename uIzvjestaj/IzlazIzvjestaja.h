// The output the section writers of the report write to: every item passes to the output below
// it, and the numbered headings and the figures take their numbers from its counters, so that a
// section, subsection or figure added or left out renumbers those after it.
#pragma once

#include <string>
#include <vector>

#include "Izlaz.h"

class TIzlazIzvjestaja : public TIzlaz {
 public:
  // `poglavlja` and `slike`: the numbered sections and the figures before the first item written
  // here (a test that writes one section alone).
  explicit TIzlazIzvjestaja(TIzlaz& izlaz, int poglavlja = 0, int slike = 0)
      : I(izlaz), BrojPoglavlja(poglavlja), BrojSlike(slike) {}

  // The heading "N. tekst" of the next section; its subsections count from 1 again.
  void Poglavlje(const std::string& tekst);
  // The heading "N.M tekst" of the next subsection of the current section.
  void Potpoglavlje(const std::string& tekst);
  // The picture `slika` (a sketch 1..5, or another picture the output knows) with the caption
  // "Slika N. opis", N the next figure number.
  void NumeriranaSlika(int slika, const std::string& opis);
  // The picture of sketch `skica` (1..5), captioned with the next figure number and its title.
  void Skica(int skica);
  // The number of the current section.
  int Poglavlja() const { return BrojPoglavlja; }

  void Naslov(int razina, const std::string& tekst) override { I.Naslov(razina, tekst); }
  void Odlomak(const std::string& tekst) override { I.Odlomak(tekst); }
  void Formula(const std::string& tekst) override { I.Formula(tekst); }
  void Slika(int skica, const std::string& opis) override { I.Slika(skica, opis); }
  void PocetakTablice(int stupaca) override { I.PocetakTablice(stupaca); }
  void RedTablice(const std::vector<std::string>& celije) override { I.RedTablice(celije); }
  void KrajTablice() override { I.KrajTablice(); }
  void DesniStupci(const std::vector<int>& stupci) override { I.DesniStupci(stupci); }
  void Naslovnica(const TNaslovnica& n) override { I.Naslovnica(n); }
  void Sadrzaj(const std::vector<TStavkaSadrzaja>& stavke) override { I.Sadrzaj(stavke); }
  void IstaknutiRed(const std::vector<std::string>& celije, const TOblikReda& oblik) override {
    I.IstaknutiRed(celije, oblik);
  }

 private:
  TIzlaz& I;
  int BrojPoglavlja = 0;
  int BrojPotpoglavlja = 0;
  int BrojSlike = 0;
};
