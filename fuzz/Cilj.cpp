// One libFuzzer target: DUNVEK_PROVJERA names the check of Provjere.h it runs.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Provjere.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* podaci, std::size_t velicina) {
  const std::string greska =
      DUNVEK_PROVJERA(std::string_view(reinterpret_cast<const char*>(podaci), velicina));
  if (!greska.empty()) {
    std::fprintf(stderr, "Ne vrijedi: %s\n", greska.c_str());
    std::abort();
  }
  return 0;
}
