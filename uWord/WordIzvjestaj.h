// The calculation report of a joint as a Word document: the report's content written on the
// .docx writer, the sketches of the joint as its EMF pictures, each cropped to its drawing.
#pragma once

#include <string>

#include "Izvjestaj.h"
#include "Rez.h"
#include "Ulaz.h"

// The whole report of the joint as .docx bytes. `R` is the result of `U` with R.Ok true;
std::string IzvjestajUWordBajtovi(const TUlaz& U, const TRez& R, const std::string& datum,
                                  const TDodatakIzvjestaja& D = {});
