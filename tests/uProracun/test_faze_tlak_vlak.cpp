// The compression zone, the force distribution and the T-stub in tension, through the driver.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Faze.h"
#include "Katalozi.h"
#include "Proracun.h"

namespace {
TRez Izracunaj(const std::function<void(TUlaz&)>& izmjena = {}) {
  TUlaz U = ZadaniUlaz();
  if (izmjena) izmjena(U);
  TRez R;
  Proracun(U, R);
  return R;
}

struct TOcekivano {
  const char* ime;
  double TRez::*polje;
  double vrijednost;
  double tolerancija;  // half a unit of the last digit the engineer reads
};

void ProvjeriVrijednosti(const TRez& R, std::initializer_list<TOcekivano> redovi) {
  for (const TOcekivano& r : redovi) {
    SCOPED_TRACE(r.ime);
    EXPECT_NEAR(R.*r.polje, r.vrijednost, r.tolerancija);
  }
}
}  // namespace

// The default joint: HEB 200, plate 420 x 300 x 25 S235, M24 8.8, foundation 1400 x 1400 x 800
// C25/30, NEd = 150 kN, MEd = 60 kNm, VEd = 40 kN.
TEST(ZadaniSpoj, TlakSileITElement) {
  const TRez R = Izracunaj();
  ASSERT_TRUE(R.Ok);
  ProvjeriVrijednosti(R, {
                             // compression zone
                             {"fcd", &TRez::fcd, 16.667, 0.0005},
                             {"Wpl", &TRez::Wpl, 642547, 0.5},
                             {"McRd", &TRez::McRd, 151.0e6, 0.05e6},
                             {"k", &TRez::k, 2.9048, 0.00005},
                             {"betaj", &TRez::betaj, 2.0 / 3.0, 1e-12},
                             {"fjd", &TRez::fjd, 32.275, 0.0005},
                             {"c", &TRez::c, 38.95, 0.005},
                             {"cv", &TRez::cv, 38.95, 0.005},
                             {"cu", &TRez::cu, 38.95, 0.005},
                             {"beff", &TRez::beff, 92.89, 0.005},
                             {"leff", &TRez::leff, 277.89, 0.005},
                             {"FCplRd", &TRez::FCplRd, 833.2e3, 50},
                             {"FCfcRd", &TRez::FCfcRd, 816.2e3, 50},
                             {"FCRd", &TRez::FCRd, 816.2e3, 50},
                             // forces
                             {"N", &TRez::N, -150e3, 1e-6},
                             {"MEd", &TRez::MEd, 60e6, 1e-6},
                             {"VEd", &TRez::VEd, 40e3, 1e-6},
                             {"zT", &TRez::zT, 160, 1e-9},
                             {"zC", &TRez::zC, 92.5, 1e-9},
                             {"z", &TRez::z, 252.5, 1e-9},
                             {"FTEd", &TRez::FTEd, 182.67e3, 5},
                             {"FCEd", &TRez::FCEd, 332.67e3, 5},
                             {"FT2", &TRez::FT2, 0, 0},
                             {"FC2", &TRez::FC2, 0, 0},
                             // T-stub in tension
                             {"mx", &TRez::mx, 52.08, 0.005},
                             {"ex", &TRez::ex, 50, 1e-9},
                             {"e", &TRez::e, 50, 1e-9},
                             {"w", &TRez::w, 200, 1e-9},
                             {"n", &TRez::n, 50, 1e-9},
                             {"leffcp", &TRez::leffcp, 263.62, 0.005},
                             {"leffnc", &TRez::leffnc, 150, 1e-9},
                             {"leff1", &TRez::leff1, 150, 1e-9},
                             {"leff2", &TRez::leff2, 150, 1e-9},
                             {"Mpl1Rd", &TRez::Mpl1Rd, 5.508e6, 500},
                             {"Mpl2Rd", &TRez::Mpl2Rd, 5.508e6, 500},
                             {"Lb", &TRez::Lb, 261.75, 1e-9},
                             {"LbStar", &TRez::LbStar, 187.23, 0.005},
                             {"FtRd", &TRez::FtRd, 203.33e3, 5},
                             // M24 nut s = 36 mm: dm = (36 + 41.569) / 2 = 38.785 mm,
                             // Bp,Rd = 0.6 pi 38.785 25 360 / 1.25 = 526.37 kN > Ft,Rd.
                             {"dm", &TRez::dm, 38.785, 0.0005},
                             {"BpRd", &TRez::BpRd, 526.37e3, 5},
                             {"FtBpRd", &TRez::FtBpRd, 203.33e3, 5},
                             {"SigmaFtRd", &TRez::SigmaFtRd, 406.66e3, 5},
                             {"FT1Rd", &TRez::FT1Rd, 423.02e3, 5},
                             {"FT2Rd", &TRez::FT2Rd, 307.10e3, 5},
                             {"FT3Rd", &TRez::FT3Rd, 406.66e3, 5},
                             {"FT12Rd", &TRez::FT12Rd, 211.51e3, 5},
                             {"FTplRd", &TRez::FTplRd, 211.51e3, 5},
                             {"FTfcRd", &TRez::FTfcRd, 816.2e3, 50},
                             {"I", &TRez::I, 97656, 0.5},
                             {"QKoef", &TRez::QKoef, 0, 0},
                             {"Q", &TRez::Q, 0, 0},
                         });
  EXPECT_EQ(R.Slucaj, 'A');
  EXPECT_TRUE(R.Vlak);
  // One anchor row in Lb*: Lb = 261.75 mm > Lb* = 187.23 mm, no prying.
  EXPECT_EQ(R.nb, 1);
  EXPECT_FALSE(R.Odvajanje);

  // The rows of the tension side and of the compressed side carry these values in kN.
  ASSERT_EQ(R.BrojProvjera, 20);
  const TProvjera& T = R.Provjere[0];
  EXPECT_EQ(T.Naziv, "Ploča i sidra - T-element u vlaku");
  EXPECT_NEAR(T.Ed, 182.67, 0.005);
  EXPECT_NEAR(T.Rd, 211.51, 0.005);
  const TProvjera& C = R.Provjere[1];
  EXPECT_EQ(C.Naziv, "Beton i ploča u tlaku");
  EXPECT_NEAR(C.Ed, 332.67, 0.005);
  EXPECT_NEAR(C.Rd, 816.21, 0.005);
  EXPECT_TRUE(C.Mjerodavna);
  EXPECT_NEAR(R.Provjere[2].Rd, 816.21, 0.005);
}

// Foundation and plate geometry that reach the limits of the concentration factor and of the
// compressed T-stub.
TEST(ZonaTlaka, Geometrija) {
  struct {
    const char* opis;
    std::function<void(TUlaz&)> izmjena;
    double k, cv, cu, beff, leff;
  } redovi[] = {
      {"temelj jednak ploči", [](TUlaz& U) { U.Lf = 420, U.Bf = 300; }, 1.0, 66.380, 66.380,
       147.759, 300.0},
      {"velik i dubok temelj", [](TUlaz& U) { U.Lf = U.Bf = 5000, U.Hf = 2000; }, 3.0, 38.324,
       38.324, 91.649, 276.649},
      // cv is limited by the 10 mm overhang of the plate beyond the flange
      // an M12 anchor at ax = 111 mm with a 3 mm flange weld, so that its hole clears the weld
      {"ploča malo dulja od presjeka",
       [](TUlaz& U) { U.Hp = 224, U.Ax = 111, U.Af = 3, PostaviSidro(U, 0), U.D0 = 13; }, 3.0, 12.0,
       38.324, 65.324, 276.649},
      {"ploča širine pojasnice", [](TUlaz& U) { U.Bp = 200, U.Ay = 60; }, 2.9048, 38.947, 38.947,
       92.895, 200.0},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.opis);
    const TRez R = Izracunaj(r.izmjena);
    ASSERT_TRUE(R.Ok) << PorukaGreske(R.Greske[0]);
    EXPECT_NEAR(R.k, r.k, 0.00005);
    EXPECT_NEAR(R.cv, r.cv, 0.0005);
    EXPECT_NEAR(R.cu, r.cu, 0.0005);
    EXPECT_NEAR(R.beff, r.beff, 0.0005);
    EXPECT_NEAR(R.leff, r.leff, 0.0005);
    EXPECT_GE(R.k, 1.0);
    EXPECT_NEAR(R.FCRd, std::min(R.FCplRd, R.FCfcRd), 1e-6);
  }
}

// The three load cases and their boundaries, default geometry (zT = 160 mm, zC = 92.5 mm).
TEST(Sile, SlucajeviOpterecenja) {
  struct {
    const char* opis;
    double NEd, MEd;  // kN (compression positive), kNm
    char Slucaj;
    double z, FTEd, FT2, FCEd, FC2;  // mm, N
    bool Vlak;
    int BrojProvjera;
  } redovi[] = {
      {"bez opterecenja", 0, 0, 'A', 252.5, 0, 0, 0, 0, false, 18},
      {"samo moment", 0, 60, 'A', 252.5, 237623.762, 0, 237623.762, 0, true, 20},
      {"cisti vlak", -200, 0, 'B', 320, 100e3, 100e3, 0, 0, true, 20},
      {"vlak i moment", -200, 10, 'B', 320, 131250, 68750, 0, 0, true, 20},
      {"cisti tlak", 300, 0, 'C', 185, 0, 0, 150e3, 150e3, false, 18},
      {"tlak i moment", 300, 10, 'C', 185, 0, 0, 204054.054, 95945.946, false, 18},
      // MEd = -N zT makes the compression exactly 0; the joint stays in case 'A'
      {"tlak tocno nula", -100, 16, 'A', 252.5, 100e3, 0, 0, 0, true, 20},
      {"zadani spoj", 150, 60, 'A', 252.5, 182673.267, 0, 332673.267, 0, true, 20},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.opis);
    const TRez R = Izracunaj([&](TUlaz& U) { U.NEd = r.NEd, U.MEd = r.MEd; });
    ASSERT_TRUE(R.Ok);
    EXPECT_EQ(R.Slucaj, r.Slucaj);
    EXPECT_NEAR(R.z, r.z, 1e-9);
    EXPECT_NEAR(R.FTEd, r.FTEd, 0.001);
    EXPECT_NEAR(R.FT2, r.FT2, 0.001);
    EXPECT_NEAR(R.FCEd, r.FCEd, 0.001);
    EXPECT_NEAR(R.FC2, r.FC2, 0.001);
    EXPECT_EQ(R.Vlak, r.Vlak);
    EXPECT_EQ(R.BrojProvjera, r.BrojProvjera);
    // The T-stub in tension opens the list only when a row is in tension.
    EXPECT_EQ(R.Provjere[0].Id == ipTElementVlak, r.Vlak);
  }
}

TEST(Sile, PredznakMomentaIPosmikaNijeVazan) {
  const TRez P = Izracunaj();
  const TRez M = Izracunaj([](TUlaz& U) { U.MEd = -U.MEd, U.VEd = -U.VEd; });
  EXPECT_EQ(M.MEd, P.MEd);
  EXPECT_EQ(M.VEd, P.VEd);
  EXPECT_EQ(M.Slucaj, P.Slucaj);
  EXPECT_EQ(M.FTEd, P.FTEd);
  EXPECT_EQ(M.FCEd, P.FCEd);
  EXPECT_EQ(M.MaxEta, P.MaxEta);
}

// An unloaded joint must not carry a negative zero, which the number text shows as "-0,00".
TEST(Sile, NeopterecenSpojNemaNegativnuNulu) {
  const TRez R = Izracunaj([](TUlaz& U) { U.NEd = U.MEd = U.VEd = 0; });
  EXPECT_FALSE(std::signbit(R.N));
}

// Without loads only the conditions of use of the anchor, which hold for any load, apply.
TEST(Sile, BezOpterecenjaMjerodavniSuSamoUvjetiSidra) {
  const TRez R = Izracunaj([](TUlaz& U) { U.NEd = U.MEd = U.VEd = 0; });
  ASSERT_TRUE(R.Ok);
  EXPECT_EQ(R.Slucaj, 'A');
  ASSERT_EQ(R.BrojProvjera, 18);
  for (int i = 0; i < R.BrojProvjera; ++i) {
    SCOPED_TRACE(R.Provjere[i].Naziv);
    EXPECT_EQ(R.Provjere[i].Mjerodavna, R.Provjere[i].Id == ipUvjetiPrimjene);
  }
  EXPECT_EQ(R.MaxEta, 0.625);
}

TEST(TElement, BezOdvajanja) {
  // A thick grout lengthens the anchor further beyond Lb*: Lb = 381.75 mm > 187.23 mm.
  const TRez R = Izracunaj([](TUlaz& U) { U.Tg = 150; });
  ASSERT_TRUE(R.Ok);
  EXPECT_NEAR(R.Lb, 381.75, 1e-9);
  EXPECT_FALSE(R.Odvajanje);
  EXPECT_NEAR(R.FTplRd, 211.51e3, 5);  // FT12Rd, below FT3Rd
  EXPECT_EQ(R.FTplRd, std::min(R.FT12Rd, R.FT3Rd));
  EXPECT_EQ(R.QKoef, 0);
  EXPECT_EQ(R.Q, 0);
}

TEST(TElement, LbJednakLbStarZnaciOdvajanje) {
  TUlaz U = ZadaniUlaz();
  // A 20 mm plate: Lb* = 365.68 mm, reached with a grout of about 139 mm.
  U.Tp = 20;
  TRez R;
  Proracun(U, R);
  const double LbStar = R.LbStar;
  // The grout thickness for which the anchor length hits Lb* to the last bit.
  U.Tg = LbStar - (8 * U.D + U.Tp + U.Tpod + 0.5 * U.Mn);
  for (int i = 0; i < 64; ++i) {
    Proracun(U, R);
    if (R.Lb == R.LbStar) break;
    U.Tg = std::nextafter(U.Tg, R.Lb < R.LbStar ? 1e9 : -1e9);
  }
  ASSERT_EQ(R.Lb, R.LbStar);
  EXPECT_TRUE(R.Odvajanje);
  // The plate gets no benefit of prying: mode 1 is the no-prying value also here.
  EXPECT_EQ(R.FTplRd, std::min({R.FT12Rd, R.FT2Rd, R.FT3Rd}));
}

TEST(TElement, SilaOdvajanjaTankePloce) {
  // A 15 mm plate prying on M24 anchors: Q/FTEd = 3 (mx^2 n As - 2 Lb I) /
  // (2 n^2 As (3 mx + n) + 3 Lb I) = 0.29414.
  const TRez R = Izracunaj([](TUlaz& U) { U.Tp = 15; });
  ASSERT_TRUE(R.Ok);
  EXPECT_TRUE(R.Odvajanje);
  EXPECT_NEAR(R.I, 21093.75, 1e-9);
  EXPECT_NEAR(R.QKoef, 0.29414, 0.000005);
  EXPECT_NEAR(R.Q, R.QKoef * R.FTEd, 1e-6);
  EXPECT_GT(R.Q, 0);

  // The same plate without tension: the coefficient stays, the force is 0.
  const TRez T = Izracunaj([](TUlaz& U) { U.Tp = 15, U.NEd = 300, U.MEd = 0; });
  EXPECT_FALSE(T.Vlak);
  EXPECT_NEAR(T.QKoef, 0.29414, 0.000005);
  EXPECT_EQ(T.Q, 0);
}

TEST(TElement, UskaPloca) {
  const TRez R = Izracunaj([](TUlaz& U) { U.Bp = 200, U.Ay = 60; });
  ASSERT_TRUE(R.Ok);
  EXPECT_NEAR(R.leffnc, 100, 1e-9);  // 0.5 bp
  EXPECT_NEAR(R.leff1, 100, 1e-9);
  EXPECT_NEAR(R.LbStar, 280.84, 0.005);
  EXPECT_NEAR(R.QKoef, 0.09966, 0.000005);
}
