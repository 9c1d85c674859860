/*
 * Runs one candidate over the combinations and walks the cores in order of cost for the design
 * search. PrimijeniKandidata writes a candidate into a worker's input record, then Prolazi or
 * Ocijeni sets each combination on that record and calls Proracun. Trojke lists the triples,
 * Jezgra makes one core of a triple at an embedment index, and TJezgreRedom merges the triples so
 * that PretraziJezgre takes cores cheapest first in batches run on the workers. Each batch is
 * charged to the budget after it runs. KandidatiZaNajjaceg picks a sample of cores and Najjaci
 * ranks it.
 */
#include "Pretraga.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>

#include "Katalozi.h"
#include "Proracun.h"

void PrimijeniKandidata(TUlaz& Uk, const TUlaz& U, const TKandidat& k) {
  Uk.Tp = k.Tp;
  // Set after Tp, since the plate steel's strengths depend on the thickness.
  PostaviCelikPloce(Uk, U.Odabir.CelikP);
  if (k.Sidro >= 0 && k.Sidro < BrojSidara) {
    PostaviSidro(Uk, k.Sidro);
  } else {
    Uk.Odabir.Sidro = U.Odabir.Sidro;
    Uk.D = U.D;
    Uk.As = U.As;
    Uk.Mn = U.Mn;
    Uk.Tpod = U.Tpod;
    Uk.Smat = U.Smat;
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

bool Prolazi(const TKontekst& C, const TKandidat& k, TRadnik& w) {
  PrimijeniKandidata(w.Uk, C.U, k);
  const std::size_t n = C.Opterecenja.size();
  for (std::size_t j = 0; j < n && !C.Budzet.Odustao(); ++j) {
    // The scan starts at the combination that failed last: with n = 4 and Prva = 2 the order is 2,
    // 3, 0, 1.
    const std::size_t i = (w.Prva + j) % n;
    PostaviOpterecenje(w.Uk, C.Opterecenja[i]);
    Proracun(w.Uk, w.R);
    // An input error, an eta above 1 or a disqualifying warning each fails the candidate, and that
    // combination is remembered for the next candidate.
    if (!w.R.Ok || w.R.MaxEta > 1 || (w.R.VrsteUpozorenja & UpozorenjaKojaIskljucuju) != 0) {
      w.Prva = i;
      return false;
    }
  }
  return true;
}

TOcjena Ocijeni(const TKontekst& C, const TKandidat& k, TRadnik& w) {
  PrimijeniKandidata(w.Uk, C.U, k);
  TOcjena o;
  for (const TOpterecenje& L : C.Opterecenja) {
    if (C.Budzet.Odustao()) break;
    PostaviOpterecenje(w.Uk, L);
    Proracun(w.Uk, w.R);
    // An error ends the scan at once, so MaxEta and Upozorenja come only from combinations that
    // gave a result.
    if (!w.R.Ok) {
      o.Greska = true;
      return o;
    }
    o.MaxEta = std::max(o.MaxEta, w.R.MaxEta);
    o.Upozorenja |= w.R.VrsteUpozorenja & UpozorenjaKojaIskljucuju;
  }
  return o;
}

void TBudzet::Potrosi(long long n) {
  FPotroseno += n;
  // The progress shown is clamped, so a charge beyond the whole budget reports at most FUkupno.
  if (FNapredak && *FNapredak) (*FNapredak)({std::min(FPotroseno, FUkupno), FUkupno});
}

std::vector<TTrojka> Trojke(const TUlaz& U, const TPostavkeDimenzioniranja& P) {
  std::vector<double> debljine = P.Debljine;
  // Empty settings mean the whole catalogue, for thicknesses as for anchors and classes.
  if (debljine.empty()) debljine.assign(DebljinePloce.begin(), DebljinePloce.end());
  std::vector<int> sidra = P.Sidra, razredi = P.Razredi;
  if (sidra.empty())
    for (int s = 0; s < BrojSidara; ++s) sidra.push_back(s);
  if (razredi.empty())
    for (int r = 0; r < BrojRazredaSidara; ++r) razredi.push_back(r);
  std::vector<TTrojka> v;
  for (double Tp : debljine)
    for (int s : sidra) {
      if (s < 0 || s >= BrojSidara) continue;
      TTrojka t;
      t.Osnova.Tp = Tp;
      t.Osnova.Sidro = s;
      // The head and hole depend only on the anchor, so they are derived once and shared by every
      // class of that thickness and anchor.
      IzvediGlavuIRupu(U, TablicaSidara[s].D, t.Osnova.Dh, t.Osnova.Th, t.Osnova.D0);
      t.Osnova.Hp = U.Hp;
      t.Osnova.Bp = U.Bp;
      t.Osnova.Ax = U.Ax;
      t.Osnova.Ay = U.Ay;
      t.BrojHef = BrojDubina(U, TablicaSidara[s].D, t.Osnova.Th);
      // An anchor with no embedment that fits gives no triple in any class.
      if (t.BrojHef == 0) continue;
      for (int r : razredi) {
        if (r < 0 || r >= BrojRazredaSidara) continue;
        t.Osnova.Razred = r;
        v.push_back(t);
      }
    }
  return v;
}

TKandidat Jezgra(const TUlaz& U, const TTrojka& t, long long i) {
  TKandidat k = t.Osnova;
  k.Hef = Dubina(i);
  k.Masa = MasaCelika(k.Hp, k.Bp, k.Tp, TablicaSidara[k.Sidro].D, k.Hef, U.Tg);
  return k;
}

long long BrojJezgri(const std::vector<TTrojka>& t) {
  long long n = 0;
  for (const TTrojka& x : t) n += x.BrojHef;
  return n;
}

TJezgreRedom::TJezgreRedom(const TUlaz& U, const std::vector<TTrojka>& t) : FU(U), FT(t) {
  // Each triple enters with its shallowest embedment, its cheapest core, so the top of the queue
  // is the cheapest core not yet taken.
  for (std::size_t j = 0; j < t.size(); ++j) FRed.push({Jezgra(U, t[j], 0), j, 0});
}

TKandidat TJezgreRedom::Sljedeca() {
  TStavka s = FRed.top();
  FRed.pop();
  // Only the popped triple's next embedment is pushed, so the queue holds at most one core per
  // triple.
  if (s.i + 1 < FT[s.Trojka].BrojHef)
    FRed.push({Jezgra(FU, FT[s.Trojka], s.i + 1), s.Trojka, s.i + 1});
  return std::move(s.k);
}

std::size_t VelicinaSerije(const TKontekst& C, std::size_t najvise) {
  // With 8 combinations 131072 / 8 = 16384 is clamped down to najvise; with 10000 combinations the
  // result, 13, is raised to 16.
  constexpr long long ProracunaSerije = 131'072;
  return static_cast<std::size_t>(std::clamp<long long>(ProracunaSerije / std::max(1LL, C.Cijena()),
                                                        16, static_cast<long long>(najvise)));
}

bool PretraziJezgre(const TKontekst& C, const std::vector<TTrojka>& trojke,
                    std::vector<TRadnik>& radnici, std::vector<TKandidat>& prolaze,
                    long long& ispitano, double& doMase) {
  TJezgreRedom red(C.U, trojke);
  const std::size_t serija = VelicinaSerije(C, 2048);
  std::vector<TKandidat> v;
  std::vector<std::uint8_t> ishod;
  while (!red.Kraj() && prolaze.size() < BrojKandidata) {
    // As many of the next candidates as the budget allows.
    const long long dopusteno = C.Budzet.Preostalo() / std::max(1LL, C.Cijena());
    v.clear();
    while (!red.Kraj() && v.size() < serija && static_cast<long long>(v.size()) < dopusteno) {
      TKandidat k = red.Sljedeca();
      // A triple that has passed already has its cheapest core, so its later cores are dropped
      // without being charged.
      if (!TrojkaNadjena(prolaze, k)) v.push_back(std::move(k));
    }
    if (v.empty() && red.Kraj()) return true;
    // An empty batch with cores left means the budget allows none.
    if (v.empty() || C.Budzet.Odustao()) return false;
    ishod.assign(v.size(), 0);
    NaRadnicima(C, v.size(), radnici,
                [&](std::size_t i, TRadnik& w) { ishod[i] = Prolazi(C, v[i], w) ? 1 : 0; });
    if (C.Budzet.Odustao()) return false;
    C.Budzet.Potrosi(static_cast<long long>(v.size()) * C.Cijena());
    ispitano += static_cast<long long>(v.size());
    // The batch is in order of cost, so its last candidate is the dearest calculated.
    doMase = std::max(doMase, v.back().Masa);
    for (std::size_t i = 0; i < v.size() && prolaze.size() < BrojKandidata; ++i)
      if (ishod[i] && !TrojkaNadjena(prolaze, v[i])) prolaze.push_back(v[i]);
  }
  return true;
}

std::size_t Najjaci(const TKontekst& C, const std::vector<TKandidat>& v,
                    std::vector<TRadnik>& radnici) {
  // The whole sample must fit the budget, or nothing is ranked.
  if (v.empty() || !C.Budzet.Dopusta(static_cast<long long>(v.size()) * C.Cijena()))
    return v.size();
  std::vector<TOcjena> ocjene(v.size());
  NaRadnicima(C, v.size(), radnici,
              [&](std::size_t i, TRadnik& w) { ocjene[i] = Ocijeni(C, v[i], w); });
  if (C.Budzet.Odustao()) return v.size();
  C.Budzet.Potrosi(static_cast<long long>(v.size()) * C.Cijena());
  std::size_t naj = 0;
  // Tuples compare in order: no error first, then the smaller eta, then no warning; the strict <
  // keeps the earlier candidate on ties.
  const auto kljuc = [&](std::size_t i) {
    return std::make_tuple(ocjene[i].Greska, ocjene[i].MaxEta, ocjene[i].Upozorenja != 0);
  };
  for (std::size_t i = 1; i < v.size(); ++i)
    if (kljuc(i) < kljuc(naj)) naj = i;
  return naj;
}

std::vector<TKandidat> KandidatiZaNajjaceg(const TUlaz& U, const std::vector<TTrojka>& trojke,
                                           long long najvise) {
  std::vector<TKandidat> v;
  if (trojke.empty() || najvise <= 0) return v;
  if (BrojJezgri(trojke) <= najvise) {
    for (const TTrojka& t : trojke)
      for (long long i = 0; i < t.BrojHef; ++i) v.push_back(Jezgra(U, t, i));
    return v;
  }
  const long long n = static_cast<long long>(trojke.size());
  if (najvise < n) {
    // Triples spread over the list, the last (the thickest plate, the largest anchor, the
    // strongest class) included, each at its deepest embedment.
    for (long long j = 0; j < najvise; ++j) {
      // With n = 10 and najvise = 4 the indices are 9, 7, 4 and 2, reversed below to ascending.
      const TTrojka& t = trojke[static_cast<std::size_t>(n - 1 - (j * n) / najvise)];
      v.push_back(Jezgra(U, t, t.BrojHef - 1));
    }
    std::reverse(v.begin(), v.end());
    return v;
  }
  // Every triple, with as many embedments as fit, spread from the deepest down.
  const long long poTrojci = najvise / n;
  for (const TTrojka& t : trojke) {
    const long long m = std::min(poTrojci, t.BrojHef);
    for (long long j = m - 1; j >= 0; --j)
      v.push_back(Jezgra(U, t, t.BrojHef - 1 - (j * t.BrojHef) / m));
  }
  return v;
}
