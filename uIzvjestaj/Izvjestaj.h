// The complete calculation report of one joint, written to an abstract report output.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>

#include "Dijagram.h"
#include "Izlaz.h"
#include "Kombinacije.h"
#include "Rez.h"
#include "Ulaz.h"

// What the report shows besides the input and the result records.
struct TDodatakIzvjestaja {
  // The texts the user typed for the numeric inputs, by the name of the input record's field
  // ("Tp", "NEd", "GM0", ...). The input table shows them as typed (a decimal point becomes the
  // report's comma); an input without a text is written from its number without rounding.
  std::map<std::string, std::string, std::less<>> Uneseno;
  // The combinations of the joint in their order and their envelope, when the joint was
  // calculated for combinations; U and R of the report are then the governing combination.
  std::span<const TKombinacija> Kombinacije;
  const TOvojnica* Ovojnica = nullptr;
  // The report of several combinations: a valid envelope over more than one. One combination
  // is reported exactly as a joint with a single load.
  bool Vise() const { return Ovojnica != nullptr && Ovojnica->Ok && Kombinacije.size() > 1; }
  // The utilisation diagram the report shows as a figure after the summary of checks, when
  // asked for; its picture is number SlikaDijagrama.
  const TDijagram* Dijagram = nullptr;
  // The title block of the first page; an empty one is left out.
  TNaslovnica Naslovnica;
};

// The picture number of the utilisation diagram, after the sketches 1 to 5.
constexpr int SlikaDijagrama = 6;

// Writes the title block (the firm and the project, when D has them), the title, the table of
// contents, the table of checks with the verdict, sections 1 to 13 (the diagram
// after the summary of section 12 when D holds one), the closing notes and the sign-off block of
// the report. `R` is the result of `U` with R.Ok true; nothing is checked. With several
// combinations in D (D.Vise()), U and R are the governing one: the table of checks and section 12
// give each check with its own governing combination, section 2 adds a table of every
// combination, sections 3 to 11 are written for the governing one, and each warning names the
// combinations that raise it. `datum` is the text written after "Datum proračuna: " (callers
// pass DanasnjiDatum(), tests a fixed text). An exception of the output stops the writing at that
// item and passes on.
void NapisiIzvjestaj(TIzlaz& Izlaz, const TUlaz& U, const TRez& R, const std::string& datum,
                     const TDodatakIzvjestaja& D = {});

// Today's date in the short date format of the user's regional settings: the process locale
// as the environment sets it (LC_TIME, LC_ALL, LANG), formatted with "%x". Under the C/POSIX
// locale, which has no national format, the Croatian "%d.%m.%Y." is used (e.g. "07.03.2025.").
std::string DanasnjiDatum();
