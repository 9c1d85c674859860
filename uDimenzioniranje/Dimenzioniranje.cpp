#include "Dimenzioniranje.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include "Katalozi.h"
#include "Pretraga.h"
#include "PromjerRupe.h"
#include "Raspored.h"

double MasaCelika(double Hp, double Bp, double Tp, double d, double Hef, double Tg) {
  // 4 pi/4 d^2 = pi d^2
  return 7.85e-6 * (Hp * Bp * Tp + std::numbers::pi * d * d * (Hef + Tg + Tp + 2 * d));
}

double NajvecaKorisnaDubina(const TUlaz& U, double d) {
  return std::max({std::max(U.Lf, U.Bf), 2 * std::numbers::sqrt2 * U.Hmin, 12 * d, 300.0});
}

namespace {
// floor(x) as a count, 0 below zero and at most a bound no grid reaches (a foundation or a
// plate read as infinite, or a value that is no number, must not overflow the count).
long long Broj(double x) {
  constexpr double Najvise = 1e15;
  if (!(x > 0)) return 0;
  return static_cast<long long>(std::floor(std::min(x, Najvise)));
}
}  // namespace

long long BrojDubina(const TUlaz& U, double d, double Th) {
  // The last embedment that leaves the cover below the head, by the rule itself at the edge of
  // the quotient's rounding.
  long long zadnji = Broj((U.Hf - Th - ZastitniSlojIspodGlave - PrviHef) / KorakHef + 1) - 1;
  while (zadnji >= 0 && !DovoljnoBetonaIspodGlave(Dubina(zadnji), Th, U.Hf)) --zadnji;
  while (zadnji + 1 < Broj(1e15) && DovoljnoBetonaIspodGlave(Dubina(zadnji + 1), Th, U.Hf))
    ++zadnji;
  if (zadnji < 0) return 0;
  // Up to the first at or beyond the useful depth.
  const double granica = NajvecaKorisnaDubina(U, d);
  long long prvi = granica > PrviHef ? Broj(std::ceil((granica - PrviHef) / KorakHef)) : 0;
  while (prvi > 0 && !(Dubina(prvi - 1) < granica)) --prvi;
  while (prvi < zadnji && Dubina(prvi) < granica) ++prvi;
  return std::min(zadnji, prvi) + 1;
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

// What the required thickness calculates: the plates of the list one by one, then all of them
// ranked, and the summary of the strongest.
long long CijenaDebljine(const TKontekst& C) {
  return (2 * static_cast<long long>(DebljinePloce.size()) + 1) * C.Cijena();
}

// The plates of the list with every other field as entered: the thinnest that passes every
// check, the thinnest that also keeps the plate rigid (the search's rule), and a thicker plate
// that fails again - a thicker plate moves the compression centroid and can lose a check the
// thinner one passed. When none passes: the one that comes closest and why.
void PotrebnaDebljina(const TKontekst& C, std::vector<TRadnik>& radnici, TDimenzioniranje& D) {
  const TUlaz& U = C.U;
  std::span<const TKombinacija> K = C.Kombinacije;
  std::vector<TKandidat> debljine;
  for (double Tp : DebljinePloce) {
    TKandidat k = KandidatUlaza(U);
    k.Tp = Tp;
    debljine.push_back(k);
  }
  // The rigid-plate warning aside, every disqualifying warning stops a plate of the checks.
  const auto provjere = [](const TOcjena& o) {
    return !o.Greska && o.MaxEta <= 1 && (o.Upozorenja & ~Bit(vuPlocaNijeKruta)) == 0;
  };
  std::vector<TOcjena> ocjene;
  for (const TKandidat& k : debljine) {
    if (!C.Budzet.Dopusta(C.Cijena())) return;
    ocjene.push_back(Ocijeni(C, k, radnici[0]));
    C.Budzet.Potrosi(C.Cijena());
  }
  std::size_t prva = ocjene.size();
  for (std::size_t i = 0; i < ocjene.size(); ++i) {
    if (D.TpProvjere == 0 && provjere(ocjene[i])) D.TpProvjere = debljine[i].Tp, prva = i;
    if (ocjene[i].Prolazi()) {
      D.PotrebnaTp = debljine[i].Tp;
      prva = i;
      break;
    }
  }
  if (D.TpProvjere > 0) {
    // A thicker plate of the list that loses what the named one has.
    const bool kruta = D.PotrebnaTp > 0;
    for (std::size_t i = prva + 1; i < ocjene.size(); ++i) {
      if (kruta ? ocjene[i].Prolazi() : provjere(ocjene[i])) continue;
      D.TpPonovnoPada = debljine[i].Tp;
      if (C.Budzet.Dopusta(C.Cijena())) {
        D.PreprekaPonovnoPada = Sazmi(UlazKandidata(U, debljine[i]), K).Prepreka;
        C.Budzet.Potrosi(C.Cijena());
      }
      break;
    }
    return;
  }
  const std::size_t naj = Najjaci(C, debljine, radnici);
  if (naj == debljine.size() || !C.Budzet.Dopusta(C.Cijena())) return;
  const TKandidat& k = debljine[naj];
  D.NajjacaTp = k.Tp;
  D.PreprekaTp = Sazmi(UlazKandidata(U, k), K).Prepreka;
  C.Budzet.Potrosi(C.Cijena());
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

namespace {
// The plate search and the ranking of the strongest candidate take at most this many cores:
// the plate search the cheapest (a core costs it at least one rule over every combination, so
// the budget never reaches many more), the ranking as many spread over the grid. The bound
// keeps the memory of a foundation as long as a hall small.
constexpr long long NajviseJezgri = 1 << 17;

// The cheapest cores of the grid, at most `najvise`.
std::vector<TKandidat> NajjeftinijeJezgre(const TUlaz& U, const std::vector<TTrojka>& trojke,
                                          long long najvise) {
  std::vector<TKandidat> v;
  for (TJezgreRedom red(U, trojke); !red.Kraj() && static_cast<long long>(v.size()) < najvise;)
    v.push_back(red.Sljedeca());
  return v;
}

// Replaces the candidates of the entered plate by the cheapest of each triple on every plate,
// the five cheapest triples; false when cut short.
bool DodajPloce(const TKontekst& C, const std::vector<TTrojka>& trojke,
                std::vector<TRadnik>& radnici, std::vector<TKandidat>& prolaze, long long& ispitano,
                double& doMase) {
  const long long sve = BrojJezgri(trojke);
  const long long najvise =
      std::min({sve, NajviseJezgri, C.Budzet.Preostalo() / std::max(1LL, C.Cijena())});
  const std::vector<TKandidat> jezgre = NajjeftinijeJezgre(C.U, trojke, najvise);
  // The triples of the entered plate, each at its cheapest there, bound the plate grid: only a
  // triple cheaper on another plate, or cheaper than the fifth of them, changes the five.
  const bool potpuna = PretraziPloce(C, jezgre, radnici, prolaze, ispitano, doMase);
  if (prolaze.size() > BrojKandidata) prolaze.resize(BrojKandidata);
  return potpuna && najvise == sve;
}
// What would make candidate k pass: the smallest larger foundation, friction under the plate,
// reinforcement against splitting, each alone. The foundations are every Lf, Bf, Hf from the
// entered size up to twice it (at most NajviseKorakaTemelja steps) in steps of KorakTemelja, at
// least one of them larger, tried in
// order of their concrete volume (on ties the lower, then the shorter): the first that passes is
// the smallest that does. The budget is charged for every variant; what it does not allow is
// left out.
std::vector<TPomoc> StoBiPomoglo(const TKontekst& C, const TKandidat& k, TRadnik& w) {
  std::vector<TPomoc> v;
  // A variant that passes is calculated once more over every combination for its utilisation.
  const auto prolazi = [&](auto&& promijeni, double& eta) {
    if (!C.Budzet.Dopusta(2 * C.Cijena())) return false;
    w.Uk = C.U;
    promijeni(w.Uk);
    const bool da = Prolazi(C, k, w);
    C.Budzet.Potrosi(C.Cijena());
    if (!da) return false;
    w.Uk = C.U;
    promijeni(w.Uk);
    eta = Ocijeni(C, k, w).MaxEta;
    C.Budzet.Potrosi(C.Cijena());
    return true;
  };
  const auto koraci = [](double x0) {
    std::vector<double> x;
    for (int i = 0; i <= NajviseKorakaTemelja && x0 + i * KorakTemelja <= 2 * x0; ++i)
      x.push_back(x0 + i * KorakTemelja);
    return x;
  };
  std::vector<std::array<double, 3>> temelji;  // Hf, Lf, Bf
  for (const double Hf : koraci(C.U.Hf))
    for (const double Lf : koraci(C.U.Lf))
      for (const double Bf : koraci(C.U.Bf))
        if (Hf > C.U.Hf || Lf > C.U.Lf || Bf > C.U.Bf) temelji.push_back({Hf, Lf, Bf});
  std::sort(temelji.begin(), temelji.end(), [](const auto& a, const auto& b) {
    return std::make_tuple(a[0] * a[1] * a[2], a[0], a[1]) <
           std::make_tuple(b[0] * b[1] * b[2], b[0], b[1]);
  });
  for (const auto& t : temelji) {
    double eta = 0;
    if (prolazi(
            [&t](TUlaz& U) {
              U.Hf = t[0];
              U.Lf = t[1];
              U.Bf = t[2];
            },
            eta)) {
      v.push_back({TVrstaPomoci::Temelj, t[1], t[2], t[0], eta});
      break;
    }
  }
  double eta = 0;
  if (!C.U.Trenje && prolazi([](TUlaz& U) { U.Trenje = true; }, eta))
    v.push_back({TVrstaPomoci::Trenje, 0, 0, 0, eta});
  if (!C.U.ArmCij && prolazi([](TUlaz& U) { U.ArmCij = true; }, eta))
    v.push_back({TVrstaPomoci::ArmaturaCijepanja, 0, 0, 0, eta});
  w.Uk = C.U;
  return v;
}
}  // namespace

TDimenzioniranje Dimenzioniraj(const TUlaz& U, std::span<const TKombinacija> K,
                               const TPostavkeDimenzioniranja& P) {
  TDimenzioniranje D;
  TBudzet budzet(P.Budzet, P.Odustani, &P.Napredak);
  // The candidates place the anchors outside the flanges (ax from the weld toe, the plate around
  // them) and the bounds reason with the lever arms of the moment: a pinned base has neither.
  if (IzmeduPojasnica(VrstaRasporeda(U))) {
    D.Greske = {PorukaRasporedaBezDimenzioniranja};
    return D;
  }
  TKontekst C{U, K, {}, P.Pravila, budzet};
  if (!Pripremi(U, K, C, D)) return D;
  const long long n = C.Cijena();

  std::vector<TRadnik> radnici(static_cast<std::size_t>(std::max(1, P.Niti)));
  for (TRadnik& w : radnici) w.Uk = U;

  // The budget is shared out in order: what is left after the summaries of the candidates,
  // the required thickness and the ranking of the strongest candidate goes to the search; the
  // strongest is then ranked with what the search left, among every core when they fit (as
  // many as a fifth of the budget), else among as many as fit.
  const std::vector<TTrojka> trojke = Trojke(U, P);
  const long long jezgri = BrojJezgri(trojke);
  const long long zaSazetke = static_cast<long long>(BrojKandidata + 1) * n;
  const long long zaNajjaceg = std::min(jezgri * n, budzet.Ukupno() / 5);
  const long long zaKraj = zaSazetke + CijenaDebljine(C);
  budzet.Ogranici(budzet.Ukupno() - zaKraj - zaNajjaceg);

  std::vector<TKandidat> prolaze;
  double doMase = 0, doMasePloca = 0;
  bool potpuna = PretraziJezgre(C, trojke, radnici, prolaze, D.Ispitano, doMase);
  D.IspitanoDoMase = doMase;
  if (P.Ploca && !budzet.Odustao()) {
    const bool ploce = DodajPloce(C, trojke, radnici, prolaze, D.Ispitano, doMasePloca);
    if (potpuna && !ploce) D.IspitanoDoMase = doMasePloca;
    potpuna = ploce && potpuna;
  }

  budzet.Ogranici(budzet.Ukupno() - zaKraj);
  for (TKandidat& k : prolaze) {
    const TSazetakKandidata s = Sazmi(UlazKandidata(U, k), K);
    budzet.Potrosi(n);
    k.MaxEta = s.MaxEta;
    k.Mjerodavna = s.Mjerodavna;
  }
  D.Kandidati = std::move(prolaze);

  if (D.Kandidati.empty() && !trojke.empty()) {
    const std::vector<TKandidat> v = KandidatiZaNajjaceg(
        U, trojke, std::min(NajviseJezgri, budzet.Preostalo() / std::max(1LL, n)));
    if (static_cast<long long>(v.size()) < jezgri) potpuna = false;
    const std::size_t naj = Najjaci(C, v, radnici);
    if (naj < v.size()) {
      D.Najjaci = v[naj];
      D.Prepreka = Sazmi(UlazKandidata(U, *D.Najjaci), K).Prepreka;
      budzet.Potrosi(n);
      D.Pomoglo = StoBiPomoglo(C, *D.Najjaci, radnici[0]);
    }
  }

  budzet.Ogranici(budzet.Ukupno());
  PotrebnaDebljina(C, radnici, D);

  D.Proracuna = budzet.Potroseno();
  D.Budzet = budzet.Ukupno();
  D.Odustao = budzet.Odustao();
  D.Potpuna = potpuna && !D.Odustao;
  if (D.Odustao) {
    // What a stopped search found is no answer: none of it is shown.
    D.Kandidati.clear();
    D.Najjaci.reset();
    D.Prepreka = {};
    D.PotrebnaTp = D.NajjacaTp = D.TpProvjere = D.TpPonovnoPada = 0;
    D.PreprekaTp = D.PreprekaPonovnoPada = {};
    D.Pomoglo.clear();
  }
  return D;
}

TDimenzioniranje PotrebnaDebljinaPloce(const TUlaz& U, std::span<const TKombinacija> K) {
  TDimenzioniranje D;
  TBudzet budzet(ZadaniBudzetPretrage, nullptr, nullptr);
  TKontekst C{U, K, {}, true, budzet};
  if (!Pripremi(U, K, C, D)) return D;
  std::vector<TRadnik> radnici(1);
  radnici[0].Uk = U;
  PotrebnaDebljina(C, radnici, D);
  return D;
}
