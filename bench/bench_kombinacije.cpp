#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Brojevi.h"
#include "DodatakIzvjestaja.h"
#include "Katalozi.h"
#include "Kombinacije.h"
#include "UcitajSpoj.h"
#include "WordIzvjestaj.h"

namespace {
// Combinations spread over compression, tension and shear of the default joint, so that the
// rows and warnings of the envelope change from one combination to the next.
std::vector<TKombinacija> Kombinacije(int n) {
  std::vector<TKombinacija> K(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    K[i].Naziv = ZadaniNazivKombinacije(i);
    K[i].NEd = BrojUTekst(-300 + (i * 37) % 1100, 1);
    K[i].MEd = BrojUTekst((i * 13) % 90, 2);
    K[i].VEd = BrojUTekst((i * 7) % 60, 1);
  }
  return K;
}
}  // namespace

static void BM_OvojnicaKombinacija(benchmark::State& stanje) {
  const TUlaz U = ZadaniUlaz();
  const std::vector<TKombinacija> K = Kombinacije(static_cast<int>(stanje.range(0)));
  TOvojnica O;
  TRez R;
  for (auto _ : stanje) {
    ProracunKombinacija(U, K, O, R);
    benchmark::DoNotOptimize(O.MaxEta);
  }
  if (!O.Ok) stanje.SkipWithError("the envelope has errors");
}
BENCHMARK(BM_OvojnicaKombinacija)->Arg(10000)->Unit(benchmark::kMillisecond);

// The whole Word report of a joint with 200 combinations: the envelope, the governing
// combination calculated again, and the document with its pictures.
static void BM_IzvjestajKombinacija(benchmark::State& stanje) {
  TObrazac O = ZadaniObrazac();
  PostaviKombinacije(O, Kombinacije(static_cast<int>(stanje.range(0))));
  for (auto _ : stanje) {
    const TSpoj S = IzracunajObrazac(O);
    const std::string docx = IzvjestajUWordBajtovi(S.Ulaz, S.Rez, "07.03.2025.", DodatakSpoja(S));
    benchmark::DoNotOptimize(docx.size());
  }
}
BENCHMARK(BM_IzvjestajKombinacija)->Arg(200)->Unit(benchmark::kMillisecond);
