#include <benchmark/benchmark.h>

#include <vector>

#include "Brojevi.h"
#include "Obrazac.h"
#include "Zgrada.h"

namespace {
// A hall of 500 column bases with 50 combinations each, as a frame analysis exports them: per
// joint the loads of its position scaled over the combinations, from uplift with a small moment
// to full compression with the largest moment and shear.
std::vector<TReakcijeSpoja> Hala() {
  std::vector<TReakcijeSpoja> R(500);
  for (int j = 0; j < 500; ++j) {
    R[j].Oznaka = "S" + std::to_string(j + 1);
    const double n = 100 + 3 * (j % 100), m = 15 + (j % 40), v = 10 + (j % 30);
    for (int k = 0; k < 50; ++k) {
      const double f = -0.3 + 1.3 * k / 49.0;
      R[j].Kombinacije.push_back({ZadaniNazivKombinacije(k), BrojUTekst(n * f, 1),
                                  BrojUTekst(m * (0.4 + 0.6 * k / 49.0), 1),
                                  BrojUTekst(v * (0.5 + 0.5 * k / 49.0), 1)});
    }
  }
  return R;
}

void Zgrada(benchmark::State& stanje, bool dimenzioniraj) {
  const std::vector<TReakcijeSpoja> R = Hala();
  TPostavkeZgrade P;
  P.Dimenzioniraj = dimenzioniraj;
  P.Niti = static_cast<int>(stanje.range(0));
  int prolazi = 0;
  for (auto _ : stanje) {
    const TZgrada Z = ProracunajZgradu(ZadaniObrazac(), R, P);
    prolazi = 0;
    for (const TSpojZgrade& S : Z.Spojevi)
      prolazi +=
          S.Stanje == TStanjeSpoja::Zadovoljava || S.Stanje == TStanjeSpoja::ZadovoljavaUzUvjete;
    benchmark::DoNotOptimize(Z.Spojevi.data());
  }
  stanje.counters["zadovoljava"] = prolazi;
}
}  // namespace

// 500 joints x 50 combinations checked as the template gives them, on 1 and 2 workers.
static void BM_ZgradaProvjera(benchmark::State& stanje) {
  Zgrada(stanje, false);
}
BENCHMARK(BM_ZgradaProvjera)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same joints each designed over the default grid.
static void BM_ZgradaDimenzioniranje(benchmark::State& stanje) {
  Zgrada(stanje, true);
}
BENCHMARK(BM_ZgradaDimenzioniranje)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
