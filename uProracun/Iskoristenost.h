// How every output writes a utilisation. A resistance that is gone under a positive action, and
// an interaction sum whose part has no resistance, carry the cap EtaBezNosivosti: a marker that
// the check fails, not a result of arithmetic. No output shows it as a number: the summary, the
// memo, the CSV lines, the design search, the diagrams and the report write "> 1" in its place.
#pragma once

#include <string>
#include <string_view>

#include "Konstante.h"
#include "Rez.h"

// The resistance is exhausted: eta is the cap (the calculation never gives a larger value).
inline constexpr bool NosivostIscrpljena(double eta) {
  return eta >= EtaBezNosivosti;
}

// eta with `decimala` decimals and a decimal comma, without a minus zero; "> 1" when exhausted.
// A failing eta (above 1) is rounded up, so its text is always above 1 too ("1,001" for 1.0002);
// a passing one is rounded half away from zero.
std::string TekstIskoristenosti(double eta, int decimala = 3);

// The action Ed of a check row with its unit: an interaction row (unit "-") carries its sum,
// capped as eta is, so an exhausted sum is "> 1" too; any other action is a number.
std::string TekstDjelovanja(double Ed, std::string_view jedinica, int decimala = 2);

// The largest utilisation of a verdict, with the check that governs it: "0,862", or for an
// exhausted resistance "> 1 (nosivost iscrpljena: Sidro: slom čelika, posmik)".
std::string TekstNajveceIskoristenosti(double MaxEta, std::string_view mjerodavna);

// A utilisation after its symbol in a reason: "eta = 1,26", or "eta > 1" when exhausted.
std::string EtaURazlogu(double eta, int decimala = 2);

// The governing check of one calculation: the first relevant row that reaches the largest
// utilisation, as the calculation takes the first of equal ones; -1 when no row carries any.
int MjerodavnaProvjera(const TRez& R);
