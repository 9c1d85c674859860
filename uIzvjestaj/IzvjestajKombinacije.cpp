// The load combinations of a joint in section 2 of the report: which one governs, and each
// combination's loads with its largest utilisation and governing check.
#include <cstddef>
#include <string>

#include "DijeloviIzvjestaja.h"
#include "TekstoviIzvjestaja.h"

void NapisiKombinacije(TIzlazIzvjestaja& Izlaz, const TDodatakIzvjestaja& D) {
  const TOvojnica& O = *D.Ovojnica;
  // The sections of the governing combination's calculation follow the current one.
  const int prvo = Izlaz.Poglavlja() + 1, zadnje = Izlaz.Poglavlja() + BrojPoglavljaProracuna();
  Izlaz.Naslov(2, "Kombinacije opterećenja");
  Izlaz.Odlomak("Spoj je proračunat za svaku kombinaciju opterećenja (ukupno " +
                std::to_string(D.Kombinacije.size()) + "). Mjerodavna je kombinacija " +
                Doslovno(D.Kombinacije[O.Mjerodavna].Naziv) + " s najvećom iskorištenošću " +
                TekstIskoristenosti(O.MaxEta) + "; za nju su napisana poglavlja " +
                std::to_string(prvo) + " do " + std::to_string(zadnje) +
                " i prikazana su opterećenja u tablici ulaznih podataka i na slikama.");
  Izlaz.PocetakTablice(6);
  Izlaz.DesniStupci({1, 2, 3, 4});
  Izlaz.RedTablice(
      {"Kombinacija", "NEd [kN]", "MEd [kNm]", "VEd [kN]", "Iskorištenost", "Mjerodavna provjera"});
  for (std::size_t k = 0; k < D.Kombinacije.size(); ++k) {
    // The envelope is valid, so every cell is a number.
    const TOpterecenje L = OpterecenjeKombinacije(D.Kombinacije[k]).value_or(TOpterecenje{});
    const TStanjeKombinacije& s = O.Kombinacije[k];
    const std::vector<std::string> celije = {Doslovno(D.Kombinacije[k].Naziv),
                                             Broj2(L.NEd),
                                             Broj2(L.MEd),
                                             Broj2(L.VEd),
                                             TekstIskoristenosti(s.MaxEta),
                                             s.Red >= 0 ? O.Redovi[s.Red].Naziv : "-"};
    // The governing combination stands out as the governing row of the table of checks does.
    Izlaz.IstaknutiRed(celije, TOblikReda{static_cast<int>(k) == O.Mjerodavna, s.MaxEta > 1});
  }
  Izlaz.KrajTablice();
}
