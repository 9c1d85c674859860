#include "Dimenzioniranje.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "Katalozi.h"
#include "Pretraga.h"
#include "PromjerRupe.h"

double MasaCelika(double Hp, double Bp, double Tp, double d, double Hef, double Tg) {
  // 4 pi/4 d^2 = pi d^2
  return 7.85e-6 * (Hp * Bp * Tp + std::numbers::pi * d * d * (Hef + Tg + Tp + 2 * d));
}

bool JeftinijiOd(const TKandidat& a, const TKandidat& b) {
  return std::tie(a.Masa, a.Razred, a.Hef, a.Tp, a.Sidro, a.Hp, a.Bp, a.Ax, a.Ay) <
         std::tie(b.Masa, b.Razred, b.Hef, b.Tp, b.Sidro, b.Hp, b.Bp, b.Ax, b.Ay);
}

namespace {
// A whole number of millimetres at least x; a quotient that is whole up to rounding stays whole.
double CijeliMmNavise(double x) {
  return std::ceil(x - 1e-9);
}

// The envelope of U over the combinations: what the result shows of a candidate, and what
// stops it.
struct TSazetakKandidata {
  double MaxEta = 0;
  std::string Mjerodavna;
  TPrepreka Prepreka;  // nothing when it passes
};

TSazetakKandidata Sazmi(const TUlaz& Uk, std::span<const TKombinacija> K) {
  TSazetakKandidata s;
  TOvojnica O;
  TRez R;
  unsigned upozorenja = 0;
  ProracunKombinacija(Uk, K, O, R, [&upozorenja](int, const TRez& r) {
    upozorenja |= r.VrsteUpozorenja & UpozorenjaKojaIskljucuju;
  });
  if (!O.Ok) {
    s.Prepreka.Greska = true;
    if (!O.Greske.empty()) s.Prepreka.TekstGreske = O.Greske.front().Poruka;
    return s;
  }
  s.MaxEta = O.MaxEta;
  const int red = O.Mjerodavna >= 0 ? O.Kombinacije[O.Mjerodavna].Red : -1;
  if (red >= 0) s.Mjerodavna = O.Redovi[red].Naziv;
  if (O.MaxEta > 1) {
    s.Prepreka.Prekoracenje = true;
    s.Prepreka.Provjera = s.Mjerodavna;
    s.Prepreka.Eta = O.MaxEta;
    if (K.size() > 1) s.Prepreka.Kombinacija = K[O.Mjerodavna].Naziv;
  }
  s.Prepreka.Upozorenja = upozorenja;
  return s;
}

// The thinnest plate of the list that passes with every other field as entered, or why none
// does.
void PotrebnaDebljina(const TKontekst& C, std::vector<TRadnik>& radnici, TDimenzioniranje& D) {
  const TUlaz& U = C.U;
  std::span<const TKombinacija> K = C.Kombinacije;
  std::vector<TKandidat> debljine;
  for (double Tp : DebljinePloce) {
    TKandidat k = KandidatUlaza(U);
    k.Tp = Tp;
    debljine.push_back(k);
  }
  for (const TKandidat& k : debljine) {
    if (Prolazi(C, k, radnici[0])) {
      D.PotrebnaTp = k.Tp;
      return;
    }
  }
  const TKandidat& k = debljine[Najjaci(C, debljine, radnici)];
  D.NajjacaTp = k.Tp;
  D.PreprekaTp = Sazmi(UlazKandidata(U, k), K).Prepreka;
}

// The context of a search: the entered joint's errors in D when it or its combinations are not
// valid (the user's to mend), else the loads of every combination.
bool Pripremi(const TUlaz& U, std::span<const TKombinacija> K, TKontekst& C, TDimenzioniranje& D) {
  D.Greske = OpterecenjaKombinacija(U, K, C.Opterecenja);
  return D.Greske.empty();
}
}  // namespace

void IzvediGlavuIRupu(const TUlaz& U, double d, double& Dh, double& Th, double& D0) {
  // The entered head's proportions; an entered anchor without a diameter keeps the head as is.
  const double omjer = U.D > 0 ? d / U.D : 1;
  Dh = CijeliMmNavise(U.Dh * omjer);
  Th = CijeliMmNavise(U.Th * omjer);
  D0 = NormalnaRupa(d);
}

TKandidat KandidatUlaza(const TUlaz& U) {
  TKandidat k;
  k.Tp = U.Tp;
  k.Sidro = U.Odabir.Sidro;
  k.Razred = U.Odabir.Razred;
  k.Hef = U.Hef;
  k.Dh = U.Dh;
  k.Th = U.Th;
  k.D0 = U.D0;
  k.Hp = U.Hp;
  k.Bp = U.Bp;
  k.Ax = U.Ax;
  k.Ay = U.Ay;
  k.Masa = MasaCelika(U.Hp, U.Bp, U.Tp, U.D, U.Hef, U.Tg);
  return k;
}

TUlaz UlazKandidata(const TUlaz& U, const TKandidat& k) {
  TUlaz Uk = U;
  PrimijeniKandidata(Uk, U, k);
  return Uk;
}

TDimenzioniranje Dimenzioniraj(const TUlaz& U, std::span<const TKombinacija> K,
                               const TPostavkeDimenzioniranja& P) {
  TDimenzioniranje D;
  TKontekst C{U, K, {}, P.Pravila};
  if (!Pripremi(U, K, C, D)) return D;

  std::vector<TRadnik> radnici(static_cast<std::size_t>(std::max(1, P.Niti)));
  for (TRadnik& w : radnici) w.Uk = U;

  std::vector<TKandidat> jezgre = Jezgre(U, P);
  std::vector<TKandidat> prolaze;
  bool potpuna = true;
  PretraziJezgre(C, jezgre, radnici, prolaze, D.Ispitano);
  if (P.Ploca) {
    // The plate as entered gives a bound: the plate grid needs only what is cheaper than the
    // fifth candidate on it.
    std::vector<TKandidat> naPloci;
    const TKandidat* granica = prolaze.size() == BrojKandidata ? &prolaze.back() : nullptr;
    potpuna = PretraziPloce(C, jezgre, radnici, granica, naPloci, D.Ispitano);
    for (TKandidat& k : naPloci) {
      const bool ima = std::any_of(prolaze.begin(), prolaze.end(), [&k](const TKandidat& p) {
        return !JeftinijiOd(p, k) && !JeftinijiOd(k, p);
      });
      if (!ima) prolaze.push_back(std::move(k));
    }
    std::sort(prolaze.begin(), prolaze.end(), JeftinijiOd);
    if (prolaze.size() > BrojKandidata) prolaze.resize(BrojKandidata);
  }
  D.Potpuna = potpuna;

  for (TKandidat& k : prolaze) {
    const TSazetakKandidata s = Sazmi(UlazKandidata(U, k), K);
    k.MaxEta = s.MaxEta;
    k.Mjerodavna = s.Mjerodavna;
  }
  D.Kandidati = std::move(prolaze);

  if (D.Kandidati.empty() && !jezgre.empty()) {
    D.Najjaci = jezgre[Najjaci(C, jezgre, radnici)];
    D.Prepreka = Sazmi(UlazKandidata(U, *D.Najjaci), K).Prepreka;
  }

  PotrebnaDebljina(C, radnici, D);
  return D;
}

TDimenzioniranje PotrebnaDebljinaPloce(const TUlaz& U, std::span<const TKombinacija> K) {
  TDimenzioniranje D;
  TKontekst C{U, K, {}};
  if (!Pripremi(U, K, C, D)) return D;
  std::vector<TRadnik> radnici(1);
  radnici[0].Uk = U;
  PotrebnaDebljina(C, radnici, D);
  return D;
}
