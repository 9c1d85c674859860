// Automatic design: the lightest joint that passes every load combination.
//
// The design variables are the plate thickness tp, the anchor size (a row of the anchor
// catalogue, with the head and the hole that follow from it), the anchor class (a row of the
// class catalogue) and the embedment hef; optionally also the plate size hp, bp and the anchor
// positions ax, ay. Every other field stays as entered. A candidate passes when it has no input
// error and, in every combination, every check has eta <= 1 and none of the warnings that void
// the model is raised. The cost is the steel mass of the plate and the four anchors.
//
//   tp, hef, hp, bp, ax, ay, d, dh, th, d0, tg   lengths [mm]
//   m                                             steel mass [kg]
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Kombinacije.h"
#include "Pravila.h"
#include "Prepreka.h"
#include "Ulaz.h"

// The plate thicknesses of the search [mm].
constexpr std::array<double, 11> DebljinePloce = {10, 12, 15, 20, 25, 30, 35, 40, 45, 50, 60};

// The embedments of the search and of the hef diagram: f(hef) for hef from 100 mm in steps of
// 25 mm while the cover below a head th thick stays in a foundation hf high [mm].
constexpr double PrviHef = 100;
constexpr double KorakHef = 25;
template <class F>
void ZaSvakiHef(double Th, double Hf, F&& f) {
  for (double Hef = PrviHef; DovoljnoBetonaIspodGlave(Hef, Th, Hf); Hef += KorakHef) f(Hef);
}

// The warnings that disqualify a candidate: the edge and spacing rules, the cover below the head,
// the thin head, the hole larger than allowed and the plate that does not stay elastic. The grout
// warnings and the prying warning do not: the variables cannot remove them, or the checks already
// include them.
constexpr unsigned UpozorenjaKojaIskljucuju = Bit(vuRubEx) | Bit(vuRubE) | Bit(vuRazmakW) |
                                              Bit(vuZastitniSloj) | Bit(vuTankaGlava) |
                                              Bit(vuVelikaRupa) | Bit(vuPlocaNijeKruta);

// m = 7.85e-6 (hp bp tp + 4 pi/4 d^2 (hef + tg + tp + 2 d)) [kg]: the plate and four anchors
// with an allowance of 2 d for the nut and the washer.
double MasaCelika(double Hp, double Bp, double Tp, double d, double Hef, double Tg);

struct TKandidat {
  double Tp = 0;
  int Sidro = 0;   // row of TablicaSidara
  int Razred = 0;  // row of RazrediSidara
  double Hef = 0;
  double Dh = 0, Th = 0, D0 = 0;          // follow from the anchor size
  double Hp = 0, Bp = 0, Ax = 0, Ay = 0;  // as entered unless the plate is searched
  double Masa = 0;                        // [kg]
  // The envelope over the combinations (set for the candidates of the result).
  double MaxEta = 0;
  std::string Mjerodavna;  // the check row that gives MaxEta
};

// The order of cost: the lighter first; among equal masses the lower class, the smaller hef, the
// thinner plate, the smaller anchor, then the smaller hp, bp, ax, ay.
bool JeftinijiOd(const TKandidat& a, const TKandidat& b);

// A candidate with the design variables of U (its anchor and class the catalogue rows U was
// built from), its mass set.
TKandidat KandidatUlaza(const TUlaz& U);

// Dh = ceil(d dh0 / d0), Th = ceil(d th0 / d0) with the entered anchor's d0, dh0, th0, and the
// normal clearance hole D0 (NormalnaRupa).
void IzvediGlavuIRupu(const TUlaz& U, double d, double& Dh, double& Th, double& D0);

// U with the design fields of the candidate, applied as the form applies a selection: the plate
// steel row of U derives fy and fu again for the new thickness, the anchor and class values come
// from their catalogue rows.
TUlaz UlazKandidata(const TUlaz& U, const TKandidat& k);

struct TPostavkeDimenzioniranja {
  bool Ploca = false;  // search also hp, bp (steps of 10 mm) and ax, ay (steps of 5 mm)
  int Niti = 2;        // threads
  // A narrower grid (for tests): empty lists take DebljinePloce and every catalogue row.
  std::vector<double> Debljine;
  std::vector<int> Sidra;
  std::vector<int> Razredi;
  // The plate search skips what its rules prove cannot pass; without them (for tests) it
  // calculates every candidate in order of cost.
  bool Pravila = true;
};

struct TDimenzioniranje {
  // Input errors of the entered joint or of its combinations: no search ran.
  std::vector<std::string> Greske;
  std::vector<TKandidat> Kandidati;  // the cheapest passing candidate first, at most five
  // When none passes: the strongest candidate of the grid and what stops it; no candidate when
  // the foundation is too shallow for every anchor of the catalogue (DovoljnoBetonaIspodGlave).
  std::optional<TKandidat> Najjaci;
  TPrepreka Prepreka;
  double PotrebnaTp = 0;  // the thinnest plate of the list that passes; 0 when none
  // When none: the plate of the list that comes closest and what stops it.
  double NajjacaTp = 0;
  TPrepreka PreprekaTp;
  long long Ispitano = 0;  // candidates calculated
  // False when the plate grid was cut short after its limit of candidates: the candidates then
  // pass but a cheaper one on another plate is not ruled out.
  bool Potpuna = true;
};

// The search. Never throws for bad input.
TDimenzioniranje Dimenzioniraj(const TUlaz& U, std::span<const TKombinacija> K,
                               const TPostavkeDimenzioniranja& P = {});

// Only the required plate thickness (PotrebnaTp, or NajjacaTp and PreprekaTp, or Greske), without
// the search: 11 calculations per combination, cheap enough for every recalculation of the
// window. One thread.
TDimenzioniranje PotrebnaDebljinaPloce(const TUlaz& U, std::span<const TKombinacija> K);
