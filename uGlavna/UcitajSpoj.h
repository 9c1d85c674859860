// One joint for a command-line command: the project file (or the default joint when there is
// none) read as the window loads it, its combinations (or those of a CSV file), gathered into the
// input record and calculated: the envelope over every combination and the governing one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Kombinacije.h"
#include "Obrazac.h"
#include "Rez.h"
#include "Ulaz.h"
#include "UvozKombinacija.h"

// How loading and calculating a joint ended.
enum class TIshod {
  Zadovoljava,         // every check of every combination satisfied
  NeZadovoljava,       // a check fails
  GreskeUlaza,         // a field or cell holds no number, or the envelope lists input errors
  DatotekaNecitljiva,  // the project file or the file of combinations cannot be read
};

// The combinations a command reads from a CSV file instead of the joint's own.
struct TIzvorKombinacija {
  std::string Datoteka;
  TOpcijeUvoza Opcije;
};

struct TSpoj {
  TObrazac Obrazac;                       // the form after the load
  std::vector<TKombinacija> Kombinacije;  // every combination of the form, the first its fields
  TOvojnica Ovojnica;  // the envelope (valid when Izracunato; Ok false lists input errors)
  // The combination Ulaz and Rez hold: the governing one after a calculation, -1 when the
  // envelope has errors of more than one combination.
  int Kombinacija = 0;
  TUlaz Ulaz;               // the gathered input with the loads of that combination
  TRez Rez;                 // its result (Rez.Ok false lists input errors)
  bool Izracunato = false;  // the calculation ran
  // Set when a file could not be read (DatotekaNecitljiva), or a field or a cell of the file of
  // combinations holds no number (GreskeUlaza); the message names the file or the field.
  std::string Greska;
  TIshod Ishod = TIshod::Zadovoljava;
};

// The start-up form with the project file `datoteka` loaded when given (with the fall-backs of a
// load) and its combinations replaced by those of the CSV file `kombinacije` when given; the
// message of the file that cannot be read, or an empty text. O is the form as far as it came;
// `ishod`, when given, gets DatotekaNecitljiva for a file that cannot be read and GreskeUlaza for
// a file of combinations whose content is wrong.
std::string UcitajObrazac(const std::optional<std::string>& datoteka,
                          const std::optional<TIzvorKombinacija>& kombinacije, TObrazac& O,
                          TIshod* ishod = nullptr);

// Starts from the start-up form, loads `datoteka` when given (with the fall-backs of a load),
// replaces its combinations by those of the CSV file `kombinacije` when given, gathers the input
// and calculates.
TSpoj UcitajSpoj(const std::optional<std::string>& datoteka,
                 const std::optional<TIzvorKombinacija>& kombinacije = std::nullopt);

// The same from a form already at hand.
TSpoj IzracunajObrazac(const TObrazac& O);

// Puts combination k of a calculated joint into S.Ulaz and S.Rez; false when there is no such
// combination or its cells hold no numbers.
bool OdaberiKombinaciju(TSpoj& S, int k);

// The combination of S named `naziv` (letter case aside), or -1.
int NadjiKombinaciju(const TSpoj& S, std::string_view naziv);
