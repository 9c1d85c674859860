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
#include <atomic>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Kombinacije.h"
#include "Pravila.h"
#include "Prepreka.h"
#include "Presuda.h"
#include "Raspored.h"
#include "Ulaz.h"

// The plate thicknesses of the search [mm].
constexpr std::array<double, 11> DebljinePloce = {10, 12, 15, 20, 25, 30, 35, 40, 45, 50, 60};

// The embedments of the search and of the hef diagram: f(hef) for hef from 100 mm in steps of
// 25 mm while the cover below a head th thick stays in a foundation hf high, up to the first
// step at or beyond NajvecaKorisnaDubina [mm].
constexpr double PrviHef = 100;
constexpr double KorakHef = 25;

// The depth beyond which no check of a joint like U with an anchor of diameter d improves as
// hef grows [mm]; a deeper anchor only weighs more, so the search needs nothing deeper than the
// first step at or beyond it, however deep the foundation. Above the largest of these:
//   max(lf, bf)        every edge distance of the row and of the group (cx, cxd < lf, cy < bf/2)
//                      is below ccr,N = 1.5 hef, so the cone takes h'ef = max(cmax / 1.5;
//                      smax / 3), which no longer reads hef (HRN EN 1992-4, 7.2.1.4(8));
//                      its areas, psi_s,N, psi_re,N, psi_ec,N and N0Rk,c then stay, and so do
//                      the splitting's N0Rk,sp and the pry-out's k8 NRk,c; and cx, cy <= 0.5
//                      hef, so blow-out is checked towards both faces (7.2.1.8), and the face it
//                      governs at, whose resistance the row takes, no longer changes where the
//                      foundation reaches 2 c1 below the head;
//   2 sqrt(2) hmin     psi_h,sp = min((h / hmin)^(2/3); max(1; ((hef + 1.5 c) / hmin)^(2/3)); 2)
//                      has reached its ceiling (7.2.1.7);
//   max(12 d; 300)     the edge failure's lf = min(hef; 12 d) or min(hef; max(8 d; 300)) stays
//                      (7.2.2.5);
//   200                psi_re,N = min(1; 0.5 + hef / 200) is 1, and k8 = 2 from 60 on.
// What else reads hef only gets worse as it grows: splitting is checked once 1.8 hef > cmin,
// blow-out once c <= 0.5 hef and over less concrete below the head, and the cover below the
// head shrinks.
double NajvecaKorisnaDubina(const TUlaz& U, double d);

// Embedment number i of the grid [mm].
constexpr double Dubina(long long i) {
  return PrviHef + static_cast<double>(i) * KorakHef;
}
// The number of embedments for an anchor of diameter d with a head th thick in the foundation
// of U; they are Dubina(0) to Dubina(n - 1).
long long BrojDubina(const TUlaz& U, double d, double Th);

template <class F>
void ZaSvakiHef(const TUlaz& U, double d, double Th, F&& f) {
  const long long n = BrojDubina(U, d, Th);
  for (long long i = 0; i < n; ++i) f(Dubina(i));
}

// The warnings that disqualify a candidate: those that void the model (a joint with one of them
// is at best "ZADOVOLJAVA UZ UVJETE").
constexpr unsigned UpozorenjaKojaIskljucuju = UpozorenjaKojaPonistavajuModel;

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
// normal clearance hole D0 of the calculation's rule (NormalnaRupa).
void IzvediGlavuIRupu(const TUlaz& U, double d, double& Dh, double& Th, double& D0);

// U with the design fields of the candidate, applied as the form applies a selection: the plate
// steel row of U derives fy and fu again for the new thickness, the anchor and class values come
// from their catalogue rows.
TUlaz UlazKandidata(const TUlaz& U, const TKandidat& k);

// How far a search has got: the calculations made (one joint under one combination each) of
// those its budget allows.
struct TNapredakPretrage {
  long long Proracuna = 0;
  long long Budzet = 0;
};

// The calculations a whole search may make. A calculation takes about a microsecond on one
// core, so the budget ends the slowest joints (a grid where nothing passes, combinations by the
// thousand) within some seconds on two cores, far above what an ordinary search asks: the
// default joint with ten combinations and the plate grid makes some two hundred thousand.
constexpr long long ZadaniBudzetPretrage = 10'000'000;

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
  long long Budzet = ZadaniBudzetPretrage;
  // Set from another thread to stop the search; the workers look at it between calculations
  // and the result then says the search was stopped.
  const std::atomic<bool>* Odustani = nullptr;
  // Called on the searching thread after every piece of work, with what was made so far; the
  // count never falls and never passes the budget.
  std::function<void(const TNapredakPretrage&)> Napredak;
};

// A change of the entered joint that would make the strongest candidate pass.
enum class TVrstaPomoci {
  Temelj,             // a larger foundation: Lf, Bf, Hf [mm]
  Trenje,             // friction under the plate counted
  ArmaturaCijepanja,  // reinforcement against splitting
};
struct TPomoc {
  TVrstaPomoci Vrsta;
  double Lf = 0, Bf = 0, Hf = 0;  // the foundation's new size [mm]
  double Eta = 0;                 // the candidate's largest utilisation with the change
  bool operator==(const TPomoc&) const = default;
};
// The step of the foundation sizes tried [mm], and the most steps beyond the entered size: a
// foundation larger by 2 m in each direction settles whether concrete can help, and the grid of
// a foundation entered as a hall's slab stays some thousand variants.
constexpr double KorakTemelja = 100;
constexpr int NajviseKorakaTemelja = 20;

struct TDimenzioniranje {
  // Input errors of the entered joint or of its combinations: no search ran.
  std::vector<std::string> Greske;
  // The cheapest passing candidate first, at most five, each of another triple (plate
  // thickness, anchor size, class) with its cheapest embedment, and with the plate grid its
  // cheapest plate and anchor positions.
  std::vector<TKandidat> Kandidati;
  // When none passes: the strongest candidate of the grid and what stops it; no candidate when
  // the foundation is too shallow for every anchor of the catalogue (DovoljnoBetonaIspodGlave).
  // It is the candidate with the lowest largest utilisation among those ranked (every core when
  // the search is complete).
  std::optional<TKandidat> Najjaci;
  TPrepreka Prepreka;
  // What would make Najjaci pass, each change alone: the foundation of the smallest volume that
  // does (each size up to twice the entered one, at most 2 m more), friction and splitting
  // reinforcement when they are off.
  std::vector<TPomoc> Pomoglo;
  // The thinnest plate of the list that passes and keeps the plate rigid (the search's rule,
  // every disqualifying warning counted); 0 when none.
  double PotrebnaTp = 0;
  // The thinnest plate that passes every check, the rigid-plate assumption aside; 0 when none.
  double TpProvjere = 0;
  // A thicker plate of the list than the one named (PotrebnaTp, else TpProvjere) that fails
  // again, and why; 0 when every thicker plate passes.
  double TpPonovnoPada = 0;
  TPrepreka PreprekaPonovnoPada;
  // When none: the plate of the list that comes closest and what stops it.
  double NajjacaTp = 0;
  TPrepreka PreprekaTp;
  long long Ispitano = 0;  // candidates calculated
  // When the budget cut the search short: the mass up to which every candidate was calculated
  // [kg] (on the plate grid when it was the plate search that was cut).
  double IspitanoDoMase = 0;
  long long Proracuna = 0;  // calculations made, the rules' included
  long long Budzet = 0;     // calculations allowed
  // False when the budget ended the search (or Odustao): the candidates listed pass, but a
  // cheaper one is not ruled out, and the strongest candidate was ranked among those the
  // budget left room for.
  bool Potpuna = true;
  bool Odustao = false;  // stopped by TPostavkeDimenzioniranja::Odustani
};

// The search refuses a base with its anchors between the flanges with this message.
inline const std::string PorukaRasporedaBezDimenzioniranja =
    "Automatsko dimenzioniranje radi samo za raspored \"" +
    std::string(NaziviRasporeda[rsIzvanPojasnica]) + "\".";

// The search. Never throws for bad input; its memory does not grow with the grid.
TDimenzioniranje Dimenzioniraj(const TUlaz& U, std::span<const TKombinacija> K,
                               const TPostavkeDimenzioniranja& P = {});

// Only the required plate thickness (PotrebnaTp, or NajjacaTp and PreprekaTp, or Greske), without
// the search: 11 calculations per combination, cheap enough for every recalculation of the
// window. One thread.
TDimenzioniranje PotrebnaDebljinaPloce(const TUlaz& U, std::span<const TKombinacija> K);
