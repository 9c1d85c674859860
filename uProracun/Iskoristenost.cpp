#include "Iskoristenost.h"

#include <algorithm>

#include "Brojevi.h"

std::string TekstIskoristenosti(double eta, int decimala) {
  if (NosivostIscrpljena(eta)) return "> 1";
  // A failing check rounds up at the printed digits: rounded to nearest, 1.0003 would print
  // "1,000" beside "NE ZADOVOLJAVA". A passing one rounds to nearest, so 0.9996 may print
  // "1,000" and still pass, as eta <= 1 allows.
  if (eta > 1) return BrojUTekstNavise(eta, decimala);
  return BrojZaPrikaz(eta, decimala);
}

std::string TekstDjelovanja(double Ed, std::string_view jedinica, int decimala) {
  return jedinica == "-" ? TekstIskoristenosti(Ed, decimala) : BrojZaPrikaz(Ed, decimala);
}

std::string TekstNajveceIskoristenosti(double MaxEta, std::string_view mjerodavna) {
  if (!NosivostIscrpljena(MaxEta)) return TekstIskoristenosti(MaxEta);
  if (mjerodavna.empty()) return "> 1 (nosivost iscrpljena)";
  return "> 1 (nosivost iscrpljena: " + std::string(mjerodavna) + ")";
}

std::string EtaURazlogu(double eta, int decimala) {
  return NosivostIscrpljena(eta) ? "eta > 1" : "eta = " + TekstIskoristenosti(eta, decimala);
}

int MjerodavnaProvjera(const TRez& R) {
  const int np = std::clamp(R.BrojProvjera, 0, MaxProvjera);
  for (int i = 0; i < np; ++i)
    if (R.Provjere[i].Mjerodavna && R.Provjere[i].Eta == R.MaxEta && R.MaxEta > 0) return i;
  return -1;
}
