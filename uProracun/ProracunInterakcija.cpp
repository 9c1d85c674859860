// Interactions of tension and shear in the anchors, welds of the column to the plate, and the
// rigid-plate check.
// HRN EN 1992-4, table 7.3: steel and concrete interaction. HRN EN 1993-1-8, table 3.4: the
// anchor as a bolt; 4.5.3.3: fillet welds, simplified method. The plate check is an
// engineering check: HRN EN 1992-4 assumes a plate that stays elastic.
//
//   betaNs, betaVs  utilisations of the anchor steel in tension and shear       [-]
//   betaN, betaV    largest utilisations of the concrete in tension and shear   [-]
//   VijakBezFvbRd, VijakBezFtRd  the bolt's shear or tension meets no resistance [-]
//   fu, fvwd        ultimate strength and design shear strength of the welds    [MPa]
//   betaw           correlation factor of the welds                             [-]
//   Lwf, Lww        weld length around one flange and along the web             [mm]
//   Apoj, Astup     area of one column flange and of the column section         [mm2]
//   FfEd            force in the column flange, tension positive                [N]
//   Nww             tension of the web, its share of the column area            [N]
//   fwf, fww        stresses in the flange and in the web weld                  [MPa]
//   FcfEd, fwcf     force in the compression flange and the stress in its weld,
//                   for a column end not fitted for contact                     [N], [MPa]
//   MEdp, Melp      plate moment at the weld toe and its elastic resistance     [Nmm]
//
// Anchors between the flanges: the web weld takes the uplift and the shear along x, the flange
// welds half the shear along y each; the plate moment is that of the T-stub around the web.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Faze.h"
#include "Konstante.h"
#include "Potencija.h"
#include "Proracun.h"

void ProracunInterakcija(const TUlaz& U, TRez& R) {
  // Steel: betaN,s^2 + betaV,s^2 <= 1
  R.betaNs = Omjer(R.NEds, R.NRds);
  R.betaVs = Omjer(R.VEds, R.VRds);
  R.SumaCelik = R.betaNs * R.betaNs + R.betaVs * R.betaVs;
  R.InterakcijaCelik = std::min(EtaBezNosivosti, R.SumaCelik);

  // Concrete: betaN^1.5 + betaV^1.5 <= 1, each the largest of its failure modes.
  R.betaN = 0;
  if (R.Vlak) {
    R.betaN = Omjer(R.NEdg, R.Stozac.NRdc);
    R.betaN = std::max(R.betaN, Omjer(R.NEds, R.NRdp));
    if (R.Cijepanje) R.betaN = std::max(R.betaN, Omjer(R.NEdg, R.NRdsp));
    if (R.Izboj.Potrebna) R.betaN = std::max(R.betaN, R.Izboj.Eta);
  }
  R.betaV = std::max({Omjer(R.VEdsid, R.VRdcp), R.RubX.Eta, R.RubY.Eta});
  R.SumaBeton = PotencijaJedanIPol(R.betaN) + PotencijaJedanIPol(R.betaV);
  R.InterakcijaBeton = std::min(EtaBezNosivosti, R.SumaBeton);

  // The anchor as a bolt: Fv,Ed / Fv,Rd + Ft,Ed / (1.4 Ft,Rd) <= 1, with the shear share of
  // one anchor, the tension including the prying force, and Ft,Rd no more than the punching
  // resistance under the nut.
  const double FtRd14 = 1.4 * R.FtBpRd;
  R.VijakBezFvbRd = R.VEds > 0 && BezNosivosti(R.FvbRd);
  R.VijakBezFtRd = R.NEds > 0 && BezNosivosti(FtRd14);
  R.InterakcijaVijak = Omjer(R.VEds, R.FvbRd) + Omjer(R.NEds, FtRd14);

  // Welds: the weaker of plate and column steel.
  R.fu = U.FuP < U.FuS ? U.FuP : U.FuS;
  R.betaw = R.fu <= 360 ? 0.8 : R.fu <= 430 ? 0.85 : 0.9;
  // fvw,d = fu / (sqrt(3) betaw gamaM2)
  R.fvwd = R.fu / (std::sqrt(3.0) * R.betaw * U.GM2);
  const TProfil& P = U.Profil;
  // Both faces of one flange less the web and the root radii; both faces of the web between
  // the fillets.
  R.Lwf = 2 * P.B - P.Tw - 2 * P.R;
  R.Lww = 2 * (P.H - 2 * P.Tf - 2 * P.R);
  // The flange weld carries the force of the column flange, the web weld the whole shear and
  // the web's share of a tensile axial force.
  // F_f,Ed = MEd / (h - tf) + N Af / A, with N tension positive, Af = b tf and
  // A = 2 b tf + (h - 2 tf) tw + (4 - pi) r^2; only a flange in tension loads its weld.
  R.Apoj = P.B * P.Tf;
  R.Astup = 2 * P.B * P.Tf + (P.H - 2 * P.Tf) * P.Tw + (4 - std::numbers::pi) * P.R * P.R;
  // The shear along y runs along the flange welds, half of it in each.
  const double VyPojasnice = R.VEdy / 2;
  if (IzmeduPojasnica(R.Raspored.Vrsta)) {
    // The web weld takes the uplift of the T-stub around the web and the shear along x:
    // f_w,w = sqrt(FT,Ed^2 + VEd^2) / (aw Lw,w); each flange weld f_w,f = (VEd,y / 2) / (af Lw,f).
    R.fww = Rezultanta(R.FTEd, R.VEd) / (U.Aw * R.Lww);
    R.fwf = VyPojasnice / (U.Af * R.Lwf);
    // The plate bends at the web weld toe, each side with half the uplift.
    R.MEdp = R.FTEd / 2 * R.m;
  } else {
    R.FfEd = R.MEd / R.zPoj + R.N * R.Apoj / R.Astup;
    // f_w,f = sqrt(max(F_f,Ed; 0)^2 + (VEd,y / 2)^2) / (af Lw,f)
    R.fwf = Rezultanta(std::max(R.FfEd, 0.0), VyPojasnice) / (U.Af * R.Lwf);
    // A column end not fitted for contact cannot bear on the plate: the compression flange's
    // weld carries F_c,f = MEd / (h - tf) - N Af / A, with the tension flange weld's length.
    // Between the flanges the whole section bears and no flange weld is in compression.
    R.VarTlacnePojasnice = U.BezKontakta;
    if (U.BezKontakta) {
      R.FcfEd = R.MEd / R.zPoj - R.N * R.Apoj / R.Astup;
      R.fwcf = std::max(R.FcfEd, 0.0) / (U.Af * R.Lwf);
    }
    // N_w = max(N; 0) (A - 2 b tf) / A acts along the weld's normal, V along it; the simplified
    // method of 4.5.3.3 takes their resultant: f_w,w = sqrt(V^2 + N_w^2) / (aw Lw,w). A
    // compressed column bears on the plate and leaves the web weld the shear alone.
    R.Nww = std::max(R.N, 0.0) * (R.Astup - 2 * R.Apoj) / R.Astup;
    R.fww = std::sqrt(R.VEd * R.VEd + R.Nww * R.Nww) / (U.Aw * R.Lww);
    // Rigid plate: the moment FT,Ed mx at the weld toe.
    R.MEdp = R.FTEd * R.mx;
  }

  // The plate moment against the elastic resistance of the plate over leff,1,
  // Mel = leff,1 tp^2 / 6 * fy / gamaM0.
  R.Melp = R.leff1 * U.Tp * U.Tp / 6 * U.FyP / U.GM0;
  R.PlocaElasticna = R.MEdp <= R.Melp;

  if (R.Vlak && !R.PlocaElasticna)
    DodajUpozorenje(R, vuPlocaNijeKruta,
                    "Ploča se u području vlaka ne ponaša elastično: pretpostavka krute ploče iz "
                    "HRN EN 1992-4 nije zadovoljena - povećati debljinu ploče.");
  if (R.Odvajanje && R.Vlak)
    DodajUpozorenje(R,
                    "Moguće su sile odvajanja (Lb <= Lb*): sidra su provjerena na silu uvećanu "
                    "za elastično procijenjenu silu odvajanja Q.");
}
