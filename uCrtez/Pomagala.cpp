/*
 * Composite drawing helpers built only from TPlatno primitives: straight and curved arrows,
 * dimension lines along X and Y with labels, the sign of the tension side from the moment, and an
 * I-section scaled by s.
 */
#include "Pomagala.h"

#include <cmath>

#include "Brojevi.h"

std::string CijeliMm(double mm) {
  return BrojZaPrikaz(mm, 0);
}

void Strelica(TPlatno& p, TBoja boja, double x1, double y1, double x2, double y2) {
  constexpr double Krak = 16;  // barb length
  constexpr double Kut = 0.4;  // barb angle to the shaft [rad]
  // Each barb runs back from the tip at Kut to either side of the shaft; for a rightward arrow
  // (theta 0) both end about 14.7 units back, 6.2 above and below.
  const double theta = std::atan2(y2 - y1, x2 - x1);
  p.Linija(boja, 3, x1, y1, x2, y2, false);
  p.Linija(boja, 3, x2, y2, x2 - Krak * std::cos(theta - Kut), y2 - Krak * std::sin(theta - Kut),
           false);
  p.Linija(boja, 3, x2, y2, x2 - Krak * std::cos(theta + Kut), y2 - Krak * std::sin(theta + Kut),
           false);
}

void ZakrivljenaStrelica(TPlatno& p, TBoja boja, double xc, double yc, double r, bool udesno) {
  // From the lower left (135 degrees in the drawing's Y-down angles) over the top to the lower
  // right (405 degrees); counter-clockwise is its mirror image about the vertical.
  constexpr double Pi = 3.14159265358979323846;
  constexpr int Dijelova = 18;
  const double od = 0.75 * Pi, doKuta = 2.25 * Pi;
  const double smjer = udesno ? 1.0 : -1.0;
  double x = xc + smjer * r * std::cos(od), y = yc + r * std::sin(od);
  // 18 chords of 15 degrees cover the 270-degree arc; only the last goes through Strelica, so the
  // head follows the final chord.
  for (int i = 1; i <= Dijelova; ++i) {
    const double kut = od + (doKuta - od) * i / Dijelova;
    const double xn = xc + smjer * r * std::cos(kut), yn = yc + r * std::sin(kut);
    if (i < Dijelova)
      p.Linija(boja, 3, x, y, xn, yn, false);
    else
      Strelica(p, boja, x, y, xn, yn);
    x = xn, y = yn;
  }
}

void KotaXBezOznake(TPlatno& p, double x1, double x2, double y) {
  p.Linija(bCrna, 1, x1, y - 6, x1, y + 6, false);
  p.Linija(bCrna, 1, x2, y - 6, x2, y + 6, false);
  p.Linija(bCrna, 1, x1, y, x2, y, false);
}

void KotaX(TPlatno& p, const std::string& oznaka, double x1, double x2, double y) {
  KotaXBezOznake(p, x1, x2, y);
  p.Tekst(oznaka, bCrna, (x1 + x2) / 2, y - 34, true);
}

void KotaY(TPlatno& p, const std::string& oznaka, double y1, double y2, double x, bool lijevo) {
  p.Linija(bCrna, 1, x - 6, y1, x + 6, y1, false);
  p.Linija(bCrna, 1, x - 6, y2, x + 6, y2, false);
  p.Linija(bCrna, 1, x, y1, x, y2, false);
  // On the left, the measured width puts the label's right end 10 units off the line.
  p.Tekst(oznaka, bCrna, lijevo ? x - 10 - SirinaTeksta(oznaka) : x + 10, (y1 + y2) / 2 - 10,
          false);
}

double StranaVlaka(const TUlaz& U) {
  // A zero moment counts as the negative side, -1.
  return U.MEd < 0 ? 1.0 : -1.0;
}

void NacrtajProfil(TPlatno& p, const TProfil& profil, double xc, double yc, double s) {
  const double h = profil.H * s;
  const double b = profil.B * s;
  const double tw = profil.Tw * s;
  const double tf = profil.Tf * s;
  // Depth lies along X: H 200, B 100, tf 10 at s 1 and xc 0 give flanges from x -100 to -90 and 90
  // to 100, each y -50 to 50, with the web between.
  p.Pravokutnik(bSrednjeSiva, bCrna, xc - h / 2, yc - b / 2, xc - h / 2 + tf, yc + b / 2);
  p.Pravokutnik(bSrednjeSiva, bCrna, xc + h / 2 - tf, yc - b / 2, xc + h / 2, yc + b / 2);
  p.Pravokutnik(bSrednjeSiva, bCrna, xc - h / 2 + tf, yc - tw / 2, xc + h / 2 - tf, yc + tw / 2);
}
