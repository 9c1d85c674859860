#include "Dimenzioniranje.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <queue>
#include <thread>
#include <tuple>
#include <utility>

#include "Brojevi.h"
#include "Faze.h"
#include "GranicePretrage.h"
#include "Katalozi.h"
#include "Proracun.h"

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

// Puts the design fields of k into Uk, a copy of U made earlier, through the helpers that apply
// a catalogue row to the input record, as the form does: the plate steel is derived again from
// the plate steel row for the new thickness (fy and fu depend on it). Only numbers and short
// texts change, so a candidate costs no allocation. An anchor or class that is no catalogue row
// (-1) keeps the values of U.
void PrimijeniKandidata(TUlaz& Uk, const TUlaz& U, const TKandidat& k) {
  Uk.Tp = k.Tp;
  PostaviCelikPloce(Uk, U.Odabir.CelikP);
  if (k.Sidro >= 0 && k.Sidro < BrojSidara) {
    PostaviSidro(Uk, k.Sidro);
  } else {
    Uk.Odabir.Sidro = U.Odabir.Sidro;
    Uk.D = U.D;
    Uk.As = U.As;
    Uk.Mn = U.Mn;
    Uk.Tpod = U.Tpod;
  }
  if (k.Razred >= 0 && k.Razred < BrojRazredaSidara) {
    PostaviRazredSidra(Uk, k.Razred);
  } else {
    Uk.Odabir.Razred = U.Odabir.Razred;
    Uk.Fub = U.Fub;
    Uk.Fyb = U.Fyb;
    Uk.Razred = U.Razred;
  }
  Uk.Hef = k.Hef;
  Uk.Dh = k.Dh;
  Uk.Th = k.Th;
  Uk.D0 = k.D0;
  Uk.Hp = k.Hp;
  Uk.Bp = k.Bp;
  Uk.Ax = k.Ax;
  Uk.Ay = k.Ay;
}

// Short names of the disqualifying warnings, for the message that tells what stops a candidate.
constexpr std::pair<TVrstaUpozorenja, const char*> NaziviUpozorenja[] = {
    {vuRubEx, "razmak sidra od ruba ploče ex < 1,2 d0"},
    {vuRubE, "razmak sidra od ruba ploče e < 1,2 d0"},
    {vuRazmakW, "razmak sidara w < 2,2 d0"},
    {vuZastitniSloj, "premalo betona ispod glave sidra"},
    {vuTankaGlava, "pretanka glava sidra"},
    {vuVelikaRupa, "rupa u ploči veća od dopuštene"},
    {vuPlocaNijeKruta, "ploča se ne ponaša elastično (pretpostavka krute ploče)"},
};

// What one candidate gives over the combinations.
struct TOcjena {
  bool Greska = false;      // an input error or a result that is not finite
  double MaxEta = 0;        // the largest eta over the combinations (without an error)
  unsigned Upozorenja = 0;  // the disqualifying warnings raised in any combination
  bool Prolazi() const { return !Greska && MaxEta <= 1 && Upozorenja == 0; }
};

// The state of one thread: its input record, its result and the combination that failed last,
// which is tried first on the next candidate (neighbours in the order of cost tend to fail in
// the same combination).
struct TRadnik {
  TUlaz Uk;
  TRez R;
  std::size_t Prva = 0;
  std::size_t PrvaPravila = 0;  // the same for the rules of the plate search
  std::vector<double> Ax, Ay;   // the positions of the group at hand
};

struct TKontekst {
  const TUlaz& U;
  std::span<const TKombinacija> Kombinacije;
  std::vector<TOpterecenje> Opterecenja;
  bool Pravila = true;  // the skip rules of the plate search
};

// Whether k passes; stops at the first combination that fails.
bool Prolazi(const TKontekst& C, const TKandidat& k, TRadnik& w) {
  PrimijeniKandidata(w.Uk, C.U, k);
  const std::size_t n = C.Opterecenja.size();
  for (std::size_t j = 0; j < n; ++j) {
    const std::size_t i = (w.Prva + j) % n;
    PostaviOpterecenje(w.Uk, C.Opterecenja[i]);
    Proracun(w.Uk, w.R);
    if (!w.R.Ok || w.R.MaxEta > 1 || (w.R.VrsteUpozorenja & UpozorenjaKojaIskljucuju) != 0) {
      w.Prva = i;
      return false;
    }
  }
  return true;
}

// Every combination of k, without stopping.
TOcjena Ocijeni(const TKontekst& C, const TKandidat& k, TRadnik& w) {
  PrimijeniKandidata(w.Uk, C.U, k);
  TOcjena o;
  for (const TOpterecenje& L : C.Opterecenja) {
    PostaviOpterecenje(w.Uk, L);
    Proracun(w.Uk, w.R);
    if (!w.R.Ok) {
      o.Greska = true;
      return o;
    }
    o.MaxEta = std::max(o.MaxEta, w.R.MaxEta);
    o.Upozorenja |= w.R.VrsteUpozorenja & UpozorenjaKojaIskljucuju;
  }
  return o;
}

// Runs f(i, radnik) for i in [0, n) on the threads, each index once, in pieces of `komad`.
template <class F>
void Paralelno(std::size_t n, std::vector<TRadnik>& radnici, F&& f, std::size_t komad = 64) {
  std::atomic<std::size_t> sljedeci{0};
  const auto posao = [&](TRadnik& w) {
    for (;;) {
      const std::size_t od = sljedeci.fetch_add(komad);
      if (od >= n) return;
      const std::size_t do_ = std::min(n, od + komad);
      for (std::size_t i = od; i < do_; ++i) f(i, w);
    }
  };
  if (radnici.size() == 1 || n <= komad) {
    posao(radnici[0]);
    return;
  }
  std::vector<std::thread> niti;
  for (std::size_t t = 1; t < radnici.size(); ++t) niti.emplace_back(posao, std::ref(radnici[t]));
  posao(radnici[0]);
  for (std::thread& t : niti) t.join();
}

// The cores of the grid: every plate thickness, anchor size, class and embedment, with the plate
// as entered.
std::vector<TKandidat> Jezgre(const TUlaz& U, const TPostavkeDimenzioniranja& P) {
  std::vector<double> debljine = P.Debljine;
  if (debljine.empty()) debljine.assign(DebljinePloce.begin(), DebljinePloce.end());
  std::vector<int> sidra = P.Sidra, razredi = P.Razredi;
  if (sidra.empty())
    for (int s = 0; s < BrojSidara; ++s) sidra.push_back(s);
  if (razredi.empty())
    for (int r = 0; r < BrojRazredaSidara; ++r) razredi.push_back(r);
  std::vector<TKandidat> v;
  for (double Tp : debljine)
    for (int s : sidra) {
      if (s < 0 || s >= BrojSidara) continue;
      TKandidat k;
      k.Tp = Tp;
      k.Sidro = s;
      IzvediGlavuIRupu(U, TablicaSidara[s].D, k.Dh, k.Th, k.D0);
      k.Hp = U.Hp;
      k.Bp = U.Bp;
      k.Ax = U.Ax;
      k.Ay = U.Ay;
      for (int r : razredi) {
        if (r < 0 || r >= BrojRazredaSidara) continue;
        k.Razred = r;
        // The cover below the head stays: hef + th + 40 <= hf.
        for (double Hef = 100; Hef + k.Th + 40 <= U.Hf; Hef += 25) {
          k.Hef = Hef;
          k.Masa = MasaCelika(k.Hp, k.Bp, k.Tp, TablicaSidara[s].D, Hef, U.Tg);
          v.push_back(k);
        }
      }
    }
  return v;
}

std::string OpisKandidata(const TKandidat& k) {
  std::string s = "tp = " + BrojUTekst(k.Tp, 0) + " mm, ";
  s += k.Sidro >= 0 ? std::string(TablicaSidara[k.Sidro].Naziv) : "sidro";
  s += ", ";
  s += k.Razred >= 0 ? std::string(RazrediSidara[k.Razred].Naziv) : "razred";
  s += ", hef = " + BrojUTekst(k.Hef, 0) + " mm";
  return s;
}

// The envelope of U over the combinations: what the result shows of a candidate, and what
// stops it.
struct TSazetakKandidata {
  double MaxEta = 0;
  std::string Mjerodavna;
  std::string Razlog;  // empty when it passes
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
    s.Razlog =
        O.Greske.empty() ? std::string("pogreška u ulaznim podacima") : O.Greske.front().Poruka;
    return s;
  }
  s.MaxEta = O.MaxEta;
  const int red = O.Mjerodavna >= 0 ? O.Kombinacije[O.Mjerodavna].Red : -1;
  if (red >= 0) s.Mjerodavna = O.Redovi[red].Naziv;
  std::vector<std::string> razlozi;
  if (O.MaxEta > 1) {
    std::string t = s.Mjerodavna + " (eta = " + BrojUTekst(O.MaxEta, 2);
    if (K.size() > 1) t += ", kombinacija " + K[O.Mjerodavna].Naziv;
    razlozi.push_back(t + ")");
  }
  if (upozorenja != 0) razlozi.push_back(OpisUpozorenja(upozorenja));
  for (std::size_t i = 0; i < razlozi.size(); ++i) s.Razlog += (i ? "; " : "") + razlozi[i];
  return s;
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
  return std::min(Hp / 2 - 1.2 * D0, U.Lf / 2);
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
  const double axMin = U.Profil.H / 2 + 0.8 * U.Af * std::numbers::sqrt2;
  const double axMax = NajveciAx(U, Hp, D0);
  for (double x = 5 * std::floor(axMin / 5); x <= axMax + Slack; x += 5)
    if (x > axMin - Slack && x > 0) ax.push_back(x);
  const double ayMin = std::max(0.0, 1.1 * D0);
  const double ayMax = std::min(Bp / 2 - 1.2 * D0, U.Bf / 2);
  for (double y = 5 * std::floor(ayMin / 5); y <= ayMax + Slack; y += 5)
    if (y > 0 && y >= ayMin - Slack) ay.push_back(y);
}

// The search over the cores in order of cost, in batches calculated on the threads; it stops
// after the batch in which the fifth passing candidate turns up, so every cheaper candidate has
// been calculated.
constexpr std::size_t BrojKandidata = 5;

void PretraziJezgre(const TKontekst& C, std::vector<TKandidat> v, std::vector<TRadnik>& radnici,
                    std::vector<TKandidat>& prolaze, long long& ispitano) {
  std::sort(v.begin(), v.end(), JeftinijiOd);
  constexpr std::size_t Serija = 2048;
  std::vector<std::uint8_t> ishod;
  for (std::size_t od = 0; od < v.size() && prolaze.size() < BrojKandidata; od += Serija) {
    const std::size_t n = std::min(Serija, v.size() - od);
    ishod.assign(n, 0);
    Paralelno(n, radnici,
              [&](std::size_t i, TRadnik& w) { ishod[i] = Prolazi(C, v[od + i], w) ? 1 : 0; });
    ispitano += static_cast<long long>(n);
    for (std::size_t i = 0; i < n && prolaze.size() < BrojKandidata; ++i)
      if (ishod[i]) prolaze.push_back(v[od + i]);
  }
}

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
    Paralelno(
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
    Paralelno(serija.size(), radnici,
              [&](std::size_t i, TRadnik& w) { ishod[i] = Prolazi(C, serija[i], w) ? 1 : 0; });
    ispitano += static_cast<long long>(serija.size());
    for (std::size_t i = 0; i < serija.size() && prolaze.size() < BrojKandidata; ++i)
      if (ishod[i]) prolaze.push_back(serija[i]);
  }
  return true;
}

// The strongest candidate of the grid: the smallest largest eta among those without an input
// error, the cheaper on ties.
std::size_t Najjaci(const TKontekst& C, const std::vector<TKandidat>& v,
                    std::vector<TRadnik>& radnici) {
  std::vector<TOcjena> ocjene(v.size());
  Paralelno(v.size(), radnici, [&](std::size_t i, TRadnik& w) { ocjene[i] = Ocijeni(C, v[i], w); });
  std::size_t naj = 0;
  const auto kljuc = [&](std::size_t i) {
    return std::make_tuple(ocjene[i].Greska, ocjene[i].MaxEta, ocjene[i].Upozorenja != 0);
  };
  for (std::size_t i = 1; i < v.size(); ++i)
    if (kljuc(i) < kljuc(naj)) naj = i;
  return naj;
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
  D.PorukaTp = "nijedna debljina iz popisa ne zadovoljava (tp = " + BrojUTekst(k.Tp, 0) +
               " mm: " + Sazmi(UlazKandidata(U, k), K).Razlog + ")";
}

// The context of a search: the entered joint's errors in D when it or its combinations are not
// valid (the user's to mend), else the loads of every combination.
bool Pripremi(const TUlaz& U, std::span<const TKombinacija> K, TKontekst& C, TDimenzioniranje& D) {
  D.Greske = OpterecenjaKombinacija(U, K, C.Opterecenja);
  return D.Greske.empty();
}
}  // namespace

std::string OpisUpozorenja(unsigned upozorenja) {
  std::string s;
  for (const auto& [vrsta, naziv] : NaziviUpozorenja)
    if (upozorenja & Bit(vrsta)) s += (s.empty() ? "" : "; ") + std::string(naziv);
  return s;
}

void IzvediGlavuIRupu(const TUlaz& U, double d, double& Dh, double& Th, double& D0) {
  // The entered head's proportions; an entered anchor without a diameter keeps the head as is.
  const double omjer = U.D > 0 ? d / U.D : 1;
  Dh = CijeliMmNavise(U.Dh * omjer);
  Th = CijeliMmNavise(U.Th * omjer);
  D0 = d <= 24 ? d + 2 : d + 3;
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

  if (!potpuna)
    D.Napomena = "Pretraga ploča prekinuta je nakon " + std::to_string(D.Ispitano) +
                 " kandidata: jeftiniji kandidat s drugom pločom nije isključen.";
  if (D.Kandidati.empty()) {
    const std::string uvod = "Nijedan kandidat ne zadovoljava sve kombinacije.";
    if (jezgre.empty()) {
      D.Poruka = uvod + " Temelj je preplitak za sidra iz kataloga (hef + th + 40 mm > hf).";
    } else {
      const TKandidat& k = jezgre[Najjaci(C, jezgre, radnici)];
      const TSazetakKandidata s = Sazmi(UlazKandidata(U, k), K);
      D.Poruka =
          uvod + " Najjači kandidat (" + OpisKandidata(k) + ") ne zadovoljava: " + s.Razlog + ".";
    }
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

std::string TekstPotrebneDebljine(const TDimenzioniranje& D) {
  if (D.PotrebnaTp > 0)
    return "Potrebna debljina ploče: tp = " + BrojUTekst(D.PotrebnaTp, 0) + " mm";
  return "Potrebna debljina ploče: " + D.PorukaTp;
}
