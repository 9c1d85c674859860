// Utilisation diagrams: the points and lines of each parameter, the largest load factor, and the
// drawing of one small case as a golden transcript of the recording surface.
#include "Dijagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "CrtezDijagrama.h"
#include "Dimenzioniranje.h"
#include "Katalozi.h"
#include "Pomoc.h"
#include "Proracun.h"
#include "TekstPrepreke.h"
#include "ZapisPlatno.h"

namespace fs = std::filesystem;

namespace {
const std::vector<TKombinacija> DvijeKombinacije = {{"K1", "150", "60", "40"},
                                                    {"K2", "-50", "30", "20"}};

// The combinations with every action scaled by lambda, calculated through the envelope.
bool Prolazi(const TUlaz& U, const std::vector<TKombinacija>& K, double lambda) {
  std::vector<TKombinacija> S = K;
  for (std::size_t i = 0; i < K.size(); ++i)
    for (int s = 0; s < 3; ++s)
      TekstStupca(S[i], s) = std::to_string(lambda * std::stod(TekstStupca(K[i], s)));
  TOvojnica O;
  TRez R;
  unsigned upozorenja = 0;
  ProracunKombinacija(U, S, O, R, [&](int, const TRez& r) { upozorenja |= r.VrsteUpozorenja; });
  return O.Ok && O.MaxEta <= 1 && (upozorenja & UpozorenjaKojaIskljucuju) == 0;
}
}  // namespace

TEST(Dijagram, TockeParametara) {
  const TUlaz U = ZadaniUlaz();
  struct TRed {
    TParametarDijagrama p;
    std::size_t tocaka;
    std::string prva, zadnja;
    double trenutna;
    std::string naslov;
  } redovi[] = {
      {TParametarDijagrama::Tp, DebljinePloce.size(), "10", "60", 25, "tp [mm]"},
      {TParametarDijagrama::Hef, 26, "100", "725", 400, "hef [mm]"},
      {TParametarDijagrama::Sidro, BrojSidara, "M12", "M48", 3, "sidro"},
      {TParametarDijagrama::Razred, BrojRazredaSidara, "4.6", "8.8", 2, "razred sidra"},
      {TParametarDijagrama::Lambda, 41, "0,00", "2,00", 1, "faktor opterećenja λ"},
  };
  for (const TRed& r : redovi) {
    SCOPED_TRACE(static_cast<int>(r.p));
    const TDijagram D = IzracunajDijagram(U, DvijeKombinacije, r.p);
    ASSERT_TRUE(D.Greske.empty());
    ASSERT_EQ(D.X.size(), r.tocaka);
    EXPECT_EQ(OznakaTocke(D, 0), r.prva);
    EXPECT_EQ(OznakaTocke(D, D.X.size() - 1), r.zadnja);
    EXPECT_EQ(NaslovOsi(r.p), r.naslov);
    ASSERT_TRUE(D.Trenutna.has_value());
    EXPECT_EQ(*D.Trenutna, r.trenutna);
    ASSERT_FALSE(D.Krivulje.empty());
    for (const TKrivuljaDijagrama& k : D.Krivulje) EXPECT_EQ(k.Eta.size(), D.X.size());
  }
}

TEST(Dijagram, NajveciFaktorOpterecenja) {
  const TUlaz U = ZadaniUlaz();
  const TDijagram D = IzracunajDijagram(U, DvijeKombinacije, TParametarDijagrama::Lambda);
  ASSERT_TRUE(D.NajveciFaktor.has_value());
  ASSERT_FALSE(D.IznadDva);
  EXPECT_TRUE(Prolazi(U, DvijeKombinacije, *D.NajveciFaktor));
  EXPECT_FALSE(Prolazi(U, DvijeKombinacije, *D.NajveciFaktor + 0.001));
  EXPECT_FALSE(TekstPrepreke(D.Ogranicenje).empty());
}

// The reserve is the largest factor that passes as the design search judges a candidate: the
// default joint's plate stops behaving elastically long before any check reaches 1, and the
// diagram says so.
TEST(Dijagram, RezervuOgranicavaKrutaPloca) {
  const TUlaz U = ZadaniUlaz();
  const std::vector<TKombinacija> K = {{"K1", "150", "60", "40"}};
  const TDijagram D = IzracunajDijagram(U, K, TParametarDijagrama::Lambda);
  ASSERT_TRUE(D.NajveciFaktor.has_value());
  EXPECT_EQ(TekstPrepreke(D.Ogranicenje),
            "ploča se ne ponaša elastično (pretpostavka krute ploče)");
  for (const TKrivuljaDijagrama& k : D.Krivulje) {
    SCOPED_TRACE(k.Naziv);
    const std::size_t i = static_cast<std::size_t>(*D.NajveciFaktor / 0.05) + 1;
    ASSERT_TRUE(k.Eta[i].has_value());
    EXPECT_LT(*k.Eta[i], 1);
  }
  EXPECT_TRUE(Prolazi(U, K, *D.NajveciFaktor));
  EXPECT_FALSE(Prolazi(U, K, *D.NajveciFaktor + 0.001));
  const std::vector<std::string> t = TekstRezerve(D);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[1], "Iznad njega: " + TekstPrepreke(D.Ogranicenje));
}

// The class diagram of the default joint under one combination, call by call.
TEST(Dijagram, ZapisCrteza) {
  const std::vector<TKombinacija> K = {{"K1", "150", "60", "40"}};
  const TDijagram D = IzracunajDijagram(ZadaniUlaz(), K, TParametarDijagrama::Razred);
  TZapisPlatno p;
  NacrtajDijagram(p, D);
  std::string zapis;
  for (const std::string& red : p.Redovi()) zapis += red + "\n";
  EXPECT_TRUE(KaoDatoteka(zapis, "dijagram/razred.txt"));
}

// The stiffness against each parameter: at every point the smallest S_j,ini of the point's joint
// over the combinations, calculated alone; the rigid limit of the column, which no parameter
// changes; no stiffness against the load factor.
TEST(Dijagram, KrutostPremaParametru) {
  const TUlaz U = ZadaniUlaz();
  for (int p = 0; p < static_cast<int>(TParametarDijagrama::Lambda); ++p) {
    const auto parametar = static_cast<TParametarDijagrama>(p);
    SCOPED_TRACE(NaslovOsi(parametar));
    const TDijagram D =
        IzracunajDijagram(U, DvijeKombinacije, parametar, 2, TVelicinaDijagrama::Sjini);
    ASSERT_TRUE(D.Greske.empty());
    ASSERT_EQ(D.Sjini.size(), D.X.size());
    // The entered value's point is the entered joint: the smaller of its two combinations.
    const auto i = std::find(D.X.begin(), D.X.end(), *D.Trenutna) - D.X.begin();
    double najmanja = 1e300, kruti = 0;
    for (const TKombinacija& k : DvijeKombinacije) {
      TUlaz Uk = U;
      Uk.NEd = std::stod(k.NEd), Uk.MEd = std::stod(k.MEd), Uk.VEd = std::stod(k.VEd);
      TRez R;
      Proracun(Uk, R);
      najmanja = std::min(najmanja, R.Sjini / 1e6);
      kruti = R.SjKruti / 1e6;
    }
    ASSERT_TRUE(D.Sjini[i].has_value());
    EXPECT_DOUBLE_EQ(*D.Sjini[i], najmanja);
    EXPECT_DOUBLE_EQ(D.SjKruti, kruti);
    EXPECT_NEAR(D.SjKruti, 71772, 1);  // 30 E Ic / Lc of HEB 200 over 5 m, unbraced
  }
  // A thicker plate is stiffer in bending: the stiffness never falls along tp.
  const TDijagram T =
      IzracunajDijagram(U, DvijeKombinacije, TParametarDijagrama::Tp, 2, TVelicinaDijagrama::Sjini);
  for (std::size_t i = 1; i < T.Sjini.size(); ++i) EXPECT_GE(*T.Sjini[i], *T.Sjini[i - 1]);
  const TDijagram L = IzracunajDijagram(U, DvijeKombinacije, TParametarDijagrama::Lambda, 2,
                                        TVelicinaDijagrama::Sjini);
  EXPECT_EQ(L.Greske, std::vector<std::string>{PorukaKrutostiPremaFaktoru});
  EXPECT_EQ(VelicinaDijagrama("sjini"), TVelicinaDijagrama::Sjini);
  EXPECT_EQ(VelicinaDijagrama("eta"), TVelicinaDijagrama::Eta);
  EXPECT_EQ(VelicinaDijagrama("Sjini"), std::nullopt);
}

// The stiffness diagram against tp, call by call: the round scale, the rigid limit with its
// value, the entered value and the curve; and for a braced frame with a stocky column the
// statement that every stiffness is rigid.
TEST(Dijagram, ZapisCrtezaKrutosti) {
  const std::vector<TKombinacija> K = {{"K1", "150", "60", "40"}};
  for (const bool pridrzan : {false, true}) {
    SCOPED_TRACE(pridrzan);
    TUlaz U = ZadaniUlaz();
    U.Pridrzan = pridrzan;
    if (pridrzan) U.Lc = 3000;
    const TDijagram D =
        IzracunajDijagram(U, K, TParametarDijagrama::Tp, 2, TVelicinaDijagrama::Sjini);
    TZapisPlatno p;
    NacrtajDijagram(p, D);
    std::string zapis;
    for (const std::string& red : p.Redovi()) zapis += red + "\n";
    EXPECT_TRUE(
        KaoDatoteka(zapis, pridrzan ? "dijagram/sjini_pridrzan.txt" : "dijagram/sjini.txt"));
  }
}

// The points run on the worker pool: every parameter's diagram is the same whatever the number
// of threads, the load factor's reserve included.
TEST(Dijagram, IstoUzSvakiBrojNiti) {
  const TUlaz U = ZadaniUlaz();
  for (int p = 0; p <= static_cast<int>(TParametarDijagrama::Lambda); ++p) {
    SCOPED_TRACE(p);
    const auto parametar = static_cast<TParametarDijagrama>(p);
    const TDijagram A = IzracunajDijagram(U, DvijeKombinacije, parametar, 1);
    for (int niti : {2, 4}) {
      SCOPED_TRACE(niti);
      const TDijagram B = IzracunajDijagram(U, DvijeKombinacije, parametar, niti);
      EXPECT_EQ(B.X, A.X);
      EXPECT_EQ(B.Trenutna, A.Trenutna);
      EXPECT_EQ(B.NajveciFaktor, A.NajveciFaktor);
      EXPECT_EQ(B.Ogranicenje, A.Ogranicenje);
      ASSERT_EQ(B.Krivulje.size(), A.Krivulje.size());
      for (std::size_t k = 0; k < A.Krivulje.size(); ++k) {
        EXPECT_EQ(B.Krivulje[k].Naziv, A.Krivulje[k].Naziv);
        EXPECT_EQ(B.Krivulje[k].Eta, A.Krivulje[k].Eta);
      }
    }
  }
}

// What stops a joint, in the words of the diagram, the report and the design search's messages.
TEST(Dijagram, TekstPrepreke) {
  const auto prepreka = [](bool greska, std::string tekstGreske, bool prekoracenje, double eta,
                           std::string kombinacija, unsigned upozorenja) {
    TPrepreka P;
    P.Greska = greska;
    P.TekstGreske = std::move(tekstGreske);
    P.Prekoracenje = prekoracenje;
    P.Provjera = prekoracenje ? "Slom betonskog stošca" : "";
    P.Eta = eta;
    P.Kombinacija = std::move(kombinacija);
    P.Upozorenja = upozorenja;
    return P;
  };
  const struct {
    TPrepreka P;
    std::string tekst;
  } redovi[] = {
      {prepreka(true, "", false, 0, "", 0), "pogreška u ulaznim podacima"},
      {prepreka(true, "Rezultat nije konačan broj.", true, 2, "K1", Bit(vuTankaGlava)),
       "Rezultat nije konačan broj."},
      {prepreka(false, "", true, 1.234, "", 0), "Slom betonskog stošca (eta = 1,24)"},
      {prepreka(false, "", true, 1.5, "K2", 0),
       "Slom betonskog stošca (eta = 1,50, kombinacija K2)"},
      {prepreka(false, "", false, 0, "", Bit(vuRubEx) | Bit(vuPlocaNijeKruta)),
       "razmak sidra od ruba ploče ex < 1,2 d0; ploča se ne ponaša elastično (pretpostavka krute "
       "ploče)"},
      {prepreka(false, "", true, 1.5, "", Bit(vuTankaGlava)),
       "Slom betonskog stošca (eta = 1,50); pretanka glava sidra"},
      {prepreka(false, "", false, 0, "", 0), ""},
  };
  for (const auto& r : redovi) {
    SCOPED_TRACE(r.tekst);
    EXPECT_EQ(TekstPrepreke(r.P), r.tekst);
  }
}
