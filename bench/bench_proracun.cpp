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
