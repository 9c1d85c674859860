// Proofs that a part of the design grid cannot pass, for the search over the plate size and the
// anchor positions. Each rule looks at one combination and answers "fails" only when every
// candidate it covers fails that combination: an input error, a check with eta > 1 or a
// disqualifying warning. It says nothing about the others, so the search may skip what a rule
// rejects and still find the cheapest passing candidate.
//
//   core    the plate thickness, anchor size, class and embedment, with the head and the hole
//   group   a core on one plate hp x bp, with every anchor position
//   row     a group at one ax, with every ay
//
// The rules run the calculation's own stages on a record that stands for the whole part of the
// grid (the plate as large as the foundation, the load at its most favourable), so that they
// share every formula with the calculation; what they add is the reason the stage's value bounds
// every candidate, written above each rule.
//
//   FTEd   tension of the more loaded anchor row [N]
//   zC     lever arm of the compressed T-stub [mm]
//   Fmax   largest row tension a core can carry on any plate [N]
#pragma once

#include "Kombinacije.h"
#include "Rez.h"
#include "Ulaz.h"

// A rule rejects only when its bound passes the limit by more than this share: the check rows
// compare the same forces in other units, which may round the last digit the other way.
constexpr double RezervaPravila = 1e-9;

// Core rule: the anchor steel in shear. The shear on one anchor VEds does not depend on the
// plate or the positions (the friction takes Cf,d of the compression, the hole decides whether 2
// or 4 anchors take it), and the steel resistance VRds is largest when the anchor carries no
// tension. Fails when, even so, an anchor fails in shear or the anchor as a bolt fails in shear
// alone. Uk: the core with any plate and positions and the load applied; R: a work record.
bool SidroPucaUPosmiku(const TUlaz& Uk, TRez& R);

// What the tension rule needs of a core, the same for every combination.
struct TGranicaVlaka {
  double cv = 0, cu = 0;  // a compressed T-stub with the longest lever arm zC of any plate
  double Fmax = 0;        // [N]
  double NRds = 0, FtBpRd = 0, gamaMc = 0;  // the anchor's, for the bound of its shear
  double NRdcRed = 0, NRdcGrupa = 0;        // the largest cone of a row and of the group [N]
  double NRkcRed = 0, NRkcGrupa = 0;        // the same, characteristic [N]
  double NRdp = 0;                          // pull-out of one anchor [N]
};

// Over every plate of the core: the bearing strength is least (k = 1) on the plate as large as
// the foundation, so its c is the widest of any plate, and with it cv - cu = max(0; c - hw/2)
// the largest. Fmax is the least of the row tensions beyond which the rigid plate (with its
// longest effective length 2 pi mx), the anchor steel, the pull-out, the column flange or the
// anchors of the T-stub (mode 3) fail.
TGranicaVlaka GranicaVlaka(const TUlaz& Uk);

// Core and ax rule: with the lever arm zC at most the core's longest, the tension FTEd of a row
// at Uk.Ax is at least the one the stage gives at that zC. Fails when that already exceeds Fmax
// or the largest concrete cone, or when the anchors, carrying at least half of it, fail in shear
// with it (the steel, or the concrete at its strongest), on every plate and every ay. Uk: the core,
// its Ax and the load applied.
bool VlakPrevelikNaAx(const TGranicaVlaka& G, const TUlaz& Uk, TRez& R);

// The largest concrete cone of a row (Grupa false) or of the group at Uk.Ax in the foundation
// of Uk, over every plate, ay and reduced embedment h'ef, with the tension resultant eN off the
// centre of the group [mm]; gama divides the characteristic resistance [N]. Unbounded (inf)
// for an ax outside the foundation.
double NajveciStozacNaAx(const TUlaz& Uk, bool Grupa, double eN, double gama);

// Core and ax rule: the concrete cone at its position. The row (case A) or the group (case B)
// carries at least the tension of the longest lever arm zC, as in the tension rule; fails when
// that exceeds the largest cone the foundation leaves at this ax, on every plate and every ay.
// Uk: the core, its Ax and the load applied.
bool StozacPreslabNaAx(const TGranicaVlaka& G, const TUlaz& Uk, TRez& R);

// The largest resistance to concrete edge failure towards the x face of the row at Uk.Ax, over
// every plate and ay [N]. Unbounded (inf) for an ax outside the foundation.
double NajveciRubXNaAx(const TUlaz& Uk);

// Core and ax rule: concrete edge failure towards the x face. The shear on the anchors VEd,sid
// reads neither the plate nor the positions; fails when it exceeds the largest resistance of the
// edge at this ax, on every plate and every ay. Uk: the core, its Ax and the load applied.
bool RubPreslabNaAx(const TUlaz& Uk, TRez& R);

// Group rule: the compressed side. FCRd depends on the core and the plate only, and the
// compression under a flange FC does not grow with ax in any load case, so the group fails
// when its largest ax (Uk.Ax) already overloads the compressed side. Uk: the core, the plate,
// its largest ax and the load applied.
bool TlakPrevelikNaPloci(const TUlaz& Uk, TRez& R);

// Row rule: the tension, the cone and the edge on one plate. The compressed T-stub reads the
// core and the plate only, so on a given plate its cv and cu, and with them zC and every force
// of the stage, are exact for every ay; what the tension rule bounds from below at the longest
// zC of any plate is here the row's own value. The rigid plate is bounded on the plate as well:
// leff,1 <= min(2 pi mx; 4 mx + 1.25 ex; 0.5 bp), all read off the plate and ax. Fails when the
// tension, cone or edge rule fails with these; the other bounds of G hold on every plate, so
// on this one. Uk: the core on the plate, its Ax and the load applied.
bool RedPadaNaPloci(const TGranicaVlaka& G, const TUlaz& Uk, TRez& R);
