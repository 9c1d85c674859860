#include "PoljaGresaka.h"

#include <array>
#include <string_view>

#include "Obrazac.h"

namespace {

struct TRed {
  std::string_view Greska;  // the message as the validation writes it
  TPoljaGreske Kontrole;
};

// The validation's messages and what each compares.
const std::array<TRed, 20> Tablica = {{
    {"Ploca mora biti veca od poprecnog presjeka stupa.", {{plHp, plBp}, {pProfil}}},
    {"Sidra moraju biti izvan pojasnice (mx > 0). Ovaj program obraduje samo raspored 2+2 sidra "
     "izvan pojasnica.",
     {{plAx}, {pProfil}}},
    {"Sidra su izvan ploce u smjeru x.", {{plAx, plHp}, {}}},
    {"Sidra su izvan ploce u smjeru y.", {{plAy, plBp}, {}}},
    {"Temelj mora biti veci od ploce.", {{plLf, plBf, plHp, plBp}, {}}},
    {"Sidra su izvan temelja.", {{plAx, plAy, plLf, plBf}, {}}},
    {"Dubina sidrenja hef mora biti manja od visine temelja.", {{plHef, plHf}, {}}},
    {"Promjer glave sidra mora biti veci od promjera sidra.", {{plDh}, {pSidro}}},
    {"Neispravna cvrstoca betona.", {{}, {pBeton}}},
    {"Debljina ploce tp mora biti veca od nule.", {{plTp}, {}}},
    {"Debljine varova af i aw moraju biti vece od nule.", {{plAf, plAw}, {}}},
    {"Dubina sidrenja hef mora biti veca od nule.", {{plHef}, {}}},
    {"Minimalna visina temelja hmin mora biti veca od nule.", {{plHmin}, {}}},
    {"Parcijalni koeficijenti i alfaCC moraju biti veci od nule.",
     {{plGM0, plGM2, plGC, plGInst, plACC}, {}}},
    {"Debljina podlivke tg ne smije biti negativna.", {{plTg}, {}}},
    {"Sidra moraju biti razmaknuta u smjeru y (ay > 0, w = 2 ay > 0).", {{plAy}, {}}},
    {"Promjer rupe d0 mora biti veci od promjera sidra.", {{plD0}, {pSidro}}},
    {"Debljina glave sidra th mora biti veca od nule.", {{plTh}, {}}},
    {"Koeficijent trenja Cf,d ne smije biti negativan.", {{plCfd}, {}}},
    {"Koeficijent upetosti alfaM mora biti veci od nule.", {{plAlfaM}, {}}},
}};

}  // namespace

TPoljaGreske PoljaGreske(const std::string& greska) {
  for (const TRed& r : Tablica)
    if (r.Greska == greska) return r.Kontrole;
  return {};
}
