// The small text helpers of the calculation report: numbers with a decimal comma, the words for
// yes/no and pass/fail, and the utilisation line that closes each check.
#pragma once

#include <string>

#include "Izlaz.h"

std::string Broj0(double x);
std::string Broj1(double x);
std::string Broj2(double x);
std::string Broj3(double x);
// A force in N as kN with two decimals.
std::string BrojKN(double x);
// A moment in Nmm as kNm with two decimals.
std::string BrojKNm(double x);
std::string DaNe(bool x);
// "NE ZADOVOLJAVA" above 1, otherwise (1 included) "zadovoljava".
std::string StatusProvjere(double eta);

// The utilisation equation "\eta=label=ratio=eta  \le 1,0" and the verdict paragraph of one
// check. eta = Ed/Rd, or EtaBezNosivosti whenever there is no resistance (also when Ed is 0): a
// check without a resistance must never read as satisfied. The verdict uses the unrounded eta.
void NapisiIskoristenost(TIzlaz& Izlaz, const std::string& oznaka, const std::string& omjer,
                         double Ed, double Rd);
