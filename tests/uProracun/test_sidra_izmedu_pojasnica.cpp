// Pinned bases with their anchors between the flanges, and shear along y in every layout: the
// worked joints row by row, the model's intermediate values, the input errors and warnings of
// the layouts between the flanges.
//
// The joints J0 to J3 are those of tests/zajednicko/RadniSpojevi.h.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "Faze.h"
#include "Katalozi.h"
#include "Proracun.h"
#include "RadniSpojevi.h"

namespace {

// Runs the calculation into a default-constructed record and returns it, so every case starts from
// a fresh record and never sees what an earlier joint left in it.
TRez Izracunaj(const TUlaz& U) {
  TRez R;
  Proracun(U, R);
  return R;
}

// A printed check row: Ed and Rd to two decimals, eta to three.
struct TRed {
  // The identity that NadjiRed matches a printed row by; Ed, Rd and Eta are the printed values,
  // compared within half a unit of their last digit.
  TIdProvjere Id;
  double Ed, Rd, Eta;
};

// One worked joint: its name, a function that builds its input, how many check rows it must write,
// the rows that must be marked relevant, and the expected largest utilisation.
struct TSpoj {
  const char* ime;
  std::function<TUlaz()> ulaz;
  // Compared with BrojProvjera before any row is read; for example J2c writes 17 rows, while J0
  // and J3 write 20.
  int redova;  // rows written
  // Relevant rows in ascending identity; a written row missing here must not be marked relevant,
  // and each row listed here must be written.
  std::vector<TRed> mjerodavni;
  // May exceed 1: J2 expects 1.242 from the concrete interaction, yet the test still requires
  // R.Ok, so a utilisation above 1 does not turn the result into an error.
  double MaxEta;
};

// The worked joints with their hand-checked rows; J2c has no tension rows, so its list holds
// compression, shear, welds and the conditions of application, with the shear-tension interaction
// at 0.
const TSpoj Spojevi[] = {
    {"J1",
     SpojJ1,
     19,
     {{ipTElementHrbat, 60.00, 141.12, 0.425},
      {ipHrbatVlak, 60.00, 259.68, 0.231},
      {ipPosmik, 18.03, 57.70, 0.312},
      {ipSidroPosmikVlak, 0.616, 1.00, 0.616},
      {ipSidroCelikVlak, 30.00, 49.00, 0.612},
      {ipCupanje, 30.00, 117.81, 0.255},
      {ipStozac, 60.00, 123.37, 0.486},
      {ipSidroCelikPosmik, 9.01, 35.28, 0.255},
      {ipOdlom, 18.03, 246.75, 0.073},
      {ipRubX, 18.03, 51.09, 0.353},
      {ipRubY, 12.50, 60.90, 0.205},
      {ipInterakcijaCelik, 0.440, 1.00, 0.440},
      {ipInterakcijaBeton, 0.549, 1.00, 0.549},
      {ipVarPojasnice, 2.80, 207.85, 0.013},
      {ipVarHrpta, 57.69, 207.85, 0.278},
      {ipUvjetiPrimjene, 400.00, 600.00, 0.667}},
     0.667},
    {"J2",
     SpojJ2,
     19,
     {{ipTElementHrbat, 180.00, 603.10, 0.298},
      {ipHrbatVlak, 180.00, 677.27, 0.266},
      {ipPosmik, 50.00, 224.11, 0.223},
      {ipSidroPosmikVlak, 0.381, 1.00, 0.381},
      {ipSidroCelikVlak, 45.00, 188.27, 0.239},
      {ipCupanje, 45.00, 356.26, 0.126},
      {ipStozac, 180.00, 211.78, 0.850},
      {ipSidroCelikPosmik, 12.50, 20.06, 0.623},
      {ipOdlom, 50.00, 423.56, 0.118},
      {ipRubX, 42.72, 71.89, 0.594},
      {ipRubY, 36.06, 78.34, 0.460},
      {ipInterakcijaCelik, 0.445, 1.00, 0.445},
      {ipInterakcijaBeton, 1.242, 1.00, 1.242},
      {ipVarPojasnice, 4.01, 207.85, 0.019},
      {ipVarHrpta, 88.65, 207.85, 0.427},
      {ipUvjetiPrimjene, 500.00, 700.00, 0.714}},
     1.242},
    {"J2c",
     SpojJ2c,
     17,
     {{ipTlak, 900.00, 2943.25, 0.306},
      {ipPosmik, 75.00, 404.11, 0.186},
      {ipSidroPosmikVlak, 0.0, 1.00, 0.0},
      {ipVarPojasnice, 6.01, 207.85, 0.029},
      {ipVarHrpta, 28.85, 207.85, 0.139},
      {ipUvjetiPrimjene, 500.00, 700.00, 0.714}},
     0.714},
    {"J0",
     ZadaniUlaz,
     20,
     {{ipTElementVlak, 182.67, 211.51, 0.864},
      {ipTlak, 332.67, 816.21, 0.408},
      {ipPojasnicaVlak, 182.67, 816.21, 0.224},
      {ipMomentSpoja, 60.00, 69.47, 0.864},
      {ipPosmik, 40.00, 254.11, 0.157},
      {ipSidroPosmikVlak, 0.499, 1.00, 0.499},
      {ipSidroCelikVlak, 91.34, 188.27, 0.485},
      {ipCupanje, 91.34, 296.88, 0.308},
      {ipStozac, 182.67, 255.15, 0.716},
      {ipSidroCelikPosmik, 10.00, 13.57, 0.737},
      {ipOdlom, 40.00, 626.69, 0.064},
      {ipRubX, 40.00, 96.75, 0.413},
      {ipRubY, 20.00, 188.80, 0.106},
      {ipInterakcijaCelik, 0.778, 1.00, 0.778},
      {ipInterakcijaBeton, 0.872, 1.00, 0.872},
      {ipVarPojasnice, 107.32, 207.85, 0.516},
      {ipVarHrpta, 29.85, 207.85, 0.144},
      {ipUvjetiPrimjene, 500.00, 800.00, 0.625}},
     0.872},
    {"J3",
     SpojJ3,
     20,
     {{ipTElementVlak, 182.67, 211.51, 0.864},
      {ipTlak, 332.67, 816.21, 0.408},
      {ipPojasnicaVlak, 182.67, 816.21, 0.224},
      {ipMomentSpoja, 60.00, 69.47, 0.864},
      {ipPosmik, 47.17, 254.11, 0.186},
      {ipSidroPosmikVlak, 0.531, 1.00, 0.531},
      {ipSidroCelikVlak, 91.34, 188.27, 0.485},
      {ipCupanje, 91.34, 296.88, 0.308},
      {ipStozac, 182.67, 255.15, 0.716},
      {ipSidroCelikPosmik, 11.79, 13.57, 0.869},
      {ipOdlom, 47.17, 626.69, 0.075},
      {ipRubX, 41.91, 100.15, 0.418},
      {ipRubY, 32.02, 112.25, 0.285},
      {ipInterakcijaCelik, 0.990, 1.00, 0.990},
      {ipInterakcijaBeton, 0.876, 1.00, 0.876},
      {ipVarPojasnice, 107.44, 207.85, 0.517},
      {ipVarHrpta, 29.85, 207.85, 0.144},
      {ipUvjetiPrimjene, 500.00, 800.00, 0.625}},
     0.990},
};

// Linear search that returns the first row with that identity, or nullptr if there is none; the
// pointer points into the caller's vector, which here is the static table, so it stays valid.
const TRed* NadjiRed(const std::vector<TRed>& redovi, TIdProvjere id) {
  for (const TRed& r : redovi)
    if (r.Id == id) return &r;
  return nullptr;
}

// A value of the record as the engineer reads it, with half a unit of its last digit.
struct TVrijednost {
  const char* ime;
  // Reads one value out of a finished record, converting units where the printed value uses them
  // (N to kN, Nmm to kNm, radians to degrees).
  std::function<double(const TRez&)> polje;
  double vrijednost;
  // Half a unit of the printed last digit, e.g. 0.005 for m = 52.22; counts and flags use 0, so
  // they must match exactly.
  double tolerancija;
};

// Degrees per radian: the edge angles alfaV are stored in radians and multiplied by this to
// compare with the printed degrees.
constexpr double Stupnjeva = 180 / std::numbers::pi;

}  // namespace

// Every printed row of the worked joints: which rows there are, their order, and the relevant
// ones' Ed, Rd and eta; every row not listed is not relevant.
TEST(SidraIzmeduPojasnica, RedoviProvjeraRijesenihSpojeva) {
  for (const TSpoj& s : Spojevi) {
    SCOPED_TRACE(s.ime);
    const TRez R = Izracunaj(s.ulaz());
    // ASSERT returns from the whole test, so an invalid joint stops the remaining joints too; the
    // message shows the first error text, or nothing if there is no error.
    ASSERT_TRUE(R.Ok) << (R.BrojGresaka > 0 ? PorukaGreske(R.Greske[0]) : "");
    // Checked first, so the loop below only reads rows that were written.
    ASSERT_EQ(R.BrojProvjera, s.redova);
    for (int i = 0; i < R.BrojProvjera; ++i) {
      const TProvjera& P = R.Provjere[i];
      SCOPED_TRACE(std::string(P.Naziv));
      // Strictly rising identities give the expected order and rule out a row being written twice.
      if (i > 0) {
        EXPECT_LT(R.Provjere[i - 1].Id, P.Id);
      }
      const TRed* r = NadjiRed(s.mjerodavni, P.Id);
      // A row is relevant exactly when the table lists it; the check continues only for listed
      // rows.
      EXPECT_EQ(P.Mjerodavna, r != nullptr);
      if (!r) continue;
      // Dimensionless rows (unit "-") print Ed to three decimals, the others to two, hence 5e-4
      // against 5e-3.
      EXPECT_NEAR(P.Ed, r->Ed, P.Jedinica == std::string_view("-") ? 5e-4 : 5e-3);
      EXPECT_NEAR(P.Rd, r->Rd, 5e-3);
      EXPECT_NEAR(P.Eta, r->Eta, 5e-4);
    }
    // Reverse direction: the loop above only visits written rows, so without this a listed row
    // that was never written would pass silently.
    for (const TRed& r : s.mjerodavni) {
      bool ima = false;
      for (int i = 0; i < R.BrojProvjera; ++i) ima = ima || R.Provjere[i].Id == r.Id;
      EXPECT_TRUE(ima) << OpisProvjere(r.Id).Naziv;
    }
    EXPECT_NEAR(R.MaxEta, s.MaxEta, 5e-4);
  }
}

// The rows between the flanges exist only there, and the rows of the flange in tension and of
// the moment only outside them.
TEST(SidraIzmeduPojasnica, ImenaRedova) {
  // Fixes the names of the two rows that only layouts between the flanges write.
  EXPECT_EQ(OpisProvjere(ipTElementHrbat).Naziv, "Ploča i sidra - T-element uz hrbat");
  EXPECT_EQ(OpisProvjere(ipHrbatVlak).Naziv, "Hrbat stupa u vlaku");
  for (const TSpoj& s : Spojevi) {
    SCOPED_TRACE(s.ime);
    const TRez R = Izracunaj(s.ulaz());
    // Decided from the layout the calculation kept in the record, not from the input, so it
    // follows whatever kind RasporedSidara chose.
    const bool izmedu = IzmeduPojasnica(R.Raspored.Vrsta);
    for (int i = 0; i < R.BrojProvjera; ++i) {
      const TIdProvjere id = R.Provjere[i].Id;
      // Tension flange, T-stub in tension and joint moment rows belong only to layouts outside the
      // flanges; the T-stub at the web and web-in-tension rows belong only to layouts between
      // them.
      const bool vanjski = id == ipTElementVlak || id == ipPojasnicaVlak || id == ipMomentSpoja;
      const bool unutarnji = id == ipTElementHrbat || id == ipHrbatVlak;
      EXPECT_FALSE(vanjski && izmedu) << R.Provjere[i].Naziv;
      EXPECT_FALSE(unutarnji && !izmedu) << R.Provjere[i].Naziv;
    }
  }
}

// The intermediate values of the worked joints, hand-checked: the H-shaped compressed area, the
// T-stub around the web, the cone of the group, bearing in both directions and each edge's
// share with its angle.
TEST(SidraIzmeduPojasnica, MeduvrijednostiRijesenihSpojeva) {
  // One joint with the intermediate values to check; each joint lists only the values that show
  // something new about it.
  struct TSlucaj {
    const char* ime;
    std::function<TUlaz()> ulaz;
    std::vector<TVrijednost> vrijednosti;
  } const slucajevi[] = {
      {"J1",
       SpojJ1,
       {{"nS", [](const TRez& R) { return R.Raspored.nS; }, 2, 0},
        {"m", [](const TRez& R) { return R.m; }, 52.22, 0.005},
        {"m2", [](const TRez& R) { return R.m2; }, 79.34, 0.005},
        {"e", [](const TRez& R) { return R.e; }, 90, 1e-9},
        {"k", [](const TRez& R) { return R.k; }, 2.6667, 5e-5},
        {"fjd", [](const TRez& R) { return R.fjd; }, 29.630, 5e-4},
        {"c", [](const TRez& R) { return R.c; }, 32.52, 0.005},
        {"beff", [](const TRez& R) { return R.beff; }, 75.04, 0.005},
        {"leff", [](const TRez& R) { return R.leff; }, 265.04, 0.005},
        {"Aeff", [](const TRez& R) { return R.Aeff; }, 47285, 0.5},
        {"leffcp", [](const TRez& R) { return R.leffcp; }, 328.14, 0.005},
        {"leffnc", [](const TRez& R) { return R.leffnc; }, 321.40, 0.005},
        {"Lb", [](const TRez& R) { return R.Lb; }, 202.0, 0.05},
        {"LbStar", [](const TRez& R) { return R.LbStar; }, 119.44, 0.005},
        {"Odvajanje", [](const TRez& R) { return R.Odvajanje; }, 0, 0},
        {"FT12Rd [kN]", [](const TRez& R) { return R.FT12Rd / 1000; }, 289.25, 0.005},
        {"h'ef", [](const TRez& R) { return R.Stozac.hef; }, 266.67, 0.005},
        {"psi_s,N", [](const TRez& R) { return R.Stozac.psisN; }, 0.955, 5e-4},
        {"FTRd [kN]", [](const TRez& R) { return R.FTRd / 1000; }, 98.00, 0.005},
        {"Fb,x [kN]", [](const TRez& R) { return R.F1vbRd / 1000; }, 288.0, 0.05},
        {"Fb,y [kN]", [](const TRez& R) { return R.Fby / 1000; }, 288.0, 0.05},
        {"F2,vb [kN]", [](const TRez& R) { return R.F2vbRd / 1000; }, 28.85, 0.005},
        {"nV", [](const TRez& R) { return R.nV; }, 2, 0},
        {"rub x c1", [](const TRez& R) { return R.RubX.c1; }, 400, 1e-9},
        {"rub x alfaV [deg]", [](const TRez& R) { return R.RubX.alfaV * Stupnjeva; }, 33.69, 0.005},
        {"rub x psi", [](const TRez& R) { return R.RubX.psialfaV; }, 1.1402, 5e-5},
        {"rub y c1", [](const TRez& R) { return R.RubY.c1; }, 340, 1e-9},
        {"rub y par", [](const TRez& R) { return R.RubY.Par; }, 0, 0},
        {"rub y alfaV [deg]", [](const TRez& R) { return R.RubY.alfaV * Stupnjeva; }, 36.87, 0.005},
        {"rub y psi", [](const TRez& R) { return R.RubY.psialfaV; }, 1.1704, 5e-5},
        {"Mel,p [kNm]", [](const TRez& R) { return R.Melp / 1e6; }, 5.035, 5e-4},
        {"MEd,p [kNm]", [](const TRez& R) { return R.MEdp / 1e6; }, 1.567, 5e-4},
        {"Bp,Rd [kN]", [](const TRez& R) { return R.BpRd / 1000; }, 350.91, 0.005},
        {"Ft,Rd [kN]", [](const TRez& R) { return R.FtRd / 1000; }, 70.56, 0.005}}},
      {"J2",
       SpojJ2,
       {{"nS", [](const TRez& R) { return R.Raspored.nS; }, 4, 0},
        {"nb", [](const TRez& R) { return R.nb; }, 2, 0},
        {"m", [](const TRez& R) { return R.m; }, 68.84, 0.005},
        {"m2", [](const TRez& R) { return R.m2; }, 53.08, 0.005},
        {"Aeff", [](const TRez& R) { return R.Aeff; }, 88298, 0.5},
        {"leffcp", [](const TRez& R) { return R.leffcp; }, 712.55, 0.005},
        {"leffnc", [](const TRez& R) { return R.leffnc; }, 565.37, 0.005},
        {"Lb", [](const TRez& R) { return R.Lb; }, 261.75, 0.005},
        {"LbStar", [](const TRez& R) { return R.LbStar; }, 229.46, 0.005},
        {"h'ef", [](const TRez& R) { return R.Stozac.hef; }, 286.67, 0.005},
        {"Ac,N", [](const TRez& R) { return R.Stozac.AcN; }, 1000000, 0.5},
        {"A0c,N", [](const TRez& R) { return R.Stozac.AcN0; }, 739600, 0.5},
        {"Fb [kN]", [](const TRez& R) { return R.F1vbRd / 1000; }, 432.0, 0.05},
        {"Fb,y [kN]", [](const TRez& R) { return R.Fby / 1000; }, 432.0, 0.05},
        {"la", [](const TRez& R) { return R.la; }, 54.5, 0.05},
        {"rub x alfaV [deg]", [](const TRez& R) { return R.RubX.alfaV * Stupnjeva; }, 20.56, 0.005},
        {"rub x psi", [](const TRez& R) { return R.RubX.psialfaV; }, 1.0497, 5e-5},
        {"rub y par", [](const TRez& R) { return R.RubY.Par; }, 1, 0},
        {"rub y s2", [](const TRez& R) { return R.RubY.s2; }, 140, 1e-9},
        {"rub y alfaV [deg]", [](const TRez& R) { return R.RubY.alfaV * Stupnjeva; }, 33.69, 0.005},
        {"rub y psi", [](const TRez& R) { return R.RubY.psialfaV; }, 1.1402, 5e-5},
        {"Bp,Rd [kN]", [](const TRez& R) { return R.BpRd / 1000; }, 526.37, 0.005}}},
      {"J2c",
       SpojJ2c,
       {{"FfRd [kN]", [](const TRez& R) { return R.FfRd / 1000; }, 180, 1e-9},
        {"VEd,sid", [](const TRez& R) { return R.VEdsid; }, 0, 0},
        {"rub y alfaV", [](const TRez& R) { return R.RubY.alfaV; }, std::numbers::pi / 2, 0},
        {"NCRd [kN]", [](const TRez& R) { return R.NCRd / 1000; }, 2943.25, 0.005}}},
      {"J3",
       SpojJ3,
       {{"Fb,y [kN]", [](const TRez& R) { return R.Fby / 1000; }, 276.92, 0.005},
        {"rub x alfaV [deg]", [](const TRez& R) { return R.RubX.alfaV * Stupnjeva; }, 17.35, 0.005},
        {"rub x psi", [](const TRez& R) { return R.RubX.psialfaV; }, 1.0351, 5e-5},
        {"rub y alfaV [deg]", [](const TRez& R) { return R.RubY.alfaV * Stupnjeva; }, 38.66, 0.005},
        {"rub y psi", [](const TRez& R) { return R.RubY.psialfaV; }, 1.1890, 5e-5},
        {"betaN", [](const TRez& R) { return R.betaN; }, 0.7159, 5e-5},
        {"betaV", [](const TRez& R) { return R.betaV; }, 0.4184, 5e-5},
        {"InterakcijaBeton", [](const TRez& R) { return R.InterakcijaBeton; }, 0.8764, 5e-5}}},
  };
  // Unlike the row test, every listed value of a joint is checked even when an earlier one fails,
  // since EXPECT_NEAR does not stop the loop.
  for (const TSlucaj& s : slucajevi) {
    SCOPED_TRACE(s.ime);
    const TRez R = Izracunaj(s.ulaz());
    // Intermediate values only mean something for an accepted joint, so a refused one ends the
    // test here.
    ASSERT_TRUE(R.Ok);
    for (const TVrijednost& v : s.vrijednosti) {
      SCOPED_TRACE(v.ime);
      EXPECT_NEAR(v.polje(R), v.vrijednost, v.tolerancija);
    }
  }
}

namespace {
// The errors of the layouts between the flanges, and the few of the others the rows need.
const char* const GreskaPloce = "Ploča mora biti veća od poprečnog presjeka stupa.";
// Used in "vise odjednom", where it comes last: the layout errors between the flanges are reported
// after the plate error and before the anchorage depth error.
const char* const GreskaHef = "Dubina sidrenja hef mora biti manja od visine temelja.";
// N1 to N7 are the layout errors between the flanges; the table rows expect them in this order
// when several occur together.
const char* const N1 = "Sidra između pojasnica: spoj je zglobni, moment MEd mora biti 0.";
const char* const N2 = "Dva sidra između pojasnica stoje na osi stupa: ax mora biti 0.";
const char* const N3 = "Četiri sidra između pojasnica moraju biti razmaknuta u smjeru x (ax > 0).";
const char* const N4 = "Sidra moraju biti izvan vara hrpta (m > 0).";
const char* const N5 = "Sidra moraju biti između varova pojasnica (m2 > 0).";
const char* const N6 = "Rupa sidra zadire u hrbat stupa ili njegov var: povećati ay.";
const char* const N7 =
    "Rupa sidra zadire u pojasnicu stupa ili njezin var: smanjiti ax ili odabrati viši profil.";

// W1 and W2 are clearance warnings for washer, nut and key; they only warn and leave R.Ok true.
const char* const W1 =
    "Premalo mjesta za podlošku, maticu i ključ između sidra i hrpta (potrebno 0,75 s + 10 mm "
    "od vara).";
const char* const W2 =
    "Premalo mjesta za podlošku, maticu i ključ između sidra i pojasnice (potrebno 0,75 s + 10 "
    "mm od vara).";
// Expected only for four anchors: with two anchors the spacing 2 ax is not checked, as the row
// that changes D0 on J1 shows.
const char* const Razmak2ax = "Razmak sidara 2 ax < 2,2 d0 (HRN EN 1993-1-8, tablica 3.3).";
const char* const DebelaPodlivka =
    "Debljina podlivke veća je od 0,2 min(hp; bp): koeficijent betaj = 2/3 nije pokriven i "
    "podlivku treba zasebno provjeriti.";
// Two warning texts for a hole larger than allowed: with two anchors one takes the shear, with
// four a row of two does.
const char* const VelikaRupaJedno =
    "Rupa u ploči veća je od dopuštene (HRN EN 1992-4, tablica 6.1): posmik preuzima samo jedno "
    "sidro.";
const char* const VelikaRupaRed =
    "Rupa u ploči veća je od dopuštene (HRN EN 1992-4, tablica 6.1): posmik preuzima samo red od "
    "2 sidra.";

// Expected errors and warnings as exact ordered lists; an empty list means none may appear.
struct TRedPoruka {
  const char* opis;
  std::function<TUlaz()> ulaz;
  std::vector<std::string> greske;
  std::vector<std::string> upozorenja;
};

// Turns error codes into their texts, reading only the first BrojGresaka entries, so anything past
// the count is ignored.
std::vector<std::string> Greske(const TRez& R) {
  std::vector<std::string> v;
  for (int i = 0; i < R.BrojGresaka; ++i) v.emplace_back(PorukaGreske(R.Greske[i]));
  return v;
}
// Copies only the first BrojUpozorenja warnings, which keeps the comparison with the expected list
// exact.
std::vector<std::string> Upozorenja(const TRez& R) {
  std::vector<std::string> v(R.Upozorenja.begin(), R.Upozorenja.begin() + R.BrojUpozorenja);
  return v;
}

// Builds an input recipe: it captures the base joint and the change by value, and each call builds
// the base afresh and then applies the change, so the rows never share a modified input.
template <class F>
std::function<TUlaz()> Izmijeni(std::function<TUlaz()> osnova, F izmjena) {
  return [osnova, izmjena] {
    TUlaz U = osnova();
    izmjena(U);
    return U;
  };
}
}  // namespace

// Each error of the layouts between the flanges on its own and several at once, in the order of
// the tests; the warnings of the clearance and the spacing, in their order among the others.
// The numbers in the comments are the hand-checked distances.
TEST(SidraIzmeduPojasnica, GreskeIUpozorenja) {
  // Each row changes one or a few inputs of J1 or J2; the comments give the hand-checked distances
  // that decide which message is expected.
  const TRedPoruka redovi[] = {
      {"J1 bez poruka", SpojJ1, {}, {}},
      {"J2 bez poruka", SpojJ2, {}, {}},
      {"moment na zglobnom spoju", Izmijeni(SpojJ2, [](TUlaz& U) { U.MEd = 10; }), {N1}, {}},
      {"negativni moment", Izmijeni(SpojJ1, [](TUlaz& U) { U.MEd = -1; }), {N1}, {}},
      // m2 = 59.34, the flange weld 57.93 mm away: only the axis is wrong
      {"dva sidra izvan osi", Izmijeni(SpojJ1, [](TUlaz& U) { U.Ax = 20; }), {N2}, {}},
      {"cetiri sidra na osi", Izmijeni(SpojJ2, [](TUlaz& U) { U.Ax = 0; }), {N3}, {}},
      {"cetiri sidra s negativnim ax", Izmijeni(SpojJ2, [](TUlaz& U) { U.Ax = -70; }), {N3}, {}},
      // m = 4.22 > 0, but the hole's edge at 1 mm is inside the web weld's toe at 8.91 mm
      {"rupa u varu hrpta", Izmijeni(SpojJ1, [](TUlaz& U) { U.Ay = 12; }), {N6}, {}},
      // m = -0.78: the anchor on the web weld, its hole too
      {"sidro na varu hrpta", Izmijeni(SpojJ1, [](TUlaz& U) { U.Ay = 7; }), {N4, N6}, {}},
      // m2 = 8.08 > 0, but 6.10 mm to the flange weld's toe < d0/2 = 13
      {"rupa u varu pojasnice", Izmijeni(SpojJ2, [](TUlaz& U) { U.Ax = 115; }), {N7}, {}},
      // m2 = -1.92
      {"sidro na varu pojasnice", Izmijeni(SpojJ2, [](TUlaz& U) { U.Ax = 125; }), {N5, N7}, {}},
      {"vise odjednom",
       Izmijeni(SpojJ1, [](TUlaz& U) { U.Hp = 150, U.MEd = 5, U.Ax = 20, U.Ay = 7, U.Hef = 900; }),
       {GreskaPloce, N1, N2, N4, N6, GreskaHef},
       {}},
      // 31.09 mm from the anchor to the web weld's toe < 0.75 30 + 10 = 32.5
      {"kljuc uz hrbat", Izmijeni(SpojJ1, [](TUlaz& U) { U.Ay = 40; }), {}, {W1}},
      // 21.10 mm to the flange weld's toe < 0.75 36 + 10 = 37
      {"kljuc uz pojasnicu", Izmijeni(SpojJ2, [](TUlaz& U) { U.Ax = 100; }), {}, {W2}},
      {"kljuc uz oba vara",
       Izmijeni(SpojJ2, [](TUlaz& U) { U.Ax = 100, U.Ay = 40; }),
       {},
       {W1, W2}},
      // 2 ax = 50 < 2.2 26 = 57.2, after the spacing w and before the grout
      {"redovi preblizu",
       Izmijeni(SpojJ2, [](TUlaz& U) { U.Ax = 25, U.Tg = 90, U.Ay = 40; }),
       {},
       {Razmak2ax, DebelaPodlivka, W1}},
      {"dva sidra: 2 ax se ne provjerava", Izmijeni(SpojJ1, [](TUlaz& U) { U.D0 = 21; }), {}, {}},
      {"velika rupa, dva sidra",
       Izmijeni(SpojJ1, [](TUlaz& U) { U.D0 = 24; }),
       {},
       {VelikaRupaJedno}},
      {"velika rupa, cetiri sidra",
       Izmijeni(SpojJ2, [](TUlaz& U) { U.D0 = 28; }),
       {},
       {VelikaRupaRed}},
  };
  // Every row is checked even if an earlier one fails, since only EXPECT is used here.
  for (const TRedPoruka& r : redovi) {
    SCOPED_TRACE(r.opis);
    const TRez R = Izracunaj(r.ulaz());
    EXPECT_EQ(Greske(R), r.greske);
    EXPECT_EQ(Upozorenja(R), r.upozorenja);
    // Errors alone decide R.Ok: a joint with only warnings is accepted, and a joint with any error
    // is refused.
    EXPECT_EQ(R.Ok, r.greske.empty());
  }
}
