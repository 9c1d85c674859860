// Whole joints through Proracun: the anchors in tension, the joint moment resistance, shear,
// concrete edge failure, interactions, welds, the closing warnings and the check rows, for the
// default joint and for the variations that reach the other branches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Iskoristenost.h"
#include "Katalozi.h"
#include "Presuda.h"
#include "Proracun.h"
#include "TankaPloca.h"

namespace {

struct TOcekivano {
  const char* Ime;
  double (*Polje)(const TRez&);
  double Vrijednost;
  double Tol;
};

// Expected value of a field of TRez; flags, counts and the load case compare as numbers.
#define V(polje, vrijednost, tol)                                                       \
  TOcekivano {                                                                          \
#polje, [](const TRez& R) { return static_cast<double>(R.polje); }, vrijednost, tol \
  }

struct TSpoj {
  const char* Naziv;
  void (*Izmjena)(TUlaz&);
  std::vector<TOcekivano> Ocekivano;
};

const char* const UpozorenjeRupe =
    "Rupa u ploči veća je od dopuštene (HRN EN 1992-4, tablica 6.1): posmik preuzima samo red "
    "od 2 sidra.";
const char* const UpozorenjePloce =
    "Ploča se u području vlaka ne ponaša elastično: pretpostavka krute ploče iz HRN EN 1992-4 "
    "nije zadovoljena - povećati debljinu ploče.";
const char* const UpozorenjeOdvajanja =
    "Moguće su sile odvajanja (Lb <= Lb*): sidra su provjerena na silu uvećanu za elastično "
    "procijenjenu silu odvajanja Q.";

TRez Izracunaj(const TUlaz& U) {
  TRez R;
  Proracun(U, R);
  return R;
}

TRez Izracunaj(void (*Izmjena)(TUlaz&)) {
  TUlaz U = ZadaniUlaz();
  Izmjena(U);
  TRez R;
  Proracun(U, R);
  return R;
}

// Tolerances: half a unit of the last digit given; kN for forces given to 0.01 kN, kNm for
// moments given to 0.001 kNm (10 * kNm for those given to 0.01 kNm).
constexpr double kN = 5;
constexpr double kNm = 500;

const std::vector<TSpoj> Spojevi = {
    {"default joint",
     [](TUlaz&) {},
     {// Anchors in tension.
      V(gamaMc, 1.5, 0), V(gamaMsN, 1.5, 1e-12), V(NRks, 282400, 1e-6), V(NRds, 188.27e3, kN),
      V(Ah, 2375.0, 0.05), V(NRkp, 445.32e3, kN), V(NRdp, 296.88e3, kN), V(nv, 2, 0),
      V(NEds, 91.34e3, kN), V(NEdg, 182.67e3, kN), V(StozacRed.lx, 1140, 1e-9),
      V(StozacRed.NRdc, 255.15e3, kN), V(Stozac.NRdc, 255.15e3, kN), V(Stozac.Umanjen, 0, 0),
      V(Cijepanje, 0, 0), V(psihsp, 1.368, 5e-4), V(NRksp0, 356.0e3, 50),
      V(NRdsp, 349.04e3, kN), V(Izboj.Potrebna, 0, 0),
      // Joint resistance.
      // Without prying the T-stub governs the row: FTplRd = FT12Rd = 211.51 kN.
      V(FTRd, 211.51e3, kN), V(MjRd, 69.47e6, 10 * kNm),
      // Shear; F1vbRd is the bearing of the plate: k1 = 2.5, alfab = alfad = 50 / 78.
      V(FfRd, 30e3, 1e-6), V(alfad, 50.0 / 78, 1e-12), V(alfab, 50.0 / 78, 1e-12),
      V(k1b, 2.5, 0), V(RupaVecaOdNormalne, 0, 0), V(alfabc, 0.248, 1e-12),
      V(F1vbRd, 276.92e3, kN),
      V(F2vbRd, 56.03e3, kN), V(FvbRd, 56.03e3, kN), V(FvRd, 254.11e3, kN), V(df, 26, 0),
      V(nV, 4, 0), V(VEdsid, 40e3, 0), V(VEds, 10e3, 0), V(gamaMsV, 1.25, 1e-12),
      V(k6, 0.5, 0), V(SKrakom, 1, 0), V(la, 54.5, 1e-12), V(Wel, 935.5, 0.05),
      V(MRks0, 0.898e6, kNm), V(MRks, 0.462e6, kNm), V(VRks, 16.97e3, kN),
      V(VRds, 13.57e3, kN), V(k8, 2, 0), V(StozacCp.lx, 1400, 1e-9), V(StozacCp.ly, 1400, 1e-9),
      V(StozacCp.NRkc, 470.02e3, kN), V(VRkcp, 940.04e3, kN), V(VRdcp, 626.69e3, kN),
      // Edge failure.
      V(RubX.c1Zad, 540, 0), V(RubX.Uski, 1, 0), V(RubX.c1, 533.33, 0.005),
      V(RubX.VRdc, 96.75e3, kN), V(RubX.VEd, 40e3, 0), V(RubX.Eta, 0.413, 5e-4),
      V(RubY.c1Zad, 600, 0), V(RubY.s2, 320, 0), V(RubY.psisV, 0.9025, 1e-9),
      V(RubY.psialfaV, 2, 1e-9), V(RubY.VRdc, 188.80e3, kN), V(RubY.VEd, 20e3, 0),
      V(RubY.Eta, 0.106, 5e-4),
      // Interactions, welds, plate.
      V(betaNs, 0.4851, 5e-5), V(betaVs, 0.7367, 5e-5), V(InterakcijaCelik, 0.7781, 5e-5),
      V(betaN, 0.7159, 5e-5), V(betaV, 0.4134, 5e-5), V(InterakcijaBeton, 0.8716, 5e-5),
      V(InterakcijaVijak, 0.4993, 5e-5), V(fu, 360, 0), V(betaw, 0.8, 0), V(fvwd, 207.85, 0.005),
      V(Lwf, 355, 0), V(Lww, 268, 0), V(Apoj, 3000, 0), V(Astup, 7808.1, 0.05),
      V(FfEd, 266.69e3, kN), V(fwf, 107.32, 0.005), V(fww, 29.85, 0.005),
      V(MEdp, 9.514e6, kNm), V(Melp, 3.672e6, kNm),
      // Rows.
      V(BrojProvjera, 20, 0), V(BrojUpozorenja, 1, 0), V(MaxEta, 0.872, 5e-4)}},

    {"700 x 700 foundation: reduced depth of the row, blow-out at x, edge failure",
     [](TUlaz& U) { U.Lf = U.Bf = 700; },
     {V(StozacRed.Umanjen, 1, 0), V(StozacRed.hef, 340, 1e-9), V(StozacRed.NRkc, 106.66e3, kN),
      V(Izboj.Potrebna, 1, 0), V(RubX.c1Zad, 190, 0), V(RubX.c21, 250, 0), V(RubX.Uski, 0, 0),
      V(RubX.VRdc, 37.75e3, kN), V(RubX.Eta, 1.060, 5e-4), V(betaV, 1.060, 5e-4)}},

    {"load case B: all four anchors, group cone with eccentricity",
     [](TUlaz& U) {
       U.NEd = -200;
       U.MEd = 10;
     },
     {V(Slucaj, 'B', 0), V(FTEd, 131.25e3, kN), V(FT2, 68.75e3, kN), V(nv, 4, 0),
      V(Stozac.eN, 50, 1e-9), V(Stozac.lx, 1400, 1e-9), V(Stozac.ly, 1400, 1e-9),
      V(Stozac.psiecN, 0.9231, 5e-5), V(Stozac.NRdc, 289.24e3, kN), V(NEds, 65.63e3, kN),
      V(NEdg, 200e3, kN), V(FTRd, 189.82e3, kN), V(z, 320, 1e-9), V(MjRd, 14.46e6, 10 * kNm),
      V(FfRd, 0, 0), V(BrojProvjera, 20, 0)}},

    {"800 x 800 foundation without splitting reinforcement: splitting required",
     [](TUlaz& U) {
       U.NEd = -200;
       U.MEd = 10;
       U.Lf = U.Bf = 800;
       U.ArmCij = false;
     },
     {V(Cijepanje, 1, 0), V(Stozac.Umanjen, 1, 0), V(Stozac.hef, 200, 1e-9),
      V(psihsp, 1.322, 5e-4), V(NRksp0, 125.87e3, kN), V(NRdsp, 158.89e3, kN)}},

    {"700 x 600 foundation: blow-out at both faces, x governs",
     [](TUlaz& U) {
       U.Lf = 700;
       U.Bf = 600;
     },
     {V(Izboj.Potrebna, 1, 0), V(Izboj.n, 2, 0), V(Izboj.NEd, 182.67e3, kN),
      V(Izboj.AcNb, 456000, 1e-6), V(Izboj.psigNb, 1.305, 5e-4), V(Izboj.NRdcb, 237.38e3, kN),
      V(Izboj.Eta, 0.770, 5e-4)}},

    {"narrow foundation in y: blow-out of the corner anchor",
     [](TUlaz& U) { U.Bf = 600; },
     {V(Izboj.Potrebna, 1, 0), V(Izboj.n, 1, 0), V(Izboj.c1, 200, 0), V(Izboj.c2, 540, 0),
      V(Izboj.s2, 0, 0), V(Izboj.NEd, 91.34e3, kN)}},

    {"narrow foundation in y, load case B: one anchor of each row at the y face",
     [](TUlaz& U) {
       U.Bf = 600;
       U.NEd = -200;
       U.MEd = 10;
     },
     {V(Izboj.Potrebna, 1, 0), V(Izboj.n, 2, 0), V(Izboj.s2, 320, 0),
      V(Izboj.NEd, 100e3, kN)}},

    {"hole larger than the table: one row takes the shear",
     [](TUlaz& U) { U.D0 = 27; },
     {V(nV, 2, 0), V(VEds, 20e3, 0), V(StozacCp.lx, 1140, 1e-9), V(VRkcp, 765.46e3, kN),
      V(RubY.s2, 0, 0), V(RubY.VEd, 20e3, 0), V(BrojUpozorenja, 2, 0)}},

    {"thin strong grout: shear without lever arm",
     [](TUlaz& U) {
       U.Tg = 12;
       U.FckG = 30;
     },
     {V(SKrakom, 0, 0), V(la, 0, 0), V(Wel, 0, 0), V(MRks, 0, 0), V(VRks, 141.2e3, 1e-6),
      V(VRds, 112.96e3, 1e-6)}},

    {"thin grout weaker than 30 MPa: lever arm",
     [](TUlaz& U) {
       U.Tg = 12;
       U.FckG = 29;
     },
     {V(SKrakom, 1, 0), V(la, 36.5, 1e-12)}},

    {"class 4.6, shallow anchor",
     [](TUlaz& U) {
       U.Fub = 400;
       U.Fyb = 240;
       U.Hef = 59;
     },
     {V(gamaMsV, 400.0 / 240, 1e-12), V(k6, 0.6, 0), V(gamaMsN, 2, 1e-12), V(k8, 1, 0)}},

    {"friction deducted and larger than the shear: anchors free of shear",
     [](TUlaz& U) {
       U.Trenje = true;
       U.VEd = 20;
     },
     {V(VEdsid, 0, 0), V(VEds, 0, 0), V(betaVs, 0, 0), V(RubX.Potrebna, 1, 0),
      V(RubX.VEd, 0, 0), V(RubX.Eta, 0, 0), V(RubY.Eta, 0, 0), V(betaV, 0, 0),
      V(Provjere[11].Mjerodavna, 0, 0), V(Provjere[14].Mjerodavna, 0, 0),
      V(Provjere[18].Mjerodavna, 1, 0)}},

    {"moment only",
     [](TUlaz& U) {
       U.NEd = 0;
       U.VEd = 0;
     },
     {V(Slucaj, 'A', 0), V(FTRd, 211.51e3, kN), V(MjRd, 211.51e3 * 252.5, 10 * kNm),
      V(FfRd, 0, 0), V(FTEd, 237.62e3, kN), V(NEds, 118.81e3, kN),
      V(InterakcijaVijak, 118.81 / (1.4 * 203.33), 1e-4)}},

    {"compression and moment: load case C",
     [](TUlaz& U) {
       U.NEd = 300;
       U.MEd = 10;
     },
     {V(Slucaj, 'C', 0), V(Vlak, 0, 0), V(nv, 0, 0), V(NEds, 0, 0), V(NEdg, 0, 0),
      V(Stozac.NRdc, 255.15e3, kN), V(MjRd, 40.00e6, 10 * kNm), V(FfRd, 60e3, 1e-6),
      V(betaN, 0, 0), V(fwf, 0, 0), V(BrojProvjera, 18, 0), V(BrojUpozorenja, 0, 0)}},

    // Fa = 255.15 / (1 + 0.22432) = 208.40 kN governs; FTplRd enters unreduced.
    // The anchors' row resistance is reduced for prying, but the plate, without the benefit of
    // prying, governs: FT,1-2,Rd = 2 Mpl,1,Rd / mx = 109.65 kN (219.30 kN with it).
    {"18 mm plate: the anchor-governed row resistance reduced for prying",
     [](TUlaz& U) { U.Tp = 18; },
     {V(Odvajanje, 1, 0), V(QKoef, 0.22432, 5e-6), V(StozacRed.NRdc, 255.15e3, kN),
      V(Fa, 208.40e3, kN), V(FT12Rd, 109.65e3, kN), V(FTplRd, 109.65e3, kN),
      V(FTRd, 109.65e3, kN)}},

    // The weaker of plate and column steel decides fu and betaw.
    {"S275 plate and column: fu = 430, betaw = 0.85",
     [](TUlaz& U) { U.FuP = U.FuS = 430; },
     {V(fu, 430, 0), V(betaw, 0.85, 0), V(fvwd, 233.66, 0.005)}},
    {"S355 plate and column: betaw = 0.9",
     [](TUlaz& U) { U.FuP = U.FuS = 490; },
     {V(fu, 490, 0), V(betaw, 0.9, 0), V(fvwd, 251.47, 0.005)}},
    {"S355 plate over 40 mm: fu = 470, betaw = 0.9",
     [](TUlaz& U) { U.FuP = U.FuS = 470; },
     {V(fu, 470, 0), V(betaw, 0.9, 0)}},
    {"S235 plate on an S355 column: the plate decides",
     [](TUlaz& U) { U.FuS = 490; },
     {V(fu, 360, 0), V(betaw, 0.8, 0), V(fvwd, 207.85, 0.005)}},

    // Engineering corrections, each with its hand-worked values and a joint where it decides
    // whether a check passes.
    {"MEd = 70 kNm: without prying the T-stub and the joint moment fail at 1.051",
     [](TUlaz& U) { U.MEd = 70; },
     {V(nb, 1, 0), V(Odvajanje, 0, 0), V(FTEd, 222.28e3, kN), V(FTplRd, 211.51e3, kN),
      V(MjRd, 66.61e6, 10 * kNm), V(Provjere[0].Eta, 1.051, 5e-4),
      V(Provjere[3].Eta, 1.051, 5e-4)}},
    {"3 mm flange weld: the flange force fails the weld (the row force would pass at 0.825)",
     [](TUlaz& U) { U.Af = 3; },
     {V(FTEd, 182.67e3, kN), V(FfEd, 266.69e3, kN), V(fwf, 250.42, 0.005),
      V(Provjere[17].Mjerodavna, 1, 0), V(Provjere[17].Eta, 1.205, 5e-4)}},
    {"compression with a small moment: no anchor in tension, the flange weld still applies",
     [](TUlaz& U) {
       U.NEd = 300;
       U.MEd = 25;
     },
     {V(Slucaj, 'C', 0), V(Vlak, 0, 0), V(FfEd, 19.87e3, kN), V(fwf, 8.00, 0.005),
      V(BrojProvjera, 18, 0), V(Provjere[15].Mjerodavna, 1, 0),
      V(Provjere[15].Eta, 8.00 / 207.85, 5e-5)}},
    {"uncracked concrete with splitting reinforcement: cone, pry-out and pull-out as cracked",
     [](TUlaz& U) { U.Rasp = false; },
     {V(StozacRed.NRkc0, 356.0e3, 50), V(StozacRed.NRdc, 255.15e3, kN),
      V(NRkp, 445.32e3, kN), V(StozacCp.NRkc, 470.02e3, kN),
      // Blow-out and edge failure keep the factors of the concrete.
      V(RubX.VRkc0, 179.31e3 * 2.4 / 1.7, 20), V(BrojUpozorenja, 2, 0)}},
    {"uncracked concrete with splitting reinforcement, 40 mm plate, MEd = 80 kNm: the cone "
     "fails at 1.026 (0.719 with the uncracked factor)",
     [](TUlaz& U) {
       U.Rasp = false;
       U.Tp = 40;
       U.MEd = 80;
     },
     {V(NEdg, 261.88e3, kN), V(Stozac.NRdc, 255.15e3, kN), V(Provjere[8].Eta, 1.026, 5e-4)}},
    {"uncracked concrete without splitting reinforcement keeps the uncracked factors",
     [](TUlaz& U) {
       U.Rasp = false;
       U.ArmCij = false;
     },
     {V(StozacRed.NRkc0, 508.0e3, 50), V(NRkp, 445.32e3 * 10.5 / 7.5, kN),
      V(BrojUpozorenja, 1, 0)}},
    {"head 5 mm thick: dh,ef = 6 th + d = 54 mm",
     [](TUlaz& U) { U.Th = 5; },
     {V(dhef, 54, 0), V(Ah, 1837.8, 0.05), V(NRkp, 7.5 * 1837.83 * 25, 1)}},
    {"head 3 mm thick, MEd = 80 kNm: pull-out fails at 1.123 (0.441 with the whole head)",
     [](TUlaz& U) {
       U.Th = 3;
       U.MEd = 80;
     },
     {V(dhef, 42, 0), V(Ah, 933.05, 0.005), V(NRdp, 116.63e3, kN), V(NEds, 130.94e3, kN),
      V(Provjere[7].Eta, 1.123, 5e-4)}},
    {"HEB 200 in S235: class 1 flange, plastic modulus",
     [](TUlaz&) {},
     {V(cPoj, 77.5, 1e-12), V(RazredPoj, 1, 0), V(McRd, 151.0e6, 0.05e6)}},
    {"HEA 240 in S355: class 2 flange, plastic modulus",
     [](TUlaz& U) {
       U.Profil = ProfilIzKataloga(7);
       U.FyS = 355;
       U.FuS = 490;
     },
     {V(cPoj, 95.25, 1e-12), V(RazredPoj, 2, 0), V(McRd, 355 * 744.6e3, 0.1 * 355e3)}},
    {"HEA 260 in S355: class 3 flange, elastic modulus",
     [](TUlaz& U) {
       U.Profil = ProfilIzKataloga(8);
       U.FyS = 355;
       U.FuS = 490;
     },
     {V(cPoj, 102.25, 1e-12), V(epsPoj, 0.8136, 5e-5), V(RazredPoj, 3, 0),
      V(Iy, 104.55e6, 0.005e6), V(Wely, 836.3e3, 100), V(McRd, 296.92e6, 10 * kNm),
      V(FCfcRd, 1250.19e3, 50), V(FTfcRd, 1250.19e3, 50)}},
    {"HEA 260 in S355 with 2600 kN tension: the column flange fails at 1.040 (0.946 plastic)",
     [](TUlaz& U) {
       U.Profil = ProfilIzKataloga(8);
       U.FyS = 355;
       U.FuS = 490;
       U.NEd = -2600;
       U.MEd = 0;
     },
     {V(Slucaj, 'B', 0), V(FTEd, 1300e3, 1e-6), V(Provjere[2].Eta, 1.040, 5e-4)}},
    {"6 mm plate 390 mm long: the bearing of the plate governs the anchor",
     [](TUlaz& U) {
       U.Tp = 6;
       U.Hp = 390;
     },
     {V(alfad, 35.0 / 78, 1e-12), V(k1b, 2.5, 0), V(F1vbRd, 46.52e3, kN),
      V(FvbRd, 46.52e3, kN), V(FvRd, 216.09e3, kN)}},
    {"6 mm plate 390 mm long, VEd = 230 kN: shear fails at 1.064 (0.905 without bearing)",
     [](TUlaz& U) {
       U.Tp = 6;
       U.Hp = 390;
       U.VEd = 230;
     },
     {V(FvRd, 216.09e3, kN), V(Provjere[4].Eta, 1.064, 5e-4)}},
    {"hole 27 mm, VEd = 150 kN: two anchors take shear and k1 is reduced; shear fails at 1.056",
     [](TUlaz& U) {
       U.D0 = 27;
       U.VEd = 150;
     },
     {V(nV, 2, 0), V(RupaVecaOdNormalne, 1, 0), V(k1b, 2.0, 1e-12), V(alfad, 50.0 / 81, 1e-12),
      V(F1vbRd, 213.33e3, kN), V(FvbRd, 56.03e3, kN), V(FvRd, 142.06e3, kN),
      V(Provjere[4].Eta, 1.056, 5e-4)}},

    {"no loads",
     [](TUlaz& U) { U.NEd = U.MEd = U.VEd = 0; },
     {V(Vlak, 0, 0), V(MjRd, 0, 0), V(VEdsid, 0, 0), V(InterakcijaBeton, 0, 0),
      V(InterakcijaVijak, 0, 0), V(BrojProvjera, 18, 0), V(MaxEta, 0.625, 0),
      V(BrojUpozorenja, 0, 0)}},
};

void ProvjeriSpojeve(const std::vector<TSpoj>& spojevi) {
  for (const TSpoj& s : spojevi) {
    SCOPED_TRACE(s.Naziv);
    const TRez R = Izracunaj(s.Izmjena);
    ASSERT_TRUE(R.Ok) << (R.BrojGresaka > 0 ? PorukaGreske(R.Greske[0]) : "");
    for (const TOcekivano& o : s.Ocekivano) EXPECT_NEAR(o.Polje(R), o.Vrijednost, o.Tol) << o.Ime;
  }
}

TEST(ProracunSpoja, VrijednostiPoSlucajevima) {
  ProvjeriSpojeve(Spojevi);
}

// A base plate gets no benefit of prying (6.2.6.11(2) of HRN EN 1993-1-8): with Lb <= Lb* its
// mode 1 is FT,1-2,Rd = 2 Mpl,1,Rd / mx, and FT,pl,Rd = min(FT,1-2,Rd; FT,2,Rd; FT,3,Rd). The
// prying force stays on the anchors.
TEST(ProracunSpoja, PlocaBezKoristiOdvajanja) {
  ProvjeriSpojeve({
      {"thin plate: FT,pl,Rd = FT,1-2,Rd = 103.92 kN (200.75 kN with prying)",
       TankaPloca,
       {V(Odvajanje, 1, 0), V(FT12Rd, 103.92e3, kN), V(FT2Rd, 200.75e3, kN),
        V(FTplRd, 103.92e3, kN), V(MjRd, 59.12e6, 10 * kNm), V(Provjere[0].Eta, 0.592, 5e-4)}},
      {"thin plate, MEd = 55 kNm: the plate fails at 1.157 (0.61 with prying)",
       [](TUlaz& U) {
         TankaPloca(U);
         U.MEd = 55;
       },
       {V(FTplRd, 103.92e3, kN), V(Provjere[0].Eta, 1.157, 5e-4), V(MaxEta, 1.157, 5e-4)}},
  });
}

// A grout outside 6.2.5(7) (fck,g < 0.2 fck, tg > 0.2 min(hp; bp), or tg > 50 mm with
// fck,g < fck) limits fjd = min(betaj k fcd; alfacc fck,g / gamaC); the default joint has
// betaj k fcd = 2/3 * 2.905 * 16.667 = 32.28 MPa.
TEST(ProracunSpoja, PodlivakIzvanUvjeta) {
  ProvjeriSpojeve({
      {"grout 40 MPa, 30 mm: within the conditions",
       [](TUlaz&) {},
       {V(PodlivakIzvanUvjeta, 0, 0), V(fjd, 32.28, 0.005)}},
      {"grout 4 MPa < 0.2 fck: fjd = 4 / 1.5, compression fails at 1.887 (0.872 before)",
       [](TUlaz& U) { U.FckG = 4; },
       {V(PodlivakIzvanUvjeta, 1, 0), V(fcdg, 2.667, 5e-4), V(fjd, 2.667, 5e-4),
        V(FCRd, 168.00e3, kN), V(Provjere[1].Eta, 1.887, 5e-4), V(MaxEta, 1.887, 5e-4)}},
      {"grout 90 mm > 0.2 * 300 mm: fjd = 40 / 1.5",
       [](TUlaz& U) { U.Tg = 90; },
       {V(PodlivakIzvanUvjeta, 1, 0), V(fjd, 26.67, 0.005)}},
      {"grout 60 mm, 20 MPa below the concrete: fjd = 20 / 1.5",
       [](TUlaz& U) { U.Tg = 60, U.FckG = 20; },
       {V(PodlivakIzvanUvjeta, 1, 0), V(fjd, 13.33, 0.005)}},
      {"no grout layer: the plate bears on the concrete",
       [](TUlaz& U) { U.Tg = 0, U.FckG = 0; },
       {V(PodlivakIzvanUvjeta, 0, 0), V(fjd, 32.28, 0.005)}},
  });
}

// The web weld carries the shear and the web's share of a tensile N (4.5.3.3):
// N_w = max(N; 0) (A - 2 b tf) / A, f_w,w = sqrt(V^2 + N_w^2) / (aw Lw,w); HEB 200 has
// A = 7808.1 mm2, A - 2 b tf = 1808.1 mm2 and Lw,w = 268 mm.
TEST(ProracunSpoja, VarHrptaPodNiV) {
  ProvjeriSpojeve({
      {"compression: the shear alone, 40 / (5 * 268)",
       [](TUlaz&) {},
       {V(Nww, 0, 0), V(fww, 29.85, 0.005)}},
      {"NEd = -100, MEd = 10, VEd = 20: 22.83 MPa (14.93 from the shear alone)",
       [](TUlaz& U) { U.NEd = -100, U.MEd = 10, U.VEd = 20; },
       {V(Nww, 23.16e3, kN), V(fww, 22.83, 0.005)}},
      {"NEd = -300, VEd = 150, aw = 3: 205.6 MPa (186.6 from the shear alone)",
       [](TUlaz& U) { U.NEd = -300, U.VEd = 150, U.Aw = 3; },
       {V(fww, 205.6, 0.05)}},
      {"NEd = -300 without shear, aw = 1.2: the web weld is relevant and fails at 1.039",
       [](TUlaz& U) { U.NEd = -300, U.MEd = 0, U.VEd = 0, U.Aw = 1.2; },
       {V(fww, 216.02, 0.005), V(Provjere[18].Mjerodavna, 1, 0), V(Provjere[18].Eta, 1.039, 5e-4),
        V(MaxEta, 1.039, 5e-4)}},
  });
}

// Blow-out at the y face in case B: the anchors there carry F1 = (FT,Ed + Q) / 2 >= F2 =
// (FT2 + Q) / 2, eN = (F1 - F2) / (F1 + F2) ax and psi_ec,Nb = 1 / (1 + 2 eN / (4 c1)).
TEST(ProracunSpoja, IzbojSEkscentricitetom) {
  ProvjeriSpojeve({
      {"hef = 500, foundation 2000 x 600 x 700, NEd = -100, MEd = 10: psi_ec,Nb = 0.80",
       [](TUlaz& U) {
         U.Hef = 500, U.Hf = 700, U.Hmin = 600, U.Lf = 2000, U.Bf = 600;
         U.NEd = -100, U.MEd = 10;
       },
       {V(Slucaj, 'B', 0), V(Izboj.Potrebna, 1, 0), V(Izboj.c1, 200, 0), V(Izboj.eN, 100, 1e-9),
        V(Izboj.psiecNb, 0.80, 0.005), V(Izboj.NRdcb, 296.44e3, kN)}},
      {"the same with MEd = 0: equal forces, psi_ec,Nb = 1",
       [](TUlaz& U) {
         U.Hef = 500, U.Hf = 700, U.Hmin = 600, U.Lf = 2000, U.Bf = 600;
         U.NEd = -100, U.MEd = 0;
       },
       {V(Izboj.eN, 0, 0), V(Izboj.psiecNb, 1, 0), V(Izboj.NRdcb, 370.55e3, kN)}},
  });
}

// Punching of the plate under the nut (table 3.4): Bp,Rd = 0.6 pi dm tp fu / gamaM2 with
// dm = (s + 2 s / sqrt(3)) / 2 = 38.785 mm of the M24 nut; the anchor resists tension as a bolt
// with min(Ft,Rd; Bp,Rd) = min(203.33; Bp,Rd) kN in mode 3 and in the bolt interaction.
TEST(ProracunSpoja, ProbojIspodMatice) {
  ProvjeriSpojeve({
      {"25 mm plate: Bp,Rd = 526.37 kN, Ft,Rd governs",
       [](TUlaz&) {},
       {V(BpRd, 526.37e3, kN), V(FtBpRd, 203.33e3, kN), V(FT3Rd, 406.66e3, kN)}},
      {"8 mm plate: Bp,Rd = 168.44 kN governs mode 3 and the bolt interaction (0.621 before)",
       [](TUlaz& U) { U.Tp = 8; },
       {V(BpRd, 168.44e3, kN), V(FtBpRd, 168.44e3, kN), V(SigmaFtRd, 336.88e3, kN),
        V(FT3Rd, 336.88e3, kN), V(InterakcijaVijak, 0.713, 5e-4)}},
      {"M12 under its 18 mm nut, 10 mm plate: dm = 19.392 mm, Bp,Rd = 105.27 kN",
       [](TUlaz& U) { PostaviSidro(U, 0), U.D0 = 13, U.Tp = 10; },
       {V(dm, 19.392, 5e-4), V(BpRd, 105.27e3, kN), V(FtRd, 48.56e3, kN), V(FtBpRd, 48.56e3, kN)}},
  });
}

// A cut thread (3.6.1(3) of HRN EN 1993-1-8) keeps 0.85 of the anchor's thread resistances:
// Ft,Rd = 0.85 * 0.9 * 800 * 353 / 1.25 = 172.83 kN, N_Rd,s = 0.85 * 353 * 800 / 1.5 =
// 160.03 kN and F2,vb,Rd = 0.85 * 0.248 * 800 * 353 / 1.25 = 47.62 kN; the plate's bearing
// F1,vb,Rd is no thread resistance and stays.
TEST(ProracunSpoja, RezaniNavoj) {
  const auto spoj = [](TUlaz& U) {
    U.Tp = 40, U.Hef = 600, U.Hf = 900, U.Hmin = 700, U.MEd = 100, U.VEd = 0;
    PostaviBeton(U, 4);
  };
  ProvjeriSpojeve({
      {"rolled thread: sum Ft,Rd = 406.66 kN",
       spoj,
       {V(kNavoj, 1, 0), V(SigmaFtRd, 406.66e3, kN), V(NRds, 188.27e3, kN),
        V(F2vbRd, 56.03e3, kN)}},
      {"cut thread: sum Ft,Rd = 345.66 kN",
       [](TUlaz& U) {
         U.Tp = 40, U.Hef = 600, U.Hf = 900, U.Hmin = 700, U.MEd = 100, U.VEd = 0;
         PostaviBeton(U, 4);
         U.RezaniNavoj = true;
       },
       {V(kNavoj, 0.85, 0), V(FtRd, 172.83e3, kN), V(SigmaFtRd, 345.66e3, kN),
        V(NRds, 160.03e3, kN), V(F2vbRd, 47.62e3, kN)}},
  });
  // Where the anchor's steel governs, the cut thread decides the verdict: M24 4.6 in tension
  // and shear passes rolled at 0.919 and fails cut in the steel's N-V interaction.
  TUlaz U = ZadaniUlaz();
  spoj(U);
  PostaviRazredSidra(U, 0);
  U.NEd = -100, U.MEd = 0, U.VEd = 20;
  const TRez valjani = Izracunaj(U);
  U.RezaniNavoj = true;
  const TRez rezani = Izracunaj(U);
  ASSERT_TRUE(valjani.Ok && rezani.Ok);
  EXPECT_NEAR(valjani.MaxEta, 0.919, 5e-4);
  EXPECT_NEAR(rezani.MaxEta, 1.146, 5e-4);
  EXPECT_EQ(rezani.Provjere[MjerodavnaProvjera(rezani)].Id, ipInterakcijaCelik);
}

// A column end not fitted for contact: the compression flange's weld carries
// F_c,f = M / (h - tf) - N Af / A = 60e6 / 185 + 150e3 * 3000 / 7808.1 = 381.96 kN of the
// default joint, f_w,cf = F_c,f / (af Lw,f) = 381.96e3 / (7 * 355) = 153.70 MPa against
// f_vw,d = 207.85 MPa. Its row follows the tension flange's weld and exists only then.
TEST(ProracunSpoja, KrajStupaBezKontakta) {
  TUlaz U = ZadaniUlaz();
  U.BezKontakta = true;
  const TRez R = Izracunaj(U);
  ASSERT_TRUE(R.Ok);
  EXPECT_NEAR(R.FcfEd, 381.96e3, 10);
  EXPECT_NEAR(R.fwcf, 153.70, 0.005);
  int var = -1;
  for (int i = 0; i < R.BrojProvjera; ++i)
    if (R.Provjere[i].Id == ipVarTlacnePojasnice) var = i;
  ASSERT_GT(var, 0);
  EXPECT_EQ(R.Provjere[var - 1].Id, ipVarPojasnice);
  EXPECT_EQ(R.Provjere[var].Naziv, "Var tlačne pojasnice");
  EXPECT_TRUE(R.Provjere[var].Mjerodavna);
  EXPECT_NEAR(R.Provjere[var].Eta, 0.740, 5e-4);
  EXPECT_EQ(Izracunaj(ZadaniUlaz()).BrojProvjera + 1, R.BrojProvjera);
  // A thin weld makes it the governing check.
  U.Af = 4;
  const TRez tanki = Izracunaj(U);
  ASSERT_TRUE(tanki.Ok);
  EXPECT_EQ(tanki.Provjere[MjerodavnaProvjera(tanki)].Id, ipVarTlacnePojasnice);
  EXPECT_GT(tanki.MaxEta, 1.0);
  // Tension on the whole section leaves the compression flange's weld without load.
  U.Af = 7, U.NEd = -300, U.MEd = 5;
  const TRez vlak = Izracunaj(U);
  ASSERT_TRUE(vlak.Ok);
  EXPECT_LT(vlak.FcfEd, 0);
  EXPECT_FALSE(vlak.Provjere[var].Mjerodavna);
}

// The anchor's conditions of use: hmin / hf, smin / s with s = min(2 ax; 2 ay) = 200 mm and
// cmin / c with c = min(Lf / 2 - ax; Bf / 2 - ay) = 540 mm of the default joint; the largest
// governs, a tie the first in the order hmin, smin, cmin, and 0 leaves a term out.
TEST(ProracunSpoja, UvjetiPrimjeneSidra) {
  struct {
    const char* Naziv;
    double Hf, Smin, Cmin;
    int Mjerodavan;
    double Ed, Rd, Eta;
  } redovi[] = {
      {"default: hmin 500 / hf 800", 800, 0, 0, usHmin, 500, 800, 0.625},
      {"smin 250 / s 200 governs", 800, 250, 0, usSmin, 250, 200, 1.25},
      {"cmin 600 / c 540 governs", 800, 100, 600, usCmin, 600, 540, 600.0 / 540},
      {"tie of hmin and smin: hmin", 800, 125, 0, usHmin, 500, 800, 0.625},
      {"tie of smin and cmin: smin", 800, 150, 405, usSmin, 150, 200, 0.75},
      {"hf 460 < hmin 500 fails", 460, 0, 0, usHmin, 500, 460, 500.0 / 460},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Naziv);
    TUlaz U = ZadaniUlaz();
    U.Hf = r.Hf, U.Smin = r.Smin, U.Cmin = r.Cmin;
    U.ArmCij = true;
    const TRez R = Izracunaj(U);
    ASSERT_TRUE(R.Ok);
    EXPECT_EQ(R.UvjetMjerodavan, r.Mjerodavan);
    const TProvjera& p = R.Provjere[R.BrojProvjera - 1];
    EXPECT_EQ(p.Id, ipUvjetiPrimjene);
    EXPECT_TRUE(p.Mjerodavna);
    EXPECT_NEAR(p.Ed, r.Ed, 1e-9);
    EXPECT_NEAR(p.Rd, r.Rd, 1e-9);
    EXPECT_NEAR(p.Eta, r.Eta, 1e-9);
    EXPECT_EQ(R.MaxEta > 1, r.Eta > 1);
  }
}

// Room for the washer, nut and wrench: ax - h/2 - sqrt(2) af >= 0.75 s + 10 mm, with s the
// nut's across-flats size; a joint short of it gets the warning that disqualifies it in the
// design search and makes its verdict conditional.
TEST(ProracunSpoja, MjestoZaKljuc) {
  struct {
    const char* Naziv;
    void (*Izmjena)(TUlaz&);
    bool Upozorenje;
  } redovi[] = {
      // HEB 200, af 7: weld toe at 109.90 mm; M24 nut s = 36: 37 mm needed
      {"default ax 160: 50.10 mm", [](TUlaz&) {}, false},
      {"ax 147: 37.10 mm", [](TUlaz& U) { U.Ax = 147; }, false},
      {"ax 146.8: 36.90 mm", [](TUlaz& U) { U.Ax = 146.8; }, true},
      // M12, s = 18: 23.5 mm needed from the weld toe
      {"M12, ax 133.5", [](TUlaz& U) { PostaviSidro(U, 0), U.D0 = 13, U.Ax = 133.5; }, false},
      {"M12, ax 133.3", [](TUlaz& U) { PostaviSidro(U, 0), U.D0 = 13, U.Ax = 133.3; }, true},
      // HEB 300 (h = 300), af 7: weld toe at 159.90 mm; M30 nut s = 46: 44.5 mm needed
      {"HEB 300, M30, ax 204.5",
       [](TUlaz& U) { PostaviProfil(U, 27), PostaviSidro(U, 5), U.D0 = 33, U.Ax = 204.5; }, false},
      {"HEB 300, M30, ax 204.3",
       [](TUlaz& U) { PostaviProfil(U, 27), PostaviSidro(U, 5), U.D0 = 33, U.Ax = 204.3; }, true},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.Naziv);
    TUlaz U = ZadaniUlaz();
    U.Hp = 600, U.Bp = 400;
    r.Izmjena(U);
    const TRez R = Izracunaj(U);
    ASSERT_TRUE(R.Ok) << (R.BrojGresaka > 0 ? PorukaGreske(R.Greske[0]) : "");
    EXPECT_EQ((R.VrsteUpozorenja & Bit(vuMjestoZaKljuc)) != 0, r.Upozorenje);
  }
  EXPECT_EQ(PresudaSpoja(0.5, Bit(vuMjestoZaKljuc)), TPresuda::ZadovoljavaUzUvjete);
}

// A hole above the normal clearance hole of EN 1090-2, table 11, reduces k1 by 0.8.
TEST(ProracunSpoja, NormalnaRupaUPlociLezanja) {
  ProvjeriSpojeve({
      {"M12 in a 13 mm hole: normal",
       [](TUlaz& U) { PostaviSidro(U, 0), U.D0 = 13; },
       {V(d0Normalna, 13, 0), V(RupaVecaOdNormalne, 0, 0), V(k1b, 2.5, 0)}},
      {"M12 in a 14 mm hole: larger than normal (d + 1), k1 = 0.8 * 2.5",
       [](TUlaz& U) { PostaviSidro(U, 0), U.D0 = 14; },
       {V(d0Normalna, 13, 0), V(RupaVecaOdNormalne, 1, 0), V(k1b, 2.0, 1e-12)}},
      {"M24 in a 26 mm hole: normal",
       [](TUlaz&) {},
       {V(d0Normalna, 26, 0), V(RupaVecaOdNormalne, 0, 0)}},
      {"M27 in a 30 mm hole: normal",
       [](TUlaz& U) { PostaviSidro(U, 4), U.D0 = 30; },
       {V(d0Normalna, 30, 0), V(RupaVecaOdNormalne, 0, 0)}},
  });
}

// The rows of a joint with tension: every identity in its order with its name, standard and
// unit, which of them apply to the default joint, and the largest utilisation.
TEST(ProracunSpoja, RedoviProvjeraZadanogSpoja) {
  struct {
    TIdProvjere Id;
    const char* Naziv;
    const char* Norma;
    const char* Jedinica;
    bool Mjerodavna;
  } const redovi[] = {
      {ipTElementVlak, "Ploča i sidra - T-element u vlaku", "HRN EN 1993-1-8", "kN", true},
      {ipTlak, "Beton i ploča u tlaku", "HRN EN 1993-1-8", "kN", true},
      {ipPojasnicaVlak, "Pojasnica stupa u vlaku", "HRN EN 1993-1-8", "kN", true},
      {ipMomentSpoja, "Moment nosivosti spoja", "HRN EN 1993-1-8", "kNm", true},
      {ipPosmik, "Posmik - trenje i sidra", "HRN EN 1993-1-8", "kN", true},
      {ipSidroPosmikVlak, "Sidro: posmik + vlak", "HRN EN 1993-1-8", "-", true},
      {ipSidroCelikVlak, "Sidro: slom čelika, vlak", "HRN EN 1992-4", "kN", true},
      {ipCupanje, "Čupanje sidra", "HRN EN 1992-4", "kN", true},
      {ipStozac, "Slom betonskog stošca", "HRN EN 1992-4", "kN", true},
      {ipCijepanje, "Cijepanje betona", "HRN EN 1992-4", "kN", false},
      {ipIzboj, "Izboj bočne strane", "HRN EN 1992-4", "kN", false},
      {ipSidroCelikPosmik, "Sidro: slom čelika, posmik", "HRN EN 1992-4", "kN", true},
      {ipOdlom, "Odlom betona iza sidra", "HRN EN 1992-4", "kN", true},
      {ipRubX, "Slom ruba betona, smjer x", "HRN EN 1992-4", "kN", true},
      {ipRubY, "Slom ruba betona, smjer y", "HRN EN 1992-4", "kN", true},
      {ipInterakcijaCelik, "Interakcija N-V, čelik", "HRN EN 1992-4", "-", true},
      {ipInterakcijaBeton, "Interakcija N-V, beton", "HRN EN 1992-4", "-", true},
      {ipVarPojasnice, "Var pojasnice", "HRN EN 1993-1-8", "MPa", true},
      // the compression flange's weld has a row only for a column end not fitted for contact
      {ipVarHrpta, "Var hrpta", "HRN EN 1993-1-8", "MPa", true},
      {ipUvjetiPrimjene, "Uvjeti primjene sidra", "HRN EN 1992-4", "mm", true},
  };
  TRez R;
  Proracun(ZadaniUlaz(), R);
  ASSERT_EQ(R.BrojProvjera, 20);
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i + 1);
    const TProvjera& P = R.Provjere[i];
    EXPECT_EQ(P.Id, redovi[i].Id);
    EXPECT_EQ(P.Naziv, redovi[i].Naziv);
    EXPECT_EQ(P.Norma, redovi[i].Norma);
    EXPECT_EQ(P.Jedinica, redovi[i].Jedinica);
    EXPECT_EQ(P.Mjerodavna, redovi[i].Mjerodavna);
  }
  // Display units: kN, kNm, MPa and ratios against 1.
  EXPECT_NEAR(R.Provjere[3].Ed, 60, 1e-9);
  EXPECT_NEAR(R.Provjere[3].Rd, 69.47, 0.005);
  EXPECT_NEAR(R.Provjere[8].Rd, 255.15, 0.005);
  EXPECT_NEAR(R.Provjere[16].Ed, 0.8716, 1e-4);
  EXPECT_EQ(R.Provjere[16].Rd, 1.0);
  EXPECT_NEAR(R.Provjere[17].Ed, 107.32, 0.005);
  EXPECT_NEAR(R.Provjere[17].Eta, 0.516, 5e-4);
  EXPECT_NEAR(R.Provjere[0].Eta, 0.864, 5e-4);
  EXPECT_NEAR(R.Provjere[3].Eta, 0.864, 5e-4);
  EXPECT_NEAR(R.Provjere[16].Eta, 0.872, 5e-4);
  EXPECT_EQ(R.MaxEta, R.Provjere[16].Eta);
  // hmin / hf = 500 / 800 with neither smin nor cmin given.
  EXPECT_EQ(R.Provjere[19].Ed, 500);
  EXPECT_EQ(R.Provjere[19].Rd, 800);
  EXPECT_EQ(R.Provjere[19].Eta, 0.625);

  // Lb = 261.75 mm > Lb* = 187.2 mm: no prying, so only the rigid-plate warning.
  ASSERT_EQ(R.BrojUpozorenja, 1);
  EXPECT_EQ(R.Upozorenja[0], UpozorenjePloce);
}

// Rows 1 and 3 exist only with tension; the later rows move up.
TEST(ProracunSpoja, BezVlakaOsamnaestRedova) {
  // Pure compression: only compression and, with shear, the shear rows apply.
  struct {
    const char* Naziv;
    double VEd;
    std::vector<int> Mjerodavni;  // 0-based rows of the 18
  } const slucajevi[] = {
      {"with shear", 40, {0, 2, 3, 9, 10, 11, 12, 16, 17}},
      {"without shear", 0, {0, 17}},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.Naziv);
    TUlaz U = ZadaniUlaz();
    U.MEd = 0;
    U.VEd = s.VEd;
    TRez R;
    Proracun(U, R);
    EXPECT_EQ(R.Slucaj, 'C');
    ASSERT_EQ(R.BrojProvjera, 18);
    EXPECT_EQ(R.Provjere[0].Naziv, "Beton i ploča u tlaku");
    EXPECT_EQ(R.Provjere[1].Naziv, "Moment nosivosti spoja");
    EXPECT_EQ(R.Provjere[16].Naziv, "Var hrpta");
    EXPECT_EQ(R.Provjere[17].Naziv, "Uvjeti primjene sidra");
    std::vector<int> mjerodavni;
    for (int i = 0; i < 18; ++i)
      if (R.Provjere[i].Mjerodavna) mjerodavni.push_back(i);
    EXPECT_EQ(mjerodavni, s.Mjerodavni);
    if (s.VEd == 0) {
      EXPECT_EQ(R.MaxEta, std::max(R.Provjere[0].Eta, R.Provjere[17].Eta));
    }
  }
}

const char* const UpozorenjeDebljinePodlivke =
    "Debljina podlivke veća je od 0,2 min(hp; bp): koeficijent betaj = 2/3 nije pokriven i "
    "podlivku treba zasebno provjeriti.";
const char* const UpozorenjeCvrstocePodlivke =
    "Čvrstoća podlivke manja je od 0,2 fck: koeficijent betaj = 2/3 nije pokriven i podlivku "
    "treba zasebno provjeriti.";
const char* const UpozorenjePodlivke50 =
    "Podlivka je deblja od 50 mm, a čvrstoća podlivke manja je od čvrstoće betona: koeficijent "
    "betaj = 2/3 nije pokriven i podlivku treba zasebno provjeriti (HRN EN 1993-1-8, 6.2.5).";
const char* const UpozorenjeTankeGlave =
    "dh > 6 th + d: za proračun čupanja glava je previše tanka (HRN EN 1992-4).";
const char* const UpozorenjeRaspucalog =
    "Cijepanje se ne provjerava zbog armature, pa su stožac, odlom i čupanje računati kao za "
    "raspucali beton (HRN EN 1992-4, 7.2.1.7).";

// The warning on a grout thicker than 50 mm follows the grout-strength warning; the warning on
// cracked factors for splitting reinforcement is the last of the input warnings.
TEST(ProracunSpoja, UpozorenjaPodlivkeIRaspucalogBetona) {
  struct {
    const char* Naziv;
    void (*Izmjena)(TUlaz&);
    std::vector<std::string> Upozorenja;
  } const slucajevi[] = {
      {"grout 51 mm weaker than the concrete",
       [](TUlaz& U) { U.Tg = 51, U.FckG = 20; },
       {UpozorenjePodlivke50, UpozorenjePloce}},
      {"grout exactly 50 mm", [](TUlaz& U) { U.Tg = 50, U.FckG = 20; }, {UpozorenjePloce}},
      {"grout 51 mm as strong as the concrete",
       [](TUlaz& U) { U.Tg = 51, U.FckG = 25; },
       {UpozorenjePloce}},
      {"all three grout warnings",
       [](TUlaz& U) { U.Tg = 61, U.FckG = 4; },
       {UpozorenjeDebljinePodlivke, UpozorenjeCvrstocePodlivke, UpozorenjePodlivke50,
        UpozorenjePloce}},
      {"uncracked concrete with splitting reinforcement",
       [](TUlaz& U) { U.Rasp = false; },
       {UpozorenjeRaspucalog, UpozorenjePloce}},
      {"thin head and uncracked concrete with splitting reinforcement",
       [](TUlaz& U) { U.Rasp = false, U.Th = 5; },
       {UpozorenjeTankeGlave, UpozorenjeRaspucalog, UpozorenjePloce}},
      {"uncracked concrete without splitting reinforcement",
       [](TUlaz& U) { U.Rasp = false, U.ArmCij = false; },
       {UpozorenjePloce}},
      {"cracked concrete with splitting reinforcement", [](TUlaz&) {}, {UpozorenjePloce}},
  };
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.Naziv);
    const TRez R = Izracunaj(s.Izmjena);
    ASSERT_TRUE(R.Ok);
    const std::vector<std::string> upozorenja(R.Upozorenja.begin(),
                                              R.Upozorenja.begin() + R.BrojUpozorenja);
    EXPECT_EQ(upozorenja, s.Upozorenja);
  }
}

// The hole warning comes after the input warnings and before the closing two.
TEST(ProracunSpoja, RedoslijedUpozorenja) {
  TUlaz U = ZadaniUlaz();
  U.D0 = 27;
  U.Ay = 25;  // w = 50 < 2.2 d0
  U.Tp = 20;  // thin enough for prying
  TRez R;
  Proracun(U, R);
  ASSERT_TRUE(R.Ok);
  ASSERT_EQ(R.BrojUpozorenja, 4);
  EXPECT_EQ(R.Upozorenja[0], "Razmak sidara w < 2,2 d0 (HRN EN 1993-1-8, tablica 3.3).");
  EXPECT_EQ(R.Upozorenja[1], UpozorenjeRupe);
  EXPECT_EQ(R.Upozorenja[2], UpozorenjePloce);
  EXPECT_EQ(R.Upozorenja[3], UpozorenjeOdvajanja);
}

// A thin plate develops a prying force; every anchor check carries the row force plus Q, and
// the anchor-governed row resistance is reduced by 1 + Q/FTEd.
TEST(ProracunSpoja, SilaOdvajanjaNaSidrima) {
  struct {
    const char* Naziv;
    double NEd, MEd;
  } const slucajevi[] = {{"case A", 150, 60}, {"case B", -200, 10}};
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.Naziv);
    TUlaz U = ZadaniUlaz();
    U.Tp = 12;
    U.NEd = s.NEd;
    U.MEd = s.MEd;
    TRez R;
    Proracun(U, R);
    ASSERT_TRUE(R.Ok);
    ASSERT_TRUE(R.Odvajanje);
    ASSERT_GT(R.Q, 0);
    EXPECT_DOUBLE_EQ(R.NEds, (R.FTEd + R.Q) / 2);
    if (R.Slucaj == 'B')
      EXPECT_DOUBLE_EQ(R.NEdg, R.FTEd + R.FT2 + 2 * R.Q);
    else
      EXPECT_DOUBLE_EQ(R.NEdg, R.FTEd + R.Q);
    const double Fa =
        R.Slucaj == 'B' ? R.Stozac.NRdc * R.FTEd / (R.FTEd + R.FT2) : R.StozacRed.NRdc;
    EXPECT_LE(R.FTRd, Fa / (1 + R.QKoef) * (1 + 1e-12));
    EXPECT_EQ(R.Upozorenja[R.BrojUpozorenja - 1], UpozorenjeOdvajanja);
  }
}

// A tension beyond the steel resistance leaves the anchor no bending resistance: the shear
// row fails with 99 and the interaction is capped.
TEST(ProracunSpoja, PrekoraceniVlakPonistavaOtpornostNaPosmik) {
  TUlaz U = ZadaniUlaz();
  U.NEd = -1000;
  U.MEd = 0;
  TRez R;
  Proracun(U, R);
  ASSERT_TRUE(R.Ok);
  ASSERT_GT(R.NEds, R.NRds);
  EXPECT_EQ(R.MRks, 0);
  EXPECT_EQ(R.VRds, 0);
  EXPECT_EQ(R.betaVs, 99);
  EXPECT_EQ(R.InterakcijaCelik, 99);
  EXPECT_EQ(R.Provjere[11].Eta, 99);
  EXPECT_EQ(R.MaxEta, 99);
}

}  // namespace
