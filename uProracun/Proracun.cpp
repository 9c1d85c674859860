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
// Whether every number of the record is finite. A sum is NaN or infinite as soon as one of its
// terms is, and a sum of finite terms stays finite unless it overflows, which the numbers of a
// joint never approach (the largest is the 1e30 of a ratio without a denominator); an overflow
// would be reported as a result that is not finite, never hidden. So one addition per number
// and one test at the end. The fields are added into eight sums in turn, so that the additions
// do not wait on one another: the turn is known where each field is added, so the sums stay in
// registers (hence the whole visit inlined); the rows, a loop, have a sum per column.
class TZbrojevi {
 public:
  void Dodaj(double x) {
    const double novi = FS0 + x;
    FS0 = FS1, FS1 = FS2, FS2 = FS3, FS3 = FS4, FS4 = FS5, FS5 = FS6, FS6 = FS7, FS7 = novi;
  }
  double Ukupno() const { return ((FS0 + FS1) + (FS2 + FS3)) + ((FS4 + FS5) + (FS6 + FS7)); }

 private:
  double FS0 = 0, FS1 = 0, FS2 = 0, FS3 = 0, FS4 = 0, FS5 = 0, FS6 = 0, FS7 = 0;
};

bool KonacanBroj(double x) {
  constexpr std::uint64_t Eksponent = 0x7ffull << 52;
  return (std::bit_cast<std::uint64_t>(x) & Eksponent) != Eksponent;
}

[[gnu::flatten]] bool Konacan(const TRez& R) {
  TZbrojevi polja;
  ZaSvakiBrojBezRedova(R, [&polja](const TImeBroja&, double x) { polja.Dodaj(x); });
  double ed = 0, rd = 0, eta = 0;
  for (int i = 0; i < R.BrojProvjera; ++i) {
    ed += R.Provjere[i].Ed;
    rd += R.Provjere[i].Rd;
    eta += R.Provjere[i].Eta;
  }
  return KonacanBroj(polja.Ukupno() + ((ed + rd) + eta));
}

// A result is never shown as valid with NaN or infinity in it.
// Such a result is treated like refused input: only the error, the layout and the plate
// distances (with m, m2 between the flanges) remain.
void ProvjeriKonacnost(TRez& R) {
  if (Konacan(R)) return;
  const TRaspored Rs = R.Raspored;
  const double mx = R.mx, ex = R.ex, e = R.e, w = R.w, m = R.m, m2 = R.m2;
  R.Isprazni();
  R.Raspored = Rs;
  R.m = m;
  R.m2 = m2;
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
  ProracunKrutosti(U, R);
  ProracunUvjetaSidra(U, R);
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
