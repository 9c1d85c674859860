// One joint for a command-line command: the project file (or the default joint when there is
// none) read as the window loads it, gathered into the input record and calculated.
#pragma once

#include <optional>
#include <string>

#include "Obrazac.h"
#include "Rez.h"
#include "Ulaz.h"

// How loading and calculating a joint ended.
enum class TIshod {
  Zadovoljava,         // every check satisfied
  NeZadovoljava,       // a check fails
  GreskeUlaza,         // a field holds no number, or the calculation lists input errors
  DatotekaNecitljiva,  // the project file cannot be read
};

struct TSpoj {
  TObrazac Obrazac;         // the form after the load
  TUlaz Ulaz;               // the gathered input (valid when Izracunato)
  TRez Rez;                 // the result (valid when Izracunato; Rez.Ok false lists input errors)
  bool Izracunato = false;  // the calculation ran
  // Set when the file could not be read (DatotekaNecitljiva) or a field holds no number
  // (GreskeUlaza); the message names the file or the field.
  std::string Greska;
  TIshod Ishod = TIshod::Zadovoljava;
};

// Starts from the start-up form, loads `datoteka` when given (with the fall-backs of a load),
// gathers the input and calculates.
TSpoj UcitajSpoj(const std::optional<std::string>& datoteka);

// The same from a form already at hand.
TSpoj IzracunajObrazac(const TObrazac& O);
