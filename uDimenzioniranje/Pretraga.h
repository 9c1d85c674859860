// The design search's own pieces, shared by its files: the context of a search, the state of
// one worker, and the tests of one candidate over the combinations. Not for use outside the
// library.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <queue>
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

// The one budget of calculations of a search (a joint under one combination is one
// calculation). Every part of the search charges what it asks for by count, before it runs: a
// candidate over n combinations costs n, a rule over n combinations n, whether or not they stop
// at the first combination that fails. Where the budget ends thus depends on the joint alone,
// never on the threads. The cancel flag ends the search as well.
class TBudzet {
 public:
  TBudzet(long long ukupno, const std::atomic<bool>* odustani,
          const std::function<void(const TNapredakPretrage&)>* napredak)
      : FUkupno(std::max(0LL, ukupno)),
        FGranica(FUkupno),
        FOdustani(odustani),
        FNapredak(napredak) {}

  // Leaves the budget up to `granica` to the steps that follow, keeping the rest for the later
  // ones; never above the whole budget.
  void Ogranici(long long granica) { FGranica = std::clamp(granica, 0LL, FUkupno); }
  long long Ukupno() const { return FUkupno; }

  bool Odustao() const { return FOdustani && FOdustani->load(std::memory_order_relaxed); }
  long long Preostalo() const { return FGranica > FPotroseno ? FGranica - FPotroseno : 0; }
  // Whether n more calculations are allowed.
  bool Dopusta(long long n) const { return !Odustao() && n <= Preostalo(); }
  // Charges n calculations and tells the progress.
  void Potrosi(long long n);
  long long Potroseno() const { return FPotroseno; }

 private:
  long long FUkupno;
  long long FGranica;
  long long FPotroseno = 0;
  const std::atomic<bool>* FOdustani;
  const std::function<void(const TNapredakPretrage&)>* FNapredak;
};

struct TKontekst {
  const TUlaz& U;
  std::span<const TKombinacija> Kombinacije;
  std::vector<TOpterecenje> Opterecenja;
  bool Pravila = true;  // the skip rules of the plate search
  TBudzet& Budzet;
  // What one candidate or one rule over every combination costs.
  long long Cijena() const { return static_cast<long long>(Opterecenja.size()); }
};

// Runs posao(i, radnik) for every i in [0, n) on the workers, each with its own state; see
// ZaSvakiParalelno for what keeps the result deterministic. After a cancel the workers skip
// what is left, and the caller throws the whole piece away.
template <class F>
void NaRadnicima(const TKontekst& C, std::size_t n, std::vector<TRadnik>& radnici, F&& posao,
                 std::size_t komad = 64) {
  ZaSvakiParalelno(
      n, static_cast<int>(radnici.size()),
      [&](std::size_t i, std::size_t r) {
        if (!C.Budzet.Odustao()) posao(i, radnici[r]);
      },
      komad);
}

// Candidates in one batch: at most `najvise`, fewer with many combinations, so that a batch
// stays some hundred thousand calculations and the progress, the cancel and the budget move in
// steps of a fraction of a second. With up to 32 combinations the batch is `najvise`.
std::size_t VelicinaSerije(const TKontekst& C, std::size_t najvise);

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

// The search keeps this many of the cheapest passing candidates, each of another triple (plate
// thickness, anchor size, class), since alternatives that differ only by a step of hef, a plate
// size or an anchor position tell the engineer nothing.
constexpr std::size_t BrojKandidata = 5;

// Whether a and b have the same plate thickness, anchor size and class.
inline bool IstaTrojka(const TKandidat& a, const TKandidat& b) {
  return a.Tp == b.Tp && a.Sidro == b.Sidro && a.Razred == b.Razred;
}
// Whether a candidate of k's triple is in v.
inline bool TrojkaNadjena(const std::vector<TKandidat>& v, const TKandidat& k) {
  return std::any_of(v.begin(), v.end(), [&k](const TKandidat& p) { return IstaTrojka(p, k); });
}

// The cores of the grid: every plate thickness, anchor size and class (a triple), each with
// every embedment of ZaSvakiHef, with the plate as entered. The triples only are listed; the
// embedments follow from their index, so that a deep foundation costs no memory.
struct TTrojka {
  TKandidat Osnova;       // Hef and Masa not set
  long long BrojHef = 0;  // the embedments PrviHef + i KorakHef, i < BrojHef
};
std::vector<TTrojka> Trojke(const TUlaz& U, const TPostavkeDimenzioniranja& P);
// The core of triple t at embedment number i, its mass set.
TKandidat Jezgra(const TUlaz& U, const TTrojka& t, long long i);
// The number of cores.
long long BrojJezgri(const std::vector<TTrojka>& t);

// The cores in order of cost, without listing them: a merge of the triples, each walking its
// embedments upwards (the mass grows with hef).
class TJezgreRedom {
 public:
  TJezgreRedom(const TUlaz& U, const std::vector<TTrojka>& t);
  bool Kraj() const { return FRed.empty(); }
  TKandidat Sljedeca();

 private:
  struct TStavka {
    TKandidat k;
    std::size_t Trojka;
    long long i;
  };
  struct TKasnije {
    bool operator()(const TStavka& a, const TStavka& b) const { return JeftinijiOd(b.k, a.k); }
  };
  const TUlaz& FU;
  const std::vector<TTrojka>& FT;
  std::priority_queue<TStavka, std::vector<TStavka>, TKasnije> FRed;
};

// The search over the cores in order of cost, in batches calculated on the threads: a core of
// a triple that has passed is skipped (the first to pass is its cheapest), and the search stops
// after the batch in which the fifth triple passes. Every cheaper candidate has then been
// calculated; false when the budget ends first. `doMase`: the mass of the dearest candidate
// calculated, up to which every candidate (of a triple not yet passed) has been.
bool PretraziJezgre(const TKontekst& C, const std::vector<TTrojka>& trojke,
                    std::vector<TRadnik>& radnici, std::vector<TKandidat>& prolaze,
                    long long& ispitano, double& doMase);

// The strongest candidate of v: the smallest largest eta among those without an input error,
// the cheaper on ties; v.size() when the budget does not allow every candidate of v.
std::size_t Najjaci(const TKontekst& C, const std::vector<TKandidat>& v,
                    std::vector<TRadnik>& radnici);

// The candidates among which the strongest is ranked, as many as `najvise`: every core in the
// order of the triples when they are no more, else from every triple (or, when even that is
// too many, from triples spread over the list, the last included) the deepest embedments,
// spread down to the first.
std::vector<TKandidat> KandidatiZaNajjaceg(const TUlaz& U, const std::vector<TTrojka>& trojke,
                                           long long najvise);

// With the plate grid: the cheapest passing candidate of each triple, walked on every plate
// and anchor position in order of cost until the five cheapest triples are settled. `najbolji`
// holds on entry the cheapest known candidate of some triples (those of the entered plate) and
// on return every triple's cheapest found, in order of cost; the five first are exact. The cores
// are the cheapest `jezgre`. False when the search was cut short by the budget; `doMase` as for
// PretraziJezgre.
bool PretraziPloce(const TKontekst& C, const std::vector<TKandidat>& jezgre,
                   std::vector<TRadnik>& radnici, std::vector<TKandidat>& najbolji,
                   long long& ispitano, double& doMase);
