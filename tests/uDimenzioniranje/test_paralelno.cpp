// The one worker pool: every index runs once, on no more workers than asked for, and in order
// when there is one.
#include "Paralelno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

TEST(Paralelno, SvakiIndeksTocnoJednom) {
  struct {
    std::size_t n;
    int niti;
    std::size_t komad;
  } redovi[] = {
      {0, 2, 64},   {1, 2, 64}, {64, 2, 64}, {65, 2, 64}, {100, 2, 7},
      {1000, 4, 1}, {10, 0, 1}, {3, 8, 1},   {5, -1, 2},  {17, 3, 0},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE("n " + std::to_string(r.n) + ", niti " + std::to_string(r.niti) + ", komad " +
                 std::to_string(r.komad));
    std::vector<std::atomic<int>> puta(r.n);
    std::atomic<std::size_t> najveciRadnik{0};
    ZaSvakiParalelno(
        r.n, r.niti,
        [&](std::size_t i, std::size_t radnik) {
          ++puta[i];
          std::size_t m = najveciRadnik.load();
          while (radnik > m && !najveciRadnik.compare_exchange_weak(m, radnik)) {
          }
        },
        r.komad);
    for (std::size_t i = 0; i < r.n; ++i) EXPECT_EQ(puta[i].load(), 1) << "indeks " << i;
    EXPECT_LT(najveciRadnik.load(), static_cast<std::size_t>(std::max(1, r.niti)));
  }
}

// One worker, or no more indices than one piece: the calling thread runs them in order.
TEST(Paralelno, JedanRadnikRadiRedom) {
  struct {
    std::size_t n;
    int niti;
    std::size_t komad;
  } redovi[] = {{50, 1, 4}, {64, 4, 64}, {7, 2, 10}};
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.n);
    std::vector<std::size_t> redoslijed;
    ZaSvakiParalelno(
        r.n, r.niti,
        [&](std::size_t i, std::size_t radnik) {
          EXPECT_EQ(radnik, 0u);
          redoslijed.push_back(i);
        },
        r.komad);
    ASSERT_EQ(redoslijed.size(), r.n);
    for (std::size_t i = 0; i < r.n; ++i) EXPECT_EQ(redoslijed[i], i);
  }
}
