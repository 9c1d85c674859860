#include "Proracun.h"

#include <cmath>
#include <utility>

#include "Faze.h"
#include "Konstante.h"

void DodajGresku(TRez& R, std::string_view tekst) {
  if (R.BrojGresaka < MaxGresaka) R.Greske[R.BrojGresaka++] = tekst;
  R.Ok = false;
}

void DodajUpozorenje(TRez& R, std::string_view tekst) {
  if (R.BrojUpozorenja < MaxUpozorenja) R.Upozorenja[R.BrojUpozorenja++] = tekst;
}

void DodajUpozorenje(TRez& R, TVrstaUpozorenja vrsta, std::string_view tekst) {
  R.VrsteUpozorenja |= Bit(vrsta);
  DodajUpozorenje(R, tekst);
}

void DodajProvjeru(TRez& R, std::string_view Naziv, std::string_view Norma,
                   std::string_view Jedinica, double Ed, double Rd, bool Mjerodavna) {
  if (R.BrojProvjera >= MaxProvjera) return;
  TProvjera& P = R.Provjere[R.BrojProvjera++];
  P.Naziv = Naziv;
  P.Norma = Norma;
  P.Jedinica = Jedinica;
  P.Ed = Ed;
  P.Rd = Rd;
  P.Mjerodavna = Mjerodavna;
  P.Eta = Mjerodavna ? Omjer(Ed, Rd) : 0;
  if (Mjerodavna && P.Eta > R.MaxEta) R.MaxEta = P.Eta;
}

double Omjer(double Ed, double Rd) {
  if (BezNosivosti(Rd)) return Ed > 0 ? EtaBezNosivosti : 0;
  return Ed / Rd;
}

double Kvocijent(double a, double b) {
  return b <= 1e-9 ? 1e30 : a / b;
}

namespace {
// Every number of the record in one pass, without a branch per number.
bool Konacan(const TRez& R) {
  bool konacan = true;
  ZaSvakiBroj(R, [&konacan](const TImeBroja&, double x) { konacan &= std::isfinite(x); });
  return konacan;
}

// A result is never shown as valid with NaN or infinity in it.
// Such a result is treated like refused input: only the error and the plate distances remain.
void ProvjeriKonacnost(TRez& R) {
  if (Konacan(R)) return;
  TRez Prazan;
  Prazan.mx = R.mx;
  Prazan.ex = R.ex;
  Prazan.e = R.e;
  Prazan.w = R.w;
  R = std::move(Prazan);
  DodajGresku(R, "Ulazni podaci izvan su podrucja proracuna: rezultat nije konacan broj.");
}
}  // namespace

void Proracun(const TUlaz& U, TRez& R) {
  // Copying an empty record resets every field and list like a fresh one, but keeps the
  // storage of the strings, so a repeated calculation does not build and free a whole record.
  static const TRez Prazan{};
  R = Prazan;
  R.Ok = true;

  UdaljenostiPloce(U, R);
  ProvjeriUlaz(U, R);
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
