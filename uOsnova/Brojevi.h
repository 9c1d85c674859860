// Number <-> text, independent of the process locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Text to number: trimmed of characters <= 32 at both ends, every comma read as a decimal
// point, and the whole text must be a decimal number. No value when it is not one, or when the
// value overflows a double.
std::optional<double> TekstUBroj(std::string_view tekst);

// Text to a whole number: a decimal integer with an optional sign ("+" or "-") and nothing else
// (no blanks, no decimals); no value when it is not one or does not fit an int.
std::optional<int> TekstUCijeliBroj(std::string_view tekst);

// Fixed-point text with `decimala` decimals and a decimal comma, rounding half away from zero
// on the exact binary value; "Nan", "+Inf", "-Inf" for the non-finite values.
std::string BrojUTekst(double x, int decimala);

// BrojUTekst rounding toward plus infinity instead, on the exact binary value: the text of a
// positive number is never below it ("1,001" for 1.0002 with three decimals).
std::string BrojUTekstNavise(double x, int decimala);

// x with `znamenki` significant digits and a decimal comma, as the report gives a section
// property (18 263,5 cm⁴ as "18260", 845,34 as "845,3"); no minus sign on a value that rounds to
// zero, and "0" for zero.
std::string BrojZnacajnih(double x, int znamenki);

// BrojUTekst as the user reads it in the report and on the drawings: a value that rounds to zero
// carries no minus sign ("0,00", never "-0,00"), and the decimal separator is the one given.
std::string BrojZaPrikaz(double x, int decimala, std::string_view separator = ",");
