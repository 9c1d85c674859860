// x^1.5 without the library's power must give the library's bits for every argument: the
// printed results of the cone, the concrete edge and the interaction depend on the last bit
// when they fall on a rounding boundary. Ranges of the arguments the calculation meets (depths,
// edge distances and utilisations) and far beyond, in whole, decimal and random steps, and the
// special values that go to the library.
#include "Potencija.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>

namespace {

// The first argument whose bits differ from std::pow's, or NaN when none does.
double PrviRazlicit(int n, const std::function<double(int)>& x) {
  for (int i = 0; i < n; ++i) {
    const double a = x(i);
    if (std::bit_cast<std::uint64_t>(PotencijaJedanIPol(a)) !=
        std::bit_cast<std::uint64_t>(std::pow(a, 1.5)))
      return a;
  }
  return std::numeric_limits<double>::quiet_NaN();
}

TEST(PotencijaJedanIPol, IstiBitoviKaoPow) {
  std::mt19937_64 g(20261216);
  std::uniform_real_distribution<double> jedinicni(0, 1);
  std::uniform_real_distribution<double> eksponent(-60, 60);
  const struct {
    const char* naziv;
    int n;
    std::function<double(int)> x;
  } redovi[] = {
      {"whole millimetres", 200000, [](int i) { return static_cast<double>(i); }},
      {"quarter millimetres", 200000, [](int i) { return i * 0.25; }},
      {"thousandths (utilisations)", 200000, [](int i) { return i * 0.001; }},
      {"random in [0, 5)", 200000, [&](int) { return 5 * jedinicni(g); }},
      {"random over 2^-60 .. 2^60", 200000, [&](int) { return std::exp2(eksponent(g)); }},
      {"random bit patterns", 200000, [&](int) { return std::bit_cast<double>(g() >> 1); }},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.naziv);
    const double x = PrviRazlicit(r.n, r.x);
    EXPECT_TRUE(std::isnan(x)) << "x = " << x;
  }
}

TEST(PotencijaJedanIPol, PosebneVrijednosti) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  const double posebne[] = {0.0,
                            -0.0,
                            1.0,
                            4.0,
                            0.25,
                            -1.0,
                            -4.0,
                            inf,
                            -inf,
                            nan,
                            0x1p-500,
                            0x1p500,
                            1e-310,
                            1e300,
                            1e308,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::denorm_min()};
  for (const double x : posebne) {
    SCOPED_TRACE(x);
    const double a = PotencijaJedanIPol(x), b = std::pow(x, 1.5);
    if (std::isnan(b))
      EXPECT_TRUE(std::isnan(a));
    else
      EXPECT_EQ(std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(b));
  }
}

}  // namespace
