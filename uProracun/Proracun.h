// The calculation of a joint: validation and every resistance and check.
#pragma once

#include <string_view>

#include "Konstante.h"
#include "Rez.h"
#include "Ulaz.h"

// Fills R from U; never throws. Success is R.Ok.
void Proracun(const TUlaz& U, TRez& R);

// The first steps of Proracun, for a caller that needs the input's errors only: into a fresh R,
// the layout of the anchors (built here, once), the plate distances and the input errors. R.Ok
// tells whether U is accepted.
void PocetakProracuna(const TUlaz& U, TRez& R);

// An input error: the record keeps its identity and is no longer Ok.
void DodajGresku(TRez& R, TIdGreske greska);
// The texts are copied into the record; a view avoids building a string for each literal.
void DodajUpozorenje(TRez& R, std::string_view tekst);
// A warning of a kind the design search tells apart.
void DodajUpozorenje(TRez& R, TVrstaUpozorenja vrsta, std::string_view tekst);
// Utilisation Ed/Rd; without a resistance (BezNosivosti) EtaBezNosivosti when Ed > 0, else 0.
inline double Omjer(double Ed, double Rd) {
  if (BezNosivosti(Rd)) return Ed > 0 ? EtaBezNosivosti : 0;
  return Ed / Rd;
}
// A denominator that counts as none (Zanemarivo): the quotient has no limit.
inline constexpr bool BezNazivnika(double b) {
  return b <= Zanemarivo;
}
// a/b, or 1e30 when BezNazivnika(b).
double Kvocijent(double a, double b);

// The check row `id`, its texts those of the table (the row keeps views of them).
// Inline: the rows are written on every calculation, nineteen calls in a row.
inline void DodajProvjeru(TRez& R, TIdProvjere id, double Ed, double Rd, bool Mjerodavna) {
  if (R.BrojProvjera >= MaxProvjera) return;
  TProvjera& P = R.Provjere[R.BrojProvjera++];
  const TOpisProvjere& opis = OpisProvjere(id);
  P.Id = id;
  P.Naziv = opis.Naziv;
  P.Norma = opis.Norma;
  P.Jedinica = opis.Jedinica;
  P.Ed = Ed;
  P.Rd = Rd;
  P.Mjerodavna = Mjerodavna;
  P.Eta = Mjerodavna ? Omjer(Ed, Rd) : 0;
  if (Mjerodavna && P.Eta > R.MaxEta) R.MaxEta = P.Eta;
}
