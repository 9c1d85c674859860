#include "Izvjestaj.h"

#include <locale.h>

#include <cstdlib>
#include <ctime>

#include "DijeloviIzvjestaja.h"
#include "NaziviSkica.h"

namespace {
// The locale name that governs dates, looked up in the environment the way setlocale(LC_TIME,
// "") does, without touching the process locale.
std::string LokalitetDatuma() {
  for (const char* ime : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* v = std::getenv(ime);
    if (v != nullptr && *v != '\0') return v;
  }
  return "";
}

bool JeLokalitetC(const std::string& ime) {
  return ime.empty() || ime == "C" || ime == "POSIX" || ime.rfind("C.", 0) == 0;
}
}  // namespace

std::string Jed(const std::string& jedinica) {
  return "\" " + jedinica + "\"";
}

std::string OpisSlike(int brojSlike, int skica) {
  return "Slika " + std::to_string(brojSlike) + ". " + std::string(NaziviSkica[skica - 1]);
}

std::string DanasnjiDatum() {
  const std::time_t sada = std::time(nullptr);
  std::tm t{};
  localtime_r(&sada, &t);
  char tekst[64] = {};
  // The C locale's "%x" is the American MM/DD/YY, which a Croatian reader would misread; a
  // desktop without regional settings therefore gets the Croatian short date.
  const std::string ime = LokalitetDatuma();
  if (!JeLokalitetC(ime)) {
    if (locale_t lok = newlocale(LC_TIME_MASK, ime.c_str(), locale_t{})) {
      const std::size_t n = strftime_l(tekst, sizeof tekst, "%x", &t, lok);
      freelocale(lok);
      if (n > 0) return std::string(tekst, n);
    }
  }
  const std::size_t n = std::strftime(tekst, sizeof tekst, "%d.%m.%Y.", &t);
  return std::string(tekst, n);
}

void NapisiIzvjestaj(TIzlaz& Izlaz, const TUlaz& U, const TRez& R, const std::string& datum,
                     const TDodatakIzvjestaja& D) {
  NapisiUvod(Izlaz, U, datum);
  NapisiPregledProvjera(Izlaz, R, D);
  NapisiOpseg(Izlaz);
  NapisiUlaznePodatke(Izlaz, U, D);
  NapisiTlak(Izlaz, U, R);
  NapisiRaspodjeluSila(Izlaz, R);
  NapisiTElement(Izlaz, U, R);
  NapisiSidraUVlaku(Izlaz, U, R);
  NapisiMomentSpoja(Izlaz, R);
  NapisiPosmik(Izlaz, U, R);
  NapisiInterakciju(Izlaz, R);
  NapisiVarove(Izlaz, U, R);
  NapisiKrutuPlocu(Izlaz, R);
  NapisiSazetakProvjera(Izlaz, R, D);
  if (D.Dijagram) NapisiDijagram(Izlaz, R, *D.Dijagram);
  NapisiUpozorenjaINapomene(Izlaz, R, D);
  NapisiOvjeru(Izlaz);
}
