// The calculation report of a joint as a Word document: the report's content written on the
// .docx writer, the sketches of the joint as its EMF pictures, each cropped to its drawing.
#pragma once

#include <span>
#include <string>

#include "Izvjestaj.h"
#include "Obrazac.h"
#include "Rez.h"
#include "UcitajSpoj.h"
#include "Ulaz.h"

// The whole report of the joint as .docx bytes. `R` is the result of `U` with R.Ok true;
// `decimalniZnak` separates the decimal of the sketches' one-decimal labels.
std::string IzvjestajUWordBajtovi(const TUlaz& U, const TRez& R, const std::string& datum,
                                  const std::string& decimalniZnak,
                                  const TDodatakIzvjestaja& D = {});

// What the report takes from the form besides the input record: the typed texts of the numeric
// fields, by the name of the input record's field. With the combinations K of the form, their
// envelope and the combination `k` whose input record the report shows, also these: the loads
// typed for k stand in the input table, and a valid envelope of more than one combination gives
// the report of several combinations. D refers to K and the envelope; they must outlive it.
TDodatakIzvjestaja DodatakIzObrasca(const TObrazac& O, std::span<const TKombinacija> K = {},
                                    const TOvojnica* Ovojnica = nullptr, int k = 0);
// The same for a calculated joint, whose record holds combination S.Kombinacija.
TDodatakIzvjestaja DodatakSpoja(const TSpoj& S);

// The name offered for the report of a joint: its label without the blanks at its ends, each
// character that cannot stand in a file name replaced by "_", and the extension (".docx",
// ".pdf"); "Izvjestaj" goes in front of an empty name or one that would start with a dot (a
// hidden file).
std::string ZadanoImeIzvjestaja(const std::string& oznaka, const std::string& nastavak = ".docx");
