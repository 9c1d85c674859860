#include <algorithm>

#include "Faze.h"
#include "Konstante.h"
#include "Proracun.h"

// The check rows close every successful calculation; rows 1 and 3 exist only when a side of
// the joint is in tension, so a joint without tension has 17 rows.
void DodajRedoveProvjera(TRez& R) {
  const char* EC3 = "HRN EN 1993-1-8";
  const char* EC2 = "HRN EN 1992-4";
  constexpr double kN = NuKN;
  constexpr double kNm = NmmUKNm;
  const bool Posmik = R.VEd > 0;
  const bool PosmikSidra = R.VEdsid > 0;
  const double FC = std::max(R.FCEd, R.FC2);

  if (R.Vlak)
    DodajProvjeru(R, "Ploca i sidra - T-element u vlaku", EC3, "kN", R.FTEd / kN, R.FTplRd / kN,
                  true);
  DodajProvjeru(R, "Beton i ploca u tlaku", EC3, "kN", FC / kN, R.FCRd / kN, FC > 0);
  if (R.Vlak)
    DodajProvjeru(R, "Pojasnica stupa u vlaku", EC3, "kN", R.FTEd / kN, R.FTfcRd / kN, true);
  DodajProvjeru(R, "Moment nosivosti spoja", EC3, "kNm", R.MEd / kNm, R.MjRd / kNm, R.MEd > 0);
  DodajProvjeru(R, "Posmik - trenje i sidra", EC3, "kN", R.VEd / kN, R.FvRd / kN, Posmik);
  DodajProvjeru(R, "Sidro: posmik + vlak", EC3, "-", R.InterakcijaVijak, 1.0, R.Vlak || Posmik);
  DodajProvjeru(R, "Sidro: slom celika, vlak", EC2, "kN", R.NEds / kN, R.NRds / kN, R.Vlak);
  DodajProvjeru(R, "Cupanje sidra", EC2, "kN", R.NEds / kN, R.NRdp / kN, R.Vlak);
  DodajProvjeru(R, "Slom betonskog stosca", EC2, "kN", R.NEdg / kN, R.Stozac.NRdc / kN, R.Vlak);
  DodajProvjeru(R, "Cijepanje betona", EC2, "kN", R.NEdg / kN, R.NRdsp / kN, R.Cijepanje);
  DodajProvjeru(R, "Izboj bocne strane", EC2, "kN", R.Izboj.NEd / kN, R.Izboj.NRdcb / kN,
                R.Izboj.Potrebna);
  DodajProvjeru(R, "Sidro: slom celika, posmik", EC2, "kN", R.VEds / kN, R.VRds / kN, PosmikSidra);
  DodajProvjeru(R, "Odlom betona iza sidra", EC2, "kN", R.VEdsid / kN, R.VRdcp / kN, PosmikSidra);
  DodajProvjeru(R, "Slom ruba betona, smjer x", EC2, "kN", R.RubX.VEd / kN, R.RubX.VRdc / kN,
                PosmikSidra);
  DodajProvjeru(R, "Slom ruba betona, smjer y", EC2, "kN", R.RubY.VEd / kN, R.RubY.VRdc / kN,
                PosmikSidra);
  DodajProvjeru(R, "Interakcija N-V, celik", EC2, "-", R.InterakcijaCelik, 1.0,
                R.Vlak && PosmikSidra);
  DodajProvjeru(R, "Interakcija N-V, beton", EC2, "-", R.InterakcijaBeton, 1.0,
                R.Vlak && PosmikSidra);
  DodajProvjeru(R, "Var pojasnice", EC3, "MPa", R.fwf, R.fvwd, R.FfEd > 0);
  DodajProvjeru(R, "Var hrpta", EC3, "MPa", R.fww, R.fvwd, Posmik);
}
