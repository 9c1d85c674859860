#include <algorithm>

#include "Faze.h"
#include "Konstante.h"
#include "Proracun.h"

// The check rows close every successful calculation; rows 1 and 3 exist only when a side of
// the joint is in tension, so a joint without tension has 18 rows, and the compression flange's
// weld has its row only for a column end not fitted for contact. A base with its anchors between
// the flanges has no rows of the flange in tension, of the moment and of the compression flange's
// weld.
void DodajRedoveProvjera(TRez& R) {
  constexpr double kN = NuKN;
  constexpr double kNm = NmmUKNm;
  const bool Posmik = R.VRez > 0;
  const bool PosmikSidra = R.VEdsid > 0;
  const double FC = std::max(R.FCEd, R.FC2);
  const bool izmedu = IzmeduPojasnica(R.Raspored.Vrsta);

  if (izmedu) {
    // A nominally pinned base: the T-stub around the web and the web itself in tension, the
    // whole section in compression, no flange in tension and no moment.
    if (R.Vlak) DodajProvjeru(R, ipTElementHrbat, R.FTEd / kN, R.FTplRd / kN, true);
    DodajProvjeru(R, ipTlak, R.FCEd / kN, R.NCRd / kN, R.FCEd > 0);
    if (R.Vlak) DodajProvjeru(R, ipHrbatVlak, R.FTEd / kN, R.FtwbRd / kN, true);
  } else {
    if (R.Vlak) DodajProvjeru(R, ipTElementVlak, R.FTEd / kN, R.FTplRd / kN, true);
    DodajProvjeru(R, ipTlak, FC / kN, R.FCRd / kN, FC > 0);
    if (R.Vlak) DodajProvjeru(R, ipPojasnicaVlak, R.FTEd / kN, R.FTfcRd / kN, true);
    DodajProvjeru(R, ipMomentSpoja, R.MEd / kNm, R.MjRd / kNm, R.MEd > 0);
  }
  DodajProvjeru(R, ipPosmik, R.VRez / kN, R.FvRd / kN, Posmik);
  DodajProvjeru(R, ipSidroPosmikVlak, R.InterakcijaVijak, 1.0, R.Vlak || Posmik);
  DodajProvjeru(R, ipSidroCelikVlak, R.NEds / kN, R.NRds / kN, R.Vlak);
  DodajProvjeru(R, ipCupanje, R.NEds / kN, R.NRdp / kN, R.Vlak);
  DodajProvjeru(R, ipStozac, R.NEdg / kN, R.Stozac.NRdc / kN, R.Vlak);
  DodajProvjeru(R, ipCijepanje, R.NEdg / kN, R.NRdsp / kN, R.Cijepanje);
  DodajProvjeru(R, ipIzboj, R.Izboj.NEd / kN, R.Izboj.NRdcb / kN, R.Izboj.Potrebna);
  DodajProvjeru(R, ipSidroCelikPosmik, R.VEds / kN, R.VRds / kN, PosmikSidra);
  DodajProvjeru(R, ipOdlom, R.VEdsid / kN, R.VRdcp / kN, PosmikSidra);
  DodajProvjeru(R, ipRubX, R.RubX.VEd / kN, R.RubX.VRdc / kN, PosmikSidra);
  DodajProvjeru(R, ipRubY, R.RubY.VEd / kN, R.RubY.VRdc / kN, PosmikSidra);
  DodajProvjeru(R, ipInterakcijaCelik, R.InterakcijaCelik, 1.0, R.Vlak && PosmikSidra);
  DodajProvjeru(R, ipInterakcijaBeton, R.InterakcijaBeton, 1.0, R.Vlak && PosmikSidra);
  DodajProvjeru(R, ipVarPojasnice, R.fwf, R.fvwd, R.FfEd > 0 || R.VEdy > 0);
  if (R.VarTlacnePojasnice) DodajProvjeru(R, ipVarTlacnePojasnice, R.fwcf, R.fvwd, R.FcfEd > 0);
  // The web weld takes the shear along x and the web's tension.
  DodajProvjeru(R, ipVarHrpta, R.fww, R.fvwd, R.VEd > 0 || R.N > 0);
  DodajProvjeru(R, ipUvjetiPrimjene, R.UvjetEd, R.UvjetRd, true);
}
