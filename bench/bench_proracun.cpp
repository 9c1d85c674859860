#include <benchmark/benchmark.h>

#include "Katalozi.h"
#include "Proracun.h"

static void BM_ProracunZadanogSpoja(benchmark::State& stanje) {
  const TUlaz U = ZadaniUlaz();
  TRez R;
  for (auto _ : stanje) {
    Proracun(U, R);
    benchmark::DoNotOptimize(R.MaxEta);
  }
}
BENCHMARK(BM_ProracunZadanogSpoja);

// The slowest path: all four anchors in tension near three or more edges, so the group cone
// takes the reduced depth and blow-out is computed at both faces; both closing warnings are
// written.
static void BM_ProracunSlucajaBUzRubove(benchmark::State& stanje) {
  TUlaz U = ZadaniUlaz();
  U.NEd = -200;
  U.MEd = 10;
  U.Lf = 700;
  U.Bf = 600;
  TRez R;
  Proracun(U, R);
  if (!R.Ok || R.Slucaj != 'B' || !R.Stozac.Umanjen || !R.Izboj.Potrebna) {
    stanje.SkipWithError("the joint does not take the intended path");
    return;
  }
  for (auto _ : stanje) {
    Proracun(U, R);
    benchmark::DoNotOptimize(R.MaxEta);
  }
}
BENCHMARK(BM_ProracunSlucajaBUzRubove);
