#include "UcitajSpoj.h"

#include "ProjektnaDatoteka.h"
#include "Proracun.h"

TSpoj IzracunajObrazac(const TObrazac& O) {
  TSpoj S;
  S.Obrazac = O;
  if (!PrikupiUlaz(S.Obrazac, S.Ulaz, S.Greska)) {
    S.Ishod = TIshod::GreskeUlaza;
    return S;
  }
  Proracun(S.Ulaz, S.Rez);
  S.Izracunato = true;
  if (!S.Rez.Ok)
    S.Ishod = TIshod::GreskeUlaza;
  else
    S.Ishod = S.Rez.MaxEta > 1 ? TIshod::NeZadovoljava : TIshod::Zadovoljava;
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
      S.Ishod = TIshod::DatotekaNecitljiva;
      return S;
    }
  }
  return IzracunajObrazac(O);
}
