// The search over the plate grid: every plate size between the column and the foundation and
// every anchor position on it, walked in order of cost, with the rules of GranicePretrage that
// skip what cannot pass.
#include "Pretraga.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <queue>
#include <tuple>

#include "GranicePretrage.h"
#include "Katalozi.h"

namespace {

// Whether the rule fails the candidate in the record w.Uk in some combination; the combination
// that failed last is tried first, as in Prolazi.
template <class F>
bool PadaUNekoj(const TKontekst& C, TRadnik& w, F&& pravilo) {
  const std::size_t n = C.Opterecenja.size();
  for (std::size_t j = 0; j < n; ++j) {
    const std::size_t i = (w.PrvaPravila + j) % n;
    PostaviOpterecenje(w.Uk, C.Opterecenja[i]);
    if (pravilo()) {
      w.PrvaPravila = i;
      return true;
    }
  }
  return false;
}

// The plate grid: sizes in steps of 10 mm between the column and the foundation, by area.
struct TPloca {
  double Hp, Bp;
};

std::vector<TPloca> Ploce(const TUlaz& U) {
  std::vector<TPloca> v;
  const TProfil& P = U.Profil;
  // Hp > h, Bp >= b, both within the foundation.
  for (double Hp = 10 * std::floor(P.H / 10 + 1); Hp <= U.Lf; Hp += 10)
    for (double Bp = 10 * std::ceil(P.B / 10); Bp <= U.Bf; Bp += 10) {
      if (!(Hp > P.H) || !(Bp >= P.B)) continue;
      v.push_back({Hp, Bp});
    }
  std::sort(v.begin(), v.end(), [](const TPloca& a, const TPloca& b) {
    return std::make_tuple(a.Hp * a.Bp, a.Hp, a.Bp) < std::make_tuple(b.Hp * b.Bp, b.Hp, b.Bp);
  });
  return v;
}

// The largest ax a plate of length Hp takes: ex >= 1.2 d0, inside the foundation.
double NajveciAx(const TUlaz& U, double Hp, double D0) {
  return std::min(Hp / 2 - NajmanjiRubniRazmak(D0), U.Lf / 2);
}

// The anchor positions on a plate in steps of 5 mm, ax then ay ascending. Only positions that
// validation accepts and that raise no edge, spacing or wrench-room warning are listed: anchor
// holes clear of the flange and its weld (ax - d0/2 >= h/2 + sqrt(2) af, which keeps mx > 0 as
// well) with room for the wrench of the nut s (ax >= h/2 + sqrt(2) af + 0.75 s + 10 mm),
// ex >= 1.2 d0, e >= 1.2 d0, w = 2 ay >= 2.2 d0, inside the foundation. Both weld rules read
// only the section, the weld and the anchor, so a position they refuse fails on every plate and
// under every load.
// The bounds carry a small slack, so that the list only ever holds more than those: the
// calculation of each candidate decides. The ax of every plate are the first ones of one list,
// that of the largest plate.
constexpr double Slack = 1e-6;

void Polozaji(const TUlaz& U, double Hp, double Bp, double D0, double s, std::vector<double>& ax,
              std::vector<double>& ay) {
  ax.clear();
  ay.clear();
  const double axMin = RubVaraPojasnice(U.Profil.H, U.Af) + std::max(D0 / 2, MjestoZaKljuc(s));
  const double axMax = NajveciAx(U, Hp, D0);
  for (double x = 5 * std::floor(axMin / 5); x <= axMax + Slack; x += 5)
    if (x > axMin - Slack && x > 0) ax.push_back(x);
  const double ayMin = std::max(0.0, NajmanjiRazmak(D0) / 2);
  const double ayMax = std::min(Bp / 2 - NajmanjiRubniRazmak(D0), U.Bf / 2);
  for (double y = 5 * std::floor(ayMin / 5); y <= ayMax + Slack; y += 5)
    if (y > 0 && y >= ayMin - Slack) ay.push_back(y);
}

// For the plate search: the index of the first ax of a core that the tension rule lets through
// (the rows before it fail on every plate), or NemaAx when the core fails on every plate and
// position.
constexpr std::size_t NemaAx = static_cast<std::size_t>(-1);

// `pravila` counts the rules asked over every combination, what the budget is charged; G gets
// the core's bounds of the tension rule, which the row rule reads on every plate.
std::size_t PrviAx(const TKontekst& C, const TKandidat& k, const std::vector<double>& ax,
                   TRadnik& w, long long& pravila, TGranicaVlaka& G) {
  pravila = 0;
  if (!C.Pravila) return ax.empty() ? NemaAx : 0;
  PrimijeniKandidata(w.Uk, C.U, k);
  ++pravila;
  if (PadaUNekoj(C, w, [&w] { return SidroPucaUPosmiku(w.Uk, w.R); })) return NemaAx;
  G = GranicaVlaka(w.Uk);
  for (std::size_t i = 0; i < ax.size(); ++i) {
    ++pravila;
    w.Uk.Ax = ax[i];
    if (!PadaUNekoj(C, w, [&] {
          return VlakPrevelikNaAx(G, w.Uk, w.R) || StozacPreslabNaAx(G, w.Uk, w.R) ||
                 RubPreslabNaAx(w.Uk, w.R);
        }))
      return i;
  }
  return NemaAx;
}

// The candidates of one group (a core on one plate) from the first ax the core lets through,
// ax then ay ascending, appended to v; none when the compression rule rejects the group, and
// no row that the row rule rejects on this plate. The budget is charged for the rules, which
// every group of a joint may fail: the search then makes no candidate at all, only rules. A
// rule is asked only while the budget leaves room for it and for the candidates of v, which
// are charged later; false when it does not, the group then cut after its last row listed.
bool KandidatiGrupe(const TKontekst& C, const TKandidat& grupa, std::size_t prviAx,
                    const TGranicaVlaka& G, TRadnik& w, std::vector<TKandidat>& v) {
  Polozaji(C.U, grupa.Hp, grupa.Bp, grupa.D0, TablicaSidara[grupa.Sidro].S, w.Ax, w.Ay);
  if (w.Ax.size() <= prviAx || w.Ay.empty()) return true;
  const long long n = C.Cijena();
  const auto ima = [&] { return C.Budzet.Dopusta(n + static_cast<long long>(v.size()) * n); };
  TKandidat k = grupa;
  k.Ax = w.Ax.back();
  k.Ay = w.Ay.front();
  PrimijeniKandidata(w.Uk, C.U, k);
  if (C.Pravila) {
    if (!ima()) return false;
    C.Budzet.Potrosi(n);
    if (PadaUNekoj(C, w, [&w] { return TlakPrevelikNaPloci(w.Uk, w.R); })) return true;
  }
  for (std::size_t i = prviAx; i < w.Ax.size(); ++i) {
    if (C.Pravila) {
      if (!ima()) return false;
      C.Budzet.Potrosi(n);
      w.Uk.Ax = w.Ax[i];
      if (PadaUNekoj(C, w, [&] { return RedPadaNaPloci(G, w.Uk, w.R); })) continue;
    }
    for (double y : w.Ay) {
      k.Ax = w.Ax[i];
      k.Ay = y;
      v.push_back(k);
    }
  }
  return true;
}

}  // namespace

// With the plate grid: a merge of the cores, each walking the plates by area, so that the
// groups come in order of cost without listing the whole grid. A group (a core on one plate)
// holds every anchor position of that plate, all of one mass. A core walks only the plates long
// enough for its first ax.
//
// The budget ends the joint where nothing passes and no rule settles why, e.g. a shallow
// foundation whose concrete fails in tension with shear on every plate: the search would
// otherwise walk every plate of a large foundation, billions of candidates, and hold the window
// for hours. The result then says that it was cut short.
namespace {
// The first ax each core lets through, on the workers in pieces the budget allows: a piece is
// charged its worst case before it runs (every rule over every combination) and given back what
// its cores did not ask. False when the budget ends before every core is done.
bool PrviAxJezgri(const TKontekst& C, const std::vector<TKandidat>& jezgre,
                  std::vector<TRadnik>& radnici, std::vector<std::size_t>& prvi,
                  std::vector<double>& potrebniAx, std::vector<TGranicaVlaka>& granice) {
  prvi.assign(jezgre.size(), NemaAx);
  granice.assign(jezgre.size(), TGranicaVlaka{});
  potrebniAx.assign(jezgre.size(), 0);
  std::vector<std::size_t> brojAx(jezgre.size(), 0);
  {
    std::vector<double> ax, ay;
    for (std::size_t j = 0; j < jezgre.size(); ++j) {
      Polozaji(C.U, C.U.Lf, C.U.Bf, jezgre[j].D0, TablicaSidara[jezgre[j].Sidro].S, ax, ay);
      brojAx[j] = ax.size();
    }
  }
  std::vector<long long> pravila(jezgre.size(), 0);
  constexpr std::size_t Komad = 512;
  for (std::size_t od = 0; od < jezgre.size();) {
    std::size_t do_ = od;
    long long najvise = 0;
    while (do_ < jezgre.size() && do_ - od < Komad) {
      const long long j = (1 + static_cast<long long>(brojAx[do_])) * C.Cijena();
      if (!C.Budzet.Dopusta(najvise + j)) break;
      najvise += j;
      ++do_;
    }
    if (do_ == od) return false;
    NaRadnicima(
        C, do_ - od, radnici,
        [&](std::size_t i, TRadnik& w) {
          const std::size_t j = od + i;
          std::vector<double> ay;
          Polozaji(C.U, C.U.Lf, C.U.Bf, jezgre[j].D0, TablicaSidara[jezgre[j].Sidro].S, w.Ax, ay);
          prvi[j] = PrviAx(C, jezgre[j], w.Ax, w, pravila[j], granice[j]);
          if (prvi[j] != NemaAx) potrebniAx[j] = w.Ax[prvi[j]];
        },
        8);
    if (C.Budzet.Odustao()) return false;
    long long potroseno = 0;
    for (std::size_t j = od; j < do_; ++j) potroseno += pravila[j] * C.Cijena();
    C.Budzet.Potrosi(potroseno);
    od = do_;
  }
  return true;
}
}  // namespace

bool PretraziPloce(const TKontekst& C, const std::vector<TKandidat>& jezgre,
                   std::vector<TRadnik>& radnici, std::vector<TKandidat>& najbolji,
                   long long& ispitano, double& doMase) {
  const std::vector<TPloca> ploce = Ploce(C.U);
  if (ploce.empty() || jezgre.empty()) return true;
  std::sort(najbolji.begin(), najbolji.end(), JeftinijiOd);

  // The ax of the largest plate for each core, and the first of them the core lets through.
  std::vector<std::size_t> prvi;
  std::vector<double> potrebniAx;
  std::vector<TGranicaVlaka> granice;
  if (!PrviAxJezgri(C, jezgre, radnici, prvi, potrebniAx, granice)) return false;

  // The first plate from p on that takes the core's first ax, or ploce.size().
  const auto sljedecaPloca = [&](std::size_t j, std::size_t p) {
    while (p < ploce.size() &&
           !(potrebniAx[j] <= NajveciAx(C.U, ploce[p].Hp, jezgre[j].D0) + Slack))
      ++p;
    return p;
  };
  const auto glava = [&](std::size_t j, std::size_t p) {
    TKandidat k = jezgre[j];
    k.Hp = ploce[p].Hp;
    k.Bp = ploce[p].Bp;
    k.Ax = k.Ay = -1;  // before every position of the group
    k.Masa = MasaCelika(k.Hp, k.Bp, k.Tp, TablicaSidara[k.Sidro].D, k.Hef, C.U.Tg);
    return k;
  };
  // The cheapest passing candidate known of k's triple, or none.
  const auto najboljiTrojke = [&najbolji](const TKandidat& k) -> TKandidat* {
    for (TKandidat& b : najbolji)
      if (IstaTrojka(b, k)) return &b;
    return nullptr;
  };
  // Only what is cheaper than the fifth triple known can still be shown.
  const auto granica = [&najbolji]() -> const TKandidat* {
    return najbolji.size() >= BrojKandidata ? &najbolji[BrojKandidata - 1] : nullptr;
  };
  struct TStavka {
    TKandidat k;
    std::size_t jezgra, ploca;
  };
  const auto kasnije = [](const TStavka& a, const TStavka& b) { return JeftinijiOd(b.k, a.k); };
  std::priority_queue<TStavka, std::vector<TStavka>, decltype(kasnije)> red(kasnije);
  for (std::size_t j = 0; j < jezgre.size(); ++j) {
    if (prvi[j] == NemaAx) continue;
    const std::size_t p = sljedecaPloca(j, 0);
    if (p < ploce.size()) red.push({glava(j, p), j, p});
  }

  const long long n = C.Cijena();
  const std::size_t Serija = VelicinaSerije(C, 4096);
  std::vector<TKandidat> serija;
  std::vector<std::uint8_t> ishod;
  for (;;) {
    // Whole groups up to a batch; a group is never split, so the batch ends between masses or
    // between groups of one mass in their order. Only where the budget ends is a batch cut
    // inside a group, and the search then stops after it.
    serija.clear();
    bool kraj = false;
    while (!red.empty() && serija.size() < Serija) {
      // Nothing from here on can be cheaper than the bound.
      if (const TKandidat* g = granica(); g && !JeftinijiOd(red.top().k, *g)) break;
      // A core walks its plates by cost, so once its triple has a cheaper passing candidate
      // every later group of the core is dearer than that one: the core is done.
      if (const TKandidat* b = najboljiTrojke(red.top().k); b && JeftinijiOd(*b, red.top().k)) {
        red.pop();
        continue;
      }
      if (!C.Budzet.Dopusta(n + static_cast<long long>(serija.size() + 1) * n)) {
        kraj = true;
        break;
      }
      TStavka s = red.top();
      red.pop();
      if (!KandidatiGrupe(C, s.k, prvi[s.jezgra], granice[s.jezgra], radnici[0], serija)) {
        kraj = true;
        break;
      }
      const std::size_t p = sljedecaPloca(s.jezgra, s.ploca + 1);
      if (p < ploce.size()) red.push({glava(s.jezgra, p), s.jezgra, p});
    }
    const auto moze = static_cast<std::size_t>(C.Budzet.Preostalo() / std::max(1LL, n));
    if (serija.size() > moze) {
      serija.resize(moze);
      kraj = true;
    }
    if (C.Budzet.Odustao()) return false;
    if (serija.empty()) return !kraj;
    ishod.assign(serija.size(), 0);
    NaRadnicima(C, serija.size(), radnici,
                [&](std::size_t i, TRadnik& w) { ishod[i] = Prolazi(C, serija[i], w) ? 1 : 0; });
    if (C.Budzet.Odustao()) return false;
    C.Budzet.Potrosi(static_cast<long long>(serija.size()) * n);
    ispitano += static_cast<long long>(serija.size());
    doMase = std::max(doMase, serija.back().Masa);
    // The batch is in order of cost: the first of a triple to pass is its cheapest in it.
    for (std::size_t i = 0; i < serija.size(); ++i) {
      if (!ishod[i]) continue;
      TKandidat* b = najboljiTrojke(serija[i]);
      if (b && !JeftinijiOd(serija[i], *b)) continue;
      if (b)
        *b = serija[i];
      else
        najbolji.push_back(serija[i]);
      std::sort(najbolji.begin(), najbolji.end(), JeftinijiOd);
    }
    // Cut short by the budget: settled only when every candidate left is no cheaper than the
    // fifth triple known.
    if (kraj) {
      const TKandidat* g = granica();
      return g && !JeftinijiOd(serija.back(), *g);
    }
  }
}
