// A surface that records every call as one text line, for the tests and for the command line.
//
// Line format (numbers in logical units, at most six decimals, trailing zeros dropped, a
// decimal point whatever the locale; colours as their index):
//   Linija boja=B debljina=W X1 Y1 X2 Y2 crtkano=0|1
//   Pravokutnik ispuna=B rub=B X1 Y1 X2 Y2
//   Krug ispuna=B rub=B X Y R
//   Tekst boja=B X Y centrirano=0|1 "TEXT"
// TEXT is UTF-8 with \" for a quote, \\ for a backslash and \xHH for any other control byte.
#pragma once

#include <string>
#include <vector>

#include "Platno.h"

class TZapisPlatno : public TPlatno {
 public:
  void Linija(TBoja boja, int debljina, double x1, double y1, double x2, double y2,
              bool crtkano) override;
  void Pravokutnik(TBoja ispuna, TBoja rub, double x1, double y1, double x2, double y2) override;
  void Krug(TBoja ispuna, TBoja rub, double x, double y, double r) override;
  void Tekst(const std::string& tekst, TBoja boja, double x, double y, bool centrirano) override;

  const std::vector<std::string>& Redovi() const { return FRedovi; }

 private:
  std::vector<std::string> FRedovi;
};

// A number as the recording writes it: a coordinate with six decimals (BrojKoordinate), "182",
// "23.4", "-6.231437", and "nan", "inf", "-inf" for what is not finite.
std::string BrojZapisa(double v);
