// The section writers of the calculation report, in report order, and the two block writers
// they share. Each writes its items directly after the previous section's last item; the
// numbers of the sections (given here in comments) and of the figures are counted by the output
// as they are written.
#pragma once

#include <string>

#include "IzlazIzvjestaja.h"
#include "Izvjestaj.h"
#include "Rez.h"
#include "Ulaz.h"

// A unit after a number inside an equation, as upright text: quote, space, unit, quote.
std::string Jed(const std::string& jedinica);

void NapisiUvod(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const std::string& datum);  // title block
// The table of every relevant check (from the envelope when D holds one) with the governing
// row in bold, failing rows shaded, and the verdict line.
void NapisiPregledProvjera(TIzlazIzvjestaja& Izlaz, const TRez& R, const TDodatakIzvjestaja& D);
void NapisiOpseg(TIzlazIzvjestaja& Izlaz);  // 1
void NapisiUlaznePodatke(TIzlazIzvjestaja& Izlaz, const TUlaz& U,
                         const TDodatakIzvjestaja& D);                              // 2
void NapisiTlak(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R);            // 3
void NapisiRaspodjeluSila(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R);  // 4
void NapisiTElement(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R);        // 5
void NapisiSidraUVlaku(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R);     // 6
void NapisiMomentSpoja(TIzlazIzvjestaja& Izlaz, const TRez& R);                     // 7
void NapisiKrutost(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R);         // 8
void NapisiPosmik(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R);          // 9
void NapisiInterakciju(TIzlazIzvjestaja& Izlaz, const TRez& R);                     // 10
void NapisiVarove(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R);          // 11
void NapisiKrutuPlocu(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R);      // 12
void NapisiUvjeteSidra(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R);     // 13
void NapisiSazetakProvjera(TIzlazIzvjestaja& Izlaz, const TRez& R,
                           const TDodatakIzvjestaja& D = {});      // 14
void NapisiDijagram(TIzlazIzvjestaja& Izlaz, const TDijagram& D);  // after 14, when asked
void NapisiUpozorenjaINapomene(TIzlazIzvjestaja& Izlaz, const TRez& R,
                               const TDodatakIzvjestaja& D = {});  // 15, notes
void NapisiOvjeru(TIzlazIzvjestaja& Izlaz);  // the sign-off block, the report's last items

// The number of sections the calculation of the governing load set writes, from the one after
// the input data (3 to 13 of a full report).
int BrojPoglavljaProracuna();

// The combinations in section 2 when D.Vise(): the governing one named, and a table of every
// combination with its loads, its largest utilisation and the check that gives it.
void NapisiKombinacije(TIzlazIzvjestaja& Izlaz, const TDodatakIzvjestaja& D);

// The anchors' resistance of the tension side, F_a = min(terms), divided by 1 + Q/F_T,Ed when
// prying acts: `oznake` the terms' symbols and `vrijednosti` their values, both "; "-separated.
void NapisiFa(TIzlazIzvjestaja& Izlaz, const TRez& R, const std::string& oznake,
              const std::string& vrijednosti);

// The equations of one concrete cone block, ending with the characteristic resistance named
// `oznaka`; the design resistance is left to the caller.
void NapisiStozac(TIzlaz& Izlaz, const TStozac& S, const TUlaz& U, const TRez& R,
                  const std::string& oznaka);
// The equations of one concrete edge failure block and its utilisation line; `VEd`: the symbol of
// the shear the block takes.
void NapisiSlomRuba(TIzlaz& Izlaz, const TSlomRuba& S, const TUlaz& U, const std::string& VEd);

// The symbols of a T-stub that differ between the row outside the flange and the one around the
// web: m with its value, the edge distance of the prying lever n, the anchors in tension (their
// symbol and count) and the anchors that share the strip of the elastic T-stub.
struct TOznakeTElementa {
  std::string m;
  double mBroj = 0;
  std::string e;
  double eBroj = 0;
  std::string sidara;
  int sidaraBroj = 0;
  std::string traka;
  int trakaBroj = 0;
};
// The plate's plastic moments, the anchor in tension with the punching under its nut, the
// stretching length and prying, the failure modes and, in tension, the utilisation.
void NapisiOblikTElementa(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R,
                          const TOznakeTElementa& O);

// The chapters of a base with its anchors between the flanges, in place of those of the
// anchors outside them.
void NapisiTlakCijelogPresjeka(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R);
void NapisiSileZglobnogSpoja(TIzlazIzvjestaja& Izlaz, const TRez& R);
void NapisiTElementOkoHrpta(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R);
void NapisiNosivostZglobnogSpoja(TIzlazIzvjestaja& Izlaz, const TRez& R);
void NapisiVaroveZglobnogSpoja(TIzlazIzvjestaja& Izlaz, const TUlaz& U, const TRez& R);
