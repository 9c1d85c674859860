// The rules that let the plate search skip part of the grid, against the full calculation: a
// rule may reject only what fails. Random joints are scaled down to the edge of passing (the
// largest load factor with which they still pass), where an unsound bound would show first;
// each rule is then asked about the joint from a record with another plate or other positions
// that, by its own claim, stand for the joint as well, and must not reject it.
#include "GranicePretrage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "Dimenzioniranje.h"
#include "Proracun.h"
#include "SlucajniSpoj.h"

namespace {
// Whether U passes its own load as a candidate of the search.
bool ProlaziSpoj(const TUlaz& U) {
  TRez R;
  Proracun(U, R);
  return R.Ok && R.MaxEta <= 1 && (R.VrsteUpozorenja & UpozorenjaKojaIskljucuju) == 0;
}

TUlaz SOpterecenjem(TUlaz U, double lambda) {
  U.NEd *= lambda;
  U.MEd *= lambda;
  U.VEd *= lambda;
  return U;
}

// The joint at the largest load factor in [0, 1] with which it passes (to 1e-6), or false
// when it does not pass even unloaded.
bool NaRubu(const TUlaz& U, TUlaz& rub) {
  if (ProlaziSpoj(U)) {
    rub = U;
    return true;
  }
  if (!ProlaziSpoj(SOpterecenjem(U, 0))) return false;
  double prolazi = 0, pada = 1;
  while (pada - prolazi > 1e-6) {
    const double l = (prolazi + pada) / 2;
    (ProlaziSpoj(SOpterecenjem(U, l)) ? prolazi : pada) = l;
  }
  rub = SOpterecenjem(U, prolazi);
  return true;
}

struct TBrojac {
  int Prolaze = 0;  // joints on the edge of passing that the rules were asked about
  int Posmik = 0;   // joints the shear rule rejects
  int Vlak = 0;     // the tension rule
  int Tlak = 0;     // the compression rule
  int Stozac = 0;   // the concrete cone at its position
  int Rub = 0;      // concrete edge failure towards the x face at its position
  int Red = 0;      // the row rule on the joint's plate
};
}  // namespace

TEST(GranicePretrage, PravilaNeOdbacujuSpojKojiProlazi) {
  TGenerator gen(2718);
  std::mt19937 fg(31);
  std::uniform_real_distribution<double> dodatak(0, 400);
  TBrojac n;
  TRez R;
  for (int i = 0; i < 30000; ++i) {
    const TUlaz U = gen.Spoj();
    // Another joint's plate and positions.
    const TUlaz D = gen.Spoj();
    SCOPED_TRACE(i);

    // Every rule applied to the joint as it is: how often each rejects one.
    n.Posmik += SidroPucaUPosmiku(U, R);
    n.Vlak += VlakPrevelikNaAx(GranicaVlaka(U), U, R);
    n.Tlak += TlakPrevelikNaPloci(U, R);
    n.Stozac += StozacPreslabNaAx(GranicaVlaka(U), U, R);
    n.Rub += RubPreslabNaAx(U, R);
    n.Red += RedPadaNaPloci(GranicaVlaka(U), U, R);

    TUlaz P;
    if (!NaRubu(U, P)) continue;
    ASSERT_TRUE(ProlaziSpoj(P));
    ++n.Prolaze;

    // The shear rule stands for every plate and position of the core.
    TUlaz Q = P;
    Q.Hp = D.Hp;
    Q.Bp = D.Bp;
    Q.Ax = D.Ax;
    Q.Ay = D.Ay;
    EXPECT_FALSE(SidroPucaUPosmiku(P, R));
    EXPECT_FALSE(SidroPucaUPosmiku(Q, R));

    // The tension rule for every plate and ay at the joint's ax, its bound from any plate.
    TUlaz T = Q;
    T.Ax = P.Ax;
    EXPECT_FALSE(VlakPrevelikNaAx(GranicaVlaka(P), P, R));
    EXPECT_FALSE(VlakPrevelikNaAx(GranicaVlaka(Q), T, R));

    // The cone rule likewise: every plate and ay at the joint's ax.
    EXPECT_FALSE(StozacPreslabNaAx(GranicaVlaka(P), P, R));
    EXPECT_FALSE(StozacPreslabNaAx(GranicaVlaka(Q), T, R));

    // The edge rule for every plate and ay at the joint's ax.
    EXPECT_FALSE(RubPreslabNaAx(P, R));
    EXPECT_FALSE(RubPreslabNaAx(T, R));

    // The row rule for every ay on the joint's plate at its ax, its bounds from any plate.
    TUlaz Y = P;
    Y.Ay = D.Ay;
    EXPECT_FALSE(RedPadaNaPloci(GranicaVlaka(P), P, R));
    EXPECT_FALSE(RedPadaNaPloci(GranicaVlaka(Q), Y, R));

    // The compression rule for every ay and every ax up to the one it is asked at.
    TUlaz C = P;
    C.Ax = P.Ax + dodatak(fg);
    C.Ay = D.Ay;
    EXPECT_FALSE(TlakPrevelikNaPloci(P, R));
    EXPECT_FALSE(TlakPrevelikNaPloci(C, R));
  }
  // The joints reach both sides of every rule.
  EXPECT_GT(n.Prolaze, 5000);
  EXPECT_GT(n.Posmik, 1000);
  EXPECT_GT(n.Vlak, 1000);
  EXPECT_GT(n.Tlak, 1000);
  EXPECT_GT(n.Stozac, 1000);
  EXPECT_GT(n.Rub, 1000);
  EXPECT_GT(n.Red, n.Vlak);
}

// The bound of the embedments: beyond NajvecaKorisnaDubina no check improves. Random joints in a
// foundation deep enough for embedments far beyond it (and 2 c1 of concrete below every head
// for the blow-out): at the last embedment of the grid and at deeper ones every check row is at
// least as high, the disqualifying warnings stay, and so a deeper anchor passes only where the
// last of the grid passes too.
TEST(GranicePretrage, DubljeOdGraniceNistaNePopusta) {
  TGenerator gen(1618);
  TRez Rb, Rd;
  int usporedjeno = 0;
  for (int i = 0; i < 3000; ++i) {
    TUlaz U = gen.Spoj();
    SCOPED_TRACE(i);
    U.Hf = NajvecaKorisnaDubina(U, U.D) + 2 * std::max(U.Lf, U.Bf) + 3000;
    const long long n = BrojDubina(U, U.D, U.Th);
    ASSERT_GT(n, 0);
    TUlaz B = U;
    B.Hef = Dubina(n - 1);
    Proracun(B, Rb);
    if (!Rb.Ok) continue;
    for (const double dublje : {KorakHef, 4 * KorakHef, 1000.0, 2500.0}) {
      SCOPED_TRACE(dublje);
      TUlaz D = B;
      D.Hef = B.Hef + dublje;
      Proracun(D, Rd);
      ASSERT_TRUE(Rd.Ok);
      ++usporedjeno;
      EXPECT_EQ(Rb.VrsteUpozorenja & UpozorenjaKojaIskljucuju & ~Rd.VrsteUpozorenja, 0u);
      for (int j = 0; j < Rb.BrojProvjera; ++j) {
        const TProvjera& p = Rb.Provjere[j];
        if (!p.Mjerodavna) continue;
        SCOPED_TRACE(std::string(p.Naziv));
        const TProvjera* q = nullptr;
        for (int k = 0; k < Rd.BrojProvjera; ++k)
          if (Rd.Provjere[k].Id == p.Id && Rd.Provjere[k].Mjerodavna) q = &Rd.Provjere[k];
        ASSERT_NE(q, nullptr);
        EXPECT_GE(q->Eta, p.Eta * (1 - 1e-9));
      }
    }
  }
  EXPECT_GT(usporedjeno, 1000);
}
