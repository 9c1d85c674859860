// The complete calculation report of one joint, written to an abstract report output.
#pragma once

#include <string>

#include "Izlaz.h"
#include "Rez.h"
#include "Ulaz.h"

// Writes the title block, sections 1 to 13 and the closing notes of the report. `R` is the
// result of `U` with R.Ok true; nothing is checked. `datum` is the text written after
// "Datum proračuna: " (callers pass DanasnjiDatum(), tests a fixed text). An exception of the
// output stops the writing at that item and passes on.
void NapisiIzvjestaj(TIzlaz& Izlaz, const TUlaz& U, const TRez& R, const std::string& datum);

// Today's date in the short date format of the user's regional settings: the process locale
// as the environment sets it (LC_TIME, LC_ALL, LANG), formatted with "%x". Under the C/POSIX
// locale, which has no national format, the Croatian "%d.%m.%Y." is used (e.g. "07.03.2025.").
std::string DanasnjiDatum();
