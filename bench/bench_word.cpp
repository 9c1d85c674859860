// The Word report of the default joint, five pictures included: built in memory, and written
// to a file (temporary file, flushed to disk, renamed). Target: under 50 ms each.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Katalozi.h"
#include "Proracun.h"
#include "SigurnoPisanje.h"
#include "WordIzvjestaj.h"

namespace {
struct TSpoj {
  TUlaz U = ZadaniUlaz();
  TRez R;
  TSpoj() { Proracun(U, R); }
};

void BM_WordUMemoriju(benchmark::State& state) {
  const TSpoj s;
  size_t bajtova = 0;
  for (auto _ : state) {
    const std::string docx = IzvjestajUWordBajtovi(s.U, s.R, "07.03.2025.");
    bajtova = docx.size();
    benchmark::DoNotOptimize(docx.data());
  }
  state.counters["bajtova"] = static_cast<double>(bajtova);
}
BENCHMARK(BM_WordUMemoriju)->Unit(benchmark::kMillisecond);

void BM_WordUDatoteku(benchmark::State& state) {
  const TSpoj s;
  const auto ime = std::filesystem::temp_directory_path() / "dunvek-bench-word.docx";
  for (auto _ : state) ZapisiDatoteku(ime.string(), IzvjestajUWordBajtovi(s.U, s.R, "07.03.2025."));
  std::filesystem::remove(ime);
}
BENCHMARK(BM_WordUDatoteku)->Unit(benchmark::kMillisecond);
}  // namespace
