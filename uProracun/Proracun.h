// The calculation of a joint: validation and every resistance and check.
#pragma once

#include <string>

#include "Rez.h"
#include "Ulaz.h"

// Fills R from U; never throws. Success is R.Ok.
void Proracun(const TUlaz& U, TRez& R);

void DodajGresku(TRez& R, const std::string& tekst);
void DodajUpozorenje(TRez& R, const std::string& tekst);
void DodajProvjeru(TRez& R, const std::string& Naziv, const std::string& Norma,
                   const std::string& Jedinica, double Ed, double Rd, bool Mjerodavna);

// Utilisation Ed/Rd, or 99 (Ed > 0) / 0 when Rd <= 1e-9.
double Omjer(double Ed, double Rd);
// a/b, or 1e30 when b <= 1e-9.
double Kvocijent(double a, double b);
