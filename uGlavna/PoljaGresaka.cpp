#include "PoljaGresaka.h"

#include <array>
#include <string_view>

#include "Obrazac.h"

namespace {

// Field numbers of OpisiPolja.
enum : int {
  Hp = 2,
  Bp,
  Tp,
  Af,
  Aw,
  Ax,
  Ay,
  Hef,
  Dh,
  Th,
  D0,
  Lf,
  Bf,
  Hf,
  Hmin,
  Tg,
  FckG,
  GM0 = 22,
  GM2,
  GC,
  GInst,
  ACC
};

struct TRed {
  std::string_view Greska;  // the message as the validation writes it
  TPoljaGreske Kontrole;
};

// The validation's messages and what each compares.
const std::array<TRed, 16> Tablica = {{
    {"Ploca mora biti veca od poprecnog presjeka stupa.", {{Hp, Bp}, {pProfil}}},
    {"Sidra moraju biti izvan pojasnice (mx > 0). Ovaj program obraduje samo raspored 2+2 sidra "
     "izvan pojasnica.",
     {{Ax}, {pProfil}}},
    {"Sidra su izvan ploce u smjeru x.", {{Ax, Hp}, {}}},
    {"Sidra su izvan ploce u smjeru y.", {{Ay, Bp}, {}}},
    {"Temelj mora biti veci od ploce.", {{Lf, Bf, Hp, Bp}, {}}},
    {"Sidra su izvan temelja.", {{Ax, Ay, Lf, Bf}, {}}},
    {"Dubina sidrenja hef mora biti manja od visine temelja.", {{Hef, Hf}, {}}},
    {"Promjer glave sidra mora biti veci od promjera sidra.", {{Dh}, {pSidro}}},
    {"Neispravna cvrstoca betona.", {{}, {pBeton}}},
    {"Debljina ploce tp mora biti veca od nule.", {{Tp}, {}}},
    {"Debljine varova af i aw moraju biti vece od nule.", {{Af, Aw}, {}}},
    {"Dubina sidrenja hef mora biti veca od nule.", {{Hef}, {}}},
    {"Minimalna visina temelja hmin mora biti veca od nule.", {{Hmin}, {}}},
    {"Parcijalni koeficijenti i alfaCC moraju biti veci od nule.",
     {{GM0, GM2, GC, GInst, ACC}, {}}},
    {"Debljina podlivke tg ne smije biti negativna.", {{Tg}, {}}},
    {"Sidra moraju biti razmaknuta u smjeru y (ay > 0, w = 2 ay > 0).", {{Ay}, {}}},
}};

}  // namespace

TPoljaGreske PoljaGreske(const std::string& greska) {
  for (const TRed& r : Tablica)
    if (r.Greska == greska) return r.Kontrole;
  return {};
}
