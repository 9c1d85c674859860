// The design search's own pieces, shared by its files: the context of a search, the state of
// one worker, and the tests of one candidate over the combinations. Not for use outside the
// library.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "Dimenzioniranje.h"
#include "Paralelno.h"
#include "Rez.h"

// What one candidate gives over the combinations.
struct TOcjena {
  bool Greska = false;      // an input error or a result that is not finite
  double MaxEta = 0;        // the largest eta over the combinations (without an error)
  unsigned Upozorenja = 0;  // the disqualifying warnings raised in any combination
  bool Prolazi() const { return !Greska && MaxEta <= 1 && Upozorenja == 0; }
};

// The state of one thread: its input record, its result and the combination that failed last,
// which is tried first on the next candidate (neighbours in the order of cost tend to fail in
// the same combination).
struct TRadnik {
  TUlaz Uk;
  TRez R;
  std::size_t Prva = 0;
  std::size_t PrvaPravila = 0;  // the same for the rules of the plate search
  std::vector<double> Ax, Ay;   // the positions of the group at hand
};

struct TKontekst {
  const TUlaz& U;
  std::span<const TKombinacija> Kombinacije;
  std::vector<TOpterecenje> Opterecenja;
  bool Pravila = true;  // the skip rules of the plate search
};

// Runs posao(i, radnik) for every i in [0, n) on the workers, each with its own state; see
// ZaSvakiParalelno for what keeps the result deterministic.
template <class F>
void NaRadnicima(std::size_t n, std::vector<TRadnik>& radnici, F&& posao, std::size_t komad = 64) {
  ZaSvakiParalelno(
      n, static_cast<int>(radnici.size()),
      [&](std::size_t i, std::size_t r) { posao(i, radnici[r]); }, komad);
}

// Puts the design fields of k into Uk, a copy of U made earlier, through the helpers that apply
// a catalogue row to the input record, as the form does: the plate steel is derived again from
// the plate steel row for the new thickness (fy and fu depend on it). Only numbers and short
// texts change, so a candidate costs no allocation. An anchor or class that is no catalogue row
// (-1) keeps the values of U.
void PrimijeniKandidata(TUlaz& Uk, const TUlaz& U, const TKandidat& k);

// Whether k passes; stops at the first combination that fails.
bool Prolazi(const TKontekst& C, const TKandidat& k, TRadnik& w);

// Every combination of k, without stopping.
TOcjena Ocijeni(const TKontekst& C, const TKandidat& k, TRadnik& w);

// The search keeps this many of the cheapest passing candidates.
constexpr std::size_t BrojKandidata = 5;

// The cores of the grid: every plate thickness, anchor size, class and embedment, with the plate
// as entered.
std::vector<TKandidat> Jezgre(const TUlaz& U, const TPostavkeDimenzioniranja& P);

// The search over the cores in order of cost, in batches calculated on the threads; it stops
// after the batch in which the fifth passing candidate turns up, so every cheaper candidate has
// been calculated.
void PretraziJezgre(const TKontekst& C, std::vector<TKandidat> v, std::vector<TRadnik>& radnici,
                    std::vector<TKandidat>& prolaze, long long& ispitano);

// The strongest candidate of the grid: the smallest largest eta among those without an input
// error, the cheaper on ties.
std::size_t Najjaci(const TKontekst& C, const std::vector<TKandidat>& v,
                    std::vector<TRadnik>& radnici);

// With the plate grid: the cheapest passing candidates on other plates than the one entered,
// cheaper than `granica` when given, appended to `prolaze`; false when the search was cut short
// after its limit of candidates.
bool PretraziPloce(const TKontekst& C, const std::vector<TKandidat>& jezgre,
                   std::vector<TRadnik>& radnici, const TKandidat* granica,
                   std::vector<TKandidat>& prolaze, long long& ispitano);
