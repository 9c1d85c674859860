// Property of what the engineer reads over many random valid joints: the report text and the
// drawing calls of the five sketches never show "Nan" or "Inf", and every coordinate of a
// sketch is a finite number.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Izvjestaj.h"
#include "Proracun.h"
#include "Skice.h"
#include "SlucajniSpoj.h"
#include "TekstIzlaz.h"
#include "ZapisPlatno.h"

namespace {

bool ImaNekonacan(const std::string& t) {
  for (const char* los : {"Nan", "nan", "NaN", "Inf", "inf"})
    if (t.find(los) != std::string::npos) return true;
  return false;
}

TEST(SvojstvaIzlaza, IzvjestajISkiceSlucajnihSpojevaNemajuNekonacnihBrojeva) {
  constexpr int Broj = 600;
  TGenerator G(20261216);
  TRez R;
  int ispravnih = 0;
  for (int i = 0; i < Broj; ++i) {
    const TUlaz U = G.Spoj();
    Proracun(U, R);
    if (!R.Ok) continue;
    ++ispravnih;

    std::ostringstream izvjestaj;
    TTekstIzlaz Izlaz(izvjestaj);
    NapisiIzvjestaj(Izlaz, U, R, "16.12.2026.");
    std::istringstream redovi(izvjestaj.str());
    for (std::string red; std::getline(redovi, red);)
      ASSERT_FALSE(ImaNekonacan(red)) << "joint " << i << ": " << red;

    for (int skica = 1; skica <= BrojSkica; ++skica) {
      TZapisPlatno P;
      NacrtajSkicu(P, skica, U, R);
      ASSERT_GT(P.Redovi().size(), 1u) << "joint " << i << ", sketch " << skica;
      for (const std::string& red : P.Redovi())
        ASSERT_FALSE(ImaNekonacan(red)) << "joint " << i << ", sketch " << skica << ": " << red;
    }
  }
  EXPECT_GE(ispravnih, Broj * 9 / 10);
}

}  // namespace
