// The driver's own rule: a result with a non-finite number is never shown as valid.
#include <gtest/gtest.h>

#include <cmath>

#include "Katalozi.h"
#include "Proracun.h"

TEST(Proracun, NekonacanRezultatPostajePogreska) {
  struct {
    const char* opis;
    void (*promijeni)(TUlaz&);
  } redovi[] = {
      {"huge axial force", [](TUlaz& U) { U.NEd = 1e308; }},
      {"huge moment", [](TUlaz& U) { U.MEd = -1e306; }},
      {"huge shear", [](TUlaz& U) { U.VEd = 1e307; }},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.opis);
    TUlaz U = ZadaniUlaz();
    r.promijeni(U);
    TRez R;
    Proracun(U, R);
    EXPECT_FALSE(R.Ok);
    ASSERT_EQ(R.BrojGresaka, 1);
    EXPECT_EQ(R.Greske[0], igNekonacanRezultat);
    EXPECT_EQ(PorukaGreske(R.Greske[0]),
              "Ulazni podaci izvan su područja proračuna: rezultat nije konačan broj.");
    EXPECT_EQ(R.BrojProvjera, 0);
    EXPECT_EQ(R.MaxEta, 0);
    // Like refused input: no warnings, no stage values, the plate distances kept.
    EXPECT_EQ(R.BrojUpozorenja, 0);
    EXPECT_EQ(R.N, 0);
    EXPECT_EQ(R.Slucaj, 0);
    EXPECT_EQ(R.mx, ZadaniUlaz().Ax - 100 - 0.8 * 7 * std::sqrt(2.0));
    EXPECT_EQ(R.w, 200);
  }
}
