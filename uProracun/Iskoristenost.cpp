#include "Iskoristenost.h"

#include <algorithm>

#include "Brojevi.h"

std::string TekstIskoristenosti(double eta, int decimala) {
  return NosivostIscrpljena(eta) ? "> 1" : BrojZaPrikaz(eta, decimala);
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
