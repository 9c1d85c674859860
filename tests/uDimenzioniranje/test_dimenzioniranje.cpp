// The design search against brute force: every candidate of a narrow grid calculated over every
// combination through the envelope, the passing ones sorted by cost.
#include "Dimenzioniranje.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "Katalozi.h"

namespace {
TKombinacija Kombinacija(const std::string& naziv, const std::string& N, const std::string& M,
                         const std::string& V) {
  return {naziv, N, M, V};
}

// Whether the joint passes every combination: no input error, eta <= 1 and no disqualifying
// warning in any of them.
bool ProlaziSve(const TUlaz& U, const std::vector<TKombinacija>& K) {
  TOvojnica O;
  TRez R;
  unsigned upozorenja = 0;
  ProracunKombinacija(U, K, O, R, [&](int, const TRez& r) { upozorenja |= r.VrsteUpozorenja; });
  return O.Ok && O.MaxEta <= 1 && (upozorenja & UpozorenjaKojaIskljucuju) == 0;
}

std::vector<TKandidat> GrubaSila(const TUlaz& U, const std::vector<TKombinacija>& K,
                                 const TPostavkeDimenzioniranja& P) {
  std::vector<TKandidat> prolaze;
  for (double Tp : P.Debljine)
    for (int s : P.Sidra)
      for (int r : P.Razredi) {
        TKandidat k;
        k.Tp = Tp;
        k.Sidro = s;
        k.Razred = r;
        IzvediGlavuIRupu(U, TablicaSidara[s].D, k.Dh, k.Th, k.D0);
        for (k.Hef = 100; k.Hef + k.Th + 40 <= U.Hf; k.Hef += 25) {
          std::vector<std::vector<double>> ploce;  // hp, bp, ax, ay
          if (!P.Ploca) {
            ploce.push_back({U.Hp, U.Bp, U.Ax, U.Ay});
          } else {
            // Every plate and position on the steps, valid or not: the calculation decides.
            for (double Hp = 10 * std::floor(U.Profil.H / 10); Hp <= U.Lf; Hp += 10)
              for (double Bp = 10 * std::floor(U.Profil.B / 10); Bp <= U.Bf; Bp += 10)
                for (double Ax = 5; Ax <= Hp / 2; Ax += 5)
                  for (double Ay = 5; Ay <= Bp / 2; Ay += 5) ploce.push_back({Hp, Bp, Ax, Ay});
            ploce.push_back({U.Hp, U.Bp, U.Ax, U.Ay});
          }
          for (const std::vector<double>& p : ploce) {
            k.Hp = p[0];
            k.Bp = p[1];
            k.Ax = p[2];
            k.Ay = p[3];
            k.Masa = MasaCelika(k.Hp, k.Bp, k.Tp, TablicaSidara[s].D, k.Hef, U.Tg);
            if (ProlaziSve(UlazKandidata(U, k), K)) prolaze.push_back(k);
          }
        }
      }
  std::sort(prolaze.begin(), prolaze.end(), JeftinijiOd);
  // The cheapest of each triple (plate thickness, anchor, class), on the entered plate or on
  // any plate and position of the grid, the five cheapest triples.
  std::vector<TKandidat> razliciti;
  for (const TKandidat& k : prolaze) {
    const bool ima = std::any_of(razliciti.begin(), razliciti.end(), [&k](const TKandidat& p) {
      return p.Tp == k.Tp && p.Sidro == k.Sidro && p.Razred == k.Razred;
    });
    if (!ima && razliciti.size() < 5) razliciti.push_back(k);
  }
  return razliciti;
}

std::string Opis(const TKandidat& k) {
  return "tp " + std::to_string(k.Tp) + " " + std::string(TablicaSidara[k.Sidro].Naziv) + " " +
         std::string(RazrediSidara[k.Razred].Naziv) + " hef " + std::to_string(k.Hef) + " hp " +
         std::to_string(k.Hp) + " bp " + std::to_string(k.Bp) + " ax " + std::to_string(k.Ax) +
         " ay " + std::to_string(k.Ay);
}

TPostavkeDimenzioniranja Budzet(TPostavkeDimenzioniranja P, long long budzet) {
  P.Budzet = budzet;
  return P;
}

// A shallow foundation keeps the embedments few.
TUlaz PlitkiTemelj() {
  TUlaz U = ZadaniUlaz();
  U.Hf = 420;
  U.Hmin = 300;
  U.Hef = 250;
  return U;
}

// A foundation small enough for the whole plate grid to be calculated: HEB 160 on 300 x 300.
TUlaz MaliTemelj() {
  TUlaz U = PlitkiTemelj();
  U.Profil = ProfilIzKataloga(20);  // HEB 160
  U.Lf = U.Bf = 300;
  U.Hp = 280;
  U.Bp = 260;
  U.Ax = 115;
  U.Ay = 90;
  U.Hf = 180;
  U.Hmin = 150;
  U.Hef = 100;
  return U;
}

// The plate grid on one plate thickness, one anchor size and the given classes.
TPostavkeDimenzioniranja ResetkaPloca(double Tp, int sidro, std::vector<int> razredi) {
  TPostavkeDimenzioniranja P;
  P.Ploca = true;
  P.Debljine = {Tp};
  P.Sidra = {sidro};
  P.Razredi = std::move(razredi);
  return P;
}

enum TSvojstvo {
  NajjeftinijiJeUneseni,
  TrebaDeblja,
  TrebaVeceSidro,
  NistaNeProlazi,
  RazneKombinacije,
  ManjaPloca,
  PetTrojkiNaPlocama
};

struct TSlucaj {
  const char* Naziv;
  TUlaz U;
  std::vector<TKombinacija> K;
  TPostavkeDimenzioniranja P;
  TSvojstvo Svojstvo;
  std::string Razlog = {};  // when nothing passes, the check that stops the strongest candidate
};

std::vector<TSlucaj> Slucajevi() {
  std::vector<TSlucaj> v;
  TPostavkeDimenzioniranja uska;
  uska.Debljine = {12, 20, 30, 40};
  uska.Sidra = {1, 2, 3, 4};
  uska.Razredi = {0, 1, 2};
  {
    // Light loads: the thinnest plate, the smallest anchor and the lowest class of the grid
    // already pass; the entered joint is that joint.
    TUlaz U = PlitkiTemelj();
    TKandidat k;
    k.Tp = 12;
    k.Sidro = 1;
    k.Razred = 0;
    k.Hef = 100;
    IzvediGlavuIRupu(U, 16, k.Dh, k.Th, k.D0);
    k.Hp = U.Hp;
    k.Bp = U.Bp;
    k.Ax = U.Ax;
    k.Ay = U.Ay;
    U = UlazKandidata(U, k);
    TSlucaj s{
        "vec_najjeftiniji", U, {Kombinacija("K1", "50", "5", "5")}, uska, NajjeftinijiJeUneseni};
    v.push_back(s);
  }
  {
    TSlucaj s{
        "deblja_ploca", PlitkiTemelj(), {Kombinacija("K1", "150", "30", "20")}, uska, TrebaDeblja};
    s.U.Tp = 12;
    v.push_back(s);
  }
  {
    // A large shear only a larger anchor takes.
    TSlucaj s{
        "vece_sidro", PlitkiTemelj(), {Kombinacija("K1", "300", "10", "70")}, uska, TrebaVeceSidro};
    PostaviSidro(s.U, 1);  // M16
    s.U.D0 = 18;
    s.U.Dh = 40;
    s.U.Th = 10;
    v.push_back(s);
  }
  {
    TSlucaj s{
        "nista", PlitkiTemelj(), {Kombinacija("K1", "-800", "400", "300")}, uska, NistaNeProlazi};
    v.push_back(s);
  }
  {
    // A moment case and a shear case: the governing combination differs among the candidates.
    TSlucaj s{"vise_kombinacija",
              PlitkiTemelj(),
              {Kombinacija("M", "100", "40", "5"), Kombinacija("V", "300", "5", "50")},
              uska,
              RazneKombinacije};
    v.push_back(s);
  }
  {
    // The plate grid on a small foundation.
    TUlaz U = MaliTemelj();
    const TPostavkeDimenzioniranja ploca = ResetkaPloca(20, 1, {2});
    TSlucaj s{"ploca", U, {Kombinacija("K1", "60", "6", "0")}, ploca, TrebaDeblja};
    s.U.Tp = 12;
    v.push_back(s);
  }
  {
    // The plate grid with tension, negative moments and shear of both signs: the rules of the
    // search meet the tension side, the compressed side and the anchors in shear in different
    // combinations; the entered plate is the foundation's own size.
    TUlaz U = MaliTemelj();
    U.Hp = U.Bp = 300;
    U.Ax = 120;
    U.Ay = 100;
    const TPostavkeDimenzioniranja ploca = ResetkaPloca(20, 1, {0, 2});
    TSlucaj s{"ploca_kombinacije",
              U,
              {Kombinacija("T", "-5", "-1", "2"), Kombinacija("C", "40", "4", "-3"),
               Kombinacija("M", "15", "-2", "2")},
              ploca,
              ManjaPloca};
    v.push_back(s);
  }
  {
    // Nothing on any plate carries these loads.
    const TPostavkeDimenzioniranja ploca = ResetkaPloca(30, 1, {2});
    TSlucaj s{"ploca_nista",
              MaliTemelj(),
              {Kombinacija("K1", "-150", "40", "60")},
              ploca,
              NistaNeProlazi};
    v.push_back(s);
  }
  {
    // A tension the anchors and the plate carry, but no concrete cone of this small foundation:
    // the cone at its position settles every core.
    const TPostavkeDimenzioniranja ploca = ResetkaPloca(30, 1, {2});
    TSlucaj s{"ploca_nista_beton",
              MaliTemelj(),
              {Kombinacija("K1", "-40", "1", "0")},
              ploca,
              NistaNeProlazi};
    s.Razlog = "Slom betonskog stošca";
    v.push_back(s);
  }
  {
    // Shear alone on the small foundation: the edge towards the x face decides, passing on
    // smaller plates, and failing on every plate. The room for the wrench puts the M16 anchors
    // at ax >= 117,9 mm, at most 32 mm from the x face.
    const TPostavkeDimenzioniranja ploca = ResetkaPloca(30, 1, {2});
    v.push_back({"ploca_rub", MaliTemelj(), {Kombinacija("K1", "0", "0", "5")}, ploca, ManjaPloca});
    TSlucaj s{
        "ploca_nista_rub", MaliTemelj(), {Kombinacija("K1", "0", "0", "6")}, ploca, NistaNeProlazi};
    s.Razlog = "Slom ruba betona, smjer x";
    v.push_back(s);
  }
  {
    // The plate grid over several triples: the cheapest candidates of one triple differ only by
    // the plate or a position, so the five shown are each the cheapest of another triple, on
    // whatever plate it is cheapest. Light loads, where the entered plate of the thinnest
    // triples already passes and bounds the grid; a moment only thicker plates or higher classes
    // carry; tension with shear of both signs.
    TPostavkeDimenzioniranja trojke;
    trojke.Ploca = true;
    trojke.Debljine = {12, 15, 20};
    trojke.Sidra = {1};
    trojke.Razredi = {0, 2};
    v.push_back({"ploca_trojke_lako",
                 MaliTemelj(),
                 {Kombinacija("K1", "60", "3", "1")},
                 trojke,
                 PetTrojkiNaPlocama});
    TSlucaj s{"ploca_trojke_moment",
              MaliTemelj(),
              {Kombinacija("K1", "60", "6", "0")},
              trojke,
              PetTrojkiNaPlocama};
    s.U.Tp = 12;
    v.push_back(s);
    v.push_back({"ploca_trojke_kombinacije",
                 MaliTemelj(),
                 {Kombinacija("T", "-5", "-1", "2"), Kombinacija("C", "40", "4", "-3")},
                 trojke,
                 PetTrojkiNaPlocama});
  }
  return v;
}
}  // namespace

TEST(Dimenzioniranje, JednakoGruboSili) {
  for (const TSlucaj& s : Slucajevi()) {
    SCOPED_TRACE(s.Naziv);
    const TDimenzioniranje D = Dimenzioniraj(s.U, s.K, s.P);
    ASSERT_TRUE(D.Greske.empty());
    EXPECT_TRUE(D.Potpuna);
    const std::vector<TKandidat> G = GrubaSila(s.U, s.K, s.P);
    ASSERT_EQ(D.Kandidati.size(), G.size());
    for (std::size_t i = 0; i < G.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Opis(D.Kandidati[i]), Opis(G[i]));
      EXPECT_DOUBLE_EQ(D.Kandidati[i].Masa, G[i].Masa);
      EXPECT_LE(D.Kandidati[i].MaxEta, 1.0);
      EXPECT_FALSE(D.Kandidati[i].Mjerodavna.empty());
    }
    // The plate grid finds a smaller plate than the entered one.
    if (s.P.Ploca && !G.empty()) {
      EXPECT_LT(G[0].Hp * G[0].Bp, s.U.Hp * s.U.Bp);
    }
    const TKandidat uneseni = KandidatUlaza(s.U);
    switch (s.Svojstvo) {
      case NajjeftinijiJeUneseni:
        ASSERT_FALSE(G.empty());
        EXPECT_EQ(Opis(G[0]), Opis(uneseni));
        break;
      case TrebaDeblja:
        ASSERT_FALSE(G.empty());
        EXPECT_GT(G[0].Tp, s.U.Tp);
        EXPECT_FALSE(ProlaziSve(s.U, s.K));
        break;
      case TrebaVeceSidro:
        ASSERT_FALSE(G.empty());
        for (const TKandidat& k : G) EXPECT_GT(TablicaSidara[k.Sidro].D, s.U.D);
        break;
      case NistaNeProlazi:
        EXPECT_TRUE(G.empty());
        // The strongest candidate is told, with the check that stops it.
        ASSERT_TRUE(D.Najjaci.has_value());
        EXPECT_TRUE(D.Prepreka.Prekoracenje);
        EXPECT_GT(D.Prepreka.Eta, 1);
        EXPECT_NE(D.Prepreka.Provjera.find(s.Razlog), std::string::npos) << D.Prepreka.Provjera;
        break;
      case ManjaPloca:
        // Checked above for every plate grid.
        ASSERT_FALSE(G.empty());
        break;
      case PetTrojkiNaPlocama:
        // Five triples, not five plates or positions of the cheapest one; their order is that of
        // cost.
        ASSERT_EQ(D.Kandidati.size(), 5u);
        for (std::size_t i = 0; i < D.Kandidati.size(); ++i)
          for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(D.Kandidati[j].Tp == D.Kandidati[i].Tp &&
                         D.Kandidati[j].Sidro == D.Kandidati[i].Sidro &&
                         D.Kandidati[j].Razred == D.Kandidati[i].Razred)
                << Opis(D.Kandidati[i]);
            EXPECT_TRUE(JeftinijiOd(D.Kandidati[j], D.Kandidati[i]));
          }
        break;
      case RazneKombinacije: {
        ASSERT_EQ(G.size(), 5u);
        // The governing combination of each candidate, through the envelope.
        std::vector<int> mjerodavne;
        for (const TKandidat& k : G) {
          TOvojnica O;
          TRez R;
          ProracunKombinacija(UlazKandidata(s.U, k), s.K, O, R);
          mjerodavne.push_back(O.Mjerodavna);
        }
        EXPECT_NE(std::find(mjerodavne.begin(), mjerodavne.end(), 0), mjerodavne.end());
        EXPECT_NE(std::find(mjerodavne.begin(), mjerodavne.end(), 1), mjerodavne.end());
        break;
      }
    }
  }
}

// Worked by hand: plate 420 x 300 x 25, M24 (d = 24), hef = 400, tg = 30:
// 7.85e-6 (420 300 25 + pi 24^2 (400 + 30 + 25 + 48)) = 7.85e-6 (3 150 000 + 910 213.6)
// = 31.8726 kg.
TEST(Dimenzioniranje, MasaIRedoslijed) {
  EXPECT_NEAR(MasaCelika(420, 300, 25, 24, 400, 30), 31.8726, 0.0001);

  // Equal masses: the lower class, then the smaller hef, the thinner plate, the smaller anchor.
  TKandidat a;
  a.Masa = 10;
  a.Razred = 2;
  a.Hef = 100;
  a.Tp = 10;
  a.Sidro = 0;
  TKandidat b = a;
  b.Razred = 1;
  b.Hef = 400;
  b.Tp = 60;
  b.Sidro = 8;
  EXPECT_TRUE(JeftinijiOd(b, a));
  b.Razred = 2;
  EXPECT_TRUE(JeftinijiOd(a, b));
  b.Hef = 100;
  EXPECT_TRUE(JeftinijiOd(a, b));
  b.Tp = 10;
  EXPECT_TRUE(JeftinijiOd(a, b));
  b.Sidro = 0;
  EXPECT_FALSE(JeftinijiOd(a, b));
  EXPECT_FALSE(JeftinijiOd(b, a));
  // A lighter candidate wins over every tie key.
  b.Masa = 9.999;
  b.Razred = 2;
  b.Sidro = 8;
  EXPECT_TRUE(JeftinijiOd(b, a));
}

TEST(Dimenzioniranje, GlavaIRupaSlijedeSidro) {
  // The default head: d = 24, dh = 60, th = 15. The hole is the normal clearance hole: d + 1
  // for M12, d + 2 to M24, d + 3 above.
  const TUlaz U = ZadaniUlaz();
  struct TRed {
    double d, Dh, Th, D0;
  } redovi[] = {
      {12, 30, 8, 13}, {16, 40, 10, 18}, {24, 60, 15, 26}, {27, 68, 17, 30}, {48, 120, 30, 51}};
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.d);
    double Dh, Th, D0;
    IzvediGlavuIRupu(U, r.d, Dh, Th, D0);
    EXPECT_EQ(Dh, r.Dh);
    EXPECT_EQ(Th, r.Th);
    EXPECT_EQ(D0, r.D0);
  }
}

// The embedments of the search and of the hef diagram: from 100 mm in steps of 25 mm, the last
// one that leaves 40 mm of concrete below the head included, and none beyond the first step at
// or past the useful depth max(lf, bf, 2 sqrt(2) hmin, 12 d, 300 mm), whatever hf.
TEST(Dimenzioniranje, MrezaDubinaSidrenja) {
  struct TRed {
    double Th, Hf;
    double Lf, Bf, Hmin, d;  // [mm]
    long long broj;          // embedments
    double prvi, zadnji;     // [mm]
  } redovi[] = {
      {15, 800, 1400, 1400, 500, 24, 26, 100, 725},  // the default joint
      {15, 780, 1400, 1400, 500, 24, 26, 100, 725},  // hef + th + 40 = hf exactly
      {15, 779, 1400, 1400, 500, 24, 25, 100, 700},  // 1 mm less: the last step goes
      {15, 155, 1400, 1400, 500, 24, 1, 100, 100},   // room for the first embedment only
      {15, 154, 1400, 1400, 500, 24, 0, 0, 0},       // too shallow for any anchor
      {30, 790, 1400, 1400, 500, 24, 25, 100, 700},  // a thicker head
      // A deep foundation: the edges of a 1400 mm block are all close at 1400 mm, the
      // splitting factor reaches its ceiling at 2 sqrt(2) 500 = 1414 mm, the step past it 1425.
      {15, 1e6, 1400, 1400, 500, 24, 54, 100, 1425},
      {15, 1e9, 1400, 1400, 500, 24, 54, 100, 1425},
      {15, 1e9, 3000, 1400, 300, 24, 117, 100, 3000},              // the length governs
      {15, 1e9, 300, 300, 50, 24, 9, 100, 300},                    // 12 d = 288 and 300 mm: 300
      {15, 1e9, 300, 300, 50, 36, 15, 100, 450},                   // 12 d = 432: the step 450
      {15, 1e9, 1e9, 1e9, 500, 24, 39'999'994, 100, 999'999'925},  // only counted
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Hf);
    SCOPED_TRACE(r.Lf);
    TUlaz U = ZadaniUlaz();
    U.Hf = r.Hf;
    U.Lf = r.Lf;
    U.Bf = r.Bf;
    U.Hmin = r.Hmin;
    const long long n = BrojDubina(U, r.d, r.Th);
    ASSERT_EQ(n, r.broj);
    if (n == 0) continue;
    EXPECT_EQ(Dubina(0), r.prvi);
    EXPECT_EQ(Dubina(n - 1), r.zadnji);
    EXPECT_TRUE(DovoljnoBetonaIspodGlave(Dubina(n - 1), r.Th, r.Hf));
    if (n > 100'000) continue;
    std::vector<double> v;
    ZaSvakiHef(U, r.d, r.Th, [&v](double hef) { v.push_back(hef); });
    ASSERT_EQ(static_cast<long long>(v.size()), n);
    for (std::size_t i = 1; i < v.size(); ++i) EXPECT_EQ(v[i] - v[i - 1], 25);
  }
}

TEST(Dimenzioniranje, DebljinaPloceMijenjaCelik) {
  // The plate steel row decides, as in the form; the grade name alone does not.
  TUlaz U = ZadaniUlaz();
  PostaviCelikPloce(U, 2);  // S355
  TKandidat k = KandidatUlaza(U);
  k.Tp = 45;
  const TUlaz Uk = UlazKandidata(U, k);
  EXPECT_EQ(Uk.FyP, 335);
  EXPECT_EQ(Uk.FuP, 470);
  k.Tp = 40;
  EXPECT_EQ(UlazKandidata(U, k).FyP, 355);
}

TEST(Dimenzioniranje, GreskeUlaza) {
  TUlaz U = ZadaniUlaz();
  const std::vector<TKombinacija> K = {Kombinacija("K1", "abc", "1", "1")};
  const TDimenzioniranje D = Dimenzioniraj(U, K);
  ASSERT_FALSE(D.Greske.empty());
  EXPECT_TRUE(D.Kandidati.empty());
}

TEST(Dimenzioniranje, PotrebnaDebljina) {
  const TUlaz U = ZadaniUlaz();
  const std::vector<TKombinacija> K = {Kombinacija("K1", "150", "60", "40")};
  const TDimenzioniranje D = Dimenzioniraj(U, K);
  ASSERT_GT(D.PotrebnaTp, 0);
  // The thinnest of the list: the one before it fails.
  const auto i = std::find(DebljinePloce.begin(), DebljinePloce.end(), D.PotrebnaTp);
  ASSERT_NE(i, DebljinePloce.end());
  TKandidat k = KandidatUlaza(U);
  k.Tp = D.PotrebnaTp;
  EXPECT_TRUE(ProlaziSve(UlazKandidata(U, k), K));
  if (i != DebljinePloce.begin()) {
    k.Tp = *(i - 1);
    EXPECT_FALSE(ProlaziSve(UlazKandidata(U, k), K));
  }

  const std::vector<TKombinacija> Teski = {Kombinacija("K1", "-2000", "900", "900")};
  const TDimenzioniranje N = Dimenzioniraj(U, Teski);
  EXPECT_EQ(N.PotrebnaTp, 0);
  // The plate of the list that comes closest, and what stops it.
  EXPECT_NE(std::find(DebljinePloce.begin(), DebljinePloce.end(), N.NajjacaTp),
            DebljinePloce.end());
  EXPECT_TRUE(N.PreprekaTp.Prekoracenje || N.PreprekaTp.Upozorenja != 0);
}

// The two thicknesses of the status bar against the plates of the list calculated one by one:
// the thinnest that passes every check (the rigid-plate warning aside), the thinnest that also
// keeps the plate rigid, and the first thicker plate of the list that fails again.
TEST(Dimenzioniranje, DvijeDebljineIPonovniPad) {
  struct TRed {
    const char* Naziv;
    void (*Izmjena)(TUlaz&);
    std::vector<TKombinacija> K;
  };
  const std::vector<TRed> redovi = {
      {"default joint", [](TUlaz&) {}, {Kombinacija("K1", "150", "60", "40")}},
      {"thin plate, wide lever arm: rigidity needs more",
       [](TUlaz& U) { U.Hp = 500, U.Ax = 200; },
       {Kombinacija("K1", "100", "35", "30")}},
      {"tension and moment", [](TUlaz&) {}, {Kombinacija("K1", "-100", "40", "20")}},
      {"two combinations",
       [](TUlaz&) {},
       {Kombinacija("K1", "150", "60", "40"), Kombinacija("K2", "-200", "20", "30")}},
      {"too heavy for every plate", [](TUlaz&) {}, {Kombinacija("K1", "-2000", "900", "900")}},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Naziv);
    TUlaz U = ZadaniUlaz();
    r.Izmjena(U);
    double provjere = 0, kruta = 0;
    std::vector<int> stanje;  // 0 fails, 1 passes the checks, 2 also rigid
    for (double Tp : DebljinePloce) {
      TKandidat k = KandidatUlaza(U);
      k.Tp = Tp;
      TOvojnica O;
      TRez R;
      unsigned upozorenja = 0;
      ProracunKombinacija(UlazKandidata(U, k), r.K, O, R,
                          [&](int, const TRez& x) { upozorenja |= x.VrsteUpozorenja; });
      upozorenja &= UpozorenjaKojaIskljucuju;
      const bool prolazi = O.Ok && O.MaxEta <= 1;
      const int st = !prolazi || (upozorenja & ~Bit(vuPlocaNijeKruta)) != 0 ? 0
                     : upozorenja != 0                                      ? 1
                                                                            : 2;
      stanje.push_back(st);
      if (st >= 1 && provjere == 0) provjere = Tp;
      if (st == 2 && kruta == 0) kruta = Tp;
    }
    double ponovno = 0;
    if (provjere > 0) {
      const double od = kruta > 0 ? kruta : provjere;
      for (std::size_t i = 0; i < DebljinePloce.size(); ++i)
        if (DebljinePloce[i] > od && stanje[i] < (kruta > 0 ? 2 : 1)) {
          ponovno = DebljinePloce[i];
          break;
        }
    }
    const TDimenzioniranje D = PotrebnaDebljinaPloce(U, r.K);
    EXPECT_EQ(D.TpProvjere, provjere);
    EXPECT_EQ(D.PotrebnaTp, kruta);
    EXPECT_EQ(D.TpPonovnoPada, ponovno);
    EXPECT_EQ(D.NajjacaTp > 0, provjere == 0);
  }
}

// The thickness alone, as the window asks after every calculation, is the search's own: the
// same value, the same reason when none passes, the same input errors.
TEST(Dimenzioniranje, PotrebnaDebljinaBezPretrage) {
  const TUlaz U = ZadaniUlaz();
  const std::vector<std::vector<TKombinacija>> slucajevi = {
      {Kombinacija("K1", "150", "60", "40")},
      {Kombinacija("K1", "150", "60", "40"), Kombinacija("K2", "-200", "120", "30")},
      {Kombinacija("K1", "-2000", "900", "900")},
      {Kombinacija("K1", "abc", "1", "1")},
  };
  for (const std::vector<TKombinacija>& K : slucajevi) {
    SCOPED_TRACE(K.back().Naziv + " " + K.back().NEd);
    const TDimenzioniranje D = Dimenzioniraj(U, K);
    const TDimenzioniranje T = PotrebnaDebljinaPloce(U, K);
    EXPECT_EQ(T.PotrebnaTp, D.PotrebnaTp);
    EXPECT_EQ(T.NajjacaTp, D.NajjacaTp);
    EXPECT_EQ(T.PreprekaTp, D.PreprekaTp);
    EXPECT_EQ(T.Greske, D.Greske);
    EXPECT_TRUE(T.Kandidati.empty());
  }
}

// On the default foundation (too large for the brute force above) the plate search with its
// skip rules gives the same candidates as the search that calculates every candidate in order
// of cost, in combinations of tension, compression and moments of both signs: on one triple its
// cheapest, on several the cheapest of five of them.
TEST(Dimenzioniranje, PravilaPretragePlocaNeMijenjajuRezultat) {
  std::vector<TKombinacija> deset;
  for (int i = 0; i < 10; ++i)
    deset.push_back(Kombinacija("K" + std::to_string(i + 1), std::to_string(-100 + 40 * i),
                                std::to_string(20 + 5 * i), std::to_string(10 + 4 * i)));
  struct TRed {
    const char* Naziv;
    std::vector<TKombinacija> K;
    std::vector<double> Tp;
    std::vector<int> Sidra, Razredi;
  };
  const std::vector<TKombinacija> predznaci = {Kombinacija("A", "-50", "-30", "20"),
                                               Kombinacija("B", "200", "45", "-35")};
  const TRed redovi[] = {
      {"zadano_opterecenje", {Kombinacija("K1", "150", "60", "40")}, {30}, {4}, {2}},
      {"deset_kombinacija", deset, {40}, {4}, {2}},
      {"deset_kombinacija_m30", deset, {40}, {5}, {2}},
      {"predznaci", predznaci, {30}, {4}, {2}},
      {"predznaci_dvije_trojke", predznaci, {30, 40}, {4}, {2}},
  };
  const TUlaz U = ZadaniUlaz();
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Naziv);
    TPostavkeDimenzioniranja P;
    P.Ploca = true;
    P.Debljine = r.Tp;
    P.Sidra = r.Sidra;
    P.Razredi = r.Razredi;
    const TDimenzioniranje D = Dimenzioniraj(U, r.K, P);
    P.Pravila = false;
    const TDimenzioniranje B = Dimenzioniraj(U, r.K, P);
    EXPECT_TRUE(D.Potpuna);
    EXPECT_TRUE(B.Potpuna);
    const std::size_t trojki = r.Tp.size() * r.Sidra.size() * r.Razredi.size();
    ASSERT_EQ(D.Kandidati.size(), std::min<std::size_t>(trojki, 5));
    ASSERT_EQ(B.Kandidati.size(), D.Kandidati.size());
    for (std::size_t i = 0; i < D.Kandidati.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Opis(D.Kandidati[i]), Opis(B.Kandidati[i]));
      EXPECT_EQ(D.Kandidati[i].Masa, B.Kandidati[i].Masa);
    }
  }
}

// The default joint where no candidate on any plate passes because of the concrete: a thin
// foundation in tension (the cone), and shear alone on a single core (the edge towards the x
// face). The search settles the plate grid instead of stopping at its limit.
TEST(Dimenzioniranje, BetonPresudjujePretraguPloca) {
  struct TRed {
    const char* Naziv;
    double Hf, Hef;
    TKombinacija K;
    bool JednaJezgra;
    const char* Razlog;
  };
  const TRed redovi[] = {
      {"stozac", 250, 150, Kombinacija("K1", "-250", "60", "40"), false, "beton"},
      {"rub", 400, 200, Kombinacija("K1", "0", "0", "90"), true, "Slom ruba betona, smjer x"},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Naziv);
    TUlaz U = ZadaniUlaz();
    U.Hf = r.Hf;
    U.Hef = r.Hef;
    // A member the product allows, so that its conditions of use do not stop the search first.
    U.Hmin = r.Hf;
    TPostavkeDimenzioniranja P;
    P.Ploca = true;
    if (r.JednaJezgra) {
      P.Debljine = {40};
      P.Sidra = {4};
      P.Razredi = {2};
    }
    const std::vector<TKombinacija> K = {r.K};
    const TDimenzioniranje D = Dimenzioniraj(U, K, P);
    ASSERT_TRUE(D.Greske.empty());
    EXPECT_TRUE(D.Potpuna);
    EXPECT_TRUE(D.Kandidati.empty());
    EXPECT_NE(D.Prepreka.Provjera.find(r.Razlog), std::string::npos) << D.Prepreka.Provjera;
  }
}

// The search runs on the one worker pool: the candidates, their envelopes, the count of
// calculated candidates and the messages are the same whatever the number of threads, with and
// without the plate grid.
TEST(Dimenzioniranje, IstoUzSvakiBrojNiti) {
  const std::vector<TKombinacija> K = {Kombinacija("A", "-50", "-30", "20"),
                                       Kombinacija("B", "200", "45", "-35")};
  struct TRed {
    const char* Naziv;
    TUlaz U;
    std::vector<TKombinacija> K;
    TPostavkeDimenzioniranja P;
  };
  TPostavkeDimenzioniranja jezgre;
  jezgre.Debljine = {20, 30};
  TPostavkeDimenzioniranja trojkePloca = ResetkaPloca(25, 4, {1, 2});
  trojkePloca.Debljine = {25, 30, 40};
  const TRed redovi[] = {
      {"jezgre", PlitkiTemelj(), K, jezgre},
      {"ploce", ZadaniUlaz(), K, ResetkaPloca(30, 4, {2})},
      // Five triples of the plate grid, each walked to its cheapest plate.
      {"ploce_trojke", ZadaniUlaz(), K, trojkePloca},
      // The cone of the small foundation stops every candidate: the strongest one is told.
      {"nista_ne_prolazi",
       MaliTemelj(),
       {Kombinacija("K1", "-40", "1", "0")},
       ResetkaPloca(30, 1, {2})},
      // The budget ends the plate grid at the same place whatever the threads.
      {"prekinuta", ZadaniUlaz(), K, Budzet(ResetkaPloca(30, 4, {2}), 20'000)},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Naziv);
    TPostavkeDimenzioniranja P = r.P;
    P.Niti = 1;
    const TDimenzioniranje A = Dimenzioniraj(r.U, r.K, P);
    // The strongest candidate is told exactly when none passes.
    EXPECT_EQ(A.Najjaci.has_value(), A.Kandidati.empty());
    for (int niti : {2, 3, 5}) {
      SCOPED_TRACE(niti);
      P.Niti = niti;
      const TDimenzioniranje B = Dimenzioniraj(r.U, r.K, P);
      EXPECT_EQ(B.Ispitano, A.Ispitano);
      EXPECT_EQ(B.Proracuna, A.Proracuna);
      EXPECT_EQ(B.Najjaci.has_value(), A.Najjaci.has_value());
      if (A.Najjaci && B.Najjaci) {
        EXPECT_EQ(Opis(*B.Najjaci), Opis(*A.Najjaci));
      }
      EXPECT_EQ(B.Prepreka, A.Prepreka);
      EXPECT_EQ(B.PotrebnaTp, A.PotrebnaTp);
      EXPECT_EQ(B.NajjacaTp, A.NajjacaTp);
      EXPECT_EQ(B.PreprekaTp, A.PreprekaTp);
      EXPECT_EQ(B.Potpuna, A.Potpuna);
      ASSERT_EQ(B.Kandidati.size(), A.Kandidati.size());
      for (std::size_t i = 0; i < A.Kandidati.size(); ++i) {
        EXPECT_EQ(Opis(B.Kandidati[i]), Opis(A.Kandidati[i]));
        EXPECT_EQ(B.Kandidati[i].MaxEta, A.Kandidati[i].MaxEta);
        EXPECT_EQ(B.Kandidati[i].Mjerodavna, A.Kandidati[i].Mjerodavna);
      }
    }
  }
}

namespace {
// The joint of a plate search where the compression rule rejects every group: a long, narrow
// foundation under a column in compression only.
TUlaz UskiDugiTemelj() {
  TUlaz U = ZadaniUlaz();
  U.Hf = 4000;
  U.Lf = 8000;
  U.Bf = 400;
  U.NEd = 1500;
  U.MEd = 0;
  U.VEd = 0;
  PostaviProfil(U, 4);
  PostaviBeton(U, 2);
  U.Rasp = false;
  U.Trenje = false;
  U.Tg = 0;
  return U;
}

// n combinations that no candidate passes: a large tension with bending and shear.
std::vector<TKombinacija> TeskeKombinacije(int n) {
  std::vector<TKombinacija> K;
  for (int i = 0; i < n; ++i)
    K.push_back(Kombinacija("K" + std::to_string(i + 1), std::to_string(-2000 - i % 1000),
                            std::to_string(600 + i % 300), std::to_string(900 - i % 300)));
  return K;
}
}  // namespace

// The slowest joints end within the budget: every calculation is counted (the rules of the
// plate search and the strongest candidate included), the progress rises to what was made and
// never passes the budget, and the result says how far the search got. The ordinary joint
// completes far inside the default budget.
TEST(Dimenzioniranje, BudzetNajsporijihSpojeva) {
  struct TRed {
    const char* Naziv;
    TUlaz U;
    std::vector<TKombinacija> K;
    bool Ploca;
    long long Budzet;
    bool Potpuna;
  } redovi[] = {
      {"zadani",
       ZadaniUlaz(),
       {Kombinacija("K1", "150", "60", "40"), Kombinacija("K2", "-50", "30", "20"),
        Kombinacija("K3", "400", "20", "60")},
       true,
       ZadaniBudzetPretrage,
       true},
      {"uski_dugi_temelj_ploca",
       UskiDugiTemelj(),
       {Kombinacija("K1", "1500", "0", "0")},
       true,
       300'000,
       false},
      {"tisucu_kombinacija", ZadaniUlaz(), TeskeKombinacije(1000), false, 400'000, false},
      {"tisucu_kombinacija_ploca", ZadaniUlaz(), TeskeKombinacije(1000), true, 400'000, false},
      {"dvadeset_tisuca_kombinacija", ZadaniUlaz(), TeskeKombinacije(20'000), false, 2'000'000,
       false},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Naziv);
    TPostavkeDimenzioniranja P;
    P.Ploca = r.Ploca;
    P.Budzet = r.Budzet;
    std::vector<TNapredakPretrage> napredak;
    P.Napredak = [&napredak](const TNapredakPretrage& n) { napredak.push_back(n); };
    const TDimenzioniranje D = Dimenzioniraj(r.U, r.K, P);
    ASSERT_TRUE(D.Greske.empty());
    EXPECT_EQ(D.Potpuna, r.Potpuna);
    EXPECT_FALSE(D.Odustao);
    EXPECT_EQ(D.Budzet, r.Budzet);
    EXPECT_GT(D.Proracuna, 0);
    EXPECT_LE(D.Proracuna, r.Budzet);
    ASSERT_FALSE(napredak.empty());
    for (std::size_t i = 0; i < napredak.size(); ++i) {
      EXPECT_EQ(napredak[i].Budzet, r.Budzet);
      EXPECT_LE(napredak[i].Proracuna, r.Budzet);
      if (i > 0) {
        EXPECT_GE(napredak[i].Proracuna, napredak[i - 1].Proracuna);
      }
    }
    EXPECT_EQ(napredak.back().Proracuna, D.Proracuna);
    if (r.Potpuna) {
      EXPECT_FALSE(D.Kandidati.empty());
      continue;
    }
    // Nothing passes: the strongest candidate and the required thickness were still ranked,
    // within the share the budget keeps for them.
    EXPECT_TRUE(D.Kandidati.empty());
    EXPECT_TRUE(D.Najjaci.has_value());
    EXPECT_GT(D.NajjacaTp, 0);
  }
}

// A foundation as deep as a typing slip makes it: the search lists no embedment beyond the
// useful depth, so it completes with the candidates of the ordinary foundation, and when none
// passes it still ranks every core.
TEST(Dimenzioniranje, DubokiTemelj) {
  const std::vector<TKombinacija> K = {Kombinacija("K1", "150", "60", "40")};
  const std::vector<TKombinacija> teska = {Kombinacija("T", "-3000", "900", "900")};
  const TUlaz U = ZadaniUlaz();
  const TDimenzioniranje A = Dimenzioniraj(U, K);
  ASSERT_EQ(A.Kandidati.size(), 5u);
  for (const double Hf : {1e6, 1e9}) {
    SCOPED_TRACE(Hf);
    TUlaz Ud = U;
    Ud.Hf = Hf;
    const TDimenzioniranje D = Dimenzioniraj(Ud, K);
    EXPECT_TRUE(D.Potpuna);
    ASSERT_EQ(D.Kandidati.size(), A.Kandidati.size());
    for (std::size_t i = 0; i < A.Kandidati.size(); ++i)
      EXPECT_EQ(Opis(D.Kandidati[i]), Opis(A.Kandidati[i]));
    const TDimenzioniranje N = Dimenzioniraj(Ud, teska);
    EXPECT_TRUE(N.Potpuna);
    EXPECT_TRUE(N.Kandidati.empty());
    EXPECT_TRUE(N.Najjaci.has_value());
    EXPECT_LE(N.Najjaci->Hef,
              NajvecaKorisnaDubina(Ud, TablicaSidara[N.Najjaci->Sidro].D) + KorakHef);
  }
}

// The cancel flag stops the search: set before it starts, nothing is calculated; set from the
// progress (as the window's button does from another thread), the search ends after the piece
// in hand, and nothing it found is offered.
TEST(Dimenzioniranje, OdustajanjeSePostuje) {
  const std::vector<TKombinacija> K = TeskeKombinacije(200);
  for (const bool odmah : {true, false}) {
    SCOPED_TRACE(odmah);
    std::atomic<bool> odustani{odmah};
    TPostavkeDimenzioniranja P;
    P.Ploca = true;
    P.Odustani = &odustani;
    int poziva = 0;
    P.Napredak = [&](const TNapredakPretrage&) {
      ++poziva;
      odustani = true;
    };
    const TDimenzioniranje D = Dimenzioniraj(ZadaniUlaz(), K, P);
    EXPECT_TRUE(D.Odustao);
    EXPECT_FALSE(D.Potpuna);
    EXPECT_TRUE(D.Kandidati.empty());
    EXPECT_FALSE(D.Najjaci.has_value());
    EXPECT_EQ(D.PotrebnaTp, 0);
    EXPECT_EQ(D.NajjacaTp, 0);
    EXPECT_EQ(poziva, odmah ? 0 : 1);
    // Set after the first piece: one batch of the cores, some hundred thousand calculations.
    if (odmah) {
      EXPECT_EQ(D.Proracuna, 0);
    } else {
      EXPECT_GT(D.Proracuna, 0);
      EXPECT_LE(D.Proracuna, 131'072);
    }
  }
}

// The five candidates of the default joint over the default grid are of five triples, each at
// its cheapest embedment: one step of hef less fails.
TEST(Dimenzioniranje, PetRazlicitihTrojki) {
  const TUlaz U = ZadaniUlaz();
  const std::vector<TKombinacija> K = {Kombinacija("K1", "150", "60", "40"),
                                       Kombinacija("K2", "-50", "30", "20")};
  const TDimenzioniranje D = Dimenzioniraj(U, K);
  ASSERT_EQ(D.Kandidati.size(), 5u);
  for (std::size_t i = 0; i < D.Kandidati.size(); ++i) {
    const TKandidat& k = D.Kandidati[i];
    SCOPED_TRACE(Opis(k));
    for (std::size_t j = 0; j < i; ++j) {
      const TKandidat& p = D.Kandidati[j];
      EXPECT_FALSE(p.Tp == k.Tp && p.Sidro == k.Sidro && p.Razred == k.Razred) << Opis(p);
      EXPECT_FALSE(JeftinijiOd(k, p));
    }
    EXPECT_TRUE(ProlaziSve(UlazKandidata(U, k), K));
    if (k.Hef - KorakHef >= PrviHef) {
      TKandidat plici = k;
      plici.Hef -= KorakHef;
      EXPECT_FALSE(ProlaziSve(UlazKandidata(U, plici), K));
    }
  }
}

// When nothing passes, what would: the foundation of the smallest concrete volume on the grid of
// sizes (each up to twice the entered one and 2 m more, steps of 100 mm), friction, splitting
// reinforcement,
// each checked against every variant calculated here.
TEST(Dimenzioniranje, PomogloBi) {
  // The default joint on a foundation hardly larger than its plate.
  TUlaz uski = ZadaniUlaz();
  uski.Lf = 500;
  uski.Bf = 400;
  struct TRed {
    const char* Naziv;
    TUlaz U;
    std::vector<TKombinacija> K;
    std::vector<TVrstaPomoci> Vrste;
  };
  const TRed redovi[] = {
      // Tension on the narrow foundation: the cone and the joint's moment need more concrete.
      {"vlak", uski, {Kombinacija("K1", "-60", "5", "0")}, {TVrstaPomoci::Temelj}},
      // Shear on the narrow foundation: the concrete edge needs more room.
      {"posmik", uski, {Kombinacija("K1", "0", "5", "40")}, {TVrstaPomoci::Temelj}},
      // A large shear under compression: friction under the plate carries it.
      {"trenje", ZadaniUlaz(), {Kombinacija("K1", "300", "10", "150")}, {TVrstaPomoci::Trenje}},
      // The steel of the anchors in tension: nothing of the concrete helps.
      {"celik", ZadaniUlaz(), {Kombinacija("K1", "-250", "60", "40")}, {}},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(r.Naziv);
    TPostavkeDimenzioniranja P;
    P.Debljine = {r.U.Tp};
    P.Sidra = {r.U.Odabir.Sidro};
    P.Razredi = {r.U.Odabir.Razred};
    const TDimenzioniranje D = Dimenzioniraj(r.U, r.K, P);
    ASSERT_TRUE(D.Kandidati.empty());
    ASSERT_TRUE(D.Najjaci);
    std::vector<TVrstaPomoci> vrste;
    for (const TPomoc& p : D.Pomoglo) vrste.push_back(p.Vrsta);
    EXPECT_EQ(vrste, r.Vrste);

    // Every foundation on the grid smaller than the one proposed fails; the proposed passes.
    const auto sPromjenom = [&](auto&& promijeni) {
      TUlaz V = r.U;
      promijeni(V);
      return UlazKandidata(V, *D.Najjaci);
    };
    const TPomoc* temelj = nullptr;
    for (const TPomoc& p : D.Pomoglo)
      if (p.Vrsta == TVrstaPomoci::Temelj) temelj = &p;
    const double granica = temelj ? temelj->Lf * temelj->Bf * temelj->Hf : 1e300;
    const auto do_ = [](double x) { return std::min(2 * x, x + 2000); };
    for (double Hf = r.U.Hf; Hf <= do_(r.U.Hf); Hf += 100)
      for (double Lf = r.U.Lf; Lf <= do_(r.U.Lf); Lf += 100)
        for (double Bf = r.U.Bf; Bf <= do_(r.U.Bf); Bf += 100) {
          if (Lf * Bf * Hf >= granica) continue;
          EXPECT_FALSE(ProlaziSve(sPromjenom([&](TUlaz& V) {
                                    V.Lf = Lf;
                                    V.Bf = Bf;
                                    V.Hf = Hf;
                                  }),
                                  r.K))
              << Lf << " x " << Bf << " x " << Hf;
        }
    if (temelj) {
      const TUlaz Uv = sPromjenom([&](TUlaz& V) {
        V.Lf = temelj->Lf;
        V.Bf = temelj->Bf;
        V.Hf = temelj->Hf;
      });
      EXPECT_TRUE(ProlaziSve(Uv, r.K));
      TOvojnica O;
      TRez R;
      ProracunKombinacija(Uv, r.K, O, R);
      EXPECT_EQ(temelj->Eta, O.MaxEta);
    }
    const bool trenje = ProlaziSve(sPromjenom([](TUlaz& V) { V.Trenje = true; }), r.K);
    const bool armatura = ProlaziSve(sPromjenom([](TUlaz& V) { V.ArmCij = true; }), r.K);
    EXPECT_EQ(std::count(vrste.begin(), vrste.end(), TVrstaPomoci::Trenje), trenje ? 1 : 0);
    EXPECT_EQ(std::count(vrste.begin(), vrste.end(), TVrstaPomoci::ArmaturaCijepanja),
              armatura ? 1 : 0);
  }
}
