/*
 * Loads and calculates one joint for the command line. UcitajSpoj fills a form through
 * UcitajObrazac: defaults, then the project file, then any imported combinations. IzracunajObrazac
 * gathers the input, checks the combinations, runs the envelope over all of them, and loads the
 * governing one into Ulaz and Rez. OdaberiKombinaciju recalculates one combination into those same
 * fields and works only after a calculation has set Izracunato.
 */
#include "UcitajSpoj.h"

#include "ProjektnaDatoteka.h"
#include "Proracun.h"
#include "UvozKombinacija.h"

TSpoj IzracunajObrazac(const TObrazac& O) {
  TSpoj S;
  S.Obrazac = O;
  S.Kombinacije = KombinacijeObrasca(O);
  // Input errors stop the work before any calculation, so Izracunato stays false.
  if (const std::vector<TGreskaPolja> greske = PrikupiUlaz(S.Obrazac, S.Ulaz); !greske.empty()) {
    // Only the first bad field is reported, as the window does.
    S.Greska = greske.front().Poruka;
    S.Ishod = TIshod::GreskeUlaza;
    return S;
  }
  if (std::string razlog = ProvjeriKombinacije(S.Kombinacije); !razlog.empty()) {
    S.Greska = std::move(razlog);
    S.Ishod = TIshod::GreskeUlaza;
    return S;
  }
  const TUlaz U = S.Ulaz;
  ProracunKombinacija(U, S.Kombinacije, S.Ovojnica, S.Rez);
  S.Izracunato = true;
  if (!S.Ovojnica.Ok) {
    S.Ishod = TIshod::GreskeUlaza;
    // The errors of one combination are its own result's; with more, the record holds none of
    // them alone.
    S.Kombinacija = S.Kombinacije.size() == 1 ? 0 : -1;
    return S;
  }
  // A largest utilisation of exactly 1 still counts as satisfied.
  S.Ishod = S.Ovojnica.MaxEta > 1 ? TIshod::NeZadovoljava : TIshod::Zadovoljava;
  // With one combination the record already holds it; otherwise the governing one is
  // calculated again for the report and the sketches.
  if (S.Kombinacije.size() > 1) OdaberiKombinaciju(S, S.Ovojnica.Mjerodavna);
  S.Kombinacija = S.Ovojnica.Mjerodavna;
  return S;
}

bool OdaberiKombinaciju(TSpoj& S, int k) {
  // Before a calculation, or for an index outside 0..size-1, nothing changes.
  if (!S.Izracunato || k < 0 || k >= static_cast<int>(S.Kombinacije.size())) return false;
  // The copy keeps the gathered input fixed while S.Ulaz is overwritten with the loads of
  // combination k.
  const TUlaz U = S.Ulaz;
  std::string greska;
  if (!IzracunajKombinaciju(U, S.Kombinacije[k], S.Ulaz, S.Rez, greska)) return false;
  S.Kombinacija = k;
  return true;
}

int NadjiKombinaciju(const TSpoj& S, std::string_view naziv) {
  // Names are compared by their key, so differently written forms of one name match.
  const std::string kljuc = KljucNazivaKombinacije(naziv);
  for (std::size_t k = 0; k < S.Kombinacije.size(); ++k)
    if (KljucNazivaKombinacije(S.Kombinacije[k].Naziv) == kljuc) return static_cast<int>(k);
  return -1;
}

std::string UcitajObrazac(const std::optional<std::string>& datoteka,
                          const std::optional<TIzvorKombinacija>& kombinacije, TObrazac& O,
                          TIshod* ishod) {
  O = ZadaniObrazac();
  std::string greska;
  // Starts true, so a project file that fails (with no import run) reports DatotekaNecitljiva. The
  // import clears it when the content, not the reading, is wrong.
  bool necitljiva = true;
  if (datoteka) greska = UcitajProjekt(*datoteka, O);
  if (greska.empty() && kombinacije) {
    std::vector<TKombinacija> K;
    greska = UveziKombinacije(kombinacije->Datoteka, K, kombinacije->Opcije, &necitljiva);
    if (greska.empty()) PostaviKombinacije(O, std::move(K));
  }
  if (ishod && !greska.empty())
    *ishod = necitljiva ? TIshod::DatotekaNecitljiva : TIshod::GreskeUlaza;
  return greska;
}

TSpoj UcitajSpoj(const std::optional<std::string>& datoteka,
                 const std::optional<TIzvorKombinacija>& kombinacije) {
  TObrazac O;
  // Used only when loading fails; UcitajObrazac then sets it.
  TIshod ishod = TIshod::DatotekaNecitljiva;
  if (std::string greska = UcitajObrazac(datoteka, kombinacije, O, &ishod); !greska.empty()) {
    TSpoj S;
    S.Obrazac = O;
    S.Greska = std::move(greska);
    S.Ishod = ishod;
    return S;
  }
  return IzracunajObrazac(O);
}
