// Whole joints through Proracun: the anchors in tension, the joint moment resistance, shear,
// concrete edge failure, interactions, welds, the closing warnings and the check rows, for the
// default joint and for the variations that reach the other branches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Katalozi.h"
#include "Proracun.h"

namespace {

// One expectation checked with EXPECT_NEAR: a printable name, an accessor into TRez, the expected
// value and its absolute tolerance.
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

// One joint: a label, a change applied to the default input, and the TRez fields to check. Fields
// not listed are left unchecked.
struct TSpoj {
  const char* Naziv;
  void (*Izmjena)(TUlaz&);
  std::vector<TOcekivano> Ocekivano;
};

// Warnings are compared verbatim, so these texts must match Proracun character for character.
const char* const UpozorenjeRupe =
    "Rupa u ploci veca je od dopustene (HRN EN 1992-4, tablica 6.1): posmik preuzima samo red "
    "od 2 sidra.";
const char* const UpozorenjePloce =
    "Ploca se u podrucju vlaka ne ponasa elasticno: pretpostavka krute ploce iz HRN EN 1992-4 "
    "nije zadovoljena - povecati debljinu ploce.";
const char* const UpozorenjeOdvajanja =
    "Moguce su sile odvajanja (Lb <= Lb*): sidra su provjerena na silu uvecanu za elasticno "
    "procijenjenu silu odvajanja Q.";

// Every joint starts from ZadaniUlaz, so each case changes only what it names.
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
// Results are in N and Nmm. Half of 0.01 kN is 5 N, and half of 0.001 kNm is 500 Nmm; for moments
// given to 0.01 kNm the tolerance is 10 * kNm = 5000 Nmm.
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
      V(FTRd, 255.15e3, kN), V(MjRd, 83.81e6, 10 * kNm),
      // Shear.
      V(FfRd, 30e3, 1e-6), V(alfav, 0.6, 0), V(alfabc, 0.248, 1e-12), V(F1vbRd, 135.55e3, kN),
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
      V(Lwf, 355, 0), V(Lww, 268, 0), V(fwf, 73.51, 0.005), V(fww, 29.85, 0.005),
      V(MEdp, 9.514e6, kNm), V(Melp, 3.672e6, kNm),
      // Rows.
      V(BrojProvjera, 19, 0), V(BrojUpozorenja, 2, 0), V(MaxEta, 0.872, 5e-4)}},

    {"700 x 700 foundation: reduced depth of the row, blow-out at x, edge failure",
     [](TUlaz& U) { U.Lf = U.Bf = 700; },
     {V(StozacRed.Umanjen, 1, 0), V(StozacRed.hef, 340, 1e-9), V(StozacRed.NRkc, 106.66e3, kN),
      V(Izboj.Potrebna, 1, 0), V(RubX.c1Zad, 190, 0), V(RubX.c21, 250, 0), V(RubX.Uski, 0, 0),
      V(RubX.VRdc, 37.75e3, kN), V(RubX.Eta, 1.060, 5e-4), V(betaV, 1.060, 5e-4)}},

    {"load case B: all four anchors, group cone with eccentricity",
     [](TUlaz& U) {
       // A negative NEd is tension; together with a small moment it puts both anchor rows in
       // tension, giving load case B.
       U.NEd = -200;
       U.MEd = 10;
     },
     {V(Slucaj, 'B', 0), V(FTEd, 131.25e3, kN), V(FT2, 68.75e3, kN), V(nv, 4, 0),
      V(Stozac.eN, 50, 1e-9), V(Stozac.lx, 1400, 1e-9), V(Stozac.ly, 1400, 1e-9),
      V(Stozac.psiecN, 0.9231, 5e-5), V(Stozac.NRdc, 289.24e3, kN), V(NEds, 65.63e3, kN),
      V(NEdg, 200e3, kN), V(FTRd, 189.82e3, kN), V(z, 320, 1e-9), V(MjRd, 14.46e6, 10 * kNm),
      V(FfRd, 0, 0), V(BrojProvjera, 19, 0)}},

    {"800 x 800 foundation without splitting reinforcement: splitting required",
     [](TUlaz& U) {
       // Case B on an 800 mm foundation without splitting reinforcement reduces the cone depth to
       // 200 mm and makes the splitting check required.
       U.NEd = -200;
       U.MEd = 10;
       U.Lf = U.Bf = 800;
       U.ArmCij = false;
     },
     {V(Cijepanje, 1, 0), V(Stozac.Umanjen, 1, 0), V(Stozac.hef, 200, 1e-9),
      V(psihsp, 1.322, 5e-4), V(NRksp0, 125.87e3, kN), V(NRdsp, 158.89e3, kN)}},

    {"700 x 600 foundation: blow-out at both faces, x governs",
     [](TUlaz& U) {
       // Narrowing both plan dimensions brings both faces close enough for blow-out, and x
       // governs.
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
       // A narrow y dimension with both rows in tension puts one anchor of each row at the y face,
       // so n is 2 at spacing 320.
       U.Bf = 600;
       U.NEd = -200;
       U.MEd = 10;
     },
     {V(Izboj.Potrebna, 1, 0), V(Izboj.n, 2, 0), V(Izboj.s2, 320, 0),
      V(Izboj.NEd, 100e3, kN)}},

    {"hole larger than the table: one row takes the shear",
     [](TUlaz& U) { U.D0 = 27; },
     {V(nV, 2, 0), V(VEds, 20e3, 0), V(StozacCp.lx, 1140, 1e-9), V(VRkcp, 765.46e3, kN),
      V(RubY.s2, 0, 0), V(RubY.VEd, 20e3, 0), V(BrojUpozorenja, 3, 0)}},

    {"thin strong grout: shear without lever arm",
     [](TUlaz& U) {
       // A 12 mm grout with FckG of 30 removes the lever arm; the next case, at 29, keeps it. The
       // boundary lies between 29 and 30 MPa for this grout.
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
       // Class 4.6 changes gamaMsV to fub/fyb = 400/240 ≈ 1.667 and k6 to 0.6, and the 59 mm
       // embedment changes gamaMsN and k8.
       U.Fub = 400;
       U.Fyb = 240;
       U.Hef = 59;
     },
     {V(gamaMsV, 400.0 / 240, 1e-12), V(k6, 0.6, 0), V(gamaMsN, 2, 1e-12), V(k8, 1, 0)}},

    {"friction deducted and larger than the shear: anchors free of shear",
     [](TUlaz& U) {
       // With friction deducted and VEd of 20 kN below the default FfRd of 30 kN, the anchors
       // carry no shear. The steel shear row (11) and the y edge row (14) then stop applying,
       // while the web weld row (18) still applies.
       U.Trenje = true;
       U.VEd = 20;
     },
     {V(VEdsid, 0, 0), V(VEds, 0, 0), V(betaVs, 0, 0), V(RubX.Potrebna, 1, 0),
      V(RubX.VEd, 0, 0), V(RubX.Eta, 0, 0), V(RubY.Eta, 0, 0), V(betaV, 0, 0),
      V(Provjere[11].Mjerodavna, 0, 0), V(Provjere[14].Mjerodavna, 0, 0),
      V(Provjere[18].Mjerodavna, 1, 0)}},

    {"moment only",
     [](TUlaz& U) {
       // With no axial force or shear, the joint moment resistance equals FTRd times the lever
       // arm: 255.15 kN * 252.5 mm ≈ 64.43 kNm.
       U.NEd = 0;
       U.VEd = 0;
     },
     {V(Slucaj, 'A', 0), V(FTRd, 255.15e3, kN), V(MjRd, 255.15e3 * 252.5, 10 * kNm),
      V(FfRd, 0, 0), V(FTEd, 237.62e3, kN), V(NEds, 118.81e3, kN),
      V(InterakcijaVijak, 118.81 / (1.4 * 203.33), 1e-4)}},

    {"compression and moment: load case C",
     [](TUlaz& U) {
       // A compressive NEd of 300 kN with 10 kNm leaves no tension side, so the two tension-only
       // rows drop and 17 rows remain.
       U.NEd = 300;
       U.MEd = 10;
     },
     {V(Slucaj, 'C', 0), V(Vlak, 0, 0), V(nv, 0, 0), V(NEds, 0, 0), V(NEdg, 0, 0),
      V(Stozac.NRdc, 255.15e3, kN), V(MjRd, 40.00e6, 10 * kNm), V(FfRd, 60e3, 1e-6),
      V(betaN, 0, 0), V(fwf, 0, 0), V(BrojProvjera, 17, 0), V(BrojUpozorenja, 0, 0)}},

    // Fa = 255.15 / (1 + 0.22432) = 208.40 kN governs; FTplRd enters unreduced.
    {"18 mm plate: the anchor-governed row resistance reduced for prying",
     [](TUlaz& U) { U.Tp = 18; },
     {V(Odvajanje, 1, 0), V(QKoef, 0.22432, 5e-6), V(StozacRed.NRdc, 255.15e3, kN),
      V(FTplRd, 219.30e3, kN), V(FTRd, 208.40e3, kN)}},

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

    {"no loads",
     [](TUlaz& U) { U.NEd = U.MEd = U.VEd = 0; },
     {V(Vlak, 0, 0), V(MjRd, 0, 0), V(VEdsid, 0, 0), V(InterakcijaBeton, 0, 0),
      V(InterakcijaVijak, 0, 0), V(BrojProvjera, 17, 0), V(MaxEta, 0, 0),
      V(BrojUpozorenja, 0, 0)}},
};

// Every joint must compute without error. The first error message is printed if one occurs, and
// each failing expectation names its field.
TEST(ProracunSpoja, VrijednostiPoSlucajevima) {
  for (const TSpoj& s : Spojevi) {
    SCOPED_TRACE(s.Naziv);
    const TRez R = Izracunaj(s.Izmjena);
    ASSERT_TRUE(R.Ok) << (R.BrojGresaka > 0 ? R.Greske[0] : "");
    for (const TOcekivano& o : s.Ocekivano) EXPECT_NEAR(o.Polje(R), o.Vrijednost, o.Tol) << o.Ime;
  }
}

// The rows of a joint with tension: names, standards and units in their order, which of them
// apply to the default joint, and the largest utilisation.
TEST(ProracunSpoja, RedoviProvjeraZadanogSpoja) {
  // The 19 rows of a joint with tension, in the calculation's order. Splitting and blow-out do not
  // apply to the default joint.
  struct {
    const char* Naziv;
    const char* Norma;
    const char* Jedinica;
    bool Mjerodavna;
  } const redovi[] = {
      {"Ploca i sidra - T-element u vlaku", "HRN EN 1993-1-8", "kN", true},
      {"Beton i ploca u tlaku", "HRN EN 1993-1-8", "kN", true},
      {"Pojasnica stupa u vlaku", "HRN EN 1993-1-8", "kN", true},
      {"Moment nosivosti spoja", "HRN EN 1993-1-8", "kNm", true},
      {"Posmik - trenje i sidra", "HRN EN 1993-1-8", "kN", true},
      {"Sidro: posmik + vlak", "HRN EN 1993-1-8", "-", true},
      {"Sidro: slom celika, vlak", "HRN EN 1992-4", "kN", true},
      {"Cupanje sidra", "HRN EN 1992-4", "kN", true},
      {"Slom betonskog stosca", "HRN EN 1992-4", "kN", true},
      {"Cijepanje betona", "HRN EN 1992-4", "kN", false},
      {"Izboj bocne strane", "HRN EN 1992-4", "kN", false},
      {"Sidro: slom celika, posmik", "HRN EN 1992-4", "kN", true},
      {"Odlom betona iza sidra", "HRN EN 1992-4", "kN", true},
      {"Slom ruba betona, smjer x", "HRN EN 1992-4", "kN", true},
      {"Slom ruba betona, smjer y", "HRN EN 1992-4", "kN", true},
      {"Interakcija N-V, celik", "HRN EN 1992-4", "-", true},
      {"Interakcija N-V, beton", "HRN EN 1992-4", "-", true},
      {"Var pojasnice", "HRN EN 1993-1-8", "MPa", true},
      {"Var hrpta", "HRN EN 1993-1-8", "MPa", true},
  };
  TRez R;
  Proracun(ZadaniUlaz(), R);
  ASSERT_EQ(R.BrojProvjera, 19);
  for (int i = 0; i < 19; ++i) {
    SCOPED_TRACE(i + 1);
    const TProvjera& P = R.Provjere[i];
    EXPECT_EQ(P.Naziv, redovi[i].Naziv);
    EXPECT_EQ(P.Norma, redovi[i].Norma);
    EXPECT_EQ(P.Jedinica, redovi[i].Jedinica);
    EXPECT_EQ(P.Mjerodavna, redovi[i].Mjerodavna);
  }
  // Display units: kN, kNm, MPa and ratios against 1.
  EXPECT_NEAR(R.Provjere[3].Ed, 60, 1e-9);
  // Rows carry display units, so MjRd of 83.81e6 Nmm appears as 83.81 kNm.
  EXPECT_NEAR(R.Provjere[3].Rd, 83.81, 0.005);
  // The cone row shows StozacRed.NRdc of 255.15e3 N as 255.15 kN.
  EXPECT_NEAR(R.Provjere[8].Rd, 255.15, 0.005);
  // Interaction rows are ratios measured against a resistance of exactly 1.
  EXPECT_NEAR(R.Provjere[16].Ed, 0.8716, 1e-4);
  EXPECT_EQ(R.Provjere[16].Rd, 1.0);
  EXPECT_NEAR(R.Provjere[17].Ed, 73.51, 0.005);
  // The concrete interaction (0.8716) governs the default joint, so MaxEta is exactly its eta.
  EXPECT_NEAR(R.Provjere[16].Eta, 0.872, 5e-4);
  EXPECT_EQ(R.MaxEta, R.Provjere[16].Eta);

  // The default joint raises only the two closing warnings, plate then prying.
  ASSERT_EQ(R.BrojUpozorenja, 2);
  EXPECT_EQ(R.Upozorenja[0], UpozorenjePloce);
  EXPECT_EQ(R.Upozorenja[1], UpozorenjeOdvajanja);
}

// Rows 1 and 3 exist only with tension; the later rows move up.
TEST(ProracunSpoja, BezVlakaSedamnaestRedova) {
  // Pure compression: only compression and, with shear, the shear rows apply.
  struct {
    const char* Naziv;
    double VEd;
    std::vector<int> Mjerodavni;  // 0-based rows of the 17
  } const slucajevi[] = {
      {"with shear", 40, {0, 2, 3, 9, 10, 11, 12, 16}},
      {"without shear", 0, {0}},
  };
  // With MEd set to zero, the default axial force leaves no tension side, giving case C.
  for (const auto& s : slucajevi) {
    SCOPED_TRACE(s.Naziv);
    TUlaz U = ZadaniUlaz();
    U.MEd = 0;
    U.VEd = s.VEd;
    TRez R;
    Proracun(U, R);
    EXPECT_EQ(R.Slucaj, 'C');
    ASSERT_EQ(R.BrojProvjera, 17);
    EXPECT_EQ(R.Provjere[0].Naziv, "Beton i ploca u tlaku");
    EXPECT_EQ(R.Provjere[1].Naziv, "Moment nosivosti spoja");
    EXPECT_EQ(R.Provjere[16].Naziv, "Var hrpta");
    std::vector<int> mjerodavni;
    for (int i = 0; i < 17; ++i)
      if (R.Provjere[i].Mjerodavna) mjerodavni.push_back(i);
    EXPECT_EQ(mjerodavni, s.Mjerodavni);
    // Without shear only the compression row applies, so it alone sets MaxEta.
    if (s.VEd == 0) {
      EXPECT_EQ(R.MaxEta, R.Provjere[0].Eta);
    }
  }
}

// The hole warning comes after the input warnings and before the closing two.
TEST(ProracunSpoja, RedoslijedUpozorenja) {
  // A 27 mm hole exceeds the table limit, and Ay of 25 gives w = 50 mm, below 2.2 * 27 = 59.4 mm.
  // Together these raise all four warnings.
  TUlaz U = ZadaniUlaz();
  U.D0 = 27;
  U.Ay = 25;  // w = 50 < 2.2 d0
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
    // A 12 mm plate is thin enough to develop a prying force in both load cases.
    U.Tp = 12;
    U.NEd = s.NEd;
    U.MEd = s.MEd;
    TRez R;
    Proracun(U, R);
    ASSERT_TRUE(R.Ok);
    ASSERT_TRUE(R.Odvajanje);
    ASSERT_GT(R.Q, 0);
    // Each of the two anchors in the governing row carries half of the row force plus Q.
    EXPECT_DOUBLE_EQ(R.NEds, (R.FTEd + R.Q) / 2);
    // In case B both rows are in tension, so the group carries both row forces and Q once per row.
    if (R.Slucaj == 'B')
      EXPECT_DOUBLE_EQ(R.NEdg, R.FTEd + R.FT2 + 2 * R.Q);
    else
      EXPECT_DOUBLE_EQ(R.NEdg, R.FTEd + R.Q);
    // In case B the anchor-governed resistance is the group cone's share in proportion
    // FTEd/(FTEd+FT2). In case A it is the row cone.
    const double Fa =
        R.Slucaj == 'B' ? R.Stozac.NRdc * R.FTEd / (R.FTEd + R.FT2) : R.StozacRed.NRdc;
    // FTRd may fall below the reduced Fa because another resistance can govern. The factor 1 +
    // 1e-12 absorbs rounding.
    EXPECT_LE(R.FTRd, Fa / (1 + R.QKoef) * (1 + 1e-12));
    EXPECT_EQ(R.Upozorenja[R.BrojUpozorenja - 1], UpozorenjeOdvajanja);
  }
}

// A tension beyond the steel resistance leaves the anchor no bending resistance: the shear
// row fails with 99 and the interaction is capped.
TEST(ProracunSpoja, PrekoraceniVlakPonistavaOtpornostNaPosmik) {
  // A 1000 kN pull with no moment loads every anchor beyond NRds.
  TUlaz U = ZadaniUlaz();
  U.NEd = -1000;
  U.MEd = 0;
  TRez R;
  Proracun(U, R);
  ASSERT_TRUE(R.Ok);
  ASSERT_GT(R.NEds, R.NRds);
  EXPECT_EQ(R.MRks, 0);
  EXPECT_EQ(R.VRds, 0);
  // 99 marks a check without a resistance, and it carries through to the interaction, row 11 and
  // MaxEta.
  EXPECT_EQ(R.betaVs, 99);
  EXPECT_EQ(R.InterakcijaCelik, 99);
  EXPECT_EQ(R.Provjere[11].Eta, 99);
  EXPECT_EQ(R.MaxEta, 99);
}

}  // namespace
