// The UTF-8 decoder under every text of the program: code points of a long Croatian text (the
// report's paragraphs and the document's clean-up read it this way) and the width of a sketch
// label (read for every label that is placed). Reported as bytes per second.
#include <benchmark/benchmark.h>

#include <string>

#include "Okvir.h"
#include "ZnakoviUtf8.h"

namespace {
std::string DugiTekst() {
  std::string t;
  while (t.size() < 64 * 1024)
    t += "Otpornost sidra na čupanje: N_Rk,p = k_1·√(f_ck)·h_ef^1,5 — "
         "ploča ne zadovoljava, η = 1,042 > 1,0; đ ž š ć č € ≤ 😀\n";
  return t;
}

void BM_Utf8UZnakove(benchmark::State& state) {
  const std::string t = DugiTekst();
  for (auto _ : state) {
    const std::u32string z = Utf8UZnakove(t);
    benchmark::DoNotOptimize(z.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.size()));
}
BENCHMARK(BM_Utf8UZnakove);

void BM_SirinaOznake(benchmark::State& state) {
  const std::string oznaka = "Visina plohe sloma u presjeku: 312 mm";
  for (auto _ : state) benchmark::DoNotOptimize(SirinaTeksta(oznaka));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * oznaka.size()));
}
BENCHMARK(BM_SirinaOznake);
}  // namespace
