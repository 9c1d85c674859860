// What the report of a joint takes from the form besides its input record, and the name offered
// for the report's file.
#pragma once

#include <span>
#include <string>

#include "Izvjestaj.h"
#include "Kombinacije.h"
#include "Obrazac.h"
#include "UcitajSpoj.h"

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
