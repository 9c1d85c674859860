// Every committed input of the fuzz targets (fuzz/korpus/<target>), the ones that found faults
// among them, through the check its target asserts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Pomoc.h"
#include "Provjere.h"

namespace fs = std::filesystem;

namespace {
// One fuzz target: Ime names both its corpus subfolder and the test, and Provjera returns an empty
// string when an input passes.
struct TCilj {
  const char* Ime;
  std::string (*Provjera)(std::string_view);
};

// Makes failure messages name the target rather than print raw bytes.
void PrintTo(const TCilj& c, std::ostream* os) {
  *os << c.Ime;
}

class Korpus : public ::testing::TestWithParam<TCilj> {};

TEST_P(Korpus, SviUlaziProlaze) {
  const fs::path mapa = fs::path(DUNVEK_KORPUS) / GetParam().Ime;
  std::vector<fs::path> ulazi;
  for (const auto& e : fs::directory_iterator(mapa))
    if (e.is_regular_file()) ulazi.push_back(e.path());
  // Sorting keeps the run order the same, because directory iteration order is unspecified.
  std::sort(ulazi.begin(), ulazi.end());
  // An empty folder fails, so a target cannot pass with no inputs.
  EXPECT_FALSE(ulazi.empty()) << mapa;
  for (const fs::path& ulaz : ulazi) {
    SCOPED_TRACE(ulaz.filename().string());
    EXPECT_EQ(GetParam().Provjera(Procitaj(ulaz)), "");
  }
}

// Each target becomes its own test, named after Ime.
INSTANTIATE_TEST_SUITE_P(Ciljevi, Korpus,
                         ::testing::Values(TCilj{"broj", ProvjeriBroj},
                                           TCilj{"projekt", ProvjeriProjekt},
                                           TCilj{"jednadzba", ProvjeriJednadzbu},
                                           TCilj{"kombinacije", ProvjeriUvozKombinacija}),
                         [](const auto& ulaz) { return std::string(ulaz.param.Ime); });
}  // namespace
