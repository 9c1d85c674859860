/*
 * Builds a default report file name from a label, and collects a report's supplement from a
 * project form. The form's field texts are stored by their keys. The first-combination fields are
 * then overwritten from combination k when k indexes the list. DodatakSpoja does the same for a
 * loaded TSpoj, passing its own form, combinations, envelope and chosen combination.
 */
#include "DodatakIzvjestaja.h"

#include <string_view>

std::string ZadanoImeIzvjestaja(const std::string& oznaka, const std::string& nastavak) {
  constexpr std::string_view Praznine = " \t\n\v\f\r";
  const std::size_t pocetak = oznaka.find_first_not_of(Praznine);
  std::string ime;
  if (pocetak != std::string::npos)
    ime = oznaka.substr(pocetak, oznaka.find_last_not_of(Praznine) - pocetak + 1);
  for (char& c : ime)
    if (static_cast<unsigned char>(c) < 0x20 ||
        std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
      c = '_';
  // An empty or dot-leading name is given a prefix: ".x" becomes "Izvjestaj.x".
  if (ime.empty() || ime.front() == '.') ime.insert(0, "Izvjestaj");
  return ime + nastavak;
}

TDodatakIzvjestaja DodatakIzObrasca(const TObrazac& O, std::span<const TKombinacija> K,
                                    const TOvojnica* Ovojnica, int k) {
  TDodatakIzvjestaja D;
  // The project-file keys of the fields are the names of the input record's fields.
  for (int i = 0; i < BrojPolja; ++i) D.Uneseno[std::string(KljuceviPolja[i])] = O.Polja[i];
  // With k out of range, such as -1, the form's own values for these fields remain.
  if (k >= 0 && static_cast<std::size_t>(k) < K.size())
    for (int s = 0; s < static_cast<int>(PoljaPrveKombinacije.size()); ++s)
      D.Uneseno[std::string(KljuceviPolja[PoljaPrveKombinacije[s]])] = TekstStupca(K[k], s);
  D.Kombinacije = K;
  D.Ovojnica = Ovojnica;
  return D;
}

TDodatakIzvjestaja DodatakSpoja(const TSpoj& S) {
  return DodatakIzObrasca(S.Obrazac, S.Kombinacije, &S.Ovojnica, S.Kombinacija);
}
