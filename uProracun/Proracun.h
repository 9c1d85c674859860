// The calculation of a joint: validation and every resistance and check.
#pragma once

#include <string_view>

#include "Rez.h"
#include "Ulaz.h"

// Fills R from U; never throws. Success is R.Ok.
void Proracun(const TUlaz& U, TRez& R);

// The texts are copied into the record; a view avoids building a string for each literal.
void DodajGresku(TRez& R, std::string_view tekst);
void DodajUpozorenje(TRez& R, std::string_view tekst);
// A warning of a kind the design search tells apart.
void DodajUpozorenje(TRez& R, TVrstaUpozorenja vrsta, std::string_view tekst);
// A check row; its texts must be constant texts of the program (the row keeps the views).
void DodajProvjeru(TRez& R, std::string_view Naziv, std::string_view Norma,
                   std::string_view Jedinica, double Ed, double Rd, bool Mjerodavna);

// Utilisation Ed/Rd; without a resistance (BezNosivosti) EtaBezNosivosti when Ed > 0, else 0.
double Omjer(double Ed, double Rd);
// a/b, or 1e30 when b <= 1e-9.
double Kvocijent(double a, double b);
