// Random valid joints across the catalogues, for the property tests: the seeds are fixed, so
// every run sees the same joints.
#pragma once

#include <algorithm>
#include <cmath>
#include <random>

#include "Katalozi.h"
#include "Pravila.h"
#include "Ulaz.h"

// A random joint that a designer could enter: catalogue rows, the anchors outside the flanges
// and inside plate and foundation, loads of both signs.
class TGenerator {
 public:
  explicit TGenerator(unsigned sjeme) : FG(sjeme) {}

  TUlaz Spoj() {
    TUlaz U = ZadaniUlaz();
    PostaviProfil(U, Cijeli(0, BrojProfila - 1));
    PostaviCelikStupa(U, Cijeli(0, BrojCelika - 1));
    PostaviSidro(U, Cijeli(0, BrojSidara - 1));
    PostaviRazredSidra(U, Cijeli(0, BrojRazredaSidara - 1));
    PostaviBeton(U, Cijeli(0, BrojRazredaBetona - 1));
    U.Rasp = Zastavica();
    U.ArmCij = Zastavica();
    U.ArmRaz = Zastavica();
    U.Trenje = Zastavica();

    const double d = U.D;
    const double H = U.Profil.H;
    const double Bs = U.Profil.B;
    U.Af = Realni(3, 12);
    U.Aw = Realni(3, 10);
    U.Tp = Realni(8, 60);
    PostaviCelikPloce(U, Cijeli(0, BrojCelika - 1));
    U.Dh = d * Realni(1.3, 3.5);
    U.Th = d * Realni(0.3, 1.0);
    U.D0 = d + Realni(1, 6);

    // Anchor holes clear of the flange weld with room for the wrench, the plate beyond the
    // anchors.
    U.Ax = RubVaraPojasnice(H, U.Af) + std::max(U.D0 / 2, MjestoZaKljuc(U.Smat)) +
           Realni(0.5 * d, 4 * d);
    U.Ay = Realni(1.5 * d, Bs / 2 + 3 * d);
    U.Hp = 2 * (U.Ax + Realni(0.5 * d, 4 * d));
    U.Bp = std::max(Bs, 2 * (U.Ay + Realni(0.5 * d, 4 * d)));
    // The foundation from exactly the plate to much larger than the cones.
    U.Lf = U.Hp + (Zastavica() ? 0 : Realni(0, 2000));
    U.Bf = U.Bp + (Zastavica() ? 0 : Realni(0, 2000));
    U.Hef = Realni(40, 900);
    U.Hf = U.Hef + Realni(20, 800);
    U.Hmin = Realni(100, 1200);
    U.Tg = Realni(0, 100);
    U.FckG = Realni(10, 80);

    U.NEd = Opterecenje(2000);
    U.MEd = Opterecenje(400);
    U.VEd = Opterecenje(400);
    U.GM0 = Realni(1.0, 1.1);
    U.GM2 = Realni(1.1, 1.5);
    U.GC = Realni(1.2, 1.8);
    U.GInst = Realni(1.0, 1.4);
    U.ACC = Realni(0.8, 1.0);
    U.Cfd = Realni(0, 0.45);
    U.AlfaM = Zastavica() ? 1.0 : 2.0;
    U.Smin = Zastavica() || Zastavica() ? 0 : Realni(0, 4 * d);
    U.Cmin = Zastavica() || Zastavica() ? 0 : Realni(0, 3 * d);
    // Each weakening in one joint of four.
    U.RezaniNavoj = Zastavica() && Zastavica();
    U.BezKontakta = Zastavica() && Zastavica();
    // A member the product allows (hf >= hmin) but in one joint of eight, so that enough joints
    // can pass.
    if (!Zastavica() || !Zastavica() || !Zastavica()) U.Hmin = std::min(U.Hmin, U.Hf);
    return U;
  }

 private:
  int Cijeli(int od, int doVrijednosti) {
    return std::uniform_int_distribution<int>(od, doVrijednosti)(FG);
  }
  double Realni(double od, double doVrijednosti) {
    return std::uniform_real_distribution<double>(od, doVrijednosti)(FG);
  }
  bool Zastavica() { return Cijeli(0, 1) == 1; }
  // Zero in one joint of eight, otherwise either sign.
  double Opterecenje(double najvise) { return Cijeli(0, 7) == 0 ? 0 : Realni(-najvise, najvise); }

  std::mt19937 FG;
};
