// One joint for a command-line command: the project file (or the default joint when there is
// none) read as the window loads it, gathered into the input record and calculated.
#pragma once

#include <optional>
#include <string>

#include "Obrazac.h"
#include "Rez.h"
#include "Ulaz.h"

struct TSpoj {
  TObrazac Obrazac;         // the form after the load
  TUlaz Ulaz;               // the gathered input (valid when Izracunato)
  TRez Rez;                 // the result (valid when Izracunato; Rez.Ok false lists input errors)
  bool Izracunato = false;  // the calculation ran
  // Set when the file could not be read (Status IzlazDatoteka) or a field holds no number
  // (Status IzlazGreskeUlaza); the message names the file or the field.
  std::string Greska;
  // The exit status of Cli.h: 0 every check satisfied, 1 a check fails, 2 input errors (a bad
  // number, or Rez.Ok false), 3 the file cannot be read.
  int Status = 0;
};

// Starts from the start-up form, loads `datoteka` when given (with the fall-backs of a load),
// gathers the input and calculates.
TSpoj UcitajSpoj(const std::optional<std::string>& datoteka);

// The same from a form already at hand.
TSpoj IzracunajObrazac(const TObrazac& O);
