#include "Proracun.h"

#include <bit>
#include <cstdint>

#include "Faze.h"
#include "Konstante.h"

void DodajGresku(TRez& R, TIdGreske greska) {
  if (R.BrojGresaka < MaxGresaka) R.Greske[R.BrojGresaka++] = greska;
  R.Ok = false;
}

void DodajUpozorenje(TRez& R, std::string_view tekst) {
  if (R.BrojUpozorenja < MaxUpozorenja) R.Upozorenja[R.BrojUpozorenja++] = tekst;
}

void DodajUpozorenje(TRez& R, TVrstaUpozorenja vrsta, std::string_view tekst) {
  R.VrsteUpozorenja |= Bit(vrsta);
  DodajUpozorenje(R, tekst);
}

double Kvocijent(double a, double b) {
  return BezNazivnika(b) ? 1e30 : a / b;
}

namespace {
// Whether every number of the record is finite, in one pass without a branch per number:
// x * 0 is a zero for a finite x and NaN otherwise, and only NaN has exponent bits, so the bits
// of all the products are gathered with an OR (which, unlike a sum, the compiler may regroup and
// which waits on nothing) and tested once.
bool Konacan(const TRez& R) {
  constexpr std::uint64_t Eksponent = 0x7ffull << 52;
  std::uint64_t bitovi = 0;
  ZaSvakiBroj(R, [&bitovi](const TImeBroja&, double x) {
    bitovi |= std::bit_cast<std::uint64_t>(x * 0.0);
  });
  return (bitovi & Eksponent) == 0;
}

// A result is never shown as valid with NaN or infinity in it.
// Such a result is treated like refused input: only the error, the layout and the plate
// distances remain.
void ProvjeriKonacnost(TRez& R) {
  if (Konacan(R)) return;
  const TRaspored Rs = R.Raspored;
  const double mx = R.mx, ex = R.ex, e = R.e, w = R.w;
  R.Isprazni();
  R.Raspored = Rs;
  R.mx = mx;
  R.ex = ex;
  R.e = e;
  R.w = w;
  DodajGresku(R, igNekonacanRezultat);
}

void IzracunajSpoj(const TUlaz& U, TRez& R) {
  PocetakProracuna(U, R);
  if (!R.Ok) return;
  UpozorenjaUlaza(U, R);
  R.gamaMc = U.GC * U.GInst;
  ProracunTlaka(U, R);
  ProracunSila(U, R);
  ProracunTElementa(U, R);
  ProracunSidaraVlak(U, R);
  ProracunNosivostiSpoja(U, R);
  ProracunPosmika(U, R);
  ProracunInterakcija(U, R);
  R.MaxEta = 0;
  DodajRedoveProvjera(R);
  ProvjeriKonacnost(R);
}
}  // namespace

void PocetakProracuna(const TUlaz& U, TRez& R) {
  R.Ok = true;
  R.Raspored = RasporedSidara(U);
  UdaljenostiPloce(U, R);
  ProvjeriUlaz(U, R);
}

void Proracun(const TUlaz& U, TRez& R) {
  // A reused record ends equal to a fresh one. The reset keeps the storage of the texts, so a
  // repeated calculation builds and frees no string; the check rows are written over the old
  // ones, and only the old rows past the new ones are cleared.
  const int stariRedovi = R.BrojProvjera;
  R.IsprazniOsimRedova();
  IzracunajSpoj(U, R);
  R.ObrisiRedove(R.BrojProvjera, stariRedovi);
}
