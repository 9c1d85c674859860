// The stages of the calculation, in the order the driver runs them. Each writes only its own
// fields of R and reads U and the fields of the stages before it. None of them throws.
#pragma once

#include <cmath>

#include "Pravila.h"
#include "Rez.h"
#include "Ulaz.h"

// The stages read where the anchors stand from R.Raspored, which the driver builds from U
// before the first of them (RasporedSidara); a caller that runs a stage on its own builds it
// first as well.

// The grout of 6.2.5(7) of HRN EN 1993-1-8: betaj = 2/3 holds for a grout at most
// 0.2 min(hp; bp) thick and at least 0.2 fck strong, and, beyond 50 mm, at least as strong as
// the concrete. Each condition the grout breaks has its own warning.
inline bool PodlivakDebljiOdDopustenog(const TUlaz& U) {
  return 0.2 * (U.Hp < U.Bp ? U.Hp : U.Bp) < U.Tg;
}
// Without a grout layer (tg = 0) the plate bears on the concrete and no grout is weaker.
inline bool PodlivakSlabijiOdDopustenog(const TUlaz& U) {
  return U.Tg > 0 && 0.2 * U.Fck > U.FckG;
}
inline bool PodlivakDebeoISlabijiOdBetona(const TUlaz& U) {
  return U.Tg > 50 && U.FckG < U.Fck;
}
inline bool PodlivakIzvanUvjeta(const TUlaz& U) {
  return PodlivakDebljiOdDopustenog(U) || PodlivakSlabijiOdDopustenog(U) ||
         PodlivakDebeoISlabijiOdBetona(U);
}

// The factor of the anchor's thread resistances (Ft,Rd, F2,vb,Rd, NRd,s): 0.85 for a cut thread
// (HRN EN 1993-1-8, 3.6.1(3)), else 1. Each stage takes it from the input, so that a stage run
// on its own (the bounds of the design search) applies it as well.
inline double FaktorNavoja(const TUlaz& U) {
  return U.RezaniNavoj ? FaktorRezanogNavoja : 1.0;
}

// sqrt(a^2 + b^2) as hypot gives it, without the library call where a component is zero: hypot
// then returns the other's magnitude exactly, so a shear along one axis stays exactly that shear.
inline double Rezultanta(double a, double b) {
  if (b == 0) return std::fabs(a);
  if (a == 0) return std::fabs(b);
  return std::hypot(a, b);
}

// Plate distances mx, ex, e, w of the T-stub (and m, m2 between the flanges); set also when
// validation fails.
void UdaljenostiPloce(const TUlaz& U, TRez& R);
// Input errors, in their order.
void ProvjeriUlaz(const TUlaz& U, TRez& R);
// Plate, grout and anchor-head warnings.
void UpozorenjaUlaza(const TUlaz& U, TRez& R);
// Concrete bearing strength and compression zone.
void ProracunTlaka(const TUlaz& U, TRez& R);
// Internal forces, load case, row forces, Vlak.
void ProracunSila(const TUlaz& U, TRez& R);
// T-stub in tension and the prying force of the row.
void ProracunTElementa(const TUlaz& U, TRez& R);
// Anchors in tension: steel, pull-out, concrete cone, splitting, blow-out.
void ProracunSidaraVlak(const TUlaz& U, TRez& R);
// Tension side resistance FTRd and the joint moment resistance MjRd.
void ProracunNosivostiSpoja(const TUlaz& U, TRez& R);
// Shear: friction and bolts, anchor share, steel failure, pry-out, then concrete edge failure.
void ProracunPosmika(const TUlaz& U, TRez& R);
// Interactions, welds, rigid-plate check and the two closing warnings.
void ProracunInterakcija(const TUlaz& U, TRez& R);
// Stiffness of the joint, S_j,ini and S_j, and its classification, rigid or semi-rigid.
void ProracunKrutosti(const TUlaz& U, TRez& R);
// The product's conditions of use of the anchor: hmin, smin, cmin.
void ProracunUvjetaSidra(const TUlaz& U, TRez& R);
// The 20 (or 18) check rows, one more for a column end not fitted for contact.
void DodajRedoveProvjera(TRez& R);
