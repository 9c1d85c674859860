#include "UcitajSpoj.h"

#include "Cli.h"
#include "ProjektnaDatoteka.h"
#include "Proracun.h"

TSpoj IzracunajObrazac(const TObrazac& O) {
  TSpoj S;
  S.Obrazac = O;
  if (!PrikupiUlaz(S.Obrazac, S.Ulaz, S.Greska)) {
    S.Status = IzlazGreskeUlaza;
    return S;
  }
  Proracun(S.Ulaz, S.Rez);
  S.Izracunato = true;
  if (!S.Rez.Ok)
    S.Status = IzlazGreskeUlaza;
  else
    S.Status = S.Rez.MaxEta > 1 ? IzlazNeZadovoljava : IzlazOk;
  return S;
}

TSpoj UcitajSpoj(const std::optional<std::string>& datoteka) {
  TObrazac O = ZadaniObrazac();
  if (datoteka) {
    std::string greska = UcitajProjekt(*datoteka, O);
    if (!greska.empty()) {
      TSpoj S;
      S.Obrazac = O;
      S.Greska = std::move(greska);
      S.Status = IzlazDatoteka;
      return S;
    }
  }
  return IzracunajObrazac(O);
}
