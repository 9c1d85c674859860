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
// validation accepts and that raise no edge or spacing warning are listed: anchors outside the
// flange weld (mx > 0), ex >= 1.2 d0, e >= 1.2 d0, w = 2 ay >= 2.2 d0, inside the foundation.
// The bounds carry a small slack, so that the list only ever holds more than those: the
// calculation of each candidate decides. The ax of every plate are the first ones of one list,
// that of the largest plate.
constexpr double Slack = 1e-6;

void Polozaji(const TUlaz& U, double Hp, double Bp, double D0, std::vector<double>& ax,
              std::vector<double>& ay) {
  ax.clear();
  ay.clear();
  const double axMin = U.Profil.H / 2 + UdaljenostNoziceVara(U.Af);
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

std::size_t PrviAx(const TKontekst& C, const TKandidat& k, const std::vector<double>& ax,
                   TRadnik& w) {
  if (!C.Pravila) return ax.empty() ? NemaAx : 0;
  PrimijeniKandidata(w.Uk, C.U, k);
  if (PadaUNekoj(C, w, [&w] { return SidroPucaUPosmiku(w.Uk, w.R); })) return NemaAx;
  const TGranicaVlaka G = GranicaVlaka(w.Uk);
  for (std::size_t i = 0; i < ax.size(); ++i) {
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
// ax then ay ascending, appended to v; none when the compression rule rejects the group.
void KandidatiGrupe(const TKontekst& C, const TKandidat& grupa, std::size_t prviAx, TRadnik& w,
                    std::vector<TKandidat>& v) {
  Polozaji(C.U, grupa.Hp, grupa.Bp, grupa.D0, w.Ax, w.Ay);
  if (w.Ax.size() <= prviAx || w.Ay.empty()) return;
  TKandidat k = grupa;
  k.Ax = w.Ax.back();
  k.Ay = w.Ay.front();
  PrimijeniKandidata(w.Uk, C.U, k);
  if (C.Pravila && PadaUNekoj(C, w, [&w] { return TlakPrevelikNaPloci(w.Uk, w.R); })) return;
  for (std::size_t i = prviAx; i < w.Ax.size(); ++i)
    for (double y : w.Ay) {
      k.Ax = w.Ax[i];
      k.Ay = y;
      v.push_back(k);
    }
}

}  // namespace

// With the plate grid: a merge of the cores, each walking the plates by area, so that the
// groups come in order of cost without listing the whole grid. A group (a core on one plate)
// holds every anchor position of that plate, all of one mass. A core walks only the plates long
// enough for its first ax.
//
// The limit of calculated candidates is far above what the rules leave of an ordinary joint (the
// default joint against ten combinations calculates some fifteen thousand). It stays for the
// joint where nothing passes and no rule settles why, e.g. a shallow foundation whose concrete
// fails in tension with shear on every plate: the search would otherwise walk every plate of a
// large foundation, billions of candidates, and hold the window for hours. Ten million take some
// seconds; the result then says that it was cut short.
constexpr long long NajviseKandidataPloce = 10'000'000;

bool PretraziPloce(const TKontekst& C, const std::vector<TKandidat>& jezgre,
                   std::vector<TRadnik>& radnici, const TKandidat* granica,
                   std::vector<TKandidat>& prolaze, long long& ispitano) {
  const std::vector<TPloca> ploce = Ploce(C.U);
  if (ploce.empty() || jezgre.empty()) return true;

  // The ax of the largest plate for each core, and the first of them the core lets through.
  std::vector<std::size_t> prvi(jezgre.size(), NemaAx);
  std::vector<double> potrebniAx(jezgre.size(), 0);
  {
    std::vector<std::vector<double>> osi(jezgre.size());
    std::vector<double> ay;
    for (std::size_t j = 0; j < jezgre.size(); ++j)
      Polozaji(C.U, C.U.Lf, C.U.Bf, jezgre[j].D0, osi[j], ay);
    NaRadnicima(
        jezgre.size(), radnici,
        [&](std::size_t j, TRadnik& w) { prvi[j] = PrviAx(C, jezgre[j], osi[j], w); }, 8);
    for (std::size_t j = 0; j < jezgre.size(); ++j)
      if (prvi[j] != NemaAx) potrebniAx[j] = osi[j][prvi[j]];
  }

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

  constexpr std::size_t Serija = 4096;
  std::vector<TKandidat> serija;
  std::vector<std::uint8_t> ishod;
  while (prolaze.size() < BrojKandidata) {
    // Whole groups up to a batch; a group is never split, so the batch ends between masses or
    // between groups of one mass in their order.
    serija.clear();
    while (!red.empty() && serija.size() < Serija) {
      // Nothing from here on can be cheaper than the bound.
      if (granica && !JeftinijiOd(red.top().k, *granica)) break;
      TStavka s = red.top();
      red.pop();
      KandidatiGrupe(C, s.k, prvi[s.jezgra], radnici[0], serija);
      const std::size_t p = sljedecaPloca(s.jezgra, s.ploca + 1);
      if (p < ploce.size()) red.push({glava(s.jezgra, p), s.jezgra, p});
    }
    if (serija.empty()) return true;
    if (ispitano + static_cast<long long>(serija.size()) > NajviseKandidataPloce) return false;
    ishod.assign(serija.size(), 0);
    NaRadnicima(serija.size(), radnici,
                [&](std::size_t i, TRadnik& w) { ishod[i] = Prolazi(C, serija[i], w) ? 1 : 0; });
    ispitano += static_cast<long long>(serija.size());
    for (std::size_t i = 0; i < serija.size() && prolaze.size() < BrojKandidata; ++i)
      if (ishod[i]) prolaze.push_back(serija[i]);
  }
  return true;
}
