// Input validation: whether the joint is one the calculation can handle (anchors 2 + 2 outside
// the column flanges, or between them clear of the welds with no moment, inside the plate and
// inside the foundation, a head larger than the shank, positive strengths, thicknesses and
// partial factors, an anchor hole clear of the welds), and warnings about detailing rules of
// HRN EN 1993-1-8 table 3.3 and HRN EN 1992-4 that the calculation does not cover, and about the
// room a wrench needs.
//
// mx, ex, e, w  plate distances of the T-stub, set before validation [mm]
// cx, cy        distances of the anchor axes to the foundation faces [mm]
//
// Every test is written so that a value that is not a number fails it as well: such a value
// would otherwise pass every comparison and reach the stages.
#include <algorithm>

#include "Faze.h"
#include "Pravila.h"
#include "Proracun.h"

namespace {
// Anchors between the flanges: a pinned base, the anchors placed as the layout says, clear of
// the welds for the T-stub around the web, their holes clear of the web, the flanges and their
// welds. m and m2 count to the weld toe at 0.8 of the leg; the holes must clear the whole leg.
void ProvjeriSidraIzmeduPojasnica(const TUlaz& U, TRez& R) {
  const TProfil& P = U.Profil;
  const TRaspored& Rs = R.Raspored;
  if (!(U.MEd == 0)) DodajGresku(R, igZglobniMoment);
  if (Rs.Vrsta == rsDvaIzmedu && !(U.Ax == 0)) DodajGresku(R, igDvaSidraIzvanOsi);
  if (Rs.Vrsta == rsCetiriIzmedu && !(U.Ax > 0)) DodajGresku(R, igCetiriSidraBezRazmaka);
  if (!(R.m > 0)) DodajGresku(R, igSidraNaVaruHrpta);
  if (!(R.m2 > 0)) DodajGresku(R, igSidraNaVaruPojasnica);
  if (!RupaIzvanVaraHrpta(Rs.ay, U.D0, P.Tw, U.Aw)) DodajGresku(R, igRupaUHrptu);
  if (!RupaIzvanVaraPojasnica(Rs.ax, U.D0, P.H, P.Tf, U.Af)) DodajGresku(R, igRupaUPojasnici);
}
}  // namespace

void ProvjeriUlaz(const TUlaz& U, TRez& R) {
  const TProfil& P = U.Profil;
  const double cx = R.Raspored.cx;
  const double cy = R.Raspored.cy;

  // The plate may be exactly as wide as the flange but must be longer than the section depth.
  if (!(U.Hp > P.H) || !(U.Bp >= P.B)) DodajGresku(R, igPlocaManjaOdStupa);
  if (IzmeduPojasnica(R.Raspored.Vrsta))
    ProvjeriSidraIzmeduPojasnica(U, R);
  else if (!(R.mx > 0))
    DodajGresku(R, igSidraNaPojasnici);
  if (!(R.ex > 0)) DodajGresku(R, igSidraIzvanPloceX);
  if (!(R.e > 0)) DodajGresku(R, igSidraIzvanPloceY);
  if (!(U.Lf >= U.Hp) || !(U.Bf >= U.Bp)) DodajGresku(R, igTemeljManjiOdPloce);
  if (!(cx > 0) || !(cy > 0)) DodajGresku(R, igSidraIzvanTemelja);
  if (!(U.Hef < U.Hf)) DodajGresku(R, igHefNijeManjiOdHf);
  if (!(U.Dh > U.D)) DodajGresku(R, igGlavaNijeVecaOdSidra);
  if (!(U.Fck > 0)) DodajGresku(R, igCvrstocaBetona);

  // The values below are divisors or lengths of the later stages; zero or negative values would
  // give infinite or meaningless resistances.
  if (!(U.Tp > 0)) DodajGresku(R, igDebljinaPloce);
  if (!(U.Af > 0) || !(U.Aw > 0)) DodajGresku(R, igDebljineVarova);
  if (!(U.Hef > 0)) DodajGresku(R, igDubinaSidrenja);
  if (!(U.Hmin > 0)) DodajGresku(R, igVisinaHmin);
  if (!(U.GC > 0) || !(U.GInst > 0) || !(U.GM0 > 0) || !(U.GM2 > 0) || !(U.ACC > 0))
    DodajGresku(R, igParcijalniKoeficijenti);
  if (!(U.Tg >= 0)) DodajGresku(R, igDebljinaPodlivke);
  // A grout layer bounds the bearing strength by its own design strength; without strength it
  // would bear nothing and the compression side would divide by zero. Without a layer (tg = 0)
  // the plate bears on the concrete and fck,g is not read.
  if (U.Tg > 0 && !(U.FckG > 0)) DodajGresku(R, igCvrstocaPodlivke);
  // e > 0 alone lets a zero or negative ay through: both anchors of a row would then stand on
  // the column axis (w = 0) or the plate distances e and w would be computed for anchors that
  // are not where the mirrored layout puts them.
  if (!(U.Ay > 0)) DodajGresku(R, igRazmakSidaraY);
  // A hole no larger than the anchor cannot be drilled for it, and with it the edge and spacing
  // warnings, which compare with multiples of d0, would never be raised.
  if (!(U.D0 > U.D)) DodajGresku(R, igPromjerRupe);
  if (!(U.Th > 0)) DodajGresku(R, igDebljinaGlave);
  // A negative friction coefficient would add to the shear on the anchors instead of taking it.
  if (!(U.Cfd >= 0)) DodajGresku(R, igKoeficijentTrenja);
  if (!(U.AlfaM > 0)) DodajGresku(R, igKoeficijentUpetosti);
  // The column height divides the stiffness limits of the classification.
  if (!(U.Lc > 0)) DodajGresku(R, igVisinaStupa);
  // 0 stands for a product that gives no limit; below it a limit means nothing.
  if (!(U.Smin >= 0) || !(U.Cmin >= 0)) DodajGresku(R, igUvjetiPrimjeneNegativni);
  // A hole cut into the flange weld or the flange cannot be drilled, whatever the plate's
  // resistance says. Between the flanges the holes have their own rules, tested above.
  if (!IzmeduPojasnica(R.Raspored.Vrsta) && !RupaIzvanVara(R.Raspored.ax, U.D0, P.H, U.Af))
    DodajGresku(R, igRupaUVaru);
}

void UpozorenjaUlaza(const TUlaz& U, TRez& R) {
  if (NajmanjiRubniRazmak(U.D0) > R.ex)
    DodajUpozorenje(R, vuRubEx,
                    "Razmak sidra od ruba ploče ex < 1,2 d0 (HRN EN 1993-1-8, tablica 3.3).");
  if (NajmanjiRubniRazmak(U.D0) > R.e)
    DodajUpozorenje(R, vuRubE,
                    "Razmak sidra od ruba ploče e < 1,2 d0 (HRN EN 1993-1-8, tablica 3.3).");
  if (NajmanjiRazmak(U.D0) > R.w)
    DodajUpozorenje(R, vuRazmakW, "Razmak sidara w < 2,2 d0 (HRN EN 1993-1-8, tablica 3.3).");
  // The two rows between the flanges are 2 ax apart.
  if (R.Raspored.Vrsta == rsCetiriIzmedu && NajmanjiRazmak(U.D0) > R.Raspored.sx)
    DodajUpozorenje(R, vuRazmakAx, "Razmak sidara 2 ax < 2,2 d0 (HRN EN 1993-1-8, tablica 3.3).");
  // The joint coefficient betaj = 2/3 of 6.2.5(7) holds only for a thin, strong grout.
  if (PodlivakDebljiOdDopustenog(U))
    DodajUpozorenje(R,
                    "Debljina podlivke veća je od 0,2 min(hp; bp): koeficijent betaj = 2/3 nije "
                    "pokriven i podlivku treba zasebno provjeriti.");
  if (PodlivakSlabijiOdDopustenog(U))
    DodajUpozorenje(R,
                    "Čvrstoća podlivke manja je od 0,2 fck: koeficijent betaj = 2/3 nije pokriven "
                    "i podlivku treba zasebno provjeriti.");
  // Beyond 50 mm a grout weaker than the concrete is not covered by betaj = 2/3 either.
  if (PodlivakDebeoISlabijiOdBetona(U))
    DodajUpozorenje(R,
                    "Podlivka je deblja od 50 mm, a čvrstoća podlivke manja je od čvrstoće "
                    "betona: koeficijent betaj = 2/3 nije pokriven i podlivku treba zasebno "
                    "provjeriti (HRN EN 1993-1-8, 6.2.5).");
  if (!DovoljnoBetonaIspodGlave(U.Hef, U.Th, U.Hf))
    DodajUpozorenje(R, vuZastitniSloj,
                    "Ispod glave sidra ostaje malo betona - provjeriti zaštitni sloj.");
  if (6 * U.Th + U.D < U.Dh)
    DodajUpozorenje(R, vuTankaGlava,
                    "dh > 6 th + d: za proračun čupanja glava je previše tanka (HRN EN 1992-4).");
  // With splitting reinforcement the cone and pull-out take the cracked factors.
  if (U.ArmCij && !U.Rasp)
    DodajUpozorenje(R,
                    "Cijepanje se ne provjerava zbog armature, pa su stožac, odlom i čupanje "
                    "računati kao za raspucali beton (HRN EN 1992-4, 7.2.1.7).");
  // The nut must be turned: the wrench needs about 0.75 s beside the anchor axis and some
  // clearance to the weld: outside the flanges towards the flange, between them towards the web
  // and towards the flange.
  if (!IzmeduPojasnica(R.Raspored.Vrsta)) {
    if (!DovoljnoMjestaZaKljuc(R.Raspored.ax, U.Smat, U.Profil.H, U.Af))
      DodajUpozorenje(R, vuMjestoZaKljuc,
                      "Premalo mjesta za podlošku, maticu i ključ između sidra i pojasnice "
                      "(potrebno 0,75 s + 10 mm od vara).");
    return;
  }
  const TProfil& P = U.Profil;
  const double potrebno = MjestoZaKljuc(U.Smat);
  if (R.Raspored.ay - RubVaraHrpta(P.Tw, U.Aw) < potrebno)
    DodajUpozorenje(R, vuMjestoZaKljuc,
                    "Premalo mjesta za podlošku, maticu i ključ između sidra i hrpta "
                    "(potrebno 0,75 s + 10 mm od vara).");
  if (OdSidraDoVaraPojasnice(R.Raspored.ax, P.H, P.Tf, U.Af) < potrebno)
    DodajUpozorenje(R, vuMjestoZaKljuc,
                    "Premalo mjesta za podlošku, maticu i ključ između sidra i pojasnice "
                    "(potrebno 0,75 s + 10 mm od vara).");
}
