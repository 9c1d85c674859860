#include "TekstoviIzvjestaja.h"

#include "Brojevi.h"
#include "Konstante.h"

std::string Broj0(double x) {
  return BrojUTekst(x, 0);
}
std::string Broj1(double x) {
  return BrojUTekst(x, 1);
}
std::string Broj2(double x) {
  return BrojUTekst(x, 2);
}
std::string Broj3(double x) {
  return BrojUTekst(x, 3);
}
std::string BrojKN(double x) {
  return BrojUTekst(x / NuKN, 2);
}
std::string BrojKNm(double x) {
  return BrojUTekst(x / NmmUKNm, 2);
}
std::string DaNe(bool x) {
  return x ? "da" : "ne";
}
std::string StatusProvjere(double eta) {
  return eta > 1 ? "NE ZADOVOLJAVA" : "zadovoljava";
}

void NapisiIskoristenost(TIzlaz& Izlaz, const std::string& oznaka, const std::string& omjer,
                         double Ed, double Rd) {
  const double eta = BezNosivosti(Rd) ? EtaBezNosivosti : Ed / Rd;
  Izlaz.Formula("\\eta=" + oznaka + "=" + omjer + "=" + Broj3(eta) + "  \\le 1,0");
  Izlaz.Odlomak("Provjera: " + StatusProvjere(eta) + ".");
}
