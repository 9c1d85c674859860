// A calculation repeated on one record allocates nothing once its texts have their storage: the
// design search and the window recalculate thousands of joints, and a string built per row or
// per warning would cost more than the calculation. Every allocation of this test program is
// counted; the counter is read around the repeated calculations only.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "Katalozi.h"
#include "Proracun.h"

namespace {
std::atomic<long> Alokacija{0};
}  // namespace

void* operator new(std::size_t n) {
  ++Alokacija;
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

TEST(BezAlokacija, PonovljeniProracunNeAlocira) {
  const TUlaz Z = ZadaniUlaz();
  TUlaz B = Z;  // both rows in tension near three faces: blow-out, warnings
  B.NEd = -200;
  B.MEd = 10;
  B.Lf = 700;
  B.Bf = 600;
  TUlaz Rupa = Z;  // two warnings
  Rupa.D0 = 40;
  TUlaz Los = Z;  // refused input: the error list
  Los.Hp = 100;
  TUlaz Beskonacan = Z;  // a result cleared for not being finite
  Beskonacan.MEd = 1e308;
  const TUlaz* spojevi[] = {&Z, &B, &Rupa, &Los, &Beskonacan};
  TRez R;
  // The first round gives the record's texts their storage.
  for (const TUlaz* U : spojevi) Proracun(*U, R);
  const long prije = Alokacija.load();
  for (int i = 0; i < 3; ++i)
    for (const TUlaz* U : spojevi) Proracun(*U, R);
  EXPECT_EQ(Alokacija.load() - prije, 0);
}

}  // namespace
