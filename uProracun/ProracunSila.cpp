// Force distribution: the design loads in internal units and signs, split into forces on the
// two sides of the joint by the lever-arm model of HRN EN 1993-1-8, 6.2.8.3 and table 6.7.
// Each side is either an anchor row in tension (two anchors outside one flange) or a compressed
// T-stub under one flange; the outcome is one of three load cases.
//
// N         axial force, tension positive [N]
// MEd       moment, by its absolute value (the joint is symmetric) [Nmm]
// VEd       shear along x, by its absolute value [N]
// VEdy      shear along y, by its absolute value [N]
// VRez      resultant shear, sqrt(VEd^2 + VEdy^2) [N]
// zT        lever arm of an anchor row: its distance from the column axis [mm]
// zC        lever arm of a compressed T-stub: distance of its centre from the column axis [mm]
// z         lever arm of the joint for the load case found [mm]
// FTEd      tension of the more loaded anchor row [N]
// FT2       tension of the second anchor row, case 'B' only [N]
// FCEd      compression under the more loaded flange [N]
// FC2       compression under the second flange, case 'C' only [N]
// FCmax     compression of the more compressed side, none in case 'B' [N]
// NcEd      compressive axial force, max(0; -N) [N]
// Slucaj    'A' one side in tension and one in compression, 'B' both in tension,
//           'C' both in compression
//
// Anchors between the flanges make a nominally pinned base without a moment: the whole layout
// is one T-stub around the web in tension ('B') or the whole section bears ('C'), no lever arm.
#include <algorithm>
#include <cmath>

#include "Faze.h"
#include "Konstante.h"

void ProracunSila(const TUlaz& U, TRez& R) {
  // The input carries NEd positive in compression, in kN; MEd in kNm. Adding 0 turns the -0 of
  // an unloaded joint into +0, which the number text would otherwise print as "-0,00".
  R.N = -NuKN * U.NEd + 0.0;
  R.MEd = NmmUKNm * std::abs(U.MEd);
  R.VEd = NuKN * std::abs(U.VEd);
  R.NcEd = R.N < 0 ? -R.N : 0.0;
  R.VEdy = NuKN * std::abs(U.VEdy);
  R.VRez = Rezultanta(R.VEd, R.VEdy);

  if (IzmeduPojasnica(R.Raspored.Vrsta)) {
    R.FTEd = std::max(R.N, 0.0);
    R.FCEd = R.NcEd;
    R.Vlak = R.FTEd > 0;
    R.Slucaj = R.Vlak ? 'B' : 'C';
    R.FCmax = R.FCEd;
    return;
  }

  const double H = U.Profil.H;
  const double tf = U.Profil.Tf;
  R.zT = R.Raspored.zT;
  // The compressed rectangle reaches cv beyond the outer face of the flange and cu beyond its
  // inner face; zC is its centre: H/2 + (cv - tf - cu)/2.
  R.zC = H / 2 + (R.cv - tf - R.cu) / 2;
  R.z = R.zT + R.zC;

  // Case 'A': moments about the compressed centre and about the anchor row.
  // FT = (N zC + MEd) / z,  FC = (MEd - N zT) / z
  const double FT = (R.N * R.zC + R.MEd) / R.z;
  const double FC = (R.MEd - R.N * R.zT) / R.z;

  if (FT >= 0 && FC >= 0) {
    R.Slucaj = 'A';
    R.FTEd = FT;
    R.FCEd = FC;
  } else if (FT < 0) {
    // Both flanges in compression, lever arm between the two compressed centres.
    R.Slucaj = 'C';
    R.z = 2 * R.zC;
    R.FCEd = -R.N / 2 + R.MEd / R.z;
    R.FC2 = -R.N / 2 - R.MEd / R.z;
  } else {
    // Both anchor rows in tension, lever arm between the rows.
    R.Slucaj = 'B';
    R.z = 2 * R.zT;
    R.FTEd = R.N / 2 + R.MEd / R.z;
    R.FT2 = R.N / 2 - R.MEd / R.z;
  }
  R.FCmax = std::max(R.FCEd, R.FC2);
  R.Vlak = R.FTEd > 0;
}
