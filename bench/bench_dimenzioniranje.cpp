#include <benchmark/benchmark.h>

#include <vector>

#include "Brojevi.h"
#include "Dimenzioniranje.h"
#include "Katalozi.h"

namespace {
// Ten combinations of the default joint from tension with a small moment to compression with a
// large one, the shear growing with them.
std::vector<TKombinacija> DesetKombinacija() {
  std::vector<TKombinacija> K;
  for (int i = 0; i < 10; ++i)
    K.push_back({ZadaniNazivKombinacije(i), BrojUTekst(-100 + 40 * i, 1), BrojUTekst(20 + 5 * i, 1),
                 BrojUTekst(10 + 4 * i, 1)});
  return K;
}

void Pretraga(benchmark::State& stanje, bool ploca) {
  const TUlaz U = ZadaniUlaz();
  const std::vector<TKombinacija> K = DesetKombinacija();
  TPostavkeDimenzioniranja P;
  P.Ploca = ploca;
  long long ispitano = 0;
  for (auto _ : stanje) {
    const TDimenzioniranje D = Dimenzioniraj(U, K, P);
    if (D.Kandidati.empty()) stanje.SkipWithError("no candidate passes");
    ispitano = D.Ispitano;
    benchmark::DoNotOptimize(D.Kandidati.data());
  }
  stanje.counters["kandidata"] = static_cast<double>(ispitano);
}
}  // namespace

// The default grid (plate thickness, anchor size, class, embedment) against 10 combinations.
static void BM_DimenzioniranjeZadanogSpoja(benchmark::State& stanje) {
  Pretraga(stanje, false);
}
BENCHMARK(BM_DimenzioniranjeZadanogSpoja)->Unit(benchmark::kMillisecond)->UseRealTime();

// With the plate size and the anchor positions.
static void BM_DimenzioniranjeSPlocom(benchmark::State& stanje) {
  Pretraga(stanje, true);
}
BENCHMARK(BM_DimenzioniranjeSPlocom)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// With the plate grid on a thin foundation in tension, where no candidate passes because of the
// concrete: the cone at its position settles every core.
static void BM_DimenzioniranjeBetonPresudjuje(benchmark::State& stanje) {
  TUlaz U = ZadaniUlaz();
  U.Hf = 250;
  U.Hef = 150;
  const std::vector<TKombinacija> K = {{ZadaniNazivKombinacije(0), "-250", "60", "40"}};
  TPostavkeDimenzioniranja P;
  P.Ploca = true;
  long long ispitano = 0;
  for (auto _ : stanje) {
    const TDimenzioniranje D = Dimenzioniraj(U, K, P);
    if (!D.Potpuna) stanje.SkipWithError("the plate search was cut short");
    ispitano = D.Ispitano;
    benchmark::DoNotOptimize(D.Kandidati.data());
  }
  stanje.counters["kandidata"] = static_cast<double>(ispitano);
}
BENCHMARK(BM_DimenzioniranjeBetonPresudjuje)->Unit(benchmark::kMillisecond)->UseRealTime();

// The required plate thickness alone, which the window calculates after every change of the
// form: one combination, and ten.
static void BM_PotrebnaDebljina(benchmark::State& stanje) {
  const TUlaz U = ZadaniUlaz();
  std::vector<TKombinacija> K = DesetKombinacija();
  K.resize(static_cast<std::size_t>(stanje.range(0)));
  for (auto _ : stanje) {
    const TDimenzioniranje D = PotrebnaDebljinaPloce(U, K);
    benchmark::DoNotOptimize(D.PotrebnaTp);
  }
}
BENCHMARK(BM_PotrebnaDebljina)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
