// The small text helpers of the calculation report: numbers with a decimal comma, the words for
// yes/no and pass/fail, and the utilisation line that closes each check.
#pragma once

#include <string>

#include "Iskoristenost.h"  // a utilisation and an interaction sum as every output writes them
#include "Izlaz.h"
#include "Presuda.h"

// Fixed decimals; a value that rounds to zero is written without a sign ("0,00", never "-0,00").
std::string Broj0(double x);
std::string Broj1(double x);
std::string Broj2(double x);
std::string Broj3(double x);
// A force in N as kN with two decimals.
std::string BrojKN(double x);
// A moment in Nmm as kNm with two decimals.
std::string BrojKNm(double x);
// At least `decimala` decimals and at least four significant digits (at most six decimals): an
// intermediate value precise enough for the equation it enters to be reproduced by hand.
std::string BrojZ(double x, int decimala);
// A force in N as kN, a moment in Nmm as kNm, each as BrojZ with two decimals.
std::string BrojZKN(double x);
std::string BrojZKNm(double x);
// A negative number in parentheses, for a product or a sum it enters: "(-150,00)".
std::string UZagradi(const std::string& broj);
// A number as it is, without rounding: the shortest decimal text that reads back as x, with a
// decimal comma and without an exponent ("12,5", "0,2", "1400").
std::string BrojTocno(double x);
std::string DaNe(bool x);
// "NE ZADOVOLJAVA" above 1, otherwise (1 included) "zadovoljava".
std::string StatusProvjere(double eta);
// The short names of the raised warnings that void the model, in the order of their kinds:
// "ploča nije kruta, rupa veća od dopuštene"; empty when none is raised.
std::string UvjetiModela(unsigned vrsteUpozorenja);
// The verdict on the joint in the report's sentences: "zadovoljava", "NE ZADOVOLJAVA", or
// "zadovoljava uz uvjete (nije ispunjeno: ploča nije kruta; vidi upozorenja)".
std::string StatusSpoja(double MaxEta, unsigned vrsteUpozorenja);

// A utilisation or an interaction sum with three decimals, more when it is above 1 but three
// would show 1,000.
std::string TekstOmjera(double eta);
// The relation that closes a utilisation or an interaction: "  \le 1,0" when eta is at most 1,
// "  > 1,0" otherwise.
std::string Relacija(double eta);

// The utilisation equation "\eta=label=ratio=eta  \le 1,0" (or "  > 1,0") and the verdict
// paragraph of one check. eta = Ed/Rd; without a resistance (Rd not positive, also when Ed is 0)
// the equation says so instead, "Rd=0: nosivost iscrpljena, \eta>1", with Rd the symbol after
// the label's "/": a check without a resistance must never read as satisfied. The verdict uses
// the unrounded eta.
void NapisiIskoristenost(TIzlaz& Izlaz, const std::string& oznaka, const std::string& omjer,
                         double Ed, double Rd);
