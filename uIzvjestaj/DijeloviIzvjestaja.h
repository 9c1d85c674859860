// The section writers of the calculation report, in report order, and the two block writers
// they share. Each writes its items directly after the previous section's last item.
#pragma once

#include <string>

#include "Izlaz.h"
#include "Izvjestaj.h"
#include "Rez.h"
#include "Ulaz.h"

// A unit after a number inside an equation, as upright text: quote, space, unit, quote.
std::string Jed(const std::string& jedinica);

// The caption "Slika N. " and the title of sketch `skica` (1..5).
std::string OpisSlike(int brojSlike, int skica);

void NapisiUvod(TIzlaz& Izlaz, const TUlaz& U, const std::string& datum);  // title block
// The table of every relevant check (from the envelope when D holds one) with the governing
// row in bold, failing rows shaded, and the verdict line.
void NapisiPregledProvjera(TIzlaz& Izlaz, const TRez& R, const TDodatakIzvjestaja& D);
void NapisiOpseg(TIzlaz& Izlaz);                                                             // 1
void NapisiUlaznePodatke(TIzlaz& Izlaz, const TUlaz& U, const TDodatakIzvjestaja& D);        // 2
void NapisiTlak(TIzlaz& Izlaz, const TUlaz& U, const TRez& R);                               // 3
void NapisiRaspodjeluSila(TIzlaz& Izlaz, const TUlaz& U, const TRez& R);                     // 4
void NapisiTElement(TIzlaz& Izlaz, const TUlaz& U, const TRez& R);                           // 5
void NapisiSidraUVlaku(TIzlaz& Izlaz, const TUlaz& U, const TRez& R);                        // 6
void NapisiMomentSpoja(TIzlaz& Izlaz, const TRez& R);                                        // 7
void NapisiPosmik(TIzlaz& Izlaz, const TUlaz& U, const TRez& R);                             // 8
void NapisiInterakciju(TIzlaz& Izlaz, const TRez& R);                                        // 9
void NapisiVarove(TIzlaz& Izlaz, const TUlaz& U, const TRez& R);                             // 10
void NapisiKrutuPlocu(TIzlaz& Izlaz, const TUlaz& U, const TRez& R);                         // 11
void NapisiSazetakProvjera(TIzlaz& Izlaz, const TRez& R, const TDodatakIzvjestaja& D = {});  // 12
void NapisiDijagram(TIzlaz& Izlaz, const TRez& R, const TDijagram& D);  // after 12, when asked
void NapisiUpozorenjaINapomene(TIzlaz& Izlaz, const TRez& R,
                               const TDodatakIzvjestaja& D = {});  // 13, notes
void NapisiOvjeru(TIzlaz& Izlaz);  // the sign-off block, the report's last items

// The combinations in section 2 when D.Vise(): the governing one named, and a table of every
// combination with its loads, its largest utilisation and the check that gives it.
void NapisiKombinacije(TIzlaz& Izlaz, const TDodatakIzvjestaja& D);

// The standard of a check row with the clause of the check, by the row's name.
std::string NormaITocka(const std::string& naziv, const std::string& norma);

// The equations of one concrete cone block, ending with the characteristic resistance named
// `oznaka`; the design resistance is left to the caller.
void NapisiStozac(TIzlaz& Izlaz, const TStozac& S, const TUlaz& U, const TRez& R,
                  const std::string& oznaka);
// The equations of one concrete edge failure block and its utilisation line; `VEd`: the symbol of
// the shear the block takes.
void NapisiSlomRuba(TIzlaz& Izlaz, const TSlomRuba& S, const TUlaz& U, const std::string& VEd);
